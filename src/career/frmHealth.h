// Health care: units of fitness, health and stamina at the league's rates.
#pragma once

#include "career/purchaseDialog.h"

namespace career {

// Adds the health items' own fields to the shared purchase dialog and answers its questions about
// them. The constructor hands the fields to the base as rows, and the overrides take an item
// number that is the row's place in that list. Reads and raises go to the career screen's bars.
class FrmHealth : public PurchaseDialog {
public:
    FrmHealth();

    forms::Label lblFitnessRow;
    forms::Label lblFitnessUnits;
    forms::Label lblFitnessRate;
    forms::Label lblFitnessAmount;
    forms::Label lblHealthRow;
    forms::Label lblHealthUnits;
    forms::Label lblHealthRate;
    forms::Label lblHealthAmount;
    forms::Label lblStaminaRow;
    forms::Label lblStaminaUnits;
    forms::Label lblStaminaRate;
    forms::Label lblStaminaAmount;

    // Each item's chosen units and the spinner that changes them, bound into the same row as its
    // labels above.
    forms::Label lblFitnessCaption;
    forms::Label lblFitness;
    forms::Spinner udFitness;
    forms::Label lblHealthCaption;
    forms::Label lblHealth;
    forms::Spinner udHealth;
    forms::Label lblStaminaCaption;
    forms::Label lblStamina;
    forms::Spinner udStamina;

protected:
    std::optional<std::span<const int>> ratesFor(std::string_view league) const override;
    double level(std::size_t item) const override;
    void raise(std::size_t item, double units) override;
    void writeOverall() override;
    void refreshBars() override;

private:
    void udFitness_Change();
    void udHealth_Change();
    void udStamina_Change();
};

FrmHealth& frmHealth();

}  // namespace career
