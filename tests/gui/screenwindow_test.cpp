// The game's windows by keys alone: the offers grid, the sponsorship markers and the offer screens' options,
// each reached by Tab and used by the keys exactly as by a click, with a focus mark that can be seen.
#include "gui/screenwindow.h"

#include "career/constants.h"
#include "forms/controls.h"
#include "forms/registry.h"
#include "gameScreens.h"
#include "gui/look.h"
#include "gui/screenview.h"
#include "model_check.h"
#include "screens/screens.h"
#include "support/testGame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

TEST(ScreenWindowFocusMarkColour, StandsOutFromEveryBackColour) {
    EXPECT_DOUBLE_EQ(gui::contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(gui::contrastRatio(QColor(0, 0, 128), QColor(0, 0, 128)), 1.0);
    struct Case {
        QColor text;
        QColor back;
        QColor mark;
    };
    const QColor navy(0, 0, 128);
    const QColor cream(255, 255, 192);
    const std::vector<Case> cases = {
        // A text colour that reads is the mark's colour.
        {cream, navy, cream},
        {Qt::black, QColor(192, 192, 192), Qt::black},
        {Qt::white, QColor(0, 128, 0), Qt::white},
        // The style's shade of the highlight on the offer screens' navy cannot be seen: white can.
        {QColor(0x03, 0x09, 0x6C), navy, Qt::white},
        // Text close to its back colour (grey on grey, yellow on white) gives way to black or white.
        {QColor(128, 128, 128), QColor(160, 160, 160), Qt::black},
        {QColor(255, 255, 0), Qt::white, Qt::black},
        {QColor(64, 0, 0), Qt::black, Qt::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.name().toStdString() + " on " + c.back.name().toStdString());
        const QColor mark = gui::focusMarkColour(c.text, c.back);
        EXPECT_EQ(mark, c.mark);
        EXPECT_GE(gui::contrastRatio(mark, c.back), gui::kFocusMarkContrast);
    }
    // Whatever the back colour, the mark stands out from it.
    for (int grey = 0; grey <= 255; grey += 5) {
        for (const QColor& back : {QColor(grey, grey, grey), QColor(grey, 0, 0), QColor(0, grey, 0), QColor(0, 0, grey),
                                   QColor(255, grey, 255 - grey)}) {
            EXPECT_GE(gui::contrastRatio(gui::focusMarkColour(back, back), back), gui::kFocusMarkContrast)
                << back.name().toStdString();
        }
    }
}

class ScreenWindowKeys : public GameScreens {
protected:
    ScreenWindowKeys() { app::startGame(registry); }

    void activate(const char* screen) {
        gui::ScreenWindow* window = view->window(screen);
        ASSERT_NE(window, nullptr) << screen;
        window->activateWindow();
        // A window that belongs to another counts as active while its owner is: wait for the window itself.
        EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; })) << screen;
    }
    static std::string focused() {
        QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? std::string() : focus->objectName().toStdString();
    }
    // The names of the controls Tab visits from the focused one, until it comes back to the first.
    static std::vector<std::string> tabRound() {
        std::vector<std::string> order;
        const std::string first = focused();
        do {
            order.push_back(focused());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } while (focused() != first && order.size() < 40);
        return order;
    }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    std::string caption(const char* path) const { return forms::fieldAs<forms::Label>(path).caption(); }
    bool shown(const char* screen) const {
        const forms::Form* form = registry.find(screen);
        return form != nullptr && form->shown();
    }
    // The career screen up between rounds, and its Sponsorship command pressed by its key.
    void openSponsorship() {
        registry.dispatch([this] {
            registry.destroy("frmSplash");
            registry.show("frmMain");
        });
        activate("frmMain");
        press(Qt::Key_O);
        ASSERT_TRUE(shown("frmSponsorship"));
        activate("frmSponsorship");
    }

    testgame::TemporaryFolder folder{"gui"};
};

// A new career's offers: the grid is the first Tab stop, the keys move its row, and Space or Enter picks the
// row's club as a click on its name does; Enter on OK still presses OK.
TEST_F(ScreenWindowKeys, TheOffersGridIsATabStopWhoseKeysPickARowAsAClickOnItsClubDoes) {
    registry.dispatch([this] {
        registry.destroy("frmSplash");
        forms::fieldAs<forms::TextBox>("frmSetup.txtName").setText("Sam Jones");
        forms::fieldAs<forms::TextBox>("frmSetup.txtCareer").setText("Test");
        registry.show("frmContracts");
    });
    activate("frmContracts");
    auto* grid = qobject_cast<QTableWidget*>(view->widget("frmContracts", "grdContracts"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(focused(), "grdContracts");
    const QImage marked = grid->grab().toImage();
    // Sign waits for a pick, so Tab passes it by.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "cmdOK");
    EXPECT_NE(grid->grab().toImage(), marked) << "the focused grid wears no mark";
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "grdContracts");

    const auto& offers = forms::fieldAs<forms::Grid>("frmContracts.grdContracts");
    struct Move {
        Qt::Key key;
        int row;
    };
    // The current row is where the offers left the grid's current cell; Home goes to the first offer.
    EXPECT_EQ(grid->currentRow(), offers.row());
    for (const Move move : {Move{Qt::Key_Home, 1}, Move{Qt::Key_Down, 2}, Move{Qt::Key_Down, 3}, Move{Qt::Key_End, 16},
                            Move{Qt::Key_Down, 16}, Move{Qt::Key_Home, 1}, Move{Qt::Key_Up, 1},
                            Move{Qt::Key_PageDown, 16}, Move{Qt::Key_PageUp, 1}, Move{Qt::Key_Down, 2}}) {
        press(move.key);
        EXPECT_EQ(grid->currentRow(), move.row) << "after key " << move.key;
    }
    // Moving the row picks nothing.
    EXPECT_EQ(caption("frmContracts.lblTeamContract"), "");
    EXPECT_FALSE(forms::fieldAs<forms::Button>("frmContracts.cmdSign").enabled());

    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(caption("frmContracts.lblTeamContract"), "") << "Space picked the row while it was down";
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(caption("frmContracts.lblTeamContract"), offers.cell(2, 3));
    EXPECT_EQ(caption("frmContracts.lblOfferContract"), offers.cell(2, 1));
    EXPECT_EQ(caption("frmContracts.lblLengthContract"), offers.cell(2, 2));
    EXPECT_TRUE(forms::fieldAs<forms::Button>("frmContracts.cmdSign").enabled());
    EXPECT_EQ(focused(), "grdContracts");

    press(Qt::Key_End);
    press(Qt::Key_Return);
    EXPECT_EQ(caption("frmContracts.lblTeamContract"), offers.cell(16, 3));
    EXPECT_EQ(caption("frmContracts.lblLengthContract"), offers.cell(16, 2));
    EXPECT_EQ(grid->currentRow(), 16);
    EXPECT_TRUE(prompts.records().empty()) << "Enter on the grid pressed OK";

    // Sign, then OK by Enter from the button that holds the focus.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "cmdSign");
    press(Qt::Key_Space);
    EXPECT_EQ(caption("frmContracts.lblTeam"), offers.cell(16, 3));
    EXPECT_EQ(forms::fieldAs<forms::Label>("frmMain.lblTeam").caption(), offers.cell(16, 3));
    EXPECT_TRUE(errors.empty());
}

// Each enabled marker is a Tab stop where it stands on the screen, and Space or Enter opens its offer screen
// as a click does; disabled, the markers and Negotiate leave Close alone in the Tab order.
TEST_F(ScreenWindowKeys, TheSponsorshipMarkersAreTabStopsThatSpaceAndEnterOpen) {
    openSponsorship();
    EXPECT_EQ(focused(), "cmdClose");
    EXPECT_EQ(tabRound(), (std::vector<std::string>{"cmdClose", "shpJumper", "shpShorts", "shpSocks", "shpBoots",
                                                    "cmdNegotiate"}));

    QWidget* jumper = view->widget("frmSponsorship", "shpJumper");
    jumper->setFocus();
    press(Qt::Key_Space);
    EXPECT_TRUE(shown("frmSponsorJumper"));
    EXPECT_TRUE(shown("frmSponsorship"));

    QWidget* boots = view->widget("frmSponsorship", "shpBoots");
    activate("frmSponsorship");
    boots->setFocus();
    const QImage marked = boots->grab().toImage();
    boots->clearFocus();
    EXPECT_NE(boots->grab().toImage(), marked) << "the focused marker wears no mark";
    boots->setFocus();
    press(Qt::Key_Return);
    EXPECT_TRUE(shown("frmSponsorBoots"));
    // Enter went to the marker, not to Close, the default button.
    EXPECT_TRUE(shown("frmSponsorship"));

    // Out of a window the markers are disabled: Tab passes them by.
    registry.dispatch([this] {
        forms::fieldAs<forms::Button>("frmSponsorship.cmdClose").press();
        forms::fieldAs<forms::Label>("frmMain.lblMatches").setCaption("5");
    });
    activate("frmMain");
    press(Qt::Key_O);
    activate("frmSponsorship");
    view->widget("frmSponsorship", "cmdClose")->setFocus();
    EXPECT_EQ(tabRound(), (std::vector<std::string>{"cmdClose"}));
    EXPECT_TRUE(errors.empty());
}

// A key that opens a window acts as it is released, once however long it is held, so that a screen reader
// reading the keys beside the game takes the key down in the window it was pressed in: a command's letter on
// the career screen, Enter and Space on a marker, and Enter in a dialog of the platform's.
TEST_F(ScreenWindowKeys, KeysThatOpenOrCloseAWindowActAsTheyAreReleased) {
    registry.dispatch([this] {
        registry.destroy("frmSplash");
        registry.show("frmMain");
    });
    activate("frmMain");
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_O);
    EXPECT_FALSE(shown("frmSponsorship")) << "the career screen's O acted while it was down";
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_O);
    ASSERT_TRUE(shown("frmSponsorship"));
    activate("frmSponsorship");
    QWidget* boots = view->widget("frmSponsorship", "shpBoots");
    boots->setFocus();
    QTest::keyPress(boots, Qt::Key_Return);
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(boots, &again);
    }
    EXPECT_FALSE(shown("frmSponsorBoots")) << "Enter acted while it was down";
    QTest::keyRelease(boots, Qt::Key_Return);
    EXPECT_TRUE(shown("frmSponsorBoots"));

    registry.dispatch([] { forms::fieldAs<forms::Button>("frmSponsorBoots.cmdCancel").press(); });
    activate("frmSponsorship");
    QWidget* jumper = view->widget("frmSponsorship", "shpJumper");
    jumper->setFocus();
    // A release whose press went elsewhere presses nothing.
    QTest::keyRelease(jumper, Qt::Key_Space);
    EXPECT_FALSE(shown("frmSponsorJumper")) << "Space acted on a release alone";
    QTest::keyPress(jumper, Qt::Key_Space);
    EXPECT_FALSE(shown("frmSponsorJumper")) << "Space acted while it was down";
    QTest::keyRelease(jumper, Qt::Key_Space);
    EXPECT_TRUE(shown("frmSponsorJumper"));

    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Veltrick"), QStringLiteral("A message."), QMessageBox::Ok,
                    view->window("frmSponsorJumper"));
    bool openWhileDown = false;
    QTimer::singleShot(0, &box, [&box, &openWhileDown] {
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        QTest::keyPress(ok, Qt::Key_Return);
        openWhileDown = box.isVisible();
        QTest::keyRelease(ok, Qt::Key_Return);
    });
    // Never left open, whatever the keys did.
    QTimer::singleShot(10000, &box, &QMessageBox::reject);
    EXPECT_EQ(box.exec(), QMessageBox::Ok);
    EXPECT_TRUE(openWhileDown) << "Enter closed the message while it was down";
    EXPECT_TRUE(errors.empty());
}

// A key held down under X11 comes back as releases and presses of its own, each pair stamped with one
// moment, some marked as a repeat by Qt and some not. Marked, the repeats wait for the key to come up for
// good; unmarked, the key acts at the first of them. Either way Enter and Space act once, and the repeats
// that reach the window the key opened act on nothing there, even where the program was left a moment
// with no active window as it opened (a slow window manager); a press of the player's own, apart in time,
// acts again.
TEST_F(ScreenWindowKeys, AKeyHeldDownActsOnceHoweverItsRepeatsCome) {
    openSponsorship();
    const auto send = [](QEvent::Type type, Qt::Key key, std::uint64_t time, bool marked = false) {
        QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"),
                        marked);
        event.setTimestamp(time);
        QWidget* to = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : QApplication::activeWindow();
        if (to == nullptr) {
            ADD_FAILURE() << "no window has the keyboard";
            return;
        }
        QApplication::sendEvent(to, &event);
    };
    struct Hold {
        const char* marker;
        Qt::Key key;
        const char* opens;
        bool marked;
        bool keyboardLost = false;
    };
    std::uint64_t time = 1000;
    for (const Hold hold : {Hold{"shpBoots", Qt::Key_Return, "frmSponsorBoots", true},
                            Hold{"shpJumper", Qt::Key_Space, "frmSponsorJumper", true},
                            Hold{"shpBoots", Qt::Key_Return, "frmSponsorBoots", false},
                            Hold{"shpJumper", Qt::Key_Space, "frmSponsorJumper", false},
                            Hold{"shpBoots", Qt::Key_Return, "frmSponsorBoots", false, true}}) {
        SCOPED_TRACE(std::string(hold.marker) + (hold.marked ? ", repeats marked" : ", repeats unmarked") +
                     (hold.keyboardLost ? ", no active window as the offer opened" : ""));
        activate("frmSponsorship");
        view->widget("frmSponsorship", hold.marker)->setFocus();
        send(QEvent::KeyPress, hold.key, time);
        // The server's pairs, the last stamped 2 ms apart as on a loaded server; once the offer is up, the
        // rest go to it.
        bool lost = false;
        for (const std::uint64_t apart : {0, 0, 2, 0, 0}) {
            time += 33;
            if (shown(hold.opens)) {
                if (hold.keyboardLost && !lost) {
                    QEvent deactivate(QEvent::ApplicationDeactivate);
                    QApplication::sendEvent(qApp, &deactivate);
                    lost = true;
                }
                activate(hold.opens);
            }
            send(QEvent::KeyRelease, hold.key, time, hold.marked);
            send(QEvent::KeyPress, hold.key, time + apart, hold.marked);
        }
        EXPECT_EQ(shown(hold.opens), !hold.marked) << "the key acted while it was down";
        if (shown(hold.opens)) {
            activate(hold.opens);
        }
        send(QEvent::KeyRelease, hold.key, time += 300);
        EXPECT_TRUE(shown(hold.opens)) << "the key did not act, or acted again in the window it opened";
        activate(hold.opens);
        registry.dispatch([&] { forms::fieldAs<forms::Button>(std::string(hold.opens) + ".cmdCancel").press(); });
        time += 1000;
    }

    // Struck twice, a player's own presses stand apart in time: each acts.
    activate("frmSponsorship");
    view->widget("frmSponsorship", "shpBoots")->setFocus();
    send(QEvent::KeyPress, Qt::Key_Return, time);
    send(QEvent::KeyRelease, Qt::Key_Return, time += 80);
    ASSERT_TRUE(shown("frmSponsorBoots"));
    activate("frmSponsorBoots");
    send(QEvent::KeyPress, Qt::Key_Return, time += 120);
    send(QEvent::KeyRelease, Qt::Key_Return, time += 80);
    EXPECT_FALSE(shown("frmSponsorBoots")) << "a new press of Enter was lost";
    EXPECT_TRUE(errors.empty());
}

// A key pressed as a window comes up, before the window manager has made it the active one, goes to the
// window the player had; released in the new one, it acts there.
TEST_F(ScreenWindowKeys, AKeyPressedAsAWindowComesUpActsInIt) {
    openSponsorship();
    activate("frmSponsorship");
    view->widget("frmSponsorship", "shpBoots")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(shown("frmSponsorBoots"));
    ASSERT_NE(QApplication::activeWindow(), view->window("frmSponsorBoots"));
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
    activate("frmSponsorBoots");
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(shown("frmSponsorBoots")) << "Enter pressed as the offer came up was lost";
    EXPECT_TRUE(errors.empty());
}

// A window manager on a busy machine can take the keyboard from the window in front a moment, as it tidies up
// after another window closed, and give it back: a key held down on the window meanwhile acts there once, as
// it comes up. Released while the window is without the keyboard, it acts on nothing, then or later.
TEST_F(ScreenWindowKeys, AKeyHeldWhileItsWindowLosesTheKeyboardAMomentActsThereOnce) {
    openSponsorship();
    QWidget* sponsorship = view->window("frmSponsorship");
    const auto tell = [](QObject* to, QEvent::Type type) {
        QEvent event(type);
        QApplication::sendEvent(to, &event);
    };
    view->widget("frmSponsorship", "shpBoots")->setFocus();
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
    tell(sponsorship, QEvent::WindowDeactivate);
    tell(qApp, QEvent::ApplicationDeactivate);
    tell(sponsorship, QEvent::WindowActivate);
    EXPECT_FALSE(shown("frmSponsorBoots")) << "Enter acted while it was down";
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(shown("frmSponsorBoots")) << "Enter held as its window lost the keyboard a moment was lost";
    registry.dispatch([] { forms::fieldAs<forms::Button>("frmSponsorBoots.cmdCancel").press(); });

    activate("frmSponsorship");
    view->widget("frmSponsorship", "shpBoots")->setFocus();
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
    tell(sponsorship, QEvent::WindowDeactivate);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    tell(sponsorship, QEvent::WindowActivate);
    EXPECT_FALSE(shown("frmSponsorBoots")) << "Enter acted, come up while its window was without the keyboard";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(shown("frmSponsorBoots")) << "a new press of Enter was lost";
    EXPECT_TRUE(errors.empty());
}

// An offer screen's sixteen options are one Tab stop, the picked one; the arrow keys hand the pick on to the
// next offering brand as the rows stand, round from the end, and Space picks the focused option. The mark
// stands out from the navy.
TEST_F(ScreenWindowKeys, AnOfferScreensArrowKeysMoveThePickAmongTheOfferingBrands) {
    openSponsorship();
    QTest::mouseClick(view->widget("frmSponsorship", "shpJumper"), Qt::LeftButton);
    // Nike offers as well as the four cheapest brands: it stands between Coles and Coca-Cola, last but one.
    registry.dispatch([] { forms::fieldAs<forms::OptionButton>("frmSponsorJumper.optNike").setEnabled(true); });
    activate("frmSponsorJumper");
    EXPECT_EQ(focused(), "optBobsBakery");
    EXPECT_EQ(tabRound(), (std::vector<std::string>{"optBobsBakery", "cmdCancel", "cmdOK"}));

    const auto picked = [] {
        for (const forms::Control* control : forms::registry().find("frmSponsorJumper")->controls()) {
            if (control->kind() == forms::ControlKind::OptionButton &&
                forms::as<forms::OptionButton>(*control).value()) {
                return control->name();
            }
        }
        return std::string();
    };
    struct Step {
        Qt::Key key;
        const char* option;
    };
    for (const Step step : {Step{Qt::Key_Down, "optSmithPharmacy"}, Step{Qt::Key_Right, "optNotJustTennis"},
                            Step{Qt::Key_Down, "optLightningAutoRepairs"}, Step{Qt::Key_Down, "optNike"},
                            Step{Qt::Key_Down, "optBobsBakery"}, Step{Qt::Key_Up, "optNike"},
                            Step{Qt::Key_Left, "optLightningAutoRepairs"}, Step{Qt::Key_Up, "optNotJustTennis"}}) {
        press(step.key);
        EXPECT_EQ(picked(), step.option) << "after key " << step.key;
        EXPECT_EQ(focused(), step.option) << "after key " << step.key;
    }
    // The pick is the group's one stop.
    EXPECT_EQ(tabRound(), (std::vector<std::string>{"optNotJustTennis", "cmdCancel", "cmdOK"}));

    // Space picks the focused option; Enter confirms with OK.
    view->widget("frmSponsorJumper", "optSmithPharmacy")->setFocus();
    press(Qt::Key_Space);
    EXPECT_EQ(picked(), "optSmithPharmacy");
    press(Qt::Key_Return);
    EXPECT_FALSE(shown("frmSponsorJumper"));
    EXPECT_EQ(caption("frmSponsorJumper.lblSponsor"), "Smith Pharmacy");
    EXPECT_EQ(caption("frmSponsorship.lblJumper"), "Smith Pharmacy");
    EXPECT_TRUE(errors.empty());
}

// An offer screen kept inside a room half its height, as on a laptop's small screen: the window is the room's
// height, its page scrolls only up and down, the part in view is drawn as before, and Tab visits the same
// controls in the same order, each scrolled into view as it takes the focus. Given room again, the window is
// its screen's size.
TEST_F(ScreenWindowKeys, AnOfferTallerThanItsRoomScrollsEachFocusedControlIntoView) {
    openSponsorship();
    QTest::mouseClick(view->widget("frmSponsorship", "shpJumper"), Qt::LeftButton);
    activate("frmSponsorJumper");
    gui::ScreenWindow& offer = *view->window("frmSponsorJumper");
    const QSize drawn = offer.size();
    const std::vector<std::string> order = tabRound();
    const QImage whole = offer.grab().toImage();

    // A room exactly as tall, and wider, holds it as it is drawn, with no bar.
    offer.fitInto(QSize(drawn.width() + 100, drawn.height()));
    EXPECT_EQ(offer.size(), drawn);
    EXPECT_FALSE(guitest::pageScrolls(offer));

    const QSize room(drawn.width() + 100, drawn.height() / 2);
    offer.fitInto(room);
    // The scrolling area lays out its bars once the events of its new size have run.
    QCoreApplication::processEvents();
    ASSERT_TRUE(guitest::pageScrolls(offer));
    EXPECT_EQ(offer.height(), room.height());
    auto* area = offer.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisibleTo(&offer)) << "the page scrolls sideways";
    const QRect inView(QPoint(), QSize(drawn.width(), room.height()));
    EXPECT_EQ(offer.grab().toImage().copy(inView), whole.copy(inView));

    const auto expectInView = [&offer] {
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(offer.rect().contains(QRect(focus->mapTo(&offer, QPoint()), focus->size())))
            << focused() << " is out of view";
    };
    activate("frmSponsorJumper");
    std::vector<std::string> visited;
    const std::string first = focused();
    do {
        visited.push_back(focused());
        expectInView();
        press(Qt::Key_Tab);
    } while (focused() != first && visited.size() < 40);
    EXPECT_EQ(visited, order);

    // Scrolled to the foot by the player, then an arrow key moves the focus among the options at the top.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), "optSmithPharmacy");
    expectInView();

    offer.fitInto(QSize());
    EXPECT_EQ(offer.size(), drawn);
    EXPECT_FALSE(guitest::pageScrolls(offer));
    EXPECT_TRUE(errors.empty());
}

// Every kind of control that takes the focus wears a mark, and each pixel of it stands out from the pixel it
// covers, whatever face it is drawn on: the fixture viewer's round bar, light grey in a navy window, a button
// in each colour the game gives PLAY and Sponsorship, a text box's white, a list's face.
TEST_F(ScreenWindowKeys, EveryFocusMarkStandsOutFromTheFaceItIsDrawnOn) {
    struct Marked {
        const char* screen;
        const char* control;
        std::function<void()> arrange;
    };
    const auto buttonColour = [](const char* path, forms::Colour colour) {
        return [path, colour] { forms::fieldAs<forms::Button>(path).setBackColour(colour); };
    };
    const std::vector<Marked> marked = {
        {"frmResults", "hsbRound", {}},
        {"frmSetup", "hsbKicking", {}},
        {"frmSetup", "txtName", {}},
        {"frmSetup", "txtState", {}},
        {"frmSetup", "lstHeight", {}},
        {"frmMain", "cmdPlay", {}},
        {"frmMain", "cmdPlay", buttonColour("frmMain.cmdPlay", career::kInjuredPlayColour)},
        {"frmMain", "cmdPlay", buttonColour("frmMain.cmdPlay", career::kSuspendedPlayColour)},
        {"frmMain", "cmdSponsorship", buttonColour("frmMain.cmdSponsorship", forms::colours::kHighlight)},
        {"frmContracts", "grdContracts", [] { forms::fieldAs<forms::Grid>("frmContracts.grdContracts").setCell(1, 3, "Gisborne"); }},
        {"frmSponsorship", "shpBoots", {}},
        {"frmSponsorJumper", "optBobsBakery", {}},
        {"frmTraining", "udKicking", {}},
    };
    for (const Marked& row : marked) {
        SCOPED_TRACE(std::string(row.screen) + "." + row.control);
        registry.dispatch([&] {
            registry.show(row.screen);
            if (row.arrange) {
                row.arrange();
            }
        });
        activate(row.screen);
        QWidget* control = view->widget(row.screen, row.control);
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        const QImage withMark = control->grab().toImage();
        control->clearFocus();
        const QImage without = control->grab().toImage();
        ASSERT_EQ(withMark.size(), without.size());
        int markPixels = 0;
        int faint = 0;
        std::string worst;
        for (int y = 0; y < withMark.height(); ++y) {
            for (int x = 0; x < withMark.width(); ++x) {
                if (withMark.pixel(x, y) == without.pixel(x, y)) {
                    continue;
                }
                ++markPixels;
                if (gui::contrastRatio(withMark.pixelColor(x, y), without.pixelColor(x, y)) < gui::kFocusMarkContrast) {
                    ++faint;
                    worst = withMark.pixelColor(x, y).name().toStdString() + " on " +
                            without.pixelColor(x, y).name().toStdString() + " at " + std::to_string(x) + "," +
                            std::to_string(y);
                }
            }
        }
        EXPECT_GE(markPixels, 12) << "no focus mark";
        EXPECT_EQ(faint, 0) << "of " << markPixels << " mark pixels, such as " << worst;
    }
    EXPECT_TRUE(errors.empty());
}

// The focused option's mark is drawn in a colour that stands out from the navy the option stands on.
TEST_F(ScreenWindowKeys, TheFocusedOptionsMarkStandsOutFromItsBackColour) {
    openSponsorship();
    QTest::mouseClick(view->widget("frmSponsorship", "shpJumper"), Qt::LeftButton);
    activate("frmSponsorJumper");
    QWidget* option = view->widget("frmSponsorJumper", "optBobsBakery");
    ASSERT_EQ(QApplication::focusWidget(), option);
    const QImage marked = option->grab().toImage();
    option->clearFocus();
    const QImage unmarked = option->grab().toImage();
    ASSERT_EQ(marked.size(), unmarked.size());
    const QColor back = option->palette().color(QPalette::Window);
    int markPixels = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) != unmarked.pixel(x, y)) {
                ++markPixels;
                EXPECT_GE(gui::contrastRatio(marked.pixelColor(x, y), back), gui::kFocusMarkContrast)
                    << "at " << x << "," << y << ": " << marked.pixelColor(x, y).name().toStdString();
            }
        }
    }
    EXPECT_GT(markPixels, 20);
}

}  // namespace
