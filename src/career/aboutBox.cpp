// The about boxes' shared design, load and OK.
#include "career/aboutBox.h"

#include "app/constants.h"
#include "app/lifecycle.h"
#include "app/palette.h"
#include "career/constants.h"
#include "forms/registry.h"

namespace career {

using forms::Colour;
using forms::Font;

// Shows the product's name, version and credit line over a screen that stays locked until the box
// is closed. The constructor lays out the fields and keeps the name of the hub that opened the
// box. Loading then fills in the title and version, and OK gives the hub back. FrmAbout and
// FrmAboutTeam each supply their own form name and hub name, so one design serves both.
AboutBox::AboutBox(std::string name, std::string hub)
    : Form(std::move(name), {.caption = "About", .width = 6120, .height = 3660}),
      VELTRICK_FIELD(Picture1, {.artwork = "oval"}, {240, 240, 1440, 1440}),
      VELTRICK_FIELD(Picture2, {.artwork = "ball"}, {4440, 240, 1440, 1440}),
      VELTRICK_FIELD(lblTitle,
                     {.caption = std::string(app::kProductName),
                      .foreColour = app::palette::kNavy,
                      .alignment = forms::Alignment::Centre,
                      .transparent = true,
                      .font = Font{.face = "Arial", .size = 18, .bold = true}},
                     {1800, 480, 2520, 480}),
      VELTRICK_FIELD(lblVersion, {.caption = "Version", .alignment = forms::Alignment::Centre, .transparent = true},
                     {1800, 1080, 2520, 255}),
      VELTRICK_FIELD(Line1,
                     {.x1 = 240, .y1 = 1920, .x2 = 5880, .y2 = 1920, .borderColour = app::palette::kGrey}),
      VELTRICK_FIELD(lblDescription, {.caption = std::string(app::kCreditLine), .transparent = true},
                     {240, 2100, 5640, 255}),
      VELTRICK_FIELD(Label1, {.caption = std::string(kWebAddress), .transparent = true}, {240, 2400, 5640, 255}),
      VELTRICK_FIELD(cmdOK, {.caption = "OK", .isDefault = true, .isCancel = true}, {4560, 2940, 1320, 420}),
      m_hub(std::move(hub)) {
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void AboutBox::Form_Load() {
    setCaption("About " + std::string(app::kProductName));
    lblVersion.setCaption(versionText());
}

// The hub's name is a member of this box, so the lock is released before the box is destroyed.
// Nothing may touch a member after the destroy.
void AboutBox::cmdOK_Click() {
    app::CareerScreenLock::release(m_hub);
    forms::registry().destroy(name());
}

// The numbers are joined without padding: a minor of 10 gives "Version 1.10.0", which sorts as
// text before "Version 1.9.0".
std::string versionText() {
    return "Version " + std::to_string(app::kVersionMajor) + "." + std::to_string(app::kVersionMinor) + "." +
           std::to_string(app::kVersionRevision);
}

}  // namespace career
