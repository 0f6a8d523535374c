// The rules of a change of position.
#include "career/positionChange.h"

#include "career/constants.h"
#include "career/setup_table.h"

#include <algorithm>

namespace career {

bool isPositionText(std::string_view text) {
    return std::find(kPositions.begin(), kPositions.end(), text) != kPositions.end();
}

double skillAfterPositionChange(double skill) {
    const double lowered = skill - kPositionChangeCost;
    return lowered < kSkillMin ? kSkillMin : lowered;
}

}  // namespace career
