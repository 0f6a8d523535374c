// The one procedure behind every position engine: two halves over a band table, then the behinds.
#include "match/positionEngine.h"

#include "forms/assert.h"
#include "forms/numtext.h"
#include "match/engineLadders_table.h"
#include "match/positionBands_table.h"
#include "match/positions_table.h"

#include <algorithm>
#include <span>
#include <string>

namespace match {

namespace {

// Disposals and goals are written with "#0", behinds with "0": both round halves away from zero.
constexpr std::string_view kFigurePattern = "#0";
constexpr std::string_view kBehindPattern = "0";

struct EngineTables {
    const BandTable& bands;
    const Ladder& goalLadder;
};

EngineTables fullBackTables() { return {kFullBackBands, kBackGoalLadder}; }
EngineTables backFlankTables() { return {kBackFlankBands, kBackGoalLadder}; }
EngineTables midfieldTables() { return {kMidfieldBands, kBackGoalLadder}; }
EngineTables forwardFlankTables() { return {kForwardFlankBands, kForwardGoalLadder}; }
EngineTables fullForwardTables() { return {kFullForwardBands, kForwardGoalLadder}; }

EngineTables tablesFor(PositionGroup group) {
    switch (group) {
    case PositionGroup::FullBack: return fullBackTables();
    case PositionGroup::BackFlank: return backFlankTables();
    case PositionGroup::Midfield: return midfieldTables();
    case PositionGroup::ForwardFlank: return forwardFlankTables();
    case PositionGroup::FullForward: return fullForwardTables();
    }
    VELTRICK_ASSERT(!"unknown position group");
}

// The row whose (above, atMost] holds the value, or none; bands and ladder steps alike.
template <typename Row>
const Row* findRow(std::span<const Row> rows, double value) {
    auto found = std::ranges::find_if(rows, [value](const Row& row) { return row.above < value && value <= row.atMost; });
    return found == rows.end() ? nullptr : &*found;
}

// The figure goes through the pattern the match screen writes it with, so halves round as the game shows them.
int wholeFigure(double value, std::string_view pattern) {
    const std::optional<double> figure = forms::parseNumber(forms::formatNumber(value, pattern));
    VELTRICK_ASSERT(figure.has_value());
    return static_cast<int>(*figure);
}

int ladderFigure(int base, const Ladder& ladder, int roll) {
    const LadderStep* step = findRow(std::span<const LadderStep>(ladder), roll);
    VELTRICK_ASSERT(step != nullptr);
    return wholeFigure(base * step->multiplier, kFigurePattern);
}

// One half of the engine. Its two rolls are drawn, each after a reseed, before any band is
// tested and whether or not one holds the rating, so a replay sees the same draws at every rating.
void runHalf(std::span<const OverallBand> bands, const Ladder& goalLadder, double overallRating,
             PlayerMatchLine& line, forms::Random& random) {
    random.reseed();
    const int disposalRoll = random.draw(kLadderRollSides);
    random.reseed();
    const int goalRoll = random.draw(kLadderRollSides);

    const OverallBand* band = findRow(bands, overallRating);
    if (band == nullptr) {
        return;
    }
    line.disposals = ladderFigure(band->baseDisposals, kDisposalLadder, disposalRoll);
    line.goals = ladderFigure(band->baseGoals, goalLadder, goalRoll);
}

}  // namespace

std::optional<PositionGroup> positionGroupOf(std::string_view position) {
    auto found = std::ranges::find(kPositions, position, &PositionEntry::text);
    if (found == kPositions.end()) {
        return std::nullopt;
    }
    return found->group;
}

PlayerMatchLine positionEngine(PositionGroup group, double overallRating, PlayerMatchLine entry,
                               forms::Random& random) {
    const EngineTables tables = tablesFor(group);
    const std::span<const OverallBand> bands(tables.bands);
    PlayerMatchLine line = entry;

    runHalf(bands.first(kBandsPerHalf), tables.goalLadder, overallRating, line, random);
    runHalf(bands.subspan(kBandsPerHalf), tables.goalLadder, overallRating, line, random);

    // The behinds follow the goals as written, already rounded, not the ladder's raw product.
    random.reseed();
    const int behindRoll = random.draw(kBehindRollSides);
    line.behinds = wholeFigure(line.goals * kBehindLadder[behindRoll - 1].multiplier, kBehindPattern);
    return line;
}

}  // namespace match
