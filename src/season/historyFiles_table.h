// The lines of the two history files, top to bottom, as the files have always been laid out.
#pragma once

#include <array>
#include <string_view>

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

struct HistoryRow {
    HistoryLine kind;
    std::string_view text;
    std::string_view field;
};

// Told when a history file cannot be written; {reason} is the file layer's own account.
inline constexpr std::string_view kHistoryNotWritten = "The season's history could not be written: {reason}";

using L = HistoryLine;

// The fields the captain's line and the season's number read.
inline constexpr std::string_view kOverallField = "frmMain.lblOverall";
inline constexpr std::string_view kAgeField = "frmMain.lblAge";

// The line that opens every season's section.
inline constexpr std::string_view kSeasonSeparator = "==========";

inline constexpr auto kHistoryIdentity = std::to_array<HistoryRow>({
    {L::Field, "Name: ",     "frmMain.lblName"},
    {L::Field, "Age: ",      "frmMain.lblAge"},
    {L::Field, "Team: ",     "frmMain.lblTeam"},
    {L::Field, "Position: ", "frmMain.lblPosition"},
    {L::Field, "League: ",   "frmMain.lblLeague"},
    {L::Field, "State: ",    "frmMain.lblState"},
    {L::Field, "Height: ",   "frmMain.lblHeight"},
    {L::Field, "Weight: ",   "frmMain.lblWeight"},
});

// Appended to "<name> Season History.txt" at every season end.
inline constexpr auto kSeasonHistory = std::to_array<HistoryRow>({
    {L::Text,         "",                   ""},
    {L::Text,         kSeasonSeparator,     ""},
    {L::Text,         "",                   ""},
    {L::Text,         "",                   ""},
    {L::SeasonNumber, "SEASON:",            ""},
    {L::Text,         "",                   ""},
    {L::Text,         "-INFO-",             ""},
    {L::Identity,     "",                   ""},
    {L::Text,         "",                   ""},
    {L::Text,         "-STATS-",            ""},
    {L::Field,        "Disposals: ",        "frmMain.lblDisposals"},
    {L::Field,        "Goals: ",            "frmMain.lblGoals"},
    {L::Field,        "Behinds: ",          "frmMain.lblBehinds"},
    {L::Field,        "Most Disposals: ",   "frmMain.lblMostDisposals"},
    {L::Field,        "Most Goals: ",       "frmMain.lblMostGoals"},
    {L::Field,        "Average Disposals: ", "frmMain.lblAverageDisposals"},
    {L::Field,        "Average Goals: ",    "frmMain.lblAverageGoals"},
    {L::Text,         "",                   ""},
    {L::Text,         "-AWARDS-",           ""},
    {L::Field,        "BOGs: ",             "frmMain.lblBOGs"},
    {L::Field,        "Brownlow Votes: ",   "frmMain.lblBrownlow"},
    {L::Award,        "Most Valuable Player",           "frmMatch.lblMVP"},
    {L::Award,        "Brownlow Medal Winner!",         "frmMatch.lblBrownlow"},
    {L::Award,        "Most Goals Award",               "frmMatch.lblMostGoals"},
    {L::Award,        "Coleman Medal",                  "frmMatch.lblColeman"},
    {L::Award,        "Best Rookie",                    "frmMatch.lblRookie"},
    {L::Award,        "Rising Star Award",              "frmMatch.lblRisingStar"},
    {L::Award,        "Most Promising Under-21 Player", "frmMatch.lblU21"},
    {L::Award,        "Club Best and Fairest",          "frmMatch.lblBestAndFairest"},
    {L::Award,        "League Allstar Player",          "frmMatch.lblAllStar"},
    {L::Award,        "State Representative",           "frmMatch.lblVictoria"},
    {L::Award,        "All-Australian Player",          "frmMatch.lblAustralia"},
    // The two representative-match lines ("Played 2 State-of-Origin Matches", "Played 2 International
    // Rules Matches") would stand here, but no award ever marks their flags, so they are not written.
    {L::Captain,      "Club Captain",                   ""},
    {L::Text,         "",                   ""},
});

// "<name> Career History.txt", rewritten whole at every season end: the AFL career only.
inline constexpr auto kCareerHistory = std::to_array<HistoryRow>({
    {L::Text,         "",                         ""},
    {L::SeasonNumber, "Seasons Played:",          ""},
    {L::Text,         "",                         ""},
    {L::Text,         "-INFO-",                   ""},
    {L::Identity,     "",                         ""},
    {L::Text,         "",                         ""},
    {L::Text,         "-AFL STATS-",              ""},
    {L::Field,        "Games: ",                  "frmRecords.lblAFLMatches"},
    {L::Field,        "Disposals: ",              "frmRecords.lblAFLDisposals"},
    {L::Field,        "Goals: ",                  "frmRecords.lblAFLGoals"},
    {L::Field,        "Behinds: ",                "frmRecords.lblAFLBehinds"},
    {L::Field,        "Most Disposals: ",         "frmRecords.lblAFLMostDisposals"},
    {L::Field,        "Most Goals: ",             "frmRecords.lblAFLMostGoals"},
    {L::Field,        "Average Disposals: ",      "frmRecords.lblAFLAverageDisposals"},
    {L::Field,        "Average Goals: ",          "frmRecords.lblAFLAverageGoals"},
    {L::Text,         "",                         ""},
    {L::Text,         "-AFL AWARDS-",             ""},
    {L::Field,        "BOGs: ",                   "frmRecords.lblAFLBOGs"},
    {L::Field,        "Brownlow Medals: ",        "frmAFLAwards.lblBrownlow"},
    {L::Field,        "Coleman Medals: ",         "frmAFLAwards.lblColeman"},
    {L::Field,        "Rising Star Awards: ",     "frmAFLAwards.lblRisingStar"},
    {L::Field,        "Under 21 Awards: ",        "frmAFLAwards.lblU21"},
    {L::Field,        "Best And Fairest: ",       "frmAFLAwards.lblBestAndFairest"},
    {L::Field,        "All Australian Team: ",    "frmAFLAwards.lblAllAustralian"},
    {L::Field,        "Matches for Australia: ",  "frmAFLAwards.lblMatches"},
    {L::Field,        "Seasons as Captain: ",     "frmAFLAwards.lblCaptain"},
    {L::Text,         "",                         ""},
});

}  // namespace season
