// The game's 32 screens, registered in one place, and the start of a run.
#pragma once

#include "forms/registry.h"

#include <memory>
#include <span>
#include <string_view>

namespace app {

struct ScreenEntry {
    std::string_view name;
    // Builds the screen with its design values.
    std::unique_ptr<forms::Form> (*make)();
};

// Registers every screen of the game with the registry, and fills in the upward calls (fillUpcalls).
void registerScreens(forms::ScreenRegistry& registry);
// Fills in every member of upcalls() with the routine of the area that owns it.
void fillUpcalls();
// The table behind it, for tests and the view.
std::span<const ScreenEntry> screenTable();

// Starts a run: creates and shows the splash as one event.
void startGame(forms::ScreenRegistry& registry);

}  // namespace app
