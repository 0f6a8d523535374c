// The match screen as a player plays it: load and titles, the four presses, the clock's quarters and the not-playing case.
#include "match/frmMatch.h"

#include "forms/input.h"
#include "forms/registry.h"
#include "screens/screens.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace match {
namespace {

using forms::Label;

// The whole game's screens, with a career profile arranged as the career screen would hold it.
class FrmMatchDay : public ::testing::Test, protected testgame::Game {
protected:
    FrmMatchDay() {
        seed(7);
        career("lblName", "Jack Smith");
        career("lblTeam", "Gisborne");
        career("lblPosition", "Rover");
        career("lblOverall", "85");
        career("lblAge", "20");
        career("lblLeague", "State");
        career("lblMatches", "3");
        career("lblInjury", "-1");
        career("lblSuspension", "-1");
        forms::fieldAs<forms::ProgressBar>("frmMain.pbHealthOverall").setValue(100);
        forms::fieldAs<forms::ProgressBar>("frmMain.pbGearOverall").setValue(100);
        forms::fieldAs<Label>("frmLadderStats.lblSecond").setCaption("Gisborne");
        forms::fieldAs<Label>("frmLadderStats.lblNinth").setCaption("Rosebud");
    }

    void career(std::string_view field, std::string text) {
        forms::fieldAs<Label>("frmMain." + std::string(field)).setCaption(std::move(text));
    }

    // The round screen hands the match over: the two clubs, then the screen shown.
    FrmMatch& handOver(std::string one = "Gisborne", std::string two = "Rosebud") {
        FrmMatch& match = frmMatch();
        match.lblTeamOne.setCaption(std::move(one));
        match.lblTeamTwo.setCaption(std::move(two));
        registry.show("frmMatch");
        return match;
    }

    void drawsOf(int bucket, int times) {
        for (int i = 0; i < times; ++i) {
            registry.random().queueDraw(bucket);
        }
    }

    void press() { ASSERT_EQ(forms::input::click(registry, "frmMatch", "cmdStart"), ""); }
    void ticks(int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_EQ(forms::input::tick(registry, "frmMatch", "tmrMatch"), "");
        }
    }
    void tickOut() {
        while (frmMatch().tmrMatch.enabled()) {
            ticks(1);
        }
    }

    // A match day asks and tells the player nothing.
    void TearDown() override { EXPECT_TRUE(prompts.records().empty()); }
};

TEST_F(FrmMatchDay, LoadTitlesTheGameByTheRoundAndCopiesThePlayer) {
    const std::pair<std::string, std::string> cases[] = {
        {"0", "MATCH STATISTICS - GAME ONE"},
        {"24", "MATCH STATISTICS - GAME TWENTY-FIVE"},
        {"25", "MATCH STATISTICS"},
        {"26", "MATCH STATISTICS"},
    };
    for (const auto& [rounds, title] : cases) {
        career("lblMatches", rounds);
        registry.destroy("frmMatch");
        EXPECT_EQ(frmMatch().lblTitle.caption(), title) << rounds;
    }
    FrmMatch& match = frmMatch();
    EXPECT_EQ(match.lblPosition.caption(), "Rover");
    EXPECT_EQ(match.lblName.caption(), "Jack Smith");
    EXPECT_EQ(match.lblTeam.caption(), "Gisborne");
    // Everything else starts at its design value.
    EXPECT_EQ(match.lblQuarterTitle.caption(), "PRE-GAME");
    EXPECT_EQ(match.cmdStart.caption(), "Start Match");
    EXPECT_EQ(match.lblComments.caption(), "None...");
    EXPECT_EQ(match.lblTeamOne.caption(), "Team One:");
    EXPECT_EQ(match.lblTeamTwo.caption(), "Opposition");
    EXPECT_FALSE(match.cmdOK.visible());
    EXPECT_FALSE(match.tmrMatch.enabled());
    EXPECT_EQ(match.lblMVP.caption(), "N");
    // The clock runs unseen: the player sees the quarters end, not the minutes.
    EXPECT_FALSE(match.lblTime.visible());
    EXPECT_FALSE(match.Label16.visible());
    EXPECT_FALSE(match.lblGoalsOne.visible());
    EXPECT_TRUE(match.lblMatchRating.visible());
}

TEST_F(FrmMatchDay, AMidfieldersFirstQuarterUnderScriptedDraws) {
    FrmMatch& match = handOver();
    // Engine: both halves' disposal and goal rolls of 50 (18 disposals, 2 goals at 85), behind roll 10
    // (4 behinds); the share's roll 4 (+1); the commentary's draw 2.
    draws({50, 50, 50, 50, 10, 4, 2});
    press();
    EXPECT_FALSE(registry.random().hasQueued());
    EXPECT_EQ(match.lblQuarter.caption(), "1");
    EXPECT_EQ(match.cmdStart.caption(), "Next Quarter");
    EXPECT_EQ(match.lblQuarterTitle.caption(), "QUARTER TIME");
    // 4.5 shows 5, plus 1; goals and behinds by 2.
    EXPECT_EQ(match.lblDisposals.caption(), "6");
    EXPECT_EQ(match.lblGoals.caption(), "1");
    EXPECT_EQ(match.lblBehinds.caption(), "2");
    // 5 - 9 x 0.33 = 2.03 shows 2.0, projected x 4.
    EXPECT_EQ(match.lblMatchRating.caption(), "8.0");
    EXPECT_EQ(match.lblComments.caption(),
              "Jack Smith played an excellent quarter of football there, the coach will be pleased.");
    // The clock is started but has not ticked; the quarter button waits for it.
    EXPECT_TRUE(match.tmrMatch.enabled());
    EXPECT_FALSE(match.cmdStart.enabled());
    EXPECT_EQ(match.lblTime.caption(), "0");
}

TEST_F(FrmMatchDay, AFullForwardsQuarterAndTheClubLiftedToHisGoalsAtTheBreak) {
    career("lblPosition", "Full Forward");
    registry.destroy("frmMatch");
    FrmMatch& match = handOver();
    // 13 disposals, 3 goals, 3 behinds; disposal roll 5 (+2), goal roll 3 (+2 in the State league); draw 3.
    draws({50, 50, 50, 50, 5, 5, 3, 3});
    press();
    EXPECT_EQ(match.lblDisposals.caption(), "5");
    EXPECT_EQ(match.lblGoals.caption(), "3");
    EXPECT_EQ(match.lblBehinds.caption(), "1");
    // 0.75 shows 0.8, plus 3.5 is 4.3; x 4 is capped.
    EXPECT_EQ(match.lblMatchRating.caption(), "10");
    EXPECT_EQ(match.lblComments.caption(),
              "Outstanding quarter there by Jack Smith, he needs to keep that level up and really stamp his authority "
              "on the game.");

    // Thirty minutes in which nobody scores: at the break the player's club shows more than his 3.1.
    drawsOf(120, 29);
    ticks(29);
    EXPECT_EQ(match.lblTime.caption(), "29");
    EXPECT_EQ(match.breakGoalsOne[0].caption(), "0");
    EXPECT_FALSE(match.cmdStart.enabled());
    drawsOf(120, 1);
    ticks(1);
    EXPECT_EQ(match.lblTime.caption(), "30");
    EXPECT_EQ(match.lblGoalsOne.caption(), "4");
    EXPECT_EQ(match.lblBehindsOne.caption(), "2");
    EXPECT_EQ(match.breakGoalsOne[0].caption(), "4");
    EXPECT_EQ(match.breakBehindsOne[0].caption(), "2");
    EXPECT_EQ(match.breakGoalsTwo[0].caption(), "0");
    EXPECT_EQ(match.lblPointsOne.caption(), "26");
    EXPECT_EQ(match.lblPointsTwo.caption(), "0");
    EXPECT_TRUE(match.cmdStart.enabled());
    EXPECT_FALSE(match.tmrMatch.enabled());
    EXPECT_FALSE(match.cmdOK.visible());
}

TEST_F(FrmMatchDay, FourQuartersEndWithFinishOnceTheLastClockHasRun) {
    FrmMatch& match = handOver();
    const char* breaks[] = {"QUARTER TIME", "HALF TIME", "THREE-QUARTER TIME", "FULL TIME"};
    for (int quarter = 1; quarter <= 4; ++quarter) {
        press();
        EXPECT_EQ(match.lblQuarter.caption(), std::to_string(quarter));
        EXPECT_EQ(match.lblQuarterTitle.caption(), breaks[quarter - 1]);
        EXPECT_EQ(match.lblTime.caption(), "0");
        EXPECT_FALSE(match.cmdStart.enabled());
        // Finish waits for the final siren.
        EXPECT_FALSE(match.cmdOK.visible());
        ticks(1);
        EXPECT_EQ(match.lblTime.caption(), "1");
        tickOut();
        EXPECT_EQ(match.lblTime.caption(), "30");
        EXPECT_EQ(match.cmdStart.enabled(), quarter < 4);
        const int goalsOne = std::stoi(match.lblGoalsOne.caption());
        const int behindsOne = std::stoi(match.lblBehindsOne.caption());
        EXPECT_EQ(match.lblPointsOne.caption(), std::to_string(6 * goalsOne + behindsOne));
        EXPECT_GE(goalsOne, std::stoi(match.lblGoals.caption()));
    }
    EXPECT_TRUE(match.cmdOK.visible());
    EXPECT_TRUE(match.cmdOK.enabled());
    EXPECT_FALSE(match.lblTime.visible());
    EXPECT_EQ(match.breakGoalsOne[3].caption(), match.lblGoalsOne.caption());
    EXPECT_EQ(match.breakBehindsTwo[3].caption(), match.lblBehindsTwo.caption());
    EXPECT_NE(match.lblComments.caption(), "None...");
    // The running line never fell.
    EXPECT_GT(std::stoi(match.lblDisposals.caption()), 0);
}

TEST_F(FrmMatchDay, APlayerWhoIsOutShowsZerosWhileTheClubsPlayOn) {
    career("lblInjury", "0");
    FrmMatch& match = handOver();
    for (int quarter = 1; quarter <= 4; ++quarter) {
        press();
        EXPECT_EQ(match.lblDisposals.caption(), "0");
        EXPECT_EQ(match.lblGoals.caption(), "0");
        EXPECT_EQ(match.lblBehinds.caption(), "0");
        EXPECT_EQ(match.lblMatchRating.caption(), "0");
        EXPECT_EQ(match.lblComments.caption(), "You are not playing.");
        tickOut();
    }
    EXPECT_EQ(match.lblQuarterTitle.caption(), "FULL TIME");
    EXPECT_TRUE(match.cmdOK.visible());
    EXPECT_GT(std::stoi(match.lblPointsOne.caption()) + std::stoi(match.lblPointsTwo.caption()), 0);

    career("lblInjury", "-1");
    career("lblSuspension", "2");
    registry.destroy("frmMatch");
    FrmMatch& suspended = handOver();
    press();
    EXPECT_EQ(suspended.lblComments.caption(), "You are not playing.");
}

// A final level at full time: from round 23 on the first-named side wins by a behind, while a draw of
// the first finals week stands.
struct DrawnFinal {
    const char* roundsCompleted;
    const char* lastBehindsOne;
    const char* pointsOne;
};

class FrmMatchDrawnFinals : public FrmMatchDay, public testing::WithParamInterface<DrawnFinal> {};

TEST_P(FrmMatchDrawnFinals, GoToTheFirstNamedSideByABehindFromTheSemiFinals) {
    const DrawnFinal& c = GetParam();
    career("lblMatches", c.roundsCompleted);
    career("lblInjury", "0");
    FrmMatch& match = handOver("Rosebud", "Gisborne");
    match.lblQuarter.setCaption("3");
    match.lblGoalsOne.setCaption("10");
    match.lblBehindsOne.setCaption("7");
    match.lblGoalsTwo.setCaption("9");
    match.lblBehindsTwo.setCaption("13");
    press();
    drawsOf(120, 30);
    tickOut();
    EXPECT_EQ(match.breakBehindsOne[3].caption(), c.lastBehindsOne);
    EXPECT_EQ(match.lblPointsOne.caption(), c.pointsOne);
    EXPECT_EQ(match.lblPointsTwo.caption(), "67");
    // The behind goes on the break score only; the running behinds stay as they were.
    EXPECT_EQ(match.lblBehindsOne.caption(), "7");
}

INSTANTIATE_TEST_SUITE_P(Finals, FrmMatchDrawnFinals,
                         testing::Values(DrawnFinal{"23", "8", "68"}, DrawnFinal{"22", "7", "67"}),
                         [](const testing::TestParamInfo<DrawnFinal>& info) {
                             return std::string("AfterRound") + info.param.roundsCompleted;
                         });

TEST_F(FrmMatchDay, DisposalsBelowTheGoalsAreRaisedToThemPlusADraw) {
    // A rating in no band leaves the engine the line as it stands: 2 disposals and 12 goals.
    career("lblPosition", "Full Back");
    career("lblOverall", "0");
    registry.destroy("frmMatch");
    FrmMatch& match = handOver();
    match.lblDisposals.setCaption("2");
    match.lblGoals.setCaption("12");
    // Engine rolls, behind roll 1 (2 behinds); share roll 3; goal bonus 1 (none); commentary 1; floor 3.
    draws({1, 1, 1, 1, 1, 3, 1, 1, 3});
    press();
    EXPECT_FALSE(registry.random().hasQueued());
    // 3 disposals against 15 goals: 15 + 2.
    EXPECT_EQ(match.lblGoals.caption(), "15");
    EXPECT_EQ(match.lblDisposals.caption(), "17");
    // The rating of this press is not recomputed: 1.5 projected.
    EXPECT_EQ(match.lblMatchRating.caption(), "6.0");
}

TEST_F(FrmMatchDay, ThePressScalesTheLineByTheCareerScreensHealthGearAndAge) {
    // A rating in no band leaves the engine 21 disposals, as the line stands before the press.
    career("lblOverall", "0");
    career("lblAge", "37");
    forms::fieldAs<forms::ProgressBar>("frmMain.pbHealthOverall").setValue(85);
    forms::fieldAs<forms::ProgressBar>("frmMain.pbGearOverall").setValue(40);
    registry.destroy("frmMatch");
    FrmMatch& match = handOver();
    match.lblDisposals.setCaption("21");
    // Engine rolls; share roll 3 (no move); commentary draw 1.
    draws({1, 1, 1, 1, 1, 3, 1});
    press();
    EXPECT_FALSE(registry.random().hasQueued());
    // 21 x 0.8 shows 17, halved 9, x 0.8 shows 7; a quarter of 7 shows 2 onto the 21 saved.
    EXPECT_EQ(match.lblDisposals.caption(), "23");
}

TEST_F(FrmMatchDay, AFullBacksGoalBonusComesOnTheSixthOfFortyEight) {
    career("lblPosition", "Back Pocket");
    registry.destroy("frmMatch");
    FrmMatch& match = handOver();
    // 85 is in the full back's lower half; rolls of 1 give the smallest line; share roll 3, bonus 6.
    draws({1, 1, 1, 1, 1, 3, 6, 1});
    press();
    EXPECT_FALSE(registry.random().hasQueued());
    EXPECT_EQ(match.lblGoals.caption(), "1");
}

}  // namespace
}  // namespace match
