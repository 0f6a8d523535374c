// The fixture and results viewer's numbers, colours and layout, named once.
#pragma once

#include "app/shape.h"
#include "forms/geometry.h"

#include <array>

namespace files {

// The chooser runs over the whole season, 22 home-and-away rounds and four finals weeks.
inline constexpr int kFirstRound = 1;
inline constexpr int kLastHomeAndAwayRound = app::kHomeAndAwayRounds;
inline constexpr int kLastRound = app::kRounds;
inline constexpr int kRoundLargeStep = 5;

inline constexpr int kMatchRows = app::kMatchesPerRound;
inline constexpr int kQuarters = app::kQuarters;
inline constexpr int kPointsPerGoal = 6;

// A results block: the player's five values, then 18 for each of the eight rows.
inline constexpr int kPlayerLineValues = 5;
inline constexpr int kRowValues = 18;
inline constexpr int kBlockValues = kPlayerLineValues + kMatchRows * kRowValues;
static_assert(kBlockValues == 149);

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

inline constexpr forms::Colour kPanelBackColour = forms::Colour::rgb(0, 0, 64);
inline constexpr forms::Colour kClubNameColour = forms::Colour::rgb(225, 128, 128);
inline constexpr forms::Colour kFirstNameDesignColour = forms::Colour::rgb(255, 128, 128);
inline constexpr forms::Colour kPlainNameColour = forms::Colour::rgb(224, 224, 224);
inline constexpr forms::Colour kFigureColour = forms::Colour::rgb(224, 224, 224);
inline constexpr forms::Colour kPointsColour = forms::Colour::rgb(255, 255, 128);
inline constexpr forms::Colour kTitleColour = forms::Colour::rgb(255, 255, 0);
inline constexpr forms::Colour kHeadingColour = forms::Colour::rgb(128, 128, 255);

}  // namespace files
