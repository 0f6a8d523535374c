// The sponsor offer engine, run by the week close at the close of every round.
#pragma once

namespace season {

// Draws its message choice and price factor every round; at the close of rounds 12 and 24 it also
// takes PLAY away, opens the sponsorship screen, resets every offer and runs the bands the season's
// form passes (bands C and D through Sponsor2, with draws of their own).
void Sponsors();

// After a career load: a career saved at round 12 or 24 with PLAY held back is in a sponsorship window
// the player has not closed, and its Sponsorship button takes the same cue colour as at the round's close.
void ResumeSponsorshipWindow();

}  // namespace season
