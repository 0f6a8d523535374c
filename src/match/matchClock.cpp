// The match clock's rules: a minute's scoring, the club's floor at a break, points and the finals tie-break.
#include "match/matchClock.h"

#include "match/constants.h"
#include "match/scoringRoll_table.h"

namespace match {

namespace {

// A minute's roll becomes goals and behinds by a walk over the scoring table: scoreMinute picks
// the rows whose range holds the roll, scoredBy decides which sides each of them pays, and award
// adds one to a counter. clubScoreFloor lifts those same counters when the player's own figures
// have passed his club's. The caller owns the RunningScore, and no state is kept here between
// calls.
constexpr int kFirstSlotRoll = 28;
constexpr int kLastSlotRoll = 98;

// Pair 3 holds slots 5 and 6. Slot 0 is refused first, since a pair of 0 would otherwise match it
// through 2 * pair.
bool inPair(int slot, int pair) {
    return slot != 0 && (slot == 2 * pair - 1 || slot == 2 * pair);
}

void award(ScoreKind kind, int& goals, int& behinds) {
    if (kind == ScoreKind::Goal) {
        ++goals;
    } else {
        ++behinds;
    }
}

bool starRatingHolds(const ScoringRow& row, double rating) {
    return row.starExact ? rating == row.starRating : rating >= row.starRating;
}

// Which sides a row scores for; both when the two clubs of a slot pair meet each other.
struct Scored {
    bool one = false;
    bool two = false;
};

Scored scoredBy(const ScoringRow& row, const MinuteSides& sides) {
    switch (row.scorer) {
    case Scorer::SideOne: return {true, false};
    case Scorer::SideTwo: return {false, true};
    case Scorer::SlotPair: return {inPair(sides.slotOne, row.slotPair), inPair(sides.slotTwo, row.slotPair)};
    case Scorer::Star:
        if (!starRatingHolds(row, sides.overallRating) || !sides.fitToPlay) {
            return {};
        }
        return {sides.oneIsPlayersClub, sides.twoIsPlayersClub};
    }
    return {};
}

}  // namespace

// A counter of exactly -1 is fit and 0 is not; the values are doubles, so -0.5 also keeps him out.
bool fitToPlay(double injury, double suspension) {
    return !(injury > -1) && !(suspension > -1);
}

bool rollNeedsSlots(int roll) {
    return roll >= kFirstSlotRoll && roll <= kLastSlotRoll;
}

void scoreMinute(int roll, const MinuteSides& sides, RunningScore& score) {
    for (const ScoringRow& row : kScoringRows) {
        if (roll < row.low || roll > row.high) {
            continue;
        }
        const Scored scored = scoredBy(row, sides);
        if (scored.one) {
            award(row.kind, score.goalsOne, score.behindsOne);
        }
        if (scored.two) {
            award(row.kind, score.goalsTwo, score.behindsTwo);
        }
    }
}

void clubScoreFloor(int quarter, bool oneIsPlayersClub, bool twoIsPlayersClub, int playerGoals, int playerBehinds,
                    RunningScore& score) {
    if (oneIsPlayersClub) {
        // With 3 player goals, a club on 2 goes to 4 while a club already on 3 stays there.
        if (score.goalsOne < playerGoals) {
            score.goalsOne = playerGoals + 1;
        }
        if (quarter == 1 && score.behindsOne < playerBehinds) {
            score.behindsOne = playerBehinds + 1;
        }
    }
    if (twoIsPlayersClub && score.goalsTwo < playerGoals) {
        score.goalsTwo = playerGoals + 1;
    }
}

// The comparison is strict, so a count equal to the constant is not yet a tie-break round.
bool isTieBreakRound(double roundsCompleted) {
    return roundsCompleted > kTieBreakAfterRoundsCompleted;
}

}  // namespace match
