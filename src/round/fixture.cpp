// Reading the round's pairings from the fixture file and drawing the finals groups into it.
#include "round/fixture.h"

#include "app/gameFiles.h"
#include "app/sharedFields.h"
#include "career/careerFields.h"
#include "contracts/fixtureFile.h"
#include "contracts/leagues_table.h"
#include "forms/errors.h"
#include "round/constants.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

namespace rounds {

namespace {

// Rounds completed at the Finish that appends each group, and the group's size.
struct FinalsGroupEntry {
    int roundsCompleted;
    int size;
    std::string_view roundCaption;  // the round whose load reads the group back
    int skip;
};
// The group sizes and their order are what the next week's load reads back by position.
inline constexpr auto kFinalsGroups = std::to_array<FinalsGroupEntry>({
    { 21, 8, "23", kFixtureBodyValues      },
    { 22, 6, "24", kFixtureBodyValues + 8  },
    { 23, 4, "25", kFixtureBodyValues + 14 },
    { 24, 2, "26", kFixtureBodyValues + 18 },
});
static_assert(kFinalsGroups.size() == 4);

}  // namespace

FixtureSpan homeAndAwaySpan(int round) {
    return {kNamesPerRound * (round - 1), kNamesPerRound};
}

std::optional<FixtureSpan> finalsSpan(std::string_view roundCaption) {
    for (const FinalsGroupEntry& group : kFinalsGroups) {
        if (roundCaption == group.roundCaption) {
            return FixtureSpan{group.skip, group.size};
        }
    }
    return std::nullopt;
}

namespace {

// The values of a span among the file's values.
forms::Result<std::vector<std::string>> spanValues(forms::RecordReader reader, FixtureSpan span) {
    for (int passed = 0; passed < span.skip; ++passed) {
        auto dropped = reader.any();
        if (!dropped) {
            return dropped.error();
        }
    }
    std::vector<std::string> values;
    for (int kept = 0; kept < span.count; ++kept) {
        auto value = reader.any();
        if (!value) {
            return value.error();
        }
        values.push_back(value.value().text);
    }
    return values;
}

// The names of a finals group read from the file at `path`, when they pair clubs of the league.
forms::Result<std::vector<std::string>> finalsPairings(forms::Result<std::vector<std::string>> names,
                                                       const std::filesystem::path& path,
                                                       std::span<const std::string> leagueClubs, int round) {
    if (names && (!contracts::namesTakeDistinctClubs(names.value(), leagueClubs) ||
                  std::ranges::any_of(names.value(), &std::string::empty))) {
        return forms::FileError(path.filename().string() + ": round " + std::to_string(round) +
                                " does not pair clubs of the league, each at most once");
    }
    return names;
}

}  // namespace

forms::Result<std::vector<std::string>> readFixtureValues(const std::filesystem::path& path,
                                                          FixtureSpan span) {
    auto reader = forms::RecordReader::open(path);
    if (!reader) {
        return reader.error();
    }
    return spanValues(std::move(reader.value()), span);
}

forms::Result<std::vector<std::string>> readRoundPairings(const std::filesystem::path& path, FixtureSpan span,
                                                          std::span<const std::string> leagueClubs,
                                                          int round) {
    auto names = readFixtureValues(path, span);
    if (names && !contracts::namesTakeDistinctClubs(names.value(), leagueClubs)) {
        return forms::FileError(path.filename().string() + ": round " + std::to_string(round) +
                                " does not pair the league's clubs, each once");
    }
    return names;
}

forms::Result<std::vector<std::string>> readFinalsPairings(const std::filesystem::path& path,
                                                           FixtureSpan span,
                                                           std::span<const std::string> leagueClubs,
                                                           int round) {
    return finalsPairings(readFixtureValues(path, span), path, leagueClubs, round);
}

forms::Result<bool> fixtureCanCarrySeason(const std::filesystem::path& path,
                                          const contracts::SlotOrder& slots, int roundsCompleted) {
    // The file is read once: only the system's refusal of that read is an error. What it holds either
    // fits or does not.
    const forms::Result<std::string> contents = forms::readWholeFile(path);
    if (!contents) {
        if (contents.error().systemError() != 0) {
            return contents.error();
        }
        return false;
    }
    const auto values = forms::RecordReader::fromText(contents.value(), path.filename().string());
    if (!values) {
        return false;
    }
    // Names equal to the slots' own body pair every home-and-away round as that round's load asks, each
    // club once.
    const auto body = spanValues(values.value(), {0, kFixtureBodyValues});
    if (!body || body.value() != contracts::fixtureNames(slots)) {
        return false;
    }
    for (int round = kHomeAndAwayRounds + 1; round <= roundsCompleted + 1; ++round) {
        const FixtureSpan group = *finalsSpan(std::to_string(round));
        if (!finalsPairings(spanValues(values.value(), group), path, slots, round)) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> whyFixtureCannotCarrySeason(const std::filesystem::path& path,
                                                       const contracts::SlotOrder& slots, int roundsCompleted) {
    const forms::Result<bool> carries = fixtureCanCarrySeason(path, slots, roundsCompleted);
    if (!carries && carries.error().systemError() == ENOENT) {
        return app::whyMissing(path);
    }
    if (!carries) {
        return app::unreadable(carries.error().systemError());
    }
    if (!carries.value()) {
        return "does not fit the career";
    }
    return std::nullopt;
}

std::optional<std::string> fixtureRefusal(const std::filesystem::path& path, const contracts::SlotOrder& slots,
                                          int roundsCompleted, std::string_view consequence) {
    const std::optional<std::string> why = whyFixtureCannotCarrySeason(path, slots, roundsCompleted);
    if (!why) {
        return std::nullopt;
    }
    return app::refusalText("The career's fixture file", path.filename().string(), *why, consequence);
}

std::optional<std::string> careerFixtureRefusal(std::string_view consequence) {
    return fixtureRefusal(career::careerFilePath(app::GameFile::Fixture), app::slotOrder(),
                          static_cast<int>(career::roundsCompleted()), consequence);
}

const std::string& winnerOf(const PlayedRow& row) {
    return row.pointsOne > row.pointsTwo ? row.one : row.two;
}

const std::string& loserOf(const PlayedRow& row) {
    return row.pointsOne > row.pointsTwo ? row.two : row.one;
}

int finalsGroupSize(double roundsCompleted) {
    for (const FinalsGroupEntry& group : kFinalsGroups) {
        if (roundsCompleted == group.roundsCompleted) {
            return group.size;
        }
    }
    return 0;
}

bool drawsFinalsWeek(double roundsCompleted) {
    return finalsGroupSize(roundsCompleted) != 0;
}

int valuesBeforeFinalsGroup(double roundsCompleted) {
    for (const FinalsGroupEntry& group : kFinalsGroups) {
        if (roundsCompleted == group.roundsCompleted) {
            return group.skip;
        }
    }
    return kFixtureBodyValues;
}

std::vector<std::string> drawAfterFinalsWeek(int groupSize, std::span<const PlayedRow, 4> rows) {
    switch (groupSize) {
    case 6:
        // Semi finals: the losers of the qualifying finals meet the elimination finals' winners;
        // the qualifying finals' winners rest in the third pair.
        return {loserOf(rows[0]), winnerOf(rows[2]), loserOf(rows[1]),
                winnerOf(rows[3]), winnerOf(rows[0]), winnerOf(rows[1])};
    case 4:
        // Preliminary finals: the resting pair, as the third row holds it, against the semi winners.
        return {rows[2].one, winnerOf(rows[1]), rows[2].two, winnerOf(rows[0])};
    case 2:
        return {winnerOf(rows[0]), winnerOf(rows[1])};
    default:
        return {};
    }
}

std::string finalsGroupText(std::span<const std::string> names) {
    forms::RecordWriter writer;
    for (const std::string& name : names) {
        writer.quoted(name);
    }
    return writer.contents();
}

}  // namespace rounds
