// Memory for windows' pixels made ready before the windows are: fresh pages fault on their first touch.
#pragma once

namespace gui {

// Keeps freed memory with the process for the next window and, when less than half of a reserve is
// left ready, faults the reserve in again (in large pages where the system allows), so the next
// windows' pixels land on memory already faulted in. Call it where nobody waits: as a script's game
// starts, between a script's lines, or while the game is idle.
void prepareWindowMemory();

}  // namespace gui
