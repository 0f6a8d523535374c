// The career hub's numbers: skill bars, name limits and the ladder lookup.
#pragma once

#include "app/palette.h"
#include "app/shape.h"
#include "forms/geometry.h"

#include <cstddef>
#include <string_view>

namespace career {

// The setup's skill bars: 1 to 100, one a step on the arrows and ten on the track.
inline constexpr int kSkillMin = 1;
inline constexpr int kSkillMax = 100;
inline constexpr int kSkillSmallStep = 1;
inline constexpr int kSkillLargeStep = 10;

// Weights of the overall rating: kicking and handballing count half as much again as the others.
inline constexpr double kKickingWeight = 1.25;
inline constexpr double kHandballingWeight = 1.25;
inline constexpr double kTacklingWeight = 0.833;
inline constexpr double kMarkingWeight = 0.833;
inline constexpr double kRunningWeight = 0.833;
inline constexpr double kSkillCount = 5;

// The setup's height and weight entries, tallest and heaviest first.
inline constexpr int kTallestHeight = 205;
inline constexpr int kShortestHeight = 160;
inline constexpr int kHeaviestWeight = 110;
inline constexpr int kLightestWeight = 60;

// PLAY's colours: its own light grey, its design colour and the colour it takes back when an out
// counter ends; yellow after an injury, and red after a suspension (which wins when both come at once).
inline constexpr forms::Colour kPlayButtonGrey = app::palette::kPaleGrey;
inline constexpr forms::Colour kInjuredPlayColour = app::palette::kYellow;
inline constexpr forms::Colour kSuspendedPlayColour = app::palette::kRed;

// The ladder: sixteen clubs in rows 1 to 16, the club's name in column 1.
inline constexpr int kLadderClubs = app::kClubs;
inline constexpr int kLadderTeamColumn = 1;

// The fixture viewer opens at round 1.
inline constexpr int kFirstRound = 1;

// A skill's most: the purchase dialogs train up to it, and a match leaves no skill above it.
inline constexpr int kFullSkill = 200;
// A full gear or condition bar: what the dialogs buy back up to and the season end fills every bar to.
inline constexpr int kFullBar = 100;
// Units available are held within the spinners' reach, whatever the skill or bar reads.
inline constexpr double kFewestUnits = 0;
inline constexpr double kMostUnits = 200;
// The unit spinners: one below 0 and the top of the range let the wrap-round happen both ways.
inline constexpr int kSpinnerMin = -1;
inline constexpr int kSpinnerMax = 200;
// OK buys while the balance after stays above this; half a dollar overdrawn still passes.
inline constexpr double kRefusedBalance = -1;
// A gear or condition bar below this shows the warning colour after a match; at this value or more
// it takes its normal colour again after a purchase.
inline constexpr int kBarWarningLevel = 50;
inline constexpr double kGearBarCount = 4;
inline constexpr double kConditionBarCount = 3;

// A change of position costs two points of each setup skill, never below the setup's lowest.
inline constexpr double kPositionChangeCost = 2;

// No web address: the about boxes leave that line empty.
inline constexpr std::string_view kWebAddress = "";

}  // namespace career
