// The rules of a match's Finish apart from its fields: bands, wear, averages, votes, marks and incidents.
#pragma once

#include "match/finish_table.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace match {

// The end of the field names of match row `row` (1 to 8) on the round screen, where a result is
// copied and the round lays its rows out: row 1's fields carry no number, rows 2 to 8 end in theirs.
inline std::string rowSuffix(int row) {
    return row == 1 ? std::string() : std::to_string(row);
}

// The band of a match rating; none above the last band.
std::optional<RatingBand> ratingBand(double rating);

// A bar's value after a change. Bars are changed in 64-bit so no sum overflows; a result beyond
// what a bar holds stops at the bar's limit (every in-range result is unchanged).
int changedBar(int value, std::int64_t change);

// The overall of a group of bars: the members' sum over their count, halves away from zero.
int barAverage(std::span<const int> members);

// More than 25 disposals or more than 6 goals.
bool isStandoutMatch(double disposals, double goals);
// Votes are drawn only while the rounds completed are 22 or fewer.
bool votesDrawn(double roundsCompleted);
// The votes that the vote draw of 1..4 gives.
int brownlowVotes(int draw);

// A total that now includes `added` has crossed `mark` in this match.
bool crossedMark(double total, double added, int mark);

const InjuryKind& injuryKind(int draw);
std::string_view offence(int draw);
// Both out-counters are low enough for the incident draw (-2 or lower).
bool incidentDrawn(double injury, double suspension);

const LeagueRecordRow& leagueRecords(app::League league);

}  // namespace match
