// One match row of a round record, as the round screen and the fixture viewer both show it.
#pragma once

#include "forms/controls.h"
#include "forms/family.h"
#include "forms/form.h"
#include "round/constants.h"

#include <string>

namespace rounds {

// What differs between the screens that show match rows: the frame they sit in and its colours.
struct MatchRowLook {
    std::string container;
    forms::Colour backColour;
    // The design colour of row 1's first-named club (the viewer's differs from the other names').
    forms::Colour firstTeamOneColour = kPlainNameColour;
};

// One MatchRow: 20 labels named with the quarter and then the row's number (none for row 1), so
// lblGoalsOne12 is row 2's first-quarter goals.
class MatchRow {
public:
    MatchRow(forms::Form& form, int row, const MatchRowLook& look);

    forms::Label lblTeamOne;
    forms::Family<forms::Label, kQuarters> lblGoalsOne;
    forms::Family<forms::Label, kQuarters> lblBehindsOne;
    forms::Label lblTeamTwo;
    forms::Family<forms::Label, kQuarters> lblGoalsTwo;
    forms::Family<forms::Label, kQuarters> lblBehindsTwo;
    forms::Label lblPointsOne;
    forms::Label lblPointsTwo;

    void setVisible(bool visible);
};

// The eight rows of a round, registered row by row.
using MatchRows = forms::Family<MatchRow, kMatchRows>;
MatchRows matchRows(forms::Form& form, const MatchRowLook& look);

}  // namespace rounds
