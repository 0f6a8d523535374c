// The lines of the two history files, top to bottom, as the files have always been laid out.
#pragma once

#include "career/frmMain.h"
#include "career/frmRecords.h"
#include "forms/controls.h"
#include "match/frmMatch.h"
#include "season/awardScreens_table.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>

namespace season {

enum class HistoryLine {
    // The text alone (an empty text is an empty line).
    Text,
    // The text, then the field's text exactly.
    Field,
    // The text, then the season's number printed with its sign place and a trailing space.
    SeasonNumber,
    // The text alone, written only when the flag field reads "Y".
    Award,
    // The text alone, written only for a player of a captain's rating and age.
    Captain,
    // The player's identity, the same eight lines in both files.
    Identity,
};

// A figure of the AFL column of the career records screen.
struct AFLRecord {
    career::CareerStat stat;
    bool operator==(const AFLRecord&) const = default;
};

// A counter of the AFL award screen, by its design name (kAFLAwardRows).
struct AFLAward {
    std::string_view counter;
    bool operator==(const AFLAward&) const = default;
};

// The field a line reads: none, one of the career screen, a flag of the match screen, or an AFL figure.
using HistoryField = std::variant<std::monostate, forms::Label career::FrmMain::*, forms::Label match::FrmMatch::*,
                                  AFLRecord, AFLAward>;

struct HistoryRow {
    HistoryLine kind;
    std::string_view text;
    HistoryField field;
};

using L = HistoryLine;

// The fields the captain's line and the season's number read.
inline constexpr HistoryField kOverallField = &career::FrmMain::lblOverall;
inline constexpr HistoryField kAgeField = &career::FrmMain::lblAge;

// The line that opens every season's section.
inline constexpr std::string_view kSeasonSeparator = "==========";

inline constexpr auto kHistoryIdentity = std::to_array<HistoryRow>({
    {L::Field, "Name: ",     &career::FrmMain::lblName},
    {L::Field, "Age: ",      &career::FrmMain::lblAge},
    {L::Field, "Team: ",     &career::FrmMain::lblTeam},
    {L::Field, "Position: ", &career::FrmMain::lblPosition},
    {L::Field, "League: ",   &career::FrmMain::lblLeague},
    {L::Field, "State: ",    &career::FrmMain::lblState},
    {L::Field, "Height: ",   &career::FrmMain::lblHeight},
    {L::Field, "Weight: ",   &career::FrmMain::lblWeight},
});

// Appended to "<name> Season History.txt" at every season end.
inline constexpr auto kSeasonHistory = std::to_array<HistoryRow>({
    {L::Text,         "",                               {}},
    {L::Text,         kSeasonSeparator,                 {}},
    {L::Text,         "",                               {}},
    {L::Text,         "",                               {}},
    {L::SeasonNumber, "SEASON:",                        {}},
    {L::Text,         "",                               {}},
    {L::Text,         "-INFO-",                         {}},
    {L::Identity,     "",                               {}},
    {L::Text,         "",                               {}},
    {L::Text,         "-STATS-",                        {}},
    {L::Field,        "Disposals: ",                    &career::FrmMain::lblDisposals},
    {L::Field,        "Goals: ",                        &career::FrmMain::lblGoals},
    {L::Field,        "Behinds: ",                      &career::FrmMain::lblBehinds},
    {L::Field,        "Most Disposals: ",               &career::FrmMain::lblMostDisposals},
    {L::Field,        "Most Goals: ",                   &career::FrmMain::lblMostGoals},
    {L::Field,        "Average Disposals: ",            &career::FrmMain::lblAverageDisposals},
    {L::Field,        "Average Goals: ",                &career::FrmMain::lblAverageGoals},
    {L::Text,         "",                               {}},
    {L::Text,         "-AWARDS-",                       {}},
    {L::Field,        "BOGs: ",                         &career::FrmMain::lblBOGs},
    {L::Field,        "Brownlow Votes: ",               &career::FrmMain::lblBrownlow},
    {L::Award,        "Most Valuable Player",           &match::FrmMatch::lblMVP},
    {L::Award,        "Brownlow Medal Winner!",         &match::FrmMatch::lblBrownlow},
    {L::Award,        "Most Goals Award",               &match::FrmMatch::lblMostGoals},
    {L::Award,        "Coleman Medal",                  &match::FrmMatch::lblColeman},
    {L::Award,        "Best Rookie",                    &match::FrmMatch::lblRookie},
    {L::Award,        "Rising Star Award",              &match::FrmMatch::lblRisingStar},
    {L::Award,        "Most Promising Under-21 Player", &match::FrmMatch::lblU21},
    {L::Award,        "Club Best and Fairest",          &match::FrmMatch::lblBestAndFairest},
    {L::Award,        "League Allstar Player",          &match::FrmMatch::lblAllStar},
    {L::Award,        "State Representative",           &match::FrmMatch::lblVictoria},
    {L::Award,        "All-Australian Player",          &match::FrmMatch::lblAustralia},
    // The two representative-match lines ("Played 2 State-of-Origin Matches", "Played 2 International
    // Rules Matches") would stand here, but no award ever marks their flags, so they are not written.
    {L::Captain,      "Club Captain",                   {}},
    {L::Text,         "",                               {}},
});

// "<name> Career History.txt", rewritten whole at every season end: the AFL career only.
inline constexpr auto kCareerHistory = std::to_array<HistoryRow>({
    {L::Text,         "",                        {}},
    {L::SeasonNumber, "Seasons Played:",         {}},
    {L::Text,         "",                        {}},
    {L::Text,         "-INFO-",                  {}},
    {L::Identity,     "",                        {}},
    {L::Text,         "",                        {}},
    {L::Text,         "-AFL STATS-",             {}},
    {L::Field,        "Games: ",                 AFLRecord{career::CareerStat::Matches}},
    {L::Field,        "Disposals: ",             AFLRecord{career::CareerStat::Disposals}},
    {L::Field,        "Goals: ",                 AFLRecord{career::CareerStat::Goals}},
    {L::Field,        "Behinds: ",               AFLRecord{career::CareerStat::Behinds}},
    {L::Field,        "Most Disposals: ",        AFLRecord{career::CareerStat::MostDisposals}},
    {L::Field,        "Most Goals: ",            AFLRecord{career::CareerStat::MostGoals}},
    {L::Field,        "Average Disposals: ",     AFLRecord{career::CareerStat::AverageDisposals}},
    {L::Field,        "Average Goals: ",         AFLRecord{career::CareerStat::AverageGoals}},
    {L::Text,         "",                        {}},
    {L::Text,         "-AFL AWARDS-",            {}},
    {L::Field,        "BOGs: ",                  AFLRecord{career::CareerStat::BOGs}},
    {L::Field,        "Brownlow Medals: ",       AFLAward{"lblBrownlow"}},
    {L::Field,        "Coleman Medals: ",        AFLAward{"lblColeman"}},
    {L::Field,        "Rising Star Awards: ",    AFLAward{"lblRisingStar"}},
    {L::Field,        "Under 21 Awards: ",       AFLAward{"lblU21"}},
    {L::Field,        "Best And Fairest: ",      AFLAward{"lblBestAndFairest"}},
    {L::Field,        "All Australian Team: ",   AFLAward{"lblAllAustralian"}},
    {L::Field,        "Matches for Australia: ", AFLAward{"lblMatches"}},
    {L::Field,        "Seasons as Captain: ",    AFLAward{"lblCaptain"}},
    {L::Text,         "",                        {}},
});

// Every AFL counter a line reads is a row of the AFL award screen.
constexpr bool namesAnAFLCounter(const HistoryRow& row) {
    return !std::holds_alternative<AFLAward>(row.field) ||
           std::ranges::any_of(kAFLAwardRows, [&row](const AwardRowDesign& design) {
               return design.counter == std::get<AFLAward>(row.field).counter;
           });
}
static_assert(std::ranges::all_of(kCareerHistory, namesAnAFLCounter));

}  // namespace season
