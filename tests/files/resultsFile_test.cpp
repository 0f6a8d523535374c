// The results file: the block a round's close appends (byte for byte), the blocks kept before it, one
// round's block read back, and a side's points.
#include "files/resultsFile.h"

#include "app/sharedFields.h"
#include "career/frmMain.h"
#include "career/frmSetup.h"
#include "forms/errors.h"
#include "forms/registry.h"
#include "round/frmMatchRound.h"
#include "screens/screens.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

std::filesystem::path writeFile(const std::string& name, const std::string& contents) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

using testgame::slurp;

// Values 1 .. count, each its own number in quotes: every quarter figure reads as a number.
std::string numberedLines(int first, int count) {
    std::string text;
    for (int value = first; value < first + count; ++value) {
        text += "\"" + std::to_string(value) + "\"\r\n";
    }
    return text;
}

TEST(ResultsFile, TheNthBlockIsTheNthRunOf149Values) {
    const auto path = writeFile("veltrick-results-blocks.qzr", numberedLines(1, 149 * 3));
    const auto first = files::readResultsBlock(path, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->front(), "1");
    EXPECT_EQ(first->back(), "149");
    const auto third = files::readResultsBlock(path, 3);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->front(), "299");
    EXPECT_EQ((*third)[5], "304");
    EXPECT_EQ(third->back(), "447");
    std::filesystem::remove(path);
}

TEST(ResultsFile, AMissingShortGarbledOrNonNumericBlockGivesNothing) {
    const auto path = writeFile("veltrick-results-short.qzr", numberedLines(1, 149 * 2 - 1));
    EXPECT_TRUE(files::readResultsBlock(path, 1));
    EXPECT_FALSE(files::readResultsBlock(path, 2));
    EXPECT_FALSE(files::readResultsBlock(path, 3));
    std::filesystem::remove(path);
    EXPECT_FALSE(files::readResultsBlock(path, 1));
    const auto garbled = writeFile("veltrick-results-garbled.qzr", "\"open quote\r\n");
    EXPECT_FALSE(files::readResultsBlock(garbled, 1));
    std::filesystem::remove(garbled);
    // Names and the player's line may be any text; a goals or behinds figure must be a number.
    std::string block = "\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"Wing\"\r\n\"Kew\"\r\n" + numberedLines(7, 143);
    const auto named = writeFile("veltrick-results-named.qzr", block);
    EXPECT_TRUE(files::readResultsBlock(named, 1));
    block.replace(block.find("\"7\""), 3, "\"x\"");
    const auto broken = writeFile("veltrick-results-broken.qzr", block);
    EXPECT_FALSE(files::readResultsBlock(broken, 1));
    std::filesystem::remove(named);
    std::filesystem::remove(broken);
}

TEST(ResultsFile, PointsAreSixAGoalAndOneABehind) {
    EXPECT_EQ(files::matchPoints(12, 9), 81);
    EXPECT_EQ(files::matchPoints(0, 0), 0);
    EXPECT_EQ(files::matchPoints(0, 7), 7);
}

TEST(ResultsFile, ThePlayersLineIsStoredUnlessAFinalsWeekLeavesHisClubOut) {
    std::vector<std::string> names(16, "Other");
    names[9] = "Kew";  // row 5, side Two
    EXPECT_TRUE(files::playerLineStored(22, names, "Kew"));
    EXPECT_TRUE(files::playerLineStored(3, names, "Nobody"));  // home and away: never compared
    EXPECT_FALSE(files::playerLineStored(23, names, "Kew"));   // row 5 is not played in week 23
    names[7] = "Kew";                                          // row 4, side Two
    EXPECT_TRUE(files::playerLineStored(23, names, "Kew"));
    EXPECT_FALSE(files::playerLineStored(24, names, "Kew"));   // row 4 is not played in week 24
    names[2] = "Kew";                                          // row 2, side One
    EXPECT_TRUE(files::playerLineStored(25, names, "Kew"));
    EXPECT_FALSE(files::playerLineStored(26, names, "Kew"));
    EXPECT_FALSE(files::playerLineStored(25, names, "Kew "));  // exact text only
}

TEST(ResultsFile, ARoundsBlockFollowsTheBlocksBeforeItAndReplacesAnyAfter) {
    files::ResultsBlock block;
    block.fill("n");
    std::string newBlock;
    for (int v = 0; v < 149; ++v) {
        newBlock += "\"n\"\r\n";
    }
    const std::string held = numberedLines(1, 149 * 3);
    EXPECT_EQ(files::resultsWithBlock("", 1, block), newBlock);
    EXPECT_EQ(files::resultsWithBlock(held, 4, block), held + newBlock);
    // A file that already ran past the round keeps only the rounds before it.
    EXPECT_EQ(files::resultsWithBlock(held, 2, block), numberedLines(1, 149) + newBlock);
    // A file short of blocks gets no padding, and a last line without its end is dropped.
    EXPECT_EQ(files::resultsWithBlock(held + "\"half", 9, block), held + newBlock);
}

// The whole game's screens in a folder of their own, career "Alpha", with a fixture of names F1, F2, ...
struct ResultsFileWriter : ::testing::Test, testgame::GameInFolder {
    ResultsFileWriter() : GameInFolder("results-writer") {
        std::string fixture;
        for (int value = 1; value <= 360; ++value) {
            fixture += "\"F" + std::to_string(value) + "\"\r\n";
        }
        std::ofstream("AlphaFixture.qzf", std::ios::binary) << fixture;
        run([] {
            career::frmSetup().txtCareer.setText("Alpha");
            career::frmMain().lblTeam.setCaption("F3");
        });
    }
    // Opens round `round` as PLAY does, and gives every played row figures: row n's side One has n goals
    // and q behinds after quarter q, side Two 10 + q goals and n behinds.
    void openRound(int round, int rowsPlayed) {
        run([round, rowsPlayed] {
            career::frmMain().lblMatches.setCaption(std::to_string(round - 1));
            // The fixture numbers its values: the league's clubs are the sixteen names the round reads
            // (in a finals week, the eight of its qualifying finals among them).
            for (int slot = 1; slot <= 16; ++slot) {
                const int value = round <= 22 ? 16 * (round - 1) + slot : slot <= 8 ? 352 + slot : slot;
                app::slotField(slot).setCaption("F" + std::to_string(value));
            }
            forms::registry().show("frmMatchRound");
            for (int n = 1; n <= rowsPlayed; ++n) {
                rounds::MatchRow& row = rounds::frmMatchRound().row(n);
                for (std::size_t q = 0; q < 4; ++q) {
                    row.lblGoalsOne[q].setCaption(std::to_string(n));
                    row.lblBehindsOne[q].setCaption(std::to_string(q + 1));
                    row.lblGoalsTwo[q].setCaption(std::to_string(11 + q));
                    row.lblBehindsTwo[q].setCaption(std::to_string(n));
                }
            }
        });
    }
    void matchLine(const char* disposals, const char* goals, const char* behinds, const char* rating, const char* position) {
        run([=] {
            forms::fieldAs<forms::Label>("frmMatch.lblDisposals").setCaption(disposals);
            forms::fieldAs<forms::Label>("frmMatch.lblGoals").setCaption(goals);
            forms::fieldAs<forms::Label>("frmMatch.lblBehinds").setCaption(behinds);
            forms::fieldAs<forms::Label>("frmMatch.lblMatchRating").setCaption(rating);
            forms::fieldAs<forms::Label>("frmMatch.lblPosition").setCaption(position);
        });
    }
    void close(int round) {
        run([round] {
            career::frmMain().lblMatches.setCaption(std::to_string(round));
            files::Results();
        });
    }

};

// One quoted value a line, CRLF: the file as a reader expects it, written out by hand.
std::string lines(std::initializer_list<std::string> values) {
    std::string text;
    for (const std::string& value : values) {
        text += '"' + value + "\"\r\n";
    }
    return text;
}

std::string playedRow(int n, const std::string& one, const std::string& two) {
    const std::string g = std::to_string(n);
    return lines({one, g, "1", g, "2", g, "3", g, "4", two, "11", g, "12", g, "13", g, "14", g});
}

std::string designRow() {
    return lines({"Team One:", "0", "0", "0", "0", "0", "0", "0", "0", "Opposition", "0", "0", "0", "0", "0", "0", "0", "0"});
}

TEST_F(ResultsFileWriter, AHomeAndAwayRoundStoresThePlayersLineAndAllEightRows) {
    openRound(2, 8);
    matchLine("21", "3", "2", "7.5", "Wing");
    close(2);
    std::string expected = lines({"21", "3", "2", "7.5", "Wing"});
    for (int n = 1; n <= 8; ++n) {
        expected += playedRow(n, "F" + std::to_string(16 + 2 * n - 1), "F" + std::to_string(16 + 2 * n));
    }
    EXPECT_EQ(slurp("AlphaResults.qzr"), expected);
    // With no file before it, round 2's block is the file's first: nothing pads the missing round.
    const auto block = files::readResultsBlock("AlphaResults.qzr", 1);
    ASSERT_TRUE(block);
    EXPECT_EQ((*block)[5], "F17");
}

TEST_F(ResultsFileWriter, ASatOutRoundStoresFourZerosAndThePosition) {
    openRound(1, 8);
    matchLine("0", "0", "0", "0", "Ruck");
    close(1);
    std::string expected = lines({"0", "0", "0", "0", "Ruck"});
    for (int n = 1; n <= 8; ++n) {
        expected += playedRow(n, "F" + std::to_string(2 * n - 1), "F" + std::to_string(2 * n));
    }
    EXPECT_EQ(slurp("AlphaResults.qzr"), expected);
}

TEST_F(ResultsFileWriter, AFinalsWeekWithoutTheClubStoresFiveZerosAndTheDesignRowsAfterTheBlocksBeforeIt) {
    // 25 blocks stand where the 22 of the season belong: the three after round 22 are dropped.
    const std::string held = numberedLines(1, 149 * 25);
    std::ofstream("AlphaResults.qzr", std::ios::binary) << held;
    run([] { career::frmMain().lblTeam.setCaption("F360 "); });  // not F360: exact text only
    openRound(23, 4);
    matchLine("30", "1", "1", "8.0", "Wing");
    close(23);
    std::string expected = numberedLines(1, 149 * 22) + lines({"0", "0", "0", "0", "0"});
    for (int n = 1; n <= 4; ++n) {
        expected += playedRow(n, "F" + std::to_string(352 + 2 * n - 1), "F" + std::to_string(352 + 2 * n));
    }
    for (int n = 5; n <= 8; ++n) {
        expected += designRow();
    }
    EXPECT_EQ(slurp("AlphaResults.qzr"), expected);
    EXPECT_FALSE(std::filesystem::exists("AlphaResults.qzr.tmp"));
}

TEST_F(ResultsFileWriter, AFinalsWeekWithTheClubStoresThePlayersLine) {
    run([] { career::frmMain().lblTeam.setCaption("F360"); });
    openRound(23, 4);
    matchLine("30", "1", "1", "8.0", "Wing");
    close(23);
    // A file with no block before it gets no padding: the week's block is the file's first.
    const auto block = files::readResultsBlock("AlphaResults.qzr", 1);
    ASSERT_TRUE(block);
    EXPECT_EQ((*block)[0], "30");
    EXPECT_EQ((*block)[4], "Wing");
    EXPECT_EQ((*block)[68], "F360");  // value 69: row 4, side Two
}

}  // namespace
