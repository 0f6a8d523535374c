// The round screen's Finish: the week close, in its fixed order, with the season end after round 26.
#pragma once

namespace season {

// Runs inside the Finish click to its end; the round's two screens are gone when it returns.
void WeekClose();

}  // namespace season
