// The career file: the fields it holds, in the one order both the save and the load follow.
#pragma once

#include "contracts/fixtureFile.h"
#include "forms/textfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace files {

// How a value stands on its line: a quoted text, a bare whole number, or #TRUE#/#FALSE#.
using ValueKind = forms::RecordValue::Kind;

// What a value must be for the load to take it. The game writes every number as text, so most rules
// read a text: a whole number where the game never writes a fraction, any finite number where it may
// (money, ratings, averages, sponsor offers), or one of a fixed set of texts.
enum class ValueRule {
    AnyText,
    Whole,
    Decimal,
    RoundsCompleted,
    League,
    HomeState,
    YesNo,
    Position,
    PlayerName,
    CareerName,
    BarValue,
    Flag,
};

struct CareerEntry {
    std::string screen;
    std::string field;
    std::string_view property;
    ValueKind kind;
    ValueRule rule;
    std::string path() const { return screen + "." + field; }
};

// Entry k - 1 is value k of the file. The order is the file's format: it never changes.
const std::vector<CareerEntry>& careerFieldList();

// The file's sections, in file order. A load restores them in an order of its own, so each one's
// place in the list is kept where the list is built.
enum class CareerSection {
    Profile,              // the career screen: profile, season, finances, bars and its commands
    ContractAndSponsors,  // the contract screen, then the sponsor offer screens
    Records,              // the career records of the four leagues
    Rest,                 // awards, sponsors held, setup skills, the career's name, the league tally, the club
};

// Entries first to end - 1 of the list.
struct SectionBounds {
    std::size_t first;
    std::size_t end;
};
SectionBounds careerSection(CareerSection section);

// Whether a value read from a career file may go into its entry's field.
bool acceptable(const CareerEntry& entry, const forms::RecordValue& value);

// The file's contents as the save writes them, read from the fields as they stand now.
std::string careerFileContents();

// The values of a career file, each checked against its entry; the first that fails refuses the file.
forms::Result<std::vector<forms::RecordValue>> readCareerValues(std::string_view contents, const std::string& source);

// The slot order that a career file's values hold, slot 1 first.
contracts::SlotOrder slotOrderIn(const std::vector<forms::RecordValue>& values);

}  // namespace files
