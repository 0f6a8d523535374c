// The change of position's rules: the 13 texts exactly, and the two-point cost with its floor.
#include "career/positionChange.h"

#include <gtest/gtest.h>

#include <array>

// Feeds spellings and skill levels straight to two rule functions, with no game behind them.
// Besides the empty text, the refused spellings miss a real one by case, a blank or a hyphen.
TEST(PositionChange, OnlyThePositionTextsExactlyAreAccepted) {
    for (const char* text : {"Centre", "Ruck Rover", "Centre-Half-Forward", "Full Back", "Back Pocket"}) {
        EXPECT_TRUE(career::isPositionText(text)) << text;
    }
    for (const char* text :
         {"", "full back", "Full back", "Full  Back", " Full Back", "Centre Half Forward", "Ruck-Rover"}) {
        EXPECT_FALSE(career::isPositionText(text)) << '"' << text << '"';
    }
}

TEST(PositionChange, EachSkillLosesTwoPointsButNeverGoesBelowOne) {
    struct Case {
        double skill;
        double after;
    };
    // The floor comes after the subtraction: 3 lands on 1 by itself, while 2.5 falls to 0.5 and is
    // raised to 1.
    const std::array cases = {Case{50, 48}, Case{60, 58}, Case{100, 98}, Case{4, 2},
                              Case{3, 1},   Case{2, 1},   Case{1, 1},    Case{2.5, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(career::skillAfterPositionChange(c.skill), c.after) << c.skill;
    }
}
