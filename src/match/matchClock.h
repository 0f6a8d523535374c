// The match clock's rules: a minute's scoring, the club's floor at a break, points and the finals tie-break.
#pragma once

#include "match/constants.h"

#include <string_view>

namespace match {

// Both clubs' running goals and behinds.
struct RunningScore {
    int goalsOne = 0;
    int behindsOne = 0;
    int goalsTwo = 0;
    int behindsTwo = 0;
    friend bool operator==(const RunningScore&, const RunningScore&) = default;
};

// What a minute's roll needs to know of the two clubs and the player.
struct MinuteSides {
    // The TeamSlot (1..16) of each club, 0 for a name in no slot.
    int slotOne = 0;
    int slotTwo = 0;
    bool oneIsPlayersClub = false;
    bool twoIsPlayersClub = false;
    double overallRating = 0;
    bool fitToPlay = false;
};

// The player is fit when neither OutCounter is above -1.
bool fitToPlay(double injury, double suspension);

// Whether the roll (1..120) tests a slot pair, so the clubs' slots are needed.
bool rollNeedsSlots(int roll);

// The minute's goals and behinds for the roll: every row of the table that holds the roll scores.
void scoreMinute(int roll, const MinuteSides& sides, RunningScore& score);

// The ClubScoreFloor at the end of `quarter`: the player's club shows at least his goals (lifted to
// one more than his goals when short); in quarter 1 side One's behinds likewise, never side Two's.
void clubScoreFloor(int quarter, bool oneIsPlayersClub, bool twoIsPlayersClub, int playerGoals, int playerBehinds,
                    RunningScore& score);

// A score's points: six a goal and one a behind. The clock and the simulated matches count whole
// figures; the results file reads its figures as numbers, so the same rule takes either.
template <class Figure>
constexpr Figure points(Figure goals, Figure behinds) {
    return goals * kPointsPerGoal + behinds;
}

// A drawn match of round 24, 25 or 26 goes to the first-named side by one behind.
bool isTieBreakRound(double roundsCompleted);

}  // namespace match
