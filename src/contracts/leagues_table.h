// The leagues' clubs and offer scales, and the fixed texts of the offers grid and the ladder.
#pragma once

#include "app/shape.h"
#include "contracts/constants.h"

#include <array>
#include <string_view>

namespace contracts {

using ClubList = std::array<std::string_view, kClubsPerLeague>;
using app::OfferScale;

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

// Column 0 of the ladder, and the club screen's ladder place.
using app::kLadderPlaces;

}  // namespace contracts
