// The results file: the block appended at a round's close, one round's block read back, and a side's points.
#include "files/resultsFile.h"

#include "app/gameFiles.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "forms/assert.h"
#include "forms/errors.h"
#include "forms/numtext.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "match/frmMatch.h"
#include "match/matchClock.h"
#include "round/frmMatchRound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace files {

namespace {

// The match screen's line of the player, in block order.
std::array<const forms::Label*, kPlayerLineValues> playerLine() {
    const match::FrmMatch& match = match::frmMatch();
    return {&match.lblDisposals, &match.lblGoals, &match.lblBehinds, &match.lblMatchRating, &match.lblPosition};
}

// The file as it stands, or nothing when there is none yet: one look, the read's own, tells which, so a
// name taken away between two looks is no error.
std::string heldText(const std::filesystem::path& path) {
    return forms::readWholeFileOrNothing(path).value();
}

// Whether value v (0-based) of a block is a goals or behinds figure: all but the player's line and the names.
bool isQuarterFigure(std::size_t v) {
    if (v < kPlayerLineValues) {
        return false;
    }
    const std::size_t inRow = (v - kPlayerLineValues) % kRowValues;
    return inRow != 0 && inRow != kRowValues / 2;
}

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

// The round's block as its close writes it, read from the round screen, the match screen and the career
// screen; the player's line only where round `round` stores it.
ResultsBlock roundBlock(int round) {
    rounds::FrmMatchRound& screen = rounds::frmMatchRound();
    ResultsBlock block;
    std::size_t next = kPlayerLineValues;
    std::array<std::string, 2 * kMatchRows> names;
    for (int n = 1; n <= kMatchRows; ++n) {
        rounds::MatchRow& row = screen.row(n);
        names[static_cast<std::size_t>(2 * n - 2)] = row.lblTeamOne.caption();
        names[static_cast<std::size_t>(2 * n - 1)] = row.lblTeamTwo.caption();
        block[next++] = row.lblTeamOne.caption();
        for (std::size_t q = 0; q < kQuarters; ++q) {
            block[next++] = row.lblGoalsOne[q].caption();
            block[next++] = row.lblBehindsOne[q].caption();
        }
        block[next++] = row.lblTeamTwo.caption();
        for (std::size_t q = 0; q < kQuarters; ++q) {
            block[next++] = row.lblGoalsTwo[q].caption();
            block[next++] = row.lblBehindsTwo[q].caption();
        }
    }
    VELTRICK_ASSERT(next == block.size());
    const bool stored = playerLineStored(round, names, career::frmMain().lblTeam.caption());
    if (stored) {
        const auto line = playerLine();
        for (std::size_t v = 0; v < line.size(); ++v) {
            block[v] = line[v]->caption();
        }
    } else {
        std::fill_n(block.begin(), kPlayerLineValues, "0");
    }
    return block;
}

}  // namespace

const FinalsWeek* finalsWeekOf(int round) {
    const auto* week = std::find_if(kFinalsWeeks.begin(), kFinalsWeeks.end(),
                                    [round](const FinalsWeek& w) { return w.round == round; });
    return week == kFinalsWeeks.end() ? nullptr : week;
}

int rowsOfRound(int round) {
    const FinalsWeek* week = finalsWeekOf(round);
    return week ? week->rows : kMatchRows;
}

bool playerLineStored(int round, std::span<const std::string> names, std::string_view club) {
    if (!finalsWeekOf(round)) {
        return true;
    }
    const auto inPlay = names.first(std::min(names.size(), static_cast<std::size_t>(2 * rowsOfRound(round))));
    return std::find(inPlay.begin(), inPlay.end(), club) != inPlay.end();
}

std::string resultsWithBlock(std::string_view held, int round, const ResultsBlock& block) {
    VELTRICK_ASSERT(round >= 1);
    // Lines after block round - 1 belong to no round of this season: a crash between this file and the
    // career file, or a file left by an earlier career of the same name.
    // A last line without its end is not a whole value.
    const std::size_t end =
        forms::leadingLinesSize(held, static_cast<std::size_t>(kBlockValues) * static_cast<std::size_t>(round - 1));
    forms::RecordWriter writer;
    for (const std::string& value : block) {
        writer.quoted(value);
    }
    return std::string(held.substr(0, end)) + writer.contents();
}

void Results() {
    const app::StepRun run(app::FileStep::RoundFinish, career::stepFiles());
    const int round = static_cast<int>(career::roundsCompleted());
    const auto path = career::careerFilePath(app::GameFile::Results);
    forms::writeWholeFile(path, resultsWithBlock(heldText(path), round, roundBlock(round))).value();
}

std::optional<std::string> resultsGrowthRefusal(int round) {
    const auto path = career::careerFilePath(app::GameFile::Results);
    // The blocks kept are never more than the whole file: only a file near the bound is read and the round's
    // screens asked, so a week's close asks nothing more of them, nor of the file, than it did.
    const forms::NameLook look = forms::lookAtName(path, true, false, false);
    if (look.found != forms::NameLook::Found::Regular || look.size + kMostBlockBytes <= forms::kMaxGameFileBytes) {
        return std::nullopt;
    }
    const ResultsBlock block = roundBlock(round);
    const forms::Result<std::string> held = forms::readWholeFileOrNothing(path);
    if (!held || resultsWithBlock(held.value(), round, block).size() <= forms::kMaxGameFileBytes) {
        return std::nullopt;
    }
    return "would grow larger than any game file (over " + std::to_string(forms::kMaxGameFileBytes) + " bytes)";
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
    for (std::size_t v = 0; v < block.size(); ++v) {
        auto read = reader->any();
        if (!read) {
            return read.error();
        }
        if (isQuarterFigure(v) && !forms::parseNumber(read->text)) {
            return forms::FileError(source + ": round " + std::to_string(round) + " holds a figure that is no number");
        }
        block[v] = read->text;
    }
    if (!pointsAreFinite(block)) {
        return forms::FileError(source + ": round " + std::to_string(round) + " holds a figure out of range");
    }
    return block;
}

double matchPoints(double goals, double behinds) {
    return match::points(goals, behinds);
}

}  // namespace files
