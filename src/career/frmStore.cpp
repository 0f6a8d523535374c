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

enum Item : std::size_t { Boots, Jumper, Shorts, Other };

std::string designRate(Item item) {
    return std::to_string(kStoreRates[0].rates[item]);
}

// The career screen's gear bars, in the dialog's item order.
std::array<forms::ProgressBar*, 4> gearBars() {
    FrmMain& main = frmMain();
    return {&main.pbBoots, &main.pbJumper, &main.pbShorts, &main.pbOther};
}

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
      lblBootsRow{*this, "lblBootsRow", layout::rowCaptionDesign("Boots:"), layout::rowCaption(Boots)},
      lblBootsUnits{*this, "lblBootsUnits", layout::numberDesign("0"), layout::units(Boots)},
      lblBootsRate{*this, "lblBootsRate", layout::numberDesign(designRate(Boots)), layout::rate(Boots)},
      lblBootsAmount{*this, "lblBootsAmount", layout::numberDesign("0"), layout::amount(Boots)},
      lblJumperRow{*this, "lblJumperRow", layout::rowCaptionDesign("Jumper:"), layout::rowCaption(Jumper)},
      lblJumperUnits{*this, "lblJumperUnits", layout::numberDesign("0"), layout::units(Jumper)},
      lblJumperRate{*this, "lblJumperRate", layout::numberDesign(designRate(Jumper)), layout::rate(Jumper)},
      lblJumperAmount{*this, "lblJumperAmount", layout::numberDesign("0"), layout::amount(Jumper)},
      lblShortsRow{*this, "lblShortsRow", layout::rowCaptionDesign("Shorts:"), layout::rowCaption(Shorts)},
      lblShortsUnits{*this, "lblShortsUnits", layout::numberDesign("0"), layout::units(Shorts)},
      lblShortsRate{*this, "lblShortsRate", layout::numberDesign(designRate(Shorts)), layout::rate(Shorts)},
      lblShortsAmount{*this, "lblShortsAmount", layout::numberDesign("0"), layout::amount(Shorts)},
      lblOtherRow{*this, "lblOtherRow", layout::rowCaptionDesign("Other:"), layout::rowCaption(Other)},
      lblOtherUnits{*this, "lblOtherUnits", layout::numberDesign("0"), layout::units(Other)},
      lblOtherRate{*this, "lblOtherRate", layout::numberDesign(designRate(Other)), layout::rate(Other)},
      lblOtherAmount{*this, "lblOtherAmount", layout::numberDesign("0"), layout::amount(Other)},
      lblBootsCaption{*this, "lblBootsCaption", layout::chosenCaptionDesign("Boots:"), layout::chosenCaption(Boots)},
      lblBoots{*this, "lblBoots", layout::chosenDesign(), layout::chosen(Boots)},
      udBoots{*this, "udBoots", layout::spinnerDesign(), layout::spinner(Boots)},
      lblJumperCaption{*this, "lblJumperCaption", layout::chosenCaptionDesign("Jumper:"),
                       layout::chosenCaption(Jumper)},
      lblJumper{*this, "lblJumper", layout::chosenDesign(), layout::chosen(Jumper)},
      udJumper{*this, "udJumper", layout::spinnerDesign(), layout::spinner(Jumper)},
      lblShortsCaption{*this, "lblShortsCaption", layout::chosenCaptionDesign("Shorts:"),
                       layout::chosenCaption(Shorts)},
      lblShorts{*this, "lblShorts", layout::chosenDesign(), layout::chosen(Shorts)},
      udShorts{*this, "udShorts", layout::spinnerDesign(), layout::spinner(Shorts)},
      lblOtherCaption{*this, "lblOtherCaption", layout::chosenCaptionDesign("Other:"), layout::chosenCaption(Other)},
      lblOther{*this, "lblOther", layout::chosenDesign(), layout::chosen(Other)},
      udOther{*this, "udOther", layout::spinnerDesign(), layout::spinner(Other)} {
    bindRows({
        {lblBootsUnits, lblBootsRate, lblBootsAmount, lblBoots, udBoots},
        {lblJumperUnits, lblJumperRate, lblJumperAmount, lblJumper, udJumper},
        {lblShortsUnits, lblShortsRate, lblShortsAmount, lblShorts, udShorts},
        {lblOtherUnits, lblOtherRate, lblOtherAmount, lblOther, udOther},
    });
    udBoots.onChange = [this] { udBoots_Change(); };
    udJumper.onChange = [this] { udJumper_Change(); };
    udShorts.onChange = [this] { udShorts_Change(); };
    udOther.onChange = [this] { udOther_Change(); };
}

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

std::optional<std::span<const int>> FrmStore::ratesFor(std::string_view league) const {
    return leagueRates(kStoreRates, league);
}

double FrmStore::level(std::size_t item) const {
    return gearBars()[item]->value();
}

void FrmStore::raise(std::size_t item, double units) {
    forms::ProgressBar& bar = *gearBars()[item];
    // No cap: the units chosen never take a bar past 100.
    bar.setValue(bar.value() + static_cast<int>(forms::roundHalfEven(units)));
}

void FrmStore::writeOverall() {
    FrmMain& main = frmMain();
    const std::array values = {main.pbBoots.value(), main.pbJumper.value(), main.pbShorts.value(),
                               main.pbOther.value()};
    main.pbGearOverall.setValue(barAverage(values));
}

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

FrmStore& frmStore() {
    return forms::screen<FrmStore>("frmStore");
}

}  // namespace career
