// The awards night: each league's six award tests in order, with their messages, counters and flags.
#pragma once

#include "app/league.h"
#include "forms/controls.h"
#include "match/frmMatch.h"

#include <array>
#include <string_view>

namespace season {

enum class AwardTest { Selection, BestAndFairest, Under21, Rookie, MostGoals, LeagueMedal, BrownlowNight };

// The three lower leagues share one rule with these averages; the AFL asks a notch more and lets
// eighty goals stand in for the average in more of its tests.
enum class AwardRules { LowerLeague, AFL };

// Every comparison is strict: an average must be above its figure, goals above kAwardGoalsAbove.
struct AwardAverages {
    double selection;
    double bestAndFairest;
    double under21;
    double rookie;
    double leagueMedal;
};
inline constexpr AwardAverages kLowerLeagueAverages{7.8, 8.0, 7.2, 7.5, 8.5};
// The AFL has no league medal test: its sixth is the Brownlow night.
inline constexpr AwardAverages kAFLAverages{7.9, 8.1, 7.3, 7.6, 0};
inline constexpr double kAwardGoalsAbove = 79;
inline constexpr double kUnder21AgeBelow = 22;
inline constexpr double kRookieMatchesBelow = 26;

// One test: the message of a win ({position}, {state} and {club} stand for the profile's texts),
// the counter of the league's award screen raised by one, a second counter raised by two (a
// selection's matches), and the match screen's flag of the award.
struct AwardRow {
    AwardTest test;
    std::string_view message;
    std::string_view counter;
    std::string_view matchesCounter;
    forms::Label match::FrmMatch::*flag;
};

// A league's night; its award screen is the league's (app::kLeagues), and the rookie tests count the
// player's career matches at the level, the season just ended included.
struct AwardNight {
    app::League league;
    AwardRules rules;
    std::array<AwardRow, 6> tests;
};

inline constexpr std::string_view kAwardsOpening =
    "The season is over and the annual awards night has come and gone. Here are the results...";
inline constexpr std::string_view kAwardsEmptyHanded =
    "Unfortunately you did not receive any awards and walk away empty handed. Better luck next season";

inline constexpr std::string_view kBestAndFairestMessage =
    "You have been awarded the Best And Fairest award for {club}! Congratulations!";
inline constexpr std::string_view kUnder21Message =
    "You have awarded the prize for best and most promising Under 21 player in the league! Congratulations!";
inline constexpr std::string_view kMostGoalsMessage =
    "You kicked the most goals in the competition for the season! Congratulations!";

inline constexpr auto kAwardNights = std::to_array<AwardNight>({
    {app::League::LocalReserves, AwardRules::LowerLeague, {{
        {AwardTest::Selection,
         "You have been selected in the Local Reserves All-Star Team in the {position} position! Congratulations!",
         "lblAllStar", "", &match::FrmMatch::lblAllStar},
        {AwardTest::BestAndFairest, kBestAndFairestMessage, "lblBestAndFairest", "", &match::FrmMatch::lblBestAndFairest},
        {AwardTest::Under21, kUnder21Message, "lblU21", "", &match::FrmMatch::lblU21},
        {AwardTest::Rookie,
         "You have been awarded the prize for best rookie player in the Local Reserves League! Congratulations!",
         "lblRookie", "", &match::FrmMatch::lblRookie},
        {AwardTest::MostGoals, kMostGoalsMessage, "lblGoals", "", &match::FrmMatch::lblMostGoals},
        {AwardTest::LeagueMedal,
         "For your excellent standard of play throughout the season and outstanding service to your club, you have "
         "been awarded with the Local Reserves League most prestigious award, the League's Most Valuable Player! "
         "Well done!",
         "lblMVP", "", &match::FrmMatch::lblMVP},
    }}},
    {app::League::LocalFirsts, AwardRules::LowerLeague, {{
        {AwardTest::Selection,
         "You have been selected in the Local Firsts All-Star Team in the {position} position! Congratulations!",
         "lblAllStar", "", &match::FrmMatch::lblAllStar},
        {AwardTest::BestAndFairest, kBestAndFairestMessage, "lblBestAndFairest", "", &match::FrmMatch::lblBestAndFairest},
        {AwardTest::Under21, kUnder21Message, "lblU21", "", &match::FrmMatch::lblU21},
        {AwardTest::Rookie,
         "You have been awarded the prize for best rookie player in the Local Firsts League! Congratulations!",
         "lblRookie", "", &match::FrmMatch::lblRookie},
        {AwardTest::MostGoals, kMostGoalsMessage, "lblGoals", "", &match::FrmMatch::lblMostGoals},
        {AwardTest::LeagueMedal,
         "For your excellent standard of play throughout the season and outstanding service to your club, you have "
         "been awarded with the Local Firsts League most prestigious award, the C.R. Newbury Medal! Well done!",
         "lblMVP", "", &match::FrmMatch::lblMVP},
    }}},
    {app::League::State, AwardRules::LowerLeague, {{
        {AwardTest::Selection,
         "You have been selected to represent {state} in the upcoming State of Origin in the {position} position! "
         "Congratulations!",
         "lblVictorian", "lblMatches", &match::FrmMatch::lblVictoria},
        {AwardTest::BestAndFairest, kBestAndFairestMessage, "lblBestAndFairest", "", &match::FrmMatch::lblBestAndFairest},
        {AwardTest::Under21, kUnder21Message, "lblU21", "", &match::FrmMatch::lblU21},
        {AwardTest::Rookie,
         "You have been awarded the Norm Goss Medal for best rookie player in the State League! Congratulations!",
         "lblRookie", "", &match::FrmMatch::lblRookie},
        {AwardTest::MostGoals,
         "You have been awarded with the 'Frosty' Miller Medal for kicking the most goals in the competition for the "
         "season! Congratulations!",
         "lblGoals", "", &match::FrmMatch::lblMostGoals},
        {AwardTest::LeagueMedal,
         "For your excellent standard of play throughout the season and outstanding service to your club, you have "
         "been awarded with the State League's most prestigious award, the J.J. Liston Trophy! Well done!",
         "lblMVP", "", &match::FrmMatch::lblMVP},
    }}},
    {app::League::AFL, AwardRules::AFL, {{
        {AwardTest::Selection,
         "You have been selected to represent Australia in the upcoming International Rules series in the "
         "{position} position!!! Congratulations!!!",
         "lblAllAustralian", "lblMatches", &match::FrmMatch::lblAustralia},
        {AwardTest::BestAndFairest, kBestAndFairestMessage, "lblBestAndFairest", "", &match::FrmMatch::lblBestAndFairest},
        {AwardTest::Under21, kUnder21Message, "lblU21", "", &match::FrmMatch::lblU21},
        {AwardTest::Rookie,
         "You have been awarded the Rising Star Award for best rookie player in the AFL! Congratulations!",
         "lblRisingStar", "", &match::FrmMatch::lblRisingStar},
        {AwardTest::MostGoals,
         "You have been presented with the Coleman Medal for kicking the most goals in the competition for the "
         "season! Congratulations!",
         "lblColeman", "", &match::FrmMatch::lblColeman},
        // The Brownlow night tells its own story and keeps its own count.
        {AwardTest::BrownlowNight, "", "lblBrownlow", "", &match::FrmMatch::lblBrownlow},
    }}},
});
static_assert([] {
    for (std::size_t i = 0; i < kAwardNights.size(); ++i) {
        if (kAwardNights[i].league != app::kLeagues[i].league) {
            return false;
        }
    }
    return kAwardNights.size() == app::kLeagues.size();
}(), "one night a league, in the leagues' order");

}  // namespace season
