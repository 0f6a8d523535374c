// Ladder places and ladder titles.
#include "career/ladderPlace.h"

#include "app/league.h"
#include "forms/assert.h"

namespace career {

// Turns a ladder row, counted from 1, into its place text, and an exact league name into its
// ladder title, both from the app tables.
std::string_view ladderPlace(int row) {
    VELTRICK_ASSERT(row >= 1 && row <= static_cast<int>(app::kLadderPlaces.size()));
    return app::kLadderPlaces[static_cast<std::size_t>(row - 1)];
}

std::optional<std::string_view> ladderTitle(std::string_view league) {
    if (const std::optional<app::League> known = app::leagueFromText(league)) {
        return app::leagueInfo(*known).ladderTitle;
    }
    return std::nullopt;
}

}  // namespace career
