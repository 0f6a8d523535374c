// Whose pick it is, and which figures each pick's window takes.
#include "draft/draftPick.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DraftPicks, EachPlaceMakesOnePickARoundOfSixteen) {
    struct Case {
        int pick, place, round;
    };
    const std::vector<Case> cases = {{1, 1, 1}, {16, 16, 1}, {17, 1, 2}, {33, 1, 3}, {49, 1, 4}, {65, 1, 5}, {80, 16, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(draft::pickingPlace(c.pick), c.place) << c.pick;
        EXPECT_EQ(draft::draftRound(c.pick), c.round) << c.pick;
    }
}

TEST(DraftPicks, WindowsTakeThePlayerOnlyWithinEveryBound) {
    struct Case {
        int pick;
        draft::DraftFigures figures;
        bool drafted;
    };
    const std::vector<Case> cases = {
        // The first pick wants a perfect rating and ignores the coin.
        {1, {5, 200, 8.1, 0}, true},
        {1, {5, 200, 8.0, 1}, false},
        {1, {5, 199, 8.1, 1}, false},
        {1, {6, 200, 8.1, 1}, false},
        // Above 185 for picks 2 to 5, and the coin must come up.
        {2, {10, 185, 7.6, 1}, false},
        {2, {10, 186, 7.6, 1}, true},
        {5, {10, 186, 7.6, 0}, false},
        {6, {10, 186, 7.6, 1}, true},
        // A rank of 70 meets no window before the last pick.
        {79, {70, 200, 9.9, 1}, false},
        {79, {69, 121, 6.4, 1}, true},
        // An average of 6.3 is enough up to pick 64, not after it.
        {49, {60, 150, 6.3, 1}, true},
        {65, {60, 150, 6.3, 1}, false},
        {80, {70, 1, 0, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(draft::passes(draft::draftWindow(c.pick), c.figures), c.drafted) << "pick " << c.pick;
    }
    EXPECT_EQ(draft::draftWindow(1).wage, "32000");
    EXPECT_EQ(draft::draftWindow(80).wage, "14000");
}

}  // namespace
