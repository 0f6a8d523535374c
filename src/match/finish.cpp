// The rules of a match's Finish apart from its fields.
#include "match/finish.h"

#include "forms/assert.h"
#include "forms/numtext.h"

#include <algorithm>
#include <limits>

namespace match {

// Settles the questions a finished match raises (band, bar values, votes, marks, incidents) from
// plain numbers, through the finish tables and their limits. Nothing here keeps state or draws a
// number; the caller passes each draw in. The band and injury searches take the first row whose
// upper limit is not passed, so those rows must stay in rising order: a rating of 7.3 passes the
// row ending at 7 and takes the one ending at 8.
std::optional<RatingBand> ratingBand(double rating) {
    const auto band = std::ranges::find_if(kRatingBands, [rating](const RatingBand& row) { return rating <= row.atMost; });
    if (band == kRatingBands.end()) {
        return std::nullopt;
    }
    return *band;
}

int changedBar(int value, std::int64_t change) {
    const std::int64_t result = static_cast<std::int64_t>(value) + change;
    return static_cast<int>(std::clamp<std::int64_t>(result, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int barAverage(std::span<const int> members) {
    VELTRICK_ASSERT(!members.empty());
    std::int64_t sum = 0;
    for (int member : members) {
        sum += member;
    }
    const double average = static_cast<double>(sum) / static_cast<double>(members.size());
    const std::optional<double> shown = forms::parseNumber(forms::formatNumber(average, "##0"));
    VELTRICK_ASSERT(shown.has_value());
    return static_cast<int>(*shown);
}

bool isStandoutMatch(double disposals, double goals) {
    return disposals > kStandoutDisposalsAbove || goals > kStandoutGoalsAbove;
}

bool votesDrawn(double roundsCompleted) {
    return roundsCompleted <= kVotesWhileRoundsCompletedAtMost;
}

int brownlowVotes(int draw) {
    VELTRICK_ASSERT(draw >= 1 && draw <= static_cast<int>(kBrownlowVotes.size()));
    return kBrownlowVotes[static_cast<std::size_t>(draw - 1)];
}

bool crossedMark(double total, double added, int mark) {
    // `total - added` is the total before this match. With mark 100, a total of 102 after adding 3
    // crosses it (99 before); 104 after adding 2 does not, since 102 was already past.
    return total > mark - 1 && total - added < mark;
}

const InjuryKind& injuryKind(int draw) {
    // Draws 1 to 14 stop at the first row and 15 at the second; the row is read only after the
    // assertion.
    const auto kind = std::ranges::find_if(kInjuryKinds, [draw](const InjuryKind& row) { return draw <= row.upTo; });
    VELTRICK_ASSERT(draw >= 1 && kind != kInjuryKinds.end());
    return *kind;
}

std::string_view offence(int draw) {
    VELTRICK_ASSERT(draw >= 1 && draw <= static_cast<int>(kOffences.size()));
    return kOffences[static_cast<std::size_t>(draw - 1)];
}

bool incidentDrawn(double injury, double suspension) {
    return injury < kIncidentDrawBelow && suspension < kIncidentDrawBelow;
}

const LeagueRecordRow& leagueRecords(app::League league) {
    return kLeagueRecords[static_cast<std::size_t>(league)];
}

}  // namespace match
