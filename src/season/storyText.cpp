// Filling the game's message and story texts.
#include "season/storyText.h"

#include "forms/assert.h"

namespace season {

// Copies the text piece by piece, resuming after each closing brace, so braces inside an inserted
// value are never expanded. In "Hi {name}!" open is 3 and close 8, the name is the 4 characters
// from 4, and the search goes on at 9.
std::string fillIn(std::string_view text, std::initializer_list<TextInsert> inserts) {
    std::string filled;
    filled.reserve(text.size() + 64);
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t open = text.find('{', from);
        if (open == std::string_view::npos) {
            filled.append(text.substr(from));
            break;
        }
        const std::size_t close = text.find('}', open);
        VELTRICK_ASSERT(close != std::string_view::npos);
        filled.append(text.substr(from, open - from));
        const std::string_view name = text.substr(open + 1, close - open - 1);
        bool found = false;
        // The first insert with the name wins; a later duplicate is ignored.
        for (const auto& [key, value] : inserts) {
            if (key == name) {
                filled.append(value);
                found = true;
                break;
            }
        }
        VELTRICK_ASSERT(found);
        from = close + 1;
    }
    return filled;
}

}  // namespace season
