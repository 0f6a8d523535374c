// The condition scaling: the engine's whole-match disposals and goals cut by health, gear and age.
#pragma once

namespace match {

// What the career profile says of the player's state at the press.
struct Condition {
    int healthOverall = 100;
    int gearOverall = 100;
    double age = 14;
};

struct ScaledFigures {
    int disposals = 0;
    int goals = 0;
    friend bool operator==(const ScaledFigures&, const ScaledFigures&) = default;
};

// Health, then gear, then age, each rounding both figures to a whole number ("0", halves away from
// zero) before the next step, so the steps compound on rounded figures. Behinds are never scaled.
ScaledFigures scaleForCondition(int disposals, int goals, const Condition& condition);

}  // namespace match
