// Ladder places as the club screen shows them, and the ladder screen's title for a league.
#pragma once

#include "app/shape.h"

#include <optional>
#include <string_view>

namespace career {

// "1st" for row 1 to "16th" for row 16.
std::string_view ladderPlace(int row);
// The title of a league's ladder; nothing for a text that names no league exactly.
std::optional<std::string_view> ladderTitle(std::string_view league);

}  // namespace career
