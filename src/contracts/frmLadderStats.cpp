// The league table record's design: one row a slot, its club and its five figures.
#include "contracts/frmLadderStats.h"

#include "contracts/constants.h"
#include "forms/assert.h"
#include "forms/registry.h"

#include <array>

namespace contracts {

namespace {

// One row of labels a slot: the club, then Wins, Losses, Draws, For and Against.
constexpr int kLeft = 120;
// Top of slot 1's row. Both cell functions add whole row steps to it, so changing it moves the
// entire table up or down.
constexpr int kTop = 120;
// Step from the top of one row to the top of the next. Row 16 starts at 120 + 15 * 285 = 4395 and
// its labels end at 4395 + 255 = 4650, inside the form's height of 4920, so a larger step has to
// be checked against that height.
constexpr int kRowHeight = 285;
// Kept below kRowHeight, which leaves 285 - 255 = 30 between the labels of one row and the next.
// Above 285, neighbouring rows would overlap.
constexpr int kLabelHeight = 255;
// The figures begin to the right of this column, at 120 + 1800 + 60 = 1980, so widening it pushes
// all five figure columns towards the form's right edge.
constexpr int kClubWidth = 1800;
// Shared by the five figure columns. The fifth starts at 1980 + 4 * 780 = 5100 and ends at 5820,
// leaving 180 of the form's width of 6000. The width can therefore grow by 36 at most before that
// column passes the edge.
constexpr int kFigureWidth = 720;
// Counted once after the club and once more for each figure column stepped over, so adding 1 here
// moves the Against column by 5.
constexpr int kGap = 60;

// Place of a slot's club label, with slots counted from 1: slot 1 has its top at 120, slot 3 at
// 120 + 2 * 285 = 690. The slot is not checked here; the constructor passes only the constants 1
// to 16.
forms::Rect clubCell(int slot) {
    // The values go in as left, top, width, height. Taking one from the slot is what puts slot 1
    // at kTop itself.
    return {kLeft, kTop + (slot - 1) * kRowHeight, kClubWidth, kLabelHeight};
}
// Place of one figure in a slot's row. The slot counts from 1 but the field from 0, in the order
// of TallyField: 0 for Wins up to 4 for Against. The constructor passes the field as a plain
// number, so reordering the enum does not move the columns by itself.
forms::Rect figureCell(int slot, int field) {
    // The column step is a figure's width plus the gap, 720 + 60 = 780. For slot 2 and field 3,
    // the For figure, this gives left 1980 + 3 * 780 = 4320 and top 120 + 285 = 405, level with
    // the club of slot 2.
    return {kLeft + kClubWidth + kGap + field * (kFigureWidth + kGap), kTop + (slot - 1) * kRowHeight, kFigureWidth,
            kLabelHeight};
}

using Member = forms::Label FrmLadderStats::*;
// Turns a slot number into the label that holds its club. The entries are pointers to members, not
// to labels, so one constant table serves whichever form object it is applied to. Position is the
// only link between number and label: index 0 is slot 1, and swapping two entries would swap two
// clubs without a compile error. Too many entries do not compile, but too few leave null member
// pointers at the end, which must not be dereferenced.
constexpr std::array<Member, kClubsPerLeague> kSlots = {
    &FrmLadderStats::lblFirst,
    &FrmLadderStats::lblSecond,
    &FrmLadderStats::lblThird,
    &FrmLadderStats::lblFourth,
    &FrmLadderStats::lblFifth,
    &FrmLadderStats::lblSixth,
    &FrmLadderStats::lblSeventh,
    &FrmLadderStats::lblEighth,
    &FrmLadderStats::lblNinth,
    &FrmLadderStats::lblTenth,
    &FrmLadderStats::lblEleventh,
    &FrmLadderStats::lblTwelfth,
    &FrmLadderStats::lblThirteenth,
    &FrmLadderStats::lblFourteenth,
    &FrmLadderStats::lblFifteenth,
    &FrmLadderStats::lblSixteenth,
};
// The same kind of table for the figures, first by field and then by slot. The five rows must stay
// in the order of TallyField, since tally() uses the enumerator's value as the row index. Slot 3's
// Draws, for example, is row 2, entry 2, which is lblThirdDraws. A new enumerator needs a new row
// here, a larger outer size and sixteen more labels. Each row has its own braces, so a name left
// out of one row shifts only the later entries of that row.
constexpr std::array<std::array<Member, kClubsPerLeague>, 5> kTallies = {{
    {&FrmLadderStats::lblFirstWins, &FrmLadderStats::lblSecondWins, &FrmLadderStats::lblThirdWins, &FrmLadderStats::lblFourthWins, &FrmLadderStats::lblFifthWins, &FrmLadderStats::lblSixthWins, &FrmLadderStats::lblSeventhWins, &FrmLadderStats::lblEighthWins, &FrmLadderStats::lblNinthWins, &FrmLadderStats::lblTenthWins, &FrmLadderStats::lblEleventhWins, &FrmLadderStats::lblTwelfthWins, &FrmLadderStats::lblThirteenthWins, &FrmLadderStats::lblFourteenthWins, &FrmLadderStats::lblFifteenthWins, &FrmLadderStats::lblSixteenthWins},
    {&FrmLadderStats::lblFirstLosses, &FrmLadderStats::lblSecondLosses, &FrmLadderStats::lblThirdLosses, &FrmLadderStats::lblFourthLosses, &FrmLadderStats::lblFifthLosses, &FrmLadderStats::lblSixthLosses, &FrmLadderStats::lblSeventhLosses, &FrmLadderStats::lblEighthLosses, &FrmLadderStats::lblNinthLosses, &FrmLadderStats::lblTenthLosses, &FrmLadderStats::lblEleventhLosses, &FrmLadderStats::lblTwelfthLosses, &FrmLadderStats::lblThirteenthLosses, &FrmLadderStats::lblFourteenthLosses, &FrmLadderStats::lblFifteenthLosses, &FrmLadderStats::lblSixteenthLosses},
    {&FrmLadderStats::lblFirstDraws, &FrmLadderStats::lblSecondDraws, &FrmLadderStats::lblThirdDraws, &FrmLadderStats::lblFourthDraws, &FrmLadderStats::lblFifthDraws, &FrmLadderStats::lblSixthDraws, &FrmLadderStats::lblSeventhDraws, &FrmLadderStats::lblEighthDraws, &FrmLadderStats::lblNinthDraws, &FrmLadderStats::lblTenthDraws, &FrmLadderStats::lblEleventhDraws, &FrmLadderStats::lblTwelfthDraws, &FrmLadderStats::lblThirteenthDraws, &FrmLadderStats::lblFourteenthDraws, &FrmLadderStats::lblFifteenthDraws, &FrmLadderStats::lblSixteenthDraws},
    {&FrmLadderStats::lblFirstFor, &FrmLadderStats::lblSecondFor, &FrmLadderStats::lblThirdFor, &FrmLadderStats::lblFourthFor, &FrmLadderStats::lblFifthFor, &FrmLadderStats::lblSixthFor, &FrmLadderStats::lblSeventhFor, &FrmLadderStats::lblEighthFor, &FrmLadderStats::lblNinthFor, &FrmLadderStats::lblTenthFor, &FrmLadderStats::lblEleventhFor, &FrmLadderStats::lblTwelfthFor, &FrmLadderStats::lblThirteenthFor, &FrmLadderStats::lblFourteenthFor, &FrmLadderStats::lblFifteenthFor, &FrmLadderStats::lblSixteenthFor},
    {&FrmLadderStats::lblFirstAgainst, &FrmLadderStats::lblSecondAgainst, &FrmLadderStats::lblThirdAgainst, &FrmLadderStats::lblFourthAgainst, &FrmLadderStats::lblFifthAgainst, &FrmLadderStats::lblSixthAgainst, &FrmLadderStats::lblSeventhAgainst, &FrmLadderStats::lblEighthAgainst, &FrmLadderStats::lblNinthAgainst, &FrmLadderStats::lblTenthAgainst, &FrmLadderStats::lblEleventhAgainst, &FrmLadderStats::lblTwelfthAgainst, &FrmLadderStats::lblThirteenthAgainst, &FrmLadderStats::lblFourteenthAgainst, &FrmLadderStats::lblFifteenthAgainst, &FrmLadderStats::lblSixteenthAgainst},
}};

}  // namespace

// Builds the whole record at fixed places: the club labels start with their slot's ordinal as
// text, and the figures start at "0", aligned right so that their digits line up. The Form base is
// constructed before any member, so the *this given to each label already has its form part.
// Members are constructed in the order the header declares them, whatever the order here, so the
// two lists are kept alike. In each entry the member, its name string and its cell numbers must
// agree: lblThirdDraws goes with figureCell(3, 2).
FrmLadderStats::FrmLadderStats()
    : Form("frmLadderStats", {.caption = "Ladder Stats", .width = 6000, .height = 4920}),
      lblFirst{*this, "lblFirst", {.caption = "First"}, clubCell(1)},
      lblSecond{*this, "lblSecond", {.caption = "Second"}, clubCell(2)},
      lblThird{*this, "lblThird", {.caption = "Third"}, clubCell(3)},
      lblFourth{*this, "lblFourth", {.caption = "Fourth"}, clubCell(4)},
      lblFifth{*this, "lblFifth", {.caption = "Fifth"}, clubCell(5)},
      lblSixth{*this, "lblSixth", {.caption = "Sixth"}, clubCell(6)},
      lblSeventh{*this, "lblSeventh", {.caption = "Seventh"}, clubCell(7)},
      lblEighth{*this, "lblEighth", {.caption = "Eighth"}, clubCell(8)},
      lblNinth{*this, "lblNinth", {.caption = "Ninth"}, clubCell(9)},
      lblTenth{*this, "lblTenth", {.caption = "Tenth"}, clubCell(10)},
      lblEleventh{*this, "lblEleventh", {.caption = "Eleventh"}, clubCell(11)},
      lblTwelfth{*this, "lblTwelfth", {.caption = "Twelfth"}, clubCell(12)},
      lblThirteenth{*this, "lblThirteenth", {.caption = "Thirteenth"}, clubCell(13)},
      lblFourteenth{*this, "lblFourteenth", {.caption = "Fourteenth"}, clubCell(14)},
      lblFifteenth{*this, "lblFifteenth", {.caption = "Fifteenth"}, clubCell(15)},
      lblSixteenth{*this, "lblSixteenth", {.caption = "Sixteenth"}, clubCell(16)},
      lblFirstWins{*this, "lblFirstWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(1, 0)},
      lblSecondWins{*this, "lblSecondWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(2, 0)},
      lblThirdWins{*this, "lblThirdWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(3, 0)},
      lblFourthWins{*this, "lblFourthWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(4, 0)},
      lblFifthWins{*this, "lblFifthWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(5, 0)},
      lblSixthWins{*this, "lblSixthWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(6, 0)},
      lblSeventhWins{*this, "lblSeventhWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(7, 0)},
      lblEighthWins{*this, "lblEighthWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(8, 0)},
      lblNinthWins{*this, "lblNinthWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(9, 0)},
      lblTenthWins{*this, "lblTenthWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(10, 0)},
      lblEleventhWins{*this, "lblEleventhWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(11, 0)},
      lblTwelfthWins{*this, "lblTwelfthWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(12, 0)},
      lblThirteenthWins{*this, "lblThirteenthWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(13, 0)},
      lblFourteenthWins{*this, "lblFourteenthWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(14, 0)},
      lblFifteenthWins{*this, "lblFifteenthWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(15, 0)},
      lblSixteenthWins{*this, "lblSixteenthWins", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(16, 0)},
      lblFirstLosses{*this, "lblFirstLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(1, 1)},
      lblSecondLosses{*this, "lblSecondLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(2, 1)},
      lblThirdLosses{*this, "lblThirdLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(3, 1)},
      lblFourthLosses{*this, "lblFourthLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(4, 1)},
      lblFifthLosses{*this, "lblFifthLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(5, 1)},
      lblSixthLosses{*this, "lblSixthLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(6, 1)},
      lblSeventhLosses{*this, "lblSeventhLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(7, 1)},
      lblEighthLosses{*this, "lblEighthLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(8, 1)},
      lblNinthLosses{*this, "lblNinthLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(9, 1)},
      lblTenthLosses{*this, "lblTenthLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(10, 1)},
      lblEleventhLosses{*this, "lblEleventhLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(11, 1)},
      lblTwelfthLosses{*this, "lblTwelfthLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(12, 1)},
      lblThirteenthLosses{*this, "lblThirteenthLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(13, 1)},
      lblFourteenthLosses{*this, "lblFourteenthLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(14, 1)},
      lblFifteenthLosses{*this, "lblFifteenthLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(15, 1)},
      lblSixteenthLosses{*this, "lblSixteenthLosses", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(16, 1)},
      lblFirstDraws{*this, "lblFirstDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(1, 2)},
      lblSecondDraws{*this, "lblSecondDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(2, 2)},
      lblThirdDraws{*this, "lblThirdDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(3, 2)},
      lblFourthDraws{*this, "lblFourthDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(4, 2)},
      lblFifthDraws{*this, "lblFifthDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(5, 2)},
      lblSixthDraws{*this, "lblSixthDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(6, 2)},
      lblSeventhDraws{*this, "lblSeventhDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(7, 2)},
      lblEighthDraws{*this, "lblEighthDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(8, 2)},
      lblNinthDraws{*this, "lblNinthDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(9, 2)},
      lblTenthDraws{*this, "lblTenthDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(10, 2)},
      lblEleventhDraws{*this, "lblEleventhDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(11, 2)},
      lblTwelfthDraws{*this, "lblTwelfthDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(12, 2)},
      lblThirteenthDraws{*this, "lblThirteenthDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(13, 2)},
      lblFourteenthDraws{*this, "lblFourteenthDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(14, 2)},
      lblFifteenthDraws{*this, "lblFifteenthDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(15, 2)},
      lblSixteenthDraws{*this, "lblSixteenthDraws", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(16, 2)},
      lblFirstFor{*this, "lblFirstFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(1, 3)},
      lblSecondFor{*this, "lblSecondFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(2, 3)},
      lblThirdFor{*this, "lblThirdFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(3, 3)},
      lblFourthFor{*this, "lblFourthFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(4, 3)},
      lblFifthFor{*this, "lblFifthFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(5, 3)},
      lblSixthFor{*this, "lblSixthFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(6, 3)},
      lblSeventhFor{*this, "lblSeventhFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(7, 3)},
      lblEighthFor{*this, "lblEighthFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(8, 3)},
      lblNinthFor{*this, "lblNinthFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(9, 3)},
      lblTenthFor{*this, "lblTenthFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(10, 3)},
      lblEleventhFor{*this, "lblEleventhFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(11, 3)},
      lblTwelfthFor{*this, "lblTwelfthFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(12, 3)},
      lblThirteenthFor{*this, "lblThirteenthFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(13, 3)},
      lblFourteenthFor{*this, "lblFourteenthFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(14, 3)},
      lblFifteenthFor{*this, "lblFifteenthFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(15, 3)},
      lblSixteenthFor{*this, "lblSixteenthFor", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(16, 3)},
      lblFirstAgainst{*this, "lblFirstAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(1, 4)},
      lblSecondAgainst{*this, "lblSecondAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(2, 4)},
      lblThirdAgainst{*this, "lblThirdAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(3, 4)},
      lblFourthAgainst{*this, "lblFourthAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(4, 4)},
      lblFifthAgainst{*this, "lblFifthAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(5, 4)},
      lblSixthAgainst{*this, "lblSixthAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(6, 4)},
      lblSeventhAgainst{*this, "lblSeventhAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(7, 4)},
      lblEighthAgainst{*this, "lblEighthAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(8, 4)},
      lblNinthAgainst{*this, "lblNinthAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(9, 4)},
      lblTenthAgainst{*this, "lblTenthAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(10, 4)},
      lblEleventhAgainst{*this, "lblEleventhAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(11, 4)},
      lblTwelfthAgainst{*this, "lblTwelfthAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(12, 4)},
      lblThirteenthAgainst{*this, "lblThirteenthAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(13, 4)},
      lblFourteenthAgainst{*this, "lblFourteenthAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(14, 4)},
      lblFifteenthAgainst{*this, "lblFifteenthAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(15, 4)},
      lblSixteenthAgainst{*this, "lblSixteenthAgainst", {.caption = "0", .alignment = forms::Alignment::Right}, figureCell(16, 4)} {}

// Finds the club label through kSlots and returns a reference to the form's own label, not a copy,
// so a caption set through it changes the record. The reference is good only as long as the form
// object lives.
forms::Label& FrmLadderStats::slot(int slot) {
    // Slots count from 1, so 0 is as wrong as 17. The test comes before the lookup because the
    // array's subscript makes no range check of its own.
    VELTRICK_ASSERT(slot >= 1 && slot <= kClubsPerLeague);
    // The subscript binds tighter than ->*, so the member pointer is picked first and then applied
    // to this form. Slot 16 reads entry 15, lblSixteenth.
    return this->*kSlots[slot - 1];
}

// Works as slot() does, but through kTallies. The figure is held as the label's caption, so a
// caller that counts with it has to convert between text and number.
forms::Label& FrmLadderStats::tally(int slot, TallyField field) {
    // Only the slot is tested; the field relies on the caller passing one of the five named
    // TallyField values.
    VELTRICK_ASSERT(slot >= 1 && slot <= kClubsPerLeague);
    // An enum class does not convert to an index by itself, hence the cast. The field picks the
    // row and the slot the entry: slot 16's Against reads row 4, entry 15, lblSixteenthAgainst.
    return this->*kTallies[static_cast<int>(field)][slot - 1];
}

// The way for other code to reach the record without holding a form object of its own.
FrmLadderStats& frmLadderStats() {
    // The name repeats the one the constructor gives to Form, so a rename has to change both
    // strings, and the template argument fixes the type of the reference returned.
    return forms::screen<FrmLadderStats>("frmLadderStats");
}

}  // namespace contracts
