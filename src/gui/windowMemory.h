// Memory for windows' pixels made ready before the windows are: fresh pages fault on their first touch.
#pragma once

namespace gui {

// Keeps freed memory with the process for the next window and touches a reserve once, in large pages
// where the system allows, so the next windows' pixels land on memory already faulted in. Call it where
// nobody waits: as the view starts, or once the game's first window is up.
void prepareWindowMemory();

}  // namespace gui
