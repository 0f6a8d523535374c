// The week close stopped at each of its file calls, by a full disk, an I/O error or a kill, in the finals
// weeks and at the season's end: the files left load and play on to the files of a close that never stopped.
#include "career/careerFields.h"
#include "fileWatch.h"
#include "files/careerFile.h"
#include "files/constants.h"
#include "forms/prompts.h"
#include "forms/textfile.h"
#include "scenario.h"
#include "season/historyFiles.h"
#include "season/historyFiles_table.h"
#include "support/boundByFileModes.h"
#include "support/careerLines.h"
#include "support/planted.h"
#include "support/plantedFault.h"
#include "support/powers.h"
#include "support/scriptedGame.h"
#include "support/socket.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using fileWatch::FileFault;
using testgame::PlantedFault;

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

// The files of the working folder: every one, or only the career's (of the folder as it is, or as read
// earlier).
Files folderFiles() {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
        // Read as they stand, whoever's they are: the game reads no other user's file.
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] = testgame::slurpAsItStands(entry.path());
        }
    }
    return files;
}

Files careerFiles(const Files& all = folderFiles()) {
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
        for (const char* line : {"seed 4242", "include setups/new_player.vsc",
                                 "choose frmSetup.lstPosition Centre", "include setups/signed_rookie.vsc"}) {
            run(line);
        }
    }
    // The career of these files, loaded from the start screen from one of its career files.
    void load(const Files& files, const std::string& career = "career1.qzs") {
        putFolder(files);
        open(career);
    }
    // A career file of the working folder, loaded from the start screen (a copy's question answered yes).
    void open(const std::string& file) {
        run("click frmSplash.Label1");
        run("file " + file);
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
        fileWatch::plantFileFault(fault);
        try {
            player.finish();
        } catch (const std::exception&) {
            // The game stopped with the file error, as the view would report it.
        }
        const bool reached = fileWatch::fileCalls() >= fault.call;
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

// A fault that stops a close; its name also names the sweeps it starts.
struct Fault {
    const char* name;
    const char* what;
    FileFault::Kind kind;
    int error;
};
constexpr Fault kFullDisk{"FullDisk", "a full disk",  FileFault::Kind::Error, ENOSPC};
constexpr Fault kIOError{"IOError",   "an I/O error", FileFault::Kind::Error, EIO};
constexpr Fault kKill{"Kill",         "a kill",       FileFault::Kind::Kill,  0};
constexpr Fault kFaults[] = {kFullDisk, kIOError, kKill};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.what;
}

// The files a stopped close left, and the fault and call that stopped it.
struct Stop {
    Files left;
    std::string how;
};

// The close the player stands before, stopped by this fault at its first file call, then at its second
// and on, each time from the folder as it stood: `stopped` gets what each stop left and says whether to
// go on. The walk ends too at the first call the close never reaches, and leaves the folder as it found
// it. How many calls it stopped.
int stopAtEachCall(Player& player, const Fault& fault, const std::function<bool(Stop)>& stopped) {
    const Files before = folderFiles();
    int stops = 0;
    for (int call = 1;; ++call) {
        putFolder(before);
        if (finishInChild(player, {.call = call, .kind = fault.kind, .error = fault.error}) ==
            Ending::FaultNotReached) {
            break;
        }
        ++stops;
        if (!stopped({folderFiles(), std::string(fault.what) + " at call " + std::to_string(call)})) {
            break;
        }
    }
    putFolder(before);
    return stops;
}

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
        for (const Fault& fault : kFaults) {
            const int stops = stopAtEachCall(player, fault, [&](const Stop& stop) {
                leftBy.try_emplace(careerFiles(stop.left), Left{stop.how});
                return true;
            });
            EXPECT_GE(stops, 6) << fault.what << ": the close makes at least the career file's calls";
        }
        // This close with no fault, then on in the same game.
        player.finish();
        const Files closed = careerFiles();
        expected = player.playOn();
        expected[round] = closed;
    }
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(app::kRounds + 2 - round));
    for (const auto& [week, files] : expected) {
        ASSERT_EQ(files.size(),
                  week == 27 || week == app::kRounds ? std::size(kCareerFiles) : std::size(kCareerFiles) - 2);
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

// The history replays: the grand final's close killed in a child at its first file call past a point,
// then played again from its career file, after another career of the same player has closed its own
// season or not, and from the career's own file or from a copy of it.
constexpr std::string_view kSeasonHistory = "Jack Smith Season History.txt";
constexpr std::string_view kCareerHistory = "Jack Smith Career History.txt";

// Where the kill stops the close: just after the new history went in place, or just after the note
// went into the career file with the history not yet renamed.
enum class KilledAfter { HistoryRename, Note };

// The bytes of a career file's values; a note follows them.
std::size_t careerValuesSize(std::string_view careerFile) {
    return forms::leadingLinesSize(careerFile, files::careerFieldList().size());
}

std::optional<season::SeasonNote> readSeasonNoteOf(std::string_view careerFile) {
    return season::readSeasonNote(careerFile.substr(careerValuesSize(careerFile)));
}

// A career file with the value of one field in place of its own.
std::string withValue(std::string contents, std::string_view path, std::string_view value) {
    const std::vector<files::CareerEntry>& entries = files::careerFieldList();
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.path() == path; });
    EXPECT_NE(entry, entries.end()) << path;
    const std::size_t begin =
        forms::leadingLinesSize(contents, static_cast<std::size_t>(entry - entries.begin()));
    const std::size_t end = contents.find("\r\n", begin);
    const bool quoted = contents[begin] == '"';
    contents.replace(begin, end - begin, quoted ? "\"" + std::string(value) + "\"" : std::string(value));
    return contents;
}

// Career 1's files as the files of a career "career2" of the same player at the same week, its player
// with these disposals if any.
Files asCareer2(const Files& files, std::optional<std::string_view> disposals) {
    Files renamed;
    for (const auto& [was, held] : files) {
        std::string name = was;
        std::string contents = held;
        if (name.starts_with("career1")) {
            name.replace(0, 7, "career2");
        }
        if (name == "career2.qzs") {
            EXPECT_EQ(occurrences(contents, "\"career1\"\r\n"), 1u);
            contents.replace(contents.find("\"career1\"\r\n"), 9, "\"career2\"");
            if (disposals) {
                contents = withValue(contents, "frmMain.lblDisposals", *disposals);
            }
        }
        renamed.emplace(std::move(name), std::move(contents));
    }
    return renamed;
}

// The noted temporary's name in a career file that holds a note.
std::string notedTemporary(std::string_view careerFile) {
    const std::optional<season::SeasonNote> note = readSeasonNoteOf(careerFile);
    EXPECT_TRUE(note.has_value()) << "no note in the career file";
    return note ? note->temporary : std::string();
}

// The career's grand final played again from these files and closed, the files it leaves; `plant` runs
// on the folder before the load, `look` on the folder after the close.
Files closeFrom(const Files& files, const std::string& loaded, const std::function<void()>& plant = {},
                const std::function<void()>& look = {}) {
    Player player;
    putFolder(files);
    if (plant) {
        plant();
    }
    player.open(loaded);
    player.playToFinish();
    player.finish();
    EXPECT_EQ(player.rounds(), app::kRounds) << loaded;
    if (look) {
        look();
    }
    return folderFiles();
}

// The files a close of the grand final played from these files left when stopped by this fault at its
// first call past the point: its own note stands in the career file, and the temporary it names is gone
// (renamed over the history) or still there.
Files stoppedFrom(const Files& files, const std::string& loaded, KilledAfter point, const Fault& fault) {
    Player player;
    player.load(files, loaded);
    player.playToFinish();
    const std::string before = testgame::slurp(loaded);
    Files past;
    stopAtEachCall(player, fault, [&](Stop stop) {
        const std::string& file = stop.left.at(loaded);
        const bool noted = file != before && file.size() > careerValuesSize(file);
        if (noted && readSeasonNoteOf(file) &&
            stop.left.contains(readSeasonNoteOf(file)->temporary) == (point == KilledAfter::Note)) {
            past = std::move(stop.left);
            return false;
        }
        return true;
    });
    if (past.empty()) {
        ADD_FAILURE() << "the close never got there";
    }
    return past;
}

// Career 2's own files beside career 1's: the season history they share stays as it is.
void addCareer2(Files& files, std::optional<std::string_view> disposals) {
    for (auto& [name, contents] : asCareer2(savedAfterRound().at(app::kRounds - 1), disposals)) {
        if (name.starts_with("career2")) {
            files[name] = contents;
        }
    }
}

const std::string& finalSection() {
    static const std::string section = savedAfterRound().at(app::kRounds).at(std::string(kSeasonHistory));
    return section;
}

// The history holds exactly these sections, and career 1's file is the one a close never stopped saves.
void expectClosed(const Files& files, const std::string& sections) {
    EXPECT_EQ(difference(files.at(std::string(kSeasonHistory)), sections), "");
    EXPECT_EQ(difference(files.at("career1.qzs"), savedAfterRound().at(app::kRounds).at("career1.qzs")), "");
}

// Career 1's close played from these files and killed at each call until its own note stands; `left`
// gets what each kill left. How many kills came before the note.
int killedAtEachCallBeforeItsNote(const Files& files, const std::function<void(Files left)>& left) {
    std::vector<Stop> beforeNote;
    bool noted = false;
    {
        Player player;
        player.load(files);
        player.playToFinish();
        stopAtEachCall(player, kKill, [&](Stop stop) {
            noted = stop.left.at("career1.qzs") != files.at("career1.qzs");
            if (!noted) {
                beforeNote.push_back(std::move(stop));
            }
            return !noted;
        });
    }
    if (!noted) {
        ADD_FAILURE() << "the close ended before its note";
    }
    // Only once the killed game is gone: `left` plays games of its own, and one game runs at a time.
    for (Stop& stop : beforeNote) {
        SCOPED_TRACE(stop.how);
        left(std::move(stop.left));
    }
    return static_cast<int>(beforeNote.size());
}

struct HistoryReplayCase {
    const char* what;
    KilledAfter killed;
    // Career 2 closes its grand final before career 1 replays.
    bool other;
    // Career 2's player's disposals, when they are not career 1's.
    std::optional<std::string_view> otherDisposals;
    // The file career 1 replays from: its own, or its own renamed.
    std::string loaded;
    // The replay is itself killed after its note before it goes on once more.
    bool replayKilled = false;
};

void PrintTo(const HistoryReplayCase& c, std::ostream* out) {
    *out << c.what;
}

class WeekCloseHistoryReplay : public testing::TestWithParam<HistoryReplayCase> {};

TEST_P(WeekCloseHistoryReplay, LeavesEverySeasonOnceInThePlayersHistory) {
    const HistoryReplayCase& c = GetParam();
    const Files atGrandFinal = savedAfterRound().at(app::kRounds - 1);
    const std::string section = savedAfterRound().at(app::kRounds).at(std::string(kSeasonHistory));
    ASSERT_EQ(occurrences(section, "SEASON:"), 1u);
    Files left = stoppedFrom(atGrandFinal, "career1.qzs", c.killed, kKill);
    ASSERT_FALSE(left.empty());
    std::string others;
    if (c.other) {
        addCareer2(left, c.otherDisposals);
        // Killed before its rename, career 1's first close left no history yet.
        const auto history = left.find(std::string(kSeasonHistory));
        const std::string before = history == left.end() ? "" : history->second;
        left = closeFrom(left, "career2.qzs");
        const std::string after = left.at(std::string(kSeasonHistory));
        ASSERT_TRUE(after.starts_with(before));
        others = after.substr(before.size());
        ASSERT_EQ(occurrences(others, "SEASON:"), 1u);
        EXPECT_EQ(others == section, !c.otherDisposals);
    }
    if (c.loaded != "career1.qzs") {
        left[c.loaded] = left.at("career1.qzs");
        left.erase("career1.qzs");
    }
    std::string loaded = c.loaded;
    if (c.replayKilled) {
        // The killed replay is played again from the career's own file, where its note went.
        left = stoppedFrom(left, loaded, KilledAfter::Note, kKill);
        ASSERT_FALSE(left.empty());
        loaded = "career1.qzs";
    }
    // The other career's season stays where it stood, and this career's follows it once; the career's
    // own file is the one a close never stopped saves, whichever file was loaded.
    const Files closed = closeFrom(left, loaded);
    expectClosed(closed, others + section);
    // A temporary that a replay found is gone with it.
    for (const auto& [name, contents] : closed) {
        EXPECT_FALSE(name.ends_with(".tmp")) << name;
    }
}

// The file calls of career 1's close of its week played from these files, in order.
std::vector<std::string> closeCalls(const Files& files) {
    Player player;
    player.load(files);
    player.playToFinish();
    const PlantedFault recording;
    player.finish();
    return fileWatch::fileCallLog();
}

// From the start screen after a stopped grand final's close: the career loaded again closes its season
// once, as a close never stopped does.
void loadAgainAndCloseTheSeason(Player& player) {
    player.run("file career1.qzs");
    player.run("click frmStart.cmdLoad");
    player.run("expect shown frmMain");
    player.playToFinish();
    player.finish();
    expectClosed(folderFiles(), finalSection());
}

// In a shared folder with the sticky bit, another user's file put under a name the grand final's close
// replaces, after the close has looked, stops its write with "Operation not permitted". The close stops as
// a stopped close does and the game goes on at the start screen; loaded again, the career closes its
// season once, as a close never stopped does.
TEST(WeekCloseGrandFinalReplay, AWriteAnotherUsersFileStopsEndsNoGameAndTheLoadAfterItClosesTheSeason) {
    const Files before = savedAfterRound().at(app::kRounds - 1);
    const std::vector<std::string> calls = closeCalls(before);
    const auto rename = std::find(calls.begin(), calls.end(), "rename Jack Smith Career History.txt");
    ASSERT_NE(rename, calls.end());
    Player player;
    player.load(before);
    player.playToFinish();
    {
        const PlantedFault fault(
            {.call = static_cast<int>(rename - calls.begin()) + 1, .kind = FileFault::Kind::Error, .error = EPERM});
        player.finish();
    }
    player.run("expect last message The round could not be finished. Could not write Jack Smith Career History.txt: "
               "Operation not permitted. The career is kept as it was last saved: load it again to go on.");
    player.run("expect shown frmStart");
    player.run("expect not live frmMain");
    loadAgainAndCloseTheSeason(player);
}

// Names taken beside a file, each name the close draws for its temporary taken just before it tries it, stop
// its write with "no free temporary name beside it": the close stops there as the refusal above does, never
// the game, and loaded again once they are gone, the career closes its season once.
TEST(WeekCloseGrandFinalReplay, EveryTemporaryNameTakenStopsTheCloseAndNotTheGame) {
    const Files before = savedAfterRound().at(app::kRounds - 1);
    Player player;
    player.load(before);
    player.playToFinish();
    std::vector<fs::path> taken;
    fileWatch::beforeEachFileCall([&taken](std::string_view call, const fs::path& path) {
        if (call == "create" && path.filename().string().starts_with(kCareerHistory)) {
            std::ofstream(path, std::ios::binary) << "taken";
            taken.push_back(path);
        }
    });
    player.finish();
    fileWatch::beforeEachFileCall(nullptr);
    EXPECT_EQ(taken.size(), static_cast<std::size_t>(forms::kTemporaryAttempts));
    player.run("expect last message The round could not be finished. Could not write " + std::string(kCareerHistory) +
               ": no free temporary name beside it. The career is kept as it was last saved: load it again to go on.");
    player.run("expect shown frmStart");
    player.run("expect not live frmMain");
    for (const fs::path& name : taken) {
        fs::remove(name);
    }
    loadAgainAndCloseTheSeason(player);
}

// The same in a real shared folder of root's, with the sticky bit, played by a player who is not root:
// another user, in a process of his own, makes the career history file the grand final's close is about
// to put in place, after the close has looked. The system stops the write, and the step is refused in
// the same words, with every file of the career kept as the close left it. The load after it names the
// other user's file and the way on; once its owner has taken it away, the career closes its season once.
TEST(WeekCloseGrandFinalReplay, AHistoryAnotherUserMakesInASharedFolderMidCloseIsRefusedAndTheLoadNamesTheWayOn) {
    if (!testgame::goesOnAsRootBesideOthers()) {
        return;
    }
    const Files before = savedAfterRound().at(app::kRounds - 1);
    ASSERT_FALSE(before.contains(std::string(kCareerHistory)));
    testgame::BesideOthers beside;
    if (const std::optional<std::string> why = beside.unavailable()) {
        GTEST_SKIP() << *why;
    }
    const fs::path history = beside.shared.path() / kCareerHistory;
    const std::string his = "another user's own\n";
    const auto othersFile = [&] { return beside.othersFile(history, his); };
    Player player;
    testgame::ActingAsPlayer playing;
    ASSERT_TRUE(forms::enterGameFolder(beside.shared.path()));
    player.load(before);
    player.playToFinish();
    const Files loaded = folderFiles();
    // Once, at the close's first call on the history's name (its temporary's, then the rename).
    testgame::MakesAtFirstCall midClose(beside, playing, history, his, [](std::string_view, const fs::path& path) {
        return path.filename().string().starts_with(kCareerHistory);
    });
    player.finish();
    midClose.stop();
    ASSERT_TRUE(midClose.came()) << "the close never came to the career history";
    EXPECT_TRUE(othersFile());
    player.run("expect last message The round could not be finished. Could not write " + std::string(kCareerHistory) +
               ": Operation not permitted. The career is kept as it was last saved: load it again to go on.");
    player.run("expect shown frmStart");
    player.run("expect not live frmMain");
    // What the career was stands: the close had put the season in the history and noted it at the end of
    // the career's file, for the close played again to know.
    const Files left = careerFiles();
    for (const auto& [name, contents] : careerFiles(loaded)) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(left.contains(name));
        EXPECT_TRUE(name == "career1.qzs" ? left.at(name).starts_with(contents) : left.at(name) == contents);
    }
    EXPECT_EQ(difference(left.at(std::string(kSeasonHistory)), finalSection()), "");
    player.run("file career1.qzs");
    player.run("click frmStart.cmdLoad");
    player.run("expect last message The player's career history file " + std::string(kCareerHistory) +
               " belongs to another user, in a folder where only a file's owner may replace it: the career cannot "
               "be loaded. Ask its owner to take it away, or copy the career to a folder of your own, and load it "
               "from there.");
    player.run("expect not shown frmMain");
    EXPECT_TRUE(othersFile());
    // The way on: its owner takes it away.
    EXPECT_TRUE(beside.takesAway(playing, history));
    loadAgainAndCloseTheSeason(player);
}

// In a shared folder of root's with the sticky bit, played by a player who is not root: another user puts
// a named pipe, a file closed to the player, or one larger than any game file at the results' name, after
// the Finish has looked and before it reads the results. The game never opens a name of his: each is the
// one refusal, with its way on, that his file under a name the close writes gives, and stands as he made it.
TEST(WeekCloseResultsAtAFinish, AnotherUsersPipeClosedOrLargeFileMidFinishIsTheOneRefusal) {
    if (!testgame::goesOnAsRootBesideOthers()) {
        return;
    }
    enum class Kind { Pipe, Closed, Large };
    for (const Kind kind : {Kind::Pipe, Kind::Closed, Kind::Large}) {
        SCOPED_TRACE(static_cast<int>(kind));
        testgame::BesideOthers beside;
        if (const std::optional<std::string> why = beside.unavailable()) {
            GTEST_SKIP() << *why;
        }
        const fs::path results = beside.shared.path() / "career1Results.qzr";
        Player player;
        testgame::ActingAsPlayer playing;
        ASSERT_TRUE(forms::enterGameFolder(beside.shared.path()));
        player.newCareer();
        player.playToFinish();
        const Files before = folderFiles();
        bool planted = false;
        fileWatch::beforeEachFileCall([&](std::string_view, const fs::path&) {
            if (std::exchange(planted, true)) {
                return;
            }
            playing.asRoot([&] {
                EXPECT_TRUE(beside.other.acts([&] {
                    if (kind == Kind::Pipe) {
                        return ::mkfifo(results.c_str(), 0666) == 0;
                    }
                    const int fd = ::open(results.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
                    const bool sized = kind != Kind::Large || ::ftruncate(fd, 2 * 1024 * 1024) == 0;
                    return fd >= 0 && sized && ::close(fd) == 0;
                })) << beside.other.unavailable().value_or("");
            });
        });
        player.run("click frmMatchRound.cmdOK");
        fileWatch::beforeEachFileCall(nullptr);
        ASSERT_TRUE(planted);
        player.run("expect last message The round could not be finished. Cannot open career1Results.qzr: Operation not "
                   "permitted. The career is kept as it was last saved: load it again to go on.");
        player.run("expect shown frmStart");
        struct stat his {};
        ASSERT_EQ(::lstat(results.c_str(), &his), 0);
        EXPECT_EQ(his.st_uid, beside.other.uid());
        EXPECT_EQ(his.st_size, kind == Kind::Large ? 2 * 1024 * 1024 : 0);
        Files left = folderFiles();
        left.erase(results.filename().string());
        EXPECT_EQ(left, before);
        EXPECT_TRUE(beside.takesAway(playing, results));
    }
}

TEST(WeekCloseGrandFinalReplay, AnythingButARegularFileUnderTheNotedTemporarysNameIsLeftAsItStands) {
    ASSERT_EQ(occurrences(finalSection(), "SEASON:"), 1u);
    const Files renamed =
        stoppedFrom(savedAfterRound().at(app::kRounds - 1), "career1.qzs", KilledAfter::HistoryRename, kKill);
    ASSERT_FALSE(renamed.empty());
    const std::string temporary = notedTemporary(renamed.at("career1.qzs"));
    ASSERT_FALSE(renamed.contains(temporary)) << "the rename took it";
    // Another close of the same player in a process of the same number, killed before its rename, or
    // anything else of that name: it proves nothing of this career's attempt. A socket cannot even be
    // opened (the system finds no device behind it).
    const std::string foreign = "\r\n==========\r\nanother close's history\r\n";
    struct Case {
        const char* what;
        std::function<void()> plant;
        std::function<bool()> standing;
    };
    const Case cases[] = {
        {"another close's file", [&] { std::ofstream(temporary, std::ios::binary) << foreign; },
         [&] { return testgame::slurp(temporary) == foreign; }},
        {"a folder", [&] { fs::create_directory(temporary); }, [&] { return fs::is_directory(temporary); }},
        {"a socket", [&] { testgame::bindSocket(temporary); }, [&] { return fs::is_socket(temporary); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Files closed = closeFrom(renamed, "career1.qzs", c.plant, [&] { EXPECT_TRUE(c.standing()); });
        closed.erase(temporary);
        expectClosed(closed, finalSection());
    }
}

// What career 1's close of the grand final's week stopped with ("" when it went on), played by this
// player from these files with the noted temporary, or a folder put in its place, closed to reading
// while the close runs bound by the files' modes. The player's folder is left as the close left it.
std::string closeWithTheNotedTemporaryClosed(Player& player, const Files& noted, const std::string& temporary,
                                             bool folder) {
    player.load(noted);
    player.playToFinish();
    if (folder) {
        fs::remove(temporary);
        fs::create_directory(temporary);
    }
    fs::permissions(temporary, fs::perms::none);
    std::string stopped;
    {
        const testgame::BoundByFileModes bound;
        try {
            player.finish();
        } catch (const std::exception& error) {
            stopped = error.what();
        }
    }
    fs::permissions(temporary, fs::perms::owner_all);
    return stopped;
}

// The attempt's own temporary closed to reading may still hold the noted history: the look finds a
// regular file it cannot open, and the Finish is refused naming it before anything changes, so the
// attempt's evidence stands. Once it can be read, the same Finish closes the season once.
TEST(WeekCloseGrandFinalReplay, ARegularFileUnderTheNotedTemporarysNameThatCannotBeReadRefusesTheFinishNamingIt) {
    const Files noted =
        stoppedFrom(savedAfterRound().at(app::kRounds - 1), "career1.qzs", KilledAfter::Note, kKill);
    ASSERT_FALSE(noted.empty());
    const std::string temporary = notedTemporary(noted.at("career1.qzs"));
    ASSERT_TRUE(noted.contains(temporary));
    Player player;
    player.load(noted);
    player.playToFinish();
    fs::permissions(temporary, fs::perms::none);
    {
        const testgame::BoundByFileModes bound;
        player.run("click frmMatchRound.cmdOK");
    }
    fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write);
    player.run("expect last message The season history's temporary file " + temporary + " cannot be read (" +
               std::strerror(EACCES) + "): the round cannot be finished.");
    player.run("expect shown frmMatchRound");
    EXPECT_EQ(player.rounds(), app::kRounds - 1);
    EXPECT_EQ(folderFiles(), noted);
    player.finish();
    expectClosed(folderFiles(), finalSection());
}

// A folder under that name closed alike is nobody's temporary: the replay never opens it and goes on
// past it.
TEST(WeekCloseGrandFinalReplay, AFolderUnderTheNotedTemporarysNameThatCannotBeReadIsPassedOver) {
    const Files noted =
        stoppedFrom(savedAfterRound().at(app::kRounds - 1), "career1.qzs", KilledAfter::Note, kKill);
    ASSERT_FALSE(noted.empty());
    const std::string temporary = notedTemporary(noted.at("career1.qzs"));
    Player player;
    EXPECT_EQ(closeWithTheNotedTemporaryClosed(player, noted, temporary, true), "");
    EXPECT_TRUE(fs::is_directory(temporary));
    expectClosed(folderFiles(), finalSection());
}

// Anything but a regular file under that name, or one too large to hold the noted history, is nobody's
// temporary either: the replay passes it over unopened, leaves it standing and puts the season in the
// history once.
class WeekCloseNotedTemporarysName : public testing::TestWithParam<std::pair<const char*, testgame::Planted>> {};

TEST_P(WeekCloseNotedTemporarysName, SomethingThatIsNoTemporaryThatTheReplayPassesOver) {
    const Files noted =
        stoppedFrom(savedAfterRound().at(app::kRounds - 1), "career1.qzs", KilledAfter::Note, kKill);
    ASSERT_FALSE(noted.empty());
    const std::string temporary = notedTemporary(noted.at("career1.qzs"));
    Player player;
    player.load(noted);
    player.playToFinish();
    fs::remove(temporary);
    testgame::plant(temporary, GetParam().second);
    const fs::file_type planted = fs::symlink_status(temporary).type();
    {
        const testgame::BoundByFileModes bound;
        player.finish();
    }
    EXPECT_EQ(fs::symlink_status(temporary).type(), planted);
    fs::remove(temporary);
    expectClosed(folderFiles(), finalSection());
}

INSTANTIATE_TEST_SUITE_P(WhatStands, WeekCloseNotedTemporarysName,
                         testing::Values(std::pair{"Pipe", testgame::Planted::Fifo},
                                         std::pair{"Socket", testgame::Planted::Socket},
                                         std::pair{"LinkToADevice", testgame::Planted::DeviceLink},
                                         std::pair{"LinkLoop", testgame::Planted::LinkLoop},
                                         std::pair{"DanglingLink", testgame::Planted::DanglingLink},
                                         std::pair{"OversizedFile", testgame::Planted::OversizedFile}),
                         [](const testing::TestParamInfo<std::pair<const char*, testgame::Planted>>& info) {
                             return std::string(info.param.first);
                         });

// A season's end renames the career file that holds its note, then the history: the note goes to disk
// first, so a power cut cannot keep the history's new section without it. Every other week's close
// flushes the folder once before its save, as it did.
TEST(WeekClose, OnlyTheSeasonsEndFlushesTheFolderBetweenItsNoteAndTheHistorysRename) {
    const std::vector<std::string> grandFinal = closeCalls(savedAfterRound().at(app::kRounds - 1));
    const auto note = std::find(grandFinal.begin(), grandFinal.end(), "rename career1.qzs");
    ASSERT_GE(grandFinal.end() - note, 3);
    const std::vector<std::string> inTurn = {"rename career1.qzs", "flush the folder",
                                             "rename " + std::string(kSeasonHistory)};
    EXPECT_EQ(std::vector<std::string>(note, note + 3), inTurn);
    const auto flushesBeforeTheSave = [](const std::vector<std::string>& calls) {
        const auto save = std::find(calls.rbegin(), calls.rend(), "rename career1.qzs");
        return std::count(calls.begin(), save.base(), "flush the folder");
    };
    EXPECT_EQ(flushesBeforeTheSave(grandFinal), 2) << "the note's, then the batch's";
    EXPECT_EQ(flushesBeforeTheSave(closeCalls(savedAfterRound().at(app::kRounds - 2))), 1) << "the batch's";
}

TEST(WeekCloseGrandFinalReplay, AReplayStoppedBeforeItsNoteThenAnIdenticalCareersCloseLeaveBothSeasons) {
    const Files noted =
        stoppedFrom(savedAfterRound().at(app::kRounds - 1), "career1.qzs", KilledAfter::Note, kKill);
    ASSERT_FALSE(noted.empty());
    const std::string temporary = notedTemporary(noted.at("career1.qzs"));
    ASSERT_TRUE(noted.contains(temporary)) << "the note's temporary stands";
    // The replay killed at each call until its own note stands: whatever it did before, the earlier
    // attempt's evidence still tells the last replay that nothing of it reached the history.
    const int stops = killedAtEachCallBeforeItsNote(noted, [&](Files left) {
        addCareer2(left, std::nullopt);
        const Files other = closeFrom(left, "career2.qzs");
        ASSERT_EQ(occurrences(other.at(std::string(kSeasonHistory)), "SEASON:"), 1u);
        const Files closed = closeFrom(other, "career1.qzs");
        expectClosed(closed, finalSection() + finalSection());
        EXPECT_FALSE(closed.contains(temporary)) << "the earlier attempt's temporary goes with the replay";
    });
    EXPECT_GE(stops, 3)
        << "the replay reads, looks at the earlier temporary and makes its own before its note";
}

TEST(WeekCloseGrandFinalReplay, TwoCareersOfOnePlayerKilledAfterTheirRenamesReplayInTurn) {
    Files renamed =
        stoppedFrom(savedAfterRound().at(app::kRounds - 1), "career1.qzs", KilledAfter::HistoryRename, kKill);
    ASSERT_FALSE(renamed.empty());
    addCareer2(renamed, "97");
    const Files both = stoppedFrom(renamed, "career2.qzs", KilledAfter::HistoryRename, kKill);
    ASSERT_FALSE(both.empty());
    const std::string history = both.at(std::string(kSeasonHistory));
    ASSERT_TRUE(history.starts_with(finalSection()));
    const std::string others = history.substr(finalSection().size());
    ASSERT_EQ(occurrences(others, "SEASON:"), 1u);
    ASSERT_NE(others, finalSection());
    // Career 1 first moves career 2's section back to where career 1's stood; then career 2 first.
    expectClosed(closeFrom(closeFrom(both, "career1.qzs"), "career2.qzs"), finalSection() + others);
    expectClosed(closeFrom(closeFrom(both, "career2.qzs"), "career1.qzs"), others + finalSection());
}

// The files with career 1's disposals before the grand final made these, so that a try writes other
// figures, as a player's replay of the grand final would.
Files withDisposals(Files files, std::string_view disposals) {
    files.at("career1.qzs") = withValue(files.at("career1.qzs"), "frmMain.lblDisposals", disposals);
    return files;
}

std::string disposalsBeforeTheGrandFinal() {
    const std::string& career = savedAfterRound().at(app::kRounds - 1).at("career1.qzs");
    const std::size_t line = forms::leadingLinesSize(career, testgame::careerLine("frmMain.lblDisposals"));
    return career.substr(line + 1, career.find('"', line + 1) - line - 1);
}

// Three closes of the grand final in a row, each stopped past a point, then one that is not.
struct StoppedTries {
    const char* what;
    std::array<std::pair<KilledAfter, Fault>, 3> stops;
};

void PrintTo(const StoppedTries& tries, std::ostream* out) {
    *out << tries.what;
}

class WeekCloseGrandFinalTries : public testing::TestWithParam<StoppedTries> {};

TEST_P(WeekCloseGrandFinalTries, ThreeStoppedInARowLeaveTheSeasonOnce) {
    Files files = savedAfterRound().at(app::kRounds - 1);
    // Each try writes other figures.
    int disposals = 90;
    for (const auto& [point, fault] : GetParam().stops) {
        files = stoppedFrom(withDisposals(files, std::to_string(++disposals)), "career1.qzs", point, fault);
        ASSERT_FALSE(files.empty());
    }
    expectClosed(closeFrom(withDisposals(files, disposalsBeforeTheGrandFinal()), "career1.qzs"),
                 finalSection());
}

TEST(WeekCloseGrandFinalReplay, ATryStoppedAtAnyCallBeforeItsNoteAfterTwoStoppedTriesLeavesTheSeasonOnce) {
    // The first try's section goes in; the second takes it out in its temporary but stops before its
    // rename. Each try writes other figures.
    const Files atGrandFinal = savedAfterRound().at(app::kRounds - 1);
    Files noted =
        stoppedFrom(withDisposals(atGrandFinal, "91"), "career1.qzs", KilledAfter::HistoryRename, kIOError);
    noted = stoppedFrom(withDisposals(noted, "92"), "career1.qzs", KilledAfter::Note, kIOError);
    ASSERT_FALSE(noted.empty());
    noted = withDisposals(noted, "93");
    const int stops = killedAtEachCallBeforeItsNote(noted, [](const Files& left) {
        expectClosed(closeFrom(withDisposals(left, disposalsBeforeTheGrandFinal()), "career1.qzs"),
                     finalSection());
    });
    EXPECT_GE(stops, 3);
}

// A folder's files with every temporary's random part put as one, so that two stops that differ only in
// the names their writes drew count once.
std::string withoutRandomNames(const Files& files) {
    static const std::regex temporary(R"(\.[0-9a-z]{10}\.tmp)");
    std::string all;
    for (const auto& [name, contents] : files) {
        all += std::regex_replace(name, temporary, ".RANDOM.tmp") + '\0' +
               std::regex_replace(contents, temporary, ".RANDOM.tmp") + '\0';
    }
    return all;
}

// Every distinct way this career's close of the grand final stops from these files: each of these
// faults at each of its file calls.
std::vector<Stop> everyStop(const Files& files, const std::string& loaded, std::span<const Fault> faults) {
    Player player;
    player.load(files, loaded);
    player.playToFinish();
    std::map<std::string, Stop> stops;
    for (const Fault& fault : faults) {
        stopAtEachCall(player, fault, [&](Stop stop) {
            std::string key = withoutRandomNames(stop.left);
            stops.try_emplace(std::move(key), std::move(stop));
            return true;
        });
    }
    std::vector<Stop> distinct;
    for (auto& [key, stop] : stops) {
        distinct.push_back(std::move(stop));
    }
    return distinct;
}

// A close that a fault did not stop (a failed delete of a leftover) saved its career without a note.
bool closedAnyway(const Files& before, const Files& left, const std::string& career) {
    return left.at(career) != before.at(career) && !readSeasonNoteOf(left.at(career));
}

void sweepTriesFrom(const Files& files, int tryNumber, int tries, std::span<const Fault> faults) {
    // Each try writes other figures; the last close, never stopped, those of the run that never stopped.
    const Files start = withDisposals(files, std::to_string(90 + tryNumber));
    const std::vector<Stop> stops = everyStop(start, "career1.qzs", faults);
    testing::Test::RecordProperty("stops of try " + std::to_string(tryNumber),
                                  static_cast<int>(stops.size()));
    for (const Stop& stop : stops) {
        SCOPED_TRACE("try " + std::to_string(tryNumber) + ": " + stop.how);
        if (closedAnyway(start, stop.left, "career1.qzs")) {
            EXPECT_EQ(occurrences(stop.left.at(std::string(kSeasonHistory)), "SEASON:"), 1u);
            continue;
        }
        expectClosed(closeFrom(withDisposals(stop.left, disposalsBeforeTheGrandFinal()), "career1.qzs"),
                     finalSection());
        if (tryNumber < tries) {
            sweepTriesFrom(stop.left, tryNumber + 1, tries, kFaults);
        }
    }
}

// The sweeps stop closes of the grand final at every file call with every fault, in runs of tries and
// with two careers of one player name: thousands of closes, too long for every build. They run when
// VELTRICK_HISTORY_SWEEP gives the number of tries in a row, 1 to 3. Any other value fails them rather
// than run some other sweep or none: a mistyped run would otherwise pass without sweeping what was asked.
class WeekCloseGrandFinalSweep : public testing::TestWithParam<Fault> {
protected:
    void SetUp() override {
        const char* value = std::getenv("VELTRICK_HISTORY_SWEEP");
        if (value == nullptr) {
            GTEST_SKIP() << "VELTRICK_HISTORY_SWEEP is not set";
        }
        const std::string_view tries = value;
        if (tries != "1" && tries != "2" && tries != "3") {
            FAIL() << "VELTRICK_HISTORY_SWEEP=\"" << tries << "\" is refused: it gives the tries in a row, "
                   << "1, 2 or 3, and unset it skips the sweeps";
        }
        m_tries = tries.front() - '0';
    }
    // The first fault, this test's own, so the three can run side by side.
    std::span<const Fault> firstFault() const { return {&GetParam(), 1}; }
    // How many tries in a row the sweep of tries makes.
    int m_tries = 0;
};

TEST_P(WeekCloseGrandFinalSweep, EveryStopInARunOfTriesLeavesTheSeasonOnce) {
    sweepTriesFrom(savedAfterRound().at(app::kRounds - 1), 1, m_tries, firstFault());
}

TEST_P(WeekCloseGrandFinalSweep, EveryStopOfTwoCareersOfOnePlayerReplayedInEitherOrderLeavesEachSeasonOnce) {
    const Files atGrandFinal = savedAfterRound().at(app::kRounds - 1);
    Files both = atGrandFinal;
    addCareer2(both, "97");
    const std::string others = closeFrom(both, "career2.qzs").at(std::string(kSeasonHistory));
    ASSERT_EQ(occurrences(others, "SEASON:"), 1u);
    ASSERT_NE(others, finalSection());
    for (const Stop& first : everyStop(atGrandFinal, "career1.qzs", firstFault())) {
        SCOPED_TRACE("career 1: " + first.how);
        Files withOther = first.left;
        addCareer2(withOther, "97");
        const bool firstClosed = closedAnyway(atGrandFinal, first.left, "career1.qzs");
        for (const Stop& second : everyStop(withOther, "career2.qzs", kFaults)) {
            SCOPED_TRACE("career 2: " + second.how);
            const bool secondClosed = closedAnyway(withOther, second.left, "career2.qzs");
            for (const bool careerOneFirst : {true, false}) {
                Files files = second.left;
                for (const bool careerOne : {careerOneFirst, !careerOneFirst}) {
                    if (!(careerOne ? firstClosed : secondClosed)) {
                        files = closeFrom(files, careerOne ? "career1.qzs" : "career2.qzs");
                    }
                }
                const std::string history = files.at(std::string(kSeasonHistory));
                EXPECT_EQ(occurrences(history, "SEASON:"), 2u)
                    << (careerOneFirst ? "career 1 first" : "career 2 first");
                if (!firstClosed) {
                    EXPECT_EQ(occurrences(history, finalSection()), 1u);
                }
                if (!secondClosed) {
                    EXPECT_EQ(occurrences(history, others), 1u);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FirstFault, WeekCloseGrandFinalSweep, testing::Values(kFullDisk, kIOError, kKill),
                         [](const testing::TestParamInfo<Fault>& info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(
    GrandFinal, WeekCloseGrandFinalTries,
    testing::Values(
        StoppedTries{"RenamedThenUnrenamedThenUnrenamed",
                     {{{KilledAfter::HistoryRename, kIOError}, {KilledAfter::Note, kIOError},
                       {KilledAfter::Note, kKill}}}},
        StoppedTries{"UnrenamedThenRenamedThenUnrenamed",
                     {{{KilledAfter::Note, kKill}, {KilledAfter::HistoryRename, kFullDisk},
                       {KilledAfter::Note, kIOError}}}},
        StoppedTries{"RenamedThreeTimes",
                     {{{KilledAfter::HistoryRename, kKill}, {KilledAfter::HistoryRename, kIOError},
                       {KilledAfter::HistoryRename, kKill}}}},
        StoppedTries{"UnrenamedThreeTimes",
                     {{{KilledAfter::Note, kIOError}, {KilledAfter::Note, kKill},
                       {KilledAfter::Note, kFullDisk}}}}),
    [](const testing::TestParamInfo<StoppedTries>& info) { return std::string(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    GrandFinal, WeekCloseHistoryReplay,
    testing::Values(
        HistoryReplayCase{"KilledAfterTheRenameAnotherCareerClosesTheSameSeason", KilledAfter::HistoryRename, true,
                          "97", "career1.qzs"},
        HistoryReplayCase{"KilledBeforeTheRenameAnIdenticalCareerClosesTheSameSeason", KilledAfter::Note, true,
                          std::nullopt, "career1.qzs"},
        HistoryReplayCase{"KilledAfterTheRenameAndReplayedFromACopy", KilledAfter::HistoryRename, false, std::nullopt,
                          "career1 copy.qzs"},
        HistoryReplayCase{"KilledAfterTheRenameThenTheReplayKilledBeforeItsOwn", KilledAfter::HistoryRename, false,
                          std::nullopt, "career1.qzs", true}),
    [](const testing::TestParamInfo<HistoryReplayCase>& info) { return std::string(info.param.what); });

// What a fixture can be left as between a week's PLAY and its Finish, and what the Finish says of it.
struct FixtureLeft {
    const char* what;
    std::function<std::string(const std::string& fixture)> contents;  // none: the file is gone
    const char* why;
};

// The finals draw keeps the fixture's body and the weeks before and puts the next week behind them: from a
// fixture that has lost them it would save a career that its load refuses for good, the old fixture put back
// or not. The Finish of each week that draws says which file and why, and changes nothing, until the fixture
// is put back; the same Finish then goes on, and every save loads (the harness's watch of saves).
TEST(WeekCloseFinalsDraw, RefusesAFixtureThatCannotCarryTheSeasonUntilItIsPutBack) {
    const std::vector<FixtureLeft> kinds = {
        {"missing", nullptr, "is missing"},
        {"emptied", [](const std::string&) { return std::string(); }, "does not fit the career"},
        {"garbage", [](const std::string&) { return std::string("not a fixture\r\n"); }, "does not fit the career"},
        {"cut short", [](const std::string& fixture) { return fixture.substr(0, fixture.size() / 2); },
         "does not fit the career"},
        {"another season's", [](const std::string& fixture) { return std::string(fixture).replace(1, 1, "X"); },
         "does not fit the career"},
    };
    const std::string fixture = "career1Fixture.qzf";
    Player player;
    player.newCareer();
    while (player.rounds() < app::kHomeAndAwayRounds - 1) {
        player.playToFinish();
        player.finish();
    }
    for (int week = app::kHomeAndAwayRounds; week < app::kRounds; ++week) {
        player.playToFinish();
        const Files before = folderFiles();
        for (const FixtureLeft& kind : kinds) {
            SCOPED_TRACE(std::string("round ") + std::to_string(week) + ", the fixture " + kind.what);
            fs::remove(fixture);
            if (kind.contents) {
                std::ofstream(fixture, std::ios::binary) << kind.contents(before.at(fixture));
            }
            Files left = folderFiles();
            player.run("click frmMatchRound.cmdOK");
            player.run("expect last message The career's fixture file " + fixture + " " + kind.why +
                       ": the round cannot be finished.");
            player.run("expect shown frmMatchRound");
            EXPECT_EQ(folderFiles(), left);
            putFolder(before);
        }
        player.finish();
        ASSERT_EQ(player.rounds(), week);
    }
}

// A round's Finish keeps the results file's blocks of the rounds before and adds the round's: a file of
// that many lines near the size of any game file would grow past it, which no write of a game file makes,
// and the close would stop at that write halfway, its earlier steps done. The Finish says so before it
// changes anything, and goes on once the file is moved away.
TEST(WeekCloseResultsAtAFinish, ThatWouldGrowPastAnyGameFileAreRefusedUntilMovedAway) {
    const std::string results = "career1Results.qzr";
    Player player;
    player.newCareer();
    player.playToFinish();
    player.finish();
    player.playToFinish();
    // As many lines as round 1's block, which the Finish of round 2 keeps, and as large as a game file may be.
    std::string held;
    const auto lines = static_cast<std::size_t>(files::kBlockValues);
    for (std::size_t line = 1; line < lines; ++line) {
        held += std::string(forms::kMaxGameFileBytes / lines - 2, 'x') + "\r\n";
    }
    held += std::string(forms::kMaxGameFileBytes - held.size() - 2, 'x') + "\r\n";
    ASSERT_EQ(held.size(), forms::kMaxGameFileBytes);
    std::ofstream(results, std::ios::binary) << held;
    const Files before = folderFiles();
    player.run("click frmMatchRound.cmdOK");
    player.run("expect last message The career's results file " + results +
               " would grow larger than any game file (over " + std::to_string(forms::kMaxGameFileBytes) +
               " bytes): the round cannot be finished.");
    player.run("expect shown frmMatchRound");
    EXPECT_EQ(folderFiles(), before);
    fs::remove(results);
    player.finish();
    EXPECT_EQ(player.rounds(), 2);
}

INSTANTIATE_TEST_SUITE_P(FinalsWeeksAndTheSeasonEnd, WeekCloseStopped, testing::Values(22, 23, 24, 25, 26),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Round" + std::to_string(info.param);
                         });

}  // namespace
