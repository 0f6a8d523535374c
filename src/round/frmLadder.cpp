// The ladder screen's design and its OK back onto the club screen.
#include "round/frmLadder.h"

#include "app/lifecycle.h"
#include "app/palette.h"
#include "forms/registry.h"

namespace rounds {

using forms::Colour;
using forms::Font;

// The grid has one fixed heading row above sixteen others, so a grid row number is also a ladder
// place. FrmMatchRound::Finals reads row p, column 1 as the club of place p, so moving the heading
// or the club column would draw the wrong clubs. The ten columns take 7800 of the grid's 8040
// width.
FrmLadder::FrmLadder()
    : Form("frmLadder", {.caption = "Veltrick - Ladder", .width = 8280, .height = 5580}),
      VELTRICK_FIELD(lblTitle,
                     {.caption = "LOCAL RESERVES LADDER",
                      .foreColour = app::palette::kNavy,
                      .alignment = forms::Alignment::Centre,
                      .transparent = true,
                      .font = Font{.face = "Arial", .size = 14, .bold = true}},
                     {120, 120, 8040, 420}),
      VELTRICK_FIELD(grdLadder,
                     {.rows = 17,
                      .cols = 10,
                      .fixedRows = 1,
                      .fixedCols = 1,
                      .colWidths = {680, 1680, 680, 680, 680, 680, 680, 680, 680, 680}},
                     {120, 660, 8040, 4260}),
      VELTRICK_FIELD(cmdOK, {.caption = "OK", .isDefault = true}, {6840, 5040, 1320, 420}) {
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

// Both screens are reached by their registry names as plain text, so renaming either form means
// changing its string here.
void FrmLadder::cmdOK_Click() {
    app::CareerScreenLock::release("frmTeam");
    forms::registry().hide("frmLadder");
}

FrmLadder& frmLadder() {
    return forms::screen<FrmLadder>("frmLadder");
}

}  // namespace rounds
