// The rows of the four award screens: each counter's field name and the title beside it, top to bottom.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace season {

// Supplies the rows from which AwardScreen makes its title and counter labels, one array per
// screen. The counter string is also the key the awards night uses to raise a total, so a name in
// kAwardNights must be present in the rows of that league's screen. The title is only displayed.
struct AwardRowDesign {
    std::string_view counter;
    std::string_view title;
};

// The career file saves the counters by name: renaming one loses it from saved careers.
inline constexpr auto kLocalAwardRows = std::to_array<AwardRowDesign>({
    {"lblMVP",            "Most Valuable Player:"},
    {"lblGoals",          "Most Goals:"},
    {"lblRookie",         "Best Rookie:"},
    {"lblU21",            "Best Under-21 Player:"},
    {"lblBestAndFairest", "Club Best and Fairest:"},
    {"lblAllStar",        "League All-Star Team:"},
    {"lblCaptain",        "Captain of Club:"},
});

// Same counter names as the local rows; the two sets do not clash because each screen searches
// only its own labels.
inline constexpr auto kRegionalAwardRows = std::to_array<AwardRowDesign>({
    {"lblMVP",            "C.R. Newbury Medal:"},
    {"lblGoals",          "Most Goals:"},
    {"lblRookie",         "Best Rookie:"},
    {"lblU21",            "Best Under-21 Player:"},
    {"lblBestAndFairest", "Club Best and Fairest:"},
    {"lblAllStar",        "League All-Star Team:"},
    {"lblCaptain",        "Captain of Club:"},
});

// A selection here raises two rows: lblVictorian by one and lblMatches by two, so a first
// selection leaves them at 1 and 2.
inline constexpr auto kStateAwardRows = std::to_array<AwardRowDesign>({
    {"lblMVP",            "J.J. Liston Trophy:"},
    {"lblGoals",          "'Frosty' Miller Medal:"},
    {"lblRookie",         "Norm Goss Medal:"},
    {"lblU21",            "Best Under-21 Player:"},
    {"lblBestAndFairest", "Club Best and Fairest:"},
    {"lblVictorian",      "Victorian Team:"},
    {"lblMatches",        "Matches for Victoria:"},
    {"lblCaptain",        "Captain of Club:"},
});

// BrownlowNight raises lblBrownlow by a name written in its own code, so a rename must be made
// there too.
inline constexpr auto kAFLAwardRows = std::to_array<AwardRowDesign>({
    {"lblBrownlow",       "Brownlow Medal:"},
    {"lblColeman",        "Coleman Medal:"},
    {"lblRisingStar",     "Rising Star Award:"},
    {"lblU21",            "Best Under-21 Player:"},
    {"lblBestAndFairest", "Club Best and Fairest:"},
    {"lblAllAustralian",  "All-Australian Team:"},
    {"lblMatches",        "Matches for Australia:"},
    {"lblCaptain",        "Captain of Club:"},
});

}  // namespace season
