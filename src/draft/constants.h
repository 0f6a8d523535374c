// The draft camp's and the draft's numbers.
#pragma once

namespace draft {

// A test's table: two halves by match-rating average, six bands of the overall rating, five rolls.
inline constexpr int kRatingHalves = 2;
inline constexpr int kOverallBands = 6;
inline constexpr int kRolls = 5;
inline constexpr int kTableCells = kRatingHalves * kOverallBands * kRolls;
inline constexpr int kCommentBands = 6;
inline constexpr int kCampTestCount = 6;
inline constexpr int kWelcomeTexts = 3;

// The camp's stages: the introduction, the six tests, the conclusion.
inline constexpr int kIntroduction = 0;
inline constexpr int kConclusion = 7;

// Ranks run from 1, the best of the camp, to 70.
inline constexpr int kBestRank = 1;
inline constexpr int kWorstRank = 70;

// The match-rating average is written with one decimal: at most 7.1 takes the first half, at least 7.2 the second.
inline constexpr double kFirstHalfTop = 7.1;
inline constexpr double kSecondHalfBottom = 7.2;

// A running skill below this always moves a rank up the board (the jitter's sign is forced to plus).
inline constexpr double kJitterSignRunning = 150;
inline constexpr int kJitterSizes = 3;

}  // namespace draft
