// The offer engine: the window, the reset of every offer, and a pass per band with its message, the
// league's offers and defaults, the band's scaling and the price factor.
#include "season/sponsors.h"

#include "career/careerFields.h"
#include "career/frmMain.h"
#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "season/constants.h"
#include "season/sponsorOfferScreen.h"
#include "season/sponsorOffers.h"

#include <string>

namespace season {

namespace {

// The two draws of one procedure; the order of draws is fixed for replay: the message choice first,
// then the price factor code, each after its own reseed.
struct OfferDraws {
    int messageChoice;
    int priceFactorCode;
};

OfferDraws drawOffers() {
    forms::Random& random = forms::random();
    random.reseed();
    const int messageChoice = random.draw(kMessageChoices);
    random.reseed();
    const int priceFactorCode = random.draw(kPriceFactorCodes);
    return {messageChoice, priceFactorCode};
}

// The Sponsorship button stands out in the highlight colour while a window waits for the player.
void showSponsorshipCue() {
    career::frmMain().cmdSponsorship.setBackColour(forms::colours::kHighlight);
}

// Base offers, income, Bob's Bakery alone enabled and picked: the state every band starts from.
void OfferReset() {
    for (SponsorSlot slot : kSweepOrder) {
        SponsorOfferScreen& screen = sponsorOfferScreen(slot);
        for (std::size_t brand = 0; brand < kSponsorBrandCount; ++brand) {
            screen.lblBrand[brand].setCaption(std::to_string(kSponsorBrands[brand].baseOffer[slotIndex(slot)]));
        }
    }
    // The payments from before the window: the defaults written below are not added up until an OK.
    writeSponsorshipIncome();
    for (SponsorSlot slot : kSweepOrder) {
        SponsorOfferScreen& screen = sponsorOfferScreen(slot);
        for (std::size_t brand = 0; brand < kSponsorBrandCount; ++brand) {
            screen.optBrand[brand].setEnabled(brand == kBobsBakery);
        }
    }
    for (SponsorSlot slot : kSweepOrder) {
        sponsorOfferScreen(slot).optBrand[kBobsBakery].setValue(true);
    }
}

// The row of the band and the league: it only ever enables, so a second band adds to the first's
// brands, while its default replaces the first's. A league of no row leaves everything as it is.
void LeagueOffers(SponsorBand band) {
    const std::optional<app::League> league = career::league();
    if (!league) {
        return;
    }
    const SponsorOfferRow row = sponsorOfferRow(band, *league);
    const SponsorBrand& brand = kSponsorBrands[row.defaultBrand];
    for (SponsorSlot slot : kSweepOrder) {
        SponsorOfferScreen& screen = sponsorOfferScreen(slot);
        for (std::size_t rank = 0; rank < row.offered; ++rank) {
            screen.optBrand[kOfferRank[rank]].setEnabled(true);
        }
    }
    for (const SponsorPlace& place : kSponsorPlaces) {
        currentSponsorField(place.slot).setCaption(std::string(brand.defaultText));
    }
    for (SponsorSlot slot : kSweepOrder) {
        sponsorOfferScreen(slot).optBrand[row.defaultBrand].setValue(true);
    }
    for (SponsorSlot slot : kSweepOrder) {
        SponsorOfferScreen& screen = sponsorOfferScreen(slot);
        screen.lblSponsor.setCaption(std::string(brand.defaultText));
        screen.lblOffer.setCaption(row.defaultOffers[slotIndex(slot)]);
    }
}

void scaleEveryOffer(double factor) {
    for (SponsorSlot slot : kSweepOrder) {
        for (forms::Label& offer : sponsorOfferScreen(slot).lblBrand) {
            offer.setCaption(forms::plainText(scaledOffer(offer.number(), factor)));
        }
    }
}

void BandPass(SponsorBand band, const OfferDraws& draws) {
    const SponsorBandRow& row = bandRow(band);
    forms::messageBox(std::string(row.messages[static_cast<std::size_t>(draws.messageChoice - 1)]));
    LeagueOffers(band);
    scaleEveryOffer(row.multiplier);
    scaleEveryOffer(offerPriceFactor(draws.priceFactorCode));
}

// Bands C and D, with draws of their own; only inside a window.
void Sponsor2() {
    const OfferDraws draws = drawOffers();
    const std::optional<SponsorBand> band = averageBand(career::frmMain().lblMatchRatingAverage.number());
    if (band == SponsorBand::C) {
        BandPass(SponsorBand::C, draws);
    }
    if (band == SponsorBand::D) {
        BandPass(SponsorBand::D, draws);
    }
}

}  // namespace

void Sponsors() {
    const OfferDraws draws = drawOffers();
    if (!isSponsorshipWindow(career::roundsCompleted())) {
        return;
    }
    career::frmMain().cmdPlay.setEnabled(false);
    // The sponsorship screen opens, still showing the old sponsors, before any offer is rewritten.
    career::frmMain().cmdSponsorship.press();
    showSponsorshipCue();
    OfferReset();
    // A good goal tally brings band A on top of the average's own band, which then sets the default.
    const career::FrmMain& main = career::frmMain();
    if (bandAHolds(main.lblMatchRatingAverage.number(), main.lblAverageGoals.number())) {
        BandPass(SponsorBand::A, draws);
    }
    if (averageBand(main.lblMatchRatingAverage.number()) == SponsorBand::B) {
        BandPass(SponsorBand::B, draws);
    }
    Sponsor2();
}

void ResumeSponsorshipWindow() {
    // The career file keeps PLAY's state but not the button's colour. At round 12 or 24 nothing but the
    // offer engine holds PLAY back, so a career saved that way was saved with its window still open.
    if (isSponsorshipWindow(career::roundsCompleted()) && !career::frmMain().cmdPlay.enabled()) {
        showSponsorshipCue();
    }
}

}  // namespace season
