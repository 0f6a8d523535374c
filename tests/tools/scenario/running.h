// The scenario runner carrying out what it has read: lines and scripts that only a run can tell apart, and
// sessions of several lines, each checked as a whole. Shared by the headless tests and the view's, as
// lines.h is.
#pragma once

#include "forms/controls.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "lines.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scenariolines {

// `text` written `times` times over.
inline std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int time = 0; time < times; ++time) {
        all += text;
    }
    return all;
}

// Longer than a failure shows a text whole.
const std::string kLong(100, 'x');

// A rookie arranged for the draft as a setup would leave him, but for his home state, at its tenth pick: the
// next pick drafts him, and the draft's finish saves his career.
const std::vector<std::string> kDraftWithoutAState = {
    "seed 11",
    "set frmSetup.txtCareer = rookie",
    "set frmSetup.lblKicking = 55",
    "set frmSetup.lblHandballing = 50",
    "set frmSetup.lblMarking = 45",
    "set frmSetup.lblTackling = 40",
    "set frmSetup.lblRunning = 35",
    "set frmContracts.lblMatches = 0",
    "set frmMain.lblName = Jack Thompson-Reynolds",
    "set frmMain.lblPosition = Centre",
    "set frmMain.lblHeight = 180",
    "set frmMain.lblWeight = 75",
    "set frmMain.lblAge = 18",
    "set frmMain.lblLeague = State",
    "set frmMain.lblOverall = 170",
    "set frmMain.lblMatchRatingAverage = 7.1",
    "set frmDraftCamp.lblRank = 12",
    "draws 5 5 5 5 1 1 1 1 2 2 2 2 6 6 6 6",
    "draws 1 2 3 4 5 1 2 3 4 5 1 2 3 4 5 1",
    "draws 16",
    "show frmDraft",
    "draws 2 2 2 2 2 2 2 2 2 2 2",
    "click frmDraft.cmdPick",
    "click frmDraft.cmdPick",
    "click frmDraft.cmdPick",
    "click frmDraft.cmdPick",
    "click frmDraft.cmdPick",
    "click frmDraft.cmdPick",
    "click frmDraft.cmdPick",
    "click frmDraft.cmdPick",
    "click frmDraft.cmdPick",
    "click frmDraft.cmdPick",
};

const LineCase kRunningLines[] = {
    // A count is bounded as `all` is: a timer that never fires would otherwise tick for minutes.
    {"TickMoreThanAll", kClock, "tick frmMatch.tmrMatch 6",
     "tick frmMatch.tmrMatch 6: more than the 5 ticks a line runs at most"},
    {"TickAsManyAsAllPasses", kClock, "tick frmMatch.tmrMatch 5", ""},

    // A `~` line costs the pattern's steps times the text's bytes: one that would take the script's
    // patterns past their bound stops, before it runs for minutes.
    {"PatternTooCostly", {"set frmSplash.Label1 = " + std::string(60'000, 'x')},
     "expect frmSplash.Label1 ~ (.{999}){20}",
     "the pattern \"(.{999}){20}\" of 19981 steps over a text of 60000 bytes would take the script's patterns "
     "past the 1073741824 steps they follow at most"},

    // A screen hidden by its own OK stays live, and is not enabled: no player can use it.
    {"HiddenScreenNotEnabledPasses", {"show frmLadder", "click frmLadder.cmdOK", "expect live frmLadder"},
     "expect not enabled frmLadder", ""},
    {"HiddenScreenEnabled", {"show frmLadder", "click frmLadder.cmdOK"}, "expect enabled frmLadder",
     "enabled frmLadder"},

    // A stored file is found where it is not a file, and says so.
    {"ExpectFileFixtureFolder", {"copy x.txt = ../tools/scenario/files/expected.txt"}, "expect file x.txt = ../tools/scenario",
     "no fixture ../tools/scenario: it is no file"},
    {"CopyFixtureFolder", {}, "copy ../tools/scenario", "no fixture ../tools/scenario: it is no file"},

    // A stored file that holds more than its size said when looked at, as one that grows between the look
    // and the read does, is read to its end as the game reads its own: the kernel's files say size 0.
    {"FixtureGrownSinceItsSizePasses", {"copy ../tools/scenario/files/ostype.txt"},
     "expect file ostype.txt = /proc/sys/kernel/ostype", ""},
    // `copy` reads its fixture as `expect file` does: the kernel's file copied is the whole of it.
    {"CopyOfAKernelFilePasses", {"copy /proc/version"}, "expect file version = /proc/version", ""},

    // A failure shows a long text only around where it parts from the one expected, from the same byte of
    // both, as it shows a file's line: a field of control bytes, four bytes a byte escaped, costs no more
    // than a short one. A text that is not compared byte for byte is shown from its start.
    {"LongFieldShownAroundItsDifference", {"set frmSplash.Label1 = " + kLong + "a" + kLong},
     "expect frmSplash.Label1 = " + kLong + "b" + kLong,
     "frmSplash.Label1 = ...\"" + std::string(40, 'x') + "b" + std::string(39, 'x') + "\"..., but it is ...\"" +
         std::string(40, 'x') + "a" + std::string(39, 'x') + "\"... (both from byte 61)\n"},
    {"ControlBytesOfAFieldShownAroundTheirDifference", {"set frmSplash.Label1 = " + std::string(1'000'000, '\x01')},
     "expect frmSplash.Label1 = " + std::string(1'000'000, '\x01') + "\x02",
     "frmSplash.Label1 = ...\"" + repeated("\\x01", 40) + "\\x02\", but it is ...\"" + repeated("\\x01", 40) +
         "\" (both from byte 999961)\n"},
    {"LongFieldShownFromItsStartWhereItShouldDiffer", {"set frmSplash.Label1 = " + kLong + kLong},
     "expect frmSplash.Label1 != " + kLong + kLong,
     "frmSplash.Label1 != \"" + std::string(80, 'x') + "\"..., but it is \"" + std::string(80, 'x') + "\"...\n"},
    {"LongFieldShownFromItsStartWhereAPatternMisses", {"set frmSplash.Label1 = " + kLong},
     "expect frmSplash.Label1 ~ y", "frmSplash.Label1 ~ \"y\", but it is \"" + std::string(80, 'x') + "\"...\n"},
    {"LongMessageShownAroundItsDifference",
     {"click frmSplash.Label1", "click frmStart.cmdNew", "click frmSetup.cmdStart"},
     "expect message Please fill out the information correctly" + kLong,
     "message ...\"lease fill out the information correctly" + std::string(40, 'x') +
         "\"..., but it was ...\"lease fill out the information correctly\" (both from byte 2)\n"},
    // Whatever else a failure holds that is long (a line the runner cannot read, as here, or a path the
    // system refused) is cut at the line's first 1,024 bytes.
    {"LongFailureCutAfterItsFirstKibibyte", {}, std::string(2000, 'z'),
     "unknown command \"" + std::string(1024 - std::string_view("lines.vsc:0: FAILED unknown command \"").size(), 'z') +
         "...\n"},
    // Every career file the game saves is looked at by its own load: one arranged without a home state,
    // which the load refuses, fails the line that saved it, whatever the script expects.
    {"SaveTheLoadRefuses", kDraftWithoutAState, "click frmDraft.cmdPick",
     "the career file rookie.qzs just saved is refused by the game's own load: This file is not a valid Veltrick "
     "career.\n"},
};

// Over the game's own limit for its files (1 MiB): a fixture is the runner's input, not a game file.
const std::string kLargeFixture(1'500'000, 'x');

const ScriptCase kRunningScripts[] = {
    // A script all of whose checks stood behind a `when` that did not hold has tested nothing.
    {"NothingRan", {{"main.vsc", "when live frmStart: expect frmStart.cmdNew = Nonsense\n"}}, "main.vsc",
     "main.vsc:0: FAILED no line acted or checked: each that would stood behind a when whose condition did not hold"},
    {"WhenThatHoldsPasses", {{"main.vsc", "when live frmSplash: expect shown frmSplash\n"}}, "main.vsc", ""},
    {"LargeFixturePasses",
     {{"main.vsc", "copy big.txt\nexpect file big.txt = big.txt\n"}, {"big.txt", kLargeFixture}},
     "main.vsc", ""},
    {"LargeFixtureDiffers",
     {{"main.vsc", "copy big.txt\nexpect file big.txt = other.txt\n"},
      {"big.txt", kLargeFixture},
      {"other.txt", kLargeFixture + "y"}},
     "main.vsc",
     "main.vsc:2: FAILED file big.txt equals other.txt, but line 1 from byte 1499961: expected ...\"" +
         std::string(40, 'x') + "y\", actual ...\"" + std::string(40, 'x') + "\"\n"},
    // FIXTURE runs to the end of the line, as NAME does: a fixture's name may hold spaces, and NAME is what
    // stands before its " = ".
    {"CopyFixtureWithSpacesPasses",
     {{"main.vsc", "copy a b.txt\ncopy x y.txt = a b.txt\nexpect file a b.txt = a b.txt\n"
                   "expect file x y.txt = a b.txt\n"},
      {"a b.txt", "one\n"}},
     "main.vsc", ""},
    // A failure shows a long line only around its first differing byte, from the same byte of both, escaped:
    // a line of control bytes costs no more than a short one, where the whole would be four bytes a byte.
    {"LongLineShownAroundItsDifference",
     {{"main.vsc", "copy a.txt\nexpect file a.txt = b.txt\n"},
      {"a.txt", std::string(100, 'x') + "a" + std::string(100, 'x') + "\nend\n"},
      {"b.txt", std::string(100, 'x') + "b" + std::string(100, 'x') + "\nend\n"}},
     "main.vsc",
     "main.vsc:2: FAILED file a.txt equals b.txt, but line 1 from byte 61: expected ...\"" + std::string(40, 'x') +
         "b" + std::string(39, 'x') + "\"..., actual ...\"" + std::string(40, 'x') + "a" + std::string(39, 'x') +
         "\"...\n"},
    {"ControlBytesShownAroundTheirDifference",
     {{"main.vsc", "copy a.txt\nexpect file a.txt = b.txt\n"},
      {"a.txt", std::string(1'500'000, '\x01') + "\x02"},
      {"b.txt", std::string(1'500'000, '\x01')}},
     "main.vsc",
     "main.vsc:2: FAILED file a.txt equals b.txt, but line 1 from byte 1499961: expected ...\"" +
         repeated("\\x01", 40) + "\", actual ...\"" + repeated("\\x01", 40) + "\\x02\"\n0 passed, 1 failed\n"},
    // A line short enough is shown whole, however far in it differs.
    {"ShortLineShownWhole",
     {{"main.vsc", "copy a.txt\nexpect file a.txt = b.txt\n"},
      {"a.txt", std::string(79, 'x') + "a"},
      {"b.txt", std::string(79, 'x') + "b"}},
     "main.vsc",
     "main.vsc:2: FAILED file a.txt equals b.txt, but line 1: expected \"" + std::string(79, 'x') + "b\", actual \"" +
         std::string(79, 'x') + "a\"\n"},
    // An empty file printed leaves the output as it was: the next failure and the closing count still show.
    {"CatOfAnEmptyFileKeepsTheOutput",
     {{"main.vsc", "copy empty.txt\ncat empty.txt\nexpect shown frmStart\n"}, {"empty.txt", ""}}, "main.vsc",
     "main.vsc:3: FAILED shown frmStart\n0 passed, 1 failed\n"},
};

// A folder of the test's own, taken away at its end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string folder = (std::filesystem::temp_directory_path() / "veltrick-running-XXXXXX").string();
        if (::mkdtemp(folder.data()) != nullptr) {
            m_path = folder;
        }
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// After a line fails inside an included script, the next line stands in the session's own script again:
// it finds its files beside that script and is reported there.
inline void expectNoPlaceAfterAFailedInclude(scenario::ViewHooks* view) {
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    scenario::Session session(kScript, out, options);
    ASSERT_FALSE(session.run("include ../tools/scenario/included/refused.vsc"));
    out.str("");
    EXPECT_TRUE(session.run("copy copied.txt = ../tools/scenario/files/expected.txt")) << out.str();
    EXPECT_FALSE(session.run("click frmStart.cmdNew"));
    EXPECT_EQ(out.str(), "lines.vsc:0: FAILED refused: frmStart is not live\n");
}

// A base written with its slash is the folder itself, where its files are found.
inline void expectBaseWithItsSlash(scenario::ViewHooks* view) {
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    scenario::Session session(kDir + "/", out, options);
    EXPECT_TRUE(session.run("copy copied.txt = ../tools/scenario/files/expected.txt")) << out.str();
    EXPECT_TRUE(session.run("expect file copied.txt = ../tools/scenario/files/expected.txt")) << out.str();
}

// A career loaded from another folder moves the game there; a NAME still means the working folder.
inline void expectNamesInTheWorkingFolderAfterALoad(scenario::ViewHooks* view) {
    namespace fs = std::filesystem;
    const TemporaryFolder elsewhere;
    ASSERT_FALSE(elsewhere.path().empty());
    const fs::path fixtures = fs::path(kDir) / "fixtures";
    fs::copy_file(fixtures / "career_replay_round3.qzs", elsewhere.path() / "career1.qzs");
    fs::copy_file(fixtures / "contracts_fixture_k9.qzf", elsewhere.path() / "career1Fixture.qzf");
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    scenario::Session session(kScript, out, options);
    for (const std::string& line : std::vector<std::string>{"click frmSplash.Label1",
             "file " + (elsewhere.path() / "career1.qzs").string(), "click frmStart.cmdLoad",
             "expect shown frmMain", "copy copied.txt = ../tools/scenario/files/expected.txt",
             "expect file copied.txt = ../tools/scenario/files/expected.txt", "cat copied.txt"}) {
        EXPECT_TRUE(session.run(line)) << line << ": " << out.str();
    }
    EXPECT_FALSE(fs::exists(elsewhere.path() / "copied.txt"));
}

// A fixture that is a named pipe is refused for what it is, never read: reading one waits for a writer.
inline void expectPipeFixtureRefused(scenario::ViewHooks* view) {
    const TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    scenario::Session session(folder.path() / "main.vsc", out, options);
    EXPECT_FALSE(session.run("copy pipe"));
    EXPECT_FALSE(session.run("expect file x.txt = pipe"));
    EXPECT_EQ(out.str(), "main.vsc:0: FAILED no fixture pipe: it is no file\n"
                         "main.vsc:0: FAILED no fixture pipe: it is no file\n");
}

// A file over the most a comparison reads is refused, saying so, before any of it is read: a stored one,
// and one of the run's, which stands there yet cannot be compared (it stops the script, not passed as
// missing).
inline void expectFixtureOverTheCompareLimitRefused(scenario::ViewHooks* view) {
    const TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    // Sparse: it takes no room on the disk.
    std::ofstream(folder.path() / "huge.txt").close();
    std::filesystem::resize_file(folder.path() / "huge.txt", (std::uintmax_t{64} << 20) + 1);
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    scenario::Session session(folder.path() / "main.vsc", out, options);
    EXPECT_FALSE(session.run("expect file x.txt = huge.txt"));
    // The session's working folder is the current one.
    std::ofstream("huge.txt").close();
    std::filesystem::resize_file("huge.txt", (std::uintmax_t{64} << 20) + 1);
    std::ofstream(folder.path() / "small.txt") << "small\n";
    EXPECT_FALSE(session.run("expect file huge.txt = small.txt"));
    // `copy` and `cat` read through the same reader, at the same cap.
    EXPECT_FALSE(session.run("copy huge.txt"));
    EXPECT_FALSE(session.run("cat huge.txt"));
    EXPECT_EQ(out.str(),
              "main.vsc:0: FAILED cannot compare fixture huge.txt: it is larger than the 64 MiB a compared file "
              "may be\n"
              "main.vsc:0: FAILED cannot compare file huge.txt: it is larger than the 64 MiB a compared file may "
              "be\n"
              "main.vsc:0: FAILED cannot copy fixture huge.txt: it is larger than the 64 MiB a copied file may be\n"
              "main.vsc:0: FAILED cannot print file huge.txt: it is larger than the 64 MiB a printed file may be\n");
}

// A script's actions, and the bytes of its log, have their bounds: the line that would pass one stops.
inline void expectActionsAndLogBounded(scenario::ViewHooks* view) {
    std::ostringstream out;
    std::ostringstream log;
    scenario::Options options;
    options.view = view;
    options.mostActions = 10;
    {
        // A view draws one session at a time: this one ends before the next starts.
        scenario::Session actions(kScript, out, options);
        ASSERT_TRUE(actions.run("show frmMatch")) << out.str();
        ASSERT_TRUE(actions.run("tick frmMatch.tmrMatch 9")) << out.str();
        EXPECT_FALSE(actions.run("tick frmMatch.tmrMatch 1"));
        EXPECT_EQ(out.str(),
                  "lines.vsc:0: FAILED the script would take more than the 10 actions a script takes at most\n");
    }
    out.str("");
    options.mostActions = scenario::Options().mostActions;
    options.log = &log;
    options.mostLogBytes = 1000;
    scenario::Session logged(kScript, out, options);
    ASSERT_TRUE(logged.run("show frmMatch")) << out.str();
    EXPECT_FALSE(logged.run("tick frmMatch.tmrMatch 100"));
    EXPECT_EQ(out.str(),
              "lines.vsc:0: FAILED the log would hold more than the 1000 bytes a script writes to it at most\n");
    EXPECT_LE(log.str().size(), 1000U);
}

// `line` run twice, each time within a bound that the two reach together, then once more: the third stops
// with `failure`, and nothing before it failed.
inline void expectAddedUpToItsBound(scenario::Session& session, std::ostringstream& out, const std::string& line,
                                    const std::string& failure) {
    EXPECT_TRUE(session.run(line)) << out.str();
    EXPECT_TRUE(session.run(line)) << out.str();
    EXPECT_FALSE(session.run(line));
    EXPECT_EQ(out.str(), failure);
}

// The steps the `~` lines follow add up over the script: each line within the bound passes until the sum
// would pass it.
inline void expectPatternWorkAddedUp(scenario::ViewHooks* view) {
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    options.mostPatternWork = 10'000;
    scenario::Session session(kScript, out, options);
    ASSERT_TRUE(session.run("set frmSplash.Label1 = " + std::string(999, 'x'))) << out.str();
    // Four steps (a split, a byte, a jump back, the match) over 999 bytes and the end: 4,000 a line.
    expectAddedUpToItsBound(session, out, "expect frmSplash.Label1 ~ x*",
                            "lines.vsc:0: FAILED the pattern \"x*\" of 4 steps over a text of 999 bytes would take "
                            "the script's patterns past the 10000 steps they follow at most\n");
}

// The bytes the lines read from files add up over the script: both files of each comparison, and the file
// of each `copy` and `cat`. A line within the bound passes until the sum would pass it.
inline void expectComparedBytesAddedUp(scenario::ViewHooks* view) {
    const TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    std::ofstream(folder.path() / "ten.txt", std::ios::binary) << "123456789\n";
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    options.mostReadBytes = 50;
    // The copy reads 10 bytes, each comparison 20: 30, then 50, then past the bound. One session at a
    // time: through the view, a session holds the view while it lives.
    {
        scenario::Session session(folder.path() / "main.vsc", out, options);
        ASSERT_TRUE(session.run("copy ten.txt")) << out.str();
        expectAddedUpToItsBound(session, out, "expect file ten.txt = ten.txt",
                                "main.vsc:0: FAILED comparing ten.txt with ten.txt would take the bytes the script's "
                                "lines read from files past the 50 they read at most\n");
    }
    // The copy's 10 bytes and four lines of 10 reach the bound; the fifth would pass it.
    for (const auto& [line, reading] : {std::pair<std::string, std::string>{"copy ten.txt", "copying ten.txt"},
                                        {"cat ten.txt", "printing ten.txt"}}) {
        std::ostringstream printed;
        scenario::Session another(folder.path() / "main.vsc", printed, options);
        ASSERT_TRUE(another.run("copy ten.txt")) << printed.str();
        for (int within = 0; within < 4; ++within) {
            ASSERT_TRUE(another.run(line)) << line << ": " << printed.str();
        }
        EXPECT_FALSE(another.run(line)) << line;
        EXPECT_NE(printed.str().find("main.vsc:0: FAILED " + reading + " would take the bytes the script's lines "
                                     "read from files past the 50 they read at most\n"),
                  std::string::npos)
            << printed.str();
    }
}

// What a script has queued and not yet used is bounded, a file counting one and one for each byte of its
// path: the queue fills to the bound, and the line that would pass it stops before it queues anything. A
// file the game's dialog has taken leaves its room: its path's bytes count no more.
inline void expectQueueBounded(scenario::ViewHooks* view) {
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    options.mostQueued = 10;
    scenario::Session session(kScript, out, options);
    const std::string refused = "lines.vsc:0: FAILED the line would leave more than the 10 draws, fractions, answers "
                                "and bytes of files a script has queued at most waiting\n";
    // Each line, and whether it queues within the bound.
    const std::pair<std::string, bool> lines[] = {
        {"file abc", true}, {"draws 1 2 3", true}, {"fractions 0.5 0", true}, {"answer yes", true},
        {"answer no", false}, {"file cancel", false}, {"draws 1", false},
        {"click frmSplash.Picture2", true}, {"click frmStart.cmdLoad", true}, {"file abc", true},
    };
    std::string failures;
    for (const auto& [line, passes] : lines) {
        EXPECT_EQ(session.run(line), passes) << line << ": " << out.str();
        failures += passes ? "" : refused;
    }
    EXPECT_EQ(out.str(), failures);
}

// What compiling a script's patterns writes adds up over every script it reads, a pattern written again
// compiled once: a script within the bound runs, and the line that would pass it stops the script as it is
// read, before anything runs.
inline void expectCompiledStepsAddedUp(scenario::ViewHooks* view) {
    const TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string first = "x{10}|y";
    const std::string second = "(z{20}){0}x*";
    const std::int64_t both = scenario::Pattern(first).written() + scenario::Pattern(second).written();
    std::ofstream(folder.path() / "checks.vsc", std::ios::binary)
        << "set frmSplash.Label1 = xxxxxxxxxx\nexpect frmSplash.Label1 ~ " << first
        << "\nexpect frmSplash.Label1 ~ " << first << "\n";
    std::ofstream(folder.path() / "main.vsc", std::ios::binary)
        << "include checks.vsc\nexpect frmSplash.Label1 ~ " << second << "\nexpect frmSplash.Label1 ~ " << first
        << "\n";
    scenario::Options options;
    options.view = view;
    for (const std::int64_t most : {both, both - 1}) {
        std::ostringstream out;
        options.mostCompiledSteps = most;
        const scenario::Outcome outcome = scenario::runScript(folder.path() / "main.vsc", out, options);
        if (most == both) {
            EXPECT_EQ(outcome.passed, 4) << out.str();
            EXPECT_EQ(outcome.failed, 0) << out.str();
            continue;
        }
        EXPECT_EQ(outcome.passed, 0) << out.str();
        EXPECT_EQ(out.str(), "main.vsc:2: FAILED compiling the pattern \"" + second + "\" would take the script's "
                             "patterns past the " + std::to_string(most) + " steps their compiling writes at most\n");
    }
}

// The checkpoint runs while the script is read too, every so many lines and before each pattern compiled:
// what it throws (the runner's signals) ends the reading before a line that cannot be read is reached.
inline void expectCheckpointWhileReading(scenario::ViewHooks* view) {
    struct Ended {};
    const TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    std::ofstream(folder.path() / "lines.vsc", std::ios::binary)
        << std::string(scenario::kLinesBetweenCheckpoints, '\n') << "clikc frmStart.cmdNew\n";
    std::ofstream(folder.path() / "pattern.vsc", std::ios::binary)
        << "expect frmSplash.Label1 ~ x\nclikc frmStart.cmdNew\n";
    scenario::Options options;
    options.view = view;
    options.checkpoint = [] { throw Ended{}; };
    for (const char* script : {"lines.vsc", "pattern.vsc"}) {
        std::ostringstream out;
        EXPECT_THROW(scenario::runScript(folder.path() / script, out, options), Ended) << script;
        EXPECT_EQ(out.str(), "") << script;
    }
}

// The options' checkpoint runs before each line and each action of a line, and what it throws (the
// runner's signals) passes through the runner as no failure of the script's.
inline void expectCheckpointAtEachAction(scenario::ViewHooks* view) {
    struct Ended {};
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    int calls = 0;
    int endAt = 3;
    options.checkpoint = [&] {
        if (++calls == endAt) {
            throw Ended{};
        }
    };
    scenario::Session session(kScript, out, options);
    // The show's line and its action, then the next line.
    ASSERT_TRUE(session.run("show frmMatch")) << out.str();
    EXPECT_THROW(session.run("expect shown frmMatch"), Ended);
    // The tick's line, then seven of its ticks.
    calls = 0;
    endAt = 8;
    EXPECT_THROW(session.run("tick frmMatch.tmrMatch 100"), Ended);
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(out.str(), "");
}

// The action log holds one field a column: a tab or a backslash is written escaped (`\t`, `\\`) in every
// column alike, the line typed and the game's league, age and rounds.
inline void expectTabEscapedInTheLog(scenario::ViewHooks* view) {
    std::ostringstream out;
    std::ostringstream log;
    scenario::Options options;
    options.view = view;
    options.log = &log;
    scenario::Session session(kScript, out, options);
    ASSERT_TRUE(session.run("click frmSplash.Picture2")) << out.str();
    ASSERT_TRUE(session.run("click frmStart.cmdNew")) << out.str();
    ASSERT_TRUE(session.run("set frmMain.lblLeague = VFL\tU18")) << out.str();
    ASSERT_TRUE(session.run("set frmMain.lblAge = 17\\18")) << out.str();
    ASSERT_TRUE(session.run("set frmMain.lblMatches = 1\t2")) << out.str();
    log.str("");
    ASSERT_TRUE(session.run("type frmSetup.txtName a\tb\\t")) << out.str();
    const std::string line = log.str();
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 10) << line;
    EXPECT_NE(line.find("\ttype frmSetup.txtName a\\tb\\\\t\t"), std::string::npos) << line;
    EXPECT_NE(line.find("\tVFL\\tU18\t17\\\\18\t1\\t2\t"), std::string::npos) << line;
}

// A path beside a script goes to the file system as written, whichever line names it: a ".." after a link
// to a folder leaves the folder the link names, for `include`, `copy` and `expect file` alike.
inline void expectOneRuleForAPathBesideAScript(scenario::ViewHooks* view) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    fs::create_directories(folder.path() / "real" / "sub");
    fs::create_directory_symlink(folder.path() / "real" / "sub", folder.path() / "link");
    // Each check compares the copy with the fix.txt beside its own script: the one in real/ alone holds it.
    for (const auto& [name, text] : {std::pair{"real/fix.txt", "real\n"}, std::pair{"fix.txt", "spelled\n"},
                                     std::pair{"real/check.vsc", "expect file copied.txt = fix.txt\n"},
                                     std::pair{"check.vsc", "expect file copied.txt = fix.txt\n"}}) {
        std::ofstream(folder.path() / name, std::ios::binary) << text;
    }
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    scenario::Session session(folder.path() / "main.vsc", out, options);
    for (const std::string line : {"copy copied.txt = link/../fix.txt", "expect file copied.txt = link/../fix.txt",
                                   "include link/../check.vsc"}) {
        EXPECT_TRUE(session.run(line)) << line << ": " << out.str();
    }
}

// Whether the output holds a control byte other than the line feeds that end its lines: ASCII's, DEL, and
// the C1 controls as UTF-8 (U+0080 to U+009F, the CSI U+009B among them).
inline bool holdsAControlByte(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool c1 = byte == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) <= 0x9F &&
                        static_cast<unsigned char>(text[at + 1]) >= 0x80;
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1) {
            return true;
        }
    }
    return false;
}

// What a field or a file holds reaches the output with its control bytes escaped, in `dump`, `cat` and a
// failure's message alike, so a text that moves a terminal's cursor cannot write over the runner's lines;
// printable text, a backslash and every character of UTF-8 besides, stands byte for byte in `dump` and `cat`,
// each line of a file after its name and number.
inline void expectNoControlBytePrinted(scenario::ViewHooks* view) {
    const TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    // ESC moves up three lines and clears below; C1's CSI (U+009B) the same without ESC; a lone 0x9B byte.
    const std::string forged = "\x1B[3A\x1B[J\xC2\x9B" "2J3 passed, 0 failed\x9B\x07\x7F";
    // A file's line that reads as the closing count stands after the file's name, never at a line's start.
    std::ofstream(folder.path() / "forged.txt", std::ios::binary)
        << "one\r\n" << forged << " \\ \xC3\xA9\n3 passed, 0 failed\n";
    // The CSI's two bytes across the 64 KiB at which `cat` prints a file a piece at a time.
    const std::string longLine(64 * 1024 - 1, 'x');
    std::ofstream(folder.path() / "long.txt", std::ios::binary) << longLine << "\xC2\x9B\n";
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    scenario::Session session(folder.path() / "main.vsc", out, options);
    ASSERT_TRUE(session.run("set frmSplash.Label1 = " + forged + " \\ \xF0\x9F\x8F\x89")) << out.str();
    ASSERT_TRUE(session.run("copy forged.txt")) << out.str();
    out.str("");
    ASSERT_TRUE(session.run("dump frmSplash")) << out.str();
    ASSERT_TRUE(session.run("cat forged.txt")) << out.str();
    ASSERT_TRUE(session.run("copy long.txt")) << out.str();
    ASSERT_TRUE(session.run("cat long.txt")) << out.str();
    EXPECT_NE(out.str().find("\nlong.txt:1: " + longLine + "\\xC2\\x9B\n"), std::string::npos);
    EXPECT_FALSE(session.run("expect frmSplash.Label1 = x"));
    const std::string shown = R"-(\x1B[3A\x1B[J\xC2\x9B2J3 passed, 0 failed\x9B\x07\x7F)-";
    EXPECT_NE(out.str().find("frmSplash.Label1=" + shown + " \\ \xF0\x9F\x8F\x89\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\nforged.txt:1: one\\r\nforged.txt:2: " + shown + " \\ \xC3\xA9\n"
                             "forged.txt:3: 3 passed, 0 failed\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("FAILED frmSplash.Label1 = \"x\", but it is \"" + shown + " \\\\ \xF0\x9F\x8F\x89\"\n"),
              std::string::npos)
        << out.str();
    EXPECT_FALSE(holdsAControlByte(out.str())) << out.str();
}

// `dump` prints a value only to its first 1,024 bytes, a grid's cell too, dots standing for the rest: a line
// of `dump` costs the same whatever a script set or the game wrote.
inline void expectDumpCutsALongValue(scenario::ViewHooks* view) {
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    scenario::Session session(kScript, out, options);
    const std::string text = std::string(1023, 'x') + "\xC3\xA9" + std::string(1000, 'y');
    ASSERT_TRUE(session.run("set frmSplash.Label1 = " + text)) << out.str();
    ASSERT_TRUE(session.run("show frmLadder")) << out.str();
    ASSERT_TRUE(session.run("set frmLadder.grdLadder(1,1) = " + std::string(2000, '\x01'))) << out.str();
    out.str("");
    ASSERT_TRUE(session.run("dump frmSplash")) << out.str();
    ASSERT_TRUE(session.run("dump frmLadder")) << out.str();
    // Never inside a character: the one that would stand across the cut goes with the rest.
    EXPECT_NE(out.str().find("\nfrmSplash.Label1=" + std::string(1023, 'x') + "...\n"), std::string::npos)
        << out.str().substr(0, 2000);
    EXPECT_NE(out.str().find("\nfrmLadder.grdLadder(1,1)=" + repeated("\\x01", 1024) + "...\n"), std::string::npos);
}

// Every file call a line makes is held to the row of the step that makes it: a call made while no step
// runs (a handler of the test's own that reads a file, here) stops the script, naming the call.
inline void expectAnUnlistedFileCallStops(scenario::ViewHooks* view) {
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    scenario::Session session(kScript, out, options);
    ASSERT_TRUE(session.run("copy listed.txt = ../tools/scenario/files/expected.txt")) << out.str();
    forms::as<forms::Label>(session.registry().field("frmSplash.Label1")).onClick = [] {
        (void)forms::readWholeFileOrNothing("listed.txt");
    };
    EXPECT_FALSE(session.run("click frmSplash.Label1"));
    EXPECT_EQ(out.str(), "lines.vsc:0: FAILED a file call that no step's row of files lists: read listed.txt while no "
                         "step runs\n");
}

// With --rewrite-expected, a stored file is written only inside its script's folder: an absolute FIXTURE, one
// that climbs out with "..", and one that a link leads out, on the way or at its end, stop the line and write
// nothing. A link that stays inside leads where it leads.
inline void expectRewriteOnlyInsideTheScriptsFolder(scenario::ViewHooks* view) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    fs::create_directory(folder.path() / "scripts");
    for (const auto& name : {"outside.txt", "scripts/inside.txt"}) {
        std::ofstream(folder.path() / name, std::ios::binary) << "stored\n";
    }
    std::ofstream(folder.path() / "scripts" / "run.txt", std::ios::binary) << "run\n";
    fs::create_directory_symlink("..", folder.path() / "scripts" / "up");
    fs::create_symlink("../outside.txt", folder.path() / "scripts" / "last.txt");
    fs::create_directory_symlink(".", folder.path() / "scripts" / "here");
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    options.rewriteExpected = true;
    scenario::Session session(folder.path() / "scripts" / "main.vsc", out, options);
    ASSERT_TRUE(session.run("copy run.txt")) << out.str();
    const std::string absolute = (folder.path() / "outside.txt").string();
    EXPECT_FALSE(session.run("expect file run.txt = ../outside.txt"));
    EXPECT_FALSE(session.run("expect file run.txt = " + absolute));
    EXPECT_FALSE(session.run("expect file run.txt = up/outside.txt"));
    EXPECT_FALSE(session.run("expect file run.txt = last.txt"));
    const std::string refused = "main.vsc:0: FAILED --rewrite-expected writes only a FIXTURE inside the folder of its "
                                "script, not ";
    const std::string resolved = fs::canonical(folder.path() / "outside.txt").string();
    EXPECT_EQ(out.str(), refused + "../outside.txt\n" + refused + absolute + "\n" + refused +
                             "up/outside.txt, which a link leads out to " + resolved + "\n" + refused +
                             "last.txt, which a link leads out to " + resolved + "\n");
    std::ifstream outside(folder.path() / "outside.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outside), {}), "stored\n");
    EXPECT_TRUE(session.run("expect file run.txt = here/inside.txt")) << out.str();
    std::ifstream inside(folder.path() / "scripts" / "inside.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(inside), {}), "run\n");
}

// With --rewrite-expected a stored file is written through a new file renamed over it, with its own mode: a
// hard link to it from outside the script's folder keeps what it held. What stands there by the time it is
// written and is no regular file is refused and left as it is: a named pipe would hold the write until a
// reader came, and then count it written.
inline void expectRewriteWritesTheStoredFileAlone(scenario::ViewHooks* view) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const fs::path scripts = folder.path() / "scripts";
    fs::create_directory(scripts);
    std::ofstream(folder.path() / "outside.txt", std::ios::binary) << "stored\n";
    fs::create_hard_link(folder.path() / "outside.txt", scripts / "linked.txt");
    // Group-writable, which the usual mask of 022 would take away from a new file.
    const fs::perms mode =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write;
    fs::permissions(scripts / "linked.txt", mode);
    std::ofstream(scripts / "run.txt", std::ios::binary) << "run\n";
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    options.rewriteExpected = true;
    scenario::Session session(scripts / "main.vsc", out, options);
    ASSERT_TRUE(session.run("copy run.txt")) << out.str();
    EXPECT_TRUE(session.run("expect file run.txt = linked.txt")) << out.str();
    const auto text = [](const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    EXPECT_EQ(text(scripts / "linked.txt"), "run\n");
    EXPECT_EQ(text(folder.path() / "outside.txt"), "stored\n");
    EXPECT_EQ(fs::status(scripts / "linked.txt").permissions(), mode);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(scripts)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"linked.txt", "run.txt"}));

    const fs::path pipe = scripts / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A reader stands by, so that a write that opened the pipe would not wait but go into it.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    try {
        scenario::writeStored(scripts, "pipe.txt", "run\n");
        ADD_FAILURE() << "a named pipe was written as a stored file";
    } catch (const scenario::Stop& stop) {
        EXPECT_EQ(stop.why, "cannot write pipe.txt: it is no regular file");
    }
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
}

// A session checked as a whole, through `view` when there is one.
struct SessionCase {
    std::string name;
    void (*check)(scenario::ViewHooks* view);
};

inline void PrintTo(const SessionCase& test, std::ostream* out) {
    *out << test.name;
}

const SessionCase kSessions[] = {
    {"BoundsTheActionsAndTheLog", expectActionsAndLogBounded},
    {"AddsUpThePatternsSteps", expectPatternWorkAddedUp},
    {"RunsTheCheckpointAtEachAction", expectCheckpointAtEachAction},
    {"RunsTheCheckpointWhileReading", expectCheckpointWhileReading},
    {"AddsUpTheComparedBytes", expectComparedBytesAddedUp},
    {"BoundsWhatIsQueued", expectQueueBounded},
    {"AddsUpThePatternsCompiledSteps", expectCompiledStepsAddedUp},
    {"LeavesAFailedIncludeBehindForTheNextLine", expectNoPlaceAfterAFailedInclude},
    {"TakesABaseWithItsSlashAsTheFolderItself", expectBaseWithItsSlash},
    {"KeepsNamesInTheWorkingFolderAfterALoadElsewhere", expectNamesInTheWorkingFolderAfterALoad},
    {"RefusesAPipeAsAFixture", expectPipeFixtureRefused},
    {"RefusesAFixtureOverTheCompareLimit", expectFixtureOverTheCompareLimitRefused},
    {"EscapesATabInTheLog", expectTabEscapedInTheLog},
    {"FindsAPathBesideAScriptByOneRule", expectOneRuleForAPathBesideAScript},
    {"PrintsNoControlByte", expectNoControlBytePrinted},
    {"RewritesOnlyInsideTheScriptsFolder", expectRewriteOnlyInsideTheScriptsFolder},
    {"RewritesTheStoredFileAlone", expectRewriteWritesTheStoredFileAlone},
    {"CutsALongValueInADump", expectDumpCutsALongValue},
    {"StopsAtAFileCallNoRowLists", expectAnUnlistedFileCallStops},
};

}  // namespace scenariolines
