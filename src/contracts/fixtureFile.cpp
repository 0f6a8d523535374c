// The fixture file's name, body and atomic write.
#include "contracts/fixtureFile.h"

#include "app/gameFiles.h"
#include "app/sharedFields.h"
#include "contracts/fixtureSlot_table.h"
#include "forms/assert.h"
#include "forms/errors.h"
#include "forms/textfile.h"

#include <optional>
#include <utility>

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

namespace {

struct HeldFixture {
    std::string careerName;
    SlotOrder slots;
};

// One hold at a time: the week close's.
bool g_holding = false;
std::optional<HeldFixture> g_held;

}  // namespace

forms::Result<forms::Written> writeFixtureFile(std::string_view careerName, const SlotOrder& slots) {
    // The career name is typed by the player: it must name a file here, never a path elsewhere.
    const auto path = app::gameFilePath(app::GameFile::Fixture, careerName);
    if (!path) {
        return path.error();
    }
    return forms::writeWholeFile(path.value(), fixtureBody(slots));
}

forms::Result<forms::Written> writeSeasonFixture(std::string_view careerName, const SlotOrder& slots) {
    if (!g_holding) {
        return writeFixtureFile(careerName, slots);
    }
    // A name that makes no file is refused now, as the write would refuse it.
    if (const auto path = app::gameFilePath(app::GameFile::Fixture, careerName); !path) {
        return path.error();
    }
    g_held = HeldFixture{std::string(careerName), slots};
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
    return writeFixtureFile(held->careerName, held->slots);
}

forms::Result<forms::Written> restoreSeasonFixture(std::string_view careerName, const SlotOrder& slots) {
    const auto path = app::gameFilePath(app::GameFile::Fixture, careerName);
    if (!path) {
        return path.error();
    }
    const forms::Result<std::string> held = forms::readWholeFileOrNothing(path.value());
    if (!held) {
        return held.error();
    }
    if (held.value() == fixtureBody(slots)) {
        return forms::Written{};
    }
    return forms::writeWholeFile(path.value(), fixtureBody(slots));
}

void startSeasonFixture() {
    restoreSeasonFixture(app::careerName(), app::slotOrder()).value();
}

}  // namespace contracts
