// The thirteen position texts and the engine group each one plays in.
#pragma once

#include "match/positionEngine.h"

#include <array>
#include <string_view>

namespace match {

struct PositionEntry {
    std::string_view text;
    PositionGroup group;
};

// The texts are saved in the career file as the player's position; they never change.
inline constexpr std::array<PositionEntry, 13> kPositions{{
    { "Full Back",           PositionGroup::FullBack     },
    { "Back Pocket",         PositionGroup::FullBack     },
    { "Back Flank",          PositionGroup::BackFlank    },
    { "Centre-Half-Back",    PositionGroup::BackFlank    },
    { "Wing",                PositionGroup::Midfield     },
    { "Ruck",                PositionGroup::Midfield     },
    { "Rover",               PositionGroup::Midfield     },
    { "Ruck Rover",          PositionGroup::Midfield     },
    { "Centre",              PositionGroup::Midfield     },
    { "Forward Flank",       PositionGroup::ForwardFlank },
    { "Centre-Half-Forward", PositionGroup::ForwardFlank },
    { "Forward Pocket",      PositionGroup::FullForward  },
    { "Full Forward",        PositionGroup::FullForward  },
}};

// A short initialiser would leave rows with an empty text.
constexpr bool everyPositionNamed() {
    for (const PositionEntry& entry : kPositions) {
        if (entry.text.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(everyPositionNamed());

}  // namespace match
