// The checks of the setup screen's Start.
#include "career/setupChecks.h"

#include "career/constants.h"
#include "career/setup_table.h"

#include <algorithm>

namespace career {

namespace {

template <std::size_t N>
bool isOneOf(std::string_view text, const std::array<std::string_view, N>& entries) {
    return std::find(entries.begin(), entries.end(), text) != entries.end();
}

std::vector<std::string> countDown(int from, int to) {
    std::vector<std::string> entries;
    for (int value = from; value >= to; --value) {
        entries.push_back(std::to_string(value));
    }
    return entries;
}

bool isEntry(std::string_view text, const std::vector<std::string>& entries) {
    return std::find(entries.begin(), entries.end(), text) != entries.end();
}

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// Typed text arrives as UTF-8: a character is every byte that does not continue the one before it.
std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::vector<std::string> heightEntries() {
    return countDown(kTallestHeight, kShortestHeight);
}

std::vector<std::string> weightEntries() {
    return countDown(kHeaviestWeight, kLightestWeight);
}

bool isSafePlayerName(std::string_view name) {
    if (characterCount(name) > kMaxPlayerNameLength) {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '"' || c == '/' || c == '\\' || isControl(static_cast<unsigned char>(c));
    });
}

bool isPlainCareerName(std::string_view name) {
    if (name.empty() || name.size() > kMaxCareerNameLength || name.front() == ' ') {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
               c == '-' || c == '_';
    });
}

std::optional<std::string_view> setupRefusal(const SetupEntries& entries) {
    // Texts are compared exactly: a name of blanks passes the first check.
    if (entries.name.empty()) {
        return kFillOutMessage;
    }
    if (entries.career.empty()) {
        return kCareerNameMissingMessage;
    }
    if (entries.city.empty() || entries.state.empty() || !isOneOf(entries.state, kStates) ||
        !isOneOf(entries.position, kPositions)) {
        return kFillOutMessage;
    }
    if (!isSafePlayerName(entries.name)) {
        return kFillOutMessage;
    }
    if (!isPlainCareerName(entries.career)) {
        return kCareerNamePlainMessage;
    }
    // The season end parses both, so an empty or foreign one would stop every season end.
    if (!isEntry(entries.height, heightEntries()) || !isEntry(entries.weight, weightEntries())) {
        return kFillOutMessage;
    }
    return std::nullopt;
}

}  // namespace career
