// The position engines: the player's whole-match disposals, goals and behinds from his overall rating and five rolls.
#pragma once

#include "forms/random.h"

#include <optional>
#include <string_view>

namespace match {

// The thirteen positions play in five groups, each with its own band table.
enum class PositionGroup { FullBack, BackFlank, Midfield, ForwardFlank, FullForward };

// The group of a position text, compared exactly; any other text has no engine.
std::optional<PositionGroup> positionGroupOf(std::string_view position);

// The player's disposals, goals and behinds on the match screen, as whole numbers.
struct PlayerMatchLine {
    int disposals = 0;
    int goals = 0;
    int behinds = 0;

    friend bool operator==(const PlayerMatchLine&, const PlayerMatchLine&) = default;
};

// One run of the group's engine. `entry` is the line as the match screen holds it: a rating
// in no band (0 or less, above 200) keeps its disposals and goals, and the behinds are drawn
// from those goals. Always makes five draws, in this order: the upper half's disposal and goal
// rolls, the lower half's, then the behind roll; each after a reseed.
PlayerMatchLine positionEngine(PositionGroup group, double overallRating, PlayerMatchLine entry,
                               forms::Random& random);

}  // namespace match
