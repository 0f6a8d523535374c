// How each screen's window stands among the others: what a close from its frame does, which boxes the
// frame asks for, and whether it is one of the game's own main windows that no other window owns.
#pragma once

#include <array>
#include <string_view>

namespace gui {

struct WindowFrame {
    std::string_view screen;
    // The button a close from the frame (its close box, or the window manager's key) presses, through
    // the same input as a player's click, so it is refused exactly when that click would be (the
    // round's Finish before the last match). Empty: the screen has no way out but its own page, and a
    // close does nothing.
    std::string_view closeCommand;
    bool closeBox;
    bool minimizeBox;
    // A main window of the game: it stands alone and belongs to no other window. Every other window
    // belongs to the window that opened it, or to the career screen.
    bool standsAlone;
};

// Every window is a fixed size, so none asks for a maximize box. The sponsorship screen and the five offer
// screens have no close box by their design; the round, match, camp and draft screens have none because
// most of the time they have no way out.
inline constexpr auto kWindowFrames = std::to_array<WindowFrame>({
    // screen              close command         close  minimize  alone
    {"frmSplash",          "",                   false, false,    true },  // no title bar
    {"frmStart",           "cmdExit",            true,  true,     true },
    {"frmSetup",           "cmdExit",            true,  true,     true },
    {"frmMain",            "cmdExit",            true,  true,     true },  // asks before quitting
    {"frmTeam",            "cmdExit",            true,  true,     true },
    {"frmContracts",       "cmdOK",              true,  false,    false},
    {"frmNewspaper",       "fraPage",            false, false,    false},  // no title bar
    {"frmRecords",         "cmdOK",              true,  false,    false},
    {"frmRecordsTeam",     "",                   false, false,    false},  // never shown
    {"frmLadder",          "cmdOK",              true,  false,    false},
    {"frmLadderStats",     "",                   false, false,    false},  // never shown
    {"frmResults",         "cmdOK",              true,  false,    false},
    {"frmSponsorship",     "cmdClose",           false, false,    false},
    {"frmSponsorMajor",    "cmdCancel",          false, false,    false},
    {"frmSponsorJumper",   "cmdCancel",          false, false,    false},
    {"frmSponsorShorts",   "cmdCancel",          false, false,    false},
    {"frmSponsorBoots",    "cmdCancel",          false, false,    false},
    {"frmSponsorSocks",    "cmdCancel",          false, false,    false},
    {"frmLocalAwards",     "cmdOK",              true,  false,    false},
    {"frmRegionalAwards",  "cmdOK",              true,  false,    false},
    {"frmStateAwards",     "cmdOK",              true,  false,    false},
    {"frmAFLAwards",       "cmdOK",              true,  false,    false},
    {"frmTraining",        "cmdCancel",          true,  false,    false},
    {"frmStore",           "cmdCancel",          true,  false,    false},
    {"frmHealth",          "cmdCancel",          true,  false,    false},
    {"frmPosition",        "cmdCancel",          true,  false,    false},
    {"frmAbout",           "cmdOK",              true,  false,    false},
    {"frmAboutTeam",       "cmdOK",              true,  false,    false},
    {"frmMatchRound",      "cmdOK",              false, false,    false},  // Finish, once the round is played
    {"frmMatch",           "cmdOK",              false, false,    false},  // Finish, after the fourth quarter
    {"frmDraftCamp",       "cmdOK",              false, false,    false},  // "Go to Draft!", after the camp
    {"frmDraft",           "",                   false, false,    false},  // the picks run to the end
});

// The row of a screen; a screen the table does not know (a test's own) gets no boxes and ignores a close.
const WindowFrame& windowFrame(std::string_view screen);

}  // namespace gui
