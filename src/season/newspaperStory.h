// Telling a story on the newspaper page from the season's close.
#pragma once

#include <string_view>

namespace season {

// Writes the headline and text whole, the masthead only when one is named (the page otherwise keeps
// the last story's), and shows the page. The career screen's lock is left to the caller.
void showStory(std::string_view headline, std::string_view text, std::string_view masthead = {});

}  // namespace season
