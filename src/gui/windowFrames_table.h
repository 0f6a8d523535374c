// How each screen's window stands among the others: what a close from its frame does, which boxes the
// frame asks for, whether it is one of the game's own main windows that no other window owns, where it
// stands when shown, and the order Tab takes its controls in.
#pragma once

#include <array>
#include <string_view>

namespace gui {

// Where a window stands when its screen is shown.
enum class Placement {
    // Centred when its window is first built, then where the player leaves it.
    Kept,
    // Centred on the screen at every show, as its design places it.
    Centred,
    // Beside the window that opened it, each screen of the kind at a place of its own, so that several
    // open at once all stay in sight: the award screens beside the records screen.
    BesideOpener,
};

// The order Tab takes a window's controls in.
enum class TabOrder {
    // As they stand on the screen: top to bottom, and left to right along a line.
    OnScreen,
    // The order the screen declares them in, which its design gives (the career screen's command order,
    // the round's Start first).
    Declared,
};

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
    Placement placement = Placement::Kept;
    TabOrder tabOrder = TabOrder::OnScreen;
};

// Every window is a fixed size, so none asks for a maximize box. The sponsorship screen and the five offer
// screens have no close box by their design; the round, match, camp and draft screens have none because
// most of the time they have no way out.
inline constexpr auto kWindowFrames = std::to_array<WindowFrame>({
    // screen              close command         close  minimize  alone  placement                tab order
    {"frmSplash",          "",                   false, false,    true,  Placement::Kept,         TabOrder::Declared},  // no title bar
    {"frmStart",           "cmdExit",            true,  true,     true,  Placement::Kept,         TabOrder::Declared},
    {"frmSetup",           "cmdExit",            true,  true,     true,  Placement::Kept,         TabOrder::Declared},
    {"frmMain",            "cmdExit",            true,  true,     true,  Placement::Kept,         TabOrder::Declared},  // asks before quitting
    {"frmTeam",            "cmdExit",            true,  true,     true,  Placement::Kept,         TabOrder::Declared},
    {"frmContracts",       "cmdOK",              true,  false,    false, Placement::Kept,         TabOrder::OnScreen},
    {"frmNewspaper",       "fraPage",            false, false,    false, Placement::Kept,         TabOrder::OnScreen},  // no title bar
    {"frmRecords",         "cmdOK",              true,  false,    false, Placement::Kept,         TabOrder::OnScreen},
    {"frmRecordsTeam",     "",                   false, false,    false, Placement::Kept,         TabOrder::OnScreen},  // never shown
    {"frmLadder",          "cmdOK",              true,  false,    false, Placement::Kept,         TabOrder::OnScreen},
    {"frmLadderStats",     "",                   false, false,    false, Placement::Kept,         TabOrder::OnScreen},  // never shown
    {"frmResults",         "cmdOK",              true,  false,    false, Placement::Kept,         TabOrder::OnScreen},
    {"frmSponsorship",     "cmdClose",           false, false,    false, Placement::Centred,      TabOrder::OnScreen},
    {"frmSponsorMajor",    "cmdCancel",          false, false,    false, Placement::Centred,      TabOrder::OnScreen},
    {"frmSponsorJumper",   "cmdCancel",          false, false,    false, Placement::Centred,      TabOrder::OnScreen},
    {"frmSponsorShorts",   "cmdCancel",          false, false,    false, Placement::Centred,      TabOrder::OnScreen},
    {"frmSponsorBoots",    "cmdCancel",          false, false,    false, Placement::Centred,      TabOrder::OnScreen},
    {"frmSponsorSocks",    "cmdCancel",          false, false,    false, Placement::Centred,      TabOrder::OnScreen},
    {"frmLocalAwards",     "cmdOK",              true,  false,    false, Placement::BesideOpener, TabOrder::OnScreen},
    {"frmRegionalAwards",  "cmdOK",              true,  false,    false, Placement::BesideOpener, TabOrder::OnScreen},
    {"frmStateAwards",     "cmdOK",              true,  false,    false, Placement::BesideOpener, TabOrder::OnScreen},
    {"frmAFLAwards",       "cmdOK",              true,  false,    false, Placement::BesideOpener, TabOrder::OnScreen},
    {"frmTraining",        "cmdCancel",          true,  false,    false, Placement::Kept,         TabOrder::OnScreen},
    {"frmStore",           "cmdCancel",          true,  false,    false, Placement::Kept,         TabOrder::OnScreen},
    {"frmHealth",          "cmdCancel",          true,  false,    false, Placement::Kept,         TabOrder::OnScreen},
    {"frmPosition",        "cmdCancel",          true,  false,    false, Placement::Kept,         TabOrder::OnScreen},
    {"frmAbout",           "cmdOK",              true,  false,    false, Placement::Kept,         TabOrder::OnScreen},
    {"frmAboutTeam",       "cmdOK",              true,  false,    false, Placement::Kept,         TabOrder::OnScreen},
    {"frmMatchRound",      "cmdOK",              false, false,    false, Placement::Centred,      TabOrder::Declared},  // Finish, once the round is played
    {"frmMatch",           "cmdOK",              false, false,    false, Placement::Kept,         TabOrder::OnScreen},  // Finish, after the fourth quarter
    {"frmDraftCamp",       "cmdOK",              false, false,    false, Placement::Kept,         TabOrder::OnScreen},  // "Go to Draft!", after the camp
    {"frmDraft",           "",                   false, false,    false, Placement::Kept,         TabOrder::OnScreen},  // the picks run to the end
});

// The row of a screen; a screen the table does not know (a test's own) gets no boxes and ignores a close.
const WindowFrame& windowFrame(std::string_view screen);

}  // namespace gui
