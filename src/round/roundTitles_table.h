// The round screen's heading for each week, by rounds completed.
#pragma once

#include <array>
#include <string_view>

namespace rounds {

// The position is the key: round n's heading stands at n - 1, so after 21 completed rounds
// `roundTitle` reads entry 21, "ROUND TWENTY-TWO MATCHES". It takes its upper bound from this
// table's size.
inline constexpr auto kRoundTitles = std::to_array<std::string_view>({
    "ROUND ONE MATCHES",          // 0
    "ROUND TWO MATCHES",
    "ROUND THREE MATCHES",
    "ROUND FOUR MATCHES",
    "ROUND FIVE MATCHES",
    "ROUND SIX MATCHES",          // 5
    "ROUND SEVEN MATCHES",
    "ROUND EIGHT MATCHES",
    "ROUND NINE MATCHES",
    "ROUND TEN MATCHES",
    "ROUND ELEVEN MATCHES",       // 10
    "ROUND TWELVE MATCHES",
    "ROUND THIRTEEN MATCHES",
    "ROUND FOURTEEN MATCHES",
    "ROUND FIFTEEN MATCHES",
    "ROUND SIXTEEN MATCHES",      // 15
    "ROUND SEVENTEEN MATCHES",
    "ROUND EIGHTEEN MATCHES",
    "ROUND NINETEEN MATCHES",
    "ROUND TWENTY MATCHES",
    "ROUND TWENTY-ONE MATCHES",   // 20
    "ROUND TWENTY-TWO MATCHES",
    "QUALIFYING FINALS MATCHES",  // 22
    "SEMI FINALS MATCHES",
    "PRELIMINARY FINALS MATCHES",
    "GRAND FINAL",                // 25
});
// The size is deduced, so a lost line or a missing comma, which would join two headings into one,
// stops the build here. Two swapped headings would not.
static_assert(kRoundTitles.size() == 26);

}  // namespace rounds
