// The league table's tally of a round and the ladder rebuilt from it.
#include "round/ladder.h"

#include "app/shape.h"
#include "app/sharedFields.h"
#include "career/careerFields.h"
#include "contracts/constants.h"
#include "contracts/leagueSeasonSetup.h"
#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/registry.h"
#include "round/frmLadder.h"
#include "round/frmLadderStats.h"
#include "round/frmMatchRound.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace rounds {

using forms::Label;

namespace {

// The five figures of a slot (TallyField), in the order the ladder's columns 3 to 7 show them, after
// Played.
using Figure = TallyField;
inline constexpr int kFirstTallyColumn = contracts::kLadderPlayedColumn + 1;
inline constexpr int kPercentageColumn = 8;
inline constexpr int kPointsColumn = 9;
inline constexpr int kForColumn = kFirstTallyColumn + static_cast<int>(Figure::For);
inline constexpr int kPointsPerWin = 4;
inline constexpr int kPointsPerDraw = 2;
inline constexpr double kPercent = 100;
// A club that has conceded nothing is rated as if it had conceded one point.
inline constexpr double kLeastAgainst = 1;

// LadderOrder: each pass keeps equal rows in the order the previous pass left them, so the last key
// counts most: Points, then the "%" text, then For, then slot order.
inline constexpr auto kSortKeys = std::to_array<int>({kForColumn, kPercentageColumn, kPointsColumn});

// Slots counted from 0 here. The tally screen is found once by each caller, not for every figure.
Label& slotFigure(FrmLadderStats& stats, std::size_t slot, Figure figure) {
    return stats.tally(static_cast<int>(slot) + 1, figure);
}

SlotTally readTally(FrmLadderStats& stats, std::size_t slot) {
    return {.wins = slotFigure(stats, slot, Figure::Wins).number(),
            .draws = slotFigure(stats, slot, Figure::Draws).number(),
            .losses = slotFigure(stats, slot, Figure::Losses).number(),
            .pointsFor = slotFigure(stats, slot, Figure::For).number(),
            .against = slotFigure(stats, slot, Figure::Against).number()};
}

// Only the figures a credit wrote are put back as text: the others keep their captions exactly as
// they stand (a loaded "7.0" stays "7.0" through a week in which that figure did not move).
void writeTally(FrmLadderStats& stats, std::size_t slot, const SlotTally& tally, const TallyFigures& written) {
    const auto put = [&](Figure figure, double value) {
        if (written[static_cast<std::size_t>(figure)]) {
            slotFigure(stats, slot, figure).setCaption(forms::plainText(value));
        }
    };
    put(Figure::Wins, tally.wins);
    put(Figure::Draws, tally.draws);
    put(Figure::Losses, tally.losses);
    put(Figure::For, tally.pointsFor);
    put(Figure::Against, tally.against);
}

TallyFigures figures(std::initializer_list<Figure> list) {
    TallyFigures set;
    for (Figure figure : list) {
        set.set(static_cast<std::size_t>(figure));
    }
    return set;
}

}  // namespace

TallyFigures creditMatch(SlotTally& tally, double own, double opponent) {
    TallyFigures written = figures({Figure::For, Figure::Against});
    if (own > opponent) {
        tally.wins += 1;
        written.set(static_cast<std::size_t>(Figure::Wins));
    }
    if (own == opponent) {
        tally.draws += 1;
        written.set(static_cast<std::size_t>(Figure::Draws));
    }
    if (own < opponent) {
        tally.losses += 1;
        written.set(static_cast<std::size_t>(Figure::Losses));
    }
    tally.pointsFor += own;
    tally.against += opponent;
    return written;
}

std::array<TallyFigures, kClubsInLeague> tallySide(std::span<const PlayedRow> rows, Side side,
                                                   const SlotNames& slots, LeagueTally& tally) {
    std::array<TallyFigures, kClubsInLeague> changed{};
    for (const PlayedRow& row : rows) {
        const std::string& name = side == One ? row.one : row.two;
        const double own = side == One ? row.pointsOne : row.pointsTwo;
        const double opponent = side == One ? row.pointsTwo : row.pointsOne;
        // Every slot is tested, also after one has matched.
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            if (slots[slot] == name) {
                changed[slot] |= creditMatch(tally[slot], own, opponent);
            }
        }
    }
    return changed;
}

std::string ladderPercentage(double pointsFor, double against) {
    return forms::formatNumber(pointsFor / std::max(against, kLeastAgainst) * kPercent, "###.0");
}

double ladderPoints(double wins, double draws) {
    return kPointsPerWin * wins + kPointsPerDraw * draws;
}

void LadderStats() {
    std::array<PlayedRow, kMatchRows> rows;
    for (int n = 1; n <= kMatchRows; ++n) {
        MatchRow& fields = frmMatchRound().row(n);
        rows[static_cast<std::size_t>(n - 1)] = {fields.lblTeamOne.caption(), fields.lblTeamTwo.caption(),
                                                 fields.lblPointsOne.number(), fields.lblPointsTwo.number()};
    }
    const SlotNames slots = app::slotOrder();
    FrmLadderStats& stats = frmLadderStats();
    LeagueTally tally;
    for (std::size_t slot = 0; slot < tally.size(); ++slot) {
        tally[slot] = readTally(stats, slot);
    }
    std::array<TallyFigures, kClubsInLeague> changed{};
    for (Side side : {One, Two}) {
        const auto credited = tallySide(rows, side, slots, tally);
        std::transform(changed.begin(), changed.end(), credited.begin(), changed.begin(), std::bit_or<>());
    }
    // Only the figures a credit wrote are written back; every other caption stays untouched.
    for (std::size_t slot = 0; slot < tally.size(); ++slot) {
        writeTally(stats, slot, tally[slot], changed[slot]);
    }
}

void Ladder(LadderBuild build) {
    forms::Grid& ladder = frmLadder().grdLadder;
    const double roundsCompleted = career::roundsCompleted();
    const double played = build == LadderBuild::WeekClose ? roundsCompleted + 1 : roundsCompleted;
    FrmLadderStats& stats = frmLadderStats();
    // A loaded career whose slot 1 has scored nothing keeps the "%" column as it stood.
    const bool withPercentage = build == LadderBuild::WeekClose || slotFigure(stats, 0, Figure::For).number() != 0;
    for (std::size_t slot = 0; slot < app::kSlotWords.size(); ++slot) {
        const int row = static_cast<int>(slot) + 1;
        ladder.setCell(row, contracts::kLadderTeamColumn, stats.slot(row).caption());
        ladder.setCell(row, contracts::kLadderPlayedColumn, forms::plainText(played));
        for (std::size_t figure = 0; figure < kTallyFields; ++figure) {
            ladder.setCell(row, kFirstTallyColumn + static_cast<int>(figure),
                           slotFigure(stats, slot, static_cast<Figure>(figure)).caption());
        }
        const SlotTally tally = readTally(stats, slot);
        if (withPercentage) {
            ladder.setCell(row, kPercentageColumn, ladderPercentage(tally.pointsFor, tally.against));
        }
        ladder.setCell(row, kPointsColumn, forms::plainText(ladderPoints(tally.wins, tally.draws)));
    }
    for (int key : kSortKeys) {
        ladder.setCol(key);
        ladder.sort(forms::SortOrder::Descending);
    }
    contracts::frameLadder(ladder);
    ladder.setRow(kClubsInLeague);
    ladder.setCol(0);
}

}  // namespace rounds
