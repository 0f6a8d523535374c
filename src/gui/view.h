// The Qt view's entry points, kept free of Qt so the scenario runner can include them.
#pragma once

#include "scenario.h"

#include <memory>

namespace gui {

// A view that draws a scenario script's screens offscreen (unless QT_QPA_PLATFORM says otherwise) and
// saves pictures of them; timers tick only when the script ticks them, and prompts stay the script's.
std::unique_ptr<scenario::ViewHooks> makeScenarioView(int& argc, char** argv);

// The game: its windows, real prompts and the match clock, until the program ends, writing its files in
// the current folder. Returns the exit code.
int runGame(int argc, char** argv);

// The program `veltrick`: answers --help and --version, refuses what it does not take (status 2), moves
// into the game's own folder (status 1 when it cannot), then runs the game there.
int runProgram(int argc, char** argv);

// The cold-start benchmark's programs, each ended as soon as its first window has been painted: the
// game as it starts, a bare Qt program showing one empty window (the floor), or one showing a line of
// text in the game's font (the floor with the font system started, as any window with text starts it).
// Not a player's feature. Each writes kFirstPaintLine to standard output once its first paint has run,
// just before it ends with status 0, and only then.
enum class FirstWindow { Game, BareQt, BareText };
int runUntilFirstPaint(int argc, char** argv, FirstWindow window);
inline constexpr const char* kFirstPaintLine = "first paint\n";

// For the benchmarks: a screen reader that starts or stops listening, as Qt's bridge to the bus tells the
// game. Not a player's feature.
void listenAsScreenReader(bool listening);

}  // namespace gui
