// The four leagues and what the game writes for each: one row a league.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace app {

// Lowest first: a promotion moves one row down this list, a demotion one row up.
enum class League { LocalReserves, LocalFirsts, State, AFL };

inline constexpr int kOfferCodes = 6;
// Dollars per match by offer code 1 to 6, as plain digits; code 6 is the lowest, one step below code 1.
using OfferScale = std::array<std::string_view, kOfferCodes>;

struct LeagueInfo {
    League league;
    std::string_view text;          // frmMain.lblLeague, exactly as the game writes it
    std::string_view recordsPrefix; // the league's word in the records' field names (lblLocalMatches)
    std::string_view awardScreen;   // the screen that counts the league's awards and captaincies
    std::string_view ladderTitle;   // the ladder screen's title
    std::string_view offersTitle;   // the contract offers screen's title
    OfferScale offerScale;
};

// The texts are saved with the career (the league field, the titles): they never change.
inline constexpr auto kLeagues = std::to_array<LeagueInfo>({
    {League::LocalReserves, "Local Reserves", "Local",    "frmLocalAwards",    "Local Reserves Ladder", "LOCAL RESERVES CLUB OFFERS", {"2000",  "2500",  "3000",  "3500",  "4000",  "1500"}},
    {League::LocalFirsts,   "Local Firsts",   "Regional", "frmRegionalAwards", "Local Firsts Ladder",   "LOCAL FIRSTS CLUB OFFERS",   {"4000",  "5000",  "6000",  "7000",  "8000",  "3000"}},
    {League::State,         "State",          "State",    "frmStateAwards",    "State Ladder",          "STATE CLUB OFFERS",          {"8000",  "10000", "12000", "14000", "16000", "6000"}},
    {League::AFL,           "AFL",            "AFL",      "frmAFLAwards",      "AFL Ladder",            "AFL CLUB OFFERS",            {"16000", "20000", "24000", "28000", "32000", "12000"}},
});

// One row per enumerator, in the enumerators' order, so a league is its row's index.
constexpr bool oneRowPerLeague() {
    for (std::size_t row = 0; row < kLeagues.size(); ++row) {
        if (kLeagues[row].league != static_cast<League>(row)) {
            return false;
        }
    }
    return kLeagues.size() == static_cast<std::size_t>(League::AFL) + 1;
}
static_assert(oneRowPerLeague());

constexpr const LeagueInfo& leagueInfo(League league) {
    return kLeagues[static_cast<std::size_t>(league)];
}

// The league whose text is exactly this one (case, blanks and all); none for any other text.
constexpr std::optional<League> leagueFromText(std::string_view text) {
    for (const LeagueInfo& row : kLeagues) {
        if (row.text == text) {
            return row.league;
        }
    }
    return std::nullopt;
}

}  // namespace app
