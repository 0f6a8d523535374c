// The match screen's game title by the round, and its break title by the quarter.
#include "match/titles.h"

#include "match/titles_table.h"

namespace match {

std::optional<std::string_view> gameTitle(long long roundsCompleted) {
    if (roundsCompleted < 0 || roundsCompleted >= static_cast<long long>(kGameTitles.size())) {
        return std::nullopt;
    }
    return kGameTitles[static_cast<std::size_t>(roundsCompleted)];
}

std::optional<std::string_view> breakTitle(double quarter) {
    for (std::size_t i = 0; i < kBreakTitles.size(); ++i) {
        if (quarter == static_cast<double>(i + 1)) {
            return kBreakTitles[i];
        }
    }
    return std::nullopt;
}

}  // namespace match
