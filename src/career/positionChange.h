// The rules of a change of position: which texts name a position, and what the change costs a skill.
#pragma once

#include <string_view>

namespace career {

// One of the 13 position texts exactly, letter case and spacing included.
bool isPositionText(std::string_view text);

// A setup skill after the change: two points lower, but never below 1.
double skillAfterPositionChange(double skill);

}  // namespace career
