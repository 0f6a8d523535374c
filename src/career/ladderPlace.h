// Ladder places as the club screen shows them, and the ladder screen's title for a league.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace career {

inline constexpr auto kLadderPlaces = std::to_array<std::string_view>({
    "1st", "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th",  "8th",
    "9th", "10th", "11th", "12th", "13th", "14th", "15th", "16th",
});
static_assert(kLadderPlaces.size() == 16);

// "1st" for row 1 to "16th" for row 16.
std::string_view ladderPlace(int row);
// The title of a league's ladder; nothing for a text that names no league exactly.
std::optional<std::string_view> ladderTitle(std::string_view league);

}  // namespace career
