// The simulated match's scoring roll: which roll scores what for whom.
#pragma once

#include <array>

namespace rounds {

enum class Scorer { SideOne, SideTwo, SlotPair };
enum class ScoreKind { Goal, Behind };

struct ScoringRow {
    int low;   // inclusive
    int high;  // inclusive
    Scorer scorer;
    int slotPair;  // 1..8 for Scorer::SlotPair: TeamSlots 2k - 1 and 2k
    ScoreKind kind;
};

// Every row is tested on every roll. 35 lies in both of slot pair 1's rows on purpose: a club in
// TeamSlot 1 or 2 kicks a goal and a behind in the same minute on it. Rolls 99 to 120 score nothing.
inline constexpr auto kScoringRows = std::to_array<ScoringRow>({
    {  1,   8, Scorer::SideOne,  0, ScoreKind::Goal   },
    {  9,  14, Scorer::SideOne,  0, ScoreKind::Behind },
    { 15,  22, Scorer::SideTwo,  0, ScoreKind::Goal   },
    { 23,  27, Scorer::SideTwo,  0, ScoreKind::Behind },
    { 28,  35, Scorer::SlotPair, 1, ScoreKind::Goal   },
    { 35,  42, Scorer::SlotPair, 1, ScoreKind::Behind },
    { 43,  49, Scorer::SlotPair, 2, ScoreKind::Goal   },
    { 50,  56, Scorer::SlotPair, 2, ScoreKind::Behind },
    { 57,  62, Scorer::SlotPair, 3, ScoreKind::Goal   },
    { 63,  68, Scorer::SlotPair, 3, ScoreKind::Behind },
    { 69,  73, Scorer::SlotPair, 4, ScoreKind::Goal   },
    { 74,  78, Scorer::SlotPair, 4, ScoreKind::Behind },
    { 79,  82, Scorer::SlotPair, 5, ScoreKind::Goal   },
    { 83,  86, Scorer::SlotPair, 5, ScoreKind::Behind },
    { 87,  89, Scorer::SlotPair, 6, ScoreKind::Goal   },
    { 90,  92, Scorer::SlotPair, 6, ScoreKind::Behind },
    { 93,  94, Scorer::SlotPair, 7, ScoreKind::Goal   },
    { 95,  96, Scorer::SlotPair, 7, ScoreKind::Behind },
    { 97,  97, Scorer::SlotPair, 8, ScoreKind::Goal   },
    { 98,  98, Scorer::SlotPair, 8, ScoreKind::Behind },
});
static_assert(kScoringRows.size() == 20);

}  // namespace rounds
