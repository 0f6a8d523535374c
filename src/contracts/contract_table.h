// The fixed texts of the contract offers screen: the cells a pick ignores and the first signing's story.
#pragma once

#include <array>
#include <string_view>

namespace contracts {

// Every offer amount of the four leagues and every count of seasons: a click on such a cell picks nothing.
inline constexpr auto kPickIgnoreList = std::to_array<std::string_view>({
    "2000", "2500", "3000",  "3500",  "4000",  "1500",   // Local Reserves offers
    "3000", "4000", "5000",  "6000",  "7000",  "8000",   // Local Firsts offers
    "6000", "8000", "10000", "12000", "14000", "16000",  // State offers
    "12000", "16000", "20000", "24000", "28000", "32000",  // AFL offers
    "1",    "2",    "3",     "4",     "5",               // seasons
});
static_assert(kPickIgnoreList.size() == 29);

inline constexpr std::string_view kPleaseSign = "Please sign a contract";

// The rookie's story: headline and text around the player's name and his first club. The age and the
// league are words of the story, not the career's figures.
inline constexpr std::string_view kRookieHeadlineOpening = "Rookie ";
inline constexpr std::string_view kRookieHeadlineMiddle = " Signs With ";
inline constexpr std::string_view kRookieTextOpening = "14-year-old ";
inline constexpr std::string_view kRookieTextMiddle = " has today confirmed his signing with Local Reserves team, ";
inline constexpr std::string_view kRookieTextClosing =
    ". He becomes the youngest player to ever be payed for playing football, and is expected to eventually "
    "make his mark at the top level in years to come. Experts are dubbing him the next big 'Veltrick'...";

}  // namespace contracts
