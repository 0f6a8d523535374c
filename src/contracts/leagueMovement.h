// The season end's league movements: promotion, staying and demotion, each forming the next season.
#pragma once

#include "contracts/fixtureFile.h"
#include "contracts/leagues_table.h"

#include <optional>
#include <string_view>

namespace forms {
class Random;
}

namespace contracts {

enum class LeagueMove { Promotion, Stay, Demotion };

// The one entry of the contract review. Tests the player's league (frmMain.lblLeague, exact text) against
// the move's leagues in their fixed order, each against the league as it stands at that test, and forms
// the next season for every test that holds: sixteen offers, the slot order, a fresh ladder, the offers
// title and the league, and the fixture file. A row leaves the league at one that no later row of the
// same move tests, so the player moves one league at most and one fixture file is written at most.
//   Promotion: Local Firsts to State, then Local Reserves to Local Firsts.
//   Stay:      AFL, State, Local Firsts, Local Reserves, each in its own league again.
//   Demotion:  Local Firsts to Local Reserves, State to Local Firsts, then AFL to State.
// Any other league text (a State player's promotion goes through the draft) forms nothing and draws
// nothing. It shows nothing and leaves the contract, the skills and the tallies alone.
void moveLeague(LeagueMove move);

// The offers of the player's league drawn again as its stay draws them, and nothing else of the season:
// the slots, the ladder and the fixture stay as they are. For a career loaded at a season's end whose
// contract had run out, since the offers are not saved.
void redrawLeagueOffers();

// The State league of a home state, in list order; none for a text that is not one of the eight states.
std::optional<ClubList> stateLeagueClubs(std::string_view homeState);

// New slot i takes the club of the old slot that permutation p (1 to 4) gives for it.
SlotOrder permuteSlots(const SlotOrder& previous, int p);
// Reseeds and draws p from 1 to 4.
SlotOrder stayPermutation(const SlotOrder& previous, forms::Random& random);

}  // namespace contracts
