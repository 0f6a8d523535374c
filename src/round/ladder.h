// The league table and the ladder: each slot's season tally from the round's results, and the sorted ladder grid.
#pragma once

#include "round/constants.h"
#include "round/fixture.h"
#include "round/frmLadderStats.h"
#include "round/game.h"

#include <array>
#include <bitset>
#include <span>
#include <string>
#include <string_view>

namespace rounds {

// One slot's home-and-away season so far.
struct SlotTally {
    double wins = 0;
    double draws = 0;
    double losses = 0;
    double pointsFor = 0;
    double against = 0;
    friend bool operator==(const SlotTally&, const SlotTally&) = default;
};

using LeagueTally = std::array<SlotTally, kClubsInLeague>;
// Which of a slot's figures a credit wrote, indexed by TallyField.
using TallyFigures = std::bitset<kTallyFields>;
// One side's match into its slot's figures: a win only on more points, a loss only on fewer, a draw on
// equal points (compared as numbers, so 9 against 10 is a loss); For and Against whatever the result.
// Returns the figures it wrote: the result's, For and Against.
TallyFigures creditMatch(SlotTally& tally, double own, double opponent);

// The round's `side` of every row credited to every slot whose name is the side's name exactly: a name
// held by two slots credits both, a name held by none (a trailing space is enough) credits nothing.
// Returns, for each slot, the figures written.
std::array<TallyFigures, kClubsInLeague> tallySide(std::span<const PlayedRow> rows, Side side,
                                                   const SlotNames& slots, LeagueTally& tally);

// The ladder's "%": For / Against x 100 in the pattern "###.0". A club that has conceded nothing
// counts Against as 1, so the ladder never divides by zero.
std::string ladderPercentage(double pointsFor, double against);
// Four points a win and two a draw.
double ladderPoints(double wins, double draws);

// LadderStats: the round screen's eight matches, first-named sides then second-named sides, into the
// league table of frmLadderStats. The week close runs it after each
// home-and-away round, before the ladder.
void LadderStats();

// The week close's ladder counts the round being closed as played; the career load's counts the rounds
// the file holds, and leaves "%" alone while slot 1 has scored nothing.
enum class LadderBuild { WeekClose, CareerLoad };

// Ladder: rebuilds frmLadder.grdLadder from the league table: the clubs and their figures in slot order,
// then three stable sorts (For, "%", Points, each greatest first), then its frame: widths, headings, places.
void Ladder(LadderBuild build = LadderBuild::WeekClose);

}  // namespace rounds
