// The awards night: each test's rule at its edges, and nights on the career's fields.
#include "season/awards.h"

#include "seasonGame.h"

#include <gtest/gtest.h>

namespace {

using season::AwardOutcome;
using season::AwardRules;
using season::AwardSeason;
using season::AwardTest;

TEST(AwardsTests, LowerLeagueRulesAreStrict) {
    struct Case {
        AwardTest test;
        AwardSeason season;
        // Uncounted needs both halves: the figures are met and the player is ineligible. With an
        // average of 1.0 the same ineligible player is a plain Missed, so the figures decide
        // before eligibility does.
        AwardOutcome outcome;
    };
    // Most limits are held by a pair of rows, one on either side. The age and match limits include
    // their own number: 21 is still under-21 and 25 league matches still make a rookie, while 22
    // and 26 do not.
    const Case cases[] = {
        {AwardTest::Selection, {.average = 7.8}, AwardOutcome::Missed},
        {AwardTest::Selection, {.average = 7.9}, AwardOutcome::Won},
        {AwardTest::Selection, {.goals = 80}, AwardOutcome::Won},
        {AwardTest::BestAndFairest, {.average = 8.0}, AwardOutcome::Missed},
        {AwardTest::BestAndFairest, {.average = 8.1}, AwardOutcome::Won},
        // An ineligible player who met the figures is passed over, not counted as a miss.
        {AwardTest::BestAndFairest, {.average = 9.0, .eligible = false}, AwardOutcome::Uncounted},
        {AwardTest::BestAndFairest, {.average = 1.0, .eligible = false}, AwardOutcome::Missed},
        {AwardTest::Under21, {.average = 7.5, .age = 21}, AwardOutcome::Won},
        {AwardTest::Under21, {.average = 7.5, .age = 22}, AwardOutcome::Missed},
        {AwardTest::Rookie, {.average = 7.6, .leagueMatches = 25}, AwardOutcome::Won},
        {AwardTest::Rookie, {.average = 7.6, .leagueMatches = 26}, AwardOutcome::Missed},
        {AwardTest::MostGoals, {.goals = 79}, AwardOutcome::Missed},
        {AwardTest::MostGoals, {.goals = 80}, AwardOutcome::Won},
        {AwardTest::LeagueMedal, {.average = 8.5}, AwardOutcome::Missed},
        {AwardTest::LeagueMedal, {.average = 8.6}, AwardOutcome::Won},
    };
    for (const Case& c : cases) {
        // EXPECT rather than ASSERT lets the remaining rows run after a failure. The test is
        // printed as its enumerator's number, so a failing row is found by that number together
        // with the average and goals.
        EXPECT_EQ(season::judgeAward(AwardRules::LowerLeague, c.test, c.season), c.outcome)
            << static_cast<int>(c.test) << " at " << c.season.average << ", " << c.season.goals << " goals";
    }
}

// The AFL rules are a separate set: 7.9 and 8.1, which win the selection and the best and fairest
// in the lower leagues, both miss here. Goals can replace the average for the under-21 and rookie
// awards, so an average of 0 with 80 goals wins, but the age and match limits still hold.
TEST(AwardsTests, TheAFLAsksMoreAndLetsGoalsStandIn) {
    struct Case {
        AwardTest test;
        AwardSeason season;
        AwardOutcome outcome;
    };
    // The goals award depends on the Coleman draw in the middle of its range. At 95 goals a draw
    // of 2 wins and 3 misses; 110 goals win even on a 3, and 79 miss even on a 1.
    const Case cases[] = {
        {AwardTest::Selection, {.average = 7.9}, AwardOutcome::Missed},
        {AwardTest::BestAndFairest, {.average = 8.1}, AwardOutcome::Missed},
        {AwardTest::Under21, {.average = 7.3, .goals = 79, .age = 21}, AwardOutcome::Missed},
        {AwardTest::Under21, {.average = 0, .goals = 80, .age = 21}, AwardOutcome::Won},
        {AwardTest::Rookie, {.average = 0, .goals = 80, .age = 21, .leagueMatches = 25}, AwardOutcome::Won},
        {AwardTest::Rookie, {.average = 9, .age = 22, .leagueMatches = 25}, AwardOutcome::Missed},
        {AwardTest::Rookie, {.average = 9, .age = 21, .leagueMatches = 25, .eligible = false}, AwardOutcome::Uncounted},
        {AwardTest::Rookie, {.average = 1, .age = 21, .leagueMatches = 25, .eligible = false}, AwardOutcome::Missed},
        {AwardTest::MostGoals, {.goals = 95, .colemanDraw = 2}, AwardOutcome::Won},
        {AwardTest::MostGoals, {.goals = 95, .colemanDraw = 3}, AwardOutcome::Missed},
        {AwardTest::MostGoals, {.goals = 110, .colemanDraw = 3}, AwardOutcome::Won},
        {AwardTest::MostGoals, {.goals = 79, .colemanDraw = 1}, AwardOutcome::Missed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(season::judgeAward(AwardRules::AFL, c.test, c.season), c.outcome)
            << static_cast<int>(c.test) << " at " << c.season.average << ", " << c.season.goals << " goals";
    }
}

// A career ready for an awards night: the constructor fills the labels that stay the same,
// season() sets the three that vary, and awards() then holds the night. Tests override single
// labels between construction and awards().
struct Night : seasontest::Game {
    Night() {
        run([this] {
            registry.create("frmMain");
            registry.create("frmContracts");
            registry.create("frmMatch");
        });
        set("frmMain.lblTeam", "Lalor");
        set("frmMain.lblPosition", "Ruck");
        set("frmMain.lblState", "Victoria");
        set("frmMain.lblAge", "25");
        set("frmMain.lblBrownlowEligible", "Y");
        // Sixty matches at every level are past the rookie limit of 25, and the age of 25 is past
        // 21, so neither award can turn up in a test that has not lowered these figures itself.
        for (const char* level : {"Local", "Regional", "State", "AFL"}) {
            set(std::string("frmRecords.lbl") + level + "Matches", "60");
        }
    }
    // Figures go in as text because the night reads them from captions. Call this before awards(),
    // since the league also decides which awards screen is counted on.
    void season(const char* league, const char* average, const char* goals) {
        set("frmMain.lblLeague", league);
        set("frmMain.lblMatchRatingAverage", average);
        set("frmMain.lblGoals", goals);
    }
    void awards() {
        run([] { season::Awards(); });
    }
};

// Goals alone carry three awards here, as an average of 5.0 is under every limit. The league medal
// does not accept goals in place of the average, so its count stays 0 and its flag N.
TEST(AwardsNight, EightyGoalsWinTheSelectionTheBestAndFairestAndTheMostGoalsAtOnce) {
    Night game;
    game.season("Local Reserves", "5.0", "80");
    game.awards();
    // Comparing the whole list fixes the order and the number of messages: the opening, then the
    // awards won. The medal that was missed adds no line.
    EXPECT_EQ(game.messages(),
              (std::vector<std::string>{
                  std::string(season::kAwardsOpening),
                  "You have been selected in the Local Reserves All-Star Team in the Ruck position! Congratulations!",
                  "You have been awarded the Best And Fairest award for Lalor! Congratulations!",
                  std::string(season::kMostGoalsMessage),
              }));
    // A win is recorded twice: a career count on the league's own awards screen, and a Y on
    // frmMatch. Local Reserves counts on frmLocalAwards and Local Firsts on frmRegionalAwards.
    EXPECT_EQ(game.label("frmLocalAwards.lblAllStar").caption(), "1");
    EXPECT_EQ(game.label("frmLocalAwards.lblBestAndFairest").caption(), "1");
    EXPECT_EQ(game.label("frmLocalAwards.lblGoals").caption(), "1");
    EXPECT_EQ(game.label("frmLocalAwards.lblMVP").caption(), "0");
    EXPECT_EQ(game.label("frmMatch.lblAllStar").caption(), "Y");
    EXPECT_EQ(game.label("frmMatch.lblMostGoals").caption(), "Y");
    EXPECT_EQ(game.label("frmMatch.lblMVP").caption(), "N");
}

// The medal's limit is strict, so 8.5 misses and 8.6 wins. The lower average still passes the
// selection's limit of 7.8, which shows that the night itself was held and counted.
TEST(AwardsNight, AnAverageOfExactlyEightAndAHalfWinsNoMedal) {
    Night game;
    game.season("Local Firsts", "8.5", "0");
    game.awards();
    EXPECT_EQ(game.label("frmRegionalAwards.lblMVP").caption(), "0");
    EXPECT_EQ(game.label("frmRegionalAwards.lblAllStar").caption(), "1");
    // A second career starts with its own counts, so the 1 checked below comes from this night
    // alone.
    Night better;
    better.season("Local Firsts", "8.6", "0");
    better.awards();
    EXPECT_EQ(better.label("frmRegionalAwards.lblMVP").caption(), "1");
    // The medal is the last thing announced, after the selection and the best and fairest that an
    // average of 8.6 also wins.
    EXPECT_EQ(better.messages().back(),
              "For your excellent standard of play throughout the season and outstanding service to your club, you "
              "have been awarded with the Local Firsts League most prestigious award, the C.R. Newbury Medal! Well "
              "done!");
}

// An average of 5.0 and 20 goals reach no limit, so nothing stands between the opening and the
// empty-handed line.
TEST(AwardsNight, APoorSeasonGoesHomeEmptyHanded) {
    Night game;
    game.season("Local Reserves", "5.0", "20");
    game.awards();
    EXPECT_EQ(game.messages(),
              (std::vector<std::string>{std::string(season::kAwardsOpening), std::string(season::kAwardsEmptyHanded)}));
    EXPECT_EQ(game.label("frmLocalAwards.lblAllStar").caption(), "0");
}

// An average of 9.0 passes the limits of all the awards judged on it, so the one count left at 0
// can be put down to the suspension. Age 21 and 20 matches bring the under-21 and rookie awards
// within reach.
TEST(AwardsNight, ASuspendedStarMissesOnlyTheBestAndFairestUncounted) {
    Night game;
    game.season("Local Firsts", "9.0", "0");
    game.set("frmMain.lblBrownlowEligible", "N");
    game.set("frmMain.lblAge", "21");
    // The rookie award looks at matches in the player's own league, and Local Firsts is recorded
    // as Regional. The other levels keep their 60, which would rule him out if they were counted.
    game.set("frmRecords.lblRegionalMatches", "20");
    game.awards();
    EXPECT_EQ(game.label("frmRegionalAwards.lblBestAndFairest").caption(), "0");
    EXPECT_EQ(game.label("frmRegionalAwards.lblAllStar").caption(), "1");
    EXPECT_EQ(game.label("frmRegionalAwards.lblU21").caption(), "1");
    EXPECT_EQ(game.label("frmRegionalAwards.lblRookie").caption(), "1");
    EXPECT_EQ(game.label("frmRegionalAwards.lblMVP").caption(), "1");
    EXPECT_EQ(game.label("frmRegionalAwards.lblGoals").caption(), "0");
    EXPECT_NE(game.messages().back(), season::kAwardsEmptyHanded);
}

// Counts that start above zero show that the night adds to them: the team goes from 2 to 3, the
// matches from 4 to 6. The player's state picks both the counter and the name in the message.
TEST(AwardsNight, AStateSelectionCountsTheTeamOnceAndTheMatchesTwice) {
    Night game;
    game.set("frmStateAwards.lblVictorian", "2");
    game.set("frmStateAwards.lblMatches", "4");
    game.season("State", "7.9", "0");
    game.awards();
    EXPECT_EQ(game.messages()[1],
              "You have been selected to represent Victoria in the upcoming State of Origin in the Ruck position! "
              "Congratulations!");
    EXPECT_EQ(game.label("frmStateAwards.lblVictorian").caption(), "3");
    EXPECT_EQ(game.label("frmStateAwards.lblMatches").caption(), "6");
    EXPECT_EQ(game.label("frmMatch.lblVictoria").caption(), "Y");
}

// At 95 goals the draw decides the Coleman, so 1 and 2 win it and 3 loses it.
TEST(AwardsNight, TheColemanDrawIsMadeBeforeTheGoalsAreLookedAt) {
    // Coleman draw, then the Brownlow night's winner's total and place: a beaten night.
    for (int draw : {1, 2, 3}) {
        Night game;
        game.season("AFL", "5.0", "95");
        // No votes against a winner on 20 + 16 = 36 make a clear loss, so no medal win mixes with
        // the awards checked here.
        game.set("frmMain.lblBrownlow", "0");
        // The queue is used up in order: the Coleman draw, the winner's votes above 20, then the
        // place. Adding a draw or moving one in the code shifts the later numbers to the wrong
        // use.
        game.draws({draw, 16, 5});
        game.awards();
        EXPECT_EQ(game.label("frmAFLAwards.lblColeman").caption(), draw < 3 ? "1" : "0") << draw;
        EXPECT_EQ(game.label("frmMatch.lblColeman").caption(), draw < 3 ? "Y" : "N") << draw;
        // The goals also win the AFL selection despite the average of 5.0, and that selection adds
        // two matches, as the State one does.
        EXPECT_EQ(game.label("frmAFLAwards.lblAllAustralian").caption(), "1");
        EXPECT_EQ(game.label("frmAFLAwards.lblMatches").caption(), "2");
        EXPECT_EQ(game.label("frmMatch.lblBrownlowTopVotes").caption(), "36");
        // An empty queue proves that all three draws were taken.
        EXPECT_FALSE(game.registry.random().hasQueued());
    }
}

// Ten goals cannot win the Coleman, yet its draw still takes the first 1. The second makes the
// winner's total 21, and 3 votes are 18 short of that, so the Brownlow is one more miss and the
// empty-handed line follows it.
TEST(AwardsNight, AnAFLSeasonGoesEmptyHandedOnlyWhenTheBrownlowIsLostToo) {
    Night game;
    game.season("AFL", "5.0", "10");
    game.set("frmMain.lblBrownlow", "3");
    game.draws({1, 1, 1});
    game.awards();
    const auto messages = game.messages();
    // ASSERT stops the test here, because the lines below index the list and would read past the
    // end of a shorter one.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[1],
              "BROWNLOW NIGHT: You manage to poll 3 votes for the season, and finish well behind the winner who "
              "managed to collect 21 votes.");
    EXPECT_EQ(messages[2], season::kAwardsEmptyHanded);
}

// These figures would win in a known league, so the silence comes from the name. Even the opening
// message is held back.
TEST(AwardsNight, AnUnknownLeagueHoldsNoNight) {
    Night game;
    game.season("Country", "9.9", "100");
    game.awards();
    EXPECT_TRUE(game.messages().empty());
}

}  // namespace
