// The game's own screens through the view: start-up by mouse and keys, and a window for every screen.
#include "gui/screenview.h"

#include "eventBound.h"
#include "forms/controls.h"
#include "forms/input.h"
#include "forms/registry.h"
#include "gameScreens.h"
#include "gui/look.h"
#include "gui/screenwindow.h"
#include "model_check.h"
#include "screens/screens.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The game's screens behind the view, as the other suites here drive them.
class ScreenView : public GameScreens {};

TEST_F(ScreenView, SplashClickedOnToTheStartScreenWhoseEnterStartsANewCareer) {
    app::startGame(registry);
    gui::ScreenWindow* splash = view->window("frmSplash");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    guitest::expectWindowMatchesModel(*splash, *registry.find("frmSplash"));
    EXPECT_EQ(view->windows().size(), 1u);

    QTest::mouseClick(view->widget("frmSplash", "Picture2"), Qt::LeftButton);
    EXPECT_EQ(view->window("frmSplash"), nullptr);
    gui::ScreenWindow* start = view->window("frmStart");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->windowTitle(), "Veltrick");
    guitest::expectWindowMatchesModel(*start, *registry.find("frmStart"));

    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_FALSE(registry.isLive("frmStart"));
    EXPECT_EQ(view->window("frmStart"), nullptr);
    ASSERT_NE(view->window("frmSetup"), nullptr);
    EXPECT_TRUE(errors.empty());
}

// With VELTRICK_SNAPS naming a folder, a test also saves what it looked at there.
void saveSnap(const QPixmap& picture, const std::string& name) {
    if (const char* folder = std::getenv("VELTRICK_SNAPS")) {
        std::filesystem::create_directories(folder);
        picture.save(QString::fromStdString((std::filesystem::path(folder) / (name + ".png")).string()), "PNG");
    }
}

TEST_F(ScreenView, TheHeightListOpensAtMostFifteenRowsTallAndScrolls) {
    app::startGame(registry);
    QTest::mouseClick(view->widget("frmSplash", "Label1"), Qt::LeftButton);
    QTest::mouseClick(view->widget("frmStart", "cmdNew"), Qt::LeftButton);
    gui::ScreenWindow* setup = view->window("frmSetup");
    ASSERT_NE(setup, nullptr);
    auto* heights = qobject_cast<QComboBox*>(view->widget("frmSetup", "lstHeight"));
    ASSERT_NE(heights, nullptr);
    ASSERT_GT(heights->count(), gui::kListRows);
    heights->showPopup();
    QAbstractItemView* list = heights->view();
    ASSERT_TRUE(list->isVisible());
    const int rowHeight = list->sizeHintForRow(0);
    ASSERT_GT(rowHeight, 0);
    EXPECT_LE(list->viewport()->height(), gui::kListRows * rowHeight + 2);
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());

    // The window with the open list over it, as a player sees it.
    QWidget* popup = list->window();
    const QPoint at = popup->mapToGlobal(QPoint(0, 0)) - setup->mapToGlobal(QPoint(0, 0));
    QPixmap seen(std::max(setup->width(), at.x() + popup->width()), std::max(setup->height(), at.y() + popup->height()));
    seen.fill(Qt::white);
    QPainter painter(&seen);
    painter.drawPixmap(0, 0, setup->grab());
    painter.drawPixmap(at, popup->grab());
    painter.end();
    saveSnap(seen, "setup-open-height-list");
    heights->hidePopup();
}

TEST_F(ScreenView, ButtonsShowTheGamesBackColourExactlyWithTextThatReads) {
    app::startGame(registry);
    registry.dispatch([] { forms::registry().show("frmMain"); });
    view->sync();
    struct Case {
        const char* button;
        forms::Colour colour;
        QColor text;
    };
    for (const Case& c : {Case{"cmdPlay", forms::Colour::rgb(255, 0, 0), Qt::black},
                          Case{"cmdPlay", forms::Colour::rgb(255, 255, 0), Qt::black},
                          Case{"cmdPlay", forms::Colour::rgb(224, 224, 224), Qt::black},
                          Case{"cmdSponsorship", forms::colours::kHighlight, Qt::white}}) {
        registry.dispatch([&c] { forms::fieldAs<forms::Button>(std::string("frmMain.") + c.button).setBackColour(c.colour); });
        view->sync();
        QWidget* button = view->widget("frmMain", c.button);
        const QImage drawn = button->grab().toImage();
        // Inside the raised edge, clear of the caption: the colour itself, no gradient.
        const QColor wanted(c.colour.red(), c.colour.green(), c.colour.blue());
        EXPECT_EQ(drawn.pixelColor(6, button->height() / 2), wanted) << c.button;
        EXPECT_EQ(drawn.pixelColor(button->width() - 7, button->height() / 3), wanted) << c.button;
        EXPECT_EQ(button->palette().color(QPalette::ButtonText), c.text) << c.button;
    }
}

TEST_F(ScreenView, ALongNameIsCutShortWithAnEllipsisAndShownWholeInItsTooltip) {
    app::startGame(registry);
    const std::string name = "Bartholomew Maximus Ashworthby";
    registry.dispatch([&name] {
        forms::registry().show("frmMain");
        forms::fieldAs<forms::Label>("frmMain.lblName").setCaption(name);
    });
    view->sync();
    auto* label = qobject_cast<QLabel*>(view->widget("frmMain", "lblName"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    EXPECT_EQ(label->toolTip().toStdString(), name);
    EXPECT_EQ(forms::fieldAs<forms::Label>("frmMain.lblName").caption(), name);
    registry.dispatch([] { forms::fieldAs<forms::Label>("frmMain.lblName").setCaption("Jack Smith"); });
    view->sync();
    EXPECT_EQ(label->text(), "Jack Smith");
    EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST_F(ScreenView, TheTrainingSpinnersArrowsAreDarkOnTheButtonFace) {
    app::startGame(registry);
    registry.dispatch([] {
        forms::registry().show("frmMain");
        forms::fieldAs<forms::Button>("frmMain.cmdTraining").press();
    });
    view->sync();
    QWidget* spinner = view->widget("frmTraining", "udKicking");
    ASSERT_NE(spinner, nullptr);
    const auto arrows = spinner->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    for (QToolButton* arrow : arrows) {
        const QColor face = arrow->palette().color(QPalette::Button);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
            const QColor ink = arrow->palette().color(role);
            EXPECT_LT(ink.lightness() + 100, face.lightness()) << "role " << role;
        }
    }
    saveSnap(view->window("frmTraining")->grab(), "training-dialog");
}

TEST_F(ScreenView, TheStartScreensTitleStandsOnAPlainBoard) {
    app::startGame(registry);
    QTest::mouseClick(view->widget("frmSplash", "Label1"), Qt::LeftButton);
    QWidget* title = view->widget("frmStart", "lblTitle");
    gui::ScreenWindow* start = view->window("frmStart");
    ASSERT_NE(title, nullptr);
    const QImage drawn = start->grab().toImage();
    // Left and right of the letters, and under them, the board's one light colour.
    const QRect area = title->geometry();
    const QColor board = drawn.pixelColor(area.left() + area.width() / 4, area.center().y());
    EXPECT_GT(board.lightness(), 200);
    EXPECT_EQ(drawn.pixelColor(area.right() - area.width() / 4, area.center().y()), board);
    EXPECT_EQ(drawn.pixelColor(area.center().x(), area.bottom() - 2), board);
    saveSnap(start->grab(), "start-screen");
}

TEST_F(ScreenView, AKeyOnTheSplashEndsTheGameAndClosesItsWindow) {
    app::startGame(registry);
    QTest::keyClick(view->widget("frmSplash", "Label1"), Qt::Key_X);
    EXPECT_TRUE(registry.ended());
    EXPECT_TRUE(view->finished());
    EXPECT_TRUE(view->windows().empty());
}

TEST_F(ScreenView, ExitGameEndsTheGame) {
    app::startGame(registry);
    QTest::mouseClick(view->widget("frmSplash", "Label1"), Qt::LeftButton);
    QTest::mouseClick(view->widget("frmStart", "cmdExit"), Qt::LeftButton);
    EXPECT_TRUE(registry.ended());
    EXPECT_TRUE(view->windows().empty());
}

// Every registered screen, shown on its own, gets a window that shows what the screen holds. A screen
// whose load handler needs a career in progress (its files, its other screens) cannot stand alone and
// is left to the scenarios that reach it.
TEST(ScreenViewEveryScreen, ShownAloneGetsAWindowMatchingItsFields) {
    int drawn = 0;
    for (const app::ScreenEntry& entry : app::screenTable()) {
        const std::string name(entry.name);
        SCOPED_TRACE(name);
        forms::ScreenRegistry registry;
        forms::ScreenRegistry::Scope scope(registry);
        forms::ScriptedPrompts prompts;
        prompts.setStandingAnswer(forms::Answer::No);
        registry.setPrompts(&prompts);
        registry.random().seed(1);
        app::registerScreens(registry);
        gui::ViewOptions options;
        options.quitOnEnd = false;
        options.runTimers = false;
        gui::ScreenView view(registry, std::move(options));
        try {
            registry.dispatch([&registry, &name] { registry.show(name); });
        } catch (const std::exception&) {
            continue;
        }
        forms::Form* form = registry.find(name);
        if (form == nullptr || !form->shown()) {
            continue;
        }
        gui::ScreenWindow* window = view.window(name);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        guitest::expectWindowMatchesModel(*window, *form);
        EXPECT_EQ(window->windowTitle(), QString::fromStdString(form->caption()));
        ++drawn;
    }
    // The start-up screens and every screen without a load handler stand alone.
    int standalone = 0;
    for (const app::ScreenEntry& entry : app::screenTable()) {
        forms::ScreenRegistry registry;
        forms::ScreenRegistry::Scope scope(registry);
        standalone += entry.make()->hasLoadHandler() ? 0 : 1;
    }
    EXPECT_GE(drawn, standalone);
}

// Where the game's windows stand on a real X server under a real window manager, read from the server
// itself: a kept window shows again exactly where it stood, a centred one in the middle of the free area,
// and none passes that area.
namespace windowPlaces {

// How long the window manager may take to frame and place a window: a wait ends as soon as it has.
constexpr int kSettleMs = kEventBoundMs;
// How many times each window is shown again.
constexpr int kReshows = 5;

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QList<int> numbers(const QString& text) {
    QList<int> found;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("-?\\d+")).globalMatch(text)) {
        found.push_back(match.captured().toInt());
    }
    return found;
}

// A figure of what xwininfo prints, by its label.
int infoValue(const QString& info, const char* label) {
    const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label)));
    return line.match(info).captured(1).toInt();
}

// A window as the X server has it, in the server's own pixels: its client area, and the frame the window
// manager says it put round it (_NET_FRAME_EXTENTS).
struct Placed {
    bool viewable = false;
    QRect client;
    QMargins frame;
    QRect framed() const { return client.marginsAdded(frame); }
};

Placed placed(const QWidget& window) {
    const QString id = QString::number(window.winId());
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    Placed result;
    result.viewable = info.contains(QLatin1String("Map State: IsViewable"));
    const auto value = [&info](const char* label) { return infoValue(info, label); };
    result.client = QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                          value("Height"));
    const QList<int> extents =
        numbers(run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")})
                    .section(QLatin1Char('='), 1));
    if (extents.size() == 4) {
        result.frame = QMargins(extents[0], extents[2], extents[1], extents[3]);
    }
    return result;
}

// The screen's free area as the window manager publishes it (_NET_WORKAREA), in the server's pixels. A
// manager that publishes none keeps no part of the screen back: the area is the whole screen.
QRect workArea() {
    const QList<int> area =
        numbers(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")})
                    .section(QLatin1Char('='), 1));
    if (area.size() >= 4) {
        return QRect(area[0], area[1], area[2], area[3]);
    }
    const QString root = run(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    return QRect(0, 0, infoValue(root, "Width"), infoValue(root, "Height"));
}

// Where Qt last heard the window's own area stands, in the server's pixels: where the game last asked it to
// stand, until the window manager's answer tells where it does. Qt keeps it in its own pixels, the server's
// divided by the scale and rounded, so back in the server's it may be off by up to half the scale.
bool standsWhereQtHeard(const QWidget& window, const QRect& server) {
    const QWindow* handle = window.windowHandle();
    const qreal scale = handle->devicePixelRatio();
    const QRect heard = handle->geometry();
    const int slack = scale == 1 ? 0 : static_cast<int>(std::ceil(scale / 2));
    const auto near = [slack, scale](int qt, int native) { return std::abs(qRound(qt * scale) - native) <= slack; };
    return near(heard.x(), server.x()) && near(heard.y(), server.y()) && near(heard.width(), server.width()) &&
           near(heard.height(), server.height());
}

// The window once the manager has shown it in its frame and answered every move asked of it: Qt has had the
// window's expose and the frame's extents, and the server has the window where Qt last heard it stands. Each
// of these comes in as an event; however long the manager takes over them on a loaded machine, the wait
// ends once the last has come, and a move Qt has asked for and not yet heard answered keeps it waiting.
Placed settled(const QWidget& window) {
    Placed now;
    const auto shownAndAnswered = [&window, &now] {
        const QWindow* handle = window.windowHandle();
        if (handle == nullptr || !handle->isExposed() || handle->frameMargins().isNull()) {
            return false;
        }
        now = placed(window);
        return now.viewable && !now.frame.isNull() && standsWhereQtHeard(window, now.client);
    };
    if (!QTest::qWaitFor(shownAndAnswered, kSettleMs)) {
        ADD_FAILURE() << window.objectName().toStdString() << " never settled: the server has it at "
                      << now.client.x() << "," << now.client.y() << (now.viewable ? "" : ", not viewable");
    }
    return now;
}

class ScreenviewWindowPlaces : public GameScreens {
protected:
    // These read where windows stand from an X server and its window manager (tests/gui/desktop runs them
    // so); offscreen there is none to ask.
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "needs an X server with a window manager: tests/gui/desktop/underWindowManager.sh";
        }
    }
    ScreenviewWindowPlaces() {
        app::startGame(registry);
        registry.dispatch([this] {
            registry.destroy("frmSplash");
            registry.show("frmMain");
        });
    }
    void click(const char* screen, const char* control) {
        forms::input::click(registry, screen, control);
        QCoreApplication::processEvents();
    }
    const gui::ScreenWindow& window(const char* screen) {
        const gui::ScreenWindow* found = view->window(screen);
        EXPECT_NE(found, nullptr) << screen;
        return found != nullptr ? *found : *view->window("frmMain");
    }
    // Where a screen's window stands at each of its shows, `open` showing it and `leave` closing it.
    std::vector<Placed> shows(const char* screen, const std::function<void()>& open,
                              const std::function<void()>& leave) {
        std::vector<Placed> seen;
        for (int show = 0; show <= kReshows; ++show) {
            open();
            seen.push_back(settled(window(screen)));
            leave();
        }
        return seen;
    }
    static void expectStill(const char* screen, const std::vector<Placed>& seen) {
        for (std::size_t show = 1; show < seen.size(); ++show) {
            EXPECT_EQ(seen[show].client.topLeft(), seen.front().client.topLeft())
                << screen << " at show " << show + 1 << ", frame " << seen[show].frame.top();
        }
    }
};

// The career and club screens take turns, each hidden while the other shows; Training comes and goes over
// the career screen. None moves, and a window the player moved shows again where the player left it.
TEST_F(ScreenviewWindowPlaces, KeptWindowsShowAgainWhereTheyStood) {
    settled(window("frmMain"));
    const auto career = [this] { click("frmTeam", "cmdCareerDetails"); };
    const auto club = [this] { click("frmMain", "cmdTeamDetails"); };
    std::vector<Placed> careerShows;
    const std::vector<Placed> clubShows = shows("frmTeam", club, [&] {
        career();
        careerShows.push_back(settled(window("frmMain")));
    });
    expectStill("frmMain", careerShows);
    expectStill("frmTeam", clubShows);
    expectStill("frmTraining", shows("frmTraining", [this] { click("frmMain", "cmdTraining"); },
                                     [this] { click("frmTraining", "cmdCancel"); }));

    // Dragged by the player, then shown again: where the player left it.
    gui::ScreenWindow& main = *view->window("frmMain");
    main.move(main.pos() + QPoint(-60, 45));
    const Placed moved = settled(main);
    ASSERT_NE(moved.client.topLeft(), careerShows.front().client.topLeft());
    club();
    settled(window("frmTeam"));
    career();
    EXPECT_EQ(settled(main).client.topLeft(), moved.client.topLeft());
    EXPECT_TRUE(errors.empty());
}

// The sponsorship screen and every offer screen stand in the middle of the free area, frame and all, at
// every show; and each stands whole inside that area, title bar and foot, even where its screen is taller
// than the area (the Jumper offer on a laptop's screen, whose page then scrolls).
TEST_F(ScreenviewWindowPlaces, CentredWindowsShowAgainInTheMiddleOfTheFreeArea) {
    settled(window("frmMain"));
    const QRect room = workArea();
    ASSERT_FALSE(room.isEmpty()) << "the window manager publishes no free area";
    click("frmMain", "cmdSponsorship");
    const auto expectCentred = [&room](const char* screen, const Placed& seen) {
        const QRect framed = seen.framed();
        const QPoint off = framed.center() - room.center();
        EXPECT_TRUE(room.contains(framed)) << screen << " at " << framed.top() << " to " << framed.bottom()
                                           << " passes the free area, " << room.top() << " to " << room.bottom();
        EXPECT_LE(off.manhattanLength(), 2) << screen << " stands off the middle by " << off.x() << "," << off.y();
    };
    const auto offers = {std::pair("frmSponsorMajor", "cmdNegotiate"), std::pair("frmSponsorJumper", "shpJumper"),
                         std::pair("frmSponsorShorts", "shpShorts"), std::pair("frmSponsorBoots", "shpBoots"),
                         std::pair("frmSponsorSocks", "shpSocks")};
    for (const auto& [screen, opens] : offers) {
        for (const Placed& seen : shows(screen, [this, opens = opens] { click("frmSponsorship", opens); },
                                        [this, screen = screen] { click(screen, "cmdCancel"); })) {
            expectCentred(screen, seen);
        }
    }
    expectCentred("frmSponsorship", settled(window("frmSponsorship")));
    EXPECT_TRUE(errors.empty());
}

// The Jumper offer, the tallest window, opened on the screen the test is given: where its screen passes the
// free area its page scrolls, and Tab and the arrow keys bring each control they reach into view; where it
// fits, it is drawn whole.
TEST_F(ScreenviewWindowPlaces, TheTallestOfferShowsEachControlTheKeysReach) {
    settled(window("frmMain"));
    click("frmMain", "cmdSponsorship");
    click("frmSponsorship", "shpJumper");
    const gui::ScreenWindow& offer = window("frmSponsorJumper");
    const Placed seen = settled(offer);
    ASSERT_TRUE(QTest::qWaitFor([&offer] { return QApplication::activeWindow() == &offer; }, kSettleMs));
    const forms::Form& form = offer.form();
    const QSize drawn(gui::pixels(form.width()), gui::pixels(form.height()));
    const qreal scale = offer.devicePixelRatioF();
    EXPECT_EQ(guitest::pageScrolls(offer), drawn.height() * scale + seen.frame.top() + seen.frame.bottom() > workArea().height())
        << "drawn " << drawn.height() << " high at scale " << scale << ", framed " << seen.framed().height();
    const auto expectInView = [&offer](const char* step) {
        const QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << step;
        ASSERT_EQ(focus->window(), &offer) << step;
        EXPECT_TRUE(offer.rect().contains(QRect(focus->mapTo(&offer, QPoint()), focus->size())))
            << focus->objectName().toStdString() << " out of view after " << step;
    };
    expectInView("opening");
    for (const auto& [key, step] : {std::pair(Qt::Key_Tab, "Tab"), std::pair(Qt::Key_Tab, "Tab"),
                                    std::pair(Qt::Key_Tab, "Tab"), std::pair(Qt::Key_Down, "Down")}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        expectInView(step);
    }
    EXPECT_TRUE(errors.empty());
}

// The awards stand beside the records, frame against frame, their tops level, at their first show and every
// show after, the records opened afresh each time: the records' frame is known before the awards are placed.
// On a screen too narrow for both side by side, the awards stand against the free area's right side.
TEST_F(ScreenviewWindowPlaces, AwardsStandBesideTheRecordsFrameAgainstFrame) {
    settled(window("frmMain"));
    const QRect room = workArea();
    for (int show = 1; show <= kReshows; ++show) {
        click("frmMain", "cmdRecords");
        click("frmRecords", "cmdLocalAwards");
        const Placed awards = settled(window("frmLocalAwards"));
        const Placed records = settled(window("frmRecords"));
        const int beside = records.framed().right() + 1;
        const int against = room.right() + 1 - awards.framed().width();
        const QPoint wanted(std::min(beside, against), records.framed().top());
        // At a scale above 1 each place is rounded into the server's pixels: the awards stand within a pixel
        // of Qt's of their place, never over the records, nor past the free area.
        const qreal scale = window("frmLocalAwards").devicePixelRatioF();
        const int pixel = scale == 1 ? 0 : static_cast<int>(std::ceil(scale));
        const QPoint off = awards.framed().topLeft() - wanted;
        const bool across = beside <= against ? off.x() >= 0 && off.x() <= pixel : off.x() <= 0 && off.x() >= -pixel;
        EXPECT_TRUE(across && std::abs(off.y()) <= pixel && room.contains(awards.framed()))
            << "show " << show << ": the awards framed at " << awards.framed().left() << ","
            << awards.framed().top() << ", wanted at " << wanted.x() << "," << wanted.y();
        click("frmLocalAwards", "cmdOK");
        click("frmRecords", "cmdOK");
    }
    EXPECT_TRUE(errors.empty());
}

// A window's page scrolls across only when the window cannot be as wide as its screen, at any scale: a page
// too tall for the free area is widened by its bar down the side where the area allows, and no bar
// across comes with it, whatever size the window manager gave the window. The window, frame and foot,
// stands inside the free area. Tried on the career screen, the contract offers with a row picked, and the
// sponsorship screen, each after the player's act.
TEST_F(ScreenviewWindowPlaces, APageScrollsAcrossOnlyWhereItsWindowCannotBeAsWideAsTheScreen) {
    settled(window("frmMain"));
    const QRect room = workArea();
    const auto expectFits = [&room, this](const char* screen, const char* after) {
        const gui::ScreenWindow& shown = window(screen);
        const Placed seen = settled(shown);
        EXPECT_TRUE(room.contains(seen.framed()))
            << screen << " after " << after << ": framed " << seen.framed().left() << "," << seen.framed().top()
            << " to " << seen.framed().right() << "," << seen.framed().bottom() << ", the free area "
            << room.right() << "," << room.bottom();
        const auto* scroller = shown.findChild<const QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        if (scroller == nullptr || scroller->widget() == nullptr) {
            return;
        }
        const QWidget* page = scroller->widget();
        const int across = scroller->viewport()->width();
        EXPECT_EQ(scroller->horizontalScrollBar()->isVisible(), page->width() > across)
            << screen << " after " << after << ": the page " << page->width() << " wide in a window "
            << shown.width() << " wide, " << across << " in view across";
    };
    expectFits("frmMain", "its opening");
    click("frmMain", "cmdContract");
    forms::input::clickCell(registry, "frmContracts", "grdContracts", 1, 0);
    QCoreApplication::processEvents();
    expectFits("frmContracts", "picking a row");
    click("frmContracts", "cmdOK");
    click("frmMain", "cmdSponsorship");
    expectFits("frmSponsorship", "its opening");
    expectFits("frmMain", "the sponsorship opened");
    EXPECT_TRUE(errors.empty());
}

}  // namespace windowPlaces

}  // namespace
