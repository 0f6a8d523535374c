// The league movements: each move's rows tested in order, each row one run of the season set-up.
#include "contracts/leagueMovement.h"

#include "career/careerFields.h"
#include "career/frmMain.h"
#include "contracts/leagueMovement_table.h"
#include "contracts/leagueSeasonSetup.h"
#include "contracts/stayPermutation_table.h"
#include "forms/assert.h"
#include "forms/controls.h"
#include "forms/random.h"
#include "forms/registry.h"

#include <algorithm>
#include <string>

namespace contracts {

namespace {

// The player's home state, as the career screen keeps it from the setup or a career file.
std::string homeState() {
    return career::frmMain().lblState.caption();
}

std::span<const MovementRow> rowsOf(LeagueMove move) {
    switch (move) {
    case LeagueMove::Promotion:
        return kPromotionRows;
    case LeagueMove::Stay:
        return kStayRows;
    case LeagueMove::Demotion:
        return kDemotionRows;
    }
    VELTRICK_ASSERT(false && "a league move without rows");
}

SeasonSettings settingsOf(const MovementRow& row) {
    const app::LeagueInfo& to = app::leagueInfo(row.to);
    SeasonSettings settings{
        .offerScale = to.offerScale,
        .seasonsRange = row.seasonsRange,
        .offerDrawOrder = *row.offerDraws,
        // Every set-up names the league of its offers: the title is not saved with the career, so after a
        // load only this keeps a stay from showing another league's heading.
        .offersTitle = to.offersTitle,
        .league = to.text,
        .captions = row.captions,
    };
    if (const ClubList* clubs = kLeagueClubs[static_cast<std::size_t>(row.to)].clubs) {
        settings.clubs = *clubs;
    } else {
        const std::optional<ClubList> stateClubs = stateLeagueClubs(homeState());
        settings.clubs = stateClubs.value_or(ClubList{});
        settings.offerClubs = stateClubs.has_value();
    }
    switch (row.slots) {
    case SlotRuleKind::Rotation:
        settings.slotRule = [](const ClubList& clubs, const SlotOrder&) {
            return slotRotation(clubs, forms::random());
        };
        settings.ladderNames = LadderNames::Clubs;
        break;
    case SlotRuleKind::Permutation:
        settings.slotRule = [](const ClubList&, const SlotOrder& previous) {
            return stayPermutation(previous, forms::random());
        };
        settings.ladderNames = LadderNames::PreviousSlots;
        break;
    }
    return settings;
}

}  // namespace

void moveLeague(LeagueMove move) {
    for (const MovementRow& row : rowsOf(move)) {
        // Read afresh for every row: a row that acted has changed it, which is what stops the later rows.
        if (career::league() == row.from) {
            LeagueSeasonSetup(settingsOf(row));
        }
    }
}

void redrawLeagueOffers() {
    for (const MovementRow& row : kStayRows) {
        if (career::league() == row.from) {
            writeSeasonOffers(settingsOf(row));
        }
    }
}

std::optional<ClubList> stateLeagueClubs(std::string_view homeState) {
    const auto* home = std::ranges::find(kHomeStates, homeState, &HomeState::state);
    if (home == kHomeStates.end()) {
        return std::nullopt;
    }
    return kStateLeagueClubs[static_cast<std::size_t>(home->group - 1)];
}

SlotOrder permuteSlots(const SlotOrder& previous, int p) {
    VELTRICK_ASSERT(p >= 1 && p <= kStayPermutations);
    const StayPermutation& permutation = kStayPermutationTable[static_cast<std::size_t>(p - 1)];
    SlotOrder slots;
    for (int slot = 1; slot <= kClubsPerLeague; ++slot) {
        slots[slot - 1] = previous[permutation[slot - 1] - 1];
    }
    return slots;
}

SlotOrder stayPermutation(const SlotOrder& previous, forms::Random& random) {
    random.reseed();
    return permuteSlots(previous, random.draw(kStayPermutations));
}

}  // namespace contracts
