// The contract's rules: which cells make a pick, the count-down of a signing, and the rookie's story.
#include "contracts/contract.h"

#include "forms/errors.h"

#include <gtest/gtest.h>

#include <string>

using namespace contracts;

TEST(Contract, OnlyAClubNameInAnOfferRowMakesAPick) {
    struct Case {
        int row;
        int col;
        const char* text;
        bool picks;
    };
    const Case cases[] = {
        {1, 3, "West Coburg", true},
        {16, 3, "Broadview", true},
        {5, 3, "Port Melbourne", true},   // a club of another league
        {0, 3, "Choice", false},          // the heading
        {5, 0, "Team 5", false},          // the row label
        {5, 1, "2500", false},            // an offer
        {5, 2, "2", false},               // seasons
        {5, 3, "", false},                // an empty grid after a load
        {5, 3, "32000", false},           // any league's amount
        {5, 3, "5", false},
        {5, 1, "West Coburg", false},     // a name outside the club column
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picksAnOffer(c.row, c.col, c.text), c.picks) << c.row << "," << c.col << " " << c.text;
    }
}

TEST(Contract, ASigningCountsTwentySixRoundsASeason) {
    EXPECT_EQ(contractRounds("1"), "26");
    EXPECT_EQ(contractRounds("3"), "78");
    EXPECT_EQ(contractRounds("5"), "130");
    EXPECT_THROW(contractRounds(""), forms::FieldError);
}

TEST(Contract, RunsWhileRoundsAreLeftAndTheFirstIsSignedBeforeAnyLocalMatch) {
    EXPECT_FALSE(contractRunning("0"));
    EXPECT_TRUE(contractRunning("1"));
    EXPECT_TRUE(contractRunning("130"));
    EXPECT_TRUE(isFirstContract("0"));
    EXPECT_TRUE(isFirstContract("0.0"));
    EXPECT_FALSE(isFirstContract("1"));
}

TEST(Contract, TheRookieStoryNamesThePlayerAndHisClubAtFourteenInTheLocalReserves) {
    const career::Story story = rookieSigningStory("Sam Jones", "Lalor");
    EXPECT_EQ(story.headline, "Rookie Sam Jones Signs With Lalor");
    EXPECT_EQ(story.text,
              "14-year-old Sam Jones has today confirmed his signing with Local Reserves team, Lalor. He becomes the "
              "youngest player to ever be payed for playing football, and is expected to eventually make his mark at "
              "the top level in years to come. Experts are dubbing him the next big 'Veltrick'...");
}
