// The leagues' clubs and offer scales, the rule that names take a league's clubs once each, and the fixed
// texts of the offers grid and the ladder.
#pragma once

#include "app/shape.h"
#include "contracts/constants.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <string_view>
#include <vector>

namespace contracts {

using ClubList = std::array<std::string_view, kClubsPerLeague>;
using app::OfferScale;

// Whether each name takes one club of the list not yet taken: no name of another league, none twice,
// no more names than clubs. A finals group leaves clubs over; a round's pairings and a slot order take
// all sixteen. A league of unknown clubs holds sixteen empty names, and so may its rounds.
template <std::ranges::input_range Names, std::ranges::forward_range Clubs>
bool namesTakeDistinctClubs(const Names& names, const Clubs& clubs) {
    std::vector<std::ranges::range_value_t<Clubs>> untaken(std::ranges::begin(clubs),
                                                           std::ranges::end(clubs));
    for (const auto& name : names) {
        const auto club = std::ranges::find(untaken, name);
        if (club == untaken.end()) {
            return false;
        }
        untaken.erase(club);
    }
    return true;
}

// The Local Reserves clubs in list order: offer rows and the slot rotation follow it.
inline constexpr ClubList kLocalReservesClubs = {
    "West Coburg",    // club 1
    "Lilydale",
    "Marcellin",
    "North Coburg",
    "Gisborne",
    "Lalor",
    "Kangaroo Flat",
    "Seaford",
    "Frankston",
    "Rosebud",
    "Berwick",
    "Belmont",
    "Spotswood",
    "Yarraville",
    "Golden Grove",
    "Broadview",      // club 16
};

// Dollars per match by offer code 1 to 6; code 6 is the lowest amount, one step below code 1.
inline constexpr OfferScale kLocalReservesOffers = app::leagueInfo(app::League::LocalReserves).offerScale;

// Row 0 of the offers grid.
inline constexpr auto kOfferHeadings = std::to_array<std::string_view>({"Team", "Offer ($)", "Seasons", "Choice"});
static_assert(kOfferHeadings.size() == kOfferGridCols);

// Row 0 of the ladder.
inline constexpr auto kLadderHeadings = std::to_array<std::string_view>({
    "Position", "Team", "Played", "Wins", "Losses", "Draws", "For", "Against", "%", "Points",
});
static_assert(kLadderHeadings.size() == kLadderCols);

}  // namespace contracts
