// The clubs of the Local Firsts, the AFL and the six State leagues, and which home states share a State league.
#pragma once

#include "app/league.h"
#include "contracts/leagues_table.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace contracts {

// Club names are saved in the career file as the slot order and matched by exact text everywhere: they
// are permanent, spelling and punctuation included.

// The Local Firsts in list order: offer rows, the slot rotation and the ladder follow it.
inline constexpr ClubList kLocalFirstsClubs = {
    "Mornington",           // club 1
    "Mount Eliza",
    "Chelsea",
    "Edithvale/Aspendale",
    "East Burwood",
    "Noble Park",
    "Vermont",
    "East Ringwood",
    "Old Haileybury",
    "University Blues",
    "St. Bernards",
    "Old Xaverians",
    "Bundoora",
    "Montmorency",
    "Heidelberg",
    "North Heidelberg",     // club 16
};

// The AFL in the order a continuing AFL season writes its offers.
inline constexpr ClubList kAFLClubs = {
    "Adelaide Crows",       // club 1
    "Brisbane Lions",
    "Carlton Blues",
    "Collingw'd Magpies",
    "Essendon Bombers",
    "Fremantle Dockers",
    "Geelong Cats",
    "Hawthorn Hawks",
    "Melbourne Demons",
    "Kangaroos",
    "Port Adelaide Power",
    "Richmond Tigers",
    "St.Kilda Saints",
    "Sydney Swans",
    "West Coast Eagles",
    "Western Bulldogs",     // club 16
};

inline constexpr int kStateGroups = 6;

// Each home state the setup accepts, and the State league (1 to 6) its player plays in. The texts are
// compared whole and exactly: any other text belongs to no State league.
struct HomeState {
    std::string_view state;
    int group;
};
inline constexpr auto kHomeStates = std::to_array<HomeState>({
    {"ACT",                1},
    {"New South Wales",    1},
    {"Northern Territory", 2},
    {"Queensland",         3},
    {"South Australia",    4},
    {"Victoria",           5},
    {"Tasmania",           5},
    {"Western Australia",  6},
});

// The sixteen clubs of each State league, in list order. South Australia's twelfth club is "Prospect":
// "Woodville" is already its tenth, and two clubs of one name would share every result found by name.
inline constexpr std::array<ClubList, kStateGroups> kStateLeagueClubs = {{
    {   // group 1: ACT, New South Wales
        "Northern Bullants",    // club 1
        "Tuggeranong",
        "Eastlake",
        "Queanbeyan",
        "ADFA",
        "Belconnen",
        "Weston Creek",
        "Wagga",
        "Western Suburbs",
        "Pennant Hills",
        "East Coast",
        "Wollongong",
        "St George",
        "Balmain",
        "Campbell Town",
        "North Shore",          // club 16
    },
    {   // group 2: Northern Territory
        "St Mary's",            // club 1
        "Wanderers",
        "Nightcliff",
        "Waratah",
        "Darwin",
        "Western Districts",
        "Palmerston",
        "Aranda",
        "Milingimbi",
        "Bathurst Island",
        "Warriors",
        "Barkly",
        "Wulagi",
        "Casuarina",
        "Southern Districts",
        "Marrara",              // club 16
    },
    {   // group 3: Queensland
        "Zillmere",             // club 1
        "Mt Gravatt",
        "Southport",
        "Morningside",
        "Suncoast",
        "Broad Beach",
        "Redland",
        "Labrador",
        "Noosa",
        "Aspley",
        "Mayne",
        "Coolangatta",
        "Burleigh",
        "Springwood",
        "Sufers Paradise",
        "Sandgate",             // club 16
    },
    {   // group 4: South Australia
        "Eagles",               // club 1
        "North Adelaide",
        "South Adelaide",
        "Central District",
        "Port Adelaide",
        "Sturt",
        "Glenelg",
        "West Adelaide",
        "Norwood",
        "Woodville",
        "West Torrens",
        "Prospect",             // club 12, see above
        "Port District",
        "Salisbury",
        "Seaton",
        "Mitcham",              // club 16
    },
    {   // group 5: Victoria, Tasmania
        "Eastern Ranges",       // club 1
        "Gippsland Power",
        "Dandenong Stingray.",
        "Geelong Falcons",
        "Murray Bushranger.",
        "Oakleigh Chargers",
        "Tassie Mariners",
        "Calder Cannons",
        "Sandringham Drgns.",
        "Western Jets",
        "Bendigo Pioneers.",
        "Northern Knights",
        "N.Ballarat Rebels",
        "NSW ACT Rams",
        "Werribee",
        "Williamstown",         // club 16
    },
    {   // group 6: Western Australia
        "Claremont",            // club 1
        "South Fremantle",
        "Subiaco",
        "West Perth",
        "Swan Districts",
        "East Perth",
        "Perth",
        "East Fremantle",
        "Peel Thunder",
        "North Beach",
        "Whitford",
        "Wanneroo",
        "Collegians",
        "Scarborough",
        "Hamersley",
        "University",           // club 16
    },
}};

// The fixed list of each league's clubs; the State league has none of its own, its clubs depend on the
// player's home state.
struct LeagueClubs {
    app::League league;
    const ClubList* clubs;
};
inline constexpr auto kLeagueClubs = std::to_array<LeagueClubs>({
    {app::League::LocalReserves, &kLocalReservesClubs},
    {app::League::LocalFirsts,   &kLocalFirstsClubs},
    {app::League::State,         nullptr},
    {app::League::AFL,           &kAFLClubs},
});

namespace detail {

constexpr bool oneClubsRowPerLeague() {
    for (std::size_t row = 0; row < kLeagueClubs.size(); ++row) {
        if (kLeagueClubs[row].league != static_cast<app::League>(row)) {
            return false;
        }
    }
    return kLeagueClubs.size() == app::kLeagues.size();
}

constexpr bool everyStateHasAGroup() {
    return std::ranges::all_of(kHomeStates, [](const HomeState& home) {
        return home.group >= 1 && home.group <= kStateGroups;
    });
}

constexpr bool everyGroupHasAState() {
    for (int group = 1; group <= kStateGroups; ++group) {
        if (std::ranges::none_of(kHomeStates, [group](const HomeState& home) { return home.group == group; })) {
            return false;
        }
    }
    return true;
}

}  // namespace detail

static_assert(detail::oneClubsRowPerLeague());
static_assert(detail::everyStateHasAGroup());
static_assert(detail::everyGroupHasAState());

}  // namespace contracts
