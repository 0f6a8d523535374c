// The match row's design: where each of its labels stands and how it looks.
#include "round/matchRow.h"

#include "round/matchRowLayout.h"

#include <utility>

namespace rounds {

using forms::Alignment;
using forms::Label;
using forms::Rect;
using namespace layout;

namespace {

// The name colour is a parameter of its own because row 1's first-named club can differ from the
// other names within one look; the background and the container come straight from `look`. The
// caption is taken by value and moved on, so a literal passed in is built as a string only once.
forms::LabelDesign nameDesign(std::string caption, forms::Colour colour, const MatchRowLook& look) {
    return {.caption = std::move(caption), .foreColour = colour, .backColour = look.backColour,
            .alignment = Alignment::Left, .font = kNameFont, .container = look.container};
}

// Goals and behinds share this design and start from the caption "0", so a newly built row shows a
// score of nothing in each quarter.
forms::LabelDesign figureDesign(const MatchRowLook& look) {
    return {.caption = "0", .foreColour = kFigureColour, .backColour = look.backColour,
            .alignment = Alignment::Centre, .font = kNameFont, .container = look.container};
}

// Differs from the quarter figures only in colour and in the larger points font.
forms::LabelDesign pointsDesign(const MatchRowLook& look) {
    return {.caption = "0", .foreColour = kPointsColour, .backColour = look.backColour,
            .alignment = Alignment::Centre, .font = kPointsFont, .container = look.container};
}

// Quarter figures of one side of a row: `stem` + quarter + row suffix.
forms::Family<Label, kQuarters> quarterFigures(forms::Form& form, std::string stem, int row, int top,
                                               const std::array<int, kQuarters>& lefts, const MatchRowLook& look) {
    // The name counts quarters from 1 while `q` counts from 0, so `q` = 1 with stem "lblGoalsOne"
    // in row 6 is lblGoalsOne26. `lefts` is captured by reference: callers pass a row of the
    // layout's constant tables, which live as long as the program, and a temporary array should
    // not take their place.
    return {form, forms::numbered(std::move(stem), 1, rowSuffix(row)), figureDesign(look),
            [top, &lefts](std::size_t q) { return Rect{lefts[q], top, kFigureSize, kFigureSize}; }};
}

// `row` must be 1 to 8, since it picks the table entries without a check. Row 6 gives column 1 and
// place 1, so its first-named club stands at left 4800, top 1215.
Rect nameCell(int row, int top) {
    return {kNameLeft[columnOf(row)], top, kNameWidth, kLineHeight};
}

// Shares its `top` with the side's name, so both stand on one line; row 6's points are at left
// 8880.
Rect pointsCell(int row, int top) {
    return {kPointsLeft[columnOf(row)], top, kPointsWidth, kLineHeight};
}

}  // namespace

// Members are built in the order the class declares them, which this list follows, whatever order
// is written here. Both sides use the same lefts and differ only in their tops: `kSideOneTop` for
// the first-named club, `kSideTwoTop` for the second.
MatchRow::MatchRow(forms::Form& form, int row, const MatchRowLook& look)
    : lblTeamOne{form, "lblTeamOne" + rowSuffix(row),
                 nameDesign("Team One:", row == 1 ? look.firstTeamOneColour : kPlainNameColour, look),
                 nameCell(row, kSideOneTop[placeOf(row)])},
      lblGoalsOne{quarterFigures(form, "lblGoalsOne", row, kSideOneTop[placeOf(row)], kGoalsLeft[columnOf(row)], look)},
      lblBehindsOne{
          quarterFigures(form, "lblBehindsOne", row, kSideOneTop[placeOf(row)], kBehindsLeft[columnOf(row)], look)},
      lblTeamTwo{form, "lblTeamTwo" + rowSuffix(row), nameDesign("Opposition", kPlainNameColour, look),
                 nameCell(row, kSideTwoTop[placeOf(row)])},
      lblGoalsTwo{quarterFigures(form, "lblGoalsTwo", row, kSideTwoTop[placeOf(row)], kGoalsLeft[columnOf(row)], look)},
      lblBehindsTwo{
          quarterFigures(form, "lblBehindsTwo", row, kSideTwoTop[placeOf(row)], kBehindsLeft[columnOf(row)], look)},
      lblPointsOne{form, "lblPointsOne" + rowSuffix(row), pointsDesign(look), pointsCell(row, kSideOneTop[placeOf(row)])},
      lblPointsTwo{form, "lblPointsTwo" + rowSuffix(row), pointsDesign(look), pointsCell(row, kSideTwoTop[placeOf(row)])} {}

void MatchRow::setVisible(bool visible) {
    for (Label* name : {&lblTeamOne, &lblTeamTwo, &lblPointsOne, &lblPointsTwo}) {
        name->setVisible(visible);
    }
    // Four families of four quarter figures, 16 labels, complete the row's 20 with the names and
    // points above. A label added to the class must be added to one of these two lists, or it
    // stays on show when the row is hidden.
    for (auto* figures : {&lblGoalsOne, &lblBehindsOne, &lblGoalsTwo, &lblBehindsTwo}) {
        for (Label& figure : *figures) {
            figure.setVisible(visible);
        }
    }
}

// The family counts from 0 and rows from 1, so index 0 builds row 1 and index 7 row 8.
MatchRows matchRows(forms::Form& form, const MatchRowLook& look) {
    return MatchRows{[&](std::size_t i) { return MatchRow{form, static_cast<int>(i) + 1, look}; }};
}

}  // namespace rounds
