// The career records screen's design and its OK back onto the career screen.
#include "career/frmRecords.h"

#include "app/lifecycle.h"
#include "forms/registry.h"

namespace career {

using forms::Colour;
using forms::Font;

namespace {

forms::LabelDesign captionLabel(std::string text) {
    return {.caption = std::move(text), .transparent = true};
}

forms::LabelDesign valueLabel(std::string text) {
    return {.caption = std::move(text), .foreColour = Colour::rgb(0, 0, 128), .transparent = true, .font = Font{.bold = true}};
}

}  // namespace

FrmRecords::FrmRecords()
    : Form("frmRecords", {.caption = "Veltrick - Statistics and Records", .width = 5160, .height = 2700}),
      lblHeading{*this,
                 "lblHeading",
                 {.caption = "Statistics and Records",
                  .foreColour = Colour::rgb(0, 0, 128),
                  .alignment = forms::Alignment::Centre,
                  .transparent = true,
                  .font = Font{.face = "Arial", .size = 14, .bold = true}},
                 {120, 120, 4920, 420}},
      lblNameCaption{*this, "lblNameCaption", captionLabel("Name:"), {240, 720, 2160, 255}},
      lblName{*this, "lblName", valueLabel("Name Here"), {2460, 720, 2580, 255}},
      lblLocalMatchesCaption{*this, "lblLocalMatchesCaption", captionLabel("Local Reserves Matches:"), {240, 1050, 2160, 255}},
      lblLocalMatches{*this, "lblLocalMatches", valueLabel("0"), {2460, 1050, 2580, 255}},
      lblAFLMatchesCaption{*this, "lblAFLMatchesCaption", captionLabel("AFL Matches:"), {240, 1380, 2160, 255}},
      lblAFLMatches{*this, "lblAFLMatches", valueLabel("0"), {2460, 1380, 2580, 255}},
      cmdOK{*this, "cmdOK", {.caption = "OK", .isDefault = true}, {3720, 2100, 1320, 420}} {
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void FrmRecords::cmdOK_Click() {
    app::CareerScreenLock::release("frmMain");
    forms::registry().hide("frmRecords");
}

FrmRecords& frmRecords() {
    return forms::screen<FrmRecords>("frmRecords");
}

}  // namespace career
