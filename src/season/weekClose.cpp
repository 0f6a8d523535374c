// The round screen's Finish, as far as the round itself needs it.
#include "season/weekClose.h"

#include "app/lifecycle.h"
#include "app/shape.h"
#include "app/sharedFields.h"
#include "app/upcalls.h"
#include "forms/numtext.h"
#include "forms/registry.h"
#include "round/frmMatchRound.h"
#include "round/ladder.h"
#include "season/sponsorPerk.h"
#include "season/sponsors.h"

#include <string>

namespace season {

namespace {

// The perks move bar values; the captions follow them, with no limit and no overall recomputed.
void writeBarCaptions() {
    for (const char* bar : {"pbBoots", "pbJumper", "pbShorts", "pbOther", "pbGearOverall", "pbFitness", "pbHealth",
                            "pbStamina"}) {
        auto& field = forms::fieldAs<forms::ProgressBar>("frmMain." + std::string(bar));
        field.setCaption(std::to_string(field.value()));
    }
}

}  // namespace

void WeekClose() {
    auto& roundsCompleted = app::roundsCompletedField();
    // The league table and the ladder count home-and-away rounds only; the counter still excludes this round.
    if (roundsCompleted.number() < app::kHomeAndAwayRounds) {
        rounds::LadderStats();
        rounds::Ladder();
    }
    // The draw sees the rounds completed before this one, so it comes before the counter moves.
    rounds::frmMatchRound().Finals();
    roundsCompleted.setCaption(forms::plainText(roundsCompleted.number() + 1));
    auto& contractMatches = app::contractCountdownField();
    contractMatches.setCaption(forms::plainText(contractMatches.number() - 1));
    // The perks still come from the sponsors chosen before a window; the offers then see the raised count.
    season::SponsorPerk();
    season::Sponsors();
    writeBarCaptions();
    app::CareerScreenLock::releaseAtWeekClose();
    // The round's results are kept while its screens still hold them.
    if (app::upcalls().results != nullptr) {
        app::upcalls().results();
    }
    // The match screen first, then this screen: both start the next round from their design values.
    forms::registry().destroy("frmMatch");
    forms::registry().destroy("frmMatchRound");
}

}  // namespace season
