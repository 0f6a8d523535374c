// The game's files: quoted CRLF lines, atomic replacement, appends and the strict reader.
#include "forms/textfile.h"

#include "fileWatch.h"
#include "support/plantedFault.h"
#include "support/powers.h"
#include "support/socket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace forms;
using fileWatch::FileFault;
using testgame::PlantedFault;

namespace {

class TextFile : public testing::Test {
protected:
    void SetUp() override {
        m_home = fs::current_path();
        m_folder = fs::temp_directory_path() / ("veltrick-files-" + std::to_string(::getpid()) +
                                                 "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
        fs::current_path(m_folder);
    }
    void TearDown() override {
        fs::current_path(m_home);
        fs::remove_all(m_folder);
    }
    // The folder's entries by name, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string slurp(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    fs::path m_home;
    fs::path m_folder;
};

// A full disk for the writes made while it lives.
class WriteLimit {
public:
    explicit WriteLimit(std::size_t bytes) { fileWatch::limitWrittenBytes(bytes); }
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;
    ~WriteLimit() { fileWatch::limitWrittenBytes(std::nullopt); }
};

}  // namespace

TEST_F(TextFile, WritesValuesOnePerLineWithCrlf) {
    RecordWriter writer;
    writer.quoted("Geelong").number("15000").flag(true).flag(false).quoted("");
    ASSERT_TRUE(writeWholeFile(gamePath("Test.qzs"), writer.contents()).ok());
    EXPECT_EQ(slurp("Test.qzs"), "\"Geelong\"\r\n15000\r\n#TRUE#\r\n#FALSE#\r\n\"\"\r\n");
    EXPECT_EQ(gamePath("Test.qzs"), fs::current_path() / "Test.qzs");
}

TEST_F(TextFile, AWholeFileReplacesTheOldOneAndLeavesNoTemporary) {
    ASSERT_TRUE(writeWholeFile(gamePath("Career.qzs"), "old\r\n").ok());
    ASSERT_TRUE(writeWholeFile(gamePath("Career.qzs"), "new\r\n").ok());
    EXPECT_EQ(slurp("Career.qzs"), "new\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"Career.qzs"});
}

TEST_F(TextFile, AWriteCutShortKeepsTheOldFileAndLeavesNoTemporary) {
    ASSERT_TRUE(writeWholeFile(gamePath("Career.qzs"), "old\r\n").ok());
    for (std::size_t limit : {std::size_t{0}, std::size_t{3}}) {
        WriteLimit full(limit);
        const auto written = writeWholeFile(gamePath("Career.qzs"), "new contents\r\n");
        ASSERT_FALSE(written.ok()) << limit;
        EXPECT_NE(std::string(written.error().what()).find("Career.qzs"), std::string::npos);
        EXPECT_THROW(written.value(), FileError);
        EXPECT_EQ(slurp("Career.qzs"), "old\r\n");
        EXPECT_EQ(entries(), std::vector<std::string>{"Career.qzs"});
    }
}

TEST_F(TextFile, AFailedRenameKeepsWhatStandsThereAndLeavesNoTemporary) {
    fs::create_directories("Career.qzs/inside");  // nothing can be renamed over a folder that holds something
    EXPECT_FALSE(writeWholeFile(gamePath("Career.qzs"), "new\r\n").ok());
    EXPECT_TRUE(fs::is_directory("Career.qzs/inside"));
    EXPECT_EQ(entries(), std::vector<std::string>{"Career.qzs"});
}

TEST_F(TextFile, AnAppendCutShortLeavesTheFileAsItWas) {
    // The finals groups go to the end of the fixture: a full disk must not leave a torn last line.
    ASSERT_TRUE(writeWholeFile(gamePath("Fixture.qzf"), "\"Geelong\"\r\n").ok());
    {
        WriteLimit full(20);
        EXPECT_FALSE(appendToFile(gamePath("Fixture.qzf"), "\"Carlton\"\r\n\"Essendon\"\r\n").ok());
    }
    EXPECT_EQ(slurp("Fixture.qzf"), "\"Geelong\"\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"Fixture.qzf"});
}

TEST_F(TextFile, LinksAtTheTemporaryNamesAreNeitherFollowedNorDeleted) {
    fs::create_directory("elsewhere");
    std::ofstream("elsewhere/target", std::ios::binary) << "precious";
    const fs::path target = m_folder / "elsewhere" / "target";
    const fs::path career = gamePath("Career.qzs");
    // Names older writes used: a fixed one, and a process's first two tries.
    const std::string pid = std::to_string(::getpid());
    const std::vector<fs::path> planted = {fs::path("Career.qzs.tmp"), fs::path("Career.qzs." + pid + "-0.tmp"),
                                           fs::path("Career.qzs." + pid + "-1.tmp")};
    for (const fs::path& link : planted) {
        fs::create_symlink(target, link);
    }
    {
        WriteLimit full(2);  // a failed write's clean-up must delete only its own temporary
        EXPECT_FALSE(writeWholeFile(career, "cut\r\n").ok());
    }
    ASSERT_TRUE(writeWholeFile(career, "new\r\n").ok());
    EXPECT_EQ(slurp(career), "new\r\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(career)));
    EXPECT_EQ(slurp(target), "precious");
    for (const fs::path& link : planted) {
        EXPECT_TRUE(fs::is_symlink(link)) << link;
    }
    EXPECT_EQ(entries().size(), 2 + planted.size());
}

// A temporary's name holds a random part drawn afresh for each try, so that no name a write will try can be
// taken before it tries it: a name taken since it was drawn costs only another draw. A write gives up, with
// the system's "File exists", only once every try found its name taken, and what stood under a taken name
// stays as it was.
TEST_F(TextFile, ATemporarysNameIsDrawnAfreshAndATakenOneCostsOnlyAnotherDraw) {
    const fs::path career = gamePath("Career.qzs");
    const std::regex drawn(R"(Career\.qzs\.[0-9a-z]{10}\.tmp)");
    std::set<std::string> everyName;
    for (const int taken : {0, 3, kTemporaryAttempts}) {
        ASSERT_TRUE(writeWholeFile(career, "old\r\n").ok());
        std::vector<std::string> tried;
        fileWatch::beforeEachFileCall([&](std::string_view call, const fs::path& path) {
            if (call != "create") {
                return;
            }
            tried.push_back(path.filename().string());
            if (static_cast<int>(tried.size()) <= taken) {
                std::ofstream(path, std::ios::binary) << "taken";
            }
        });
        const Result<Written> written = writeWholeFile(career, "new\r\n");
        fileWatch::beforeEachFileCall(nullptr);
        ASSERT_EQ(tried.size(), static_cast<std::size_t>(std::min(taken + 1, kTemporaryAttempts))) << taken;
        for (const std::string& name : tried) {
            EXPECT_TRUE(std::regex_match(name, drawn) && isTemporaryOf(career, name)) << name;
            EXPECT_TRUE(everyName.insert(name).second) << name << " drawn twice";
        }
        if (taken < kTemporaryAttempts) {
            ASSERT_TRUE(written.ok()) << taken << ": " << written.error().what();
            EXPECT_EQ(slurp(career), "new\r\n");
        } else {
            ASSERT_FALSE(written.ok());
            EXPECT_EQ(written.error().systemError(), EEXIST) << written.error().what();
            EXPECT_EQ(slurp(career), "old\r\n");
        }
        for (int name = 0; name < taken; ++name) {
            EXPECT_EQ(slurp(tried[static_cast<std::size_t>(name)]), "taken");
            fs::remove(tried[static_cast<std::size_t>(name)]);
        }
        EXPECT_EQ(entries(), std::vector<std::string>{"Career.qzs"}) << taken;
    }
}

TEST_F(TextFile, ALinkAtTheFilesOwnNameIsReplacedNotWrittenThrough) {
    std::ofstream("target", std::ios::binary) << "precious";
    fs::create_symlink(m_folder / "target", "Career.qzs");
    ASSERT_TRUE(writeWholeFile(gamePath("Career.qzs"), "new\r\n").ok());
    EXPECT_FALSE(fs::is_symlink("Career.qzs"));
    EXPECT_EQ(slurp("Career.qzs"), "new\r\n");
    EXPECT_EQ(slurp("target"), "precious");
}

// A player may keep a game file elsewhere and link it into the folder: a read follows the link to the
// file it names, with the same refusals as at the file's own name, and a write then replaces the link.
TEST_F(TextFile, AGameFileIsReadThroughALinkToWhatItNames) {
    std::ofstream("target", std::ios::binary) << "\"Geelong\"\r\n";
    fs::create_symlink(m_folder / "target", "Career.qzs");
    EXPECT_EQ(readWholeFile(gamePath("Career.qzs")).value(), "\"Geelong\"\r\n");
    auto reader = RecordReader::open(gamePath("Career.qzs"));
    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader->text().value(), "Geelong");
    ASSERT_TRUE(appendToFile(gamePath("Career.qzs"), "\"Carlton\"\r\n").ok());
    EXPECT_FALSE(fs::is_symlink("Career.qzs"));
    EXPECT_EQ(slurp("Career.qzs"), "\"Geelong\"\r\n\"Carlton\"\r\n");
    EXPECT_EQ(slurp("target"), "\"Geelong\"\r\n");
    // A link to a pipe is refused without waiting, and a link to nothing is a missing file.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    fs::create_symlink(m_folder / "pipe", "Fixture.qzf");
    const auto piped = readWholeFile(gamePath("Fixture.qzf"));
    ASSERT_FALSE(piped.ok());
    EXPECT_EQ(std::string(piped.error().what()), "cannot read Fixture.qzf: not a regular file");
    fs::create_symlink(m_folder / "nothing", "Results.qzr");
    EXPECT_EQ(readWholeFileOrNothing(gamePath("Results.qzr")).value(), "");
    const auto missing = readWholeFile(gamePath("Results.qzr"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().systemError(), ENOENT);
}

TEST_F(TextFile, AppendsThroughTheReplaceAndDeletesAMissingFileQuietly) {
    ASSERT_TRUE(appendToFile(gamePath("Results.qzr"), "\"a\"\r\n").ok());
    ASSERT_TRUE(appendToFile(gamePath("Results.qzr"), "\"b\"\r\n").ok());
    EXPECT_EQ(slurp("Results.qzr"), "\"a\"\r\n\"b\"\r\n");
    ASSERT_TRUE(removeFileIfPresent(gamePath("Results.qzr")).ok());
    EXPECT_FALSE(fs::exists("Results.qzr"));
    EXPECT_TRUE(removeFileIfPresent(gamePath("Results.qzr")).ok());
}

// A delete takes a name alone: a link goes and its file stays, and a folder under the name, even an empty
// one, is the player's and stays, with the system's reason.
TEST_F(TextFile, ADeleteTakesALinkNotItsFileAndNeverAFolder) {
    std::ofstream("Kept.txt") << "mine";
    fs::create_symlink("Kept.txt", "Results.qzr");
    ASSERT_TRUE(removeFileIfPresent(gamePath("Results.qzr")).ok());
    EXPECT_FALSE(fs::exists(fs::symlink_status("Results.qzr")));
    EXPECT_EQ(slurp("Kept.txt"), "mine");
    fs::create_directory("Career.qzs");
    const Result<void> removed = removeFileIfPresent(gamePath("Career.qzs"));
    ASSERT_FALSE(removed.ok());
    EXPECT_EQ(std::string(removed.error().what()), "could not delete Career.qzs: Is a directory");
    EXPECT_TRUE(fs::is_directory("Career.qzs"));
}

TEST_F(TextFile, AnAppendStartsOnALineOfItsOwn) {
    struct Case {
        const char* old;
        const char* why;
    };
    for (const Case& c : {Case{"\"a\"", "no line end"}, Case{"\"a\"\r", "half a line end"},
                          Case{"\"a\"\r\n\r\n", "one trailing empty line"}}) {
        std::ofstream("History.txt", std::ios::binary | std::ios::trunc) << c.old;
        ASSERT_TRUE(appendToFile(gamePath("History.txt"), "\"b\"\r\n").ok()) << c.why;
        EXPECT_EQ(slurp("History.txt"), "\"a\"\r\n\"b\"\r\n") << c.why;
    }
}

TEST_F(TextFile, ANamedPipeIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo("Fixture.qzf", 0600), 0);
    const auto read = RecordReader::open(gamePath("Fixture.qzf"));
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(std::string(read.error().what()), "cannot read Fixture.qzf: not a regular file");
    EXPECT_FALSE(appendToFile(gamePath("Fixture.qzf"), "\"a\"\r\n").ok());
    EXPECT_TRUE(fs::is_fifo("Fixture.qzf"));
    fs::create_directory("Results.qzr");
    EXPECT_FALSE(readWholeFile(gamePath("Results.qzr")).ok());
}

TEST_F(TextFile, NoFileLargerThanAGameFileIsReadOrWritten) {
    std::ofstream("Full.qzr", std::ios::binary) << std::string(kMaxGameFileBytes, 'x');
    const auto full = readWholeFile(gamePath("Full.qzr"));
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(full->size(), kMaxGameFileBytes);
    std::ofstream("Full.qzr", std::ios::binary | std::ios::app) << "x";
    const auto over = RecordReader::open(gamePath("Full.qzr"));
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(std::string(over.error().what()), "cannot read Full.qzr: larger than any game file (over 1048576 bytes)");
    EXPECT_FALSE(appendToFile(gamePath("Full.qzr"), "\"a\"\r\n").ok());
    EXPECT_FALSE(writeWholeFile(gamePath("Big.qzr"), std::string(kMaxGameFileBytes + 1, 'x')).ok());
    EXPECT_FALSE(fs::exists("Big.qzr"));
}

// A file that holds more than its size said when looked at, as one that grows between the look and the
// read does (the kernel's files say size 0 and hold their text), is read to its end within the reader's
// cap and found too large past it: the game's cap and a tool's alike. The file is one of the process's
// own, which is its user's wherever it runs: in a user namespace that maps no root, as a build root made
// by an ordinary user is, the kernel's other files belong to nobody the reader may trust.
TEST(TextFileWhole, AFileThatGrowsAfterTheLookIsReadToItsEndOrFoundTooLarge) {
    const fs::path grows = "/proc/self/comm";
    ASSERT_EQ(fs::file_size(grows), 0u);
    std::string name;
    std::getline(std::ifstream(grows), name);
    ASSERT_FALSE(name.empty());
    const std::string text = name + "\n";
    const WholeRead whole = readFileUpTo(grows, text.size());
    EXPECT_EQ(whole.found, WholeRead::Found::Contents);
    EXPECT_EQ(whole.contents, text);
    EXPECT_EQ(readFileUpTo(grows, text.size() - 1).found, WholeRead::Found::TooLarge);
    EXPECT_EQ(readWholeFile(grows).value(), text);
}

TEST_F(TextFile, ReadsBackWhatWasWritten) {
    RecordWriter writer;
    writer.quoted("Rover").number("-12.5").flag(true);
    ASSERT_TRUE(writeWholeFile(gamePath("Round.qzs"), writer.contents()).ok());
    auto reader = RecordReader::open(gamePath("Round.qzs"));
    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.value().text().value(), "Rover");
    EXPECT_EQ(reader.value().number().value(), -12.5);
    EXPECT_TRUE(reader.value().flag().value());
    EXPECT_TRUE(reader.value().atEnd());
}

TEST(TextFileRecordReader, ALastLineWithoutItsEndOrOneEmptyLineAfterItIsHarmless) {
    struct Case {
        const char* text;
        std::size_t values;  // 0: refused
        const char* why;
    };
    for (const Case& c : {
             Case{"\"a\"\r\n1", 2, "the last line has no line end"},
             Case{"\"a\"\r\n1\r", 2, "the last line ends with half a line end"},
             Case{"\"a\"\n1\n", 2, "bare line feeds"},
             Case{"\"a\"\r\n1\r\n\r\n", 2, "one trailing empty line"},
             Case{"\"a\"\r\n1\r\n\r\n\r\n", 0, "two trailing empty lines"},
             Case{"\"a\"\r\n\r\n1\r\n", 0, "an empty line between values"},
             Case{"\"a\"\r\n1\r\n ", 0, "a blank that is not a value at the end"},
         }) {
        const auto reader = RecordReader::fromText(c.text, "x");
        EXPECT_EQ(reader.ok(), c.values != 0) << c.why;
        if (reader.ok()) {
            EXPECT_EQ(reader->size(), c.values) << c.why;
        }
    }
}

TEST(TextFileRecordReader, RefusesMissingShortAndMalformedFiles) {
    EXPECT_FALSE(RecordReader::open("/nonexistent/Nothing.qzs").ok());
    EXPECT_FALSE(RecordReader::fromText("\"a\"\r\nbad line\r\n", "x").ok());
    EXPECT_FALSE(RecordReader::fromText("\"a\"b\"\r\n", "x").ok());     // a quote inside a text
    auto reader = RecordReader::fromText("\"a\"\r\n", "x");
    ASSERT_TRUE(reader.ok());
    EXPECT_FALSE(reader.value().number().ok());  // a text where a number should be
    EXPECT_TRUE(reader.value().text().ok());
    EXPECT_FALSE(reader.value().text().ok());  // short
    EXPECT_THROW(reader.value().text().value(), FileError);
}

TEST_F(TextFile, AnErrorAtAnyCallBeforeTheRenameKeepsTheOldFileAndOnlyAFailedFlushOfTheFolderLeavesTheNew) {
    ASSERT_TRUE(writeWholeFile(gamePath("Career.qzs"), "old\r\n").ok());
    int calls = 0;
    {
        PlantedFault none({.call = 0});
        ASSERT_TRUE(writeWholeFile(gamePath("Career.qzs"), "old\r\n").ok());
        calls = fileWatch::fileCalls();
    }
    ASSERT_EQ(calls, 6) << "create, write, flush, close, rename, flush of the folder";
    for (int call = 1; call <= calls; ++call) {
        for (int error : {ENOSPC, EIO}) {
            ASSERT_TRUE(writeWholeFile(gamePath("Career.qzs"), "old\r\n").ok());
            PlantedFault fault({.call = call, .kind = FileFault::Kind::Error, .error = error});
            const auto written = writeWholeFile(gamePath("Career.qzs"), "new\r\n");
            if (call < calls) {
                ASSERT_FALSE(written.ok()) << call;
                EXPECT_EQ(slurp("Career.qzs"), "old\r\n") << call;
            } else {
                // The rename has put the new file in place: the write is not lost, only not yet durable.
                ASSERT_TRUE(written.ok());
                EXPECT_EQ(written->notDurable, "could not flush the folder of Career.qzs: " + std::string(std::strerror(error)));
                EXPECT_EQ(slurp("Career.qzs"), "new\r\n");
            }
            EXPECT_EQ(entries(), std::vector<std::string>{"Career.qzs"}) << call;
        }
    }
}

TEST_F(TextFile, APreparedWriteTouchesTheFileOnlyAtItsCommitAndNoTemporaryOutlivesItUnlessKept) {
    ASSERT_TRUE(writeWholeFile(gamePath("History.txt"), "old\r\n").ok());
    {
        PreparedWrite prepared = std::move(prepareWholeFile(gamePath("History.txt"), "new\r\n").value());
        const std::string temporary = prepared.temporary().filename().string();
        EXPECT_TRUE(isTemporaryOf(gamePath("History.txt"), temporary)) << temporary;
        EXPECT_EQ(slurp("History.txt"), "old\r\n");
        EXPECT_EQ(slurp(temporary), "new\r\n");
    }
    EXPECT_EQ(entries(), std::vector<std::string>{"History.txt"}) << "a write dropped before its commit";
    {
        PreparedWrite prepared = std::move(prepareWholeFile(gamePath("History.txt"), "new\r\n").value());
        ASSERT_TRUE(prepared.commit().ok());
    }
    EXPECT_EQ(slurp("History.txt"), "new\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"History.txt"});
    // A rename that fails keeps the temporary only when the caller asked; then its removal tells it stood.
    std::string temporary;
    for (const bool keep : {false, true}) {
        PreparedWrite prepared = std::move(prepareWholeFile(gamePath("History.txt"), "newer\r\n").value());
        temporary = prepared.temporary().filename().string();
        if (keep) {
            prepared.keepTemporaryOnFailure();
        }
        PlantedFault fault({.call = 1, .kind = FileFault::Kind::Error, .error = EIO});
        EXPECT_FALSE(prepared.commit().ok());
        EXPECT_EQ(slurp("History.txt"), "new\r\n");
        EXPECT_EQ(fs::exists(temporary), keep);
    }
    EXPECT_EQ(removeTemporaryOf(gamePath("History.txt"), temporary).value(), true);
    EXPECT_EQ(removeTemporaryOf(gamePath("History.txt"), temporary).value(), false);
    // A name that is no temporary of the file deletes nothing.
    for (const char* name : {"History.txt", "Other.txt.1-0.tmp", "History.txt.1-0.tmp/../History.txt"}) {
        EXPECT_EQ(removeTemporaryOf(gamePath("History.txt"), name).value(), false) << name;
    }
    // Nor does a file's own name, where that ends as a temporary's does.
    EXPECT_FALSE(forms::isTemporaryOf(gamePath("Left.1-0.tmp"), "Left.1-0.tmp"));
    EXPECT_EQ(entries(), std::vector<std::string>{"History.txt"});
}

TEST_F(TextFile, ATemporaryIsReadOnlyWhereARegularFileStandsUnderItsName) {
    const fs::path file = gamePath("History.txt");
    const std::string name = "History.txt.77-0.tmp";
    const auto read = [&](std::string_view temporary) { return readTemporaryOf(file, temporary).value(); };
    EXPECT_EQ(read(name), std::nullopt) << "nothing there";
    std::ofstream("target", std::ios::binary) << "through a link\r\n";
    fs::create_symlink("target", name);
    EXPECT_EQ(read(name), std::nullopt) << "a link";
    fs::remove(name);
    fs::create_directory(name);
    EXPECT_EQ(read(name), std::nullopt) << "a folder";
    fs::remove(name);
    ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    EXPECT_EQ(read(name), std::nullopt) << "a pipe, without waiting";
    fs::remove(name);
    testgame::bindSocket(name);
    EXPECT_EQ(read(name), std::nullopt) << "a socket, which no open reaches";
    fs::remove(name);
    std::ofstream(name, std::ios::binary) << "held\r\n";
    EXPECT_EQ(read(name), "held\r\n");
    // A name that is no temporary of the file reads nothing, whatever stands there.
    std::ofstream("Other.txt.77-0.tmp", std::ios::binary) << "held\r\n";
    for (const char* other : {"History.txt", "Other.txt.77-0.tmp", "History.txt.77-0.tmp/../target"}) {
        EXPECT_EQ(read(other), std::nullopt) << other;
    }
    // A failure of the read itself is the caller's to see, with the file and the system's reason.
    PlantedFault fault({.call = 1, .kind = FileFault::Kind::Error, .error = EIO});
    const auto failed = readTemporaryOf(file, name);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(std::string(failed.error().what()), "cannot open " + name + ": " + std::strerror(EIO));
}

TEST_F(TextFile, ABatchPutsEachFileInPlaceAndFlushesTheFolderOnceAtItsEnd) {
    struct Case {
        const char* what;
        int failingCall;  // 0: none
        std::string notDurable;
    };
    // Three writes of five calls each (create, write, flush, close, rename), then the folder's flush.
    const Case cases[] = {
        {"no fault", 0, ""},
        {"the folder's flush fails", 16, "could not flush the folder: " + std::string(std::strerror(EIO))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlantedFault fault({.call = c.failingCall, .kind = FileFault::Kind::Error, .error = EIO});
        FolderFlushBatch batch;
        for (const char* name : {"a.qzf", "b.qzr", "c.qzs"}) {
            ASSERT_TRUE(writeWholeFile(gamePath(name), name).ok());
            EXPECT_EQ(slurp(name), name) << "in place before the batch ends";
        }
        EXPECT_EQ(fileWatch::fileCalls(), 15);
        EXPECT_EQ(batch.end().notDurable, c.notDurable);
        EXPECT_EQ(fileWatch::fileCalls(), 16);
    }
    // Outside a batch each write flushes the folder again.
    PlantedFault none({.call = 0});
    ASSERT_TRUE(writeWholeFile(gamePath("a.qzf"), "x").ok());
    EXPECT_EQ(fileWatch::fileCalls(), 6);
}

TEST_F(TextFile, TemporariesLeftByKilledWritesGoAtTheFilesNextWrite) {
    // Left two days ago, unless planted with another age.
    const auto plant = [](const std::string& name, std::chrono::minutes age = std::chrono::hours(48)) {
        std::ofstream(name, std::ios::binary) << "left";
        fs::last_write_time(name, fs::file_time_type::clock::now() - age);
    };
    // No process runs under a number this large, while process 1 always runs.
    plant("Career.qzs.99999999-0.tmp");
    plant("Career.qzs.99999998-12.tmp");
    plant("Career.qzs." + std::to_string(::getpid()) + "-3.tmp");
    plant("Career.qzs.1-0.tmp");                   // a running process may be writing it now
    plant("Other.qzs.99999999-0.tmp");             // another file's
    plant("Career.qzs.99999999-0.tmp.bak");        // no name the game forms
    plant("Career.qzs.x99999999-0.tmp");
    fs::create_symlink("Career.qzs.1-0.tmp", "Career.qzs.99999997-0.tmp");  // never a link
    fs::create_directory("Career.qzs.99999996-0.tmp");                     // nor a folder
    // A writer in another sandbox, container or computer is not seen here, whatever its number: while
    // its temporary is fresh it may be writing it now.
    plant("Career.qzs.99999995-0.tmp", std::chrono::minutes(0));
    plant("Career.qzs." + std::to_string(::getpid()) + "-4.tmp", std::chrono::minutes(0));
    // The hour pinned from both sides, ten minutes off it each way: far more than a slow run takes, and
    // a limit of half an hour or of a day fails one of the two.
    plant("Career.qzs.99999994-0.tmp", std::chrono::minutes(50));
    plant("Career.qzs.99999993-0.tmp", std::chrono::minutes(70));
    ASSERT_TRUE(writeWholeFile(gamePath("Career.qzs"), "new\r\n").ok());
    std::vector<std::string> kept = {"Career.qzs", "Career.qzs." + std::to_string(::getpid()) + "-4.tmp",
                                     "Career.qzs.1-0.tmp", "Career.qzs.99999994-0.tmp",
                                     "Career.qzs.99999995-0.tmp", "Career.qzs.99999996-0.tmp",
                                     "Career.qzs.99999997-0.tmp", "Career.qzs.99999999-0.tmp.bak",
                                     "Career.qzs.x99999999-0.tmp", "Other.qzs.99999999-0.tmp"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(entries(), kept);
}

TEST_F(TextFile, AReplaceAfterLinesKeepsTheLinesBeforeAndPutsTheRestOnce) {
    struct Case {
        const char* what;
        const char* held;
        const char* after;
    };
    const Case cases[] = {
        {"the lines kept and nothing after", "\"a\"\r\n\"b\"\r\n", "\"a\"\r\n\"b\"\r\n\"c\"\r\n"},
        {"what an earlier run put after them", "\"a\"\r\n\"b\"\r\n\"x\"\r\n\"y\"\r\n", "\"a\"\r\n\"b\"\r\n\"c\"\r\n"},
        {"fewer lines than kept, the last without its end", "\"a\"", "\"a\"\r\n\"c\"\r\n"},
        {"no file", nullptr, "\"c\"\r\n"},
    };
    for (const Case& c : cases) {
        fs::remove("Fixture.qzf");
        if (c.held != nullptr) {
            std::ofstream("Fixture.qzf", std::ios::binary) << c.held;
        }
        ASSERT_TRUE(replaceAfterLines(gamePath("Fixture.qzf"), 2, "\"c\"\r\n").ok()) << c.what;
        EXPECT_EQ(slurp("Fixture.qzf"), c.after) << c.what;
    }
}

namespace {

// A shared folder with the sticky bit of the player's own (as 1777, or 1770 with a group): another user
// may put names in it, and only he or the player take them away.
struct PlayersSharedFolder {
    testgame::OtherUserReaching reaching;
    fs::path path;
    PlayersSharedFolder() {
        if (!reaching.unavailable()) {
            path = reaching.folder.path() / "shared";
            fs::create_directory(path);
            fs::permissions(path, fs::perms(01777));
        }
    }
    // The other user, in a process of his own, does ACT; says whether it did what it meant to.
    bool othersAct(const std::function<bool()>& act) { return reaching.other.acts(act); }
    // A file of the player's alone beside the shared folder, holding kSecret, that the other user may
    // not read: the target of his links.
    static constexpr std::string_view kSecret = "the player's own\r\n";
    fs::path playersSecret() const {
        const fs::path secret = reaching.folder.path() / "secret";
        std::ofstream(secret) << kSecret;
        fs::permissions(secret, fs::perms(0600));
        return secret;
    }
    // The other user makes FILE, new, holding TEXT; says whether he did.
    bool othersFile(const fs::path& file, std::string_view text) {
        return othersAct([&] {
            const int fd = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
            const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            return fd >= 0 && ::close(fd) == 0 && written;
        });
    }
    uid_t othersId() const { return reaching.other.uid(); }
};

mode_t modeOf(const fs::path& path) {
    struct stat standing {};
    return ::lstat(path.c_str(), &standing) == 0 ? standing.st_mode & 07777 : 0;
}

uid_t ownerOf(const fs::path& path) {
    struct stat standing {};
    return ::lstat(path.c_str(), &standing) == 0 ? standing.st_uid : static_cast<uid_t>(-1);
}

}  // namespace

// Another user's link at a game file's name, in a folder of the player's where others may put names, is
// neither followed nor replaced nor deleted: every call on it fails as a call on another's name in /tmp
// does, and nothing of the player's file it names is read, or written anywhere.
TEST(TextFileOthersName, AnotherUsersLinkIsNeverFollowedReplacedOrDeleted) {
    PlayersSharedFolder shared;
    if (const std::optional<std::string> why = shared.reaching.unavailable()) {
        GTEST_SKIP() << *why;
    }
    const fs::path secret = shared.playersSecret();
    const fs::path career = shared.path / "career1Results.qzr";
    ASSERT_TRUE(shared.othersAct([&] { return ::symlink(secret.c_str(), career.c_str()) == 0; }));
    const auto refused = [](const FileError& error) { return error.systemError() == EPERM; };
    const Result<std::string> read = readWholeFileOrNothing(career);
    ASSERT_FALSE(read.ok()) << "read through his link: " << read.value();
    EXPECT_TRUE(refused(read.error())) << read.error().what();
    const Result<Written> appended = appendToFile(career, "\"a round\"\r\n");
    ASSERT_FALSE(appended.ok());
    EXPECT_TRUE(refused(appended.error())) << appended.error().what();
    const Result<Written> written = writeWholeFile(career, "\"a round\"\r\n");
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(refused(written.error())) << written.error().what();
    const Result<void> removed = removeFileIfPresent(career);
    ASSERT_FALSE(removed.ok());
    EXPECT_TRUE(refused(removed.error())) << removed.error().what();
    EXPECT_TRUE(fs::is_symlink(career));
    EXPECT_EQ(ownerOf(career), shared.othersId());
    for (const auto& entry : fs::directory_iterator(shared.path)) {
        EXPECT_TRUE(entry.path() == career) << "left " << entry.path();
    }
    EXPECT_EQ(readWholeFile(secret).value(), PlayersSharedFolder::kSecret);
}

// The sweep of a file's leftover temporaries takes only the player's own: another user's file under such
// a name, however old, stays where the player's folder lets others put names. Nor is it anybody's noted
// temporary, under a name of either form, even holding what the temporary would: it is neither read nor
// deleted.
TEST(TextFileOthersName, TheSweepOfLeftTemporariesLeavesAnotherUsersFile) {
    PlayersSharedFolder shared;
    if (const std::optional<std::string> why = shared.reaching.unavailable()) {
        GTEST_SKIP() << *why;
    }
    const fs::path file = shared.path / "career1Results.qzr";
    const fs::path his = shared.path / "career1Results.qzr.99999999-0.tmp";
    const fs::path mine = shared.path / "career1Results.qzr.99999998-0.tmp";
    const timespec threeHoursAgo{.tv_sec = ::time(nullptr) - 3 * 60 * 60, .tv_nsec = 0};
    const std::array<timespec, 2> times{threeHoursAgo, threeHoursAgo};
    ASSERT_TRUE(shared.othersAct([&] {
        const int fd = ::open(his.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        return fd >= 0 && ::close(fd) == 0 && ::utimensat(AT_FDCWD, his.c_str(), times.data(), 0) == 0;
    }));
    std::ofstream(mine) << "left";
    ASSERT_EQ(::utimensat(AT_FDCWD, mine.c_str(), times.data(), 0), 0);
    ASSERT_TRUE(writeWholeFile(file, "\"a round\"\r\n").ok());
    EXPECT_TRUE(fs::exists(his));
    EXPECT_EQ(ownerOf(his), shared.othersId());
    EXPECT_FALSE(fs::exists(mine));
    const fs::path drawn = shared.path / "career1Results.qzr.0123456789.tmp";
    ASSERT_TRUE(shared.othersFile(drawn, "\"a round\"\r\n"));
    for (const fs::path& name : {his, drawn}) {
        EXPECT_EQ(readTemporaryOf(file, name.filename().string()).value(), std::nullopt) << name;
        EXPECT_FALSE(removeTemporaryOf(file, name.filename().string()).value()) << name;
        EXPECT_EQ(ownerOf(name), shared.othersId()) << name;
    }
}

// A write's temporary is the player's alone until it takes the file's name: another user who reaches the
// folder cannot read it while it holds the new contents. In place, the file takes the mode the player's
// umask gives a new file.
TEST(TextFileOthersName, ATemporaryIsThePlayersAloneUntilItTakesItsName) {
    testgame::OtherUserReaching reaching;
    if (const std::optional<std::string> why = reaching.unavailable()) {
        GTEST_SKIP() << *why;
    }
    const fs::path file = reaching.folder.path() / "career1.qzs";
    fs::path temporary;
    bool looked = false;
    fileWatch::beforeEachFileCall([&](std::string_view call, const fs::path& path) {
        if (call == "create") {
            temporary = path;
        }
        if (call != "rename" || std::exchange(looked, true)) {
            return;
        }
        EXPECT_EQ(modeOf(temporary), 0600u);
        EXPECT_TRUE(reaching.other.acts([&] { return ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC) < 0 && errno == EACCES; }))
            << "another user read the temporary";
    });
    const Result<Written> written = writeWholeFile(file, "\"the player's\"\r\n");
    fileWatch::beforeEachFileCall(nullptr);
    ASSERT_TRUE(written.ok()) << written.error().what();
    ASSERT_TRUE(looked);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(modeOf(file), 0666u & ~mask);
}

// Another user who puts his name in place of the one a call looked at, between the look and the call,
// meets the refusal of a name of his that stood there before: a read reads nothing through his link, and a
// write's rename takes nothing of his, whether his name came before or after the rename's own look.
TEST(TextFileOthersName, AnotherUsersNamePutBetweenTheLookAndTheCallIsRefused) {
    PlayersSharedFolder shared;
    if (const std::optional<std::string> why = shared.reaching.unavailable()) {
        GTEST_SKIP() << *why;
    }
    const fs::path secret = shared.playersSecret();
    const fs::path career = shared.path / "career1Results.qzr";
    const fs::path mine = shared.path / "mine";
    std::ofstream(mine) << "\"a round\"\r\n";
    const auto hisLink = [&] { return shared.othersAct([&] { return ::symlink(secret.c_str(), career.c_str()) == 0; }); };
    const auto hisFile = [&] { return shared.othersFile(career, "his"); };
    enum class Seam { AfterTheLook, BeforeTheRename };
    struct Case {
        const char* what;
        std::function<void()> before;  // what stands under the name at the look, the player's
        Seam seam;
        std::function<bool()> his;      // the other user puts his name in its place; whether he did
        std::function<int()> step;      // the step's call; its error
    };
    const auto read = [&] {
        const Result<std::string> contents = readWholeFileOrNothing(career);
        return contents.ok() ? 0 : contents.error().systemError();
    };
    const auto write = [&] {
        const Result<Written> written = writeWholeFile(career, "\"the player's\"\r\n");
        return written.ok() ? 0 : written.error().systemError();
    };
    const Case cases[] = {
        {"a read of the player's file", [&] { std::ofstream(career) << "\"a round\"\r\n"; }, Seam::AfterTheLook,
         hisLink, read},
        {"a read through the player's link", [&] { fs::create_symlink(mine, career); }, Seam::AfterTheLook, hisLink,
         read},
        {"a write where nothing stood", [] {}, Seam::AfterTheLook, hisFile, write},
        {"a write's rename", [] {}, Seam::BeforeTheRename, hisFile, write},
    };
    for (const Case& c : cases) {
        c.before();
        bool came = false;
        const auto swap = [&] {
            if (std::exchange(came, true)) {
                return;
            }
            fs::remove(career);
            EXPECT_TRUE(c.his()) << c.what;
        };
        if (c.seam == Seam::AfterTheLook) {
            fileWatch::betweenLookAndCall([&](const fs::path& path) {
                if (path == career) {
                    swap();
                }
            });
        } else {
            fileWatch::beforeEachFileCall([&](std::string_view call, const fs::path&) {
                if (call == "rename") {
                    swap();
                }
            });
        }
        const int error = c.step();
        fileWatch::betweenLookAndCall(nullptr);
        fileWatch::beforeEachFileCall(nullptr);
        ASSERT_TRUE(came) << c.what;
        EXPECT_EQ(error, EPERM) << c.what << ": " << std::strerror(error);
        EXPECT_EQ(ownerOf(career), shared.othersId()) << c.what;
        if (fs::is_regular_file(fs::symlink_status(career))) {
            EXPECT_TRUE(shared.othersAct([&] {
                std::ifstream held(career, std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(held), {}) == "his";
            })) << c.what << ": his file changed";
        }
        for (const auto& entry : fs::directory_iterator(shared.path)) {
            EXPECT_TRUE(entry.path() == career || entry.path() == mine) << c.what << " left " << entry.path();
        }
        if (ownerOf(career) == shared.othersId()) {
            EXPECT_TRUE(shared.othersAct([&] { return ::unlink(career.c_str()) == 0; })) << c.what;
        }
        fs::remove(career);
    }
    EXPECT_EQ(readWholeFile(secret).value(), PlayersSharedFolder::kSecret);
}
