// The fixture file's name, body and atomic write.
#include "contracts/fixtureFile.h"

#include "app/gameFiles.h"
#include "contracts/fixtureSlot_table.h"
#include "forms/errors.h"
#include "forms/textfile.h"

namespace contracts {

std::string fixtureFileName(std::string_view careerName) {
    return app::gameFileName(app::GameFile::Fixture, careerName);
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
    // The career name is typed by the player: it must name a file here, never a path elsewhere.
    const auto path = app::gameFilePath(app::GameFile::Fixture, careerName);
    if (!path) {
        return path.error();
    }
    return forms::writeWholeFile(path.value(), fixtureBody(slots));
}

}  // namespace contracts
