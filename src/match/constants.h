// The match day's numbers and colours, named once.
#pragma once

#include "app/palette.h"
#include "app/shape.h"
#include "forms/geometry.h"

namespace match {

// A match is four quarters of thirty match minutes, one clock tick a minute.
inline constexpr int kQuarters = app::kQuarters;
inline constexpr int kMinutesPerQuarter = 30;
// The view ticks the clock once a displayed frame, so the player sees the minutes and the score run.
inline constexpr int kClockIntervalMs = 16;

// Each minute's scoring roll is a draw of 1..120.
inline constexpr int kScoringRollSides = 120;
inline constexpr int kPointsPerGoal = 6;
// Drawn late finals go to the first-named side: from round 24 on, rounds completed above 22.
inline constexpr int kTieBreakAfterRoundsCompleted = app::kHomeAndAwayRounds;

// The quarter share: a quarter of a whole-match figure, moved by a draw of 1..5.
inline constexpr int kShareRollSides = 5;
// The floor under a share that came out negative, and under disposals below the goals: 0, 1 or 2 more.
inline constexpr int kFloorSpread = 3;
// A full back's goal bonus: one chance in 48 a quarter, on the roll 6.
inline constexpr int kGoalBonusSides = 48;
inline constexpr int kGoalBonusRoll = 6;
// A gear overall below 50 halves the figures.
inline constexpr int kGearPenaltyBelow = 50;
inline constexpr double kGearPenaltyFactor = 0.5;

// Ratings are out of 10; a quarter's rating is projected to a whole match by these factors.
inline constexpr double kRatingCap = 10;
inline constexpr double kProjectionQuarterOne = 4;
inline constexpr double kProjectionQuarterTwo = 2;
// Not four thirds: the game's own constant, which shows 7.5 after three quarters as "10.0".
inline constexpr double kProjectionQuarterThree = 1.33;

// The commentary draws one of three sentences of its band.
inline constexpr int kCommentaryDraws = 3;

// The weekly events' age tests: below 18 for one good event, above 18 for one bad event.
inline constexpr int kEventAgeLimit = 18;
// The warning colour of a bar below 50 after a match.
inline constexpr forms::Colour kBarWarningColour = app::palette::kDarkRed;

// The match screen's look.
inline constexpr forms::Colour kGroundColour = app::palette::kNight;
inline constexpr forms::Colour kFigureColour = app::palette::kPaleGrey;
inline constexpr forms::Colour kPointsColour = app::palette::kButter;
inline constexpr forms::Colour kTitleColour = app::palette::kYellow;
inline constexpr forms::Colour kPlayerColour = app::palette::kPeriwinkle;

}  // namespace match
