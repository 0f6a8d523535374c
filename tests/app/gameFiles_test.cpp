// The game's file names and the name rules of the setup's Start.
#include "app/gameFiles.h"

#include "fileWatch.h"
#include "forms/descriptor.h"
#include "forms/errors.h"
#include "support/boundByFileModes.h"
#include "support/planted.h"
#include "support/powers.h"
#include "support/readOnlyMount.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct NameCase {
    std::string name;
    bool player;
    bool career;
    const char* why;
};

const std::string k64 = std::string(64, 'a');
const std::string k65 = std::string(65, 'a');
// 64 two-byte characters (128 bytes): characters are counted, not bytes.
std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

const NameCase kNames[] = {
    {"Gold Hoop",                        true,  true,  "plain"},
    {"my_career-2",                      true,  true,  "the career's marks"},
    {"",                                 false, false, "empty"},
    {k64,                                true,  true,  "64 characters"},
    {k65,                                false, false, "65 characters"},
    {repeated("\xC3\xA9", 64),           true,  false, "64 two-byte characters"},
    {repeated("\xC3\xA9", 65),           false, false, "65 two-byte characters"},
    {"a" + std::string(10000, '\x80'),   false, false, "continuation bytes without a lead"},
    {"Jos\xC3\xA9",                      true,  false, "accented: a player, not a career"},
    {"Jos\xC3",                          false, false, "cut short"},
    {"\xC0\xAF",                         false, false, "overlong slash"},
    {"\xED\xA0\x80",                     false, false, "a surrogate"},
    {"\xF4\x90\x80\x80",                 false, false, "above U+10FFFF"},
    {"\xFF",                             false, false, "never in UTF-8"},
    {"Tab\tName",                        false, false, "C0 control"},
    {"Del\x7F",                          false, false, "DEL"},
    {"C1\xC2\x85",                       false, false, "C1 control (next line)"},
    {"abc\xE2\x80\xAE" "fdp.exe",        false, false, "right-to-left override"},
    {"a\xE2\x81\xA6" "b",                false, false, "left-to-right isolate"},
    {"   ",                              false, false, "only blanks"},
    {"\xE2\x80\x8B\xC2\xA0",             false, false, "zero-width and no-break spaces show nothing"},
    {" Lead",                            true,  false, "a career may not begin with a blank"},
    {"Say \"Hi\"",                       false, false, "a quote would end the career file's text"},
    {"a/b",                              false, false, "slash"},
    {"a\\b",                             false, false, "backslash"},
    {"..",                               true,  false, "dots name a history file here, never a folder"},
    {"\xE5\xA4\xAA\xE9\x83\x8E",         true,  false, "CJK"},
    // " Season History.txt" (19 bytes) and a temporary's suffix (15 at most) leave 221 bytes of 255.
    {repeated("\xF0\x9F\x8F\x89", 55) + "a", true, false, "221 bytes: every file fits"},
    {repeated("\xF0\x9F\x8F\x89", 55) + "ab", false, false, "222 bytes: a history's temporary would not fit"},
    {repeated("\xF0\x9F\x8F\x89", 58),      false, false, "58 four-byte characters"},
    {repeated("\xF0\x9F\x8F\x89", 64),      false, false, "64 four-byte characters"},
    {repeated("\xE5\xA4\xAA", 64),           true,  false, "64 three-byte characters fit"},
};

}  // namespace

TEST(GameFiles, NamesKeepTheRulesOfStart) {
    for (const NameCase& c : kNames) {
        EXPECT_EQ(app::isPlayerName(c.name), c.player) << c.why;
        EXPECT_EQ(app::isCareerName(c.name), c.career) << c.why;
        // A name becomes a value only once it keeps its rules.
        EXPECT_EQ(app::PlayerName::from(c.name).has_value(), c.player) << c.why;
        EXPECT_EQ(app::CareerName::from(c.name).has_value(), c.career) << c.why;
    }
}

TEST(GameFiles, EachFileIsNamedAsTheGameNamesIt) {
    EXPECT_EQ(app::gameFileName(app::GameFile::Career, "Bob"), "Bob.qzs");
    EXPECT_EQ(app::gameFileName(app::GameFile::Fixture, "Bob"), "BobFixture.qzf");
    EXPECT_EQ(app::gameFileName(app::GameFile::Results, "Bob"), "BobResults.qzr");
    EXPECT_EQ(app::gameFileName(app::GameFile::SeasonHistory, "Gold Hoop"), "Gold Hoop Season History.txt");
    EXPECT_EQ(app::gameFileName(app::GameFile::CareerHistory, "Gold Hoop"), "Gold Hoop Career History.txt");
}

TEST(GameFiles, APathIsInTheCurrentFolderAndNoNameThatCouldLeaveItIsEverHeld) {
    const auto here = std::filesystem::current_path();
    EXPECT_EQ(app::gameFilePath(app::GameFile::Fixture, *app::CareerName::from("My Career")),
              here / "My CareerFixture.qzf");
    EXPECT_EQ(app::gameFilePath(app::GameFile::SeasonHistory, *app::PlayerName::from("Jos\xC3\xA9")),
              here / "Jos\xC3\xA9 Season History.txt");
    for (const char* unsafe : {"", "../Bob", "/tmp/Bob", "sub\\Bob", "a/b", ".", ".."}) {
        EXPECT_FALSE(app::CareerName::from(unsafe).has_value()) << unsafe;
    }
    for (const char* unsafe : {"", "../Bob", "a/b", "sub\\Bob"}) {
        EXPECT_FALSE(app::PlayerName::from(unsafe).has_value()) << unsafe;
    }
}

// The game deletes and writes over files alone; a link stands for what it names.
TEST(GameFiles, WhatStandsUnderANameIsAFileOnlyForARegularFileOrALinkToOne) {
    using app::Standing;
    using testgame::Planted;
    const testgame::TemporaryFolder folder("standing");
    testgame::plant("file", Planted::OtherFile);
    testgame::plant("folder", Planted::Folder);
    testgame::plant("pipe", Planted::Fifo);
    testgame::plant("socket", Planted::Socket);
    std::filesystem::create_symlink("file", "link to file");
    std::filesystem::create_symlink("folder", "link to folder");
    std::filesystem::create_symlink("gone", "link to nothing");
    const std::pair<const char*, Standing> cases[] = {
        {"missing", Standing::Nothing},  {"file", Standing::File},         {"link to file", Standing::File},
        {"link to nothing", Standing::Nothing}, {"folder", Standing::NoFile}, {"link to folder", Standing::NoFile},
        {"pipe", Standing::NoFile},      {"socket", Standing::NoFile},     {"/dev/null", Standing::NoFile},
    };
    for (const auto& [name, standing] : cases) {
        EXPECT_EQ(app::standingAt(name).value(), standing) << name;
    }
    // A look the system refuses, at a link to itself: its error number says why.
    std::filesystem::create_symlink("loop", "loop");
    const forms::Result<Standing> loop = app::standingAt("loop");
    ASSERT_FALSE(loop.ok());
    EXPECT_EQ(loop.error().systemError(), ELOOP);
}

namespace {

namespace fs = std::filesystem;

// A name in the way, as a message would give it, or "" for none.
std::string wayOf(std::initializer_list<app::FileStep> steps, const app::CareerFiles& files) {
    const std::optional<app::InTheWay> found = app::inTheWay(steps, files);
    return found ? found->file + " " + found->why : "";
}

}  // namespace

// A step that writes or deletes must be able to write in the folder: one closed to the player is in the
// way of every such step, named whole, before any name in it; a step that only reads passes.
TEST(GameFiles, AFolderClosedToWritingIsInTheWayOfEveryStepThatWrites) {
    using enum app::FileStep;
    const testgame::TemporaryFolder work("writeAccess");
    const fs::path folder = work.path() / "closed";
    fs::create_directory(folder);
    std::ofstream(folder / "career1Fixture.qzf") << "fixture";
    fs::permissions(folder, fs::perms(0555));
    const app::CareerFiles files{.folder = folder, .career = *app::CareerName::from("career1")};
    const std::string closed = folder.string() + " cannot be written in (Permission denied)";
    {
        const testgame::BoundByFileModes bound;
        for (const app::FileStep step : {NewCareerStart, NewSeason, RoundFinish, FinalsDraw, DraftOpening, Save}) {
            EXPECT_EQ(wayOf({step}, files), closed) << static_cast<int>(step);
        }
        // Before the fixture that PLAY reads and finds missing, in the career's own.
        EXPECT_EQ(wayOf({Play, RoundFinish}, {.folder = folder, .career = *app::CareerName::from("other")}), closed);
        const std::optional<app::InTheWay> found = app::inTheWay({Save}, files);
        ASSERT_TRUE(found.has_value());
        // The player's own folder he opens again himself.
        EXPECT_EQ(app::refusalText(*found, "the round cannot be finished"),
                  "The folder " + closed + ": the round cannot be finished. Let yourself write in it: chmod u+wx " +
                      folder.string() + ".");
        EXPECT_EQ(wayOf({Play}, files), "");
    }
    // The game's own folder is named whole too.
    ASSERT_TRUE(forms::enterGameFolder(folder).ok());
    {
        const testgame::BoundByFileModes bound;
        EXPECT_EQ(wayOf({Save}, {.career = *app::CareerName::from("career1")}), closed);
    }
    ASSERT_TRUE(forms::enterGameFolder(work.path()).ok());
    fs::permissions(folder, fs::perms(0755));
    EXPECT_EQ(wayOf({Save, RoundFinish}, files), "");
}

// A folder on a read-only mount is closed to every user, root too.
TEST(GameFiles, AFolderOnAReadOnlyMountIsInTheWayOfAStepThatWrites) {
    const testgame::TemporaryFolder work("writeAccess");
    const fs::path folder = work.path() / "mounted";
    fs::create_directory(folder);
    const testgame::ReadOnlyMount mount(folder);
    if (!mount.mounted()) {
        GTEST_SKIP() << testgame::kNoMountNamespace;
    }
    const app::CareerFiles files{.folder = folder, .career = *app::CareerName::from("career1")};
    EXPECT_EQ(wayOf({app::FileStep::NewCareerStart}, files), folder.string() + " cannot be written in (Read-only file "
                                                                               "system)");
    EXPECT_EQ(wayOf({app::FileStep::Play}, files), "career1Fixture.qzf is missing");
}

namespace {

// The career's three files, each closed to writing, in a folder of the player's own.
app::CareerFiles closedFilesIn(const testgame::TemporaryFolder& work) {
    const fs::path own = work.path() / "own";
    fs::create_directory(own);
    for (const char* name : {"career1.qzs", "career1Fixture.qzf", "career1Results.qzr"}) {
        std::ofstream(own / name) << "kept";
        fs::permissions(own / name, fs::perms(0444));
    }
    return {.folder = own, .career = *app::CareerName::from("career1")};
}

}  // namespace

// Each name a step replaces must be one the player may write: the write goes by a rename, which would undo
// what keeps it from being changed. Where a step only reads a name, the name is no fault.
TEST(GameFiles, ANameTheStepReplacesMustBeWritable) {
    using enum app::FileStep;
    const testgame::TemporaryFolder work("writeAccess");
    const app::CareerFiles files = closedFilesIn(work);
    const testgame::BoundByFileModes bound;
    EXPECT_EQ(wayOf({NewCareerStart}, files), "career1.qzs cannot be replaced (Permission denied)");
    // PLAY reads the fixture; the Finish reads the results first, then replaces them.
    EXPECT_EQ(wayOf({Play}, files), "");
    EXPECT_EQ(wayOf({Play, RoundFinish}, files), "career1Results.qzr cannot be replaced (Permission denied)");
}

// Root's own power to write over a file stands, as the system's would.
TEST(GameFiles, ANameClosedToWritingIsNoFaultToRoot) {
    if (!testgame::goesOnAsRoot()) {
        return;
    }
    const testgame::TemporaryFolder work("writeAccess");
    EXPECT_EQ(wayOf({app::FileStep::NewCareerStart}, closedFilesIn(work)), "");
}

// The folder the game holds, entered by another path to it (a career loaded from there through a link), is
// still the one every file call goes through: a folder put under that path later is not written in.
TEST(GameFiles, TheHeldFolderEnteredByAnotherPathIsStillTheOneWrittenIn) {
    const testgame::TemporaryFolder work("heldByAnotherPath");
    const fs::path held = work.path() / "held";
    const fs::path another = work.path() / "another";
    fs::create_directory(held);
    fs::create_directory_symlink(held, another);
    {
        const forms::Descriptor folder(::open(held.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        forms::holdGameFolder(held, folder.number());
    }
    ASSERT_TRUE(forms::enterGameFolder(another).ok());
    fs::rename(held, work.path() / "moved");
    fs::create_directory(held);
    const forms::Result<forms::Written> written = forms::writeWholeFile(forms::gamePath("career1.qzs"), "\"a\"\r\n");
    forms::holdGameFolder({}, -1);
    ASSERT_TRUE(written.ok()) << written.error().what();
    EXPECT_TRUE(fs::exists(work.path() / "moved" / "career1.qzs"));
    EXPECT_TRUE(fs::is_empty(held));
}

// Where others may put names, no name a step touches may be another's; another's file in a folder of the
// player's own that only he may write in is no fault. Another's file here is one the player may write,
// so that only its owner stands in the way.
TEST(GameFiles, ANameTheStepReplacesInASharedFolderMustBeThePlayers) {
    using enum app::FileStep;
    const testgame::TemporaryFolder work("writeAccess");
    testgame::OtherUser other;
    if (other.unavailable()) {
        GTEST_SKIP() << *other.unavailable();
    }
    const app::CareerName career = *app::CareerName::from("career1");
    const fs::path shared = work.path() / "shared";
    fs::create_directory(shared);
    std::ofstream(shared / "career1Results.qzr") << "another's";
    std::ofstream(shared / "career1Fixture.qzf") << "the season's";
    std::ofstream(shared / "career1.qzs") << "mine";
    ASSERT_EQ(::chmod((shared / "career1Results.qzr").c_str(), 0666), 0);
    ASSERT_TRUE(other.handOver(shared / "career1Results.qzr")) << *other.unavailable();
    const app::CareerFiles files{.folder = shared, .career = career};
    // The player's folder: another's file in it is his to replace.
    EXPECT_EQ(wayOf({RoundFinish}, files), "");
    // The player's folder where others may put names (sticky, as 1777 or 1770): another's name there is in
    // the way of every step that touches it, a link of his to the player's own file too, and the player
    // may take it out of the way himself.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string others = " belongs to another user, in a folder of yours where others may put their own names";
    EXPECT_EQ(wayOf({RoundFinish}, files), "career1Results.qzr" + others);
    EXPECT_EQ(app::inTheWay({RoundFinish}, files)->mend,
              "Take it out of the way, or copy the career to a folder of your own, and load it from there.");
    fs::remove(shared / "career1Fixture.qzf");
    fs::create_symlink("career1.qzs", shared / "career1Fixture.qzf");
    EXPECT_EQ(wayOf({Play}, files), "");
    ASSERT_TRUE(other.handOver(shared / "career1Fixture.qzf")) << *other.unavailable();
    EXPECT_EQ(wayOf({Play}, files), "career1Fixture.qzf" + others);
    // Under the noted temporary's name, another's file is nobody's temporary: the season's end passes it
    // over, unopened, and goes on.
    const std::string noted = "Sam Lee Season History.txt.4242-0.tmp";
    std::ofstream(shared / noted) << "his";
    ASSERT_TRUE(other.handOver(shared / noted)) << *other.unavailable();
    const app::CareerFiles ending{.folder = shared, .player = app::PlayerName::from("Sam Lee"), .notedTemporary = noted};
    EXPECT_EQ(wayOf({SeasonEnd}, ending), "");
    ASSERT_EQ(::chmod(shared.c_str(), 0755), 0);
    // Another's sticky folder is his, whose owner may take any name out of it: no step goes on there.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_TRUE(other.handOver(shared)) << *other.unavailable();
    EXPECT_EQ(wayOf({Save}, files), shared.string() + " belongs to another user");
    ASSERT_TRUE(other.handBack(shared)) << *other.unavailable();
}

// In root's sticky folder (as /tmp), another's file stands in the way of a player who is not root, as it
// stands in the way of the system's rename over it; the player's own file there is no fault.
TEST(GameFiles, ANameTheStepReplacesInRootsSharedFolderMustBeThePlayers) {
    if (!testgame::goesOnAsRootBesideOthers()) {
        return;
    }
    testgame::BesideOthers beside;
    if (const std::optional<std::string> why = beside.unavailable()) {
        GTEST_SKIP() << *why;
    }
    const fs::path& shared = beside.shared.path();
    testgame::OtherUser& other = beside.other;
    const app::CareerFiles files{.folder = shared, .career = *app::CareerName::from("career1")};
    const fs::path results = shared / "career1Results.qzr";
    // One the player may write, so that only its owner stands in the way.
    ASSERT_TRUE(other.acts([&] {
        const int fd = ::open(results.c_str(), O_CREAT | O_WRONLY, 0666);
        return ::fchmod(fd, 0666) == 0 && ::close(fd) == 0;
    })) << *other.unavailable();
    testgame::ActingAsPlayer playing;
    // The Finish reads the season's fixture too: the player's own.
    std::ofstream(shared / "career1Fixture.qzf") << "the season's";
    EXPECT_EQ(wayOf({app::FileStep::RoundFinish}, files),
              "career1Results.qzr belongs to another user, in a folder where only a file's owner may replace it");
    const fs::path written = shared / "career1Results.qzr.written";
    std::ofstream(written) << "mine";
    EXPECT_NE(::rename(written.c_str(), results.c_str()), 0);
    EXPECT_EQ(errno, EPERM);
    playing.asRoot([&] { EXPECT_TRUE(other.acts([&] { return ::unlink(results.c_str()) == 0; })); });
    ASSERT_EQ(::rename(written.c_str(), results.c_str()), 0) << std::strerror(errno);
    EXPECT_EQ(wayOf({app::FileStep::RoundFinish}, files), "");
}

// A file is larger than any game file only past the bound: one of exactly kMaxGameFileBytes is read.
TEST(GameFiles, AFileOfExactlyTheBoundIsNoObstacleAndOneByteMoreIs) {
    const testgame::TemporaryFolder folder("bound");
    const app::CareerFiles files{.career = app::CareerName::from("bound")};
    // The Finish reads the fixture too, which is no obstacle here.
    std::ofstream("boundFixture.qzf") << "fixture";
    std::ofstream("boundResults.qzr", std::ios::binary) << std::string(forms::kMaxGameFileBytes, 'x');
    EXPECT_FALSE(app::inTheWay({app::FileStep::RoundFinish}, files).has_value());
    std::ofstream("boundResults.qzr", std::ios::binary | std::ios::app) << 'x';
    const std::optional<app::InTheWay> found = app::inTheWay({app::FileStep::RoundFinish}, files);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->file, "boundResults.qzr");
    EXPECT_EQ(found->why, "is larger than any game file (over 1048576 bytes)");
}

// Under the watch, each file call is held to the row of the innermost step running: what the row lists
// passes, in the way the row lists it, and anything else is kept in words, as is a call made while no
// step runs.
TEST(GameFiles, AWatchedFileCallPassesOnlyWhereTheRunningStepsRowListsIt) {
    using app::FileStep;
    const testgame::TemporaryFolder folder("watch");
    const app::CareerFiles files{.career = app::CareerName::from("w"), .player = app::PlayerName::from("Sam Lee")};
    std::ofstream("wFixture.qzf") << "\"a\"\r\n";
    std::ofstream("wResults.qzr") << "\"a\"\r\n";
    fileWatch::watchStepFiles(true);
    {
        const app::StepRun play(FileStep::Play, files);
        (void)forms::readWholeFile("wFixture.qzf");
        (void)forms::readWholeFile("wResults.qzr");
        (void)forms::writeWholeFile("wFixture.qzf", "\"b\"\r\n");
        {
            const app::StepRun finish(FileStep::RoundFinish, files);
            (void)forms::readWholeFile("wResults.qzr");
            (void)forms::writeWholeFile("wResults.qzr", "\"b\"\r\n");
            (void)forms::removeFileIfPresent("wResults.qzr");
        }
        const app::StepRun start(FileStep::NewCareerStart, files);
        (void)forms::removeFileIfPresent("wResults.qzr");
        (void)forms::removeFileIfPresent("w Season History.txt");
    }
    (void)forms::readWholeFile("wFixture.qzf");
    // A temporary's name is drawn at random: the calls are compared with its random part put in words.
    std::vector<std::string> kept = fileWatch::takeUnlistedFileCalls();
    for (std::string& call : kept) {
        call = std::regex_replace(call, std::regex(R"(\.[0-9a-z]{10}\.tmp )"), ".RANDOM.tmp ");
    }
    EXPECT_EQ(kept,
              (std::vector<std::string>{
                  "read wResults.qzr during PLAY",
                  "create wFixture.qzf.RANDOM.tmp during PLAY",
                  "write wFixture.qzf.RANDOM.tmp during PLAY",
                  "flush wFixture.qzf.RANDOM.tmp during PLAY",
                  "close wFixture.qzf.RANDOM.tmp during PLAY",
                  "rename wFixture.qzf during PLAY",
                  "flush the folder during PLAY",
                  "delete wResults.qzr during a round's Finish",
                  "delete w Season History.txt during New Career's Start",
                  "read wFixture.qzf while no step runs",
              }));
    EXPECT_TRUE(fileWatch::takeUnlistedFileCalls().empty());
    fileWatch::watchStepFiles(false);
    (void)forms::readWholeFile("wFixture.qzf");
    EXPECT_TRUE(fileWatch::takeUnlistedFileCalls().empty());
}

// Under the watch, a step that runs in an action whose guard asked about other steps, but not about it, is
// kept; one asked about passes, and so does a step in an action that asked nothing (a test's arranging), a
// step that names no file of its row, and the steps that have no guard. Each take starts a new action.
TEST(GameFiles, AWatchedStepPassesOnlyWhereItsActionsGuardAskedAboutIt) {
    using app::FileStep;
    const testgame::TemporaryFolder folder("asked");
    const app::CareerFiles files{.career = app::CareerName::from("a")};
    std::ofstream("aFixture.qzf") << "\"a\"\r\n";
    fileWatch::watchStepFiles(true);
    const auto runs = [&files](std::initializer_list<FileStep> steps) {
        for (FileStep step : steps) {
            const app::StepRun run(step, files);
        }
    };
    (void)app::inTheWay({FileStep::RoundFinish, FileStep::Save}, files);
    runs({FileStep::RoundFinish, FileStep::Save, FileStep::FinalsDraw, FileStep::LoadCareer, FileStep::ResultsView});
    {
        const app::StepRun unnamed(FileStep::SeasonEnd, {});
    }
    EXPECT_EQ(fileWatch::takeUnlistedFileCalls(),
              std::vector<std::string>{"a finals week's draw runs without its guard having asked about it"});
    runs({FileStep::FinalsDraw, FileStep::Play});
    EXPECT_TRUE(fileWatch::takeUnlistedFileCalls().empty());
    fileWatch::watchStepFiles(false);
}
