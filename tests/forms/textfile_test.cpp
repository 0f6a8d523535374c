// The game's files: quoted CRLF lines, atomic replacement, appends and the strict reader.
#include "forms/textfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace forms;

namespace {

class InTemporaryFolder : public testing::Test {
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
    static std::string slurp(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    fs::path m_home;
    fs::path m_folder;
};

}  // namespace

TEST_F(InTemporaryFolder, WritesValuesOnePerLineWithCrlf) {
    RecordWriter writer;
    writer.quoted("Geelong").number("15000").flag(true).flag(false).quoted("");
    writeWholeFile(gamePath("Test.qzs"), writer.contents());
    EXPECT_EQ(slurp("Test.qzs"), "\"Geelong\"\r\n15000\r\n#TRUE#\r\n#FALSE#\r\n\"\"\r\n");
    EXPECT_EQ(gamePath("Test.qzs"), fs::current_path() / "Test.qzs");
}

TEST_F(InTemporaryFolder, AWholeFileReplacesTheOldOneAndLeavesNoTemporary) {
    writeWholeFile(gamePath("Career.qzs"), "old\r\n");
    writeWholeFile(gamePath("Career.qzs"), "new\r\n");
    EXPECT_EQ(slurp("Career.qzs"), "new\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

TEST_F(InTemporaryFolder, AFailedWriteIsAnErrorAndKeepsTheOldFile) {
    writeWholeFile(gamePath("Career.qzs"), "old\r\n");
    fs::create_directory("Career.qzs.tmp");  // nothing can be written where a folder stands
    EXPECT_THROW(writeWholeFile(gamePath("Career.qzs"), "new\r\n"), FileError);
    EXPECT_EQ(slurp("Career.qzs"), "old\r\n");
}

TEST_F(InTemporaryFolder, AppendsAndDeletesAMissingFileQuietly) {
    appendToFile(gamePath("Results.qzr"), "\"a\"\r\n");
    appendToFile(gamePath("Results.qzr"), "\"b\"\r\n");
    EXPECT_EQ(slurp("Results.qzr"), "\"a\"\r\n\"b\"\r\n");
    removeFileIfPresent(gamePath("Results.qzr"));
    EXPECT_FALSE(fs::exists("Results.qzr"));
    EXPECT_NO_THROW(removeFileIfPresent(gamePath("Results.qzr")));
}

TEST_F(InTemporaryFolder, ReadsBackWhatWasWritten) {
    RecordWriter writer;
    writer.quoted("Rover").number("-12.5").flag(true);
    writeWholeFile(gamePath("Round.qzs"), writer.contents());
    auto reader = RecordReader::open(gamePath("Round.qzs"));
    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.value().text().value(), "Rover");
    EXPECT_EQ(reader.value().number().value(), -12.5);
    EXPECT_TRUE(reader.value().flag().value());
    EXPECT_TRUE(reader.value().atEnd());
}

TEST(RecordReader, RefusesMissingShortAndMalformedFiles) {
    EXPECT_FALSE(RecordReader::open("/nonexistent/Nothing.qzs").ok());
    EXPECT_FALSE(RecordReader::fromText("\"a\"\r\nbad line\r\n", "x").ok());
    EXPECT_FALSE(RecordReader::fromText("\"a\"", "x").ok());            // no line end
    EXPECT_FALSE(RecordReader::fromText("\"a\"b\"\r\n", "x").ok());     // a quote inside a text
    auto reader = RecordReader::fromText("\"a\"\r\n", "x");
    ASSERT_TRUE(reader.ok());
    EXPECT_FALSE(reader.value().number().ok());  // a text where a number should be
    EXPECT_TRUE(reader.value().text().ok());
    EXPECT_FALSE(reader.value().text().ok());  // short
    EXPECT_THROW(reader.value().text().value(), FileError);
}
