// The simulated match: four quarters of scoring rolls, the slot bonus and the finals tie-break.
#pragma once

#include "forms/random.h"
#include "match/matchClock.h"
#include "round/constants.h"

#include <array>
#include <string>
#include <string_view>

namespace rounds {

// The league's clubs in TeamSlot order 1 to 16.
using SlotNames = std::array<std::string, kClubsInLeague>;

struct Tally {
    int goals = 0;
    int behinds = 0;
    int points() const { return match::points(goals, behinds); }
    friend bool operator==(const Tally&, const Tally&) = default;
};

enum Side { One = 0, Two = 1 };

struct GameResult {
    // Each side's score at the end of each quarter, counted from the start of the match.
    std::array<std::array<Tally, kQuarters>, 2> breaks{};
    // The running counters after the last minute; the tie-break does not touch them.
    std::array<Tally, 2> running{};
    std::array<int, 2> points{};
};

// Applies one roll to the running counters: every row of the scoring table whose range holds
// the roll, in table order.
void applyScoringRoll(int roll, std::string_view sideOne, std::string_view sideTwo, const SlotNames& slots,
                      std::array<Tally, 2>& running);

// Whether the level points of a simulated match go to side One by a behind.
bool finalTieBreakApplies(double roundsCompleted, int pointsOne, int pointsTwo);

// Game: plays the match from the running counters it is given (the live panel as it stands).
// Draws 124 rolls of 1..120, quarter by quarter and minute by minute, reseeding before each.
GameResult playGame(std::string_view sideOne, std::string_view sideTwo, const SlotNames& slots,
                    double roundsCompleted, std::array<Tally, 2> running, forms::Random& random);

}  // namespace rounds
