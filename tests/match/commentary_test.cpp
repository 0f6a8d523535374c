// The commentary: bands by the projected disposals or the match rating, and the sentence around the name.
#include "match/commentary.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace match {
namespace {

TEST(Commentary, BandsEarlyQuartersOnTheProjectedDisposals) {
    struct Case {
        double quarter;
        double disposals;
        int band;
    };
    const std::vector<Case> cases{
        {1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {1, 4, 3}, {1, 5, 4}, {1, 7, 4}, {1, 8, 5}, {1, 9, 6},
        {2, 2, 1}, {2, 3, 2}, {2, 9, 3}, {2, 10, 4}, {2, 17, 5}, {2, 18, 6},
        // 1.33 x d: a shared bound belongs to the lower band.
        {3, 3, 1}, {3, 4, 2}, {3, 7, 2}, {3, 8, 3}, {3, 15, 3}, {3, 16, 4}, {3, 22, 4}, {3, 23, 5}, {3, 27, 5},
        {3, 28, 6},
        // Where two bands hold (4 x 1.125 = 4.5), the later one stands.
        {1, 1.125, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(commentaryBand(c.quarter, c.disposals, 0), c.band) << "quarter " << c.quarter << ", " << c.disposals;
    }
}

TEST(Commentary, BandsTheMatchOnItsRatingWithOnlyTenInTheTopBand) {
    const std::vector<std::pair<double, int>> cases{
        {0, 1}, {2.4, 1}, {2.5, 2}, {4.9, 2}, {5.0, 3}, {7.4, 3}, {7.5, 4}, {8.9, 4}, {9.0, 5}, {9.9, 5}, {10, 6},
        {2.45, 2},
    };
    for (const auto& [rating, band] : cases) {
        EXPECT_EQ(commentaryBand(4, 99, rating), band) << rating;
    }
    EXPECT_EQ(commentaryBand(5, 10, 5), std::nullopt);
    EXPECT_EQ(commentaryBand(0, 10, 5), std::nullopt);
}

TEST(Commentary, SetsTheNameIntoTheDrawnSentenceOfTheBand) {
    EXPECT_EQ(commentarySentence(1, 1, 3, "Jack Smith"),
              "Poor footballing performance that quarter by Jack Smith. He'll be hoping to improve, otherwise he may "
              "find himself on the bench.");
    EXPECT_EQ(commentarySentence(2, 5, 3, "Jack"),
              "Brilliant quarter there by Jack, he's really dominated the game so far and will be causing the "
              "oppostion coach problems.");
    EXPECT_EQ(commentarySentence(3, 6, 2, "Jack"),
              "Jack played a magical quarter of football there! You wont see much better than that, what a star!");
    // The same draw gives the same sentence in quarters 1 to 3.
    EXPECT_EQ(commentarySentence(1, 4, 1, "Jack"), commentarySentence(3, 4, 1, "Jack"));
    // The fourth quarter speaks of the whole match.
    EXPECT_EQ(commentarySentence(4, 1, 1, "Jack").substr(0, 25), "Jack had a terrible day t");
    EXPECT_EQ(commentarySentence(4, 6, 1, "Jack"),
              "Jack! What a match! He could do no wrong and its no wonder he had so many different opponents. Mark "
              "him down for Best on Ground now!");
    EXPECT_EQ(commentarySentence(4, 6, 3, "Jack"),
              "That truly was a SPECTACULAR match of hoofle from Jack! If he keeps that level of play for the rest "
              "of the season, he could very well end up with an award or two!");
}

}  // namespace
}  // namespace match
