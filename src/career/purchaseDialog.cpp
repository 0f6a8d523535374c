// The purchase dialogs' shared design and behaviour.
#include "career/purchaseDialog.h"

#include "app/lifecycle.h"
#include "app/palette.h"
#include "career/constants.h"
#include "career/frmMain.h"
#include "career/purchase.h"
#include "forms/assert.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"

#include <utility>

namespace career {

namespace {

using forms::Colour;
using forms::Font;
using forms::Rect;

constexpr Colour kPanel = app::palette::kNight;
constexpr Colour kCaptionText = app::palette::kLavender;
constexpr Colour kNumberText = app::palette::kYellow;

// The dialogs' grid, in twips.
constexpr int kWidth = 7440;
constexpr int kMargin = 240;
constexpr int kInnerWidth = kWidth - 2 * kMargin;
constexpr int kHeadingTop = 120;
constexpr int kHeadingHeight = 360;
constexpr int kGap = 180;
constexpr int kLabelHeight = 255;

constexpr int kRatesTop = kHeadingTop + kHeadingHeight + 60;
constexpr int kTableHeadTop = 240;
constexpr int kTableRowTop = 600;
constexpr int kTableRowStep = 300;
constexpr int kCaptionLeft = 180;
constexpr int kCaptionWidth = 1620;
constexpr int kUnitsLeft = 1860;
constexpr int kRateLeft = 3480;
constexpr int kAmountLeft = 5100;
constexpr int kNumberWidth = 1500;
constexpr int kAmountWidth = 1620;

constexpr int kChooserHeadingHeight = 300;
constexpr int kChooserRowTop = 240;
constexpr int kChooserRowStep = 480;
constexpr int kChooserColumnStep = 3480;
constexpr int kChosenHeight = 330;

constexpr int kBalanceStep = 360;
constexpr int kBalanceHeight = 285;
constexpr int kButtonWidth = 1320;
constexpr int kButtonHeight = 420;
constexpr int kButtonGap = 120;

// The frame grows by one row step an item: five items give 600 + 5 * 300 + 120 = 2220 twips. The
// blocks below the table are placed from this height, so another item moves them down.
int ratesHeight(int items) {
    return kTableRowTop + items * kTableRowStep + 120;
}
// Each top from here down is built on the block above it. With five items the tops are 2940 here,
// 3300 for the chooser panel, 5280 for the balances and 6225 for the buttons, and the form is 6885
// high.
int chooserHeadingTop(int items) {
    return kRatesTop + ratesHeight(items) + kGap;
}
int unitsTop(int items) {
    return chooserHeadingTop(items) + kChooserHeadingHeight + 60;
}
int unitsHeight(int items) {
    // Two items share a line, so adding 1 before the integer division rounds an odd count up: five
    // items take 3 lines and 1740 twips, four take 2 lines and 1260.
    return kChooserRowTop + (items + 1) / 2 * kChooserRowStep + 60;
}
int balanceTop(int items) {
    return unitsTop(items) + unitsHeight(items) + 240;
}
int buttonTop(int items) {
    return balanceTop(items) + kBalanceStep + kBalanceHeight + 300;
}
int formHeight(int items) {
    return buttonTop(items) + kButtonHeight + 240;
}

int tableRowTop(int item) {
    return kTableRowTop + item * kTableRowStep;
}
// Even items stand in the left column, odd ones 3480 twips further right.
int chooserLeft(int item) {
    return item % 2 * kChooserColumnStep;
}
// The integer division runs before the multiplication, so both items of a pair get the same top:
// items 2 and 3 both give 240 + 1 * 480 = 720.
int chooserTop(int item) {
    return kChooserRowTop + item / 2 * kChooserRowStep;
}

forms::LabelDesign heading(std::string text) {
    return {.caption = std::move(text),
            .foreColour = forms::colours::kWhite,
            .backColour = kPanel,
            .alignment = forms::Alignment::Centre,
            .transparent = true,
            .font = Font{.face = "Arial", .size = 12, .bold = true}};
}

forms::LabelDesign columnHeading(std::string text, forms::Alignment alignment) {
    return {.caption = std::move(text),
            .foreColour = forms::colours::kWhite,
            .backColour = kPanel,
            .alignment = alignment,
            .transparent = true,
            .font = Font{.bold = true, .underline = true},
            .container = "fraRates"};
}

forms::LabelDesign balanceCaption(std::string text) {
    return {.caption = std::move(text),
            .foreColour = kCaptionText,
            .backColour = kPanel,
            .alignment = forms::Alignment::Right,
            .transparent = true,
            .font = Font{.bold = true}};
}

// The value starts in the in-credit colour, because balanceColour hands back the current colour
// for a balance of exactly 0 and would otherwise leave the label in a default one.
forms::LabelDesign balanceValue() {
    return {.caption = "0",
            .foreColour = kInCreditColour,
            .backColour = kPanel,
            .transparent = true,
            .font = Font{.size = 9.75, .bold = true}};
}

forms::FrameDesign panel() {
    return {.foreColour = forms::colours::kWhite, .backColour = kPanel};
}

}  // namespace

namespace purchase_layout {

Rect rowCaption(int item) {
    return {kCaptionLeft, tableRowTop(item), kCaptionWidth, kLabelHeight};
}
Rect units(int item) {
    return {kUnitsLeft, tableRowTop(item), kNumberWidth, kLabelHeight};
}
Rect rate(int item) {
    return {kRateLeft, tableRowTop(item), kNumberWidth, kLabelHeight};
}
Rect amount(int item) {
    return {kAmountLeft, tableRowTop(item), kAmountWidth, kLabelHeight};
}
Rect chosenCaption(int item) {
    return {chooserLeft(item) + 240, chooserTop(item) + 45, 1500, kLabelHeight};
}
Rect chosen(int item) {
    return {chooserLeft(item) + 1800, chooserTop(item), 900, kChosenHeight};
}
Rect spinner(int item) {
    return {chooserLeft(item) + 2730, chooserTop(item) - 15, 255, kChosenHeight + 30};
}
// Slots count from the left but are placed from the right margin, so the last button ends at 7200
// however many there are. With two buttons, slot 0 starts at 7440 - 240 - 2640 - 120 = 4440 and
// slot 1 at 5880.
Rect button(const PurchaseSettings& settings, int slot) {
    const int fromRight = settings.buttons - slot;
    return {kWidth - kMargin - fromRight * kButtonWidth - (fromRight - 1) * kButtonGap, buttonTop(settings.items),
            kButtonWidth, kButtonHeight};
}

forms::LabelDesign rowCaptionDesign(std::string text) {
    return {.caption = std::move(text),
            .foreColour = kCaptionText,
            .backColour = kPanel,
            .transparent = true,
            .container = "fraRates"};
}
forms::LabelDesign numberDesign(std::string text) {
    return {.caption = std::move(text),
            .foreColour = kNumberText,
            .backColour = kPanel,
            .alignment = forms::Alignment::Right,
            .transparent = true,
            .font = Font{.bold = true},
            .container = "fraRates"};
}
forms::LabelDesign chosenCaptionDesign(std::string text) {
    return {.caption = std::move(text),
            .foreColour = kCaptionText,
            .backColour = kPanel,
            .alignment = forms::Alignment::Right,
            .transparent = true,
            .container = "fraUnits"};
}
// The "0" gives previewBalance a number to read before a spinner has moved.
forms::LabelDesign chosenDesign() {
    return {.caption = "0",
            .foreColour = forms::colours::kBlack,
            .backColour = forms::colours::kWhite,
            .alignment = forms::Alignment::Right,
            .border = true,
            .font = Font{.size = 9.75, .bold = true},
            .container = "fraUnits"};
}
// The range has to reach one step below 0 and one past the units available, or spinnerChanged
// would not see the values it wraps.
forms::RangeDesign spinnerDesign() {
    return {.min = kSpinnerMin, .max = kSpinnerMax, .value = 0, .container = "fraUnits"};
}

}  // namespace purchase_layout

// The controls are built from the parameter, and m_settings is declared after them in the class,
// so its move comes when they have finished reading. A control declared after m_settings would
// have to read m_settings instead, as the parameter's strings are moved from by then.
PurchaseDialog::PurchaseDialog(PurchaseSettings settings)
    : Form(settings.name,
           {.caption = settings.caption, .width = kWidth, .height = formHeight(settings.items), .backColour = kPanel}),
      VELTRICK_FIELD(lblHeading, heading(settings.heading), {kMargin, kHeadingTop, kInnerWidth, kHeadingHeight}),
      VELTRICK_FIELD(fraRates, panel(), {kMargin, kRatesTop, kInnerWidth, ratesHeight(settings.items)}),
      VELTRICK_FIELD(lblParticularsHeading, columnHeading("Particulars", forms::Alignment::Left),
                     {kCaptionLeft, kTableHeadTop, kCaptionWidth, kLabelHeight}),
      VELTRICK_FIELD(lblUnitsHeading, columnHeading(settings.unitsHeading, forms::Alignment::Right),
                     {kUnitsLeft, kTableHeadTop, kNumberWidth, kLabelHeight}),
      VELTRICK_FIELD(lblRateHeading, columnHeading("Rate ($)", forms::Alignment::Right),
                     {kRateLeft, kTableHeadTop, kNumberWidth, kLabelHeight}),
      VELTRICK_FIELD(lblAmountHeading, columnHeading("Amount ($)", forms::Alignment::Right),
                     {kAmountLeft, kTableHeadTop, kAmountWidth, kLabelHeight}),
      VELTRICK_FIELD(lblChooserHeading, heading(settings.chooserHeading),
                     {kMargin, chooserHeadingTop(settings.items), kInnerWidth, kChooserHeadingHeight}),
      VELTRICK_FIELD(fraUnits, panel(), {kMargin, unitsTop(settings.items), kInnerWidth, unitsHeight(settings.items)}),
      VELTRICK_FIELD(lblBalanceBeforeCaption, balanceCaption("Balance before purchase:"),
                     {kMargin, balanceTop(settings.items) + 15, 3600, kLabelHeight}),
      VELTRICK_FIELD(lblBalanceBefore, balanceValue(), {3960, balanceTop(settings.items), 3000, kBalanceHeight}),
      VELTRICK_FIELD(lblBalanceAfterCaption, balanceCaption("Balance after purchase:"),
                     {kMargin, balanceTop(settings.items) + kBalanceStep + 15, 3600, kLabelHeight}),
      VELTRICK_FIELD(lblBalanceAfter, balanceValue(),
                     {3960, balanceTop(settings.items) + kBalanceStep, 3000, kBalanceHeight}),
      VELTRICK_FIELD(cmdCancel, {.caption = "Cancel"}, purchase_layout::button(settings, 0)),
      VELTRICK_FIELD(cmdOK, {.caption = "OK", .isDefault = true},
                     purchase_layout::button(settings, settings.buttons - 1)),
      m_settings(std::move(settings)) {
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

// Has to run before open, which fills the dialog through these rows. A Row holds references, so
// the controls behind it must live as long as the dialog, and the order must match the item
// numbers that level, raise and the rates use.
void PurchaseDialog::bindRows(std::vector<Row> rows) {
    VELTRICK_ASSERT(static_cast<int>(rows.size()) == m_settings.items);
    m_rows = std::move(rows);
}

// The labels themselves hold the figures: each step writes captions that later steps read back as
// numbers. That fixes the order as rates, units, amounts, balance before, balance after, then the
// spinners.
void PurchaseDialog::open() {
    const FrmMain& main = frmMain();
    // The rates are indexed without a check, so ratesFor has to return at least one rate for each
    // bound row.
    if (auto rates = ratesFor(main.lblLeague.caption())) {
        for (std::size_t item = 0; item < m_rows.size(); ++item) {
            m_rows[item].rate.setCaption(std::to_string((*rates)[item]));
        }
    }
    for (std::size_t item = 0; item < m_rows.size(); ++item) {
        m_rows[item].units.setCaption(forms::plainText(unitsAvailable(level(item), m_settings.fullLevel)));
    }
    // The amount is the price of filling the item completely, not of the units chosen: 6 units
    // available at 1500 show 9000.
    for (Row& row : m_rows) {
        row.amount.setCaption(forms::plainText(row.rate.number() * row.units.number()));
    }
    // Must be set before previewBalance runs, which subtracts from this label and not from the
    // bank.
    lblBalanceBefore.setCaption(main.lblBankBalance.caption());
    switch (m_settings.openingBalance) {
    case OpeningBalance::Preview:
        previewBalance();
        break;
    // Shows what is left if every available unit is bought: a bank of 20000 with amounts of 9000
    // and 4000 shows 7000.
    case OpeningBalance::BankLessAmounts: {
        double amounts = 0;
        for (const Row& row : m_rows) {
            amounts += row.amount.number();
        }
        lblBalanceAfter.setCaption(forms::plainText(main.lblBankBalance.number() - amounts));
        break;
    }
    case OpeningBalance::BankText:
        lblBalanceAfter.setCaption(main.lblBankBalance.caption());
        break;
    }
    if (m_settings.preselect) {
        // Every label first, so each spinner's change previews the whole preselection.
        chooseEveryUnit();
        for (Row& row : m_rows) {
            // A spinner holds whole numbers, so a fractional count is rounded with halves going to
            // the even side: 2.5 units set it to 2, 3.5 to 4.
            row.spinner.setValue(static_cast<int>(forms::roundHalfEven(row.chosen.number())));
        }
    }
    // Comes last so that the dialog appears with its figures filled in. Cancel and a successful OK
    // each release this lock; a refused OK keeps it.
    app::CareerScreenLock::open(name());
}

// The chosen label is written first because previewBalance reads the labels, not the spinners, and
// the colour follows because it is taken from the balance just written.
void PurchaseDialog::spinnerChanged(std::size_t item) {
    Row& row = m_rows[item];
    row.chosen.setCaption(std::to_string(row.spinner.value()));
    previewBalance();
    colourBalance();
    // One step past the full amount comes round to 0, one below 0 to the full amount; the nested change
    // that the setting runs recomputes the units chosen and the balance for the new value.
    const double available = row.units.number();
    // With 6 units available, a step from 6 to 7 gives 0. With none available, a step to 1 also
    // returns to 0, so nothing can be chosen for a full item.
    if (row.spinner.value() > available) {
        row.spinner.setValue(0);
        row.chosen.setCaption("0");
    }
    // Reads the spinner again, so after the wrap above it sees 0 and does nothing. With 6 units
    // available, a step from 0 to -1 gives 6.
    if (row.spinner.value() < 0) {
        row.spinner.setValue(static_cast<int>(forms::roundHalfEven(available)));
        row.chosen.setCaption(row.units.caption());
    }
}

void PurchaseDialog::chooseEveryUnit() {
    for (Row& row : m_rows) {
        row.chosen.setCaption(row.units.caption());
    }
}

// Works from the balance before each time, over all the rows, so repeated calls don't add up and a
// lowered spinner gives its money back.
void PurchaseDialog::previewBalance() {
    std::vector<double> chosen;
    std::vector<double> rates;
    for (const Row& row : m_rows) {
        chosen.push_back(row.chosen.number());
        rates.push_back(row.rate.number());
    }
    lblBalanceAfter.setCaption(forms::plainText(balanceAfter(lblBalanceBefore.number(), chosen, rates)));
}

// Reads the balance after from its label, so it has to follow the call that writes that balance.
void PurchaseDialog::colourBalance() {
    lblBalanceAfter.setForeColour(balanceColour(lblBalanceAfter.number(), lblBalanceAfter.foreColour()));
}

void PurchaseDialog::restoreColour(forms::ProgressBar& bar, forms::Colour normal) {
    if (bar.value() >= kBarWarningLevel) {
        bar.setForeColour(normal);
    }
}

void PurchaseDialog::captionFromValue(forms::ProgressBar& bar) {
    bar.setCaption(std::to_string(bar.value()));
}

// Needs no undoing: until OK, the choices live in this dialog's labels and spinners, and the
// career screen's figures are unchanged.
void PurchaseDialog::cmdCancel_Click() {
    app::CareerScreenLock::release();
    forms::registry().destroy(name());
}

// The money test reads the balance label, so that label must be up to date with the choices when
// OK is pressed.
void PurchaseDialog::cmdOK_Click() {
    if (purchaseAffordable(lblBalanceAfter.number())) {
        // The raises come before writeOverall, so that the overall is written from levels that
        // include this purchase. Items with 0 units chosen are passed to raise as well.
        for (std::size_t item = 0; item < m_rows.size(); ++item) {
            raise(item, m_rows[item].chosen.number());
        }
        // Takes over the displayed text instead of a new sum, so the player pays exactly what the
        // dialog showed.
        frmMain().lblBankBalance.setCaption(lblBalanceAfter.caption());
        writeOverall();
        app::CareerScreenLock::release();
        forms::registry().destroy(name());
    } else {
        // A refusal leaves the levels, the bank and the lock as they were, and the dialog stays
        // open with its choices for the player to lower.
        forms::messageBox(m_settings.refusal);
    }
    refreshBars();
}

}  // namespace career
