// How each position plays its quarter: engine group, share, rating and bonus, in the order the positions are tested.
#pragma once

#include "app/shape.h"
#include "match/matchRating.h"
#include "match/positionEngine.h"
#include "match/quarterShare.h"

#include <array>
#include <string_view>

namespace match {

// The back and midfield share: a quarter of the disposals (goals and behinds by the row's divisors),
// moved by -2 to +2; no draw on the goals.
inline constexpr std::array<int, 5> kBackDisposalArms{-2, -1, 0, +1, +2};

struct BackQuarterRow {
    std::string_view position;
    PositionGroup group;
    ShareRule share;
    BackRatingRow rating;
    // One chance in 48 a quarter of a goal on top.
    bool goalBonus;
};

// Goals and behinds divided by 2 every quarter give a back flank or a midfielder about twice an
// engine line's goals over a match: the game's own arithmetic.
inline constexpr ShareRule kFullBackShare{.divisors = {4, 4, 4}, .disposalArms = kBackDisposalArms};
inline constexpr ShareRule kFlankAndMidfieldShare{.divisors = {4, 2, 2}, .disposalArms = kBackDisposalArms};
inline constexpr BackRatingRow kBackRating{.pivot = 10, .lossBelow = 0.5, .gainAbove = 0.2, .tenAtThirtyFive = true};
inline constexpr BackRatingRow kMidfieldRating{.pivot = 15, .lossBelow = 0.33, .gainAbove = 0.25, .tenAtThirtyFive = false};

inline constexpr auto kBackQuarterRows = std::to_array<BackQuarterRow>({
    { "Full Back",        PositionGroup::FullBack,  kFullBackShare,         kBackRating,     true  },
    { "Back Pocket",      PositionGroup::FullBack,  kFullBackShare,         kBackRating,     true  },
    { "Back Flank",       PositionGroup::BackFlank, kFlankAndMidfieldShare, kBackRating,     false },
    { "Centre-Half-Back", PositionGroup::BackFlank, kFlankAndMidfieldShare, kBackRating,     false },
    { "Wing",             PositionGroup::Midfield,  kFlankAndMidfieldShare, kMidfieldRating, false },
    { "Ruck",             PositionGroup::Midfield,  kFlankAndMidfieldShare, kMidfieldRating, false },
    { "Rover",            PositionGroup::Midfield,  kFlankAndMidfieldShare, kMidfieldRating, false },
    { "Ruck Rover",       PositionGroup::Midfield,  kFlankAndMidfieldShare, kMidfieldRating, false },
    { "Centre",           PositionGroup::Midfield,  kFlankAndMidfieldShare, kMidfieldRating, false },
});
static_assert(kBackQuarterRows.size() == 9);

struct ForwardQuarterRow {
    std::string_view position;
    PositionGroup group;
    ShareRule earlyShare;  // quarters 1 to 3
    ShareRule lastShare;   // the fourth quarter
    ForwardRatingRow rating;
};

// The flanks can lose a disposal on roll 2 (the share's floor then steps in) and draw 1..2 on goals;
// the pocket and the full forward never lose one and draw 1..3, whose top arm (+2) the lowest
// leagues do not get: the pocket misses it only in the Local Reserves for quarters 1 to 3.
inline constexpr ShareRule kFlankShare{
    .disposalArms = {0, -1, 0, +1, +2}, .goalRollSides = 2, .goalArms = {0, +1, 0}};
inline constexpr ShareRule kPocketEarlyShare{
    .disposalArms = {0, 0, 0, +1, +2}, .goalRollSides = 3, .goalArms = {0, +1, +2}, .lowLeaguesWithoutTopGoalArm = 1};
inline constexpr ShareRule kPocketAndFullForwardShare{
    .disposalArms = {0, 0, 0, +1, +2}, .goalRollSides = 3, .goalArms = {0, +1, +2}, .lowLeaguesWithoutTopGoalArm = 2};

// The losses per goal are a third of the anchor taken to three decimals, so no goals at all is
// rated 0.001 below nothing.
inline constexpr ForwardRatingRow kFlankRating{3.3, 0.33, 0.165, 1.7, 0.567, 0.85, TopMark::BothCounts, 6};
inline constexpr ForwardRatingRow kPocketRating{1.5, 0.15, 0.075, 3.5, 1.167, 0.5, TopMark::EitherCount, 8};
inline constexpr ForwardRatingRow kFullForwardRating{1.5, 0.15, 0.075, 3.5, 1.167, 0.75, TopMark::EitherCount, 8};

inline constexpr auto kForwardQuarterRows = std::to_array<ForwardQuarterRow>({
    { "Forward Flank",       PositionGroup::ForwardFlank, kFlankShare,       kFlankShare,                kFlankRating       },
    { "Centre-Half-Forward", PositionGroup::ForwardFlank, kFlankShare,       kFlankShare,                kFlankRating       },
    { "Forward Pocket",      PositionGroup::FullForward,  kPocketEarlyShare, kPocketAndFullForwardShare, kPocketRating      },
    { "Full Forward",        PositionGroup::FullForward,  kPocketAndFullForwardShare, kPocketAndFullForwardShare, kFullForwardRating },
});
static_assert(kForwardQuarterRows.size() == 4);

// Every row names one of the game's thirteen positions, and the two tables between them give every
// position a row.
constexpr bool quarterRowsNamePositions() {
    for (const BackQuarterRow& row : kBackQuarterRows) {
        if (!app::isPosition(row.position)) {
            return false;
        }
    }
    for (const ForwardQuarterRow& row : kForwardQuarterRows) {
        if (!app::isPosition(row.position)) {
            return false;
        }
    }
    return kBackQuarterRows.size() + kForwardQuarterRows.size() == app::kPositions.size();
}
static_assert(quarterRowsNamePositions());

}  // namespace match
