// The game's files named from the career or the player, and the rules a typed name must keep.
#pragma once

#include "forms/textfile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace app {

// The files the game writes in the current folder. The first three take the career's name, the two
// histories the player's.
enum class GameFile { Career, Fixture, Results, SeasonHistory, CareerHistory };

// The most characters (not bytes) a typed player or career name may hold.
inline constexpr std::size_t kMaxNameCharacters = 64;

// What keeps a typed name from naming the game's files, so a refusal can say what is wrong. A name of
// too many characters is reported as such before any other fault.
enum class NameFault { None, Refused, TooManyCharacters, TooLongForFiles };
NameFault playerNameFault(std::string_view name);
NameFault careerNameFault(std::string_view name);

// A player's name: valid UTF-8 of at most 64 characters, no control character (C0, DEL or C1), no
// bidirectional override or isolate, no double quote (the career file quotes it), no slash or
// backslash (it names the history files), at least one visible character, and short enough in bytes
// that every file named from it, with a write's temporary suffix, is a name the folder can hold.
bool isPlayerName(std::string_view name);
// A career name: 1 to 64 of the letters, digits, blanks, '-' and '_', not beginning with a blank (its
// files' names always fit).
bool isCareerName(std::string_view name);

enum class NameOf { Career, Player };

// A name the game's files are named from, checked once where it enters the game (the setup's Start
// and a career load check the text before they write it): a name held as this value always names
// files in the current folder, so a game file's path never fails.
template <NameOf Kind>
class GameName {
public:
    static std::optional<GameName> from(std::string_view text) {
        const bool keepsRules = Kind == NameOf::Career ? isCareerName(text) : isPlayerName(text);
        return keepsRules ? std::optional<GameName>(GameName(std::string(text))) : std::nullopt;
    }
    const std::string& text() const { return m_text; }
    bool operator==(const GameName&) const = default;

private:
    explicit GameName(std::string text) : m_text(std::move(text)) {}
    std::string m_text;
};
using CareerName = GameName<NameOf::Career>;
using PlayerName = GameName<NameOf::Player>;

// The file's name for this career or player: "<career>.qzs", "<career>Fixture.qzf",
// "<career>Results.qzr", "<player> Season History.txt", "<player> Career History.txt".
std::string gameFileName(GameFile file, std::string_view name);

// The file's path in the current folder. A career's files take its name, the histories the player's;
// the other pairing is a programmer error.
std::filesystem::path gameFilePath(GameFile file, const CareerName& career);
std::filesystem::path gameFilePath(GameFile file, const PlayerName& player);

// What stands under the name of one of the game's files. The game deletes and writes over files alone: a
// regular file, or a link to one (the link is what goes). A folder, a named pipe, a socket, a device, or
// a link to one of those is no file of the game's, and a step that would delete or replace it is refused
// before it starts. A link to nothing counts as nothing.
enum class Standing { Nothing, File, NoFile };
// A look that the system refuses is the error, with its error number.
forms::Result<Standing> standingAt(const std::filesystem::path& path);

}  // namespace app
