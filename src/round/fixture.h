// The fixture file as the round screen uses it: its name, the round's pairings and the finals groups.
#pragma once

#include "contracts/fixtureFile.h"
#include "forms/textfile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rounds {

// Which values of the file a load reads: `skip` values passed over, then `count` kept.
struct FixtureSpan {
    int skip = 0;
    int count = 0;
    friend bool operator==(const FixtureSpan&, const FixtureSpan&) = default;
};

// The home-and-away round k (1 to 22): its sixteen names from the fixture body.
FixtureSpan homeAndAwaySpan(int round);
// Change3: the finals group of a finals week, chosen by the round label's text ("23" to "26").
std::optional<FixtureSpan> finalsSpan(std::string_view roundCaption);

// Reads the values of a span; a missing file or one that ends too early is an error.
forms::Result<std::vector<std::string>> readFixtureValues(const std::filesystem::path& path,
                                                          FixtureSpan span);

// The pairings of a home-and-away round read from the file: they must name each of the league's
// sixteen clubs once (each name takes a club not yet taken). A file with a line lost or added would
// otherwise pair other clubs every week after it without a word.
forms::Result<std::vector<std::string>> readRoundPairings(const std::filesystem::path& path, FixtureSpan span,
                                                          std::span<const std::string> leagueClubs,
                                                          int round);

// The pairings of a finals week read from its group: clubs of the league, each at most once, none of
// them an empty name. A group edited or cut to pair a club with itself, twice in one week, or with a
// club of no league would otherwise be played.
forms::Result<std::vector<std::string>> readFinalsPairings(const std::filesystem::path& path,
                                                           FixtureSpan span,
                                                           std::span<const std::string> leagueClubs,
                                                           int round);

// Whether the file can carry a season on after `roundsCompleted` rounds (0 to 25), read as each week's
// load reads it: its body is the one the season's slots make, and the group of every finals week the
// season has reached pairs clubs of the league. Values after those are left to the weeks that write
// them again. A file that ends too early, is too large or is no regular file cannot. A read the system
// refuses (no such file, an I/O error, no permission) is the error, with the system's error number.
forms::Result<bool> fixtureCanCarrySeason(const std::filesystem::path& path,
                                          const contracts::SlotOrder& slots, int roundsCompleted);
// Why the fixture file cannot carry the season, in the words of a refusal ("is missing", "cannot be read
// (REASON)", "does not fit the career"), or none when it can: what the load, PLAY of a season under way
// and every round's Finish ask of the fixture before they go on.
std::optional<std::string> whyFixtureCannotCarrySeason(const std::filesystem::path& path,
                                                       const contracts::SlotOrder& slots, int roundsCompleted);
// The refusal of a step that cannot go on from the fixture file at `path`, when it cannot carry the season:
// "The career's fixture file NAMEFixture.qzf WHY: CONSEQUENCE.", or none when it can. The load, PLAY and
// every round's Finish word a fixture they cannot use so, each with its own consequence.
std::optional<std::string> fixtureRefusal(const std::filesystem::path& path, const contracts::SlotOrder& slots,
                                          int roundsCompleted, std::string_view consequence);
// The same of the career being played: its own fixture file, its slots and the rounds it has completed.
std::optional<std::string> careerFixtureRefusal(std::string_view consequence);

// One played row of the round: its clubs in fixture order and their points.
struct PlayedRow {
    std::string one;
    std::string two;
    double pointsOne = 0;
    double pointsTwo = 0;
};

// A level match goes to the second-named club, so the winner and the loser are always two clubs.
const std::string& winnerOf(const PlayedRow& row);
const std::string& loserOf(const PlayedRow& row);

// How many names the finals draw appends at the Finish after `roundsCompleted` rounds: 8, 6, 4, 2 or 0.
int finalsGroupSize(double roundsCompleted);
// Whether the Finish after `roundsCompleted` rounds draws the next finals week into the fixture: the
// weeks before the grand final's.
bool drawsFinalsWeek(double roundsCompleted);

// FinalEightDraw: the next finals group in file order. `ladderPlace(p)` gives the club of ladder
// place p and is asked only after round 22, in the order 1, 4, 2, 3, 5, 8, 6, 7; `rows` are
// MatchRows 1 to 4 of the round just played. Empty outside the Finish of rounds 22 to 25.
template <class LadderPlace>
std::vector<std::string> finalEightDraw(double roundsCompleted, LadderPlace&& ladderPlace,
                                        std::span<const PlayedRow, 4> rows);

// How many values the file holds before the group drawn after `roundsCompleted` rounds: the body
// and the groups drawn in the weeks before.
int valuesBeforeFinalsGroup(double roundsCompleted);

// The group as the file holds it: one quoted name a line, CRLF.
std::string finalsGroupText(std::span<const std::string> names);

// --- implementation of the template ---

std::vector<std::string> drawAfterFinalsWeek(int groupSize, std::span<const PlayedRow, 4> rows);
inline constexpr std::array<int, 8> kQualifyingFinalsPlaces = {1, 4, 2, 3, 5, 8, 6, 7};

template <class LadderPlace>
std::vector<std::string> finalEightDraw(double roundsCompleted, LadderPlace&& ladderPlace,
                                        std::span<const PlayedRow, 4> rows) {
    const int size = finalsGroupSize(roundsCompleted);
    if (size == static_cast<int>(kQualifyingFinalsPlaces.size())) {
        std::vector<std::string> names;
        for (int place : kQualifyingFinalsPlaces) {
            names.push_back(ladderPlace(place));
        }
        return names;
    }
    return drawAfterFinalsWeek(size, rows);
}

}  // namespace rounds
