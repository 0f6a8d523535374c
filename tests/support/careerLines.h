// Where a field stands in a career file, found by its path so no test counts lines by hand.
#pragma once

#include "files/careerFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace testgame {

// The zero-based line of a career file that holds this field's property.
inline std::size_t careerLine(std::string_view path, std::string_view property = "Caption") {
    const auto& list = files::careerFieldList();
    const auto found = std::ranges::find_if(
        list, [&](const files::CareerEntry& entry) { return entry.path() == path && entry.property == property; });
    EXPECT_NE(found, list.end()) << path << " " << property;
    return static_cast<std::size_t>(found - list.begin());
}

}  // namespace testgame
