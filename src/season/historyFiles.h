// The season and career history files: plain text for the player to read outside the game.
#pragma once

#include "season/historyFiles_table.h"

#include <filesystem>
#include <functional>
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

// The season file with this season's section at its end. A last section with the same head (the
// season's number and the player's identity, all that a second run of the same season end writes
// again unchanged) was written by an earlier run of this season end that a failure stopped before
// the career file moved on: the section takes its place instead of following it.
std::string seasonHistoryWith(std::string_view held, std::string_view head, std::string_view section);

// The season end's history step: the season's section appended once, the career file rewritten.
void WriteHistoryFiles();

}  // namespace season
