// The Finish's rules apart from the fields: rating bands, bar sums and averages, votes, marks and incidents.
#include "match/finish.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace match {
namespace {

// A band includes its upper end: 6 still gives a gain of 1 and gear wear of 3, while 6.1 gives 2
// and 4. The cases sit on both sides of such edges, so a comparison changed from "up to" to
// "below" fails here.
TEST(FinishRatingBands, EachWholeRatingClosesItsBandAndTheFirstHasNoFloor) {
    struct Case {
        double rating;
        int skillGain;
        int gearWear;
        int conditionWear;
    };
    for (const Case& c : std::to_array<Case>({
             {-3, 1, 1, 2},   // below 0: still band 1
             {0, 1, 1, 2},    // the design rating of a match not played
             {1, 1, 1, 2},
             {1.1, 1, 1, 2},  // band 2, the same effects
             {6, 1, 3, 4},
             {6.1, 2, 4, 5},  // band 7
             {7, 2, 4, 5},
             {7.1, 3, 4, 5},  // band 8 differs from 7 only in the gain
             {9, 3, 5, 6},
             {10, 3, 5, 6},
         })) {
        const std::optional<RatingBand> band = ratingBand(c.rating);
        // Ends the test before an empty optional is dereferenced below.
        ASSERT_TRUE(band.has_value()) << c.rating;
        EXPECT_EQ(band->skillGain, c.skillGain) << c.rating;
        EXPECT_EQ(band->gearWear, c.gearWear) << c.rating;
        EXPECT_EQ(band->conditionWear, c.conditionWear) << c.rating;
    }
    // The last band closes at 10 and nothing catches higher ratings, so a caller has to expect an
    // empty result.
    EXPECT_FALSE(ratingBand(10.1).has_value());
}

TEST(FinishBarAverage, RoundsHalvesAwayFromZeroOverTheMembers) {
    EXPECT_EQ(barAverage(std::vector<int>{51, 50, 50, 51}), 51);   // 50.5
    EXPECT_EQ(barAverage(std::vector<int>{52, 50, 50, 49}), 50);   // 50.25
    EXPECT_EQ(barAverage(std::vector<int>{60, 60, 40, 40}), 50);
    // The divisor is the number of members, here three: 151 / 3.
    EXPECT_EQ(barAverage(std::vector<int>{50, 50, 51}), 50);       // 50.33
    // Negative bars are averaged as they are, not raised to 0 first.
    EXPECT_EQ(barAverage(std::vector<int>{-5, -5, -5}), -5);
}

// Four times 2147483647 is 8589934588, so the sum needs a wider type even though the average fits
// an int again.
TEST(FinishBarAverage, SumsBeyondThirtyTwoBitsDoNotOverflow) {
    constexpr int kBig = std::numeric_limits<int>::max();
    EXPECT_EQ(barAverage(std::vector<int>{kBig, kBig, kBig, kBig}), kBig);
    EXPECT_EQ(changedBar(3, -5), -2);
    // A change past the lowest int stops there; plain int subtraction would be undefined
    // behaviour.
    EXPECT_EQ(changedBar(std::numeric_limits<int>::min(), -6), std::numeric_limits<int>::min());
}

TEST(FinishSettlement, StandoutMatchesVotesAndTheirRounds) {
    // Either figure is enough alone, from 26 disposals or from 7 goals; 25 and 6 together miss
    // both.
    EXPECT_FALSE(isStandoutMatch(25, 6));
    EXPECT_TRUE(isStandoutMatch(26, 0));
    EXPECT_TRUE(isStandoutMatch(10, 7));
    EXPECT_TRUE(votesDrawn(22));   // round 23, the first finals week
    EXPECT_FALSE(votesDrawn(23));
}

TEST(FinishSettlement, EveryVoteDrawGivesNoneToThreeVotesAndBothEndsCanBeDrawn) {
    // A match earns at most three Brownlow votes; the draw's table may change, its bounds may not.
    bool none = false;
    bool three = false;
    // Draws count from 1 and the limit comes from the table, so added entries are checked too.
    for (int draw = 1; draw <= static_cast<int>(kBrownlowVotes.size()); ++draw) {
        const int votes = brownlowVotes(draw);
        EXPECT_GE(votes, 0) << "draw " << draw;
        EXPECT_LE(votes, 3) << "draw " << draw;
        none = none || votes == 0;
        three = three || votes == 3;
    }
    EXPECT_TRUE(none);
    EXPECT_TRUE(three);
}

TEST(FinishMarks, AreCrossedOnlyByTheMatchThatPassesThem) {
    // The arguments are the total after the match, the match's own share and the mark. The total
    // before is their difference, and it must lie below the mark while the new total reaches it:
    // 1002 - 7 = 995 crosses 1000, but 103 - 3 = 100 already stood on 100.
    EXPECT_TRUE(crossedMark(100, 5, 100));    // 95 to 100
    EXPECT_TRUE(crossedMark(100, 1, 100));    // 99 to 100
    EXPECT_FALSE(crossedMark(103, 3, 100));   // 100 to 103
    EXPECT_FALSE(crossedMark(99, 2, 100));    // 97 to 99
    EXPECT_TRUE(crossedMark(1002, 7, 1000));  // 995 to 1002
    EXPECT_FALSE(crossedMark(1002, 0, 1000));
    EXPECT_TRUE(crossedMark(1000, 1, 1000));
    EXPECT_FALSE(crossedMark(1000, 0, 1000));
}

TEST(FinishIncidents, KindsOffencesAndTheCountersThatAllowADraw) {
    EXPECT_EQ(injuryKind(1).text, injuryKind(14).text);
    EXPECT_NE(injuryKind(14).text, injuryKind(15).text);
    // The upper end belongs to the kind, so a draw of 45 lands in the one that runs through 49.
    EXPECT_EQ(injuryKind(45).upTo, 49);
    EXPECT_EQ(injuryKind(99).upTo, 99);
    EXPECT_EQ(injuryKind(100).upTo, kSeasonEndingInjuryDraw);
    // Striking holds draws on both sides of 5 and 9, so the offences are not one unbroken range
    // each.
    for (int draw : {1, 6, 10}) {
        EXPECT_EQ(offence(draw), kStriking) << draw;
    }
    EXPECT_EQ(offence(5), kGouging);
    EXPECT_EQ(offence(9), kUmpireContact);
    // Both counters must be below -1; a single one at -1 blocks the draw, however low the other
    // is.
    EXPECT_FALSE(incidentDrawn(-1, -1));
    EXPECT_FALSE(incidentDrawn(-1, -5));
    EXPECT_FALSE(incidentDrawn(-5, -1));
    EXPECT_TRUE(incidentDrawn(-2, -2));
}

TEST(FinishLeagueRecords, PrizesAndTheLocalReservesHeadline) {
    EXPECT_EQ(leagueRecords(app::League::LocalReserves).bestOnGroundPrize, 500);
    EXPECT_EQ(leagueRecords(app::League::State).bestOnGroundPrize, 2000);
    EXPECT_EQ(leagueRecords(app::League::State).words, "State League");
    // The two headlines differ only in the exclamation mark, so the exact text matters.
    EXPECT_EQ(leagueRecords(app::League::LocalReserves).thousandGoalsHeadline, " Reaches 1000 Goals!");
    EXPECT_EQ(leagueRecords(app::League::AFL).thousandGoalsHeadline, " Reaches 1000 Goals");
}

}  // namespace
}  // namespace match
