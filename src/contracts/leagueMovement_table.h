// The league movements as data: each move's leagues in the order they are tested, and each one's settings.
#pragma once

#include "app/league.h"
#include "contracts/clubs_table.h"
#include "contracts/leagueSeasonSetup.h"

#include <array>
#include <span>
#include <string_view>

namespace contracts {

// A league entered has its list rotated into the slots; a league that goes on permutes its own slots.
enum class SlotRuleKind { Rotation, Permutation };

// One set-up of a move: it acts when the player's league is `from`, and forms a season of `to`.
struct MovementRow {
    app::League from;
    app::League to;
    int seasonsRange;
    SlotRuleKind slots;
    const OfferDrawOrder* offerDraws;
    CaptionsStep captions;
};

// Each move's rows in the order their leagues are tested; every row leaves the player in a league that
// no later row of its move tests, so one move forms one season at most.
inline constexpr auto kPromotionRows = std::to_array<MovementRow>({
    {app::League::LocalFirsts,   app::League::State,         4, SlotRuleKind::Rotation,    &kRowSixteenFirst, CaptionsStep::BeforeFixture},
    {app::League::LocalReserves, app::League::LocalFirsts,   3, SlotRuleKind::Rotation,    &kRowSixteenFirst, CaptionsStep::AfterFixture},
});
inline constexpr auto kStayRows = std::to_array<MovementRow>({
    {app::League::AFL,           app::League::AFL,           5, SlotRuleKind::Permutation, &kRowSixteenFirst, CaptionsStep::BeforeFixture},
    {app::League::State,         app::League::State,         4, SlotRuleKind::Permutation, &kRowSixteenFirst, CaptionsStep::BeforeFixture},
    {app::League::LocalFirsts,   app::League::LocalFirsts,   3, SlotRuleKind::Permutation, &kInDrawOrder,     CaptionsStep::BeforeFixture},
    {app::League::LocalReserves, app::League::LocalReserves, 3, SlotRuleKind::Permutation, &kInDrawOrder,     CaptionsStep::BeforeFixture},
});
inline constexpr auto kDemotionRows = std::to_array<MovementRow>({
    {app::League::LocalFirsts,   app::League::LocalReserves, 2, SlotRuleKind::Rotation,    &kInDrawOrder,     CaptionsStep::BeforeFixture},
    {app::League::State,         app::League::LocalFirsts,   3, SlotRuleKind::Rotation,    &kInDrawOrder,     CaptionsStep::BeforeFixture},
    {app::League::AFL,           app::League::State,         4, SlotRuleKind::Rotation,    &kRowSixteenFirst, CaptionsStep::BeforeFixture},
});

namespace detail {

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

static_assert(detail::movesOneLeagueAtMost(kPromotionRows));
static_assert(detail::movesOneLeagueAtMost(kStayRows));
static_assert(detail::movesOneLeagueAtMost(kDemotionRows));

}  // namespace contracts
