// The pattern the training, football store and health care dialogs share: rates, units, the balance
// preview with its colour, the spinners' wrap-round, OK's money test and Cancel.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace career {

// How an opening writes the balance after before any spinner moves.
enum class OpeningBalance {
    Preview,          // the preview of the units chosen (nothing yet), as plain decimal text
    BankLessAmounts,  // the bank balance less every item's amount, as plain decimal text
    BankText,         // the bank balance's text unchanged
};

// What sets one dialog apart from the other two.
struct PurchaseSettings {
    std::string name{};
    std::string caption{};
    std::string heading{};
    std::string unitsHeading{};
    std::string chooserHeading{};
    // Shown when OK finds too little money.
    std::string refusal{};
    int items = 0;
    // The level a skill or bar is bought up to.
    double fullLevel = 0;
    OpeningBalance openingBalance = OpeningBalance::Preview;
    // Every available unit chosen at the opening, through the spinners.
    bool preselect = false;
    // Buttons along the bottom: Cancel first, OK last, anything of the dialog's own between.
    int buttons = 2;
};

// Where a dialog's controls stand, so the three dialogs line up alike.
namespace purchase_layout {
// The rates table, inside the frame fraRates.
forms::Rect rowCaption(int item);
forms::Rect units(int item);
forms::Rect rate(int item);
forms::Rect amount(int item);
// The chooser panel, inside the frame fraUnits: two items a line, left then right.
forms::Rect chosenCaption(int item);
forms::Rect chosen(int item);
forms::Rect spinner(int item);
// The buttons along the bottom.
forms::Rect button(const PurchaseSettings& settings, int slot);

forms::LabelDesign rowCaptionDesign(std::string text);
forms::LabelDesign numberDesign(std::string text);
forms::LabelDesign chosenCaptionDesign(std::string text);
forms::LabelDesign chosenDesign();
forms::RangeDesign spinnerDesign();
}  // namespace purchase_layout

class PurchaseDialog : public forms::Form {
public:
    explicit PurchaseDialog(PurchaseSettings settings);

    // The career screen's command: fills the dialog for the player's league and profile, then shows
    // it over the disabled career screen.
    void open();

    forms::Label lblHeading;
    forms::Frame fraRates;
    forms::Label lblParticularsHeading;
    forms::Label lblUnitsHeading;
    forms::Label lblRateHeading;
    forms::Label lblAmountHeading;
    forms::Label lblChooserHeading;
    forms::Frame fraUnits;
    forms::Label lblBalanceBeforeCaption;
    forms::Label lblBalanceBefore;
    forms::Label lblBalanceAfterCaption;
    forms::Label lblBalanceAfter;
    forms::Button cmdCancel;
    forms::Button cmdOK;

protected:
    // One item's fields, in the dialog's item order.
    struct Row {
        forms::Label& units;
        forms::Label& rate;
        forms::Label& amount;
        forms::Label& chosen;
        forms::Spinner& spinner;
    };
    void bindRows(std::vector<Row> rows);

    // A spinner's change: the units chosen, the balance after and its colour, then the wrap-round.
    void spinnerChanged(std::size_t item);
    // Every available unit chosen in the labels, the spinners left where they are.
    void chooseEveryUnit();
    void previewBalance();
    void colourBalance();

    // The league's rates, or none for a league text of no row.
    virtual std::optional<std::span<const int>> ratesFor(std::string_view league) const = 0;
    // The career screen's skill or bar that an item raises.
    virtual double level(std::size_t item) const = 0;
    virtual void raise(std::size_t item, double units) = 0;
    // The overall rating or overall bar after a purchase.
    virtual void writeOverall() = 0;
    // Run after every OK, bought or refused.
    virtual void refreshBars() {}

    // A career-screen bar's share of the refresh: a bar at the warning level or more takes its normal
    // colour again, one below keeps the warning colour the match gave it.
    static void restoreColour(forms::ProgressBar& bar, forms::Colour normal);
    static void captionFromValue(forms::ProgressBar& bar);

private:
    void cmdCancel_Click();
    void cmdOK_Click();

    PurchaseSettings m_settings;
    std::vector<Row> m_rows;
};

}  // namespace career
