// The football store's design, and what a purchase raises: the gear bars and their overall.
#include "career/frmStore.h"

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

// The position of an item here is its index everywhere in the dialog: in a rate row, in gearBars,
// in the layout calls and in the rows given to bindRows. Reordering one of them alone would charge
// or raise the wrong item.
enum Item : std::size_t { Boots, Jumper, Shorts, Other };

// The text comes from the first row of the rate table and is only the label's design caption. The
// rates of a particular league are looked up through ratesFor.
std::string designRate(Item item) {
    return std::to_string(kStoreRates[0].rates[item]);
}

// The career screen's gear bars, in the dialog's item order.
std::array<forms::ProgressBar*, 4> gearBars() {
    // Asked of the career screen at each call, so the store keeps no pointers to bars that belong
    // to another form.
    return frmMain().gearBars();
}

// A free function, because its result goes to the base class constructor, which runs before the
// store's own fields exist. The item count of 4 has to agree with Item, gearBars and the rows
// bound in the constructor.
PurchaseSettings settings() {
    return {.name = "frmStore",
            .caption = "Veltrick - Football Store",
            .heading = "FOOTBALL GEAR STORE",
            .unitsHeading = "Required Units",
            .chooserHeading = "UNITS YOU INTEND TO BUY",
            .refusal = "You do not have enough money to purchase that much gear!",
            .items = 4,
            .fullLevel = kFullBar,
            .openingBalance = OpeningBalance::BankLessAmounts,
            .preselect = true,
            .buttons = 2};
}

}  // namespace

FrmStore::FrmStore()
    : PurchaseDialog(settings()),
      VELTRICK_FIELD(lblBootsRow, layout::rowCaptionDesign("Boots:"), layout::rowCaption(Boots)),
      VELTRICK_FIELD(lblBootsUnits, layout::numberDesign("0"), layout::units(Boots)),
      VELTRICK_FIELD(lblBootsRate, layout::numberDesign(designRate(Boots)), layout::rate(Boots)),
      VELTRICK_FIELD(lblBootsAmount, layout::numberDesign("0"), layout::amount(Boots)),
      VELTRICK_FIELD(lblJumperRow, layout::rowCaptionDesign("Jumper:"), layout::rowCaption(Jumper)),
      VELTRICK_FIELD(lblJumperUnits, layout::numberDesign("0"), layout::units(Jumper)),
      VELTRICK_FIELD(lblJumperRate, layout::numberDesign(designRate(Jumper)), layout::rate(Jumper)),
      VELTRICK_FIELD(lblJumperAmount, layout::numberDesign("0"), layout::amount(Jumper)),
      VELTRICK_FIELD(lblShortsRow, layout::rowCaptionDesign("Shorts:"), layout::rowCaption(Shorts)),
      VELTRICK_FIELD(lblShortsUnits, layout::numberDesign("0"), layout::units(Shorts)),
      VELTRICK_FIELD(lblShortsRate, layout::numberDesign(designRate(Shorts)), layout::rate(Shorts)),
      VELTRICK_FIELD(lblShortsAmount, layout::numberDesign("0"), layout::amount(Shorts)),
      VELTRICK_FIELD(lblOtherRow, layout::rowCaptionDesign("Other:"), layout::rowCaption(Other)),
      VELTRICK_FIELD(lblOtherUnits, layout::numberDesign("0"), layout::units(Other)),
      VELTRICK_FIELD(lblOtherRate, layout::numberDesign(designRate(Other)), layout::rate(Other)),
      VELTRICK_FIELD(lblOtherAmount, layout::numberDesign("0"), layout::amount(Other)),
      VELTRICK_FIELD(lblBootsCaption, layout::chosenCaptionDesign("Boots:"), layout::chosenCaption(Boots)),
      VELTRICK_FIELD(lblBoots, layout::chosenDesign(), layout::chosen(Boots)),
      VELTRICK_FIELD(udBoots, layout::spinnerDesign(), layout::spinner(Boots)),
      VELTRICK_FIELD(lblJumperCaption, layout::chosenCaptionDesign("Jumper:"), layout::chosenCaption(Jumper)),
      VELTRICK_FIELD(lblJumper, layout::chosenDesign(), layout::chosen(Jumper)),
      VELTRICK_FIELD(udJumper, layout::spinnerDesign(), layout::spinner(Jumper)),
      VELTRICK_FIELD(lblShortsCaption, layout::chosenCaptionDesign("Shorts:"), layout::chosenCaption(Shorts)),
      VELTRICK_FIELD(lblShorts, layout::chosenDesign(), layout::chosen(Shorts)),
      VELTRICK_FIELD(udShorts, layout::spinnerDesign(), layout::spinner(Shorts)),
      VELTRICK_FIELD(lblOtherCaption, layout::chosenCaptionDesign("Other:"), layout::chosenCaption(Other)),
      VELTRICK_FIELD(lblOther, layout::chosenDesign(), layout::chosen(Other)),
      VELTRICK_FIELD(udOther, layout::spinnerDesign(), layout::spinner(Other)) {
    // Rows go in Item order, and within a row the order is units, rate, amount, chosen number,
    // spinner. The first four are all labels, so the compiler would not notice two of them
    // swapped.
    bindRows({
        {lblBootsUnits, lblBootsRate, lblBootsAmount, lblBoots, udBoots},
        {lblJumperUnits, lblJumperRate, lblJumperAmount, lblJumper, udJumper},
        {lblShortsUnits, lblShortsRate, lblShortsAmount, lblShorts, udShorts},
        {lblOtherUnits, lblOtherRate, lblOtherAmount, lblOther, udOther},
    });
    // Attached after bindRows, so that no spinner change can reach spinnerChanged before its row
    // is bound.
    udBoots.onChange = [this] { udBoots_Change(); };
    udJumper.onChange = [this] { udJumper_Change(); };
    udShorts.onChange = [this] { udShorts_Change(); };
    udOther.onChange = [this] { udOther_Change(); };
}

// The four spinner handlers differ only in the index they pass; the base class does the work for
// the row bound at that index.
void FrmStore::udBoots_Change() {
    spinnerChanged(Boots);
}

void FrmStore::udJumper_Change() {
    spinnerChanged(Jumper);
}

void FrmStore::udShorts_Change() {
    spinnerChanged(Shorts);
}

void FrmStore::udOther_Change() {
    spinnerChanged(Other);
}

// The span is a view of rates held elsewhere, not a copy, and an empty optional from the lookup
// goes back to the caller unchanged.
std::optional<std::span<const int>> FrmStore::ratesFor(std::string_view league) const {
    return leagueRates(kStoreRates, league);
}

// Reads the career screen's bar itself, so a level asked for after a raise already includes it.
// The index is not checked and must be below 4.
double FrmStore::level(std::size_t item) const {
    return gearBars()[item]->value();
}

// Rounds the units to a whole number before adding them, with halves going to the even neighbour:
// a bar at 40 given 12.5 units goes to 52, and given 13.5 units to 54. Overall, colours and
// captions are left to writeOverall and refreshBars.
void FrmStore::raise(std::size_t item, double units) {
    forms::ProgressBar& bar = *gearBars()[item];
    // No cap: the units chosen never take a bar past 100.
    bar.setValue(bar.value() + static_cast<int>(forms::roundHalfEven(units)));
}

// Works from the values the four bars hold at this moment, so it has to run after the raises; run
// earlier, it would store the overall of the old levels.
void FrmStore::writeOverall() {
    FrmMain& main = frmMain();
    const std::array values = {main.pbBoots.value(), main.pbJumper.value(), main.pbShorts.value(),
                               main.pbOther.value()};
    main.pbGearOverall.setValue(barAverage(values));
}

// Captions are taken from the bar values, so this belongs after both raise and writeOverall. The
// overall bar is handled apart from the loops because it is not in gearBars and has a colour of
// its own.
void FrmStore::refreshBars() {
    FrmMain& main = frmMain();
    for (forms::ProgressBar* bar : gearBars()) {
        restoreColour(*bar, kSingleBarColour);
    }
    restoreColour(main.pbGearOverall, kOverallBarColour);
    for (forms::ProgressBar* bar : gearBars()) {
        captionFromValue(*bar);
    }
    captionFromValue(main.pbGearOverall);
}

// The name must match the one in settings(), which the form is built with.
FrmStore& frmStore() {
    return forms::screen<FrmStore>("frmStore");
}

}  // namespace career
