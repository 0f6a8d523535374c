// The commentary's six performance bands of each kind of quarter, as the game bounds them.
#pragma once

#include <array>
#include <limits>

namespace match {

struct BandBounds {
    double low;
    bool lowIncluded;
    double high;
    bool highIncluded;
};

inline constexpr double kNoBound = std::numeric_limits<double>::infinity();

// Bands are tested in order and the last that holds stands, so 4.5 projected disposals, in both
// band 1 and band 2 of the early quarters, is band 2.
using BandTable = std::array<BandBounds, 6>;

// Quarters 1 and 2, on the projected disposals: every bound strict, neighbouring bounds one apart.
inline constexpr BandTable kEarlyQuarterBands{{
    { -kNoBound, false,        5, false },
    {         4, false,       10, false },
    {         9, false,       20, false },
    {        19, false,       30, false },
    {        29, false,       36, false },
    {        35, false, kNoBound, false },
}};
static_assert(kEarlyQuarterBands.size() == 6);

// Quarter 3, on the projected disposals: a shared bound belongs to the lower band.
inline constexpr BandTable kThirdQuarterBands{{
    { -kNoBound, false,        5, true  },
    {         5, false,       10, true  },
    {        10, false,       20, true  },
    {        20, false,       30, true  },
    {        30, false,       36, true  },
    {        36, false, kNoBound, false },
}};
static_assert(kThirdQuarterBands.size() == 6);

// The fourth quarter, on the match rating: only the cap itself is band 6.
inline constexpr BandTable kMatchBands{{
    { -kNoBound, false,      2.5, false },
    {       2.4, false,        5, false },
    {       4.9, false,      7.5, false },
    {       7.4, false,        9, false },
    {       8.9, false,       10, false },
    {        10, true,        10, true  },
}};
static_assert(kMatchBands.size() == 6);

}  // namespace match
