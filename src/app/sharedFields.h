// The ladder screens' fields that areas below them (career, match, contracts) read and write, each
// reached by one named accessor here, so the field's path is written once. The round and the areas
// above it use the screens' members; the career screen's fields are reached by its members or
// career/careerFields.h.
#pragma once

#include "app/shape.h"
#include "forms/controls.h"

#include <array>
#include <string>

namespace app {

// Like any field reference, each accessor creates its screen first when it is not live.

// The ladder grid (frmLadder.grdLadder).
forms::Grid& ladderGrid();

// The league's slot order (frmLadderStats.lblFirst to lblSixteenth): slot n holds the club that plays
// as slot n in the fixture. Slots run from 1 to kClubs.
forms::Label& slotField(int slot);
std::array<std::string, kClubs> slotOrder();
// The first slot (1 to kClubs) holding the club, 0 for none: a clock minute asks for two clubs, so
// the sixteen names are compared where they stand, not copied.
int slotOf(std::string_view club);

}  // namespace app
