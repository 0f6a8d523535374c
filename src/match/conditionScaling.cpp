// The condition scaling: the engine's whole-match disposals and goals cut by health, gear and age.
#include "match/conditionScaling.h"

#include "match/conditionBands_table.h"
#include "match/constants.h"
#include "match/figures.h"

namespace match {

namespace {

void rescale(ScaledFigures& figures, double factor) {
    figures.disposals = patternedWhole(figures.disposals * factor, kScalePattern);
    figures.goals = patternedWhole(figures.goals * factor, kScalePattern);
}

}  // namespace

// With health 95 and gear 40, 23 disposals become 20.7, rounded to 21, then 10.5, rounded to 11;
// one combined cut would give 10, so the order and the rounding between steps matter.
ScaledFigures scaleForCondition(int disposals, int goals, const Condition& condition) {
    ScaledFigures figures{disposals, goals};
    for (const HealthBand& band : kHealthBands) {
        // The half-open bands never overlap, so health cuts the figures at most once.
        if (band.lowest <= condition.healthOverall && condition.healthOverall < band.below) {
            rescale(figures, band.factor);
        }
    }
    if (condition.gearOverall < kGearPenaltyBelow) {
        rescale(figures, kGearPenaltyFactor);
    }
    for (const AgeBand& band : kAgeBands) {
        // Whole ages fit one band at most, but 39.5 fits two and takes both factors.
        if (band.above < condition.age && condition.age < band.below) {
            rescale(figures, band.factor);
        }
    }
    return figures;
}

}  // namespace match
