// The Brownlow night of an AFL season: the player's votes against a drawn winner's total.
#pragma once

#include "season/brownlow_table.h"

namespace season {

// The one case whose margin band holds the margin.
const BrownlowCase& brownlowCase(int margin);

// A drawn place of 1 or 2 reads as 3: second place belongs to the one-vote miss.
int brownlowPlace(int drawn);

// Runs the night on the career's fields; true when the player was told he was beaten, which the
// awards night counts as a missed award. Draws the winner's total, then the place.
bool BrownlowNight();

}  // namespace season
