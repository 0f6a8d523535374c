// The overall rating of the five skills.
#include "career/overallRating.h"

#include "career/constants.h"
#include "forms/numtext.h"

namespace career {

double overallRating(const Skills& skills) {
    // Summed in this order so every screen that computes it gets the same binary64 result.
    return (skills.kicking * kKickingWeight + skills.handballing * kHandballingWeight +
            skills.tackling * kTacklingWeight + skills.marking * kMarkingWeight + skills.running * kRunningWeight) /
           kSkillCount;
}

std::string overallRatingText(const Skills& skills) {
    return forms::formatNumber(overallRating(skills), "##0");
}

}  // namespace career
