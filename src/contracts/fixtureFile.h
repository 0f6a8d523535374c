// The season's fixture file: the home-and-away draw as club names, written from the slot order.
#pragma once

#include "contracts/constants.h"
#include "forms/textfile.h"

#include <array>
#include <string>
#include <string_view>

namespace contracts {

// The club name in each slot, slot 1 first.
using SlotOrder = std::array<std::string, kClubsPerLeague>;

// The career's fixture file: the career name and "Fixture.qzf", nothing between them.
std::string fixtureFileName(std::string_view careerName);

// The 352 quoted names of the body: round by round, match by match, first-named club then second-named.
std::string fixtureBody(const SlotOrder& slots);

// Replaces the career's fixture file whole with the body of these slots.
forms::Result<void> writeFixtureFile(std::string_view careerName, const SlotOrder& slots);

}  // namespace contracts
