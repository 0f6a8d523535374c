// The season and career history files: plain text for the player to read outside the game.
#pragma once

#include "season/historyFiles_table.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace season {

// A field's text; the season end reads the live screens, a test its own figures.
using FieldText = std::function<std::string(const HistoryField& field)>;

// A number as the history files print it: its sign place (a space when positive), the digits, a space.
std::string printedNumber(double value);

// The lines of a history table, each ending CRLF, with every field read through `text`.
std::string historyText(std::span<const HistoryRow> rows, const FieldText& text);

// What a season end notes in the career file before it writes the season's section: the season, the
// history's length before any attempt of this close, and a fingerprint of each section an attempt
// wrote. The close's own save drops the note; one still there was left by an attempt that stopped.
inline constexpr std::string_view kSeasonNoteTag = "season history";
struct SeasonNote {
    std::uint64_t season;
    std::uint64_t lengthBefore;
    std::vector<std::uint64_t> sections;
    bool operator==(const SeasonNote&) const = default;
};
std::string seasonNoteText(const SeasonNote& note);
// None for text that is no note.
std::optional<SeasonNote> readSeasonNote(std::string_view text);

// The season file with this season's section at its end, and the note to leave before it is written.
// The section follows everything held, other careers' seasons of the same player included; only
// when an earlier attempt of the same season's close noted the length before it, and what follows
// that length is nothing or a section it wrote, does the history go back to that length first.
struct SeasonHistoryWrite {
    std::string history;
    SeasonNote note;
};
SeasonHistoryWrite seasonHistoryWrite(std::string_view held, const std::optional<SeasonNote>& earlier,
                                      std::uint64_t season, std::string_view section);

// The season end's history step: the season's section appended once, the career file rewritten.
void WriteHistoryFiles();

}  // namespace season
