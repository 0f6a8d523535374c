// How the match screen writes its figures: the patterns, and a number taken through one.
#include "match/figures.h"

#include "forms/assert.h"
#include "forms/numtext.h"

#include <optional>

namespace match {

int patternedWhole(double value, std::string_view pattern) {
    const std::optional<double> figure = forms::parseNumber(forms::formatNumber(value, pattern));
    VELTRICK_ASSERT(figure.has_value());
    return static_cast<int>(*figure);
}

std::string ratingText(double value) {
    std::string text = forms::formatNumber(value, kRatingPattern);
    if (text == "-0.0") {
        text = "0.0";
    }
    return text;
}

}  // namespace match
