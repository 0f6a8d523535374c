// The fixture file's name, body and atomic write.
#include "contracts/fixtureFile.h"

#include "app/gameFiles.h"
#include "app/sharedFields.h"
#include "career/careerFields.h"
#include "contracts/fixtureSlot_table.h"
#include "forms/assert.h"
#include "forms/errors.h"
#include "forms/textfile.h"

#include <optional>
#include <utility>

namespace contracts {

std::vector<std::string> fixtureNames(const SlotOrder& slots) {
    std::vector<std::string> names;
    names.reserve(kFixtureValues);
    for (const FixtureRound& round : kFixtureSlotTable) {
        for (const SlotPair& match : round) {
            names.push_back(slots[match.first - 1]);
            names.push_back(slots[match.second - 1]);
        }
    }
    return names;
}

std::string fixtureBody(const SlotOrder& slots) {
    forms::RecordWriter body;
    for (const std::string& name : fixtureNames(slots)) {
        body.quoted(name);
    }
    return body.contents();
}

namespace {

struct HeldFixture {
    app::CareerName career;
    SlotOrder slots;
};

// One hold at a time: the week close's.
bool g_holding = false;
std::optional<HeldFixture> g_held;

}  // namespace

forms::Result<forms::Written> writeFixtureFile(const app::CareerName& career, const SlotOrder& slots) {
    return forms::writeWholeFile(app::gameFilePath(app::GameFile::Fixture, career), fixtureBody(slots));
}

forms::Result<forms::Written> writeSeasonFixture(const app::CareerName& career, const SlotOrder& slots) {
    if (!g_holding) {
        return writeFixtureFile(career, slots);
    }
    g_held = HeldFixture{career, slots};
    return forms::Written{};
}

FixtureHold::FixtureHold() {
    VELTRICK_ASSERT(!g_holding);
    g_holding = true;
    g_held.reset();
}

FixtureHold::~FixtureHold() {
    g_holding = false;
    g_held.reset();
}

forms::Result<forms::Written> FixtureHold::release() {
    g_holding = false;
    std::optional<HeldFixture> held = std::exchange(g_held, std::nullopt);
    if (!held) {
        return forms::Written{};
    }
    return writeFixtureFile(held->career, held->slots);
}

forms::Result<forms::Written> restoreSeasonFixture(const app::CareerName& career, const SlotOrder& slots,
                                                   void (*beforeInPlace)()) {
    const std::filesystem::path path = app::gameFilePath(app::GameFile::Fixture, career);
    const std::string body = fixtureBody(slots);
    const forms::Result<std::string> held = forms::readWholeFileOrNothing(path);
    if (held && held.value() == body) {
        if (beforeInPlace != nullptr) {
            beforeInPlace();
        }
        return forms::Written{};
    }
    // A regular file that does not read (one larger than any game file, or one the system will not read)
    // holds no fixture either, and is written over. What is no file at all is left standing, and the
    // season does not start: a load refuses a career beside it before.
    if (!held) {
        const forms::Result<app::Standing> standing = app::standingAt(path);
        if (!standing) {
            return standing.error();
        }
        if (standing.value() == app::Standing::NoFile) {
            return held.error();
        }
    }
    forms::Result<forms::PreparedWrite> prepared = forms::prepareWholeFile(path, body);
    if (!prepared) {
        return prepared.error();
    }
    // Raised here, the write is dropped, and its temporary with it.
    if (beforeInPlace != nullptr) {
        beforeInPlace();
    }
    return prepared->commit();
}

void startSeasonFixture(void (*beforeInPlace)()) {
    restoreSeasonFixture(career::careerName(), app::slotOrder(), beforeInPlace).value();
}

}  // namespace contracts
