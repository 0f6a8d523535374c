// The league table record, never shown: the club in each of the sixteen slots and each slot's season tally.
#pragma once

#include "app/shape.h"
#include "forms/controls.h"
#include "forms/family.h"
#include "forms/form.h"

#include <array>
#include <string_view>

namespace rounds {

enum class TallyField { Wins, Losses, Draws, For, Against };
inline constexpr std::size_t kTallyFields = 5;

// The figure words of the tally's field names, in the order of TallyField; the career file saves the
// tallies figure by figure in this order, so it is permanent.
inline constexpr auto kTallyWords = std::to_array<std::string_view>({"Wins", "Losses", "Draws", "For", "Against"});
static_assert(kTallyWords.size() == kTallyFields && static_cast<std::size_t>(TallyField::Against) + 1 == kTallyFields,
              "one word a figure");

class FrmLadderStats : public forms::Form {
public:
    FrmLadderStats();

    // The club name of slot 1 to 16 (LeagueSlotOrder).
    forms::Label& slot(int slot);
    // One figure of slot 1 to 16's season tally.
    forms::Label& tally(int slot, TallyField field);

    // lblFirst .. lblSixteenth: the club in each slot.
    forms::Family<forms::Label, app::kClubs> lblSlot;
    // lblFirstWins .. lblSixteenthAgainst, one family a figure in the order of TallyField.
    forms::Family<forms::Family<forms::Label, app::kClubs>, kTallyFields> lblTally;
};

FrmLadderStats& frmLadderStats();

}  // namespace rounds
