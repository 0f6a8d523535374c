// The offer engine's rules: the window, the bands, the scaling of offers and the rows of the offer table.
#pragma once

#include "app/league.h"
#include "season/sponsorBrands_table.h"
#include "season/sponsorOffers_table.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace season {

// The close of rounds 12 and 24, compared exactly: a count between rounds is no window.
bool isSponsorshipWindow(double roundsCompleted);

// Band A: the average above 7.5 or the goals a match above 4.
bool bandAHolds(double average, double averageGoals);
// The one of bands B, C and D that the average falls in; none above 7.5.
std::optional<SponsorBand> averageBand(double average);

const SponsorBandRow& bandRow(SponsorBand band);
// By code 1 to 7.
double offerPriceFactor(int code);

// An offer scaled and cut to whole dollars: the product is rounded to binary64 before its whole part
// is taken, so 100 x 0.95 gives 95 where a wider product would give 94.
double scaledOffer(double offer, double factor);

// A row of the offer table: which brands offer, and the default sponsor with its payment per place.
struct SponsorOfferRow {
    // The brands of offer ranks 1 to n make an offer.
    std::size_t offered;
    // Catalogue index of the default sponsor, the dearest brand offered.
    std::size_t defaultBrand;
    // Exact decimal payments by place (Major, Jumper, Shorts, Boots, Socks): no price factor, no cut.
    std::array<std::string, kSponsorSlots> defaultOffers;
};

// Each league counts four brands more than the one below it; each band one more than the band below.
SponsorOfferRow sponsorOfferRow(SponsorBand band, app::League league);

// Hundredths as exact decimal text: 24750 is "247.5", 16625 is "166.25", 660000 is "6600".
std::string hundredthsText(long long hundredths);

}  // namespace season
