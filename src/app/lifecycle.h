// Leaving a career, and the lock of a hub screen while a dialog or story stands over it.
#pragma once

#include <string_view>

namespace app {

// Which hub's Exit was pressed: the career screen goes last from its own Exit, the club screen from its.
// A Start refused after it had made the career's screens takes them away as the career screen's Exit does,
// but keeps the setup, which still holds what the player entered.
enum class ExitFrom { CareerScreen, ClubScreen, RefusedStart };

// Asks "Are you sure you want to quit ?"; on Yes shows the start screen and destroys every career screen.
void CareerExit(ExitFrom from);

// Every career screen destroyed, in the order of that hub's Exit, and the career file on record
// forgotten: a career left, or a load refused after it had created them.
void destroyCareerScreens(ExitFrom from);

// A dialog or story over the career screen (or the club screen) disables it while it is up.
struct CareerScreenLock {
    // Shows the dialog and disables the hub.
    static void open(std::string_view dialog, std::string_view hub = "frmMain");
    // Disables the hub under a dialog that its caller shows itself.
    static void lock(std::string_view hub = "frmMain");
    // The dialog's closing command: enables the hub again, except that the career screen stays
    // disabled while a round is open, so PLAY cannot be pressed twice in one round, and while the
    // draft runs.
    static void release(std::string_view hub = "frmMain");
    // The week close gives the career screen back when the round is over.
    static void releaseAtWeekClose();
    // From the draft camp's opening to the draft's finish the career screen stays disabled: only the
    // close of the drafted player's story gives it back, so no contract can be signed mid-draft.
    static bool draftRunning();
    // A round is open while the round screen is live.
    static bool roundOpen();
};

}  // namespace app
