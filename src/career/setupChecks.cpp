// The checks of the setup screen's Start.
#include "career/setupChecks.h"

#include "app/gameFiles.h"
#include "career/constants.h"
#include "career/setup_table.h"

#include <algorithm>

namespace career {

namespace {

template <std::size_t N>
bool isOneOf(std::string_view text, const std::array<std::string_view, N>& entries) {
    return std::find(entries.begin(), entries.end(), text) != entries.end();
}

// Both ends are included, so 110 down to 60 gives 51 entries. A start below the end gives an empty
// list.
std::vector<std::string> countDown(int from, int to) {
    std::vector<std::string> entries;
    for (int value = from; value >= to; --value) {
        entries.push_back(std::to_string(value));
    }
    return entries;
}

// Compares text, not numbers: "180" matches its entry, but "0180" or "180 " doesn't.
bool isEntry(std::string_view text, const std::vector<std::string>& entries) {
    return std::find(entries.begin(), entries.end(), text) != entries.end();
}

}  // namespace

std::vector<std::string> heightEntries() {
    return countDown(kTallestHeight, kShortestHeight);
}

std::vector<std::string> weightEntries() {
    return countDown(kHeaviestWeight, kLightestWeight);
}

// The order decides which message appears when several entries are wrong: with both names empty,
// the player's name is reported. The returned views point at constant messages, so they stay valid
// after the entries are gone.
std::optional<std::string_view> setupRefusal(const SetupEntries& entries) {
    // Texts are compared exactly: a name of blanks passes the first check.
    if (entries.name.empty()) {
        return kFillOutMessage;
    }
    if (entries.career.empty()) {
        return kCareerNameMissingMessage;
    }
    // The city only has to be filled in, while state and position must each match a list entry
    // exactly.
    if (entries.city.empty() || entries.state.empty() || !isOneOf(entries.state, kStates) ||
        !isOneOf(entries.position, kPositions)) {
        return kFillOutMessage;
    }
    // Only None leaves the switch and goes on to the next check; the other faults return their
    // message at once.
    switch (app::playerNameFault(entries.name)) {
    case app::NameFault::None:
        break;
    case app::NameFault::Refused:
        return kFillOutMessage;
    case app::NameFault::TooManyCharacters:
        return kNameTooLongMessage;
    case app::NameFault::TooLongForFiles:
        return kNameTooLongForFilesMessage;
    }
    // Mirrors the player name's switch, but a refused career name gets a message that lists the
    // characters it may use.
    switch (app::careerNameFault(entries.career)) {
    case app::NameFault::None:
        break;
    case app::NameFault::Refused:
        return kCareerNamePlainMessage;
    case app::NameFault::TooManyCharacters:
        return kCareerNameTooLongMessage;
    case app::NameFault::TooLongForFiles:
        return kNameTooLongForFilesMessage;
    }
    // The season end parses both, so an empty or foreign one would stop every season end.
    if (!isEntry(entries.height, heightEntries()) || !isEntry(entries.weight, weightEntries())) {
        return kFillOutMessage;
    }
    return std::nullopt;
}

}  // namespace career
