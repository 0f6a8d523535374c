// The contract's rules: which picks count, the count-down a signing starts, and the first signing's story.
#pragma once

#include "career/story.h"

#include <string>
#include <string_view>

namespace contracts {

// A pick selects an offer only on a club's own cell: column 3 of an offer row, holding a name rather
// than an amount, a count of seasons or nothing (a grid a load left empty has nothing to sign).
bool picksAnOffer(int row, int col, std::string_view cellText);

// The count-down a signing starts: the seasons signed for, as rounds.
std::string contractRounds(std::string_view seasonsText);

// A contract runs while the count-down, parsed, is 1 or more.
bool contractRunning(std::string_view matchesLeftText);

// A career that has not yet played a Local Reserves match while fit is signing its first contract.
bool isFirstContract(std::string_view localMatchesText);

career::Story rookieSigningStory(std::string_view playerName, std::string_view club);

}  // namespace contracts
