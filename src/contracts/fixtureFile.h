// The season's fixture file: the home-and-away draw as club names, written from the slot order.
#pragma once

#include "app/gameFiles.h"
#include "contracts/constants.h"
#include "forms/textfile.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace contracts {

// The club name in each slot, slot 1 first.
using SlotOrder = std::array<std::string, kClubsPerLeague>;

// The 352 names of the body: round by round, match by match, first-named club then second-named.
std::vector<std::string> fixtureNames(const SlotOrder& slots);
// The body as the file holds it: those names, one quoted name a line.
std::string fixtureBody(const SlotOrder& slots);

// Replaces the career's fixture file whole with the body of these slots.
forms::Result<forms::Written> writeFixtureFile(const app::CareerName& career, const SlotOrder& slots);

// A league season set-up's fixture: written at once, or kept while a hold lives.
forms::Result<forms::Written> writeSeasonFixture(const app::CareerName& career, const SlotOrder& slots);

// The week close forms the next season before it writes the career file. The new season's fixture
// must wait for that file: a close stopped between the two would leave a career that still plays the
// grand final from a fixture that no longer holds it. While a hold lives, the fixture a set-up forms
// is kept; release() writes it once the career file has moved on, and a hold dropped without its
// release writes nothing (the season's first round writes it again from the slots).
class FixtureHold {
public:
    FixtureHold();
    ~FixtureHold();
    FixtureHold(const FixtureHold&) = delete;
    FixtureHold& operator=(const FixtureHold&) = delete;
    // Writes the fixture kept, if a set-up formed one, and ends the hold.
    forms::Result<forms::Written> release();
};

// A new season starts from the body of its slots and nothing else, as its set-up wrote it. A file
// that holds anything else (the season before's, left by a close stopped after the career file and
// before the fixture, one larger than any game file, or one the system will not read) is written again
// from the slots. A folder, a pipe, a socket or a device under the name is the error the read gives.
// `beforeInPlace`, where given, runs once the new fixture is on disk beside the old one, just before it
// takes its place (or where the fixture is kept as it is, at once): a file error it raises stops the
// write, the old fixture left as it was.
forms::Result<forms::Written> restoreSeasonFixture(const app::CareerName& career, const SlotOrder& slots,
                                                   void (*beforeInPlace)() = nullptr);
// The same for the career on the screens, stopping on a file error as the round's reads do.
void startSeasonFixture(void (*beforeInPlace)());

}  // namespace contracts
