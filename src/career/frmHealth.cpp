// Health care's design, and what a purchase raises: the condition bars and their overall.
#include "career/frmHealth.h"

#include "career/constants.h"
#include "career/frmMain.h"
#include "career/purchase.h"
#include "career/purchaseRates_table.h"
#include "forms/numtext.h"
#include "forms/registry.h"

#include <array>

namespace career {

namespace {

namespace layout = purchase_layout;

// Sells units that raise the three condition bars of the career screen. The numbers 0, 1 and 2
// here are the key to the whole dialog: the rates, the layout rows, the bound rows and the career
// screen's bars are all taken by them, so their orders must agree. A spinner's change goes to the
// base dialog with its item number. The base reaches the league's rates and the bars through the
// overrides below. The levels live in the career screen's bars, and this dialog keeps no copy of
// them.
enum Item : std::size_t { Fitness, Health, Stamina };

// Reads the first row of the rate table, so the text a rate label is designed with follows the
// table when its figures change. The rates for the player's own league come from ratesFor.
std::string designRate(Item item) {
    return std::to_string(kHealthRates[0].rates[item]);
}

// The career screen's condition bars, in the dialog's item order.
std::array<forms::ProgressBar*, 3> conditionBars() {
    // Asked for afresh on each use, so no pointer to a bar is held here after the career screen is
    // destroyed.
    return frmMain().conditionBars();
}

// The count of items must match the three Item values and the three rows the constructor binds.
PurchaseSettings settings() {
    return {.name = "frmHealth",
            .caption = "Veltrick - Health Care",
            .heading = "HEALTH CARE CENTRE",
            .unitsHeading = "Required Units",
            .chooserHeading = "UNITS YOU INTEND TO BUY",
            .refusal = "You do not have enough money to pay for that level of service!",
            .items = 3,
            .fullLevel = kFullBar,
            .openingBalance = OpeningBalance::BankText,
            .preselect = true,
            .buttons = 2};
}

}  // namespace

FrmHealth::FrmHealth()
    : PurchaseDialog(settings()),
      VELTRICK_FIELD(lblFitnessRow, layout::rowCaptionDesign("Fitness:"), layout::rowCaption(Fitness)),
      VELTRICK_FIELD(lblFitnessUnits, layout::numberDesign("0"), layout::units(Fitness)),
      VELTRICK_FIELD(lblFitnessRate, layout::numberDesign(designRate(Fitness)), layout::rate(Fitness)),
      VELTRICK_FIELD(lblFitnessAmount, layout::numberDesign("0"), layout::amount(Fitness)),
      VELTRICK_FIELD(lblHealthRow, layout::rowCaptionDesign("Health:"), layout::rowCaption(Health)),
      VELTRICK_FIELD(lblHealthUnits, layout::numberDesign("0"), layout::units(Health)),
      VELTRICK_FIELD(lblHealthRate, layout::numberDesign(designRate(Health)), layout::rate(Health)),
      VELTRICK_FIELD(lblHealthAmount, layout::numberDesign("0"), layout::amount(Health)),
      VELTRICK_FIELD(lblStaminaRow, layout::rowCaptionDesign("Stamina:"), layout::rowCaption(Stamina)),
      VELTRICK_FIELD(lblStaminaUnits, layout::numberDesign("0"), layout::units(Stamina)),
      VELTRICK_FIELD(lblStaminaRate, layout::numberDesign(designRate(Stamina)), layout::rate(Stamina)),
      VELTRICK_FIELD(lblStaminaAmount, layout::numberDesign("0"), layout::amount(Stamina)),
      VELTRICK_FIELD(lblFitnessCaption, layout::chosenCaptionDesign("Fitness:"), layout::chosenCaption(Fitness)),
      VELTRICK_FIELD(lblFitness, layout::chosenDesign(), layout::chosen(Fitness)),
      VELTRICK_FIELD(udFitness, layout::spinnerDesign(), layout::spinner(Fitness)),
      VELTRICK_FIELD(lblHealthCaption, layout::chosenCaptionDesign("Health:"), layout::chosenCaption(Health)),
      VELTRICK_FIELD(lblHealth, layout::chosenDesign(), layout::chosen(Health)),
      VELTRICK_FIELD(udHealth, layout::spinnerDesign(), layout::spinner(Health)),
      VELTRICK_FIELD(lblStaminaCaption, layout::chosenCaptionDesign("Stamina:"), layout::chosenCaption(Stamina)),
      VELTRICK_FIELD(lblStamina, layout::chosenDesign(), layout::chosen(Stamina)),
      VELTRICK_FIELD(udStamina, layout::spinnerDesign(), layout::spinner(Stamina)) {
    // The place of a row in this list is its item number, so the order must stay Fitness, Health,
    // Stamina. Swapping two rows would make a spinner report a change for the other item.
    bindRows({
        {lblFitnessUnits, lblFitnessRate, lblFitnessAmount, lblFitness, udFitness},
        {lblHealthUnits, lblHealthRate, lblHealthAmount, lblHealth, udHealth},
        {lblStaminaUnits, lblStaminaRate, lblStaminaAmount, lblStamina, udStamina},
    });
    udFitness.onChange = [this] { udFitness_Change(); };
    udHealth.onChange = [this] { udHealth_Change(); };
    udStamina.onChange = [this] { udStamina_Change(); };
}

void FrmHealth::udFitness_Change() {
    spinnerChanged(Fitness);
}

void FrmHealth::udHealth_Change() {
    spinnerChanged(Health);
}

void FrmHealth::udStamina_Change() {
    spinnerChanged(Stamina);
}

// The answer is optional, so a caller has to allow for a league text that yields no rates.
std::optional<std::span<const int>> FrmHealth::ratesFor(std::string_view league) const {
    return leagueRates(kHealthRates, league);
}

// Reads the bar as it stands now, so a level asked for after a purchase already includes the units
// bought.
double FrmHealth::level(std::size_t item) const {
    return conditionBars()[item]->value();
}

// Rounds before the cast because the cast alone drops the fraction: 39.9 units would add 39, but
// rounded they add 40 and take a bar at 60 to 100.
void FrmHealth::raise(std::size_t item, double units) {
    forms::ProgressBar& bar = *conditionBars()[item];
    // No cap: the units chosen never take a bar past 100.
    bar.setValue(bar.value() + static_cast<int>(forms::roundHalfEven(units)));
}

// Has to follow the raises, since it averages the bars as they stand: 100, 70 and 70 give 80. The
// values are listed in another order than Item, which does no harm because an average does not
// depend on it.
void FrmHealth::writeOverall() {
    FrmMain& main = frmMain();
    const std::array values = {main.pbHealth.value(), main.pbFitness.value(), main.pbStamina.value()};
    main.pbHealthOverall.setValue(barAverage(values));
}

// Goes over all three bars, whichever of them were bought. It belongs after writeOverall, or the
// overall caption would show the old average. The overall bar is handled apart from the loops
// because it has its own normal colour.
void FrmHealth::refreshBars() {
    FrmMain& main = frmMain();
    for (forms::ProgressBar* bar : conditionBars()) {
        captionFromValue(*bar);
    }
    captionFromValue(main.pbHealthOverall);
    for (forms::ProgressBar* bar : conditionBars()) {
        restoreColour(*bar, kSingleBarColour);
    }
    restoreColour(main.pbHealthOverall, kOverallBarColour);
}

// The name must be the one settings() gives the form.
FrmHealth& frmHealth() {
    return forms::screen<FrmHealth>("frmHealth");
}

}  // namespace career
