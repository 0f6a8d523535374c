// The training centre: units of the five skills at the league's rates.
#pragma once

#include "career/purchaseDialog.h"

namespace career {

// Declares the training centre as a purchase dialog with a row of figures, a chosen number and a
// spinner for each of the five skills. The base drives the purchase and asks this class, through
// the protected overrides, for what is particular to skills.
class FrmTraining : public PurchaseDialog {
public:
    FrmTraining();

    forms::Label lblKickingRow;
    forms::Label lblKickingUnits;
    forms::Label lblKickingRate;
    forms::Label lblKickingAmount;
    forms::Label lblHandballingRow;
    forms::Label lblHandballingUnits;
    forms::Label lblHandballingRate;
    forms::Label lblHandballingAmount;
    forms::Label lblTacklingRow;
    forms::Label lblTacklingUnits;
    forms::Label lblTacklingRate;
    forms::Label lblTacklingAmount;
    forms::Label lblMarkingRow;
    forms::Label lblMarkingUnits;
    forms::Label lblMarkingRate;
    forms::Label lblMarkingAmount;
    forms::Label lblRunningRow;
    forms::Label lblRunningUnits;
    forms::Label lblRunningRate;
    forms::Label lblRunningAmount;

    forms::Label lblKickingCaption;
    // The units chosen for purchase, moved by the spinner below; lblKickingUnits is the separate
    // figure in the available units column. The other skills follow the same pattern.
    forms::Label lblKicking;
    forms::Spinner udKicking;
    forms::Label lblHandballingCaption;
    forms::Label lblHandballing;
    forms::Spinner udHandballing;
    forms::Label lblTacklingCaption;
    forms::Label lblTackling;
    forms::Spinner udTackling;
    forms::Label lblMarkingCaption;
    forms::Label lblMarking;
    forms::Spinner udMarking;
    forms::Label lblRunningCaption;
    forms::Label lblRunning;
    forms::Spinner udRunning;

    forms::Button cmdMax;

protected:
    std::optional<std::span<const int>> ratesFor(std::string_view league) const override;
    double level(std::size_t item) const override;
    // Changes the career screen's skill, not a value kept in this dialog.
    void raise(std::size_t item, double units) override;
    void writeOverall() override;

private:
    void udKicking_Change();
    void udHandballing_Change();
    void udTackling_Change();
    void udMarking_Change();
    void udRunning_Change();
    void cmdMax_Click();
};

FrmTraining& frmTraining();

}  // namespace career
