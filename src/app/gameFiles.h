// The game's files named from the career or the player, and the rules a typed name must keep.
#pragma once

#include "forms/textfile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace app {

// The files the game writes in the current folder. The first three take the career's name, the two
// histories the player's.
enum class GameFile { Career, Fixture, Results, SeasonHistory, CareerHistory };

// The most characters (not bytes) a typed player or career name may hold.
inline constexpr std::size_t kMaxNameCharacters = 64;

// A player's name: valid UTF-8 of at most 64 characters, no control character (C0, DEL or C1), no
// bidirectional override or isolate, no double quote (the career file quotes it), no slash or
// backslash (it names the history files), at least one visible character, and short enough in bytes
// that every file named from it, with a write's temporary suffix, is a name the folder can hold.
bool isPlayerName(std::string_view name);
// A career name: 1 to 64 of the letters, digits, blanks, '-' and '_', not beginning with a blank (its
// files' names always fit).
bool isCareerName(std::string_view name);

// The file's name for this career or player: "<career>.qzs", "<career>Fixture.qzf",
// "<career>Results.qzr", "<player> Season History.txt", "<player> Career History.txt".
std::string gameFileName(GameFile file, std::string_view name);

// The file's path in the current folder; refused when the name breaks its rules. An empty career name
// passes: a career load writes the nameless "Fixture.qzf" before it restores the career's name.
forms::Result<std::filesystem::path> gameFilePath(GameFile file, std::string_view name);

}  // namespace app
