// The fixture file's name, body and atomic write.
#include "contracts/fixtureFile.h"

#include "contracts/fixtureSlot_table.h"
#include "forms/errors.h"
#include "forms/textfile.h"

namespace contracts {

namespace {

constexpr std::string_view kFixtureSuffix = "Fixture.qzf";

}  // namespace

std::string fixtureFileName(std::string_view careerName) {
    return std::string(careerName).append(kFixtureSuffix);
}

std::string fixtureBody(const SlotOrder& slots) {
    forms::RecordWriter body;
    for (const FixtureRound& round : kFixtureSlotTable) {
        for (const SlotPair& match : round) {
            body.quoted(slots[match.first - 1]);
            body.quoted(slots[match.second - 1]);
        }
    }
    return body.contents();
}

forms::Result<void> writeFixtureFile(std::string_view careerName, const SlotOrder& slots) {
    const std::string name = fixtureFileName(careerName);
    // The career name is typed by the player: it must name a file here, never a path elsewhere.
    if (name.find_first_of("/\\") != std::string::npos) {
        return forms::FileError("The fixture file name " + name + " is not a plain file name");
    }
    return forms::writeWholeFile(forms::gamePath(name), fixtureBody(slots));
}

}  // namespace contracts
