// A career's file that holds what a step cannot use, met by every step that reads it as a player meets it:
// the step that goes on from the file refuses naming it, with nothing changed, and the game goes on; the
// steps that need nothing from what it holds go on and leave a career that loads.
#include "app/shape.h"
#include "app/sharedFields.h"
#include "career/careerFields.h"
#include "contracts/fixtureFile.h"
#include "files/constants.h"
#include "round/fixture.h"
#include "support/scriptedGame.h"
#include "support/testGame.h"
#include "support/unusableFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The scripts' folder: a session's includes are found beside this (absent) script.
const fs::path kScenarios = fs::path(VELTRICK_SCENARIOS) / "unusableFiles.vsc";
const std::string kFixture = "career1Fixture.qzf";

// The working folder's regular files by name.
using Folder = std::map<std::string, std::string>;

using testgame::joined;
using testgame::linesOf;
using testgame::Unusable;

Folder standing() {
    Folder files;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
        if (entry.is_regular_file()) {
            files.emplace(entry.path().filename().string(), testgame::slurp(entry.path()));
        }
    }
    return files;
}

void write(const std::string& name, const std::string& contents) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << contents;
}

// A headless game of its own in a working folder of its own, the career's every save checked by the
// session's own load.
class Player : public testgame::ScriptedGame {
public:
    Player() : ScriptedGame(kScenarios, "yes") {}
    // Jack Smith, a Centre, signed by a Local Reserves club.
    void newCareer() {
        for (const char* line : {"seed 4242", "include setups/new_player.vsc", "choose frmSetup.lstPosition Centre",
                                 "include setups/signed_rookie.vsc"}) {
            run(line);
        }
    }
    // These files put in the working folder.
    static void put(const Folder& files) {
        for (const auto& [name, contents] : files) {
            write(name, contents);
        }
    }
    // The step of these lines, with its message's end, after each of the unusable files under `name`:
    // refused in those words, nothing written, and the screens as they were.
    void expectRefusedWith(const std::string& name, const std::vector<std::string>& step,
                           const std::string& consequence, const std::vector<std::string>& screensKept) {
        const Folder before = standing();
        for (const Unusable& file : testgame::unusableFixtures()) {
            SCOPED_TRACE(step.back() + ", " + name + " " + file.what);
            write(name, file.made(before.at(name)));
            const Folder left = standing();
            for (const std::string& line : step) {
                run(line);
            }
            run("expect last message The career's fixture file " + name + " does not fit the career: " + consequence +
                ".");
            for (const std::string& screen : screensKept) {
                run("expect shown " + screen);
            }
            EXPECT_EQ(standing(), left);
            write(name, before.at(name));
        }
    }
};

// The files of a new career saved after its first two weeks, its third next.
Folder week3Career() {
    Player player;
    player.newCareer();
    player.run("include setups/week.vsc");
    player.run("include setups/week.vsc");
    return standing();
}

// A week-3 career: Load, PLAY and the round's Finish each read its fixture, and each refuses one that
// cannot carry the season, in the same words with its own consequence. The same step then goes on from
// the fixture put back, and the career it saves loads.
TEST(AnUnusableFixture, IsRefusedByTheLoadPlayAndTheFinishAndTheGameGoesOn) {
    const Folder week3 = week3Career();
    Player player;
    player.put(week3);
    player.run("click frmSplash.Label1");
    player.expectRefusedWith(kFixture, {"file career1.qzs", "click frmStart.cmdLoad"}, "the career cannot be loaded",
                             {"frmStart"});
    player.run("file career1.qzs");
    player.run("click frmStart.cmdLoad");
    player.run("expect frmMain.lblMatches = 2");

    player.expectRefusedWith(kFixture, {"click frmMain.cmdPlay"}, "the round cannot be played", {"frmMain"});
    player.run("expect not live frmMatchRound");
    player.run("expect enabled frmMain");
    player.run("include setups/week_play.vsc");

    player.expectRefusedWith(kFixture, {"click frmMatchRound.cmdOK"}, "the round cannot be finished", {"frmMatchRound"});
    player.run("include setups/week_finish.vsc");
    player.run("expect frmMain.lblMatches = 3");
}

// A fixture no round can be played from because it is no file (a named pipe, a folder) or is larger than
// any game file: PLAY refuses it in the load's words, the load's and PLAY's one voice, before anything is
// written, and plays on once the file is put back.
TEST(AnUnusableFixture, ThatIsNoFileOrTooLargeIsRefusedByPlayInTheLoadsWords) {
    const Folder week3 = week3Career();
    Player player;
    player.put(week3);
    player.run("click frmSplash.Label1");
    player.run("file career1.qzs");
    player.run("click frmStart.cmdLoad");
    player.run("expect frmMain.lblMatches = 2");
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a named pipe", [] { ASSERT_EQ(::mkfifo(kFixture.c_str(), 0600), 0); }},
        {"a folder", [] { fs::create_directory(kFixture); }},
        {"2 GiB", [] { fs::resize_file(kFixture, std::uintmax_t{2} << 30); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) != "2 GiB") {
            fs::remove(kFixture);
        }
        c.plant();
        player.run("click frmMain.cmdPlay");
        player.run("expect last message The career's fixture file " + kFixture +
                   " does not fit the career: the round cannot be played.");
        player.run("expect not live frmMatchRound");
        fs::remove_all(kFixture);
        write(kFixture, week3.at(kFixture));
    }
    player.run("include setups/week_play.vsc");
    player.run("expect shown frmMatchRound");
}

// A new season's PLAY needs nothing of the fixture that stands: it writes the season's own from the slots
// over whatever the file holds, and plays its first round from that.
TEST(AnUnusableFixture, IsWrittenOverByANewSeasonsPlay) {
    for (const Unusable& file : testgame::unusableFixtures()) {
        SCOPED_TRACE(file.what);
        Player player;
        player.newCareer();
        player.run("set frmMain.lblMatches = 26");
        const std::string body = testgame::slurp(kFixture);
        write(kFixture, file.made(body));
        player.run("click frmMain.cmdPlay");
        player.run("expect frmMatchRound.lblTitle = ROUND ONE MATCHES");
        EXPECT_EQ(testgame::slurp(kFixture), body);
    }
}

// A finals week's pairings are read at its PLAY from the group its Finish drew behind the fixture's body:
// a group that pairs no clubs of the league, or that is not there whole, is refused as the body is.
TEST(AnUnusableFinalsGroup, IsRefusedByPlayAndTheGameGoesOn) {
    Player player;
    player.newCareer();
    player.run("set frmMain.lblMatches = 22");
    const contracts::SlotOrder slots = app::slotOrder();
    const std::string body = contracts::fixtureBody(slots);
    const std::vector<std::string> eight(slots.begin(), slots.begin() + 8);
    const std::string group = rounds::finalsGroupText(eight);
    const std::vector<std::string> lines = linesOf(group);
    const std::vector<std::string> twice = {lines.begin(), lines.end() - 1};
    const std::vector<Unusable> groups = {
        {"garbage", [&](const std::string&) { return body + "no club\r\n#\r\n"; }},
        {"not drawn", [&](const std::string&) { return body; }},
        {"cut short", [&](const std::string&) { return body + joined({lines.begin(), lines.begin() + 5}); }},
        {"another league's",
         [&](const std::string&) { return body + testgame::anotherLeaguesFixture().substr(0, group.size()); }},
        {"a club twice", [&](const std::string&) { return body + joined(twice) + lines.front(); }},
    };
    const Folder before = standing();
    for (const Unusable& file : groups) {
        SCOPED_TRACE(file.what);
        write(kFixture, file.made(before.at(kFixture)));
        const Folder left = standing();
        player.run("click frmMain.cmdPlay");
        player.run("expect last message The career's fixture file " + kFixture +
                   " does not fit the career: the round cannot be played.");
        player.run("expect shown frmMain");
        player.run("expect not live frmMatchRound");
        EXPECT_EQ(standing(), left);
    }
    write(kFixture, body + group);
    player.run("click frmMain.cmdPlay");
    player.run("expect shown frmMatchRound");
    player.run("expect frmMatchRound.lblTeamOne = " + eight[0]);
}

// What a results file or a season history can be left holding: the steps that read them keep what they hold
// and go on whatever it is.
std::vector<Unusable> anyContents(const std::string& another) {
    return {
        {"garbage", [](const std::string&) { return std::string("#!\r\nnot a game file\r\n{}{}\r\n"); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut short", [](const std::string& written) { return written.substr(0, written.size() / 2 + 3); }},
        {"another career's", [another](const std::string&) { return another; }},
        {"a line lost",
         [](const std::string& written) {
             std::vector<std::string> lines = linesOf(written);
             lines.erase(lines.begin() + 40);
             return joined(lines);
         }},
        {"bytes of no text", [](const std::string&) { return std::string("\0\xff\xfe\r\n\x80", 6); }},
    };
}

// The round's Finish reads the results file to keep the rounds before its own, and the club screen's Fixture
// and Results reads it to show them: neither can go on from a damaged file, and neither needs to. The Finish
// keeps what the file holds and adds the round's block, the viewer shows a round it cannot read as one not
// yet played, and the career the Finish saves loads.
TEST(AResultsFileOfAnyContents, IsKeptByTheFinishAndShownByTheViewerAndTheGameGoesOn) {
    const Folder week3 = week3Career();
    const std::string results = "career1Results.qzr";
    const std::string another = testgame::slurp(fs::path(VELTRICK_SCENARIOS) / "fixtures/results_season.qzr");
    for (const Unusable& file : anyContents(another)) {
        SCOPED_TRACE(std::string("the results file ") + file.what);
        Player player;
        player.put(week3);
        const std::string held = file.made(week3.at(results));
        write(results, held);
        player.run("click frmSplash.Label1");
        player.run("file career1.qzs");
        player.run("click frmStart.cmdLoad");
        player.run("include setups/week.vsc");
        player.run("expect frmMain.lblMatches = 3");
        // The whole lines of the two rounds before, as far as the file held them, then round 3's block.
        std::vector<std::string> kept = linesOf(held);
        if (!kept.empty() && !kept.back().ends_with('\n')) {
            kept.pop_back();
        }
        kept.resize(std::min<std::size_t>(kept.size(), 2 * files::kBlockValues));
        const std::string now = testgame::slurp(results);
        EXPECT_TRUE(now.starts_with(joined(kept)));
        EXPECT_EQ(linesOf(now).size(), kept.size() + files::kBlockValues);
        player.run("click frmMain.cmdTeamDetails");
        player.run("click frmTeam.cmdResults");
        player.run("expect shown frmResults");
        player.run("value frmResults.hsbRound 2");
        player.run("value frmResults.hsbRound 3");
        player.run("expect frmResults.lblRound = 3");
        player.run("click frmResults.cmdOK");
        player.run("expect enabled frmTeam");
    }
}

// The season's end reads the player's season history to add the season's section after what it holds: text
// of any kind, or none, is kept as it is, and the season ends.
TEST(ASeasonHistoryOfAnyContents, IsKeptByTheSeasonsEndAndTheGameGoesOn) {
    const std::string history = "Jack Smith Season History.txt";
    const std::string another =
        testgame::slurp(fs::path(VELTRICK_SCENARIOS) / "fixtures/season_end_season_history.txt");
    for (const Unusable& file : anyContents(another)) {
        SCOPED_TRACE(std::string("the season history ") + file.what);
        Player player;
        player.newCareer();
        player.run("include setups/grand_final.vsc");
        const std::string held = file.made(another);
        write(history, held);
        player.run("show frmMatchRound");
        player.run("click frmMatchRound.cmdStart");
        player.run("when enabled frmMatchRound.cmdStart: click frmMatchRound.cmdStart");
        player.run("click frmMatchRound.cmdOK");
        player.run("expect not live frmMatchRound");
        player.run("expect frmMain.lblMatches = 26");
        const std::string now = testgame::slurp(history);
        EXPECT_TRUE(now.starts_with(held));
        EXPECT_NE(now.find("SEASON:", held.size()), std::string::npos);
    }
}

}  // namespace
