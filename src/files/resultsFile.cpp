// Reading one round's block from the results file, and the points of a side.
#include "files/resultsFile.h"

#include "forms/errors.h"
#include "forms/numtext.h"
#include "forms/textfile.h"

#include <cmath>

namespace files {

namespace {

// Where a side's last-quarter goals and behinds sit in a block: after the player's line, each row
// holds one side's name and its four quarters of goals and behinds, then the other side's.
constexpr std::size_t kSideValues = 1 + 2 * static_cast<std::size_t>(kQuarters);
constexpr std::size_t kLastGoalsInSide = kSideValues - 2;
static_assert(2 * kSideValues == kRowValues);

// The points a side shows must be a number: a figure too large for its points (1e308 goals) is no
// score the game could have written.
bool pointsAreFinite(const ResultsBlock& block) {
    for (std::size_t side = 0; side < 2 * static_cast<std::size_t>(kMatchRows); ++side) {
        const std::size_t goals = static_cast<std::size_t>(kPlayerLineValues) + side * kSideValues + kLastGoalsInSide;
        const auto goalCount = forms::parseNumber(block[goals]);
        const auto behindCount = forms::parseNumber(block[goals + 1]);
        if (goalCount && behindCount && !std::isfinite(matchPoints(*goalCount, *behindCount))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::filesystem::path resultsPath(std::string_view careerName) {
    const std::string name = std::string(careerName) + "Results.qzr";
    const std::filesystem::path asPath(name);
    if (name.find_first_of("/\\") != std::string::npos || asPath.filename() != asPath || name == "." || name == "..") {
        throw forms::FileError("not a file name of the game: " + name);
    }
    return forms::gamePath(name);
}

forms::Result<ResultsBlock> readResultsBlock(const std::filesystem::path& path, int round) {
    auto reader = forms::RecordReader::open(path);
    if (!reader) {
        return reader.error();
    }
    const std::string source = path.filename().string();
    const std::size_t skip = static_cast<std::size_t>(kBlockValues) * static_cast<std::size_t>(round - 1);
    if (round < 1 || reader->remaining() < skip + kBlockValues) {
        return forms::FileError(source + ": holds no round " + std::to_string(round));
    }
    for (std::size_t passed = 0; passed < skip; ++passed) {
        if (auto dropped = reader->any(); !dropped) {
            return dropped.error();
        }
    }
    ResultsBlock block;
    for (std::string& value : block) {
        auto read = reader->any();
        if (!read) {
            return read.error();
        }
        value = read->text;
    }
    if (!pointsAreFinite(block)) {
        return forms::FileError(source + ": round " + std::to_string(round) + " holds a figure out of range");
    }
    return block;
}

double matchPoints(double goals, double behinds) {
    return goals * kPointsPerGoal + behinds;
}

}  // namespace files
