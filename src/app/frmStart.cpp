// The start screen's design and commands.
#include "app/frmStart.h"

#include "app/constants.h"
#include "app/palette.h"
#include "app/upcalls.h"
#include "forms/registry.h"

namespace app {

using forms::Colour;
using forms::Font;

// Lays out the start screen and ties its three buttons to their commands: one replaces this screen
// with frmSetup, one hands over to the career load through upcalls, one ends the program through
// the registry. Positions in Frame1 count from the frame's corner: the buttons are centred, as 360
// + 2400 + 360 fills its width of 3120, and stand 570 apart, 450 of height and a gap of 120.
FrmStart::FrmStart()
    : Form("frmStart", {.caption = "Veltrick", .width = 6000, .height = 5400}),
      VELTRICK_FIELD(Picture1, {.artwork = "oval"}, {240, 240, 5520, 2160}),
      VELTRICK_FIELD(Frame1, {}, {1440, 2520, 3120, 2040}),
      VELTRICK_FIELD(lblTitle,
                     {.caption = "Veltrick",
                      .foreColour = app::palette::kNavy,
                      .alignment = forms::Alignment::Centre,
                      .transparent = true,
                      .font = Font{.face = "Arial", .size = 24, .bold = true}},
                     {240, 960, 5520, 720}),
      VELTRICK_FIELD(lblCredit, {.caption = std::string(kCreditLine), .alignment = forms::Alignment::Centre},
                     {240, 4800, 5520, 255}),
      VELTRICK_FIELD(cmdNew, {.caption = "New Career", .isDefault = true, .container = "Frame1"},
                     {360, 240, 2400, 450}),
      VELTRICK_FIELD(cmdLoad, {.caption = "Load Career", .container = "Frame1"}, {360, 810, 2400, 450}),
      VELTRICK_FIELD(cmdExit, {.caption = "Exit Game", .container = "Frame1"}, {360, 1380, 2400, 450}) {
    cmdNew.onClick = [this] { cmdNew_Click(); };
    cmdLoad.onClick = [this] { cmdLoad_Click(); };
    cmdExit.onClick = [this] { cmdExit_Click(); };
}

void FrmStart::cmdNew_Click() {
    auto& screens = forms::registry();
    // The setup screen is made and shown before this one is destroyed, so a screen exists
    // throughout the change.
    screens.create("frmSetup");
    screens.show("frmSetup");
    screens.destroy("frmStart");
}

void FrmStart::cmdLoad_Click() {
    // Until the career load is there to run, Load Career does nothing.
    if (upcalls().loadCareer != nullptr) {
        // This screen is not destroyed here, unlike in cmdNew_Click.
        upcalls().loadCareer();
    }
}

void FrmStart::cmdExit_Click() {
    forms::registry().end();
}

}  // namespace app
