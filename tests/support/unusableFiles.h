// What a career's fixture file can hold that no step can go on from, made from what the game wrote there.
#pragma once

#include "app/league.h"
#include "contracts/clubs_table.h"
#include "contracts/fixtureFile.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace testgame {

// The lines of a file the game wrote, each with its line end.
inline std::vector<std::string> linesOf(const std::string& contents) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < contents.size();) {
        const std::size_t end = std::min(contents.find('\n', at), contents.size() - 1) + 1;
        lines.push_back(contents.substr(at, end - at));
        at = end;
    }
    return lines;
}

inline std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
    }
    return text;
}

// A season of the AFL's sixteen clubs in their table order: a fixture of another league than a Local one.
inline std::string anotherLeaguesFixture() {
    const contracts::ClubList& clubs = *contracts::kLeagueClubs[static_cast<std::size_t>(app::League::AFL)].clubs;
    contracts::SlotOrder order;
    std::copy(clubs.begin(), clubs.end(), order.begin());
    return contracts::fixtureBody(order);
}

struct Unusable {
    const char* what;
    std::function<std::string(const std::string& written)> made;
};

// A Local league career's fixture as it can be left: garbage, empty, cut short, another league's, and with
// a line lost or added, which moves every pairing after it.
inline std::vector<Unusable> unusableFixtures() {
    return {
        {"garbage", [](const std::string&) { return std::string("#!\r\nnot a fixture at all\r\n{}{}\r\n"); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut short", [](const std::string& written) { return written.substr(0, written.size() / 2); }},
        {"another league's", [](const std::string&) { return anotherLeaguesFixture(); }},
        {"a line lost",
         [](const std::string& written) {
             std::vector<std::string> lines = linesOf(written);
             lines.erase(lines.begin() + 40);
             return joined(lines);
         }},
        {"a line added",
         [](const std::string& written) {
             std::vector<std::string> lines = linesOf(written);
             lines.insert(lines.begin() + 40, lines[7]);
             return joined(lines);
         }},
    };
}

}  // namespace testgame
