// The Brownlow night: the cases by margin, the drawn place, and wins and misses on the career's fields.
#include "season/brownlow.h"

#include "seasonGame.h"

#include <gtest/gtest.h>

namespace {

// The margin is the winner's votes less the player's, so large is bad and zero or below is a win.
// Comparing addresses shows which row of the table was chosen, even if two rows had equal
// contents.
TEST(BrownlowCases, EveryMarginHasExactlyOneCase) {
    // Walk the bands from well beaten to well ahead: each row's band starts at its own margin.
    EXPECT_FALSE(season::brownlowCase(100).won);
    EXPECT_EQ(&season::brownlowCase(10), &season::kBrownlowCases[0]);
    EXPECT_EQ(&season::brownlowCase(9), &season::kBrownlowCases[1]);
    // The loop starts at 1 because it reads the row before, and stops short of the last row, which
    // takes everything below the others and is checked separately.
    for (std::size_t row = 1; row + 1 < season::kBrownlowCases.size(); ++row) {
        const int margin = season::kBrownlowCases[row].marginAtLeast;
        EXPECT_EQ(&season::brownlowCase(margin), &season::kBrownlowCases[row]) << margin;
        // Neighbouring rows start one apart, so a row in the middle covers a single margin and no
        // margin falls between two rows.
        EXPECT_EQ(season::kBrownlowCases[row - 1].marginAtLeast, margin + 1);
    }
    EXPECT_EQ(&season::brownlowCase(-6), &season::kBrownlowCases.back());
    EXPECT_FALSE(season::brownlowCase(1).won);
    // Equal votes are enough to win, which is why the winning side begins at 0 and not at -1.
    EXPECT_TRUE(season::brownlowCase(0).won);
    EXPECT_TRUE(season::brownlowCase(-40).won);
}

// First and second are told by the messages for a win and for a one-vote loss, so a drawn place is
// raised to at least 3. From 3 upward it is kept.
TEST(BrownlowCases, PlacesOneAndTwoReadAsThree) {
    EXPECT_EQ(season::brownlowPlace(1), 3);
    EXPECT_EQ(season::brownlowPlace(2), 3);
    EXPECT_EQ(season::brownlowPlace(3), 3);
    EXPECT_EQ(season::brownlowPlace(5), 5);
}

// A career with the fields the medal story quotes. The career screen is shown as well as created,
// since a win has to disable it behind the newspaper.
struct Night : seasontest::Game {
    Night() {
        run([this] {
            registry.create("frmMain");
            registry.create("frmContracts");
            registry.create("frmMatch");
            registry.show("frmMain");
        });
        set("frmMain.lblName", "Sam Lee");
        set("frmMain.lblTeam", "Carlton Blues");
        set("frmMain.lblPosition", "Rover");
        set("frmMain.lblAverageDisposals", "31.2");
        set("frmMain.lblGoals", "12");
        set("frmMain.lblBrownlowEligible", "Y");
    }
    // The winner polls 20 + `spread`; the place is drawn as `place`.
    bool night(int votes, int spread, int place) {
        set("frmMain.lblBrownlow", std::to_string(votes));
        // Both draws are queued before the night runs, votes first and place second. A night(24,
        // 5, 4) has a winner on 25 and so a margin of 1.
        draws({spread, place});
        bool beaten = false;
        // The result means beaten, not simply lost: it is true for a miss that counts, and false
        // both for a win and for a suspended player.
        run([&beaten] { beaten = season::BrownlowNight(); });
        return beaten;
    }
};

// The winner's 20 + 5 equals the player's 25, a margin of 0. The career count starts at 1 so that
// reaching 2 shows an addition and not a fixed value.
TEST(BrownlowNight, EqualTotalsWinTheMedalTheFlagAndTheStory) {
    Night game;
    game.set("frmAFLAwards.lblBrownlow", "1");
    EXPECT_FALSE(game.night(25, 5, 4));
    EXPECT_EQ(game.label("frmAFLAwards.lblBrownlow").caption(), "2");
    EXPECT_EQ(game.label("frmMatch.lblBrownlow").caption(), "Y");
    EXPECT_TRUE(game.shown("frmNewspaper"));
    // The story takes over the screen: while the newspaper is up, the career screen behind it is
    // disabled.
    EXPECT_FALSE(game.registry.find("frmMain")->enabled());
    EXPECT_EQ(game.label("frmNewspaper.lblHeadline").caption(), "Sam Lee Wins Top Award!");
    EXPECT_EQ(game.label("frmNewspaper.lblText").caption(),
              "Carlton Blues Rover, Sam Lee, was awarded the most prestigious award in football, the Brownlow Medal, "
              "at last night's AFL award ceremony. Sam Lee had an average of 31.2 disposals a match, and kicked 12 "
              "goals during the season, and finished on 25 votes, showing he is deserving of the title of 'Best "
              "Football Player in the World'.");
    EXPECT_NE(game.messages().at(0).find("And he gets a 1! Congratulations!!!"), std::string::npos);
}

// A margin of 1 has its own message, which says 2nd place itself, so the drawn 4 does not appear
// in it. Its numbers agree: the rival stands at 23, one behind 24, and his 2 takes him to 25.
TEST(BrownlowNight, OneVoteShortIsSecondPlaceAndAMiss) {
    Night game;
    EXPECT_TRUE(game.night(24, 5, 4));
    EXPECT_EQ(game.messages().at(0),
              "BROWNLOW NIGHT: It is an extremely close night with you and another player neck-and-neck. In the final "
              "round your votes are read out first and your final total is 24 votes for the season, 1 ahead of your "
              "rival... His scores are read... And he gets a 2! Bad luck! You have finished in 2nd place, only 1 "
              "votes away from winning the Brownlow! The winner finished on 25 votes. Better luck next time.");
    EXPECT_EQ(game.label("frmAFLAwards.lblBrownlow").caption(), "0");
    EXPECT_EQ(game.label("frmMatch.lblBrownlow").caption(), "N");
    EXPECT_FALSE(game.shown("frmNewspaper"));
}

// The drawn 1 is raised to 3 before it is used, in the message and in the field alike. The text
// adds "th" to the number, while the field holds the bare 3.
TEST(BrownlowNight, ADrawnPlaceOfOneReadsThirdWithTheGamesOwnSuffix) {
    Night game;
    EXPECT_TRUE(game.night(20, 5, 1));
    EXPECT_EQ(game.messages().at(0),
              "BROWNLOW NIGHT: You do very well during the night and manage to poll 20 votes for the season, and "
              "finish in 3th place, 5 votes off the leader. The winner finished on 25 votes.");
    EXPECT_EQ(game.label("frmMatch.lblBrownlowPosition").caption(), "3");
    EXPECT_EQ(game.label("frmMatch.lblBrownlowVotes").caption(), "20");
    EXPECT_EQ(game.label("frmMatch.lblBrownlowTopVotes").caption(), "25");
}

// With 40 votes against 21 he would have won, so eligibility is what decides. The night still
// stores the drawn place, but it adds no medal and reports no miss.
TEST(BrownlowNight, ASuspendedPlayerIsToldHisVotesAndNothingCounts) {
    Night game;
    game.set("frmMain.lblBrownlowEligible", "N");
    EXPECT_FALSE(game.night(40, 1, 5));
    EXPECT_EQ(game.messages().at(0),
              "You are ineligible for the Brownlow due to suspension. You managed to poll 40 votes anyway, while the "
              "winner of the medal polled 21 votes.");
    EXPECT_EQ(game.label("frmMatch.lblBrownlowPosition").caption(), "5");
    EXPECT_EQ(game.label("frmAFLAwards.lblBrownlow").caption(), "0");
}

}  // namespace
