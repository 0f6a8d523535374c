// The career's fields that the areas above read for what they mean: the career's name and its files,
// the player's name for his history files, the rounds completed and the league. The fields themselves
// are the screens' members (frmSetup().txtCareer, frmMain().lblName, lblMatches, lblLeague).
#pragma once

#include "app/gameFiles.h"
#include "app/league.h"

#include <filesystem>
#include <optional>

namespace career {

// The career's name, kept where the setup took it and saved from there. Only the setup's Start and a
// career load write it, each once the name has passed its check; a text there that is no career name
// is a field holding a wrong value and raises FieldError, so no file is ever named from it.
// Whether a career has been named: not before the setup's Start, nor during a load until it is restored.
bool careerNamed();
app::CareerName careerName();
// The path of one of the career's own files (the career, its fixture, its results).
std::filesystem::path careerFilePath(app::GameFile file);

// The career's names as a step looks at them: none while the career has no name (a step adds the
// player's and the noted temporary where it has them).
app::CareerFiles stepFiles();

// The player's name on the career screen, checked by the setup and the load alike; as a value it names
// the history files, and a text there that is no player name raises FieldError.
app::PlayerName historyName();

// The rounds completed this season.
double roundsCompleted();

// The player's league as the career screen shows it; none for a text that is not exactly one of the
// four leagues.
std::optional<app::League> league();

}  // namespace career
