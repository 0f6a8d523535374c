// The AFL draft: the clubs' slot list at the draft, the window of each pick and the drafted player's story.
#pragma once

#include "contracts/clubs_table.h"
#include "contracts/contract_table.h"
#include "contracts/leagues_table.h"

#include <array>
#include <limits>
#include <string_view>

namespace draft {

// The message of the pick that takes the player, around his new club's name.
inline constexpr std::string_view kDraftedMessageOpening = "Congratulations! You have been drafted by ";
inline constexpr std::string_view kDraftedMessageClosing = "!";

// The drafted player's story: the rookie signing's headline (contracts' "Rookie NAME Signs With CLUB"),
// and a text that names him twice around his age, his club and his pick.
inline constexpr std::string_view kDraftedTextAge = "-year-old ";
inline constexpr std::string_view kDraftedTextClub = " was today drafted by AFL team ";
inline constexpr std::string_view kDraftedTextPick = ". He was picked at pick number ";
inline constexpr std::string_view kDraftedTextName =
    ", and is expected to make an immediate impact at the top level. Working his way up from the lower leagues, ";
inline constexpr std::string_view kDraftedTextClosing =
    " performed well enough in his State's League this season to catch the eye of a interested AFL recruiting "
    "managers. Due to his seemingly limitless potential, experts are dubbing him the next big 'Veltrick'...";

// The AFL clubs as the draft gives them their slots, as entries of contracts::kAFLClubs counted from 1:
// the rotation starts from this list, not from the offers' order, and the draft order is the slot order
// reversed. The order is part of every AFL fixture a career has written, so it never changes.
inline constexpr std::array<int, contracts::kClubsPerLeague> kAFLSlotEntries = {
    15,  // West Coast Eagles, entry 1
    13,  // St.Kilda Saints
    9,   // Melbourne Demons
    11,  // Port Adelaide Power
    2,   // Brisbane Lions
    7,   // Geelong Cats
    16,  // Western Bulldogs
    1,   // Adelaide Crows
    10,  // Kangaroos
    14,  // Sydney Swans
    6,   // Fremantle Dockers
    5,   // Essendon Bombers
    12,  // Richmond Tigers
    4,   // Collingw'd Magpies
    8,   // Hawthorn Hawks
    3,   // Carlton Blues, entry 16
};

// Every AFL club once: the list is a permutation of the club table, so a club renamed there is renamed here.
constexpr bool slotEntriesArePermutation() {
    std::array<bool, contracts::kClubsPerLeague> seen{};
    for (int entry : kAFLSlotEntries) {
        if (entry < 1 || entry > contracts::kClubsPerLeague || seen[static_cast<std::size_t>(entry - 1)]) {
            return false;
        }
        seen[static_cast<std::size_t>(entry - 1)] = true;
    }
    return true;
}
static_assert(slotEntriesArePermutation());

// The slot list's club names.
constexpr contracts::ClubList aflSlotList() {
    contracts::ClubList clubs{};
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        clubs[i] = contracts::kAFLClubs[static_cast<std::size_t>(kAFLSlotEntries[i] - 1)];
    }
    return clubs;
}
inline constexpr contracts::ClubList kAFLSlotList = aflSlotList();


inline constexpr double kUntested = std::numeric_limits<double>::infinity();

// What a pick asks of the player. The camp rank must be at most its bound (a smaller rank is better);
// the overall rating above its bound, or exactly it for the first pick; the season's match-rating
// average above its bound; and the press's coin 1 where the coin counts.
struct DraftWindow {
    int lastPick;
    double campRankAtMost;
    double overall;
    bool overallExactly;
    double averageAbove;
    bool coinCounts;
    std::string_view wage;
};

// By the first pick to the last; the ranges follow one another, so a pick lies in exactly one window.
inline constexpr auto kDraftWindows = std::to_array<DraftWindow>({
    //  picks     rank       overall    exact   average    coin   wage
    {1,         5,         200,       true,   8.0,       false, "32000"},
    {5,         10,        185,       false,  7.5,       true,  "30000"},
    {10,        20,        175,       false,  7.2,       true,  "28000"},
    {16,        30,        160,       false,  7.0,       true,  "26000"},
    {24,        40,        150,       false,  6.8,       true,  "24000"},
    {32,        50,        140,       false,  6.6,       true,  "22000"},
    {48,        60,        130,       false,  6.4,       true,  "20000"},
    {64,        69,        120,       false,  6.2,       true,  "18000"},
    // A rank of 70 passes no window before the last pick, and the late picks ask a better average.
    {79,        69,        120,       false,  6.3,       true,  "16000"},
    // The last pick takes the player whatever his figures.
    {80,        kUntested, -kUntested, false, -kUntested, false, "14000"},
});

}  // namespace draft
