// The match screen's Finish as a player presses it, with scripted draws and answers: the settlement,
// records and stories, injuries and suspensions, the club record, development and wear, the weekly
// event, the skill limits, the overall rating and the score into the round's row.
#include "career/constants.h"
#include "finishGame.h"
#include "match/constants.h"

#include <gtest/gtest.h>

namespace match {
namespace {

using FrmMatchFinish = FinishGame;

TEST_F(FrmMatchFinish, PaysTheWeekThenThePrizeAfterTheDialogsCopiedTheBalance) {
    set("frmMain.lblBankBalance", "100");
    set("frmMain.lblWages", "20");
    set("frmMain.lblSponsorship", "2.5");
    finishedMatch("26", "1", "0", "9.5");
    // Scripted draws are taken in the order they are queued, so the match's own draws must go in
    // before quietWeek adds those of the week.
    draws({4});  // the vote draw: no votes
    quietWeek();
    finish();
    EXPECT_EQ(text("frmMain.lblBankBalance"), "622.5");
    for (std::string_view dialog : {"frmTraining", "frmStore", "frmHealth"}) {
        EXPECT_EQ(text(std::string(dialog) + ".lblBalanceBefore"), "122.5") << dialog;
        EXPECT_EQ(text(std::string(dialog) + ".lblBalanceAfter"), "122.5") << dialog;
    }
    EXPECT_EQ(text("frmMain.lblBrownlow"), "0");
    // Best on ground is settled apart from the votes: the draw of 4 gives none, yet the count
    // still rises.
    EXPECT_EQ(text("frmMain.lblBOGs"), "1");
    EXPECT_EQ(text("frmRecords.lblLocalBOGs"), "1");
    EXPECT_EQ(text("frmRecords.lblLocalMatches"), "1");
    EXPECT_EQ(text("frmRecords.lblLocalAverageDisposals"), "26.0");
    // The match goes into the record of the player's own league, and the regional record must stay
    // untouched.
    EXPECT_EQ(text("frmRecords.lblRegionalMatches"), "0");
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0],
              "You have been awarded BOG by the media for your performance in the last match and received a small amount "
              "of prize money. Congratulations.");
    EXPECT_TRUE(registry.find("frmNewspaper")->shown());
    EXPECT_EQ(text("frmNewspaper.lblHeadline"), "Jack Smith Best On Ground");
    // The newspaper is left open on top, so the career screen stays disabled while the round
    // screen is already usable again behind it.
    EXPECT_FALSE(registry.find("frmMain")->enabled());
    EXPECT_FALSE(registry.find("frmMatch")->shown());
    EXPECT_TRUE(registry.find("frmMatchRound")->enabled());
}

// lblMatches holds the rounds completed before this match, so 22 means that round 23 is being
// finished, the last one with a vote draw. The draw of 3 is worth three votes, where 4 is worth
// none.
TEST_F(FrmMatchFinish, BrownlowVotesAreDrawnInRoundTwentyThreeButNotTwentyFour) {
    set("frmMain.lblMatches", "22");
    finishedMatch("30", "2", "0", "9.5");
    draws({3});
    quietWeek();
    finish();
    EXPECT_EQ(text("frmMain.lblBrownlow"), "3");
    EXPECT_EQ(text("frmMain.lblBOGs"), "1");
}

TEST_F(FrmMatchFinish, NoVoteDrawAfterRoundTwentyThreeWhileBestOnGroundStillCounts) {
    set("frmMain.lblMatches", "23");
    finishedMatch("30", "2", "0", "9.5");
    // With 23 rounds completed no vote draw is scripted. A Finish that still asked for one would
    // use up the first of the week's draws and shift the rest.
    quietWeek();
    finish();
    EXPECT_EQ(text("frmMain.lblBrownlow"), "0");
    EXPECT_EQ(text("frmMain.lblBOGs"), "1");
}

// These two tests fix the edge of the best on ground rule: 9.0 still needs the coin, and 9.1 is
// enough without it. Both start from 23 completed rounds, so that no vote draw comes ahead of the
// coin in the script.
TEST_F(FrmMatchFinish, ARatingOfNineGoesToTheCoinAndNinePointOneDoesNot) {
    set("frmMain.lblMatches", "23");
    finishedMatch("30", "2", "0", "9.0");
    draws({2});  // the coin goes against him
    quietWeek();
    finish();
    EXPECT_EQ(text("frmMain.lblBOGs"), "0");
    EXPECT_TRUE(messages().empty());
}

TEST_F(FrmMatchFinish, ARatingOfNinePointOneIsAlwaysBestOnGround) {
    set("frmMain.lblMatches", "23");
    finishedMatch("30", "2", "0", "9.1");
    quietWeek();
    finish();
    EXPECT_EQ(text("frmMain.lblBOGs"), "1");
}

// After 25 completed rounds the match is the Grand Final, and the medal's message and headline
// take the place of the ordinary best on ground ones.
TEST_F(FrmMatchFinish, TheGrandFinalsBestOnGroundWinsTheNormSmithMedal) {
    set("frmMain.lblMatches", "25");
    finishedMatch("30", "2", "0", "9.5");
    quietWeek();
    finish();
    EXPECT_EQ(messages().front(),
              "Congratulations! You have been awarded with the Norm Smith Medal for being the Best on Ground in the Grand Final");
    EXPECT_EQ(text("frmNewspaper.lblHeadline"), "Jack Smith Wins Norm Smith Medal");
}

// One counter at -1 is enough to rule out incidents, even with the other well below it at -5. The
// next tests put both at -2, where the draws do take place.
TEST_F(FrmMatchFinish, NoIncidentDrawWhileEitherCounterIsMinusOne) {
    set("frmMain.lblInjury", "-1");
    set("frmMain.lblSuspension", "-5");
    finishedMatch();
    quietWeek();
    finish();  // the only draws are the week's
    EXPECT_EQ(text("frmMain.lblInjury"), "-1");
}

TEST_F(FrmMatchFinish, FiveIncidentDrawsAtMinusTwoThatMayBringNothing) {
    set("frmMain.lblInjury", "-2");
    set("frmMain.lblSuspension", "-2");
    finishedMatch();
    // 24 and 51 each lie one away from the 25 and 50 that open the next test's script, where both
    // an injury and a suspension follow. All five numbers are drawn even though nothing comes of
    // them.
    draws({24, 51, 3, 1, 7});
    quietWeek();
    finish();
    EXPECT_EQ(text("frmMain.lblInjury"), "-2");
    EXPECT_EQ(text("frmMain.lblSuspension"), "-2");
    EXPECT_TRUE(messages().empty());
}

TEST_F(FrmMatchFinish, InjuryAndSuspensionInOneFinishTellTheInjuryFirstAndLeavePlayRed) {
    set("frmMain.lblInjury", "-2");
    set("frmMain.lblSuspension", "-2");
    finishedMatch();
    draws({25, 50, 4, 6, 7});
    quietWeek();
    finish();
    EXPECT_EQ(text("frmMain.lblInjury"), "4");
    EXPECT_EQ(text("frmMain.lblSuspension"), "4");
    EXPECT_EQ(text("frmMain.lblBrownlowEligible"), "N");
    ASSERT_EQ(messages().size(), 2U);
    EXPECT_EQ(messages()[0], "You pulled your hamstring in the last match and will miss 4 matches");
    EXPECT_EQ(messages()[1], "You have been found guilty of striking in your last match and will miss 4 matches");
    // Both counters stand at 4 here, so the button could take either colour; the suspension's has
    // to win. The knee injury below shows the injured colour when there is no suspension.
    EXPECT_EQ(forms::fieldAs<forms::Button>("frmMain.cmdPlay").backColour(), career::kSuspendedPlayColour);
}

TEST_F(FrmMatchFinish, AKneeInjuryThenBandTenWearShowsMinusFiveInTheWarningColour) {
    set("frmMain.lblInjury", "-2");
    set("frmMain.lblSuspension", "-2");
    set("frmMain.lblMatches", "20");
    finishedMatch("10", "1", "1", "10");
    draws({25, 1, 3, 1, 100});
    quietWeek();
    finish();
    // The 6 matches are what is left of a 26-round season after the 20 already completed.
    EXPECT_EQ(text("frmMain.lblInjury"), "6");
    EXPECT_EQ(messages().front(),
              "You did your knee in the last match and, unfortunately, will miss the rest of the season. Bad luck and good "
              "luck in your recovery!");
    // Wear is not stopped at zero, so the bars and their captions must be able to carry a negative
    // number. The overall bar follows its three parts: the mean of -5, -5 and -5 is -5.
    for (std::string_view name : {"pbHealth", "pbFitness", "pbStamina", "pbHealthOverall"}) {
        EXPECT_EQ(bar(name).value(), -5) << name;
        EXPECT_EQ(bar(name).caption(), "-5") << name;
        EXPECT_EQ(bar(name).foreColour(), kBarWarningColour) << name;
    }
    EXPECT_EQ(forms::fieldAs<forms::Button>("frmMain.cmdPlay").backColour(), career::kInjuredPlayColour);
}

// The goal mark is passed, not hit: 996 + 5 is 1001, so a test for exactly 1000 would miss it. The
// game mark is reached exactly, at 149 + 1.
TEST_F(FrmMatchFinish, TheThousandthLeagueGoalHasItsStoryWithTwoSpaces) {
    set("frmMain.lblLeague", "AFL");
    set("frmRecords.lblAFLGoals", "996");
    set("frmRecords.lblAFLMatches", "149");
    finishedMatch("12", "5", "0", "7.0");
    quietWeek();
    finish();
    ASSERT_EQ(messages().size(), 2U);
    EXPECT_EQ(messages()[0], "Congratulations on reaching 150 games in the AFL!");
    // The two spaces after "goals" belong to the expected text; tidying them here would break the
    // comparison.
    EXPECT_EQ(messages()[1], "Congratulations! You have reached 1000 goals  for your career in the AFL!");
    EXPECT_EQ(text("frmNewspaper.lblHeadline"), "Jack Smith Reaches 1000 Goals");
    EXPECT_EQ(text("frmRecords.lblAFLGoals"), "1001");
    // The average uses the counts after this match: 1001 goals over 150 games is 6.673, shown to
    // two places.
    EXPECT_EQ(text("frmRecords.lblAFLAverageGoals"), "6.67");
}

// 90 + 61 is 151, which passes both 100 and 150 in one match. Each mark sends its own message in
// rising order, while the newspaper has one headline and keeps the later story.
TEST_F(FrmMatchFinish, SeasonGoalsFromNinetyToOneFiftyOneTellBothMarksAndThePageShowsTheLast) {
    set("frmMain.lblGoals", "90");
    finishedMatch("30", "61", "0", "8.0");
    draws({4, 2});  // no votes, and the coin against him
    quietWeek();
    finish();
    ASSERT_EQ(messages().size(), 2U);
    EXPECT_EQ(messages()[0], "Congratulations on reaching 100 goals for the season!");
    EXPECT_EQ(messages()[1],
              "Congratulations! You have joined the prestigious '150 Goals Club' by booting 150 goals for this season!");
    EXPECT_EQ(text("frmNewspaper.lblHeadline"), "Jack Smith Reaches 150 Goals");
}

// A suspension counter of 0 still means out, since a player is fit only below zero. The record
// already stands at 50 and does not move, so a check of the count alone would announce the
// milestone a second time.
TEST_F(FrmMatchFinish, AMissedMatchTellsNoGameMilestoneEvenAtTheCount) {
    set("frmMain.lblSuspension", "0");
    set("frmRecords.lblLocalMatches", "50");
    finishedMatch("0", "0", "0", "0");
    quietWeek();
    finish();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(text("frmRecords.lblLocalMatches"), "50");
}

TEST_F(FrmMatchFinish, AWeeklyEventWhoseConditionFailsDoesNothingAndDrawsNoOther) {
    set("frmMain.lblBankBalance", "1000");
    set("frmMain.lblWages", "0");
    set("frmMain.lblSponsorship", "0");
    finishedMatch();
    // The first draw picks the kind of event, 1 being a good one, and the last picks its number
    // within that kind. When the condition fails the week ends there, with no second pick.
    draws({1, 1, 1, 4});  // good event 4 is an AFL player's
    finish();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(text("frmMain.lblBankBalance"), "1000");
}

TEST_F(FrmMatchFinish, AMatchSatOutPaysButCountsNoGameAndDrawsNoIncident) {
    set("frmMain.lblInjury", "2");
    set("frmMain.lblMatchesPlayed", "4");
    set("frmMain.lblAverageGoals", "1.5");
    set("frmMain.lblGoals", "6");
    finishedMatch("0", "0", "0", "0");
    quietWeek();
    finish();
    // The season average must not be diluted by the match he missed: 6 goals in 4 matches stays
    // 1.5, where a fifth match would make it 1.2.
    EXPECT_EQ(text("frmMain.lblMatchesPlayed"), "4");
    EXPECT_EQ(text("frmMain.lblAverageGoals"), "1.5");
    EXPECT_EQ(text("frmRecords.lblLocalMatches"), "0");
    EXPECT_EQ(text("frmMain.lblBankBalance"), "15775");
    // Band 1 still runs for the player who sat out.
    EXPECT_EQ(text("frmMain.lblKicking"), "51");
    EXPECT_EQ(bar("pbBoots").value(), 99);
    EXPECT_EQ(bar("pbStamina").value(), 98);
}

// The player's club is named second here, so the record must be filled from side Two. The last
// entry of each break array holds the running total at full time, which is why setting index 3
// alone is enough.
TEST_F(FrmMatchFinish, TheClubRecordTakesTheSideThatIsThePlayersClub) {
    FrmMatch& match = finishedMatch();
    match.lblTeamOne.setCaption("Rosebud");
    match.lblTeamTwo.setCaption("Gisborne");
    match.breakGoalsTwo[3].setCaption("9");
    match.breakBehindsTwo[3].setCaption("10");
    match.lblPointsTwo.setCaption("64");
    match.breakGoalsOne[3].setCaption("10");
    match.lblPointsOne.setCaption("62");
    set("frmTeam.lblGoals", "20");
    quietWeek();
    finish();
    // The match is added to the season's total: 20 + 9 is 29.
    EXPECT_EQ(text("frmTeam.lblGoals"), "29");
    EXPECT_EQ(text("frmTeam.lblBehinds"), "10");
    // Points decide the win, not goals: side One has more goals, 10 against 9, but loses by 62 to
    // 64.
    EXPECT_EQ(text("frmTeam.lblWins"), "1");
    EXPECT_EQ(text("frmTeam.lblLosses"), "0");
    EXPECT_EQ(text("frmTeam.lblMatches"), "1");
}

// Club names are compared exactly, so "GISBORNE" matches neither side. No goals, win, loss or draw
// can then be credited, yet the match count still goes up.
TEST_F(FrmMatchFinish, ANameDifferingOnlyInCaseCountsOnlyTheMatch) {
    FrmMatch& match = finishedMatch();
    match.lblTeamOne.setCaption("GISBORNE");
    match.breakGoalsOne[3].setCaption("10");
    quietWeek();
    finish();
    EXPECT_EQ(text("frmTeam.lblGoals"), "0");
    EXPECT_EQ(text("frmTeam.lblMatches"), "1");
    EXPECT_EQ(text("frmTeam.lblDraws"), "0");
}

TEST_F(FrmMatchFinish, SkillsAreLimitedBeforeTheOverallRating) {
    set("frmMain.lblAge", "30");
    set("frmMain.lblKicking", "80");
    set("frmMain.lblHandballing", "60");
    set("frmMain.lblTackling", "50");
    set("frmMain.lblMarking", "70");
    set("frmMain.lblRunning", "40");
    finishedMatch();
    quietWeek();
    finish();
    EXPECT_EQ(text("frmMain.lblOverall"), "62");
    EXPECT_EQ(text("frmMain.lblKicking"), "80");  // no gain at 30
}

TEST_F(FrmMatchFinish, ABandGainPastTwoHundredComesBackToTwoHundred) {
    set("frmMain.lblKicking", "199");
    set("frmMain.lblRunning", "1");
    // A rating of 10 on 10 disposals and one goal scripts no vote draw, so the rating by itself
    // does not make a standout match.
    finishedMatch("10", "1", "1", "10");
    quietWeek();
    finish();
    EXPECT_EQ(text("frmMain.lblKicking"), "200");
    // Running shows the band's gain with room to spare, from 1 to 4, while kicking starts one
    // short of the limit and is held there.
    EXPECT_EQ(text("frmMain.lblRunning"), "4");
}

TEST_F(FrmMatchFinish, ExtraWearOfABigMatchAndTheBarsRefreshed) {
    finishedMatch("31", "6", "4", "10.5");  // above 10: no band
    draws({4});  // the vote draw of a standout match
    quietWeek();
    finish();
    // With no band in play, this loss comes from the big match alone, and it spares pbOther.
    EXPECT_EQ(bar("pbBoots").value(), 97);
    EXPECT_EQ(bar("pbJumper").value(), 97);
    EXPECT_EQ(bar("pbShorts").value(), 97);
    EXPECT_EQ(bar("pbOther").value(), 100);
    EXPECT_EQ(bar("pbHealth").value(), 96);
    EXPECT_EQ(bar("pbFitness").value(), 96);
    EXPECT_EQ(bar("pbStamina").value(), 95);
    EXPECT_EQ(bar("pbGearOverall").value(), 98);  // 97.75
    // The mean of 96, 96 and 95 is 95.67, shown as 96.
    EXPECT_EQ(bar("pbHealthOverall").caption(), "96");
}

TEST_F(FrmMatchFinish, GoodEventNineteenAfterTheRefreshKeepsTheBootsColour) {
    setBar("pbBoots", 50);
    finishedMatch();  // band 5: gear -3, so the boots stand at 47 and are coloured
    draws({1, 1, 1, 19});
    finish();
    EXPECT_EQ(bar("pbBoots").value(), 52);
    EXPECT_EQ(bar("pbBoots").caption(), "52");
    EXPECT_EQ(bar("pbBoots").foreColour(), kBarWarningColour);
    // The other three gear bars stand at 97, so (47 + 97 + 97 + 97) / 4 is 84.5, shown as 85. With
    // the boots at 52 a fresh mean would be 85.75 and show 86, which tells the two cases apart.
    EXPECT_EQ(bar("pbGearOverall").value(), 85);  // 84.5 at the band's wear, not recomputed by the event
}

TEST_F(FrmMatchFinish, ChoiceTwentyFiveAnsweredNo) {
    set("frmMain.lblBankBalance", "15000");
    set("frmMain.lblWages", "0");
    set("frmMain.lblSponsorship", "0");
    finishedMatch();
    draws({5, 1, 1, 25});
    // The question is asked during finish, so the answer has to be waiting beforehand.
    prompts.queueAnswer(forms::Answer::No);
    finish();
    EXPECT_EQ(messages().back(), "Your coach is disappointed but understanding. You go out and lose $3000");
    EXPECT_EQ(text("frmMain.lblBankBalance"), "12000");
}

TEST_F(FrmMatchFinish, TheLotteryIsSettledBeforeTheWeeksEvent) {
    set("frmMain.lblBankBalance", "0");
    set("frmMain.lblWages", "0");
    set("frmMain.lblSponsorship", "0");
    finishedMatch();
    // The two 500s win the lottery, where the 1s in the same places in other tests do not. The
    // event's kind and number are drawn around them, but the prize is paid first: 0 + 1,000,000 -
    // 300 is 999,700.
    draws({3, 500, 500, 1});
    finish();
    ASSERT_EQ(messages().size(), 2U);
    EXPECT_EQ(messages()[0], "CONGRATULATIONS! You have won $1,000,000 from Powerball! Enjoy your new luxury life");
    EXPECT_EQ(messages()[1], "You had to pay $300 in transportation costs");
    EXPECT_EQ(text("frmMain.lblBankBalance"), "999700");
}

TEST_F(FrmMatchFinish, TheResultGoesIntoTheRowThatLblMatchNames) {
    FrmMatch& match = finishedMatch();
    // The caption counts rows from zero, so "1" is the second row. Its fields end in 2, with the
    // quarter's digit before that for break scores: lblGoalsTwo12 is quarter 1 and lblBehindsOne42
    // is quarter 4.
    match.lblMatch.setCaption("1");
    match.breakGoalsTwo[0].setCaption("3");
    match.breakGoalsTwo[1].setCaption("5");
    match.breakBehindsOne[3].setCaption("12");
    match.lblPointsOne.setCaption("84");
    match.lblPointsTwo.setCaption("61");
    quietWeek();
    finish();
    EXPECT_EQ(text("frmMatchRound.lblGoalsTwo12"), "3");
    EXPECT_EQ(text("frmMatchRound.lblGoalsTwo22"), "5");
    EXPECT_EQ(text("frmMatchRound.lblBehindsOne42"), "12");
    EXPECT_EQ(text("frmMatchRound.lblPointsOne2"), "84");
    EXPECT_EQ(text("frmMatchRound.lblPointsTwo2"), "61");
    // First-row fields carry no row digit, so this 2 is a quarter, whereas the 2 in lblPointsOne2
    // is a row. The check catches a result written to the wrong row.
    EXPECT_EQ(text("frmMatchRound.lblGoalsTwo2"), "0");  // row 1, quarter 2
    EXPECT_EQ(text("frmMatchRound.lblPointsOne"), "0");
}

TEST_F(FrmMatchFinish, ARowOutsideTheRoundCopiesNothingButStillHides) {
    FrmMatch& match = finishedMatch();
    match.lblMatch.setCaption("8");
    match.lblPointsOne.setCaption("84");
    quietWeek();
    finish();
    // Counting from zero, 8 would be a ninth row. The eighth row is checked because a caption read
    // as counting from one would land there.
    EXPECT_EQ(text("frmMatchRound.lblPointsOne8"), "0");
    EXPECT_FALSE(registry.find("frmMatch")->shown());
}

}  // namespace
}  // namespace match
