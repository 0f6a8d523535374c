// The week close stopped at each of its file calls, by a full disk, an I/O error or a kill, in the finals
// weeks and at the season's end: the files left load and play on to the files of a close that never stopped.
#include "support/scriptedGame.h"
#include "support/testGame.h"
#include "career/careerFields.h"
#include "forms/prompts.h"
#include "forms/textfile.h"
#include "scenario.h"
#include "season/historyFiles_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using forms::FileFault;

// A folder's files by name.
using Files = std::map<std::string, std::string>;

// The scripts' folder: a session's includes are found beside this (absent) script.
const fs::path kScenarios = fs::path(VELTRICK_SCENARIOS) / "weekClose.vsc";

// Every file the career and its player keep; the load's own "Fixture.qzf" is read by nothing.
constexpr std::string_view kCareerFiles[] = {"career1.qzs", "career1Fixture.qzf", "career1Results.qzr",
                                             "Jack Smith Season History.txt", "Jack Smith Career History.txt"};

// Each week is played from a seed of its own, so a week played again after a load draws what the
// same week drew in a run that never stopped.
constexpr int kWeekSeeds = 700;

// The files of the working folder: every one, or only the career's.
Files folderFiles() {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] = testgame::slurp(entry.path());
        }
    }
    return files;
}

Files careerFiles() {
    Files all = folderFiles();
    Files kept;
    for (std::string_view name : kCareerFiles) {
        if (auto file = all.find(std::string(name)); file != all.end()) {
            kept.insert(*file);
        }
    }
    return kept;
}

// The working folder holding these files and nothing else.
void putFolder(const Files& files) {
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
        fs::remove_all(entry.path());
    }
    for (const auto& [name, contents] : files) {
        std::ofstream(name, std::ios::binary) << contents;
    }
}

// Where two files part, or "" when they are the same: a short message in place of two whole files.
std::string difference(std::string_view played, std::string_view wanted) {
    const auto parted = std::mismatch(played.begin(), played.end(), wanted.begin(), wanted.end());
    if (parted.first == played.end() && parted.second == wanted.end()) {
        return "";
    }
    const auto at = static_cast<std::size_t>(parted.first - played.begin());
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "differs at byte " + std::to_string(at) + " of " + std::to_string(played.size()) + " (wanted " +
           std::to_string(wanted.size()) + "): \"" + std::string(played.substr(from, 80)) + "\" against \"" +
           std::string(wanted.substr(from, 80)) + "\"";
}

using testgame::occurrences;

// A player driving the headless game through the scenario setups; a line that fails fails the test.
class Player : public testgame::ScriptedGame {
public:
    Player() : ScriptedGame(kScenarios, "yes") {}
    // A new career, Jack Smith of Gisborne in the Local Reserves, on a contract that outlasts the season.
    void newCareer() {
        for (const char* line : {"seed 4242", "include setups/new_player.vsc", "choose frmSetup.lstPosition Centre",
                                 "include setups/signed_rookie.vsc"}) {
            run(line);
        }
    }
    // The career of these files, loaded from the start screen.
    void load(const Files& files) {
        putFolder(files);
        run("click frmSplash.Label1");
        run("file career1.qzs");
        run("click frmStart.cmdLoad");
        run("expect shown frmMain");
    }
    int rounds() const { return static_cast<int>(career::roundsCompleted()); }
    // The week up to its Finish, from the week's own seed. A career saved with the sponsor offers open
    // loads with PLAY held back and no sponsorship screen: the player opens it from the career screen.
    void playToFinish() {
        run("seed " + std::to_string(kWeekSeeds + rounds()));
        run("when not shown frmSponsorship: when not enabled frmMain.cmdPlay: click frmMain.cmdSponsorship");
        run("include setups/week_play.vsc");
    }
    void finish() { run("include setups/week_finish.vsc"); }
    // Week after week until the next season's first round has closed; the career's files after each
    // week, by the rounds it completed (the next season's first round is the 27th).
    std::map<int, Files> playOn() {
        std::map<int, Files> after;
        for (int before = -1; before != app::kRounds;) {
            before = rounds();
            playToFinish();
            finish();
            after[before + 1] = careerFiles();
        }
        return after;
    }
};

// The career's files after each round of its first season, from one run that never stopped.
const std::map<int, Files>& savedAfterRound() {
    static const std::map<int, Files> saved = [] {
        std::map<int, Files> files;
        Player player;
        player.newCareer();
        while (player.rounds() < app::kRounds) {
            player.playToFinish();
            player.finish();
            files[player.rounds()] = careerFiles();
        }
        return files;
    }();
    return saved;
}

// How a close run in a child process under a planted fault ended.
enum class Ending { Stopped, FaultNotReached };

Ending finishInChild(Player& player, const FileFault& fault) {
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "no child process: " << std::strerror(errno);
        return Ending::FaultNotReached;
    }
    if (child == 0) {
        forms::plantFileFaultForTests(fault);
        try {
            player.finish();
        } catch (const std::exception&) {
            // The game stopped with the file error, as the view would report it.
        }
        const bool reached = forms::fileCallsForTests() >= fault.call;
        ::_exit(reached ? 0 : 2);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(fault.kind, FileFault::Kind::Kill);
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        return Ending::Stopped;
    }
    EXPECT_TRUE(WIFEXITED(status));
    switch (WEXITSTATUS(status)) {
        case 0:
            EXPECT_EQ(fault.kind, FileFault::Kind::Error) << "a planted kill reached did not kill";
            return Ending::Stopped;
        default:
            return Ending::FaultNotReached;
    }
}

struct Fault {
    const char* what;
    FileFault::Kind kind;
    int error;
};
constexpr Fault kFaults[] = {
    {"a full disk",  FileFault::Kind::Error, ENOSPC},
    {"an I/O error", FileFault::Kind::Error, EIO   },
    {"a kill",       FileFault::Kind::Kill,  0     },
};

// What the close left, with the first fault that left it.
struct Left {
    std::string firstFault;
};

TEST(WeekClose, ATemporaryOfAWriterNotSeenHereSurvivesTheWeekWhileFreshAndAnOldOneGoes) {
    testgame::TemporaryFolder folder("season");
    Player player;
    player.newCareer();
    // No process here runs under these numbers: a game in a sandbox, a container or on another
    // computer sharing the folder may be writing the fresh one now.
    const auto plant = [](const std::string& name, std::chrono::hours age) {
        std::ofstream(name, std::ios::binary) << "left";
        fs::last_write_time(name, fs::file_time_type::clock::now() - age);
    };
    plant("career1.qzs.99999999-0.tmp", std::chrono::hours(0));
    plant("career1Results.qzr.99999999-1.tmp", std::chrono::hours(0));
    plant("career1.qzs.99999998-0.tmp", std::chrono::hours(48));
    plant("career1Results.qzr.99999998-0.tmp", std::chrono::hours(48));
    player.playToFinish();
    player.finish();
    ASSERT_EQ(player.rounds(), 1);
    EXPECT_TRUE(fs::exists("career1.qzs.99999999-0.tmp"));
    EXPECT_TRUE(fs::exists("career1Results.qzr.99999999-1.tmp"));
    EXPECT_FALSE(fs::exists("career1.qzs.99999998-0.tmp"));
    EXPECT_FALSE(fs::exists("career1Results.qzr.99999998-0.tmp"));
}

class WeekCloseStopped : public testing::TestWithParam<int> {};

TEST_P(WeekCloseStopped, AtAnyFileCallLeavesFilesThatPlayOnToTheFilesOfACloseNeverStopped) {
    const int round = GetParam();
    // The files each stopped close left. Play on from them depends on nothing else (a killed write's
    // temporary is no file of the career), so closes that left the same files are played on once.
    std::map<Files, Left> leftBy;
    // The files after each week of the run that never stopped.
    std::map<int, Files> expected;
    {
        Player player;
        player.load(savedAfterRound().at(round - 1));
        player.playToFinish();
        const Files beforeClose = folderFiles();
        for (const Fault& fault : kFaults) {
            int call = 1;
            for (;; ++call) {
                putFolder(beforeClose);
                const Ending ending = finishInChild(player, {.call = call, .kind = fault.kind, .error = fault.error});
                if (ending == Ending::FaultNotReached) {
                    break;
                }
                const std::string what = std::string(fault.what) + " at call " + std::to_string(call);
                leftBy.try_emplace(careerFiles(), Left{what});
            }
            EXPECT_GT(call, 6) << fault.what << ": the close makes at least the career file's calls";
        }
        // This close with no fault, then on in the same game.
        putFolder(beforeClose);
        player.finish();
        const Files closed = careerFiles();
        expected = player.playOn();
        expected[round] = closed;
    }
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(app::kRounds + 2 - round));
    for (const auto& [week, files] : expected) {
        ASSERT_EQ(files.size(), week == 27 || week == app::kRounds ? std::size(kCareerFiles) : std::size(kCareerFiles) - 2);
    }
    EXPECT_EQ(occurrences(expected.at(27).at("Jack Smith Season History.txt"), "SEASON:"), 1u);

    std::vector<int> loadedAt;
    for (const auto& [left, how] : leftBy) {
        SCOPED_TRACE(how.firstFault);
        std::map<int, Files> playedOn;
        try {
            Player player;
            player.load(left);
            loadedAt.push_back(player.rounds());
            playedOn = player.playOn();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        for (auto& [week, played] : playedOn) {
            SCOPED_TRACE("after round " + std::to_string(week));
            Files wanted = expected.at(week);
            // File by file, so a failure names the file.
            for (const auto& [name, contents] : wanted) {
                const auto file = played.find(name);
                ASSERT_NE(file, played.end()) << name;
                EXPECT_EQ(difference(file->second, contents), "") << name;
            }
            EXPECT_EQ(played.size(), wanted.size());
        }
    }
    // Both ways a stopped close leaves the career: at the week before it, which is played again (at
    // round 26, the grand final), and at this week, played on from.
    EXPECT_NE(std::count(loadedAt.begin(), loadedAt.end(), round - 1), 0);
    EXPECT_NE(std::count(loadedAt.begin(), loadedAt.end(), round), 0);
}

INSTANTIATE_TEST_SUITE_P(FinalsWeeksAndTheSeasonEnd, WeekCloseStopped, testing::Values(22, 23, 24, 25, 26),
                         [](const testing::TestParamInfo<int>& info) { return "Round" + std::to_string(info.param); });

}  // namespace
