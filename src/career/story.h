// A story for the newspaper page, the one shape every route that tells one puts together.
#pragma once

#include <string>

namespace career {

struct Story {
    // When not empty, told first in a box the player closes.
    std::string message = {};
    std::string headline = {};
    std::string text = {};
    // When empty, the page keeps the masthead of the story before.
    std::string masthead = {};
};

}  // namespace career
