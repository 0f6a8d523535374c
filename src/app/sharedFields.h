// The fields that several areas read and write, each reached by one named accessor here, so the
// field's path is written once.
#pragma once

#include "app/gameFiles.h"
#include "app/league.h"
#include "app/shape.h"
#include "forms/controls.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Like any field reference, each accessor creates its screen first when it is not live.

// The career's name, kept where the setup took it (frmSetup.txtCareer) and saved from there. Only the
// setup's Start and a career load write it, each once the name has passed its check; a text there that
// is no career name is a field holding a wrong value and raises FieldError, so no file is ever named
// from it.
forms::TextBox& careerNameField();
// Whether a career has been named: not before the setup's Start, nor during a load until it is restored.
bool careerNamed();
CareerName careerName();
// The path of one of the career's own files (the career, its fixture, its results).
std::filesystem::path careerFilePath(GameFile file);

// The player's name on the career screen (frmMain.lblName), checked by the setup and the load alike;
// as a value it names the history files, and a text there that is no player name raises FieldError.
forms::Label& playerNameField();
std::string playerName();
PlayerName historyName();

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
