// What a match costs and gives the player: the rating bands, the extra wear of a big match, the
// injuries and offences of the incident draw, and each league's records column and prize.
#pragma once

#include "app/league.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace match {

// A rating lies in the band when it is at most `atMost` and above the previous band's `atMost`;
// the first band has no lower bound and a rating above the last band's falls in none.
struct RatingBand {
    int atMost;
    int skillGain;
    int gearWear;
    int conditionWear;
};

inline constexpr auto kRatingBands = std::to_array<RatingBand>({
    //  atMost  skillGain  gearWear  conditionWear
    {   1,      1,         1,        2 },   // band 1, and every rating below 0
    {   2,      1,         1,        2 },
    {   3,      1,         2,        3 },
    {   4,      1,         2,        3 },
    {   5,      1,         3,        4 },
    {   6,      1,         3,        4 },
    {   7,      2,         4,        5 },
    {   8,      3,         4,        5 },
    {   9,      3,         5,        6 },
    {  10,      3,         5,        6 },   // a rating above 10 falls in no band
});

constexpr bool bandsCloseEachWholeRating() {
    for (std::size_t i = 0; i < kRatingBands.size(); ++i) {
        if (kRatingBands[i].atMost != static_cast<int>(i) + 1) {
            return false;
        }
    }
    return true;
}
static_assert(bandsCloseEachWholeRating(), "band k holds the ratings above k-1 and at most k");

// Only players younger than this gain skill from a match.
inline constexpr int kSkillGainBelowAge = 30;

enum class MatchFigure { Goals, Disposals, Behinds };
enum class Bar { Boots, Jumper, Shorts, Other, GearOverall, Fitness, Health, Stamina, HealthOverall };

// A big match wears one gear bar and one condition bar beyond its band; each row is its own test.
struct ExtraWearRow {
    MatchFigure figure;
    int atLeast;
    Bar gear;
    int gearLoss;
    Bar condition;
    int conditionLoss;
};

inline constexpr auto kExtraWear = std::to_array<ExtraWearRow>({
    //  figure                    atLeast  gear         gearLoss  condition     conditionLoss
    {   MatchFigure::Goals,       5,       Bar::Boots,  3,        Bar::Health,  4 },
    {   MatchFigure::Disposals,   30,      Bar::Jumper, 3,        Bar::Fitness, 4 },
    {   MatchFigure::Behinds,     4,       Bar::Shorts, 3,        Bar::Stamina, 5 },
});

inline constexpr auto kGearBars = std::to_array<Bar>({Bar::Boots, Bar::Jumper, Bar::Shorts, Bar::Other});
inline constexpr auto kConditionBars = std::to_array<Bar>({Bar::Fitness, Bar::Health, Bar::Stamina});
// The bar refresh takes each group with its overall last.
inline constexpr auto kGearGroup = std::to_array<Bar>({Bar::Boots, Bar::Jumper, Bar::Shorts, Bar::Other, Bar::GearOverall});
inline constexpr auto kConditionGroup = std::to_array<Bar>({Bar::Fitness, Bar::Health, Bar::Stamina, Bar::HealthOverall});
// The skills stay within 1 and the career's full skill after every match.
inline constexpr int kSkillFloor = 1;

// The kind of injury by a draw of 1..100: a row holds the draws up to `upTo`. The last row is the
// season-ending knee, whose text is the whole message.
struct InjuryKind {
    int upTo;
    std::string_view text;
};

inline constexpr auto kInjuryKinds = std::to_array<InjuryKind>({
    {  14, "You pulled your hamstring in the last match and will miss " },
    {  29, "You injured your calf muscle in the last match and will miss " },
    {  44, "You twisted your ankle in the last match and will miss " },
    {  49, "You injured your knee in the last match and will miss " },
    {  59, "You injured your wrist in the last match and will miss " },
    {  64, "You suffered severe concussion in the last match and will miss " },
    {  74, "You broke some ribs in the last match and will miss " },
    {  79, "You strained your neck in the last match and will miss " },
    {  89, "You injured your back in the last match and will miss " },
    {  99, "You got a broken finger in the last match and will miss " },
    { 100, "You did your knee in the last match and, unfortunately, will miss the rest of the season. Bad luck and good luck in your recovery!" },
});
inline constexpr int kSeasonEndingInjuryDraw = 100;

constexpr bool injuryKindsCoverTheDraw() {
    int previous = 0;
    for (const InjuryKind& kind : kInjuryKinds) {
        if (kind.upTo <= previous) {
            return false;
        }
        previous = kind.upTo;
    }
    return previous == kSeasonEndingInjuryDraw;
}
static_assert(injuryKindsCoverTheDraw());

inline constexpr std::string_view kStriking = "You have been found guilty of striking in your last match and will miss ";
inline constexpr std::string_view kCharging = "You have been found guilty of charging in your last match and will miss ";
inline constexpr std::string_view kRoughPlay = "You have been found guilty of rough play in your last match and will miss ";
inline constexpr std::string_view kUmpireContact =
    "You have been found guilty of making contact with an umpire in your last match and will miss ";
inline constexpr std::string_view kGouging = "You have been found guilty of gouging in your last match and will miss ";

// The offence by a draw of 1..10, one row per value: striking three times in ten, gouging once.
inline constexpr auto kOffences = std::to_array<std::string_view>({
    kStriking,        // 1
    kCharging,        // 2
    kRoughPlay,       // 3
    kUmpireContact,   // 4
    kGouging,         // 5
    kStriking,        // 6
    kCharging,        // 7
    kRoughPlay,       // 8
    kUmpireContact,   // 9
    kStriking,        // 10
});

// The incident draws: one in 50 an injury, one in 100 a suspension, each of 1..5 rounds.
inline constexpr int kInjurySides = 50;
inline constexpr int kInjuryDraw = 25;
inline constexpr int kSuspensionSides = 100;
inline constexpr int kSuspensionDraw = 50;
inline constexpr int kIncidentWeeksSides = 5;
inline constexpr int kInjuryKindSides = 100;
// Incidents are drawn only while both out-counters are below this (clear for two rounds or more).
inline constexpr int kIncidentDrawBelow = -1;
inline constexpr std::string_view kMatchesEnding = " matches";

// What the career records and stories need of each league: the best-on-ground prize, the league's
// words in milestone messages and the end of its 1000-goal headline. One row per league, lowest first.
struct LeagueRecordRow {
    app::League league;
    int bestOnGroundPrize;
    std::string_view words;
    std::string_view thousandGoalsHeadline;
};

inline constexpr auto kLeagueRecords = std::to_array<LeagueRecordRow>({
    //  league                      prize  words             thousandGoalsHeadline
    {   app::League::LocalReserves, 500,   "Local Reserves", " Reaches 1000 Goals!" },
    {   app::League::LocalFirsts,   1000,  "Local Firsts",   " Reaches 1000 Goals"  },
    {   app::League::State,         2000,  "State League",   " Reaches 1000 Goals"  },
    {   app::League::AFL,           3000,  "AFL",            " Reaches 1000 Goals"  },
});

constexpr bool oneRecordRowPerLeague() {
    for (std::size_t row = 0; row < kLeagueRecords.size(); ++row) {
        if (kLeagueRecords[row].league != static_cast<app::League>(row)) {
            return false;
        }
    }
    return kLeagueRecords.size() == app::kLeagues.size();
}
static_assert(oneRecordRowPerLeague());

// A standout match (more than 25 disposals or more than 6 goals) may earn votes and best on ground.
inline constexpr int kStandoutDisposalsAbove = 25;
inline constexpr int kStandoutGoalsAbove = 6;
// Votes are drawn in rounds 1 to 23: while the rounds completed are at most 22.
inline constexpr int kVotesWhileRoundsCompletedAtMost = 22;
// The vote draw of 1..4, one row per value: draws 1 to 3 give that many votes, 4 gives none.
inline constexpr auto kBrownlowVotes = std::to_array<int>({1, 2, 3, 0});
// A rating above 9 is always best on ground; otherwise a coin of 1..2 decides, 1 winning.
inline constexpr double kBestOnGroundRatingAbove = 9;
inline constexpr int kBestOnGroundCoinSides = 2;
// The grand final is played when 25 rounds are completed.
inline constexpr int kGrandFinalRoundsCompleted = 25;

}  // namespace match
