// The match screen's game title by the round, and its break title by the quarter.
#pragma once

#include <optional>
#include <string_view>

namespace match {

// The title of the match played after `roundsCompleted` rounds; none (the design title stays) past round 25.
std::optional<std::string_view> gameTitle(long long roundsCompleted);

// The break title after the press that started `quarter`; none for any other counter.
std::optional<std::string_view> breakTitle(double quarter);

}  // namespace match
