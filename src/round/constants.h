// The round screen's numbers and colours, named once.
#pragma once

#include "app/palette.h"
#include "app/shape.h"
#include "contracts/constants.h"
#include "forms/geometry.h"
#include "match/constants.h"

#include <array>

namespace rounds {

// A season: 22 home-and-away rounds, then four finals weeks.
inline constexpr int kHomeAndAwayRounds = app::kHomeAndAwayRounds;
inline constexpr int kRoundsInSeason = app::kRounds;
inline constexpr int kMatchRows = app::kMatchesPerRound;
inline constexpr int kClubsInLeague = app::kClubs;
inline constexpr int kQuarters = app::kQuarters;

// A round's pairings are sixteen names: eight rows, first-named then second-named.
inline constexpr int kNamesPerRound = 2 * kMatchRows;
// The fixture body, the league set-up's 22 rounds of sixteen names; the finals groups follow it.
inline constexpr int kFixtureBodyValues = contracts::kFixtureValues;

// A simulated quarter has minutes 0 to 30: 31 scoring rolls, one more than the player's clock ticks.
inline constexpr int kMinutesPerQuarter = 31;
inline constexpr int kLastMinute = kMinutesPerQuarter - 1;
// A simulated match rolls and scores as the player's match does: a draw of 1..120 a minute (rolls
// above 98 score for nobody), its points counted by match::points, and the tie-break from round 24 on.
using match::kScoringRollSides;
using match::kTieBreakAfterRoundsCompleted;

// The four finals weeks, by rounds completed: the first comes once every home-and-away round is played.
inline constexpr int kQualifyingFinalsWeek = kHomeAndAwayRounds;
inline constexpr int kSemiFinalsWeek = kQualifyingFinalsWeek + 1;
inline constexpr int kPreliminaryFinalsWeek = kSemiFinalsWeek + 1;
inline constexpr int kGrandFinalWeek = kPreliminaryFinalsWeek + 1;
static_assert(kGrandFinalWeek == kRoundsInSeason - 1, "the grand final is the season's last week");
// The row step of rows 2 to 8 plays its row only while rounds completed is below its limit, the first
// week without that row's match: row 2 plays in every week before the grand final's, rows 3 and 4
// through the qualifying finals, rows 5 to 8 in home-and-away rounds only. Row 1 is played in every week.
inline constexpr auto kRowPlayLimit = std::to_array<int>({
    0,
    kGrandFinalWeek,
    kSemiFinalsWeek,
    kSemiFinalsWeek,
    kQualifyingFinalsWeek,
    kQualifyingFinalsWeek,
    kQualifyingFinalsWeek,
    kQualifyingFinalsWeek,
});
static_assert(kRowPlayLimit.size() == kMatchRows);

// The round cursor reads 7 while the round's last row is being started; play closes on it.
inline constexpr int kLastRowIndex = kMatchRows - 1;

// The 16-bit whole number that the round's counters are read into.
inline constexpr int kWordMin = -32768;
inline constexpr int kWordMax = 32767;

// Name colours: the player's club, the match the next click starts, and everything else.
inline constexpr forms::Colour kClubNameColour = app::palette::kSalmon;
inline constexpr forms::Colour kNextMatchColour = app::palette::kPaleBlue;
inline constexpr forms::Colour kPlainNameColour = app::palette::kPaleGrey;

// The round screen wears the match screen's look: its ground, figures, points, titles, and the
// player's colour for the league.
inline constexpr forms::Colour kRoundBackColour = match::kGroundColour;
using match::kFigureColour;
using match::kPointsColour;
using match::kTitleColour;
inline constexpr forms::Colour kLeagueColour = match::kPlayerColour;

}  // namespace rounds
