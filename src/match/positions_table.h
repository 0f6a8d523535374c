// The thirteen position texts and the engine group each one plays in.
#pragma once

#include "app/shape.h"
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

// Each row names one of the game's thirteen positions, and each position has exactly one row (a
// short initialiser would leave a row with an empty text, which names none).
constexpr bool everyPositionOnce() {
    for (std::string_view position : app::kPositions) {
        int rows = 0;
        for (const PositionEntry& entry : kPositions) {
            rows += entry.text == position ? 1 : 0;
        }
        if (rows != 1) {
            return false;
        }
    }
    return kPositions.size() == app::kPositions.size();
}
static_assert(everyPositionOnce());

}  // namespace match
