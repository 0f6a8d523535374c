// The season and career history files: plain text for the player to read outside the game.
#pragma once

#include "app/gameFiles.h"
#include "season/historyFiles_table.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace season {

// A field's text; the season end reads the live screens, a test its own figures.
using FieldText = std::function<std::string(const HistoryField& field)>;

// A number as the history files print it: its sign place (a space when positive), the digits, a space.
std::string printedNumber(double value);

// The lines of a history table, each ending CRLF, with every field read through `text`.
std::string historyText(std::span<const HistoryRow> rows, const FieldText& text);

// What a season end notes in the career file between preparing the season file and putting it in
// place: the season, the section it appends (its offset in the new history, its length and a
// fingerprint of its bytes), the name of the temporary that holds the new history until its rename
// with a fingerprint of the whole new history, and the section of an earlier attempt that it takes
// out of the history, if any. The close's own save drops the note; one still there was left by an
// attempt that stopped.
inline constexpr std::string_view kSeasonNoteTag = "season history attempt";
struct HistoryRange {
    std::uint64_t offset;
    std::uint64_t length;
    std::uint64_t fingerprint;
    bool operator==(const HistoryRange&) const = default;
};
struct SeasonNote {
    std::uint64_t season;
    HistoryRange section;
    std::string temporary;
    std::uint64_t temporaryFingerprint;
    std::optional<HistoryRange> cut;
    bool operator==(const SeasonNote&) const = default;
};
std::string seasonNoteText(const SeasonNote& note);
// None for text that is no note.
std::optional<SeasonNote> readSeasonNote(std::string_view text);
// Whether these are the contents the noted attempt put in its temporary: the whole new history.
bool isNotedHistory(const SeasonNote& note, std::string_view contents);

// The season file with this season's section at its end, and the note to leave before it goes in
// place (its temporary's name still to fill in). The section follows everything held, other careers'
// seasons of the same player included. An earlier attempt of the same season's close, noted in the
// career file, may have left one section of this career's season in the history: that one whole
// section is taken out first, wherever it now stands.
struct SeasonHistoryWrite {
    std::string history;
    SeasonNote note;
};
SeasonHistoryWrite seasonHistoryWrite(std::string_view held, const std::optional<SeasonNote>& earlier,
                                      bool earlierTemporaryIsItsOwn, std::uint64_t season,
                                      std::string_view section);

// The temporary that a note names, as it stands in the note; empty for text that is no note.
std::string notedTemporary(std::string_view note);

// The names the season's end touches for the career being played: its own, the player's histories, and
// the temporary that the note after the career file's values names, read from there (a file call of the
// season's end).
app::CareerFiles seasonEndFiles();

// The season end's history step: the season's section appended once, the career file rewritten.
void WriteHistoryFiles();

}  // namespace season
