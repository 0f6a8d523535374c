// The five sponsor offer screens as one design: a place's sixteen brand offers, the pick, and its
// current sponsor with the payment per match.
#pragma once

#include "forms/controls.h"
#include "forms/family.h"
#include "forms/form.h"
#include "season/sponsorBrands_table.h"

namespace season {

class SponsorOfferScreen : public forms::Form {
public:
    explicit SponsorOfferScreen(SponsorSlot slot);

    SponsorSlot slot() const { return m_slot; }

    forms::Label Label1;
    forms::Label Label4;
    forms::Frame Frame1;
    forms::Label Label2;
    forms::Label Label3;
    // opt{stem} of every brand, in catalogue order; one group, so picking one clears the rest.
    forms::Family<forms::OptionButton, kSponsorBrandCount> optBrand;
    // lbl{stem} of every brand, in catalogue order: the brand's offer, dollars per match.
    forms::Family<forms::Label, kSponsorBrandCount> lblBrand;
    forms::Label lblSponsor;
    forms::Label lblOffer;
    forms::Button cmdCancel;
    forms::Button cmdOK;

    void cmdOK_Click();
    void cmdCancel_Click();

private:
    SponsorSlot m_slot;
};

// The place's offer screen, created with its design values on first reference.
SponsorOfferScreen& sponsorOfferScreen(SponsorSlot slot);

// The place's line on the sponsorship screen, which names its current sponsor.
forms::Label& currentSponsorField(SponsorSlot slot);

// The career screen's sponsorship income: the sum of the five current payments, written as plain text.
void writeSponsorshipIncome();

}  // namespace season
