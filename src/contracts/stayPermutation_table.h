// The four ways a continuing league moves its clubs to new slots for the next season.
#pragma once

#include "contracts/constants.h"

#include <array>

namespace contracts {

inline constexpr int kStayPermutations = 4;

// Row p (drawn 1 to 4): for new slot 1 to 16, the old slot whose club it takes. The draw picks a row by
// its place, and the slot order is saved with the career, so the rows and their order are permanent.
using StayPermutation = std::array<int, kClubsPerLeague>;
inline constexpr std::array<StayPermutation, kStayPermutations> kStayPermutationTable = {{
    //  1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16
    {{ 3,  5,  7,  2,  1, 10, 13,  4, 14, 16,  6, 15,  8,  9, 12, 11}},  // p = 1
    {{ 4,  5,  8,  3,  1, 10,  2, 13, 15,  7, 16, 14,  9,  6, 12, 11}},  // p = 2
    {{ 5,  6,  7, 10,  2,  9,  1,  3, 12, 13, 15, 14, 16,  4, 11,  8}},  // p = 3
    {{ 6, 13, 12,  8,  3,  1, 14, 10, 16, 11,  4, 15,  2,  5,  9,  7}},  // p = 4
}};

namespace detail {

// Every row names each old slot once (no club lost or doubled) and gives no slot its own club back.
constexpr bool everyStayMovesEveryClubOnce() {
    for (const StayPermutation& row : kStayPermutationTable) {
        std::array<bool, kClubsPerLeague> taken{};
        for (int slot = 1; slot <= kClubsPerLeague; ++slot) {
            const int old = row[slot - 1];
            if (old < 1 || old > kClubsPerLeague || old == slot || taken[old - 1]) {
                return false;
            }
            taken[old - 1] = true;
        }
    }
    return true;
}

}  // namespace detail

static_assert(detail::everyStayMovesEveryClubOnce());

}  // namespace contracts
