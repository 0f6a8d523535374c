// The scenario runner's view, as `veltrick-scenario --gui` runs: the runner's own lines, whole scripts and
// sessions, each form stopping with the same message as headless and each valid form passing with its
// windows drawn as the game holds them; the game's own scenarios, every shown window checked against its
// screen after every line: what a player sees, greyed or usable, is what the game holds, also for a
// control the game changed while its window was disabled (PLAY under the sponsorship screen after the
// round-12 close, at a season end whose contract is over, after a retirement; the round's Start beside
// Finish); and something under the name of a career's file in a step's way: the step is refused naming
// the file, every window stays as the game holds it, and the same button works once it is moved.
#include "checkedView.h"
#include "eventBound.h"
#include "forms/controls.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "gui/screenview.h"
#include "gui/screenwindow.h"
#include "scenario.h"
#include "support/boundByFileModes.h"
#include "support/planted.h"
#include "support/testGame.h"
#include "support/unusableFiles.h"
#include "tools/scenario/lines.h"
#include "tools/scenario/running.h"

#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using guitest::CheckedView;

const std::filesystem::path kScenarios = VELTRICK_SCENARIO_DIR;

// A career from its start to a retirement: the contract over at a season end, PLAY off at each.
TEST(ScenarioView, ACareerToItsRetirementDrawsEveryControlAsTheGameHoldsIt) {
    CheckedView view;
    scenario::Options options;
    options.view = &view;
    std::ostringstream out;
    const scenario::Outcome outcome = scenario::runScript(kScenarios / "career_to_retirement.vsc", out, options);
    EXPECT_EQ(outcome.failed, 0) << out.str();
    EXPECT_GT(outcome.passed, 0);
}

// A new career's session through a checked view, driven line by line.
class ScenarioViewCareer : public ::testing::Test {
protected:
    ScenarioViewCareer() : m_options(withView(m_view)), m_session(kScenarios / "here.vsc", m_out, m_options) {}

    static scenario::Options withView(scenario::ViewHooks& view) {
        scenario::Options options;
        options.view = &view;
        return options;
    }

    void run(const std::string& line) {
        ASSERT_TRUE(m_session.run(line)) << m_out.str();
    }
    void signRookie() {
        run("include setups/new_player.vsc");
        run("choose frmSetup.lstPosition Wing");
        run("include setups/signed_rookie.vsc");
    }
    QPushButton* button(const char* screen, const char* control) {
        auto* found = qobject_cast<QPushButton*>(m_view.view().widget(screen, control));
        EXPECT_NE(found, nullptr) << screen << "." << control;
        return found;
    }
    bool shown(const char* screen) {
        const forms::Form* form = m_session.registry().find(screen);
        return form != nullptr && form->shown();
    }
    // The control holding a window's focus, by name; empty when none holds it.
    std::string focusedName(const char* screen) {
        const gui::ScreenWindow* window = m_view.view().window(screen);
        QWidget* focused = window == nullptr ? nullptr : window->focusWidget();
        return focused == nullptr ? std::string() : focused->objectName().toStdString();
    }
    // A key pressed at a window, where its focus stands (a story, which takes no focus, at the window), as a
    // player at that window presses it.
    void press(const char* screen, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        gui::ScreenWindow* window = m_view.view().window(screen);
        ASSERT_NE(window, nullptr) << screen;
        QWidget* focused = window->focusWidget();
        QTest::keyClick(focused != nullptr ? focused : window, key, modifiers);
        QCoreApplication::processEvents();
        m_view.sync();
    }
    // The round on the round screen played to its Finish by Enter alone, wherever the focus goes: each
    // quarter's clock run out, and a story closed by a key.
    void finishRoundByEnter() {
        for (int presses = 0; m_session.registry().find("frmMatchRound") != nullptr; ++presses) {
            ASSERT_LT(presses, 40) << "the round never reached its Finish";
            if (shown("frmNewspaper")) {
                press("frmNewspaper", Qt::Key_X);
            } else if (shown("frmMatch")) {
                press("frmMatch", Qt::Key_Return);
                run("tick frmMatch.tmrMatch all");
            } else {
                press("frmMatchRound", Qt::Key_Return);
            }
        }
    }
    void closeStories() {
        while (shown("frmNewspaper")) {
            press("frmNewspaper", Qt::Key_X);
        }
    }
    // A week by keys from the career screen, its focus on TEAM DETAILS: Shift+Tab to PLAY, Enter, the round
    // by Enter to its Finish, and the stories after it closed.
    void playWeekByKeys() {
        press("frmMain", Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(focusedName("frmMain"), "cmdPlay");
        press("frmMain", Qt::Key_Return);
        finishRoundByEnter();
        closeStories();
    }
    // The controls Tab (Shift+Tab with the shift modifier) visits in a window, from its focus until the
    // focus comes back there.
    std::vector<std::string> tabRound(const char* screen, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        std::vector<std::string> order;
        const std::string first = focusedName(screen);
        do {
            order.push_back(focusedName(screen));
            press(screen, Qt::Key_Tab, modifiers);
        } while (focusedName(screen) != first && order.size() < 20);
        return order;
    }
    // A stored career of the ten seasons' run (fixtures/ten_seasons/STEM.qzs with its fixture and
    // results), loaded from the start screen as the career "ten".
    void loadStored(const std::string& stem) {
        run("click frmSplash.Picture2");
        for (const char* suffix : {".qzs", "Fixture.qzf", "Results.qzr"}) {
            run(std::string("copy ten") + suffix + " = fixtures/ten_seasons/" + stem + suffix);
        }
        run("file ten.qzs");
        run("click frmStart.cmdLoad");
        run("expect shown frmMain");
    }
    // Enter at the career screen, its focus on PLAY, starts the next season.
    void enterStartsTheNextSeason() {
        ASSERT_EQ(focusedName("frmMain"), "cmdPlay");
        press("frmMain", Qt::Key_Return);
        run("expect frmMatchRound.lblTitle = ROUND ONE MATCHES");
    }
    // A season end's offers by keys from the career screen: C for the contract screen, the first offer
    // picked and signed, the signing's story closed, and Enter on OK back to the career screen.
    void signFirstOfferByKeys() {
        press("frmMain", Qt::Key_C);
        ASSERT_TRUE(shown("frmContracts"));
        ASSERT_EQ(focusedName("frmContracts"), "grdContracts");
        press("frmContracts", Qt::Key_Home);
        press("frmContracts", Qt::Key_Space);
        press("frmContracts", Qt::Key_Tab);
        ASSERT_EQ(focusedName("frmContracts"), "cmdSign");
        press("frmContracts", Qt::Key_Space);
        run("expect frmMain.cmdPlay.Enabled = True");
        closeStories();
        press("frmContracts", Qt::Key_Return);
        ASSERT_FALSE(shown("frmContracts"));
    }
    // The career left by Exit and loaded again from its file.
    void leaveAndLoad() {
        run("answer yes");
        run("click frmMain.cmdExit");
        run("file career1.qzs");
        run("click frmStart.cmdLoad");
        run("expect shown frmMain");
    }

    CheckedView m_view;
    std::ostringstream m_out;
    // The session keeps the options it is given.
    scenario::Options m_options;
    scenario::Session m_session;
};

// The close of round 12 disables PLAY while the career screen waits under the round: with the sponsorship
// screen up over the career screen again, PLAY is drawn greyed.
TEST_F(ScenarioViewCareer, TheRoundTwelveCloseLeavesPlayGreyedUnderTheSponsorshipScreen) {
    signRookie();
    run("set frmMain.lblMatches = 11");
    run("include setups/week_play.vsc");
    run("click frmMatchRound.cmdOK");
    run("expect shown frmSponsorship");
    run("expect frmMain.cmdPlay.Enabled = False");
    QPushButton* play = button("frmMain", "cmdPlay");
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->isEnabled());
}

// The player's match is the round's eighth: when it ends Start stays off beside Finish, drawn greyed.
TEST_F(ScenarioViewCareer, ARoundWhosePlayersMatchIsTheEighthLeavesStartGreyedBesideFinish) {
    signRookie();
    // Round one's eighth match is the last two slots' pairing: the player joins the last slot's club.
    run("set frmMain.lblTeam = " + forms::fieldAs<forms::Label>("frmLadderStats.lblSixteenth").caption());
    run("click frmMain.cmdPlay");
    for (int match = 1; match <= 8; ++match) {
        run("when not shown frmMatch: click frmMatchRound.cmdStart");
    }
    run("expect frmMatchRound.lblMatch = 8");
    run("expect shown frmMatch");
    for (int quarter = 0; quarter < 4; ++quarter) {
        run("click frmMatch.cmdStart");
        run("tick frmMatch.tmrMatch all");
    }
    run("click frmMatch.cmdOK");
    run("expect frmMatchRound.cmdStart.Enabled = False");
    run("expect frmMatchRound.cmdOK.Visible = True");
    QPushButton* start = button("frmMatchRound", "cmdStart");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(m_view.view().window("frmMatchRound")->isEnabled());
    EXPECT_FALSE(start->isEnabled());
}

// A player with the keyboard alone, never pressing Tab: Enter or Space goes to whatever holds a window's
// focus. When the game disables or hides the focused button, the focus moves on to the next usable one in
// the Tab order (the quarter button, then Finish; Start Next Match, then Finish), so the keys play the
// round and its match through to the round's Finish.
TEST_F(ScenarioViewCareer, EnterAndSpaceAlonePlayARoundAndItsMatchThrough) {
    signRookie();
    run("click frmMain.cmdPlay");
    int presses = 0;
    const auto pressFocused = [&](const char* screen) {
        press(screen, ++presses % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
    };
    while (!shown("frmMatch")) {
        ASSERT_EQ(focusedName("frmMatchRound"), "cmdStart");
        pressFocused("frmMatchRound");
        ASSERT_LE(presses, 8);
    }
    for (int quarter = 1; quarter <= 4; ++quarter) {
        ASSERT_EQ(focusedName("frmMatch"), "cmdStart") << "quarter " << quarter;
        pressFocused("frmMatch");
        run("tick frmMatch.tmrMatch all");
    }
    EXPECT_EQ(focusedName("frmMatch"), "cmdOK");
    pressFocused("frmMatch");
    ASSERT_FALSE(shown("frmMatch"));
    while (focusedName("frmMatchRound") == "cmdStart") {
        pressFocused("frmMatchRound");
        ASSERT_LE(presses, 20);
    }
    ASSERT_EQ(focusedName("frmMatchRound"), "cmdOK");
    pressFocused("frmMatchRound");
    run("expect not live frmMatchRound");
    run("expect frmMain.lblMatches = 1");
}

// The close of round 12 takes PLAY, and the focus on it, away while the sponsorship window is open; its
// Close gives PLAY back, and the focus with it, so the next Enter plays round 13 at once.
TEST_F(ScenarioViewCareer, EnterAfterRoundTwelvesSponsorshipWindowPlaysRoundThirteen) {
    signRookie();
    run("set frmMain.lblMatches = 11");
    run("auto no");
    playWeekByKeys();
    ASSERT_TRUE(shown("frmSponsorship"));
    run("expect frmMain.cmdPlay.Enabled = False");
    EXPECT_NE(focusedName("frmMain"), "cmdPlay");

    press("frmSponsorship", Qt::Key_Return);
    ASSERT_FALSE(shown("frmSponsorship"));
    EXPECT_EQ(focusedName("frmMain"), "cmdPlay");
    press("frmMain", Qt::Key_Return);
    run("expect frmMatchRound.lblTitle = ROUND THIRTEEN MATCHES");
}

// A season's end takes PLAY away until a new contract is signed; the signing gives it back with the focus,
// so Enter starts the next season.
TEST_F(ScenarioViewCareer, PlayHoldsTheFocusAgainAfterASeasonEndsSigning) {
    signRookie();
    run("include setups/grand_final.vsc");
    playWeekByKeys();
    run("expect frmMain.cmdPlay.Enabled = False");
    run("expect frmContracts.lblMatches = 0");
    signFirstOfferByKeys();
    enterStartsTheNextSeason();
}

// A career saved at its season's end goes on from PLAY when loaded, as one played there does. With its
// contract over, the career screen opens on TEAM DETAILS while PLAY waits, and the signing gives PLAY the
// focus; with a contract the draft has just signed, it opens on PLAY.
TEST_F(ScenarioViewCareer, ACareerLoadedAtItsSeasonEndGetsPlayTheFocusAtTheSigning) {
    loadStored("ten");
    run("expect frmMain.lblMatches = 26");
    run("expect frmMain.cmdPlay.Enabled = False");
    EXPECT_EQ(focusedName("frmMain"), "cmdTeamDetails");
    signFirstOfferByKeys();
    enterStartsTheNextSeason();
}

// A visit to the club screen counts as a move of the focus: the career screen comes back from it on TEAM
// DETAILS, the first stop of a window shown again, and the signing after it leaves the focus there.
TEST_F(ScenarioViewCareer, AVisitToTheClubScreenBeforeTheSigningLeavesTheFocusOnTeamDetails) {
    loadStored("ten");
    ASSERT_EQ(focusedName("frmMain"), "cmdTeamDetails");
    press("frmMain", Qt::Key_Space);
    ASSERT_TRUE(shown("frmTeam"));
    run("click frmTeam.cmdCareerDetails");
    ASSERT_TRUE(shown("frmMain"));
    signFirstOfferByKeys();
    EXPECT_EQ(focusedName("frmMain"), "cmdTeamDetails");
}

TEST_F(ScenarioViewCareer, ACareerLoadedAfterItsDraftOpensOnPlay) {
    loadStored("draft_ten");
    run("expect frmMain.lblMatches = 26");
    run("expect frmMain.cmdPlay.Enabled = True");
    enterStartsTheNextSeason();
}

// A career loaded during its contract holds no offers (a load does not keep them): the offers grid has
// nothing to pick, so the window opens on OK, Tab and Shift+Tab never stop at the grid, and Enter presses OK.
TEST_F(ScenarioViewCareer, ContractOffersWithNoOffersAreNoTabStopAndEnterPressesOk) {
    signRookie();
    run("include setups/week.vsc");
    // Played on, the offers the contract was signed from still stand, and none can be signed while it runs:
    // the keys still move among them, and Enter goes on to OK.
    press("frmMain", Qt::Key_C);
    ASSERT_TRUE(shown("frmContracts"));
    run("expect frmContracts.grdContracts(1,3) != ");
    EXPECT_EQ(tabRound("frmContracts"), (std::vector<std::string>{"grdContracts", "cmdOK"}));
    press("frmContracts", Qt::Key_Return);
    EXPECT_FALSE(shown("frmContracts"));
    // Loaded, the career holds no offers at all.
    leaveAndLoad();
    press("frmMain", Qt::Key_C);
    ASSERT_TRUE(shown("frmContracts"));
    run("expect frmContracts.grdContracts(1,3) = ");
    EXPECT_EQ(tabRound("frmContracts"), std::vector<std::string>{"cmdOK"});
    EXPECT_EQ(tabRound("frmContracts", Qt::ShiftModifier), std::vector<std::string>{"cmdOK"});
    press("frmContracts", Qt::Key_Return);
    EXPECT_FALSE(shown("frmContracts"));
}

// Start Next Match keeps its 1335 by 495 twips, and its caption's letters stand inside its focus mark,
// clear of it at both ends.
TEST_F(ScenarioViewCareer, StartNextMatchsCaptionStandsInsideItsFocusMark) {
    signRookie();
    run("click frmMain.cmdPlay");
    QPushButton* start = button("frmMatchRound", "cmdStart");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->size(), QSize(89, 33));
    gui::ScreenWindow* round = m_view.view().window("frmMatchRound");
    round->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(round, kEventBoundMs));
    start->setFocus();
    ASSERT_TRUE(start->hasFocus());
    const QImage marked = start->grab().toImage();
    const QString caption = start->text();
    start->setText(QString());
    const QImage markOnly = start->grab().toImage();
    start->clearFocus();
    const QImage blank = start->grab().toImage();
    start->setText(caption);
    // The first and last columns where two pictures of the button differ.
    const auto span = [](const QImage& a, const QImage& b) {
        std::pair<int, int> columns{a.width(), -1};
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    columns = {std::min(columns.first, x), std::max(columns.second, x)};
                }
            }
        }
        return columns;
    };
    const auto [markLeft, markRight] = span(markOnly, blank);
    const auto [inkLeft, inkRight] = span(marked, markOnly);
    ASSERT_LT(markLeft, markRight) << "no focus mark drawn";
    ASSERT_LT(inkLeft, inkRight) << "no caption drawn";
    EXPECT_GT(inkLeft, markLeft);
    EXPECT_LT(inkRight, markRight);
}

// A career screen opened anew holds the focus on the first control of its Tab order, TEAM DETAILS,
// wherever the focus stood when the player left the career before.
TEST_F(ScenarioViewCareer, ACareerLoadedAfterAnExitOpensWithTheFocusOnTeamDetails) {
    signRookie();
    run("include setups/week.vsc");
    QWidget* exit = m_view.view().widget("frmMain", "cmdExit");
    ASSERT_NE(exit, nullptr);
    exit->setFocus();
    leaveAndLoad();
    QWidget* focused = m_view.view().window("frmMain")->focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName(), "cmdTeamDetails");
}

// A fixture that no step can go on from, met through the view at each step that reads it: Load Career, PLAY
// and the round's Finish, each pressed on its window with every such fixture in turn, show their refusal
// naming the file, and the game goes on at the same window, with no error and no end. The same buttons go
// on once the file is put back.
TEST_F(ScenarioViewCareer, AnUnusableFixtureIsRefusedAtEveryStepThatReadsItAndTheGameGoesOn) {
    signRookie();
    run("include setups/week.vsc");
    run("answer yes");
    run("click frmMain.cmdExit");
    const std::string fixture = "career1Fixture.qzf";
    const std::string written = testgame::slurp(fixture);
    const auto refusedEachTime = [&](const char* screen, const char* control, const std::string& consequence) {
        for (const testgame::Unusable& file : testgame::unusableFixtures()) {
            SCOPED_TRACE(std::string(screen) + "." + control + ", the fixture " + file.what);
            std::ofstream(fixture, std::ios::binary | std::ios::trunc) << file.made(written);
            if (std::string_view(screen) == "frmStart") {
                run("file career1.qzs");
            }
            QTest::mouseClick(button(screen, control), Qt::LeftButton);
            run("expect last message The career's fixture file " + fixture + " does not fit the career: " +
                consequence + ".");
            EXPECT_FALSE(m_view.view().finished());
            ASSERT_NE(m_view.view().window(screen), nullptr);
            EXPECT_TRUE(m_view.view().window(screen)->isVisible());
        }
        std::ofstream(fixture, std::ios::binary | std::ios::trunc) << written;
    };
    refusedEachTime("frmStart", "cmdLoad", "the career cannot be loaded");
    EXPECT_EQ(m_view.view().window("frmMain"), nullptr);
    run("file career1.qzs");
    QTest::mouseClick(button("frmStart", "cmdLoad"), Qt::LeftButton);
    run("expect shown frmMain");
    refusedEachTime("frmMain", "cmdPlay", "the round cannot be played");
    EXPECT_EQ(m_view.view().window("frmMatchRound"), nullptr);
    run("include setups/week_play.vsc");
    refusedEachTime("frmMatchRound", "cmdOK", "the round cannot be finished");
    run("include setups/week_finish.vsc");
    run("expect frmMain.lblMatches = 2");
}

}  // namespace

// The runner's lines, scripts and sessions through the view.
namespace throughTheView {

using namespace scenariolines;

class ScenarioViewLine : public testing::TestWithParam<LineCase> {};

TEST_P(ScenarioViewLine, FailsNamingWhatItCouldNotDoOrPasses) {
    guitest::CheckedView view;
    expectLine(GetParam(), &view);
}

INSTANTIATE_TEST_SUITE_P(Runner, ScenarioViewLine, testing::ValuesIn(everyLine()),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

class ScenarioViewScript : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScenarioViewScript, FailsNamingWhatItCouldNotDoOrPasses) {
    guitest::CheckedView view;
    expectScript(GetParam(), &view);
}

INSTANTIATE_TEST_SUITE_P(Runner, ScenarioViewScript, testing::ValuesIn(kScripts),
                         [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Running, ScenarioViewLine, testing::ValuesIn(kRunningLines),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Running, ScenarioViewScript, testing::ValuesIn(kRunningScripts),
                         [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

class ScenarioViewSession : public testing::TestWithParam<SessionCase> {};

TEST_P(ScenarioViewSession, EndsAsItShould) {
    guitest::CheckedView view;
    GetParam().check(&view);
}

INSTANTIATE_TEST_SUITE_P(Running, ScenarioViewSession, testing::ValuesIn(kSessions),
                         [](const testing::TestParamInfo<SessionCase>& info) { return info.param.name; });

}  // namespace throughTheView

// Something under the name of a career's file in a step's way, through the view.
namespace inTheWay {

namespace fs = std::filesystem;

using guitest::CheckedView;
using testgame::Planted;

class ScenarioViewFilesInTheWay : public ::testing::Test {
protected:
    ScenarioViewFilesInTheWay()
        : m_options(withView(m_view)), m_session(fs::path(VELTRICK_SCENARIO_DIR) / "here.vsc", m_out, m_options) {}

    static scenario::Options withView(scenario::ViewHooks& view) {
        scenario::Options options;
        options.view = &view;
        return options;
    }
    void run(const std::string& line) { ASSERT_TRUE(m_session.run(line)) << line << "\n" << m_out.str(); }
    // Jack Smith's career "career1" signed, on the career screen.
    void signRookie() {
        run("include setups/new_player.vsc");
        run("choose frmSetup.lstPosition Wing");
        run("include setups/signed_rookie.vsc");
    }
    // The career saved after its first week, left for the start screen.
    void savedAfterAWeekAndLeft() {
        signRookie();
        run("include setups/week.vsc");
        run("answer yes");
        run("click frmMain.cmdExit");
    }

    CheckedView m_view;
    std::ostringstream m_out;
    scenario::Options m_options;
    scenario::Session m_session;
};

// A save from during a season beside a link to nothing under its results' name: the Finish would read
// the results through it, so the load refuses it.
TEST_F(ScenarioViewFilesInTheWay, ADanglingResultsLinkRefusesTheLoadOfASeasonUnderWay) {
    savedAfterAWeekAndLeft();
    fs::rename("career1Results.qzr", "aside");
    testgame::plant("career1Results.qzr", Planted::DanglingLink);
    run("file career1.qzs");
    run("click frmStart.cmdLoad");
    run("expect last message The career's results file career1Results.qzr cannot be read (No such file or directory): the "
        "career cannot be loaded.");
    run("expect shown frmStart");
    fs::remove("career1Results.qzr");
    fs::rename("aside", "career1Results.qzr");
    run("file career1.qzs");
    run("click frmStart.cmdLoad");
    run("expect shown frmMain");
}

// The grand final's Finish beside a folder under the season history: refused, the round screen kept; once
// the folder is gone the same Finish ends the season.
TEST_F(ScenarioViewFilesInTheWay, AFolderUnderTheSeasonHistoryRefusesTheGrandFinalsFinishUntilMoved) {
    signRookie();
    run("include setups/grand_final.vsc");
    run("show frmMatchRound");
    run("click frmMatchRound.cmdStart");
    run("when enabled frmMatchRound.cmdStart: click frmMatchRound.cmdStart");
    testgame::plant("Jack Smith Season History.txt", Planted::Folder);
    run("click frmMatchRound.cmdOK");
    run("expect last message The player's season history file Jack Smith Season History.txt is not a regular file: "
        "the round cannot be finished.");
    run("expect shown frmMatchRound");
    run("expect frmMain.lblMatches = 25");
    fs::remove_all("Jack Smith Season History.txt");
    run("auto no");
    run("click frmMatchRound.cmdOK");
    run("expect not live frmMatchRound");
    run("expect frmMain.lblMatches = 26");
    run("expect file Jack Smith Season History.txt exists");
}

// A new career started beside a folder under the player's season history: its first week's Finish is
// refused, with the round screen kept and nothing saved, as the load of the career it would save would be.
// Once the folder is gone the same Finish saves a career that the start screen loads.
TEST_F(ScenarioViewFilesInTheWay, AFolderUnderTheSeasonHistoryRefusesTheFirstWeeksFinishAsItsLoadWould) {
    testgame::plant("Jack Smith Season History.txt", Planted::Folder);
    signRookie();
    run("include setups/week_play.vsc");
    run("click frmMatchRound.cmdOK");
    run("expect last message The player's season history file Jack Smith Season History.txt is not a regular file: "
        "the round cannot be finished.");
    run("expect shown frmMatchRound");
    run("expect frmMain.lblMatches = 0");
    run("expect file career1.qzs missing");
    fs::remove_all("Jack Smith Season History.txt");
    run("click frmMatchRound.cmdOK");
    run("expect not live frmMatchRound");
    run("expect frmMain.lblMatches = 1");
    run("answer yes");
    run("click frmMain.cmdExit");
    run("file career1.qzs");
    run("click frmStart.cmdLoad");
    run("expect shown frmMain");
    run("expect frmMain.lblMatches = 1");
}

// The career's folder opened to every user's writes after the career came into it: the first week's Finish
// is refused naming the folder and how to mend it, with the round screen kept and nothing saved; once the
// folder is the player's alone again the same Finish saves.
TEST_F(ScenarioViewFilesInTheWay, AFolderOpenedToOthersRefusesTheFinishUntilItIsThePlayersAgain) {
    signRookie();
    run("include setups/week_play.vsc");
    const fs::path folder = forms::gameFolder();
    const fs::perms mode = fs::status(folder).permissions();
    fs::permissions(folder, fs::perms::all);
    run("click frmMatchRound.cmdOK");
    run("expect last message The folder " + folder.string() +
        " may be written in by other users: the round cannot be finished. Let only yourself write in it: chmod go-w " +
        folder.string() + ".");
    run("expect shown frmMatchRound");
    run("expect frmMain.lblMatches = 0");
    run("expect file career1.qzs missing");
    fs::permissions(folder, mode);
    run("click frmMatchRound.cmdOK");
    run("expect not live frmMatchRound");
    run("expect frmMain.lblMatches = 1");
    run("expect file career1.qzs exists");
}

// A copy of a career beside a folder under its own file's name, which its next save would replace.
TEST_F(ScenarioViewFilesInTheWay, ACopyBesideAFolderUnderItsOwnFilesNameIsRefused) {
    savedAfterAWeekAndLeft();
    fs::rename("career1.qzs", "career1 backup.qzs");
    testgame::plant("career1.qzs", Planted::Folder);
    run("file career1 backup.qzs");
    run("click frmStart.cmdLoad");
    run("expect last message The career's own file career1.qzs is not a regular file: the career cannot be loaded.");
    run("expect shown frmStart");
    fs::remove_all("career1.qzs");
    run("answer yes");
    run("file career1 backup.qzs");
    run("click frmStart.cmdLoad");
    run("expect shown frmMain");
}

// The setup's Start beside a link to itself under the fixture's name: a refusal with the system's reason.
TEST_F(ScenarioViewFilesInTheWay, ALinkLoopUnderTheFixturesNameRefusesTheStart) {
    run("include setups/new_player.vsc");
    run("choose frmSetup.lstPosition Wing");
    testgame::plant("career1Fixture.qzf", Planted::LinkLoop);
    run("type frmSetup.txtCareer career1");
    run("key frmSetup Enter");
    run("expect last message The folder holds career1Fixture.qzf, which cannot be read (Too many levels of symbolic "
        "links): please enter another career name.");
    run("expect shown frmSetup");
    fs::remove("career1Fixture.qzf");
    run("draws 1 2 3 4 5 6 1 2 3 4 5 6 1 2 3 4");
    run("draws 2 1 1 2 2 1 1 2 2 1 1 2 2 1 1 2");
    run("draws 9");
    run("key frmSetup Enter");
    run("expect shown frmContracts");
}

// A career file closed to the player: the load says so, with the system's reason.
TEST_F(ScenarioViewFilesInTheWay, ACareerFileClosedToThePlayerIsRefusedWithTheReason) {
    savedAfterAWeekAndLeft();
    fs::permissions("career1.qzs", fs::perms::none);
    run("file career1.qzs");
    {
        const testgame::BoundByFileModes bound;
        run("click frmStart.cmdLoad");
    }
    run("expect last message The career file career1.qzs cannot be read (Permission denied): the career cannot be "
        "loaded.");
    run("expect shown frmStart");
    fs::permissions("career1.qzs", fs::perms::owner_read | fs::perms::owner_write);
    run("file career1.qzs");
    run("click frmStart.cmdLoad");
    run("expect shown frmMain");
}

}  // namespace inTheWay
