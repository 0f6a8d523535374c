// The step ladders every position engine shares: disposals and goals by a roll of 1 to 50, behinds by a roll of 1 to 15.
#pragma once

#include <array>
#include <cstddef>

namespace match {

// A roll lies in the step when above < roll <= atMost; the multiplier scales the band's base figure.
struct LadderStep {
    int above;
    int atMost;
    double multiplier;
};

using Ladder = std::array<LadderStep, 13>;

// Steps from the top roll down, so each ladder reads as the game tests it.
constexpr bool coversRollsOneTo(const Ladder& ladder, int topRoll) {
    if (ladder.front().atMost != topRoll || ladder.back().above != 0) {
        return false;
    }
    for (std::size_t i = 1; i < ladder.size(); ++i) {
        if (ladder[i].atMost != ladder[i - 1].above || ladder[i].above >= ladder[i].atMost) {
            return false;
        }
    }
    return true;
}

// The top step's multiplier of 1 writes the base itself.
inline constexpr Ladder kDisposalLadder{{
    //  above  atMost  multiplier
    {   44,    50,     1.0  },
    {   39,    44,     0.95 },
    {   35,    39,     0.9  },
    {   31,    35,     0.85 },
    {   27,    31,     0.8  },
    {   23,    27,     0.75 },
    {   19,    23,     0.7  },
    {   16,    19,     0.65 },
    {   13,    16,     0.6  },
    {   10,    13,     0.55 },
    {    7,    10,     0.5  },
    {    4,     7,     0.45 },
    {    0,     4,     0.4  },
}};

// Back line and midfield: a goal is rare, so every roll of 35 or less scores a tenth of the base.
inline constexpr Ladder kBackGoalLadder{{
    //  above  atMost  multiplier
    {   48,    50,     1.0 },
    {   46,    48,     0.7 },
    {   44,    46,     0.6 },
    {   41,    44,     0.5 },
    {   38,    41,     0.3 },
    {   35,    38,     0.2 },
    {   32,    35,     0.1 },
    {   25,    32,     0.1 },
    {   17,    25,     0.1 },
    {   10,    17,     0.1 },
    {    6,    10,     0.1 },
    {    2,     6,     0.1 },
    {    0,     2,     0.1 },
}};

// Forward line: its steps part from the disposal ladder's from the third step down.
inline constexpr Ladder kForwardGoalLadder{{
    //  above  atMost  multiplier
    {   44,    50,     1.0 },
    {   39,    44,     0.9 },
    {   34,    39,     0.8 },
    {   30,    34,     0.7 },
    {   26,    30,     0.6 },
    {   22,    26,     0.5 },
    {   18,    22,     0.4 },
    {   14,    18,     0.3 },
    {   10,    14,     0.2 },
    {    8,    10,     0.1 },
    {    4,     8,     0.1 },
    {    2,     4,     0.1 },
    {    0,     2,     0.1 },
}};

// The disposal and goal rolls run from 1 to the top of their ladders.
inline constexpr int kLadderRollSides = kDisposalLadder.front().atMost;

static_assert(coversRollsOneTo(kDisposalLadder, kLadderRollSides));
static_assert(coversRollsOneTo(kBackGoalLadder, kLadderRollSides));
static_assert(coversRollsOneTo(kForwardGoalLadder, kLadderRollSides));

struct BehindStep {
    int roll;
    double multiplier;
};

// Behinds are the goals times the entry of a roll of 1 to 15. The ladder stops rising at 2:
// the rolls 11 to 15 fall back to a fifth, like roll 1.
inline constexpr std::array<BehindStep, 15> kBehindLadder{{
    // roll  multiplier
    {   1,   0.2 },
    {   2,   0.4 },
    {   3,   0.6 },
    {   4,   0.8 },
    {   5,   1.0 },
    {   6,   1.2 },
    {   7,   1.4 },
    {   8,   1.6 },
    {   9,   1.8 },
    {  10,   2.0 },
    {  11,   0.2 },
    {  12,   0.2 },
    {  13,   0.2 },
    {  14,   0.2 },
    {  15,   0.2 },
}};

inline constexpr int kBehindRollSides = static_cast<int>(kBehindLadder.size());

constexpr bool rollsInOrder(const std::array<BehindStep, 15>& ladder) {
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        if (ladder[i].roll != static_cast<int>(i) + 1) {
            return false;
        }
    }
    return true;
}
static_assert(rollsInOrder(kBehindLadder));

}  // namespace match
