// The game's shape: clubs, rounds, matches, quarters, the slot words and the positions, named once.
#pragma once

#include <array>
#include <string_view>

namespace app {

// Every league has sixteen clubs: sixteen offers, sixteen slots, sixteen ladder rows.
inline constexpr int kClubs = 16;
// A season: 22 home-and-away rounds, then four finals weeks.
inline constexpr int kRounds = 26;
inline constexpr int kHomeAndAwayRounds = 22;
inline constexpr int kFinalsWeeks = kRounds - kHomeAndAwayRounds;
// Every club plays once a round, so a round has eight matches.
inline constexpr int kMatchesPerRound = kClubs / 2;
inline constexpr int kQuarters = 4;

// The words that name the league's sixteen slots in the slot order's field names (lblFirst to
// lblSixteenth); slot n is word n - 1. The order is saved with the career: it never changes.
inline constexpr auto kSlotWords = std::to_array<std::string_view>({
    "First",  "Second",  "Third",    "Fourth",     "Fifth",      "Sixth",     "Seventh",   "Eighth",
    "Ninth",  "Tenth",   "Eleventh", "Twelfth",    "Thirteenth", "Fourteenth", "Fifteenth", "Sixteenth",
});
static_assert(kSlotWords.size() == kClubs);

// The thirteen positions, in the order the setup's list offers them. The texts are saved with the
// career as the player's position: they never change.
inline constexpr auto kPositions = std::to_array<std::string_view>({
    "Centre",
    "Rover",
    "Ruck Rover",
    "Wing",
    "Ruck",
    "Centre-Half-Forward",
    "Forward Flank",
    "Forward Pocket",
    "Full Forward",
    "Centre-Half-Back",
    "Back Flank",
    "Back Pocket",
    "Full Back",
});
static_assert(kPositions.size() == 13);

// The ladder's places, row 1 to row 16: the ladder's first column and the club screen's ladder place.
inline constexpr auto kLadderPlaces = std::to_array<std::string_view>({
    "1st", "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th",  "8th",
    "9th", "10th", "11th", "12th", "13th", "14th", "15th", "16th",
});
static_assert(kLadderPlaces.size() == kClubs);

// True when the text is one of the thirteen positions, exactly.
constexpr bool isPosition(std::string_view text) {
    for (std::string_view position : kPositions) {
        if (position == text) {
            return true;
        }
    }
    return false;
}

}  // namespace app
