// The offer engine's rules over plain numbers and texts.
#include "season/sponsorOffers.h"

#include "forms/assert.h"
#include "season/constants.h"

#include <algorithm>
#include <cmath>

namespace season {

bool isSponsorshipWindow(double roundsCompleted) {
    return roundsCompleted == kFirstSponsorshipWindow || roundsCompleted == kSecondSponsorshipWindow;
}

// Either test is enough, so many goals give band A even on a low average. averageBand knows
// nothing of goals and would still name a lower band for that player.
bool bandAHolds(double average, double averageGoals) {
    return average > kBandAAverage || averageGoals > kBandAAverageGoals;
}

// Takes the first row whose upper limit reaches the average, limit included, so the rows must
// stand in rising order of upTo.
std::optional<SponsorBand> averageBand(double average) {
    const auto row = std::find_if(kAverageBands.begin(), kAverageBands.end(),
                                  [average](const AverageBandRow& band) { return average <= band.upTo; });
    if (row == kAverageBands.end()) {
        return std::nullopt;
    }
    return row->band;
}

// The enumerator's value is the index, so kSponsorBands must keep the order of SponsorBand.
const SponsorBandRow& bandRow(SponsorBand band) {
    return kSponsorBands[static_cast<std::size_t>(band)];
}

double offerPriceFactor(int code) {
    VELTRICK_ASSERT(code >= 1 && code <= static_cast<int>(kOfferPriceFactors.size()));
    return kOfferPriceFactors[static_cast<std::size_t>(code - 1)];
}

// Cents are always dropped, never rounded up: 250 x 0.95 is 237.5 and gives 237.
double scaledOffer(double offer, double factor) {
    // Kept in a named double so the product is rounded to binary64 before the floor.
    const double product = offer * factor;
    return std::floor(product);
}

SponsorOfferRow sponsorOfferRow(SponsorBand band, app::League league) {
    const SponsorBandRow& bandInfo = bandRow(band);
    // The leagues run lowest first, so a league's level is its place in that order.
    const auto offered = static_cast<std::size_t>(kBrandsPerLeague * static_cast<int>(league) + bandInfo.level);
    // The count must lie from 1 to 16, since the last rank offered is looked up at offered - 1.
    // With 15 brands, kOfferRank[14] is 15, Nike, although Coca-Cola comes before it in the
    // catalogue.
    SponsorOfferRow row{.offered = offered, .defaultBrand = kOfferRank[offered - 1], .defaultOffers = {}};
    const SponsorBrand& brand = kSponsorBrands[row.defaultBrand];
    for (std::size_t slot = 0; slot < kSponsorSlots; ++slot) {
        // Whole dollars times hundredths stay an exact integer: 150 at 125 hundredths is 18750,
        // written "187.5".
        row.defaultOffers[slot] =
            hundredthsText(static_cast<long long>(brand.baseOffer[slot]) * bandInfo.multiplierHundredths);
    }
    return row;
}

std::string hundredthsText(long long hundredths) {
    VELTRICK_ASSERT(hundredths >= 0);
    std::string text = std::to_string(hundredths / 100);
    const long long cents = hundredths % 100;
    if (cents != 0) {
        text += '.';
        // The tens digit is written even when it is 0, so 16605 becomes "166.05"; only a final
        // zero is left off.
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) {
            text += static_cast<char>('0' + cents % 10);
        }
    }
    return text;
}

}  // namespace season
