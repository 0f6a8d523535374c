// How long a GUI test waits for the view to have handled an event.
#pragma once

// A window made active, a timer's first tick, a click the button itself animates: a test waits for the
// event itself, up to this bound, which a sanitized build on a machine loaded three times over its cores
// stays well within. A passing test waits only as long as the event takes.
inline constexpr int kEventBoundMs = 60000;
