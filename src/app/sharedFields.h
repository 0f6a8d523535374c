// The fields that several areas read and write, each reached by one named accessor here, so the
// field's path is written once.
#pragma once

#include "app/league.h"
#include "app/shape.h"
#include "forms/controls.h"

#include <array>
#include <optional>
#include <string>

namespace app {

// Like any field reference, each accessor creates its screen first when it is not live.

// The career's name as typed in the setup (frmSetup.txtCareer): it names the career's files.
forms::TextBox& careerNameField();
std::string careerName();

// The player's name on the career screen (frmMain.lblName): it names the history files.
forms::Label& playerNameField();
std::string playerName();

// The rounds completed this season (frmMain.lblMatches).
forms::Label& roundsCompletedField();
double roundsCompleted();

// The player's league as the career screen shows it (frmMain.lblLeague); none for a text that is not
// exactly one of the four leagues.
forms::Label& leagueField();
std::optional<League> league();

// The player's club (frmMain.lblTeam).
forms::Label& clubField();
std::string club();

// The career screen's PLAY button (frmMain.cmdPlay).
forms::Button& playButton();

// The gear overall bar of the career screen (frmMain.pbGearOverall).
forms::ProgressBar& gearOverallBar();

// The contract's count-down of rounds (frmContracts.lblMatches).
forms::Label& contractCountdownField();

// The ladder grid (frmLadder.grdLadder).
forms::Grid& ladderGrid();

// The league's slot order (frmLadderStats.lblFirst to lblSixteenth): slot n holds the club that plays
// as slot n in the fixture. Slots run from 1 to kClubs.
forms::Label& slotField(int slot);
std::array<std::string, kClubs> slotOrder();
// The first slot (1 to kClubs) holding the club, 0 for none: a clock minute asks for two clubs, so
// the sixteen names are compared where they stand, not copied.
int slotOf(std::string_view club);

}  // namespace app
