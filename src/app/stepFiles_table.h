// The one table of which of a career's names each step of the game reads, writes over and deletes.
#pragma once

#include "app/gameFiles.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace app {

// Names of a career, one bit each.
using NameSet = unsigned;
constexpr NameSet named(CareerFileName name) {
    return 1u << static_cast<unsigned>(name);
}
template <class... More>
constexpr NameSet named(CareerFileName name, More... more) {
    return named(name) | named(more...);
}

// What each step does with the names it touches. A step reads a name it must find there ("is missing"
// otherwise), or one it reads if it is there (nothing there is empty), or one it reads when it can and
// takes as nothing when it cannot: the season's start keeps a fixture that holds its slots already, and the
// season's end reads the career file for its note when the game holds no record of it. It writes a name
// over through a temporary beside it (forms::writeWholeFile), which it creates, writes, flushes, closes and
// renames over the name; or it deletes the name. A name is in at most one of the reading columns, and in at
// most one of the other two but for the start's write check, which writes its file and takes it away.
// Before a step changes anything, the button that runs it asks this table through inTheWay; a watch of
// the game's files (tools/fileWatch) holds every file call made while the step runs to its row.
struct StepFiles {
    FileStep step;
    std::string_view name;
    NameSet reads;
    NameSet readsIfThere;
    NameSet readsWhenItCan;
    NameSet writesOver;
    NameSet deletes;
};
inline constexpr auto kStepFiles = [] {
    using enum CareerFileName;
    return std::to_array<StepFiles>({
        // The old career's file and results go; the contract screen's load writes the first fixture.
        {FileStep::NewCareerStart, "New Career's Start", 0, 0, 0, named(Fixture), named(Career, Results)},
        // The chosen file, and the fixture beside it of a season under way, which must carry the season.
        {FileStep::LoadCareer, "Load Career", named(Chosen, Fixture), 0, 0, 0, 0},
        // The season's fixture written from its slots (kept when it holds them already), last season's results gone.
        {FileStep::NewSeason, "a new season's PLAY", 0, 0, named(Fixture), named(Fixture), named(Results)},
        {FileStep::Play, "PLAY", named(Fixture), 0, 0, 0, 0},
        // The season's results so far, with the round's added; and the fixture, which must carry the season to
        // this week, as the load of the career the Finish saves will ask of it.
        {FileStep::RoundFinish, "a round's Finish", named(Fixture), named(Results), 0, named(Results), 0},
        // The finals week's pairings go behind the body and the weeks before, which must be there: drawn into
        // nothing, they would make a fixture that no load takes.
        {FileStep::FinalsDraw, "a finals week's draw", named(Fixture), 0, 0, named(Fixture), 0},
        // The season history gets this season's section, the career history is replaced, and the career file
        // takes the note first; the temporary an earlier attempt noted is read when it is a regular file and
        // deleted when it was that attempt's own. The next season's fixture follows the save.
        {FileStep::SeasonEnd, "the season's end", 0, named(SeasonHistory, NotedTemporary), named(Career),
         named(SeasonHistory, CareerHistory, Career, Fixture), named(NotedTemporary)},
        {FileStep::DraftOpening, "the draft's opening", 0, 0, 0, named(Fixture), 0},
        {FileStep::Save, "the career's save", 0, 0, 0, named(Career), 0},
        // The round's pairings and, for a round played, its stored results: whatever of either cannot be
        // read is shown as a round not yet drawn or not yet played.
        {FileStep::ResultsView, "the fixture and results viewer", 0, named(Fixture, Results), 0, 0, 0},
        // A file as large as the largest the game writes, written as it writes its files and taken away.
        {FileStep::WriteCheck, "the start's write check", 0, 0, 0, named(WriteCheck), named(WriteCheck)},
    });
}();

// The step's row.
constexpr const StepFiles& rowOf(FileStep step) {
    return kStepFiles[static_cast<std::size_t>(step)];
}

constexpr bool eachNameOnceAColumnKind() {
    return std::all_of(kStepFiles.begin(), kStepFiles.end(), [](const StepFiles& row) {
        return (row.reads & row.readsIfThere) == 0 && ((row.reads | row.readsIfThere) & row.readsWhenItCan) == 0 &&
               (row.writesOver & row.deletes & ~named(CareerFileName::WriteCheck)) == 0;
    });
}
static_assert(eachNameOnceAColumnKind());

// Every name a step may touch; the folder is none.
inline constexpr auto kNames = [] {
    using enum CareerFileName;
    return std::to_array<CareerFileName>({Career, Fixture, Results, SeasonHistory, CareerHistory, NotedTemporary,
                                          Chosen, WriteCheck});
}();

// The path of a name where the step's files put it, or none when they name no such file.
std::optional<std::filesystem::path> pathOf(CareerFileName name, const CareerFiles& files);

}  // namespace app
