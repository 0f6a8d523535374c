// How the match screen writes its figures: the patterns, and a number taken through one.
#pragma once

#include <string>
#include <string_view>

namespace match {

// Scaled figures are written with "0", quarter shares with "#0", ratings with "0.0".
inline constexpr std::string_view kScalePattern = "0";
inline constexpr std::string_view kSharePattern = "#0";
inline constexpr std::string_view kRatingPattern = "0.0";

// The whole number a figure shows once written with the pattern (halves away from zero, on its
// 15-digit decimal form, so 45 x 0.7 shows 32).
int patternedWhole(double value, std::string_view pattern);

// A rating written with "0.0". A sum a hair below zero shows "0.0", never "-0.0": the screen
// shows no minus zero, and the line's clamp only clears values below 0.
std::string ratingText(double value);

}  // namespace match
