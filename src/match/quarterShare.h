// The quarter share: a quarter of the scaled whole-match line, moved by draws, added to the running line.
#pragma once

#include "forms/random.h"
#include "match/positionEngine.h"

#include <array>
#include <string_view>

namespace match {

// How one position block takes its share. Amounts are added to the share for each roll.
struct ShareRule {
    // Disposals, goals, behinds: each share is the whole figure over its divisor, written "#0".
    std::array<int, 3> divisors{4, 4, 4};
    // The disposal share moves by the amount of a draw of 1..5.
    std::array<int, 5> disposalArms{};
    // Sides of the goal share's draw; 0 when the goals have no draw.
    int goalRollSides = 0;
    std::array<int, 3> goalArms{};
    // The top goal arm counts nothing for a player in the lowest leagues: "Local Reserves" for 1,
    // "Local Reserves" and "Local Firsts" for 2; 0 for no league test.
    int lowLeaguesWithoutTopGoalArm = 0;
};

// `saved` is the running line the quarter started with, `whole` the engine's line after the
// condition scaling (behinds as the engine drew them). Draws, in this order: the disposal roll and
// the goal roll (each after a reseed), then, only when the disposals came out below the saved
// ones, their floor of 0 to 2 without a reseed.
PlayerMatchLine quarterShare(const ShareRule& rule, const PlayerMatchLine& saved, const PlayerMatchLine& whole,
                             std::string_view league, forms::Random& random);

}  // namespace match
