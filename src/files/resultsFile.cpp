// Reading one round's block from the results file, and the points of a side.
#include "files/resultsFile.h"

#include "forms/errors.h"
#include "forms/textfile.h"

namespace files {

std::filesystem::path resultsPath(std::string_view careerName) {
    const std::string name = std::string(careerName) + "Results.qzr";
    const std::filesystem::path asPath(name);
    if (name.find_first_of("/\\") != std::string::npos || asPath.filename() != asPath || name == "." || name == "..") {
        throw forms::FileError("not a file name of the game: " + name);
    }
    return forms::gamePath(name);
}

std::optional<ResultsBlock> readResultsBlock(const std::filesystem::path& path, int round) {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(path, missing)) {
        return std::nullopt;
    }
    auto reader = forms::RecordReader::open(path);
    if (!reader) {
        return std::nullopt;
    }
    const std::size_t skip = static_cast<std::size_t>(kBlockValues) * static_cast<std::size_t>(round - 1);
    if (round < 1 || reader.value().remaining() < skip + kBlockValues) {
        return std::nullopt;
    }
    for (std::size_t passed = 0; passed < skip; ++passed) {
        if (!reader.value().any()) {
            return std::nullopt;
        }
    }
    ResultsBlock block;
    for (std::string& value : block) {
        auto read = reader.value().any();
        if (!read) {
            return std::nullopt;
        }
        value = read.value().text;
    }
    return block;
}

double matchPoints(double goals, double behinds) {
    return goals * kPointsPerGoal + behinds;
}

}  // namespace files
