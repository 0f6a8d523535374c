// What a week of the season looks like on the round screen: its title, the rows on show and the rows played.
#pragma once

#include <optional>
#include <string_view>

namespace rounds {

// A counter read into a 16-bit whole number, halves to even; a value out of range is the
// platform's overflow and raises FieldError naming the field.
int toWord(double value, std::string_view fieldName);

// The heading for rounds completed 0 to 25; any other value keeps the heading as it is.
std::optional<std::string_view> roundTitle(int roundsCompleted);

// Whether MatchRow `row` (1 to 8) is on show in the week after `roundsCompleted` rounds.
bool rowShownInWeek(int roundsCompleted, int row);

// Whether the Start Next Match step of MatchRow `row` plays it in this week.
bool rowPlayedInWeek(double roundsCompleted, int row);

}  // namespace rounds
