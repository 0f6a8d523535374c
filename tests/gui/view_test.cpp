// The view against a screen holding one of every control: what it draws, and what a player's input does.
#include "eventBound.h"
#include "forms/controls.h"
#include "forms/errors.h"
#include "forms/registry.h"
#include "gui/screenview.h"
#include "gui/screenwindow.h"
#include "model_check.h"
#include "viewFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using forms::Colour;

// A screen holding each kind of control, with handlers that count or record what reaches them, so
// a test can compare the player's input with the screen's side of it. The constructor body wires
// the handlers after the control members are built. They capture this, so the form must stay where
// it was created, which the factory's unique_ptr ensures.
class FrmSample : public forms::Form {
public:
    // The form's keyPreview is what lets Form_KeyPress see typed characters ahead of the focused
    // control.
    FrmSample() : Form("frmSample", {.caption = "Sample", .width = 6000, .height = 4800, .keyPreview = true}) {
        lblName.onClick = [this] { ++labelClicks; };
        cmdOK.onClick = [this] { ++okClicks; };
        cmdCancel.onClick = [this] { ++cancelClicks; };
        cmdPlay.onClick = [this] { ++playClicks; };
        // The message carries markup on purpose: a message box that read it as rich text would
        // lose the tags, so the error test can tell plain text from formatted.
        cmdBoom.onClick = [] { throw forms::FieldError("frmSample.lblName: \"<b>x</b>\" is not a number"); };
        cmdEnd.onClick = [] { forms::registry().end(); };
        // Stands for a prompt: an event loop inside a handler, which the clock must not tick into.
        cmdWait.onClick = [this] {
            // Ticks are counted as a difference across the nested loop, so those from before the
            // click don't matter. The 150 ms leave ample time for a timer of interval 1 to fire if
            // the view let it.
            const int before = ticks;
            QEventLoop loop;
            QTimer::singleShot(150, &loop, &QEventLoop::quit);
            loop.exec();
            ticksInsideHandler += ticks - before;
        };
        txtName.onChange = [this] {
            // Rewrites the text from inside its own change handler, so the edit field must take
            // the screen's answer and not keep what was typed. The unsigned char parameter
            // matters: toupper is undefined for a negative char.
            std::string upper = txtName.text();
            std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
            txtName.setText(upper);
        };
        // Ties one control to another: a step of the bar has to show up in the label too, which
        // proves that a handler's side effects are drawn.
        hsbRound.onChange = [this] { lblRound.setCaption(std::to_string(hsbRound.value())); };
        grdLadder.onClick = [this] { ++gridClicks; };
        tmrClock.onTimer = [this] { ++ticks; };
        grdLadder.setCell(0, 1, "Club");
        grdLadder.setCell(1, 1, "Carlton");
        grdLadder.setCell(1, 2, "12");
    }
    // The key comes by reference and is left as it was, so the character goes on to the control
    // after being recorded.
    void Form_KeyPress(int& keyAscii) override { keys.push_back(keyAscii); }

    forms::Label VELTRICK_FIELD(lblName, {.caption = "<b>x</b>"}, {120, 120, 2400, 255});
    // Has the same default font as lblName and no test changes it, which makes it the reference
    // when fonts are compared after a refill.
    forms::Label VELTRICK_FIELD(lblRound, {.caption = "1", .alignment = forms::Alignment::Right},
                                {2640, 120, 600, 255});
    forms::Button VELTRICK_FIELD(cmdOK, {.caption = "OK", .isDefault = true}, {120, 480, 1200, 375});
    forms::Button VELTRICK_FIELD(cmdCancel, {.caption = "Cancel", .isCancel = true}, {1440, 480, 1200, 375});
    forms::Button VELTRICK_FIELD(cmdPlay, {.caption = "&Play", .backColour = Colour::rgb(255, 255, 0)},
                                 {2760, 480, 1200, 375});
    forms::Button VELTRICK_FIELD(cmdBoom, {.caption = "Boom"}, {4080, 480, 900, 375});
    forms::Button VELTRICK_FIELD(cmdEnd, {.caption = "End"}, {5040, 480, 900, 375});
    forms::Button VELTRICK_FIELD(cmdWait, {.caption = "Wait"}, {5040, 960, 900, 375});
    forms::TextBox VELTRICK_FIELD(txtName, {}, {120, 960, 2400, 315});
    forms::ChoiceList VELTRICK_FIELD(cboLeague,
                                     {.items = {"Local Reserves", "Local Firsts", "State", "AFL"}, .editable = false},
                                     {120, 1320, 2400, 315});
    forms::ScrollBar VELTRICK_FIELD(hsbRound, {.min = 1, .max = 26, .smallChange = 1, .largeChange = 5, .value = 1},
                                    {120, 1680, 2400, 255});
    forms::Spinner VELTRICK_FIELD(updUnits, {.min = -1, .max = 200, .value = 0}, {2640, 1560, 255, 375});
    // The value lies beyond a full bar on purpose: the screen has to keep 150 while the widget
    // stops at 100.
    forms::ProgressBar VELTRICK_FIELD(pbBoots, {.value = 150, .caption = "150"}, {120, 2040, 2400, 255});
    forms::Frame VELTRICK_FIELD(fraSide, {.caption = "Side"}, {120, 2400, 2400, 1000});
    forms::OptionButton VELTRICK_FIELD(optHome, {.caption = "Home", .value = true, .container = "fraSide"},
                                       {120, 240, 1000, 255});
    forms::OptionButton VELTRICK_FIELD(optAway, {.caption = "Away", .container = "fraSide"}, {120, 600, 1000, 255});
    forms::Grid VELTRICK_FIELD(grdLadder, {.rows = 3, .cols = 3, .colWidths = {600, 1500, 600}},
                               {2760, 1440, 2200, 900});
    // The shortest interval, so that the view's own limit on ticks, not the screen's interval,
    // decides how many come.
    forms::Timer VELTRICK_FIELD(tmrClock, {.enabled = true, .interval = 1});
    forms::Picture VELTRICK_FIELD(picOval, {.artwork = "oval"}, {2760, 2400, 1800, 1200});
    // Names the picture as its container, so its widget must be a child of the picture's widget
    // and not of the window.
    forms::Label VELTRICK_FIELD(lblOnOval, {.caption = "Ground", .transparent = true, .container = "picOval"},
                                {120, 120, 900, 255});
    forms::Line VELTRICK_FIELD(linRule, {.x1 = 120, .y1 = 3600, .x2 = 5800, .y2 = 3600});
    forms::Shape VELTRICK_FIELD(
        shpBall, {.shape = forms::ShapeKind::Oval, .fillColour = Colour::rgb(160, 70, 20), .filled = true},
        {4680, 2400, 900, 600});

    std::vector<int> keys;
    int labelClicks = 0;
    int okClicks = 0;
    int cancelClicks = 0;
    int playClicks = 0;
    int gridClicks = 0;
    int ticks = 0;
    int ticksInsideHandler = 0;
};

// Registers the sample screen and a bare second one by factory. Nothing is created until a screen
// is shown, and a screen shown after being destroyed is built afresh with its design values.
class ViewSampleScreen : public ViewFixture {
protected:
    ViewSampleScreen() {
        registry.add("frmSample", [] { return std::make_unique<FrmSample>(); });
        registry.add("frmOther", [] {
            return std::make_unique<forms::Form>("frmOther", forms::FormDesign{.caption = "Other"});
        });
    }

    // Shows the sample screen as the game would, with the view watching.
    void start(bool timersRun = false) {
        // The view must exist before the screen is shown, since it follows the registry from then
        // on. Timers are off unless asked for, so ticks can't disturb the other tests.
        makeView(timersRun);
        registry.dispatch([this] { registry.show("frmSample"); });
    }
    // Looked up anew on each call, because destroying and showing the screen puts another object
    // in its place; don't keep the reference across that. A hidden screen is still found, a
    // destroyed one is not there to dereference.
    FrmSample& sample() { return dynamic_cast<FrmSample&>(*registry.find("frmSample")); }
    // Null while the screen is hidden or destroyed, even when the view keeps the window for later
    // use.
    gui::ScreenWindow* window() { return view->window("frmSample"); }
    template <class W>
    W* widget(const char* control) {
        // The cast gives null for a widget of another class as well as for none, so asking for a
        // QPushButton also checks what the view built. The failure names the control before the
        // caller uses the pointer.
        W* found = qobject_cast<W*>(view->widget("frmSample", control));
        EXPECT_NE(found, nullptr) << control;
        return found;
    }
    // Needs the sample screen on show, as both the window and the form are dereferenced.
    void expectInStep() { guitest::expectWindowMatchesModel(*window(), sample()); }
};

// The caption is first made too long and then short again: the font must shrink to fit and then
// return to the designed one, not stay narrow.
TEST_F(ViewSampleScreen, AButtonCaptionTooWideForItsButtonIsDrawnNarrowerToShowWhole) {
    start();
    auto* ok = widget<QPushButton>("cmdOK");
    const QFont designed = ok->font();
    // Inside the raised edge (two pixels a side) and the default button's outline (one more).
    const int room = ok->width() - 6;
    // Measures with the button's font and text at the time of the call, so it follows the
    // narrowing.
    const auto needed = [ok] { return ok->fontMetrics().horizontalAdvance(ok->text()); };
    registry.dispatch([this] { sample().cmdOK.setCaption("Start Next Match"); });
    view->sync();
    // Guards the test itself: if the long caption fitted in the designed font, the next check
    // would pass without any narrowing.
    EXPECT_GT(QFontMetrics(designed).horizontalAdvance(ok->text()), room);
    EXPECT_LE(needed(), room);
    // The caption has to adapt to the button; the button may not grow for it.
    EXPECT_EQ(ok->geometry().width(), 80);
    registry.dispatch([this] { sample().cmdOK.setCaption("OK"); });
    view->sync();
    EXPECT_EQ(ok->font(), designed);
}

TEST_F(ViewSampleScreen, DrawsEveryControlAsTheScreenHoldsIt) {
    start();
    ASSERT_NE(window(), nullptr);
    expectInStep();
    // Markup typed as a name shows as typed.
    EXPECT_EQ(widget<QLabel>("lblName")->text(), "<b>x</b>");
    // The bar's value stays 150 in the screen; the drawing stops at full, the caption tells the truth.
    EXPECT_EQ(sample().pbBoots.value(), 150);
    // 150 is cut to 100 for drawing only, while the text comes from the caption and so still reads
    // 150.
    EXPECT_EQ(widget<QProgressBar>("pbBoots")->value(), 100);
    EXPECT_EQ(widget<QProgressBar>("pbBoots")->text(), "150");
    EXPECT_EQ(widget<QPushButton>("cmdPlay")->palette().color(QPalette::Button), QColor(255, 255, 0));
    EXPECT_TRUE(widget<QPushButton>("cmdOK")->isDefault());
    EXPECT_EQ(widget<QLabel>("lblOnOval")->parentWidget(), view->widget("frmSample", "picOval"));
}

// All changes are made in one dispatch, and the window must match when it returns, without a
// separate sync.
TEST_F(ViewSampleScreen, FollowsTheScreenAfterEveryChange) {
    start();
    registry.dispatch([this] {
        sample().pbBoots.setValue(-20);
        sample().pbBoots.setCaption("50% worn");
        sample().lblName.setCaption("<i>Smith</i>");
        sample().cmdOK.setVisible(false);
        sample().grdLadder.setCell(2, 1, "Geelong");
        sample().grdLadder.setColWidth(1, 2100);
        sample().setCaption("Sample - Round 2");
    });
    expectInStep();
    // The lower end is cut as the upper one is: -20 is drawn as an empty bar, and the caption is
    // shown as given.
    EXPECT_EQ(widget<QProgressBar>("pbBoots")->value(), 0);
    EXPECT_EQ(widget<QProgressBar>("pbBoots")->text(), "50% worn");
    EXPECT_EQ(window()->windowTitle(), "Sample - Round 2");
}

// Counts the paints each watched widget receives.
class PaintCounter : public QObject {
public:
    // The count starts at zero here, and the entry doubles as the list of watched widgets that the
    // tests loop over.
    void watch(QWidget* widget) {
        widget->installEventFilter(this);
        paints[widget] = 0;
    }
    // Keyed by the plain object address that Qt hands to the filter, so a widget must outlive its
    // entry when the test reads its name.
    std::map<QObject*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints[watched];
        }
        // False lets the paint go on to the widget; swallowing it would change the very drawing
        // under test.
        return false;
    }
};

// Compares both the look and the number of repaints while the window is disabled and enabled
// again. The look must hold for every name in kept; the paint count must stay zero for those in
// untouched, which leaves out cmdOK and fraSide.
TEST_F(ViewSampleScreen, DisablingAScreenKeepsItsLookAndRepaintsNothingThatKeepsIt) {
    start();
    // The focus leaves with the disabled window and comes back with it: it stands on a control whose look
    // is not compared.
    widget<QWidget>("txtName")->setFocus();
    // The frame is drawn again where its option buttons are, and the default button where focus moved.
    const std::vector<std::string> kept = {"lblName", "lblRound", "cmdOK", "cmdPlay", "pbBoots",
                                           "fraSide", "picOval", "lblOnOval", "linRule", "shpBall"};
    const std::vector<std::string> untouched = {"lblName", "lblRound", "cmdPlay", "pbBoots",
                                                "picOval", "lblOnOval", "linRule", "shpBall"};
    std::map<std::string, QImage> looks;
    for (const std::string& name : kept) {
        looks[name] = widget<QWidget>(name.c_str())->grab().toImage();
    }
    PaintCounter counter;
    for (const std::string& name : untouched) {
        counter.watch(widget<QWidget>(name.c_str()));
    }
    // Lets paints still pending from the first showing arrive now, so they aren't blamed on the
    // disabling.
    QApplication::processEvents();

    for (const bool enabled : {false, true}) {
        // Needed in each round, because the grabs that end a round render the widgets and so send
        // them paint events of their own.
        for (auto& [watched, count] : counter.paints) {
            count = 0;
        }
        registry.dispatch([&] { enabled ? registry.enable("frmSample") : registry.disable("frmSample"); });
        QApplication::processEvents();
        ASSERT_EQ(window()->isEnabled(), enabled);
        const char* state = enabled ? " enabled again" : " disabled";
        // The counts must be read before the pictures are taken below, since a grab counts as a
        // paint.
        for (const auto& [watched, count] : counter.paints) {
            EXPECT_EQ(count, 0) << watched->objectName().toStdString() << state;
        }
        for (const std::string& name : kept) {
            EXPECT_EQ(widget<QWidget>(name.c_str())->grab().toImage(), looks[name]) << name << state;
        }
    }

    // A control disabled itself still greys, and is drawn again for it.
    for (auto& [watched, count] : counter.paints) {
        // Clears what the last round's grabs added; otherwise the label would seem repainted even
        // if disabling it drew nothing.
        count = 0;
    }
    registry.dispatch([this] { sample().lblName.setEnabled(false); });
    QApplication::processEvents();
    EXPECT_GT(counter.paints[widget<QWidget>("lblName")], 0);
    EXPECT_NE(widget<QWidget>("lblName")->grab().toImage(), looks["lblName"]);
}

// A control the game disables or enables while its window is disabled comes back with the window as the
// game holds it: drawn greyed and deaf to clicks, or drawn and working.
TEST_F(ViewSampleScreen, AControlKeepsItsOwnStateWhileItsWindowIsDisabled) {
    start();
    // The two buttons start in opposite states, cmdCancel working and cmdPlay about to be
    // disabled, and swap them while the window is disabled. A view that restored the states from
    // before the disabling would get both wrong.
    auto* cancel = widget<QPushButton>("cmdCancel");
    auto* play = widget<QPushButton>("cmdPlay");
    // Reference pictures from before the swap: the later ones must differ from them, which shows
    // that the look changed along with the enabled flag.
    const QImage cancelLive = cancel->grab().toImage();
    registry.dispatch([this] { sample().cmdPlay.setEnabled(false); });
    const QImage playGreyed = play->grab().toImage();

    registry.dispatch([this] { registry.disable("frmSample"); });
    registry.dispatch([this] {
        sample().cmdCancel.setEnabled(false);
        sample().cmdPlay.setEnabled(true);
    });
    registry.dispatch([this] { registry.enable("frmSample"); });
    QApplication::processEvents();

    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(play->isEnabled());
    EXPECT_NE(cancel->grab().toImage(), cancelLive);
    EXPECT_NE(play->grab().toImage(), playGreyed);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Escape reaches cmdCancel by its role as the cancel button, a second way in that must be as
    // dead as the click.
    QTest::keyClick(window(), Qt::Key_Escape);
    EXPECT_EQ(sample().cancelClicks, 0);
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_EQ(sample().playClicks, 1);
    expectInStep();

    // The same when the window is disabled again and comes back: each keeps what the game holds.
    registry.dispatch([this] { registry.disable("frmSample"); });
    registry.dispatch([this] { registry.enable("frmSample"); });
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(play->isEnabled());
    EXPECT_TRUE(errors.empty());
}

// A control the game takes the focus from, by disabling or hiding it, gets it back when the game makes it
// usable again, also when the window was disabled in between; once the player has moved the focus, it
// stays where he put it.
TEST_F(ViewSampleScreen, TheFocusGoesBackToTheControlTheGameTookItFromUnlessThePlayerMovedIt) {
    start();
    // Tab moves the focus only in an active window, so the test waits for activation before it
    // relies on any focus.
    window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window(), kEventBoundMs));
    auto* play = widget<QPushButton>("cmdPlay");
    // Asks the window for its own focus widget, which it remembers even while disabled, rather
    // than the application's.
    const auto focused = [this] { return window()->focusWidget(); };
    play->setFocus();
    // One way of making the button unusable and usable again, so disabling and hiding run through
    // the same steps.
    struct Taking {
        const char* how;
        std::function<void(bool)> setUsable;
    };
    const std::vector<Taking> takings = {
        {"disabled", [this](bool usable) { sample().cmdPlay.setEnabled(usable); }},
        {"hidden", [this](bool usable) { sample().cmdPlay.setVisible(usable); }},
    };
    for (const Taking& taking : takings) {
        SCOPED_TRACE(taking.how);
        registry.dispatch([&] { taking.setUsable(false); });
        QWidget* movedTo = focused();
        ASSERT_NE(movedTo, nullptr);
        EXPECT_NE(movedTo, play);
        // Disabling and enabling the whole window between the two steps must neither move the
        // focus nor make the view forget which control it owes it to.
        registry.dispatch([this] { registry.disable("frmSample"); });
        registry.dispatch([this] { registry.enable("frmSample"); });
        EXPECT_EQ(focused(), movedTo);
        registry.dispatch([&] { taking.setUsable(true); });
        // Having the focus back on cmdPlay is also the starting point that the next round needs.
        EXPECT_EQ(focused(), play);
    }

    // Moved on, or moved away and back to where the view had put it: the player's choice either way.
    for (const std::vector<Qt::Key>& moves : {std::vector<Qt::Key>{Qt::Key_Tab}, {Qt::Key_Tab, Qt::Key_Backtab}}) {
        SCOPED_TRACE(moves.size());
        registry.dispatch([this] { sample().cmdPlay.setEnabled(false); });
        for (const Qt::Key key : moves) {
            // The focused widget is asked for again for each key, because the key before it has
            // moved the focus.
            QTest::keyClick(focused(), key);
        }
        QWidget* chosen = focused();
        registry.dispatch([this] { sample().cmdPlay.setEnabled(true); });
        EXPECT_EQ(focused(), chosen);
        EXPECT_NE(chosen, play);
        // Puts the focus back by hand, since in this part the view rightly doesn't, so the next
        // round again takes it from cmdPlay.
        play->setFocus();
    }
    EXPECT_TRUE(errors.empty());
}

// Qt's progress bar repaints at once when a new value changes its drawing, which would put it on
// screen ahead of the rest of the window. The value must therefore be set without a paint, and
// drawn later.
TEST_F(ViewSampleScreen, ABarsNewValueIsDrawnOnceWithItsWindow) {
    start();
    // Clears the paints of the first showing, so the count below starts from a quiet window.
    QApplication::processEvents();
    auto* bar = widget<QProgressBar>("pbBoots");
    PaintCounter counter;
    counter.watch(bar);
    registry.dispatch([this] {
        sample().pbBoots.setValue(40);
        sample().pbBoots.setCaption("40");
    });
    EXPECT_EQ(bar->value(), 40);
    EXPECT_EQ(counter.paints[bar], 0) << "drawn before its window";
    QApplication::processEvents();
    // The value and the caption changed separately, yet one paint must cover both.
    EXPECT_EQ(counter.paints[bar], 1);
}

// The window is reused for the new screen, so a font set on the old screen's label could stay on
// the widget. The untouched lblRound shows what the design's font looks like.
TEST_F(ViewSampleScreen, ARefilledWindowTakesTheNewScreensFonts) {
    start();
    registry.dispatch([this] { sample().lblName.setFont({.size = 14, .bold = true}); });
    EXPECT_TRUE(widget<QLabel>("lblName")->font().bold());
    registry.dispatch([this] {
        registry.destroy("frmSample");
        registry.show("frmSample");
    });
    EXPECT_FALSE(widget<QLabel>("lblName")->font().bold());
    EXPECT_EQ(widget<QLabel>("lblName")->font(), widget<QLabel>("lblRound")->font());
}

TEST_F(ViewSampleScreen, WindowFollowsTheScreensStateAndLife) {
    start();
    registry.dispatch([this] {
        sample().lblName.setForeColour(Colour::rgb(0, 0, 128));
        sample().cmdCancel.setEnabled(false);
        registry.disable("frmSample");
    });
    ASSERT_NE(window(), nullptr);
    EXPECT_FALSE(window()->isEnabled());
    // It takes no input but keeps its look; only what is disabled itself greys.
    const QLabel* label = widget<QLabel>("lblName");
    // Asks for the colour group the label is really drawn with, which in a disabled window need
    // not be the active one.
    EXPECT_EQ(label->palette().color(label->palette().currentColorGroup(), QPalette::WindowText), QColor(0, 0, 128));
    const QPushButton* ok = widget<QPushButton>("cmdOK");
    const QPushButton* cancel = widget<QPushButton>("cmdCancel");
    // Compares the palette's disabled and active text: the same for a button that is off only
    // because of its window, different for cmdCancel, which was disabled itself.
    EXPECT_EQ(ok->palette().color(QPalette::Disabled, QPalette::ButtonText),
              ok->palette().color(QPalette::Active, QPalette::ButtonText));
    EXPECT_NE(cancel->palette().color(QPalette::Disabled, QPalette::ButtonText),
              cancel->palette().color(QPalette::Active, QPalette::ButtonText));
    registry.dispatch([this] { registry.enable("frmSample"); });
    EXPECT_TRUE(window()->isEnabled());

    registry.dispatch([this] { registry.show("frmOther"); });
    ASSERT_EQ(view->windows().size(), 2u);
    // The list runs from back to front, so its last entry is the screen shown last. Showing
    // frmSample again, though it is already up, moves it to the end.
    EXPECT_EQ(view->windows().back()->screenName(), "frmOther");
    registry.dispatch([this] { registry.show("frmSample"); });
    EXPECT_EQ(view->windows().back()->screenName(), "frmSample");

    registry.dispatch([this] { registry.hide("frmSample"); });
    EXPECT_EQ(window(), nullptr);
    registry.dispatch([this] { registry.show("frmSample"); });
    ASSERT_NE(window(), nullptr);

    // Destroyed and brought back inside one handler: a new screen with its design values, drawn in the
    // window the old one had, refilled rather than built anew.
    QPointer<gui::ScreenWindow> before = window();
    registry.dispatch([this] {
        sample().lblName.setCaption("changed");
        registry.destroy("frmSample");
        registry.show("frmSample");
    });
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window(), before.data());
    // The same window must now be tied to the new form object, not to the destroyed one.
    EXPECT_EQ(&window()->form(), &sample());
    EXPECT_EQ(widget<QLabel>("lblName")->text(), "<b>x</b>");
    // A refilled window is in use again and must survive the clearing out.
    view->purge();
    EXPECT_FALSE(before.isNull());

    // Destroyed, and created again by a later handler: the kept window comes back with the new screen.
    registry.dispatch([this] { registry.destroy("frmSample"); });
    // With its screen destroyed the window can't be looked up any more, though it is kept; showing
    // the screen again brings the same one back.
    EXPECT_EQ(window(), nullptr);
    registry.dispatch([this] {
        registry.show("frmSample");
        sample().lblName.setCaption("again");
    });
    EXPECT_EQ(window(), before.data());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(widget<QLabel>("lblName")->text(), "again");
}

TEST_F(ViewSampleScreen, ButtonsAnswerClicksEnterEscAndTheirAccessLetter) {
    start();
    QTest::mouseClick(widget<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(sample().okClicks, 1);
    // Enter typed in the text box must reach the default button and click it once: the count goes
    // from 1 to 2.
    QTest::keyClick(widget<QLineEdit>("txtName"), Qt::Key_Return);
    EXPECT_EQ(sample().okClicks, 2);
    QTest::keyClick(window(), Qt::Key_Escape);
    EXPECT_EQ(sample().cancelClicks, 1);
    // The letter comes from the caption "&Play", so Alt+P clicks cmdPlay without the focus being
    // there.
    QTest::keyClick(window(), Qt::Key_P, Qt::AltModifier);
    // A click Qt animated on its own as well holds the button down until it clicks: once the button is up,
    // every click the key made has come.
    auto* play = widget<QPushButton>("cmdPlay");
    QTRY_VERIFY_WITH_TIMEOUT(!play->isDown(), kEventBoundMs);
    EXPECT_EQ(sample().playClicks, 1);
    // Enter, Escape and the access letter were taken by the buttons, so the key preview recorded
    // none of them.
    EXPECT_TRUE(sample().keys.empty());

    // A disabled default button greys and ignores Enter.
    registry.dispatch([this] { sample().cmdOK.setEnabled(false); });
    EXPECT_FALSE(widget<QPushButton>("cmdOK")->isEnabled());
    QTest::keyClick(window(), Qt::Key_Return);
    EXPECT_EQ(sample().okClicks, 2);
    EXPECT_TRUE(errors.empty());
}

// The preview records the characters as typed, in lower case, while the change handler turns the
// text into capitals: "a" becomes "A", then "Ab" becomes "AB".
TEST_F(ViewSampleScreen, KeyPreviewSeesKeysBeforeTheTextBoxGetsThem) {
    start();
    QLineEdit* edit = widget<QLineEdit>("txtName");
    edit->setFocus();
    QTest::keyClicks(edit, "ab");
    EXPECT_EQ(sample().keys, (std::vector<int>{'a', 'b'}));
    // The change handler's own rewrite wins over what was typed.
    EXPECT_EQ(sample().txtName.text(), "AB");
    EXPECT_EQ(edit->text(), "AB");
}

TEST_F(ViewSampleScreen, ValueChangesAndClicksReachTheScreensHandlers) {
    start();
    // Sends the signal a player's pick would send, without opening the list. Index 3 is the fourth
    // item, "AFL".
    emit widget<QComboBox>("cboLeague")->activated(3);
    EXPECT_EQ(sample().cboLeague.text(), "AFL");

    // One small step takes the bar from 1 to 2, and its handler must have changed the label by the
    // time the call returns.
    widget<QScrollBar>("hsbRound")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(sample().hsbRound.value(), 2);
    EXPECT_EQ(widget<QLabel>("lblRound")->text(), "2");

    auto arrows = view->widget("frmSample", "updUnits")->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    // The up arrow is told by its type, since the order of the two child buttons isn't something
    // to rely on.
    QToolButton* up = arrows[0]->arrowType() == Qt::UpArrow ? arrows[0] : arrows[1];
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(sample().updUnits.value(), 1);
    // At the top of the range a further click must leave the value at 200, not pass it or wrap
    // round to -1.
    registry.dispatch([this] { sample().updUnits.setValue(200); });
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(sample().updUnits.value(), 200);

    QTest::mouseClick(widget<QRadioButton>("optAway"), Qt::LeftButton);
    EXPECT_TRUE(sample().optAway.value());
    EXPECT_FALSE(sample().optHome.value());
    // Clicking the chosen one again keeps it chosen, as the screen keeps it.
    QTest::mouseClick(widget<QRadioButton>("optAway"), Qt::LeftButton);
    EXPECT_TRUE(widget<QRadioButton>("optAway")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>("optHome")->isChecked());

    // The cell clicked must become the grid's current row and column as well as run the click
    // handler.
    emit widget<QTableWidget>("grdLadder")->cellClicked(2, 1);
    EXPECT_EQ(sample().gridClicks, 1);
    EXPECT_EQ(sample().grdLadder.row(), 2);
    EXPECT_EQ(sample().grdLadder.col(), 1);

    QTest::mouseClick(widget<QLabel>("lblName"), Qt::LeftButton);
    EXPECT_EQ(sample().labelClicks, 1);
    expectInStep();
}

// A spinner is reached by Tab and stepped by the keys exactly as by its arrows: one step a key, stopping
// at the range's ends.
TEST_F(ViewSampleScreen, ASpinnerTakesTheFocusAndTheArrowAndPageKeys) {
    start();
    QWidget* spinner = view->widget("frmSample", "updUnits");
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->focusPolicy() & Qt::TabFocus);
    window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window(), kEventBoundMs));
    spinner->setFocus();
    // Takes the spinner's look without the focus by lending the focus to the text box, then gives
    // it back so that the next grab differs by the focus mark alone.
    const QImage unmarked = [&] {
        QWidget* other = widget<QLineEdit>("txtName");
        other->setFocus();
        QImage look = spinner->grab().toImage();
        spinner->setFocus();
        return look;
    }();
    EXPECT_NE(spinner->grab().toImage(), unmarked) << "the focus is not marked";

    // A key, the value set beforehand and the value expected after it. Each row sets its own
    // start, so the rows don't depend on their order.
    struct Press {
        Qt::Key key;
        int from;
        int after;
    };
    // Page keys step by one like the arrows, so PageUp takes 5 to 6. The last two rows press
    // against the ends: 200 stays 200 and -1 stays -1.
    for (const Press& press : {Press{Qt::Key_Up, 0, 1}, Press{Qt::Key_Down, 1, 0}, Press{Qt::Key_PageUp, 5, 6},
                               Press{Qt::Key_PageDown, 6, 5}, Press{Qt::Key_Right, 3, 4}, Press{Qt::Key_Left, 4, 3},
                               Press{Qt::Key_Up, 200, 200}, Press{Qt::Key_PageDown, -1, -1}}) {
        registry.dispatch([&] { sample().updUnits.setValue(press.from); });
        QTest::keyClick(spinner, press.key);
        EXPECT_EQ(sample().updUnits.value(), press.after) << QTest::toString(press.key) << " from " << press.from;
    }
    // A disabled spinner takes no key.
    registry.dispatch([this] {
        sample().updUnits.setValue(3);
        sample().updUnits.setEnabled(false);
    });
    QTest::keyClick(spinner, Qt::Key_Up);
    EXPECT_EQ(sample().updUnits.value(), 3);
    EXPECT_TRUE(errors.empty());
}

// The widgets are driven directly here, past the blocking of input that Qt does for disabled ones,
// so the refusal has to come from the screen and the widget has to return to the screen's value.
TEST_F(ViewSampleScreen, WhatTheScreenRefusesSpringsBack) {
    start();
    registry.dispatch([this] { sample().hsbRound.setEnabled(false); });
    widget<QScrollBar>("hsbRound")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(sample().hsbRound.value(), 1);
    EXPECT_EQ(widget<QScrollBar>("hsbRound")->value(), 1);

    registry.dispatch([this] { registry.disable("frmSample"); });
    widget<QPushButton>("cmdOK")->click();
    emit widget<QComboBox>("cboLeague")->activated(2);
    EXPECT_EQ(sample().okClicks, 0);
    EXPECT_EQ(sample().cboLeague.text(), "");
    // No league was ever chosen, so going back means no selection at all, index -1, and not the
    // first item.
    EXPECT_EQ(widget<QComboBox>("cboLeague")->currentIndex(), -1);
}

TEST_F(ViewSampleScreen, TheClockTicksByItselfButNeverInsideAHandler) {
    start(true);
    // Measures the time that really passed, as the waits below may take longer than asked on a
    // slow machine.
    QElapsedTimer clock;
    clock.start();
    // A busy machine may hold the first tick back, so wait for it rather than for a fixed time.
    QTRY_VERIFY_WITH_TIMEOUT(sample().ticks > 0, kEventBoundMs);
    QTest::qWait(200);
    const int ticked = sample().ticks;
    // At most one tick a displayed frame, however short the screen's interval.
    EXPECT_LE(ticked, clock.elapsed() / 16 + 1);

    // The click returns only when the handler's nested loop has ended, so the count is final when
    // it is checked.
    QTest::mouseClick(widget<QPushButton>("cmdWait"), Qt::LeftButton);
    EXPECT_EQ(sample().ticksInsideHandler, 0);

    // A hidden screen's timer runs on; a disabled one stops.
    registry.dispatch([this] { registry.hide("frmSample"); });
    const int before = sample().ticks;
    QTRY_VERIFY_WITH_TIMEOUT(sample().ticks > before, kEventBoundMs);
    registry.dispatch([this] { sample().tmrClock.setEnabled(false); });
    // Read after the timer is disabled, so a tick that came just before doesn't count against it.
    const int stopped = sample().ticks;
    QTest::qWait(100);
    EXPECT_EQ(sample().ticks, stopped);
}

// The screen's timer is enabled with an interval of 1, so 100 ms without a tick shows that the
// view, not the screen, holds it back.
TEST_F(ViewSampleScreen, AScriptsViewLeavesTheTicksToTheScript) {
    start(false);
    QTest::qWait(100);
    EXPECT_EQ(sample().ticks, 0);
}

// An end asked for by the screen itself gives exit code 0, unlike the error below, and must close
// both open windows.
TEST_F(ViewSampleScreen, EndingTheProgramClosesEveryWindow) {
    start();
    registry.dispatch([this] { registry.show("frmOther"); });
    QTest::mouseClick(widget<QPushButton>("cmdEnd"), Qt::LeftButton);
    EXPECT_TRUE(view->finished());
    EXPECT_EQ(view->exitCode(), 0);
    EXPECT_TRUE(view->windows().empty());
}

TEST_F(ViewSampleScreen, AnErrorInAHandlerIsShownInPlainTextAndEndsTheGame) {
    // Built by hand rather than by makeView, because leaving reportError unset is what makes the
    // view show its message box.
    gui::ViewOptions options;
    options.runTimers = false;
    options.quitOnEnd = false;
    view = std::make_unique<gui::ScreenView>(registry, std::move(options));
    registry.dispatch([this] { registry.show("frmSample"); });

    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    // Queued before the click, since the click doesn't return while the box is open: the box's own
    // event loop runs this, which reads the box and closes it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) {
            shown = box->text();
            format = box->textFormat();
        }
        // Closes whatever modal window is up, even one that isn't a message box, as the test would
        // otherwise hang in it.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    QTest::mouseClick(widget<QPushButton>("cmdBoom"), Qt::LeftButton);
    EXPECT_EQ(shown, "frmSample.lblName: \"<b>x</b>\" is not a number");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(view->finished());
    EXPECT_EQ(view->exitCode(), 1);
    EXPECT_TRUE(view->windows().empty());
}

// Windows that come and go in one step, as the season's last message gives way to the draft camp: the round
// closes, and the career screen, the season's story and the camp come up in that order.
class ViewWindowsComingUp : public ViewFixture {
protected:
    ViewWindowsComingUp() {
        for (const char* name : {"frmCareer", "frmRound", "frmStory", "frmCamp"}) {
            // Copies the pointer, not the loop variable's address; it points to a string literal,
            // so it stays valid for as long as the registry keeps the factory.
            registry.add(name, [name] {
                return std::make_unique<forms::Form>(name, forms::FormDesign{.caption = name});
            });
        }
    }
};

// Each window as it is shown, and whether it comes up leaving the focus where it is.
class ShowsSeen : public QObject {
public:
    // Holds the flag as it stood at the moment of showing, by screen name. It must be caught then,
    // because the view clears it once the step is over.
    std::map<std::string, bool> leftFocus;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // The filter sits on the application and sees child widgets come up too; the cast lets
            // only screen windows through.
            if (const auto* window = dynamic_cast<const gui::ScreenWindow*>(watched)) {
                leftFocus[window->screenName()] = window->testAttribute(Qt::WA_ShowWithoutActivating);
            }
        }
        return false;
    }
};

// Several windows asking for the focus in one step would pass it from one to the next. Only the
// last one shown may ask; the others come up with the flag that leaves the focus alone.
TEST_F(ViewWindowsComingUp, OnlyTheNewestWindowOfAStepAsksForTheFocusAsItComesUp) {
    makeView(false);
    registry.dispatch([this] { registry.show("frmCareer"); });
    registry.dispatch([this] {
        registry.hide("frmCareer");
        registry.show("frmRound");
    });
    ShowsSeen seen;
    // Installed on the application, so it also catches windows the view creates only during the
    // step.
    qApp->installEventFilter(&seen);
    registry.dispatch([this] {
        registry.hide("frmRound");
        registry.show("frmCareer");
        registry.show("frmStory");
        registry.show("frmCamp");
    });
    // frmCamp was shown last, so it alone has false. Comparing whole maps also fails if a window
    // is missing or an extra one comes up.
    const std::map<std::string, bool> cameUp{{"frmCareer", true}, {"frmStory", true}, {"frmCamp", false}};
    EXPECT_EQ(seen.leftFocus, cameUp);
    // The rule holds for that step alone: a window shown later by itself asks for the focus again.
    seen.leftFocus.clear();
    registry.dispatch([this] {
        registry.hide("frmCamp");
        registry.hide("frmStory");
    });
    registry.dispatch([this] { registry.show("frmStory"); });
    qApp->removeEventFilter(&seen);
    EXPECT_EQ(seen.leftFocus, (std::map<std::string, bool>{{"frmStory", false}}));
    // The flag must not stay on the windows, or a later showing would leave them without the
    // focus.
    for (const char* name : {"frmCareer", "frmStory"}) {
        EXPECT_FALSE(view->window(name)->testAttribute(Qt::WA_ShowWithoutActivating)) << name;
    }
}

TEST_F(ViewSampleScreen, SnapSavesEachShownWindowAsAPicture) {
    start();
    registry.dispatch([this] { registry.show("frmOther"); });
    // The process id keeps test runs going on side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("veltrick-snap-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder);
    // The result counts the pictures saved, one for each of the two shown windows.
    EXPECT_EQ(view->snap(folder, "look"), 2);
    for (const char* screen : {"frmSample", "frmOther"}) {
        // The file name is the given prefix, a dash and the screen's name, as in
        // look-frmSample.png.
        QImage image(QString::fromStdString((folder / (std::string("look-") + screen + ".png")).string()));
        ASSERT_FALSE(image.isNull()) << screen;
        EXPECT_EQ(image.size(), view->window(screen)->size());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
