// Every screen of the game with scripted prompts, for the career hub's screen tests.
#pragma once

#include "support/testGame.h"

namespace careertest {

using Game = testgame::Game;

}  // namespace careertest
