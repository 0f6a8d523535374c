// The football store: units of boots, jumper, shorts and other gear at the league's rates.
#pragma once

#include "career/purchaseDialog.h"

namespace career {

// Supplies what is particular to the store, namely its controls, its rates and the bars it raises,
// while PurchaseDialog drives the purchase through the overrides below.
class FrmStore : public PurchaseDialog {
public:
    FrmStore();

    // Fields are built in the order declared here, so keep the constructor's initialisers in the
    // same order.
    forms::Label lblBootsRow;
    forms::Label lblBootsUnits;
    forms::Label lblBootsRate;
    forms::Label lblBootsAmount;
    forms::Label lblJumperRow;
    forms::Label lblJumperUnits;
    forms::Label lblJumperRate;
    forms::Label lblJumperAmount;
    forms::Label lblShortsRow;
    forms::Label lblShortsUnits;
    forms::Label lblShortsRate;
    forms::Label lblShortsAmount;
    forms::Label lblOtherRow;
    forms::Label lblOtherUnits;
    forms::Label lblOtherRate;
    forms::Label lblOtherAmount;

    forms::Label lblBootsCaption;
    forms::Label lblBoots;
    forms::Spinner udBoots;
    forms::Label lblJumperCaption;
    forms::Label lblJumper;
    forms::Spinner udJumper;
    forms::Label lblShortsCaption;
    forms::Label lblShorts;
    forms::Spinner udShorts;
    forms::Label lblOtherCaption;
    forms::Label lblOther;
    forms::Spinner udOther;

protected:
    // In these overrides an item is a row index from 0 for boots to 3 for other gear.
    std::optional<std::span<const int>> ratesFor(std::string_view league) const override;
    double level(std::size_t item) const override;
    void raise(std::size_t item, double units) override;
    // Depends on the values raise has written, and refreshBars in turn shows the overall stored
    // here.
    void writeOverall() override;
    void refreshBars() override;

private:
    void udBoots_Change();
    void udJumper_Change();
    void udShorts_Change();
    void udOther_Change();
};

FrmStore& frmStore();

}  // namespace career
