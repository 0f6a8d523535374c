// Prices per unit of the training centre, the football store and health care, by league.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace career {

template <std::size_t Items>
struct LeagueRates {
    std::string_view league;
    std::array<int, Items> rates;
};

// Kicking, Handballing, Tackling, Marking, Running. The first row is also the dialog's design.
inline constexpr auto kTrainingRates = std::to_array<LeagueRates<5>>({
    {"Local Reserves", {1500, 1500, 1000, 1000, 1000}},
    {"Local Firsts",   {1750, 1750, 1250, 1250, 1250}},
    {"State",          {2550, 2550, 1750, 1750, 1750}},  // 2550, not 2500: the State price as it stands
    {"AFL",            {5000, 5000, 3500, 3500, 3500}},
});
static_assert(kTrainingRates.size() == 4);

// Boots, Jumper, Shorts, Other.
inline constexpr auto kStoreRates = std::to_array<LeagueRates<4>>({
    {"Local Reserves", {225, 150, 100, 350}},
    {"Local Firsts",   {250, 175, 125, 375}},
    {"State",          {350, 275, 225, 475}},
    {"AFL",            {700, 550, 450, 950}},
});
static_assert(kStoreRates.size() == 4);

// Fitness, Health, Stamina.
inline constexpr auto kHealthRates = std::to_array<LeagueRates<3>>({
    {"Local Reserves", {200, 350, 150}},
    {"Local Firsts",   {250, 400, 200}},
    {"State",          {350, 500, 300}},
    {"AFL",            {700, 1000, 600}},
});
static_assert(kHealthRates.size() == 4);

}  // namespace career
