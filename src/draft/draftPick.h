// The rules of the AFL draft: whose pick it is, which round, and whether a pick's window takes the player.
#pragma once

#include "draft/draft_table.h"

namespace draft {

inline constexpr int kDraftPicks = 80;

// The place in the draft order (1 to 16) that makes pick p.
int pickingPlace(int pick);
// The round (1 to 5) of pick p.
int draftRound(int pick);
// The window of pick 1 to 80.
const DraftWindow& draftWindow(int pick);

struct DraftFigures {
    double campRank;
    double overall;
    double matchRatingAverage;
    int coin;
};
bool passes(const DraftWindow& window, const DraftFigures& figures);

}  // namespace draft
