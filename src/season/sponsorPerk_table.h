// The sponsor perks: which brands top up which bar, and the gain by tier and roll.
#pragma once

#include "season/constants.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace season {

enum class PerkTarget { Fitness, Health, Stamina, SlotGear };

struct PerkRow {
    // Compared exactly with a place's current sponsor text.
    std::string_view text;
    int tier;
    PerkTarget target;
};

// In the order the perks are given. The fifth brand counts under both of its texts: the engine's
// default text and the offer screens' text. Lightning Auto Repairs, Bendigo Bank, Commonwealth Bank
// and Coca-Cola give nothing.
inline constexpr auto kSponsorPerks = std::to_array<PerkRow>({
    {"Bob's Bakery",                 1, PerkTarget::Stamina},
    {"Smith Pharmacy",               1, PerkTarget::Health},
    {"Not Just Tennis",              1, PerkTarget::SlotGear},
    {"APA",                          2, PerkTarget::Fitness},
    {"Australia Physio Association", 2, PerkTarget::Fitness},
    {"WorkSafe",                     2, PerkTarget::Health},
    {"SportsWear",                   2, PerkTarget::SlotGear},
    {"Mayne",                        3, PerkTarget::Health},
    {"Woolworths",                   3, PerkTarget::Fitness},
    {"Puma",                         3, PerkTarget::SlotGear},
    {"Panadol",                      4, PerkTarget::Health},
    {"Coles",                        4, PerkTarget::Fitness},
    {"Nike",                         4, PerkTarget::SlotGear},
});

// The gain by tier (rows 1 to 4) and roll (columns 1 to 10).
inline constexpr std::array<std::array<int, kPerkRolls>, 4> kPerkGains = {{
    //  1  2  3  4  5  6  7  8  9 10
    {{  2, 2, 0, 0, 1, 1, 1, 1, 0, 0}},  // tier 1
    {{  2, 2, 2, 2, 0, 1, 1, 1, 1, 1}},  // tier 2
    {{  3, 3, 0, 0, 2, 2, 2, 2, 0, 0}},  // tier 3
    {{  3, 3, 3, 3, 3, 0, 2, 2, 2, 2}},  // tier 4
}};

}  // namespace season
