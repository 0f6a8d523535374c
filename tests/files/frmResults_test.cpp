// The viewer's round change: pairings and zeros, stored blocks, finals weeks, highlight and points.
#include "files/frmResults.h"

#include "forms/registry.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <sys/stat.h>

namespace {

using files::FrmResults;
using forms::Colour;
using forms::Label;

// Names V1 .. Vn, one quoted value a line, as the fixture and results files hold them.
std::string quotedLines(int count, const std::string& stem = "V") {
    // Value k reads as Vk, so a caption tells which fixture line it came from. A season round r
    // takes 16 values starting at 16 * (r - 1) + 1: round 2 is V17 to V32.
    std::string text;
    for (int value = 1; value <= count; ++value) {
        text += "\"" + stem + std::to_string(value) + "\"\r\n";
    }
    return text;
}

// A results block whose every quarter-4 figure is the row number and the rest the value's number.
std::string resultsBlock(int round) {
    // Five player values come first, then eight rows of two sides, a side being a name and four
    // goals and behinds pairs: 5 + 8 * 2 * 9 = 149 values. The reader finds a round by counting
    // values, so a line more or less here would shift the blocks after it.
    std::string text;
    auto line = [&text](const std::string& value) { text += "\"" + value + "\"\r\n"; };
    for (int v = 1; v <= 5; ++v) {
        line("P" + std::to_string(round) + "-" + std::to_string(v));
    }
    for (int n = 1; n <= 8; ++n) {
        for (const char* side : {"One", "Two"}) {
            line("R" + std::to_string(round) + side + std::to_string(n));
            // Quarters 1 to 3 hold q goals and no behinds; quarter 4 holds n goals and 2n behinds.
            // The final points are therefore 6n + 2n = 8n, giving 8 for row 1 and 64 for row 8.
            for (int q = 1; q <= 4; ++q) {
                line(std::to_string(q == 4 ? n : q));      // goals
                line(std::to_string(q == 4 ? 2 * n : 0));  // behinds
            }
        }
    }
    return text;
}

// The career name "Alpha" selects AlphaFixture.qzf and AlphaResults.qzr, and the caption of
// lblMatches tells the viewer how many rounds are completed. The tests vary these three inputs
// separately, then move the chooser and read the labels.
struct FrmResultsViewer : ::testing::Test, testgame::GameInFolder {
    FrmResultsViewer() : GameInFolder("viewer") {
        run([] {
            forms::fieldAs<forms::TextBox>("frmSetup.txtCareer").setText("Alpha");
            forms::fieldAs<Label>("frmMain.lblMatches").setCaption("0");
            forms::fieldAs<Label>("frmMain.lblTeam").setCaption("V3");
        });
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a test reads it. Binary mode keeps the CRLF line ends as written.
        std::ofstream("AlphaFixture.qzf", std::ios::binary) << quotedLines(372);
    }
    FrmResults& viewer() { return forms::screen<FrmResults>("frmResults"); }
    Label& label(std::string_view name) { return forms::fieldAs<Label>("frmResults." + std::string(name)); }
    void view(int round) {
        run([this, round] { viewer().hsbRound.setValue(round); });
    }
    // Changes the count alone and writes no results, so a test can make the career and its results
    // file disagree.
    void completed(int rounds) {
        run([rounds] { forms::fieldAs<Label>("frmMain.lblMatches").setCaption(std::to_string(rounds)); });
    }
};

TEST_F(FrmResultsViewer, StartsFromItsDesignValues) {
    run([this] { (void)viewer(); });
    EXPECT_EQ(registry.get("frmResults").caption(), "Veltrick - Fixture and Results");
    EXPECT_EQ(viewer().hsbRound.value(), 1);
    EXPECT_EQ(viewer().hsbRound.largeChange(), 5);
    EXPECT_EQ(label("lblRound").caption(), "1");
    EXPECT_EQ(label("lblTeamOne").caption(), "Team One:");
    EXPECT_EQ(label("lblTeamTwo8").caption(), "Opposition");
    EXPECT_EQ(label("lblPosition").caption(), "Position");
    // Row 1's design colour has red 255, while the club highlight expected after a round change
    // has 225. The two are different values and are compared exactly.
    EXPECT_EQ(label("lblTeamOne").foreColour(), Colour::rgb(255, 128, 128));
    EXPECT_EQ(label("lblTeamOne2").foreColour(), Colour::rgb(224, 224, 224));
    EXPECT_EQ(label("lblPointsTwo8").caption(), "0");
}

TEST_F(FrmResultsViewer, AnUnplayedRoundShowsItsPairingsWithZerosAndMarksTheClub) {
    view(2);
    EXPECT_EQ(label("lblRound").caption(), "2");
    EXPECT_EQ(label("lblTeamOne").caption(), "V17");
    EXPECT_EQ(label("lblTeamTwo").caption(), "V18");
    EXPECT_EQ(label("lblTeamTwo8").caption(), "V32");
    for (const char* zero : {"lblDisposals", "lblPosition", "lblGoalsOne1", "lblBehindsTwo48", "lblPointsOne", "lblPointsTwo8"}) {
        EXPECT_EQ(label(zero).caption(), "0") << zero;
    }
    EXPECT_EQ(label("lblTeamOne").foreColour(), Colour::rgb(224, 224, 224));
    // V19 is the third value of round 2, so it falls in row 2, side One. The new name is picked up
    // when a round is filled, hence the step to round 1 and back.
    run([] { forms::fieldAs<Label>("frmMain.lblTeam").setCaption("V19"); });
    view(1);
    view(2);
    EXPECT_EQ(label("lblTeamOne2").foreColour(), Colour::rgb(225, 128, 128));
    EXPECT_EQ(label("lblTeamTwo2").foreColour(), Colour::rgb(224, 224, 224));
    // The club's name must match exactly.
    run([] { forms::fieldAs<Label>("frmMain.lblTeam").setCaption("v19"); });
    view(3);
    view(2);
    EXPECT_EQ(label("lblTeamOne2").foreColour(), Colour::rgb(224, 224, 224));
}

TEST_F(FrmResultsViewer, APlayedRoundShowsItsStoredBlockAndPoints) {
    std::ofstream("AlphaResults.qzr", std::ios::binary) << resultsBlock(1) << resultsBlock(2);
    completed(2);
    view(2);
    EXPECT_EQ(label("lblDisposals").caption(), "P2-1");
    EXPECT_EQ(label("lblPosition").caption(), "P2-5");
    EXPECT_EQ(label("lblTeamOne").caption(), "R2One1");
    EXPECT_EQ(label("lblTeamTwo8").caption(), "R2Two8");
    // The digits are the quarter, then the row, with no row digit for row 1. So 12 is quarter 1 of
    // row 2, which holds 1 goal, and 48 is quarter 4 of row 8, which holds 2 * 8 = 16 behinds.
    EXPECT_EQ(label("lblGoalsOne12").caption(), "1");
    EXPECT_EQ(label("lblBehindsTwo48").caption(), "16");
    EXPECT_EQ(label("lblPointsOne").caption(), "8");     // 1 goal, 2 behinds
    EXPECT_EQ(label("lblPointsTwo8").caption(), "64");   // 8 goals, 16 behinds
    // An unplayed round after it zeroes everything; coming back restores the block.
    view(3);
    EXPECT_EQ(label("lblTeamOne").caption(), "V33");
    EXPECT_EQ(label("lblBehindsTwo48").caption(), "0");
    EXPECT_EQ(label("lblPointsTwo8").caption(), "0");
    view(1);
    EXPECT_EQ(label("lblTeamOne").caption(), "R1One1");
    EXPECT_EQ(label("lblBehindsTwo48").caption(), "16");
}

TEST_F(FrmResultsViewer, APlayedRoundWithoutItsBlockShowsThePairingsWithZeros) {
    std::ofstream("AlphaResults.qzr", std::ios::binary) << resultsBlock(1);
    // The career counts three rounds but the file holds one block, so round 2 counts as played and
    // still has to fall back to the fixture.
    completed(3);
    view(2);  // the file ends after round 1
    EXPECT_EQ(label("lblTeamOne").caption(), "V17");
    EXPECT_EQ(label("lblDisposals").caption(), "0");
    EXPECT_EQ(label("lblPointsTwo8").caption(), "0");
    std::filesystem::remove("AlphaResults.qzr");
    view(1);  // no file at all
    EXPECT_EQ(label("lblTeamOne").caption(), "V1");
    EXPECT_EQ(label("lblPosition").caption(), "0");
}

TEST_F(FrmResultsViewer, FinalsWeeksShowTheirRowsAndTitlesAndTbaUntilDrawn) {
    // The fixture does hold names for this week, yet with no round completed they stay hidden: a
    // finals week shows its names once the round before it is completed.
    view(23);
    EXPECT_EQ(label("lblRound").caption(), "Finals 1");
    EXPECT_EQ(label("lblTeamOne").caption(), "TBA");
    EXPECT_EQ(label("lblTeamTwo4").caption(), "TBA");
    EXPECT_TRUE(label("lblPointsTwo4").visible());
    EXPECT_FALSE(label("lblTeamOne5").visible());
    EXPECT_FALSE(label("lblBehindsTwo48").visible());
    completed(23);
    view(24);
    EXPECT_EQ(label("lblRound").caption(), "Finals 2");
    // The season takes 22 * 16 = 352 values and the first finals week 8 more, so week 24 starts at
    // V361 and its two rows end at V364.
    EXPECT_EQ(label("lblTeamOne").caption(), "V361");
    EXPECT_EQ(label("lblTeamTwo2").caption(), "V364");
    EXPECT_FALSE(label("lblTeamOne3").visible());
    view(25);
    EXPECT_EQ(label("lblRound").caption(), "Finals 3");
    EXPECT_EQ(label("lblTeamOne").caption(), "TBA");
    EXPECT_TRUE(label("lblTeamOne2").visible());
    view(26);
    EXPECT_EQ(label("lblRound").caption(), "Finals 4");
    EXPECT_FALSE(label("lblTeamOne2").visible());
    // Going back to a season round must show again the rows that the finals weeks hid.
    view(22);
    EXPECT_EQ(label("lblRound").caption(), "22");
    EXPECT_TRUE(label("lblTeamOne8").visible());
}

TEST_F(FrmResultsViewer, AFixtureWhoseLastLineHasNoLineEndIsWhole) {
    std::string fixture = quotedLines(372);
    // Cuts the final CRLF, leaving V372 unterminated. Week 26 reads that very value, so a reader
    // that dropped an unended line would show TBA.
    fixture.resize(fixture.size() - 2);
    std::ofstream("AlphaFixture.qzf", std::ios::binary | std::ios::trunc) << fixture;
    completed(25);
    view(26);
    EXPECT_EQ(label("lblTeamOne").caption(), "V371");
    EXPECT_EQ(label("lblTeamTwo").caption(), "V372");
}

// The viewer's opening refuses what stands in the way of its files; what is put there while it stands
// open is shown as a round not yet drawn, and stops nothing.
TEST_F(FrmResultsViewer, APipeOrAnOversizedFileInPlaceOfTheFixtureIsShownAsARoundNotDrawn) {
    std::filesystem::remove("AlphaFixture.qzf");
    // Opening a pipe for reading normally blocks until a writer appears, and none does here, so a
    // plain open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo("AlphaFixture.qzf", 0600), 0);
    view(2);
    EXPECT_EQ(label("lblTeamOne").caption(), "TBA");
    EXPECT_EQ(label("lblTeamTwo8").caption(), "TBA");
    std::filesystem::remove("AlphaFixture.qzf");
    // Valid lines, but more than any fixture could hold.
    std::ofstream("AlphaFixture.qzf", std::ios::binary) << quotedLines(200000);
    // Round 3's names stand near the top, from V33, so TBA here means the file is refused for its
    // size and not for missing values.
    view(3);
    EXPECT_EQ(label("lblTeamOne").caption(), "TBA");
}

TEST_F(FrmResultsViewer, AFigureTooLargeForItsPointsIsUnreadableNotInfinite) {
    std::string block = resultsBlock(1);
    // The name of side Two is part of the search text so that the match lands on side One's
    // quarter 4 pair, the figures its points are counted from.
    const std::string lastGoalsOfRowOne = "\r\n\"1\"\r\n\"2\"\r\n\"R1Two1\"";
    const std::size_t at = block.find(lastGoalsOfRowOne);
    ASSERT_NE(at, std::string::npos);
    // 1e308 is itself a finite double, but six points a goal makes 6e308, beyond the largest
    // double of about 1.8e308.
    block.replace(at, lastGoalsOfRowOne.size(), "\r\n1e308\r\n\"2\"\r\n\"R1Two1\"");
    std::ofstream("AlphaResults.qzr", std::ios::binary) << block;
    completed(1);
    // The chooser already stands on 1 by design, so the test goes by way of round 2 to make the
    // move to round 1 a change.
    view(2);
    view(1);
    // The block is refused whole, as any unreadable block: the pairings with zeros stand in.
    EXPECT_EQ(label("lblTeamOne").caption(), "V1");
    EXPECT_EQ(label("lblPointsOne").caption(), "0");
}

TEST_F(FrmResultsViewer, OkGivesTheClubScreenBackAndKeepsTheRound) {
    run([] { forms::registry().show("frmTeam"); });
    // Opening from the club screen disables that screen, and this is the state that OK has to
    // undo.
    run([] { forms::fieldAs<forms::Button>("frmTeam.cmdResults").onClick(); });
    EXPECT_TRUE(registry.get("frmResults").shown());
    EXPECT_FALSE(registry.get("frmTeam").enabled());
    EXPECT_EQ(label("lblTeamOne").caption(), "V1");
    view(4);
    run([this] { viewer().cmdOK.onClick(); });
    EXPECT_FALSE(registry.get("frmResults").shown());
    EXPECT_TRUE(registry.get("frmTeam").enabled());
    EXPECT_EQ(viewer().hsbRound.value(), 4);
}

TEST_F(FrmResultsViewer, AMissingOrShortFixtureShowsTbaAndZerosRatherThanStopping) {
    std::filesystem::remove("AlphaFixture.qzf");
    view(2);
    EXPECT_EQ(label("lblTeamOne").caption(), "TBA");
    EXPECT_EQ(label("lblTeamTwo8").caption(), "TBA");
    EXPECT_EQ(label("lblPosition").caption(), "0");
    EXPECT_EQ(label("lblPointsOne").caption(), "0");
    // A fixture that ends in round 2 serves round 2 and leaves round 3 unknown.
    std::ofstream("AlphaFixture.qzf", std::ios::binary) << quotedLines(32);
    view(3);
    EXPECT_EQ(label("lblTeamOne").caption(), "TBA");
    view(2);
    EXPECT_EQ(label("lblTeamOne").caption(), "V17");
    // A finals week drawn in the career but missing from its file.
    completed(23);
    view(24);
    EXPECT_EQ(label("lblTeamOne").caption(), "TBA");
    EXPECT_EQ(label("lblRound").caption(), "Finals 2");
}

TEST_F(FrmResultsViewer, ABlockWithAQuarterFigureThatIsNoNumberIsNotShownHalfWay) {
    std::string block = resultsBlock(1);
    // The first value that is exactly 1 is row 1, side One's quarter 1 goals, since the player
    // values read P1-1 and so on. One bad figure also holds back the player's line, so disposals
    // show 0.
    block.replace(block.find("\"1\""), 3, "\"?\"");
    std::ofstream("AlphaResults.qzr", std::ios::binary) << block;
    completed(1);
    view(2);
    view(1);
    EXPECT_EQ(label("lblTeamOne").caption(), "V1");
    EXPECT_EQ(label("lblDisposals").caption(), "0");
    EXPECT_EQ(label("lblGoalsOne1").caption(), "0");
}

TEST_F(FrmResultsViewer, OpeningFillsRoundOneAfreshWhereverTheChooserStood) {
    std::ofstream("AlphaResults.qzr", std::ios::binary) << resultsBlock(1);
    completed(1);
    run([] { forms::registry().show("frmTeam"); });
    auto open = [this] { run([] { forms::fieldAs<forms::Button>("frmTeam.cmdResults").onClick(); }); };
    open();  // the chooser stands on 1 from its design
    EXPECT_EQ(label("lblTeamOne").caption(), "R1One1");
    EXPECT_EQ(label("lblPointsOne").caption(), "8");
    run([this] {
        // The chooser stands on 1 both before and after reopening, so no round change can replace
        // this text; the opening has to do the fill itself.
        label("lblTeamOne").setCaption("stale");
        viewer().cmdOK.onClick();
    });
    open();
    EXPECT_EQ(label("lblTeamOne").caption(), "R1One1");
    view(3);
    run([this] { viewer().cmdOK.onClick(); });
    open();
    // Closing leaves the chooser on 3, and it is the next opening that puts it back to 1.
    EXPECT_EQ(viewer().hsbRound.value(), 1);
    EXPECT_EQ(label("lblRound").caption(), "1");
    EXPECT_EQ(label("lblDisposals").caption(), "P1-1");
}

}  // namespace
