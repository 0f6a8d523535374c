// Where the eight match rows stand: the round screen and the fixture viewer lay them out alike.
#pragma once

#include "forms/geometry.h"
#include "match/finish.h"
#include "round/constants.h"

#include <array>
#include <string>

namespace rounds::layout {

inline const forms::Font kNameFont{.face = "Arial", .size = 8.25, .bold = true};
inline const forms::Font kPointsFont{.face = "Arial", .size = 9, .bold = true};

// In twips from the corner of the rows' frame: rows 1 to 4 on the left, 5 to 8 on the right.
inline constexpr int kNameWidth = 1695;
inline constexpr int kFigureSize = 255;
inline constexpr int kPointsWidth = 375;
inline constexpr int kLineHeight = 255;
inline constexpr std::array<int, 2> kNameLeft = {120, 4800};
inline constexpr std::array<int, 2> kPointsLeft = {4200, 8880};
inline constexpr std::array<std::array<int, kQuarters>, 2> kGoalsLeft = {{{1800, 2400, 3000, 3600}, {6480, 7080, 7680, 8280}}};
inline constexpr std::array<std::array<int, kQuarters>, 2> kBehindsLeft = {{{2040, 2640, 3240, 3840}, {6720, 7320, 7920, 8520}}};
inline constexpr std::array<int, 4> kSideOneTop = {360, 1215, 2055, 2895};
inline constexpr std::array<int, 4> kSideTwoTop = {735, 1560, 2400, 3240};

// Row 1's fields carry no number in their names; rows 2 to 8 end in theirs.
using match::rowSuffix;

inline int columnOf(int row) {
    return (row - 1) / 4;
}

inline int placeOf(int row) {
    return (row - 1) % 4;
}

}  // namespace rounds::layout
