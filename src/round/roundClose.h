// The round's own steps of the round screen's Finish: the league table, the finals draw, the counters,
// and the end of the round's two screens. The week close in the season area runs them in its order.
#pragma once

namespace rounds {

// Steps one to four of the week close: after a home-and-away round the league table and the ladder,
// then the finals draw, the round counter raised and the contract count-down lowered.
void closeRoundCounters();

// The last step: the match screen, then the round screen itself, are destroyed, so both start the
// next round from their design values. Nothing may run after it in the Finish click.
void endRound();

}  // namespace rounds
