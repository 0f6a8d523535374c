// The round's own steps of the Finish.
#include "round/roundClose.h"

#include "career/frmMain.h"
#include "contracts/frmContracts.h"
#include "forms/numtext.h"
#include "forms/registry.h"
#include "round/fixture.h"
#include "round/frmMatchRound.h"
#include "round/ladder.h"

namespace rounds {

bool closeEndsSeason(double roundsCompleted) {
    return roundsCompleted + 1 == app::kRounds;
}

std::vector<app::FileStep> closeSteps(double roundsCompleted) {
    using enum app::FileStep;
    std::vector<app::FileStep> steps = {RoundFinish};
    if (drawsFinalsWeek(roundsCompleted)) {
        steps.push_back(FinalsDraw);
    }
    if (closeEndsSeason(roundsCompleted)) {
        steps.push_back(SeasonEnd);
    }
    steps.push_back(Save);
    return steps;
}

void closeRoundCounters() {
    auto& roundsCompleted = career::frmMain().lblMatches;
    // The league table and the ladder count home-and-away rounds only; the counter still excludes this round.
    if (roundsCompleted.number() < kHomeAndAwayRounds) {
        LadderStats();
        Ladder();
    }
    // The draw sees the rounds completed before this one, so it comes before the counter moves.
    frmMatchRound().Finals();
    roundsCompleted.setCaption(forms::plainText(roundsCompleted.number() + 1));
    auto& contractMatches = contracts::frmContracts().lblMatches;
    contractMatches.setCaption(forms::plainText(contractMatches.number() - 1));
}

void endRound() {
    forms::registry().destroy("frmMatch");
    forms::registry().destroy("frmMatchRound");
}

}  // namespace rounds
