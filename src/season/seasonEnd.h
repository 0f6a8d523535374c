// The season end: grand-final story, records, awards night, history files, growth, position offers
// and the reset, run by the week close of round 26.
#pragma once

#include <string_view>

namespace season {

// The grand final's winner: the first-named club with more points, else the second-named.
std::string_view grandFinalWinner(std::string_view teamOne, double pointsOne, std::string_view teamTwo, double pointsTwo);

// How much a player of this age grows, given the two draws (1 to 3, then 1 or 2).
int growthAtAge(double age, int early, int late);

void SeasonEnd();

}  // namespace season
