// The match screen's titles: the game number of each round and the break after each quarter.
#pragma once

#include <array>
#include <string_view>

namespace match {

// Indexed by the rounds completed before the match; the grand final (25) keeps the design title.
inline constexpr auto kGameTitles = std::to_array<std::string_view>({
    "MATCH STATISTICS - GAME ONE",
    "MATCH STATISTICS - GAME TWO",
    "MATCH STATISTICS - GAME THREE",
    "MATCH STATISTICS - GAME FOUR",
    "MATCH STATISTICS - GAME FIVE",
    "MATCH STATISTICS - GAME SIX",
    "MATCH STATISTICS - GAME SEVEN",
    "MATCH STATISTICS - GAME EIGHT",
    "MATCH STATISTICS - GAME NINE",
    "MATCH STATISTICS - GAME TEN",
    "MATCH STATISTICS - GAME ELEVEN",
    "MATCH STATISTICS - GAME TWELVE",
    "MATCH STATISTICS - GAME THIRTEEN",
    "MATCH STATISTICS - GAME FOURTEEN",
    "MATCH STATISTICS - GAME FIFTEEN",
    "MATCH STATISTICS - GAME SIXTEEN",
    "MATCH STATISTICS - GAME SEVENTEEN",
    "MATCH STATISTICS - GAME EIGHTEEN",
    "MATCH STATISTICS - GAME NINETEEN",
    "MATCH STATISTICS - GAME TWENTY",
    "MATCH STATISTICS - GAME TWENTY-ONE",
    "MATCH STATISTICS - GAME TWENTY-TWO",
    "MATCH STATISTICS - GAME TWENTY-THREE",   // qualifying and elimination finals
    "MATCH STATISTICS - GAME TWENTY-FOUR",    // semi finals
    "MATCH STATISTICS - GAME TWENTY-FIVE",    // preliminary finals
});
static_assert(kGameTitles.size() == 25);

// Indexed by the quarter just started, 1 to 4.
inline constexpr auto kBreakTitles = std::to_array<std::string_view>({
    "QUARTER TIME",
    "HALF TIME",
    "THREE-QUARTER TIME",
    "FULL TIME",
});
static_assert(kBreakTitles.size() == 4);

}  // namespace match
