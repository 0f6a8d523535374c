// The checks of the setup screen's Start, in the order they are made.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace career {

struct SetupEntries {
    std::string_view name;
    std::string_view career;
    std::string_view city;
    std::string_view state;
    std::string_view height;
    std::string_view weight;
    std::string_view position;
};

// The message of the first check that fails, or nothing when the setup can start a career.
std::optional<std::string_view> setupRefusal(const SetupEntries& entries);


// The setup's list entries: "205" down to "160" and "110" down to "60".
std::vector<std::string> heightEntries();
std::vector<std::string> weightEntries();

}  // namespace career
