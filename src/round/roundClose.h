// The round's own steps of the round screen's Finish: the league table, the finals draw, the counters,
// and the end of the round's two screens. The week close in the season area runs them in its order.
#pragma once

#include "app/gameFiles.h"

#include <vector>

namespace rounds {

// Whether the Finish after `roundsCompleted` rounds ends the season: the grand final's.
bool closeEndsSeason(double roundsCompleted);

// The steps of the career's files that the Finish after `roundsCompleted` rounds takes, in order: the
// round's results, the finals week's draw where drawsFinalsWeek says so, the season's end where
// closeEndsSeason does, and the save. The Finish asks them before it changes anything.
std::vector<app::FileStep> closeSteps(double roundsCompleted);

// Steps one to four of the week close: after a home-and-away round the league table and the ladder,
// then the finals draw, the round counter raised and the contract count-down lowered.
void closeRoundCounters();

// The last step: the match screen, then the round screen itself, are destroyed, so both start the
// next round from their design values. Nothing may run after it in the Finish click.
void endRound();

}  // namespace rounds
