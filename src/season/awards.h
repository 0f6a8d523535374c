// The awards night at a season's end: six award tests of the player's league.
#pragma once

#include "season/awards_table.h"

#include <string_view>

namespace season {

// What the night knows of the season.
struct AwardSeason {
    double average = 0;
    double goals = 0;
    double age = 0;
    double leagueMatches = 0;
    bool eligible = true;
    // The Coleman Medal's draw, 1 to 3; only the AFL's most-goals test reads it.
    int colemanDraw = 1;
};

// A test is won, missed (counted towards the empty-handed message), or passed over uncounted
// (an ineligible player who met the figures).
enum class AwardOutcome { Won, Missed, Uncounted };

AwardOutcome judgeAward(AwardRules rules, AwardTest test, const AwardSeason& season);

// The night of the league.
const AwardNight& awardNight(app::League league);

// Runs the night on the career's fields: messages, counters, flags and, in the AFL, the Brownlow night.
void Awards();

}  // namespace season
