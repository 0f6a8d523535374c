// The commentary: the performance band of a quarter or a match, and its sentence on the player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace match {

// The band, 1 to 6, of the press that started `quarter`: quarters 1 to 3 on the disposals projected
// to a whole match, the fourth on the match rating. None when no band holds (or the counter is none
// of 1 to 4); where two bands hold, the later one stands.
std::optional<int> commentaryBand(double quarter, double disposals, double rating);

// The sentence of band 1..6 for the draw 1..3, with the player's name as the career screen shows it.
std::string commentarySentence(double quarter, int band, int draw, std::string_view name);

}  // namespace match
