// The match clock's scoring roll: which of the 120 values scores what for whom in a minute.
#pragma once

#include <array>

namespace match {

enum class Scorer {
    SideOne,   // the first-named club
    SideTwo,   // the second-named club
    SlotPair,  // whichever club of the match holds TeamSlot 2k - 1 or 2k
    Star,      // the player's club, while he is fit and rated high enough
};
enum class ScoreKind { Goal, Behind };

struct ScoringRow {
    int low;   // inclusive
    int high;  // inclusive
    Scorer scorer;
    int slotPair;        // 1..8 for Scorer::SlotPair
    ScoreKind kind;
    double starRating;   // Scorer::Star: the rating needed
    bool starExact;      // the rating must be exactly that, not at least
};

// Every row is tested on every roll. 35 lies in both of slot pair 1's rows on purpose: a club in
// TeamSlot 1 or 2 kicks a goal and a behind in the same minute on it. Side One owns one behind
// value more than side Two. Rolls 105 to 120 score nothing.
inline constexpr auto kScoringRows = std::to_array<ScoringRow>({
    {   1,   8, Scorer::SideOne,  0, ScoreKind::Goal,     0, false },
    {   9,  14, Scorer::SideOne,  0, ScoreKind::Behind,   0, false },
    {  15,  22, Scorer::SideTwo,  0, ScoreKind::Goal,     0, false },
    {  23,  27, Scorer::SideTwo,  0, ScoreKind::Behind,   0, false },
    {  28,  35, Scorer::SlotPair, 1, ScoreKind::Goal,     0, false },
    {  35,  42, Scorer::SlotPair, 1, ScoreKind::Behind,   0, false },
    {  43,  49, Scorer::SlotPair, 2, ScoreKind::Goal,     0, false },
    {  50,  56, Scorer::SlotPair, 2, ScoreKind::Behind,   0, false },
    {  57,  62, Scorer::SlotPair, 3, ScoreKind::Goal,     0, false },
    {  63,  68, Scorer::SlotPair, 3, ScoreKind::Behind,   0, false },
    {  69,  73, Scorer::SlotPair, 4, ScoreKind::Goal,     0, false },
    {  74,  78, Scorer::SlotPair, 4, ScoreKind::Behind,   0, false },
    {  79,  82, Scorer::SlotPair, 5, ScoreKind::Goal,     0, false },
    {  83,  86, Scorer::SlotPair, 5, ScoreKind::Behind,   0, false },
    {  87,  89, Scorer::SlotPair, 6, ScoreKind::Goal,     0, false },
    {  90,  92, Scorer::SlotPair, 6, ScoreKind::Behind,   0, false },
    {  93,  94, Scorer::SlotPair, 7, ScoreKind::Goal,     0, false },
    {  95,  96, Scorer::SlotPair, 7, ScoreKind::Behind,   0, false },
    {  97,  97, Scorer::SlotPair, 8, ScoreKind::Goal,     0, false },
    {  98,  98, Scorer::SlotPair, 8, ScoreKind::Behind,   0, false },
    {  99,  99, Scorer::Star,     0, ScoreKind::Goal,   100, false },
    { 100, 101, Scorer::Star,     0, ScoreKind::Goal,   150, false },
    { 102, 104, Scorer::Star,     0, ScoreKind::Goal,   200, true  },
});
static_assert(kScoringRows.size() == 23);

}  // namespace match
