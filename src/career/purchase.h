// The arithmetic of the purchase dialogs: rates by league, units available, the balance after and its colour.
#pragma once

#include "app/palette.h"
#include "career/purchaseRates_table.h"
#include "forms/geometry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace career {

// The balance after's colours: light red when overdrawn, the dialog's blue when in credit.
inline constexpr forms::Colour kOverdrawnColour = app::palette::kRed;
inline constexpr forms::Colour kInCreditColour = app::palette::kPeriwinkle;

// The normal fill colours a purchase gives back: the single bars yellow, the overall bars a blue
// of 198 where their design has 192.
inline constexpr forms::Colour kSingleBarColour = app::palette::kYellow;
inline constexpr forms::Colour kOverallBarColour = app::palette::kBarBlue;

// The row whose league text matches exactly (case and spaces count); none for any other text,
// which leaves a dialog's design rates standing.
template <std::size_t Items>
std::optional<std::span<const int>> leagueRates(const std::array<LeagueRates<Items>, 4>& table,
                                                std::string_view league) {
    for (const LeagueRates<Items>& row : table) {
        if (row.league == league) {
            return std::span<const int>(row.rates);
        }
    }
    return std::nullopt;
}

// The units that bring a level up to full, held within 0 and 200: a bar the sponsor perk pushed past
// full offers nothing, and a level worn or declined far below 0 offers no more than a spinner can reach.
double unitsAvailable(double level, double fullLevel);

// The balance before less each item's units chosen times its rate, subtracted item by item in order.
double balanceAfter(double before, std::span<const double> chosen, std::span<const double> rates);

// A balance of exactly 0 keeps whatever colour it had.
forms::Colour balanceColour(double balance, forms::Colour current);

// OK buys while the balance after is greater than -1.
bool purchaseAffordable(double balanceAfter);

// An overall bar: the mean of its bars, as the pattern "##0" shows it (halves away from zero).
int barAverage(std::span<const int> bars);

}  // namespace career
