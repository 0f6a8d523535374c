// The fixture and results viewer's numbers, colours and layout, named once.
#pragma once

#include "app/palette.h"
#include "app/shape.h"
#include "career/constants.h"
#include "forms/geometry.h"
#include "round/constants.h"

#include <array>
#include <cstddef>

namespace files {

// The chooser runs over the whole season, 22 home-and-away rounds and four finals weeks.
using career::kFirstRound;
inline constexpr int kLastHomeAndAwayRound = app::kHomeAndAwayRounds;
inline constexpr int kLastRound = app::kRounds;
inline constexpr int kRoundLargeStep = 5;

// The viewer shows the round screen's match rows.
using rounds::kMatchRows;
using rounds::kQuarters;

// A results block: the player's five values, then 18 for each of the eight rows.
inline constexpr int kPlayerLineValues = 5;
inline constexpr int kRowValues = 18;
inline constexpr int kBlockValues = kPlayerLineValues + kMatchRows * kRowValues;
static_assert(kBlockValues == 149);
// More bytes than any block the game writes takes in the file (149 short values, a few kilobytes): a results
// file this far below the largest game file can take a round's block without a look at what it holds.
inline constexpr std::size_t kMostBlockBytes = 64 * 1024;

// The four finals weeks, rounds 23 to 26: the rows each one uses and its title in the round label.
struct FinalsWeek {
    int round;
    int rows;
    const char* title;
};
inline constexpr auto kFinalsWeeks = std::to_array<FinalsWeek>({
    {23, 4, "Finals 1"},
    {24, 2, "Finals 2"},
    {25, 2, "Finals 3"},
    {26, 1, "Finals 4"},
});
static_assert(kFinalsWeeks.size() == 4);

// A finals week not yet drawn shows this in place of its clubs.
inline constexpr const char* kUndrawnClub = "TBA";

// The viewer wears the round screen's look; only the first row's name has a design colour of its own.
inline constexpr forms::Colour kPanelBackColour = rounds::kRoundBackColour;
using rounds::kClubNameColour;
inline constexpr forms::Colour kFirstNameDesignColour = app::palette::kPink;
using rounds::kPlainNameColour;
using rounds::kFigureColour;
using rounds::kPointsColour;
using rounds::kTitleColour;
inline constexpr forms::Colour kHeadingColour = rounds::kLeagueColour;

}  // namespace files
