// The rules of the draft camp.
#include "draft/campTest.h"

#include "forms/assert.h"
#include "forms/numtext.h"

#include <algorithm>
#include <numeric>

namespace draft {

namespace {

// The upper bound of each overall band, both ends inclusive; the lowest band has no floor.
inline constexpr auto kOverallBandTops = std::to_array<double>({100, 125, 150, 175, 199, 200});
static_assert(kOverallBandTops.size() == kOverallBands);

}  // namespace

std::optional<int> ratingHalf(double matchRatingAverage) {
    if (matchRatingAverage <= kFirstHalfTop) {
        return 0;
    }
    if (matchRatingAverage >= kSecondHalfBottom) {
        return 1;
    }
    // An average such as 7.15 lies above the first limit and below the second, so the caller must
    // handle an empty result.
    return std::nullopt;
}

std::optional<int> overallBand(double overall) {
    double floor = -kNoBound;
    for (int band = 0; band < kOverallBands; ++band) {
        const double top = kOverallBandTops[static_cast<std::size_t>(band)];
        // Each band starts at the whole number after the band before's top.
        if (overall >= floor && overall <= top) {
            return band;
        }
        // After the top of 125 the next floor is 126, so 125.5 matches no band and the loop runs
        // out.
        floor = top + 1;
    }
    return std::nullopt;
}

int tableCell(int half, int band, int roll) {
    VELTRICK_ASSERT(half >= 0 && half < kRatingHalves && band >= 0 && band < kOverallBands && roll >= 1 &&
                    roll <= kRolls);
    // Half 1, band 2, roll 3 gives (1 * 6 + 2) * 5 + 3 - 1 = 42, the sprint's "3.16".
    return (half * kOverallBands + band) * kRolls + roll - 1;
}

// The pointer returned points into the test passed in, so that test must outlive it.
const CommentBand* commentBand(const CampTest& test, double result) {
    for (const CommentBand& band : test.comments) {
        const bool aboveLow = band.lowIncluded ? result >= band.low : result > band.low;
        const bool belowHigh = band.highIncluded ? result <= band.high : result < band.high;
        if (aboveLow && belowHigh) {
            return &band;
        }
    }
    return nullptr;
}

double clampRank(double rank) {
    return std::clamp(rank, static_cast<double>(kBestRank), static_cast<double>(kWorstRank));
}

std::string averageRankText(std::span<const double> ranks) {
    const double sum = std::accumulate(ranks.begin(), ranks.end(), 0.0);
    // The size is the divisor, so the span must hold at least one rank.
    return forms::formatNumber(sum / static_cast<double>(ranks.size()), "0");
}

std::optional<std::string_view> assessment(double campRank) {
    // This needs its own check because the last band takes only ranks strictly above 1.
    if (campRank == kBestRank) {
        return kStandout;
    }
    double ceiling = kNoBound;
    for (const Assessment& band : kAssessments) {
        if (campRank > band.above && campRank <= ceiling) {
            return band.text;
        }
        // This relies on the table running from the highest bound down: 60 fails the first band,
        // then passes the second as above 50 and at most 60.
        ceiling = band.above;
    }
    return std::nullopt;
}

}  // namespace draft
