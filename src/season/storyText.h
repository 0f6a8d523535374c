// Filling the game's message and story texts: each names its inserts as {name} where they stand.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace season {

using TextInsert = std::pair<std::string_view, std::string_view>;

// Each {name} of the text takes its insert's value unchanged; a name without an insert is a
// programmer error, so a text and its caller cannot drift apart unnoticed.
std::string fillIn(std::string_view text, std::initializer_list<TextInsert> inserts);

}  // namespace season
