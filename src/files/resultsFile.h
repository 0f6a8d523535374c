// The results file as the viewer reads it: its name and the block of one round.
#pragma once

#include "files/constants.h"
#include "forms/textfile.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace files {

// The career's results file in the current folder. A career name that holds a folder separator or
// names a folder is refused (FileError), so a typed name cannot point the game elsewhere.
std::filesystem::path resultsPath(std::string_view careerName);

using ResultsBlock = std::array<std::string, kBlockValues>;

// Block `round` (1 to 26) of the file: the k-th block holds the k-th round closed. An error when the
// file is missing, unreadable or ends before the whole block, so a caller never gets half a round;
// a block whose figures make points beyond any number (a goal count of 1e308) is unreadable too.
forms::Result<ResultsBlock> readResultsBlock(const std::filesystem::path& path, int round);

// The viewer's points: six a goal and one a behind at the end of the last quarter.
double matchPoints(double goals, double behinds);

}  // namespace files
