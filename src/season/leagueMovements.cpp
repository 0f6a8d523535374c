// The league movements as the review calls them: each forms next season with the contracts' set-up.
#include "season/leagueMovements.h"

#include "career/frmMain.h"
#include "contracts/leagueMovement.h"
#include "forms/registry.h"

namespace season {

void StayInLeague() {
    contracts::moveLeague(contracts::LeagueMove::Stay);
}

void Promotion() {
    contracts::moveLeague(contracts::LeagueMove::Promotion);
}

void Demotion() {
    contracts::moveLeague(contracts::LeagueMove::Demotion);
}

void Draft() {
    auto& screens = forms::registry();
    screens.show("frmDraftCamp");
    career::frmMain().lblDraft.setCaption("1");
    screens.disable("frmMain");
}

}  // namespace season
