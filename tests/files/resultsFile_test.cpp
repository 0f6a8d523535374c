// Reading a round's block from the results file, and a side's points.
#include "files/resultsFile.h"

#include "forms/errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::filesystem::path writeFile(const std::string& name, const std::string& contents) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

std::string quotedLines(int count) {
    std::string text;
    for (int value = 1; value <= count; ++value) {
        text += "\"V" + std::to_string(value) + "\"\r\n";
    }
    return text;
}

TEST(ResultsFile, TheNthBlockIsTheNthRunOf149Values) {
    const auto path = writeFile("veltrick-results-blocks.qzr", quotedLines(149 * 3));
    const auto first = files::readResultsBlock(path, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->front(), "V1");
    EXPECT_EQ(first->back(), "V149");
    const auto third = files::readResultsBlock(path, 3);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->front(), "V299");
    EXPECT_EQ((*third)[5], "V304");
    EXPECT_EQ(third->back(), "V447");
    std::filesystem::remove(path);
}

TEST(ResultsFile, AMissingFileOrAShortBlockGivesNothing) {
    const auto path = writeFile("veltrick-results-short.qzr", quotedLines(149 * 2 - 1));
    EXPECT_TRUE(files::readResultsBlock(path, 1));
    EXPECT_FALSE(files::readResultsBlock(path, 2));
    EXPECT_FALSE(files::readResultsBlock(path, 3));
    std::filesystem::remove(path);
    EXPECT_FALSE(files::readResultsBlock(path, 1));
    const auto garbled = writeFile("veltrick-results-garbled.qzr", "\"open quote\r\n");
    EXPECT_FALSE(files::readResultsBlock(garbled, 1));
    std::filesystem::remove(garbled);
}

TEST(ResultsFile, NameFollowsTheCareerAndStaysInTheCurrentFolder) {
    EXPECT_EQ(files::resultsPath("Bob"), std::filesystem::current_path() / "BobResults.qzr");
    EXPECT_EQ(files::resultsPath(""), std::filesystem::current_path() / "Results.qzr");
    for (const char* name : {"../x", "a/b", "a\\b"}) {
        EXPECT_THROW((void)files::resultsPath(name), forms::FileError) << name;
    }
}

TEST(ResultsFile, PointsAreSixAGoalAndOneABehind) {
    EXPECT_EQ(files::matchPoints(12, 9), 81);
    EXPECT_EQ(files::matchPoints(0, 0), 0);
    EXPECT_EQ(files::matchPoints(0, 7), 7);
}

}  // namespace
