// The commentary: the performance band of a quarter or a match, and its sentence on the player.
#include "match/commentary.h"

#include "forms/assert.h"
#include "match/commentaryBands_table.h"
#include "match/commentary_table.h"
#include "match/constants.h"

#include <array>

namespace match {

namespace {

bool holds(const BandBounds& bounds, double value) {
    const bool aboveLow = bounds.lowIncluded ? value >= bounds.low : value > bounds.low;
    const bool belowHigh = bounds.highIncluded ? value <= bounds.high : value < bounds.high;
    return aboveLow && belowHigh;
}

// Checks every band without stopping at the first match, because a later band must replace an
// earlier one: 9.5 in the early quarters fits bands 2 and 3 and gives 3. Stays empty when nothing
// fits, as for a match rating above 10.
std::optional<int> bandOf(const BandTable& bands, double value) {
    std::optional<int> band;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (holds(bands[i], value)) {
            band = static_cast<int>(i) + 1;
        }
    }
    return band;
}

}  // namespace

// The disposals are projected to a whole match as the rating is.
std::optional<int> commentaryBand(double quarter, double disposals, double rating) {
    std::optional<int> band;
    if (quarter == 1) {
        band = bandOf(kEarlyQuarterBands, kProjectionQuarterOne * disposals);
    }
    if (quarter == 2) {
        // Five disposals project to 10, which the strict upper bound of band 2 rejects, so this
        // gives band 3; in quarter 3 a projected 10 is still band 2.
        band = bandOf(kEarlyQuarterBands, kProjectionQuarterTwo * disposals);
    }
    if (quarter == 3) {
        band = bandOf(kThirdQuarterBands, kProjectionQuarterThree * disposals);
    }
    if (quarter == kQuarters) {
        band = bandOf(kMatchBands, rating);
    }
    return band;
}

std::string commentarySentence(double quarter, int band, int draw, std::string_view name) {
    // The row index below relies on both ranges, so an empty band must be handled before calling.
    VELTRICK_ASSERT(band >= 1 && band <= static_cast<int>(kMatchBands.size()) && draw >= 1 && draw <= kCommentaryDraws);
    const SentenceTable& table = quarter == kQuarters ? kMatchSentences : kQuarterSentences;
    // Rows run draw by draw within a band: band 2, draw 3 gives 3 + 3 - 1 = 5, the sixth row.
    const Sentence& sentence = table[static_cast<std::size_t>((band - 1) * kCommentaryDraws + draw - 1)];
    // No space is added around the name; the table's texts carry their own.
    std::string text(sentence.beforeName);
    text += name;
    text += sentence.afterName;
    return text;
}

}  // namespace match
