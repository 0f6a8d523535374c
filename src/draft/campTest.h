// The rules of the draft camp: which cell of a test's table a player's ratings and roll pick, and the bands.
#pragma once

#include "draft/campTests_table.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace draft {

// 0 for an average of at most 7.1, 1 for one of at least 7.2, nothing in between.
std::optional<int> ratingHalf(double matchRatingAverage);
// 0 to 5 for overall ratings up to 100, 101-125, 126-150, 151-175, 176-199 and exactly 200; nothing above 200
// or for a fraction that falls between two bands.
std::optional<int> overallBand(double overall);
// The cell of a table in reading order, roll 1 to 5.
int tableCell(int half, int band, int roll);
// The comment band that holds the result, if any (some tests leave gaps between their bands).
const CommentBand* commentBand(const CampTest& test, double result);
// The rank held within 1 to 70.
double clampRank(double rank);
// The mean of the six board ranks as the pattern "0" writes it (a half goes up).
std::string averageRankText(std::span<const double> ranks);
// The assessment after the player's name for a camp rank; nothing below 1.
std::optional<std::string_view> assessment(double campRank);

}  // namespace draft
