// The league movements the contract review runs, and the draft camp's opening.
#pragma once

namespace season {

// A new season of the player's own league: offers, slots, ladder and fixture; league and contract stay.
void StayInLeague();
// The season of the league above, the league raised one level.
void Promotion();
// The season of the league below, the league lowered one level.
void Demotion();
// A State player's good season: the draft camp opens and holds the career screen until the draft's finish.
void Draft();

}  // namespace season
