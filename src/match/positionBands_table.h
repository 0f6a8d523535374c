// Base disposals and goals per ten-point band of the overall rating, one table per position group.
#pragma once

#include <array>
#include <cstddef>

namespace match {

// A rating lies in the band when above < rating <= atMost. The base figures are what the
// top step of each ladder writes; lower steps scale them down.
struct OverallBand {
    int above;
    int atMost;
    int baseDisposals;
    int baseGoals;
};

// Twenty bands from the top down (a short initialiser leaves zero rows, which the check below refuses): the first ten are the engine's upper half (above 100),
// the last ten its lower half, each half drawing its own rolls.
using BandTable = std::array<OverallBand, 20>;
inline constexpr std::size_t kBandsPerHalf = 10;
inline constexpr int kHalfDivide = 100;
inline constexpr int kTopRating = 200;

constexpr bool coversRatingsToTop(const BandTable& table) {
    if (table.front().atMost != kTopRating || table.back().above != 0 ||
        table[kBandsPerHalf].atMost != kHalfDivide) {
        return false;
    }
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i].atMost != table[i - 1].above || table[i].above >= table[i].atMost) {
            return false;
        }
    }
    return true;
}

// "Full Back", "Back Pocket": never more than one goal, and none at 110 or below.
inline constexpr BandTable kFullBackBands{{
    //  above  atMost  disposals  goals
    {   190,   200,    35,        1 },
    {   180,   190,    33,        1 },
    {   170,   180,    31,        1 },
    {   160,   170,    29,        1 },
    {   150,   160,    28,        1 },
    {   140,   150,    26,        1 },
    {   130,   140,    24,        1 },
    {   120,   130,    22,        1 },
    {   110,   120,    21,        1 },
    {   100,   110,    19,        0 },
    {    90,   100,    17,        0 },
    {    80,    90,    15,        0 },
    {    70,    80,    14,        0 },
    {    60,    70,    12,        0 },
    {    50,    60,    10,        0 },
    {    40,    50,     8,        0 },
    {    30,    40,     7,        0 },
    {    20,    30,     5,        0 },
    {    10,    20,     3,        0 },
    {     0,    10,     1,        0 },
}};

// "Back Flank", "Centre-Half-Back". The band up to 180 kicks 4, one more than the bands above it;
// the game has always played it so.
inline constexpr BandTable kBackFlankBands{{
    //  above  atMost  disposals  goals
    {   190,   200,    35,        3 },
    {   180,   190,    33,        3 },
    {   170,   180,    31,        4 },
    {   160,   170,    29,        2 },
    {   150,   160,    28,        2 },
    {   140,   150,    26,        2 },
    {   130,   140,    24,        2 },
    {   120,   130,    22,        2 },
    {   110,   120,    21,        1 },
    {   100,   110,    19,        1 },
    {    90,   100,    17,        1 },
    {    80,    90,    15,        1 },
    {    70,    80,    14,        1 },
    {    60,    70,    12,        1 },
    {    50,    60,    10,        1 },
    {    40,    50,     8,        0 },
    {    30,    40,     7,        0 },
    {    20,    30,     5,        0 },
    {    10,    20,     3,        0 },
    {     0,    10,     1,        0 },
}};

// "Wing", "Ruck", "Rover", "Ruck Rover", "Centre". The bands from 141 to 170 get fewer
// disposals than the band up to 140 below them; the game has always played them so.
inline constexpr BandTable kMidfieldBands{{
    //  above  atMost  disposals  goals
    {   190,   200,    40,        4 },
    {   180,   190,    38,        4 },
    {   170,   180,    36,        4 },
    {   160,   170,    24,        3 },
    {   150,   160,    22,        3 },
    {   140,   150,    20,        3 },
    {   130,   140,    28,        3 },
    {   120,   130,    26,        2 },
    {   110,   120,    24,        2 },
    {   100,   110,    22,        2 },
    {    90,   100,    20,        2 },
    {    80,    90,    18,        2 },
    {    70,    80,    16,        1 },
    {    60,    70,    14,        1 },
    {    50,    60,    12,        1 },
    {    40,    50,    10,        1 },
    {    30,    40,     8,        1 },
    {    20,    30,     6,        0 },
    {    10,    20,     4,        0 },
    {     0,    10,     2,        0 },
}};

// "Forward Flank", "Centre-Half-Forward".
inline constexpr BandTable kForwardFlankBands{{
    //  above  atMost  disposals  goals
    {   190,   200,    35,        7 },
    {   180,   190,    33,        7 },
    {   170,   180,    31,        6 },
    {   160,   170,    29,        6 },
    {   150,   160,    28,        5 },
    {   140,   150,    26,        5 },
    {   130,   140,    24,        5 },
    {   120,   130,    22,        4 },
    {   110,   120,    21,        4 },
    {   100,   110,    19,        4 },
    {    90,   100,    17,        3 },
    {    80,    90,    15,        3 },
    {    70,    80,    14,        3 },
    {    60,    70,    12,        3 },
    {    50,    60,    10,        2 },
    {    40,    50,     8,        2 },
    {    30,    40,     7,        2 },
    {    20,    30,     5,        2 },
    {    10,    20,     3,        1 },
    {     0,    10,     1,        1 },
}};

// "Forward Pocket", "Full Forward": fewer disposals than the flanks, more goals.
inline constexpr BandTable kFullForwardBands{{
    //  above  atMost  disposals  goals
    {   190,   200,    30,        9 },
    {   180,   190,    29,        9 },
    {   170,   180,    27,        8 },
    {   160,   170,    26,        8 },
    {   150,   160,    24,        7 },
    {   140,   150,    23,        7 },
    {   130,   140,    21,        6 },
    {   120,   130,    19,        5 },
    {   110,   120,    17,        5 },
    {   100,   110,    16,        4 },
    {    90,   100,    14,        4 },
    {    80,    90,    13,        3 },
    {    70,    80,    11,        3 },
    {    60,    70,    10,        3 },
    {    50,    60,     8,        2 },
    {    40,    50,     7,        2 },
    {    30,    40,     5,        2 },
    {    20,    30,     4,        2 },
    {    10,    20,     2,        2 },
    {     0,    10,     1,        1 },
}};

static_assert(coversRatingsToTop(kFullBackBands));
static_assert(coversRatingsToTop(kBackFlankBands));
static_assert(coversRatingsToTop(kMidfieldBands));
static_assert(coversRatingsToTop(kForwardFlankBands));
static_assert(coversRatingsToTop(kFullForwardBands));

}  // namespace match
