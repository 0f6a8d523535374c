// The splash screen's design and its two ways out.
#include "app/frmSplash.h"

#include "app/constants.h"
#include "app/palette.h"
#include "forms/registry.h"

namespace app {

using forms::Colour;
using forms::Font;

// Lays out the splash inside Frame1 and wires its two ways out. A click on the frame or on what it
// contains runs goOn, which swaps this screen for frmStart, while a key press reaches
// Form_KeyPress, which destroys the splash and puts nothing in its place. Both go through the
// forms registry, by screen name.
FrmSplash::FrmSplash()
    : Form("frmSplash", {.caption = "", .width = 7500, .height = 4800, .titleBar = false, .keyPreview = true}),
      VELTRICK_FIELD(Frame1, {}, {150, 60, 7200, 4620}),
      VELTRICK_FIELD(Picture1, {.artwork = "oval", .container = "Frame1"}, {300, 300, 2400, 3000}),
      VELTRICK_FIELD(Picture2, {.artwork = "ball", .container = "Frame1"}, {4800, 300, 2250, 3000}),
      VELTRICK_FIELD(lblCompanyProduct,
                     {.caption = "Veltrick",
                      .foreColour = app::palette::kNavy,
                      .alignment = forms::Alignment::Centre,
                      .font = Font{.face = "Arial", .size = 27.75, .bold = true},
                      .container = "Frame1"},
                     {2700, 1200, 2100, 720}),
      VELTRICK_FIELD(Label1,
                     {.caption = "Click to Continue...",
                      .alignment = forms::Alignment::Centre,
                      .font = Font{.face = "Arial", .size = 12, .bold = true},
                      .container = "Frame1"},
                     {300, 3480, 6750, 360}),
      VELTRICK_FIELD(lblVersion,
                     {.caption = "Version 1.3", .alignment = forms::Alignment::Right, .container = "Frame1"},
                     {5100, 3960, 1950, 255}),
      VELTRICK_FIELD(Label2, {.caption = std::string(kCreditLine), .container = "Frame1"}, {300, 3960, 4500, 255}) {
    for (auto* handler : {&Frame1.onClick, &Picture1.onClick, &Picture2.onClick}) {
        *handler = [this] { goOn(); };
    }
    // The labels lie over the frame and need handlers of their own, so that a click on the text
    // goes on just as one beside it does.
    for (auto* handler : {&lblCompanyProduct.onClick, &Label1.onClick, &lblVersion.onClick, &Label2.onClick}) {
        *handler = [this] { goOn(); };
    }
}

// Which key was pressed makes no difference, and keyAscii is left unchanged.
void FrmSplash::Form_KeyPress(int& keyAscii) {
    (void)keyAscii;
    // Only the splash goes; with no screen left the program ends.
    forms::registry().destroy("frmSplash");
}

void FrmSplash::goOn() {
    auto& screens = forms::registry();
    // The splash goes before frmStart is made. From here on only the local reference is used and
    // no member of this form, so the remaining calls don't depend on the form still being there.
    screens.destroy("frmSplash");
    screens.create("frmStart");
    screens.show("frmStart");
}

}  // namespace app
