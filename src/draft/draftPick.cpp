// The rules of the AFL draft.
#include "draft/draftPick.h"

#include "app/shape.h"
#include "forms/assert.h"

#include <algorithm>

namespace draft {

namespace {

// Walks the table with the first pick not yet covered, so an empty, repeated or out-of-order
// window, or a table not ending at pick 80, stops the build.
constexpr bool windowsCoverEveryPick() {
    int first = 1;
    for (const DraftWindow& window : kDraftWindows) {
        if (window.lastPick < first) {
            return false;
        }
        first = window.lastPick + 1;
    }
    return first == kDraftPicks + 1;
}
static_assert(windowsCoverEveryPick());

}  // namespace

int pickingPlace(int pick) {
    // Counting from zero keeps pick 16 at place 16; pick 17 wraps to place 1.
    return (pick - 1) % app::kClubs + 1;
}

int draftRound(int pick) {
    return (pick - 1) / app::kClubs + 1;
}

const DraftWindow& draftWindow(int pick) {
    VELTRICK_ASSERT(pick >= 1 && pick <= kDraftPicks);
    // The first window reaching the pick holds it: pick 6 gets the one ending at 10. The
    // build-time check guarantees a match.
    return *std::ranges::find_if(kDraftWindows, [pick](const DraftWindow& window) { return pick <= window.lastPick; });
}

bool passes(const DraftWindow& window, const DraftFigures& figures) {
    const bool rank = window.campRankAtMost == kUntested || figures.campRank <= window.campRankAtMost;
    // Strict bounds: an overall equal to the bound fails, except where equality is asked.
    const bool overall = window.overallExactly ? figures.overall == window.overall : figures.overall > window.overall;
    const bool average = figures.matchRatingAverage > window.averageAbove;
    const bool coin = !window.coinCounts || figures.coin == 1;
    return rank && overall && average && coin;
}

}  // namespace draft
