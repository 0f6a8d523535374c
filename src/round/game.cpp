// The simulated match's rolls, quarter break scores and tie-break.
#include "round/game.h"

#include "round/scoring_table.h"

namespace rounds {

namespace {

// Pairs count from 1 and take neighbouring slots: pair 1 is slots[0] and slots[1], pair 3 is
// slots[4] and slots[5]. Clubs are matched by exact name.
bool holdsSlotOfPair(std::string_view club, const SlotNames& slots, int pair) {
    return club == slots[static_cast<std::size_t>(2 * pair - 2)] || club == slots[static_cast<std::size_t>(2 * pair - 1)];
}

void score(Tally& tally, ScoreKind kind) {
    if (kind == ScoreKind::Goal) {
        ++tally.goals;
    } else {
        ++tally.behinds;
    }
}

}  // namespace

void applyScoringRoll(int roll, std::string_view sideOne, std::string_view sideTwo, const SlotNames& slots,
                      std::array<Tally, 2>& running) {
    // The loop does not stop at the first hit: each row whose range holds the roll, both ends
    // included, is applied. A roll outside every range leaves the totals alone.
    for (const ScoringRow& row : kScoringRows) {
        if (roll < row.low || roll > row.high) {
            continue;
        }
        switch (row.scorer) {
        case Scorer::SideOne:
            score(running[One], row.kind);
            break;
        case Scorer::SideTwo:
            score(running[Two], row.kind);
            break;
        case Scorer::SlotPair:
            // Tested for each side on its own: two clubs of one pair both score.
            if (holdsSlotOfPair(sideOne, slots, row.slotPair)) {
                score(running[One], row.kind);
            }
            if (holdsSlotOfPair(sideTwo, slots, row.slotPair)) {
                score(running[Two], row.kind);
            }
            break;
        }
    }
}

bool finalTieBreakApplies(double roundsCompleted, int pointsOne, int pointsTwo) {
    return roundsCompleted > kTieBreakAfterRoundsCompleted && pointsOne == pointsTwo;
}

// The caller's totals are passed by value and stay unchanged; the new ones come back in the
// result.
GameResult playGame(std::string_view sideOne, std::string_view sideTwo, const SlotNames& slots,
                    double roundsCompleted, std::array<Tally, 2> running, forms::Random& random) {
    GameResult result;
    for (int quarter = 0; quarter < kQuarters; ++quarter) {
        for (int minute = 0; minute < kMinutesPerQuarter; ++minute) {
            // The order of draws is the replay order: quarter, then minute, one roll each.
            random.reseed();
            applyScoringRoll(random.draw(kScoringRollSides), sideOne, sideTwo, slots, running);
        }
        // Breaks are running totals, not the score of the quarter alone: three goals in the first
        // quarter and two in the second are stored as 3 and 5.
        result.breaks[One][static_cast<std::size_t>(quarter)] = running[One];
        result.breaks[Two][static_cast<std::size_t>(quarter)] = running[Two];
    }
    // Copied before the tie-break, so these totals stay level even when the points no longer are.
    result.running = running;
    Tally& lastOne = result.breaks[One][kQuarters - 1];
    const Tally& lastTwo = result.breaks[Two][kQuarters - 1];
    result.points = {lastOne.points(), lastTwo.points()};
    if (finalTieBreakApplies(roundsCompleted, result.points[One], result.points[Two])) {
        // Side One gets the extra behind, so a level 80 to 80 ends 81 to 80. lastOne refers to the
        // stored fourth break, and raising it together with the points keeps the two in agreement.
        ++lastOne.behinds;
        ++result.points[One];
    }
    return result;
}

}  // namespace rounds
