// Something under the name of a career's file in a step's way, met through the view: the step is refused
// naming the file, every window stays as the game holds it, and the same button works once it is moved.
#include "checkedView.h"
#include "forms/textfile.h"
#include "scenario.h"
#include "support/boundByFileModes.h"
#include "support/planted.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using guitest::CheckedView;
using testgame::Planted;

class InTheWayThroughTheView : public ::testing::Test {
protected:
    InTheWayThroughTheView()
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
TEST_F(InTheWayThroughTheView, ADanglingResultsLinkRefusesTheLoadOfASeasonUnderWay) {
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
TEST_F(InTheWayThroughTheView, AFolderUnderTheSeasonHistoryRefusesTheGrandFinalsFinishUntilMoved) {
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
TEST_F(InTheWayThroughTheView, AFolderUnderTheSeasonHistoryRefusesTheFirstWeeksFinishAsItsLoadWould) {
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
TEST_F(InTheWayThroughTheView, AFolderOpenedToOthersRefusesTheFinishUntilItIsThePlayersAgain) {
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
TEST_F(InTheWayThroughTheView, ACopyBesideAFolderUnderItsOwnFilesNameIsRefused) {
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
TEST_F(InTheWayThroughTheView, ALinkLoopUnderTheFixturesNameRefusesTheStart) {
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
TEST_F(InTheWayThroughTheView, ACareerFileClosedToThePlayerIsRefusedWithTheReason) {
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

}  // namespace
