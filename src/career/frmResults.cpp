// The fixture and results viewer's design, its round chooser and its OK back onto the club screen.
#include "career/frmResults.h"

#include "app/lifecycle.h"
#include "forms/registry.h"

namespace career {

using forms::Colour;
using forms::Font;

// The bar and lblRound both open at 1 by design, because hsbRound_Change is attached only after
// the controls are built. A different opening round has to be set in both places.
FrmResults::FrmResults()
    : Form("frmResults", {.caption = "Veltrick - Fixture and Results", .width = 6000, .height = 2400}),
      lblName{*this,
              "lblName",
              {.caption = "PLAYER NAME", .foreColour = Colour::rgb(0, 0, 128), .transparent = true, .font = Font{.bold = true}},
              {240, 180, 2700, 255}},
      lblTeam{*this,
              "lblTeam",
              {.caption = "TEAM NAME", .foreColour = Colour::rgb(0, 0, 128), .transparent = true, .font = Font{.bold = true}},
              {3060, 180, 2700, 255}},
      lblRoundCaption{*this, "lblRoundCaption", {.caption = "Round:", .transparent = true}, {240, 720, 720, 255}},
      hsbRound{*this, "hsbRound", {.min = 1, .max = 26, .smallChange = 1, .largeChange = 1, .value = 1}, {1020, 705, 3600, 285}},
      lblRound{*this, "lblRound", {.caption = "1", .alignment = forms::Alignment::Right, .border = true}, {4740, 705, 600, 285}},
      cmdOK{*this, "cmdOK", {.caption = "OK", .isDefault = true}, {4440, 1800, 1320, 420}} {
    hsbRound.onChange = [this] { hsbRound_Change(); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

// Turns the bar's value into the label's text, so moving the bar to 14 makes lblRound read "14".
void FrmResults::hsbRound_Change() {
    lblRound.setCaption(std::to_string(hsbRound.value()));
}

void FrmResults::cmdOK_Click() {
    // The lock is released under the name of the club screen that this viewer was opened from, not
    // under the name of the form being hidden.
    app::CareerScreenLock::release("frmTeam");
    forms::registry().hide("frmResults");
}

// The name looked up must match the one the constructor gives to Form.
FrmResults& frmResults() {
    return forms::screen<FrmResults>("frmResults");
}

}  // namespace career
