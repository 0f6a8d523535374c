// The sponsor offer engine, run by the week close at the close of every round.
#pragma once

namespace season {

// Draws its message choice and price factor every round; at the close of rounds 12 and 24 it also
// takes PLAY away, opens the sponsorship screen, resets every offer and runs the bands the season's
// form passes (bands C and D through Sponsor2, with draws of their own).
void Sponsors();

}  // namespace season
