// The league movements as data: each move's leagues in the order they are tested, and each one's settings.
#pragma once

#include "contracts/clubs_table.h"
#include "contracts/leagueSeasonSetup.h"
#include "contracts/leagues_table.h"

#include <array>
#include <span>
#include <string_view>

namespace contracts {

enum class Level { LocalReserves, LocalFirsts, State, AFL };

// The leagues as the set-ups write them; the State league's clubs come from the player's home state.
struct LevelSettings {
    Level level;
    std::string_view text;
    std::string_view offersTitle;
    OfferScale offers;
    const ClubList* clubs;
};
inline constexpr auto kLevels = std::to_array<LevelSettings>({
    {Level::LocalReserves, "Local Reserves", "LOCAL RESERVES CLUB OFFERS", kLocalReservesOffers,                             &kLocalReservesClubs},
    {Level::LocalFirsts,   "Local Firsts",   "LOCAL FIRSTS CLUB OFFERS",   {"4000", "5000", "6000", "7000", "8000", "3000"},    &kLocalFirstsClubs},
    {Level::State,         "State",          "STATE CLUB OFFERS",          {"8000", "10000", "12000", "14000", "16000", "6000"}, nullptr},
    {Level::AFL,           "AFL",            "AFL CLUB OFFERS",            {"16000", "20000", "24000", "28000", "32000", "12000"}, &kAFLClubs},
});

// A league entered has its list rotated into the slots; a league that goes on permutes its own slots.
enum class SlotRuleKind { Rotation, Permutation };

// One set-up of a move: it acts when the player's league is `from`, and forms a season of `to`.
struct MovementRow {
    Level from;
    Level to;
    int seasonsRange;
    SlotRuleKind slots;
    const OfferDrawOrder* offerDraws;
    CaptionsStep captions;
};

// Each move's rows in the order their leagues are tested; every row leaves the player in a league that
// no later row of its move tests, so one move forms one season at most.
inline constexpr auto kPromotionRows = std::to_array<MovementRow>({
    {Level::LocalFirsts,   Level::State,         4, SlotRuleKind::Rotation,    &kRowSixteenFirst, CaptionsStep::BeforeFixture},
    {Level::LocalReserves, Level::LocalFirsts,   3, SlotRuleKind::Rotation,    &kRowSixteenFirst, CaptionsStep::AfterFixture},
});
inline constexpr auto kStayRows = std::to_array<MovementRow>({
    {Level::AFL,           Level::AFL,           5, SlotRuleKind::Permutation, &kRowSixteenFirst, CaptionsStep::BeforeFixture},
    {Level::State,         Level::State,         4, SlotRuleKind::Permutation, &kRowSixteenFirst, CaptionsStep::BeforeFixture},
    {Level::LocalFirsts,   Level::LocalFirsts,   3, SlotRuleKind::Permutation, &kInDrawOrder,     CaptionsStep::BeforeFixture},
    {Level::LocalReserves, Level::LocalReserves, 3, SlotRuleKind::Permutation, &kInDrawOrder,     CaptionsStep::BeforeFixture},
});
inline constexpr auto kDemotionRows = std::to_array<MovementRow>({
    {Level::LocalFirsts,   Level::LocalReserves, 2, SlotRuleKind::Rotation,    &kInDrawOrder,     CaptionsStep::BeforeFixture},
    {Level::State,         Level::LocalFirsts,   3, SlotRuleKind::Rotation,    &kInDrawOrder,     CaptionsStep::BeforeFixture},
    {Level::AFL,           Level::State,         4, SlotRuleKind::Rotation,    &kRowSixteenFirst, CaptionsStep::BeforeFixture},
});

namespace detail {

constexpr bool levelsInEnumOrder() {
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        if (static_cast<std::size_t>(kLevels[i].level) != i) {
            return false;
        }
    }
    return kLevels.size() == static_cast<std::size_t>(Level::AFL) + 1;
}

// No row's league is tested again by a later row of its move (a stay's league is never another's).
constexpr bool movesOneLeagueAtMost(std::span<const MovementRow> rows) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t later = row + 1; later < rows.size(); ++later) {
            if (rows[later].from == rows[row].to) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace detail

static_assert(detail::levelsInEnumOrder());
static_assert(detail::movesOneLeagueAtMost(kPromotionRows));
static_assert(detail::movesOneLeagueAtMost(kStayRows));
static_assert(detail::movesOneLeagueAtMost(kDemotionRows));

}  // namespace contracts
