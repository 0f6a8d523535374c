// Titles, rows on show and rows played for each week of the season.
#include "round/roundWeek.h"

#include "forms/errors.h"
#include "forms/numtext.h"
#include "round/constants.h"
#include "round/roundTitles_table.h"

#include <string>

namespace rounds {

int toWord(double value, std::string_view fieldName) {
    const long long whole = forms::roundHalfEven(value);
    if (whole < kWordMin || whole > kWordMax) {
        throw forms::FieldError("Overflow reading " + std::string(fieldName));
    }
    return static_cast<int>(whole);
}

std::optional<std::string_view> roundTitle(int roundsCompleted) {
    if (roundsCompleted < 0 || roundsCompleted >= static_cast<int>(kRoundTitles.size())) {
        return std::nullopt;
    }
    return kRoundTitles[static_cast<std::size_t>(roundsCompleted)];
}

bool rowShownInWeek(int roundsCompleted, int row) {
    const int w = roundsCompleted;
    if (row == 1) {
        return true;
    }
    if (row >= 5) {
        return w < kQualifyingFinalsWeek;
    }
    // Rows 2 to 4 are set only in the four finals weeks; outside them they stay on show.
    switch (w) {
    case kQualifyingFinalsWeek:
        return true;
    case kSemiFinalsWeek:
    case kPreliminaryFinalsWeek:
        return row == 2;
    case kGrandFinalWeek:
        return false;
    default:
        return true;
    }
}

bool rowPlayedInWeek(double roundsCompleted, int row) {
    if (row == 1) {
        return true;
    }
    return roundsCompleted < kRowPlayLimit[static_cast<std::size_t>(row - 1)];
}

}  // namespace rounds
