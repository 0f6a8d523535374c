// The season and career history files: plain text for the player to read outside the game.
#pragma once

#include "season/historyFiles_table.h"

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace season {

// A field's text by its "SCREEN.FIELD" path.
using FieldText = std::function<std::string(std::string_view field)>;

// A number as the history files print it: its sign place (a space when positive), the digits, a space.
std::string printedNumber(double value);

// The lines of a history table, each ending CRLF, with every field read through `text`.
std::string historyText(std::span<const HistoryRow> rows, const FieldText& text);

// The season end's history step: the season's section appended, the career file rewritten.
void WriteHistoryFiles();

}  // namespace season
