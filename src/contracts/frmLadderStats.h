// The league table record, never shown: the club in each of the sixteen slots and each slot's season tally.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace contracts {

// The order is part of the meaning: each value is the row of kTallies that tally() reads, from
// Wins at 0 to Against at 4, and matches the column numbers used to place the labels.
enum class TallyField { Wins, Losses, Draws, For, Against };

// Keeps the table as label captions, so club names and figures alike are text. Code that works by
// number goes through slot() and tally(), which map a slot, and a field for the figures, to one of
// the 96 labels below.
class FrmLadderStats : public forms::Form {
public:
    // Gives each label its name, starting text and place; the figures start at "0".
    FrmLadderStats();

    // The club name of slot 1 to 16 (LeagueSlotOrder).
    forms::Label& slot(int slot);
    // One figure of slot 1 to 16's season tally.
    forms::Label& tally(int slot, TallyField field);

    // Club labels, one a slot. The declaration order of all the labels is also their construction
    // order, which the constructor's list follows.
    forms::Label lblFirst;
    forms::Label lblSecond;
    forms::Label lblThird;
    forms::Label lblFourth;
    forms::Label lblFifth;
    forms::Label lblSixth;
    forms::Label lblSeventh;
    forms::Label lblEighth;
    forms::Label lblNinth;
    forms::Label lblTenth;
    forms::Label lblEleventh;
    forms::Label lblTwelfth;
    forms::Label lblThirteenth;
    forms::Label lblFourteenth;
    forms::Label lblFifteenth;
    forms::Label lblSixteenth;
    // Figures for TallyField::Wins, reached by slot through the first row of kTallies.
    forms::Label lblFirstWins;
    forms::Label lblSecondWins;
    forms::Label lblThirdWins;
    forms::Label lblFourthWins;
    forms::Label lblFifthWins;
    forms::Label lblSixthWins;
    forms::Label lblSeventhWins;
    forms::Label lblEighthWins;
    forms::Label lblNinthWins;
    forms::Label lblTenthWins;
    forms::Label lblEleventhWins;
    forms::Label lblTwelfthWins;
    forms::Label lblThirteenthWins;
    forms::Label lblFourteenthWins;
    forms::Label lblFifteenthWins;
    forms::Label lblSixteenthWins;
    // Figures for TallyField::Losses, in the second column of figures.
    forms::Label lblFirstLosses;
    forms::Label lblSecondLosses;
    forms::Label lblThirdLosses;
    forms::Label lblFourthLosses;
    forms::Label lblFifthLosses;
    forms::Label lblSixthLosses;
    forms::Label lblSeventhLosses;
    forms::Label lblEighthLosses;
    forms::Label lblNinthLosses;
    forms::Label lblTenthLosses;
    forms::Label lblEleventhLosses;
    forms::Label lblTwelfthLosses;
    forms::Label lblThirteenthLosses;
    forms::Label lblFourteenthLosses;
    forms::Label lblFifteenthLosses;
    forms::Label lblSixteenthLosses;
    // Figures for TallyField::Draws, in the middle column.
    forms::Label lblFirstDraws;
    forms::Label lblSecondDraws;
    forms::Label lblThirdDraws;
    forms::Label lblFourthDraws;
    forms::Label lblFifthDraws;
    forms::Label lblSixthDraws;
    forms::Label lblSeventhDraws;
    forms::Label lblEighthDraws;
    forms::Label lblNinthDraws;
    forms::Label lblTenthDraws;
    forms::Label lblEleventhDraws;
    forms::Label lblTwelfthDraws;
    forms::Label lblThirteenthDraws;
    forms::Label lblFourteenthDraws;
    forms::Label lblFifteenthDraws;
    forms::Label lblSixteenthDraws;
    // Figures for TallyField::For, the fourth column.
    forms::Label lblFirstFor;
    forms::Label lblSecondFor;
    forms::Label lblThirdFor;
    forms::Label lblFourthFor;
    forms::Label lblFifthFor;
    forms::Label lblSixthFor;
    forms::Label lblSeventhFor;
    forms::Label lblEighthFor;
    forms::Label lblNinthFor;
    forms::Label lblTenthFor;
    forms::Label lblEleventhFor;
    forms::Label lblTwelfthFor;
    forms::Label lblThirteenthFor;
    forms::Label lblFourteenthFor;
    forms::Label lblFifteenthFor;
    forms::Label lblSixteenthFor;
    // Figures for TallyField::Against, the last and rightmost column.
    forms::Label lblFirstAgainst;
    forms::Label lblSecondAgainst;
    forms::Label lblThirdAgainst;
    forms::Label lblFourthAgainst;
    forms::Label lblFifthAgainst;
    forms::Label lblSixthAgainst;
    forms::Label lblSeventhAgainst;
    forms::Label lblEighthAgainst;
    forms::Label lblNinthAgainst;
    forms::Label lblTenthAgainst;
    forms::Label lblEleventhAgainst;
    forms::Label lblTwelfthAgainst;
    forms::Label lblThirteenthAgainst;
    forms::Label lblFourteenthAgainst;
    forms::Label lblFifteenthAgainst;
    forms::Label lblSixteenthAgainst;
};

// Returns a reference, so callers work on the record itself.
FrmLadderStats& frmLadderStats();

}  // namespace contracts
