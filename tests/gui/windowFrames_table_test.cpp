// The game's windows among each other: which window owns which, what a close from the frame does, and the
// frame's boxes, driven as a player drives them.
#include "gui/windowFrames_table.h"

#include "eventBound.h"
#include "forms/controls.h"
#include "forms/input.h"
#include "forms/registry.h"
#include "gameScreens.h"
#include "gui/screenview.h"
#include "gui/screenwindow.h"
#include "screens/screens.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(WindowFramesTable, NameEveryScreenOnceWithACloseCommandTheScreenHas) {
    std::set<std::string_view> framed;
    for (const gui::WindowFrame& frame : gui::kWindowFrames) {
        EXPECT_TRUE(framed.insert(frame.screen).second) << frame.screen;
    }
    for (const app::ScreenEntry& entry : app::screenTable()) {
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_EQ(framed.count(entry.name), 1u);
        const gui::WindowFrame& frame = gui::windowFrame(entry.name);
        if (frame.closeCommand.empty()) {
            continue;
        }
        forms::ScreenRegistry registry;
        forms::ScreenRegistry::Scope scope(registry);
        const std::unique_ptr<forms::Form> form = entry.make();
        EXPECT_NE(form->findField(frame.closeCommand), nullptr) << frame.closeCommand;
    }
    EXPECT_EQ(framed.size(), app::screenTable().size());
    // The sponsorship screen and the offer screens have no close, minimize or maximize box by design.
    for (std::string_view screen : {"frmSponsorship", "frmSponsorMajor", "frmSponsorJumper", "frmSponsorShorts",
                                    "frmSponsorBoots", "frmSponsorSocks"}) {
        EXPECT_FALSE(gui::windowFrame(screen).closeBox) << screen;
        EXPECT_FALSE(gui::windowFrame(screen).minimizeBox) << screen;
    }
}

class WindowFramesTableWindows : public GameScreens {
protected:
    WindowFramesTableWindows() { app::startGame(registry); }

    // The career screen up as a career leaves it between rounds.
    gui::ScreenWindow& career() {
        registry.dispatch([this] {
            registry.destroy("frmSplash");
            registry.show("frmMain");
        });
        gui::ScreenWindow* window = view->window("frmMain");
        EXPECT_NE(window, nullptr);
        return *window;
    }
    void click(const char* screen, const char* control) {
        QWidget* widget = view->widget(screen, control);
        ASSERT_NE(widget, nullptr) << screen << "." << control;
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    static void expectOwnedBy(const gui::ScreenWindow* window, const gui::ScreenWindow* owner) {
        ASSERT_NE(window, nullptr);
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(window->owner(), owner) << window->screenName();
        // The window manager learns the owner only from a dialog's kind of window.
        EXPECT_EQ(window->windowType(), Qt::Dialog) << window->screenName();
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->transientParent(), owner->windowHandle()) << window->screenName();
    }
    bool shown(const char* screen) const {
        const forms::Form* form = registry.find(screen);
        return form != nullptr && form->shown();
    }
};

TEST_F(WindowFramesTableWindows, APurchaseDialogBelongsToTheCareerScreenAndItsCloseIsCancel) {
    gui::ScreenWindow& main = career();
    EXPECT_EQ(main.owner(), nullptr);
    EXPECT_EQ(main.windowType(), Qt::Window);
    click("frmMain", "cmdTraining");
    gui::ScreenWindow* training = view->window("frmTraining");
    expectOwnedBy(training, &main);
    EXPECT_TRUE(training->windowFlags() & Qt::WindowCloseButtonHint);
    // The disabled career screen hands a click on to the dialog, as a modal dialog's owner does.
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(view->attention(main), training);

    click("frmTraining", "cmdMax");
    const std::string bank = forms::fieldAs<forms::Label>("frmMain.lblBankBalance").caption();
    EXPECT_FALSE(training->close());
    EXPECT_FALSE(registry.isLive("frmTraining"));
    EXPECT_TRUE(registry.find("frmMain")->enabled());
    EXPECT_EQ(forms::fieldAs<forms::Label>("frmMain.lblBankBalance").caption(), bank);
    EXPECT_EQ(view->attention(main), nullptr);
    EXPECT_TRUE(errors.empty());
}

// Qt's messages on raising a window while a test runs, kept for it to look at.
std::vector<std::string> g_qtMessages;

TEST_F(WindowFramesTableWindows, AClickOnAWaitingScreenHandsOnWithoutAskingOffscreenToRaise) {
    gui::ScreenWindow& main = career();
    click("frmMain", "cmdTraining");
    gui::ScreenWindow* training = view->window("frmTraining");
    ASSERT_NE(training, nullptr);
    g_qtMessages.clear();
    // Qt's test library says the disabled window took no press: only the platform's word on raise counts.
    const auto keep = [](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (text.contains(QLatin1String("raise"))) {
            g_qtMessages.push_back(text.toStdString());
        }
    };
    const QtMessageHandler before = qInstallMessageHandler(keep);
    // The career screen waits for the dialog: a click on it hands the player on, once events run.
    QTest::mousePress(&main, Qt::LeftButton);
    QTest::mouseRelease(&main, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    qInstallMessageHandler(before);
    EXPECT_EQ(QApplication::activeWindow(), training);
    EXPECT_TRUE(g_qtMessages.empty()) << g_qtMessages.front();
    EXPECT_TRUE(errors.empty());
}

TEST_F(WindowFramesTableWindows, TheSponsorshipScreenHasNoCloseBoxAndItsCloseIsItsCloseButton) {
    gui::ScreenWindow& main = career();
    click("frmMain", "cmdSponsorship");
    gui::ScreenWindow* sponsorship = view->window("frmSponsorship");
    expectOwnedBy(sponsorship, &main);
    click("frmSponsorship", "cmdNegotiate");
    gui::ScreenWindow* offers = view->window("frmSponsorMajor");
    expectOwnedBy(offers, sponsorship);
    for (const gui::ScreenWindow* window : {sponsorship, offers}) {
        EXPECT_FALSE(window->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                              Qt::WindowMaximizeButtonHint))
            << window->screenName();
    }

    // The offer screen's close is its Cancel: it goes, the sponsorship screen stays.
    view->window("frmSponsorMajor")->close();
    EXPECT_FALSE(shown("frmSponsorMajor"));
    EXPECT_TRUE(shown("frmSponsorship"));
    view->window("frmSponsorship")->close();
    EXPECT_FALSE(shown("frmSponsorship"));
    EXPECT_TRUE(registry.find("frmMain")->enabled());
}

TEST_F(WindowFramesTableWindows, AnAwardScreenLeftOpenPassesToTheCareerScreenWhenTheRecordsClose) {
    gui::ScreenWindow& main = career();
    click("frmMain", "cmdRecords");
    gui::ScreenWindow* records = view->window("frmRecords");
    expectOwnedBy(records, &main);
    click("frmRecords", "cmdLocalAwards");
    click("frmRecords", "cmdAFLAwards");
    expectOwnedBy(view->window("frmLocalAwards"), records);
    expectOwnedBy(view->window("frmAFLAwards"), records);

    // One award screen closed, the other stays above the records screen.
    click("frmLocalAwards", "cmdOK");
    EXPECT_FALSE(shown("frmLocalAwards"));
    expectOwnedBy(view->window("frmAFLAwards"), records);

    click("frmRecords", "cmdOK");
    EXPECT_TRUE(shown("frmAFLAwards"));
    expectOwnedBy(view->window("frmAFLAwards"), &main);
    EXPECT_TRUE(errors.empty());
}

// Two award screens open at once both stay in sight, beside the records screen, and each keeps its place.
TEST_F(WindowFramesTableWindows, AwardScreensOpenedTogetherStandApart) {
    career();
    click("frmMain", "cmdRecords");
    click("frmRecords", "cmdLocalAwards");
    click("frmRecords", "cmdAFLAwards");
    const QRect local = view->window("frmLocalAwards")->frameGeometry();
    const QRect afl = view->window("frmAFLAwards")->frameGeometry();
    EXPECT_FALSE(local.intersects(afl)) << "the newer award screen covers the older";
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(room.contains(local));
    EXPECT_TRUE(room.contains(afl));
    click("frmAFLAwards", "cmdOK");
    click("frmRecords", "cmdAFLAwards");
    EXPECT_EQ(view->window("frmAFLAwards")->frameGeometry(), afl);
    EXPECT_TRUE(errors.empty());
}

// The sponsorship screen and its offer screen stand in the middle of the screen, frame and all, at every
// show, wherever they were dragged in between.
TEST_F(WindowFramesTableWindows, TheSponsorshipScreensComeBackCentred) {
    career();
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    const auto open = [this](const char* screen) {
        if (std::string(screen) == "frmSponsorship") {
            click("frmMain", "cmdSponsorship");
        } else {
            click("frmSponsorship", "cmdNegotiate");
        }
    };
    for (const char* screen : {"frmSponsorship", "frmSponsorMajor"}) {
        SCOPED_TRACE(screen);
        open(screen);
        gui::ScreenWindow* window = view->window(screen);
        ASSERT_NE(window, nullptr);
        const QRect first = window->geometry();
        ASSERT_NE(window->frameGeometry(), first) << "the window has no frame to place";
        EXPECT_LE((window->frameGeometry().center() - middle).manhattanLength(), 1);
        window->move(window->pos() + QPoint(-120, 90));
        window->close();
        ASSERT_FALSE(shown(screen));
        open(screen);
        ASSERT_EQ(view->window(screen), window);
        EXPECT_EQ(window->geometry(), first);
    }
    EXPECT_TRUE(errors.empty());
}

// Tab runs through a purchase dialog as it stands on the screen: the unit choosers left to right, line by
// line, then Cancel, Max Skills and OK; the keys choose units as the arrows do.
TEST_F(WindowFramesTableWindows, TabReachesEveryTrainingChooserInTheOrderOnScreen) {
    career();
    click("frmMain", "cmdTraining");
    gui::ScreenWindow* training = view->window("frmTraining");
    ASSERT_NE(training, nullptr);
    training->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(training, kEventBoundMs));
    // The dialog opens with the first control on screen holding the focus, as it does at every opening.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "udKicking");
    std::vector<std::string> order;
    for (int press = 0; press < 8; ++press) {
        order.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"udKicking", "udHandballing", "udTackling", "udMarking", "udRunning",
                                               "cmdCancel", "cmdMax", "cmdOK"}));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "udKicking");

    const auto& marking = forms::fieldAs<forms::Spinner>("frmTraining.udMarking");
    QWidget* chooser = view->widget("frmTraining", "udMarking");
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Up);
    QTest::keyClick(chooser, Qt::Key_PageUp);
    EXPECT_EQ(marking.value(), 2);
    EXPECT_EQ(forms::fieldAs<forms::Label>("frmTraining.lblMarking").caption(), "2");
    // Below nothing chosen the dialog's own handler wraps round to every unit available, as for the arrow.
    QTest::keyClick(chooser, Qt::Key_Down);
    QTest::keyClick(chooser, Qt::Key_Down);
    QTest::keyClick(chooser, Qt::Key_Down);
    EXPECT_EQ(std::to_string(marking.value()),
              forms::fieldAs<forms::Label>("frmTraining.lblMarkingUnits").caption());
    EXPECT_TRUE(errors.empty());
}

// Enter in a list box offering a completion takes what the box shows: "Vic" completed to "Victoria" starts
// the career from Victoria, where the screen held only "Vic" and refused it.
TEST_F(WindowFramesTableWindows, EnterTakesTheCompletionTheStateBoxShows) {
    click("frmSplash", "Label1");
    click("frmStart", "cmdNew");
    using forms::input::choose;
    using forms::input::type;
    for (const std::string& refused :
         {type(registry, "frmSetup", "txtName", "Jack Smith"), type(registry, "frmSetup", "txtCity", "Ballarat"),
          choose(registry, "frmSetup", "lstHeight", "185"), choose(registry, "frmSetup", "lstWeight", "80"),
          choose(registry, "frmSetup", "lstPosition", "Wing"), type(registry, "frmSetup", "txtCareer", "career1")}) {
        ASSERT_EQ(refused, "");
    }
    registry.dispatch([] {});
    gui::ScreenWindow* setup = view->window("frmSetup");
    setup->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(setup, kEventBoundMs));
    auto* state = qobject_cast<QComboBox*>(view->widget("frmSetup", "txtState"));
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->lineEdit(), nullptr);
    state->setFocus();
    ASSERT_TRUE(state->hasFocus() || state->lineEdit()->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "Vic");
    ASSERT_EQ(state->lineEdit()->text(), "Victoria");
    EXPECT_EQ(forms::fieldAs<forms::ChoiceList>("frmSetup.txtState").text(), "Vic");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    for (const auto& record : prompts.records()) {
        ADD_FAILURE() << record.text;
    }
    EXPECT_TRUE(shown("frmContracts"));
    EXPECT_EQ(forms::fieldAs<forms::ChoiceList>("frmSetup.txtState").text(), "Victoria");
    EXPECT_TRUE(errors.empty());
}

TEST_F(WindowFramesTableWindows, AScreenWithNoWayOutYetIgnoresAClose) {
    career();
    registry.dispatch([this] { registry.show("frmMatch"); });
    gui::ScreenWindow* match = view->window("frmMatch");
    ASSERT_NE(match, nullptr);
    EXPECT_FALSE(match->windowFlags() & Qt::WindowCloseButtonHint);
    // Finish waits for the fourth quarter, so the close is refused as a click on it would be.
    EXPECT_FALSE(match->close());
    EXPECT_TRUE(shown("frmMatch"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(WindowFramesTableWindows, TheCareerScreensCloseAsksBeforeQuitting) {
    gui::ScreenWindow& main = career();
    EXPECT_TRUE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
    prompts.queueAnswer(forms::Answer::No);
    main.close();
    ASSERT_EQ(prompts.records().size(), 1u);
    EXPECT_EQ(prompts.records().front().text, "Are you sure you want to quit ?");
    EXPECT_TRUE(shown("frmMain"));
}

TEST_F(WindowFramesTableWindows, TheSetupSkillBarsTakeTheFocusAndTheKeys) {
    click("frmSplash", "Label1");
    click("frmStart", "cmdNew");
    auto* kicking = qobject_cast<QScrollBar*>(view->widget("frmSetup", "hsbKicking"));
    ASSERT_NE(kicking, nullptr);
    EXPECT_TRUE(kicking->focusPolicy() & Qt::TabFocus);
    const auto& model = forms::fieldAs<forms::ScrollBar>("frmSetup.hsbKicking");
    const int start = model.value();
    QTest::keyClick(kicking, Qt::Key_Right);
    EXPECT_EQ(model.value(), start + model.smallChange());
    QTest::keyClick(kicking, Qt::Key_PageDown);
    EXPECT_EQ(model.value(), start + model.smallChange() + model.largeChange());
    QTest::keyClick(kicking, Qt::Key_Up);
    QTest::keyClick(kicking, Qt::Key_PageUp);
    EXPECT_EQ(model.value(), start);
    QTest::keyClick(kicking, Qt::Key_End);
    EXPECT_EQ(model.value(), model.max());
    EXPECT_EQ(forms::fieldAs<forms::Label>("frmSetup.lblKicking").caption(), std::to_string(model.value()));

    // The bar holding the focus is marked, so a player sees which skill the keys move.
    gui::ScreenWindow* setup = view->window("frmSetup");
    setup->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(setup, kEventBoundMs));
    kicking->setFocus();
    const QImage marked = kicking->grab().toImage();
    view->widget("frmSetup", "hsbTackling")->setFocus();
    EXPECT_NE(kicking->grab().toImage(), marked);
}

}  // namespace
