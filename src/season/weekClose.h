// The round screen's Finish: closes the week and ends the round's screens.
#pragma once

namespace season {

// The least of the week close that lets round after round be played: the league table and the ladder
// after a home-and-away round, the finals draw, the round counter and the contract count-down, the
// career screen given back, the results file, and the round's screens ended. The season end, the
// career file and the rest of the week close take its place later.
void WeekClose();

}  // namespace season
