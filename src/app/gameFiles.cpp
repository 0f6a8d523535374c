// The game's file names and the name rules of the setup's Start.
#include "app/gameFiles.h"

#include "app/folderLock.h"
#include "app/stepFiles_table.h"
#include "forms/assert.h"
#include "forms/errors.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <utility>
#include <vector>


namespace app {

namespace {

struct FileNaming {
    GameFile file;
    bool namedByPlayer;
    std::string_view before;  // between the name and what follows it
};

// The names are the game's formats: a career is found again by them.
inline constexpr auto kFileNames = std::to_array<FileNaming>({
    {GameFile::Career,        false, ".qzs"},
    {GameFile::Fixture,       false, "Fixture.qzf"},
    {GameFile::Results,       false, "Results.qzr"},
    {GameFile::SeasonHistory, true,  " Season History.txt"},
    {GameFile::CareerHistory, true,  " Career History.txt"},
});

// Whether a table holds one row for each enumerator up to the last, in the enumerators' order, so that an
// enumerator is its row's index.
template <auto Key, class Row, std::size_t Rows, class Enum>
constexpr bool oneRowEach(const std::array<Row, Rows>& rows, Enum last) {
    for (std::size_t row = 0; row < Rows; ++row) {
        if (rows[row].*Key != static_cast<Enum>(row)) {
            return false;
        }
    }
    return Rows == static_cast<std::size_t>(last) + 1;
}
static_assert(oneRowEach<&FileNaming::file>(kFileNames, GameFile::CareerHistory));

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Characters a name may not hold: controls, and the bidirectional embeddings, overrides and
// isolates that would make a file name or a caption read in another order than it is written.
inline constexpr auto kRefused = std::to_array<CodeRange>({
    {0x0000, 0x001F},  // C0 controls
    {0x007F, 0x009F},  // DEL and the C1 controls
    {0x202A, 0x202E},  // embeddings and overrides
    {0x2066, 0x2069},  // isolates
});

// Characters that show nothing by themselves: blanks of every width and the zero-width marks.
// Sorted: a name needs at least one character outside these.
inline constexpr auto kInvisible = std::to_array<CodeRange>({
    {0x0020, 0x0020},  // space
    {0x00A0, 0x00A0},  // no-break space
    {0x00AD, 0x00AD},  // soft hyphen
    {0x034F, 0x034F},  // combining grapheme joiner
    {0x061C, 0x061C},  // Arabic letter mark
    {0x115F, 0x1160},  // Hangul fillers
    {0x1680, 0x1680},  // Ogham space mark
    {0x180E, 0x180E},  // Mongolian vowel separator
    {0x2000, 0x200F},  // the typographic spaces, zero-width space, joiners and direction marks
    {0x2028, 0x202F},  // line and paragraph separators, the embeddings, narrow no-break space
    {0x205F, 0x206F},  // medium mathematical space, word joiner, invisible operators, isolates
    {0x3000, 0x3000},  // ideographic space
    {0x3164, 0x3164},  // Hangul filler
    {0xFE00, 0xFE0F},  // variation selectors
    {0xFEFF, 0xFEFF},  // zero-width no-break space
    {0xFFA0, 0xFFA0},  // halfwidth Hangul filler
});

bool inRanges(char32_t code, std::span<const CodeRange> ranges) {
    auto after = std::upper_bound(ranges.begin(), ranges.end(), code,
                                  [](char32_t value, const CodeRange& range) { return value < range.first; });
    return after != ranges.begin() && code <= std::prev(after)->last;
}

// The characters of valid UTF-8 text; none for an invalid sequence, an overlong form, a surrogate or
// a code above U+10FFFF.
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text) {
    std::vector<char32_t> codes;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1, code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (text.size() - at < static_cast<std::size_t>(length)) {
            return std::nullopt;
        }
        for (int next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if ((byte & 0xC0) != 0x80) {
                return std::nullopt;
            }
            code = (code << 6) | (byte & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return std::nullopt;
        }
        codes.push_back(code);
        at += static_cast<std::size_t>(length);
    }
    return codes;
}

bool isCareerCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '_';
}

// Whether every file named from this name, with the suffix a write gives its temporary, fits in
// the folder's limit for one name: a name that does not would make files that can never be written.
bool fileNamesFit(bool namedByPlayer, std::string_view name) {
    return std::all_of(kFileNames.begin(), kFileNames.end(), [&](const FileNaming& naming) {
        return naming.namedByPlayer != namedByPlayer ||
               name.size() + naming.before.size() + forms::kLongestTemporarySuffix <= forms::kMaxFileNameBytes;
    });
}

}  // namespace

NameFault playerNameFault(std::string_view name) {
    const std::optional<std::vector<char32_t>> codes = decodeUtf8(name);
    if (!codes) {
        return NameFault::Refused;
    }
    if (codes->size() > kMaxNameCharacters) {
        return NameFault::TooManyCharacters;
    }
    const bool refused = std::any_of(codes->begin(), codes->end(), [](char32_t code) {
        return inRanges(code, kRefused) || code == U'"' || code == U'/' || code == U'\\';
    });
    const bool visible =
        std::any_of(codes->begin(), codes->end(), [](char32_t code) { return !inRanges(code, kInvisible); });
    if (refused || !visible) {
        return NameFault::Refused;
    }
    return fileNamesFit(true, name) ? NameFault::None : NameFault::TooLongForFiles;
}

NameFault careerNameFault(std::string_view name) {
    if (name.size() > kMaxNameCharacters) {
        return NameFault::TooManyCharacters;
    }
    if (name.empty() || name.front() == ' ' || !std::all_of(name.begin(), name.end(), isCareerCharacter)) {
        return NameFault::Refused;
    }
    return fileNamesFit(false, name) ? NameFault::None : NameFault::TooLongForFiles;
}

bool isPlayerName(std::string_view name) {
    return playerNameFault(name) == NameFault::None;
}

bool isCareerName(std::string_view name) {
    return careerNameFault(name) == NameFault::None;
}

std::string gameFileName(GameFile file, std::string_view name) {
    return std::string(name) + std::string(kFileNames[static_cast<std::size_t>(file)].before);
}

std::filesystem::path gameFilePath(GameFile file, const CareerName& career) {
    VELTRICK_ASSERT(!kFileNames[static_cast<std::size_t>(file)].namedByPlayer);
    return forms::gamePath(gameFileName(file, career.text()));
}

std::filesystem::path gameFilePath(GameFile file, const PlayerName& player) {
    VELTRICK_ASSERT(kFileNames[static_cast<std::size_t>(file)].namedByPlayer);
    return forms::gamePath(gameFileName(file, player.text()));
}

forms::Result<Standing> standingAt(const std::filesystem::path& path) {
    const forms::NameLook look = forms::lookAtName(path, true, false, false);
    switch (look.found) {
    case forms::NameLook::Found::Nothing:
    case forms::NameLook::Found::LinkToNothing:
        return Standing::Nothing;
    case forms::NameLook::Found::Regular:
        return Standing::File;
    case forms::NameLook::Found::NotRegular:
    case forms::NameLook::Found::OthersName:
        return Standing::NoFile;
    case forms::NameLook::Found::Refused:
        break;
    }
    return forms::FileError(
        "cannot look at " + path.filename().string() + ": " + std::strerror(look.systemError), look.systemError);
}

namespace {

using enum CareerFileName;

static_assert(oneRowEach<&StepFiles::step>(kStepFiles, FileStep::WriteCheck));

// How a step meets a name.
enum class Touch { None, Read, ReadIfThere, Replace };

// Whether the step writes over or deletes anything, which it does in the names' folder.
bool writesAny(const StepFiles& row) {
    return (row.writesOver | row.deletes) != 0;
}

// Whether the step writes over or deletes this name, whatever it reads first.
bool replaces(const StepFiles& row, CareerFileName name) {
    return ((row.writesOver | row.deletes) & named(name)) != 0;
}

Touch touchOf(const StepFiles& row, CareerFileName name) {
    const NameSet bit = named(name);
    if ((row.reads & bit) != 0) {
        return Touch::Read;
    }
    if ((row.readsIfThere & bit) != 0) {
        return Touch::ReadIfThere;
    }
    return ((row.readsWhenItCan | row.writesOver | row.deletes) & bit) != 0 ? Touch::Replace : Touch::None;
}

// How a message names the file: "The career's fixture file".
std::string_view describe(CareerFileName name) {
    switch (name) {
    case Career:
        return "The career's own file";
    case Fixture:
        return "The career's fixture file";
    case Results:
        return "The career's results file";
    case SeasonHistory:
        return "The player's season history file";
    case CareerHistory:
        return "The player's career history file";
    case NotedTemporary:
        return "The season history's temporary file";
    case Chosen:
        return "The career file";
    case WriteCheck:
        return "The start's write check file";
    case Folder:
        return "The folder";
    }
    return {};
}

}  // namespace

std::optional<std::filesystem::path> pathOf(CareerFileName name, const CareerFiles& files) {
    const auto inFolder = [&files](const std::string& file) {
        return files.folder.empty() ? forms::gamePath(file) : files.folder / file;
    };
    switch (name) {
    case Career:
    case Fixture:
    case Results:
        if (!files.career) {
            return std::nullopt;
        }
        return inFolder(gameFileName(static_cast<GameFile>(name), files.career->text()));
    case SeasonHistory:
    case CareerHistory:
        if (!files.player) {
            return std::nullopt;
        }
        return inFolder(gameFileName(static_cast<GameFile>(name), files.player->text()));
    case NotedTemporary: {
        if (!files.player || files.notedTemporary.empty()) {
            return std::nullopt;
        }
        const std::filesystem::path history = inFolder(gameFileName(GameFile::SeasonHistory, files.player->text()));
        if (!forms::isTemporaryOf(history, files.notedTemporary)) {
            return std::nullopt;
        }
        return history.parent_path() / files.notedTemporary;
    }
    case Chosen:
        if (files.chosen.empty()) {
            return std::nullopt;
        }
        return files.chosen;
    case WriteCheck:
        return inFolder(std::string(kWriteCheckName));
    case Folder:
        return files.folder.empty() ? forms::gameFolder() : files.folder;
    }
    return std::nullopt;
}

namespace {

static_assert(static_cast<int>(Career) == static_cast<int>(GameFile::Career) &&
              static_cast<int>(CareerHistory) == static_cast<int>(GameFile::CareerHistory));

// Why another user's name stands in the way (forms::OthersName) in a folder that is not the player's, as
// root's /tmp: only he may take it away, or the career play on in a folder of the player's own.
inline constexpr std::string_view kOwnersFileInStickyFolder =
    "belongs to another user, in a folder where only a file's owner may replace it";
inline constexpr std::string_view kOwnersFileMend =
    "Ask its owner to take it away, or copy the career to a folder of your own, and load it from there.";
// The same in a folder of the player's own that others may put names in: the player may take it away.
inline constexpr std::string_view kOthersFileInPlayersFolder =
    "belongs to another user, in a folder of yours where others may put their own names";
inline constexpr std::string_view kOthersFileInPlayersFolderMend =
    "Take it out of the way, or copy the career to a folder of your own, and load it from there.";

// Why a step cannot write in the folder, if it cannot: a write makes its temporary there and renames it
// over the name, and a delete takes a name out of it. The system's own look by the effective user answers
// for the folder's modes and its access lists, and says "Read-only file system" for a folder on a mount
// that is read-only, whoever asks.
// A folder of the player's own that its modes close to him he opens again himself.
std::optional<InTheWay> whyFolderClosed(const std::filesystem::path& folder) {
    const forms::FolderLook look = forms::lookAtFolder(folder);
    if (look.writeError == 0) {
        return std::nullopt;
    }
    InTheWay closed{.name = Folder, .file = folder.string(), .why = "cannot be written in (" + std::string(std::strerror(look.writeError)) + ")"};
    if (look.writeError == EACCES && look.isPlayers) {
        closed.mend = "Let yourself write in it: chmod u+wx " + folder.string() + ".";
    }
    return closed;
}

// Why the name is in the way of a step that meets it so, if it is, from one look at what stands under it
// (forms::lookAtName), so that what the step is told is what one moment held. Every write goes to a
// temporary renamed over the name, so what the system asks of a name replaced is the folder's leave; a
// file the player may not write is in the way too: replacing it would undo what keeps it from being
// changed. The noted temporary is looked at without following a link: anything there but a regular file
// is nobody's temporary, which the season's end passes over unopened, and so is another user's name.
std::optional<std::string> whyInTheWay(const std::filesystem::path& path, Touch touch, bool replaced, bool temporary) {
    const bool reads = touch == Touch::Read || touch == Touch::ReadIfThere;
    const forms::NameLook look = forms::lookAtName(path, !temporary, reads, replaced);
    const auto replaceable = [&]() -> std::optional<std::string> {
        if (!replaced || look.writeError == 0) {
            return std::nullopt;
        }
        return "cannot be replaced (" + std::string(std::strerror(look.writeError)) + ")";
    };
    switch (look.found) {
    case forms::NameLook::Found::OthersName:
        // Nothing of it is looked at further.
        if (temporary) {
            return std::nullopt;
        }
        return std::string(look.folderIsPlayers ? kOthersFileInPlayersFolder : kOwnersFileInStickyFolder);
    case forms::NameLook::Found::Refused:
        return unreadable(look.systemError);
    case forms::NameLook::Found::Nothing:
        return touch == Touch::Read ? std::optional<std::string>("is missing") : std::nullopt;
    case forms::NameLook::Found::LinkToNothing:
        // A link to nothing is read as the file it names, which is not there.
        return reads ? unreadable(ENOENT) : replaceable();
    case forms::NameLook::Found::NotRegular:
        return temporary ? std::nullopt : std::optional<std::string>("is not a regular file");
    case forms::NameLook::Found::Regular:
        break;
    }
    if (reads) {
        // The read of a temporary passes over one too large to be the noted history.
        if (!temporary && look.size > forms::kMaxGameFileBytes) {
            return "is larger than any game file (over " + std::to_string(forms::kMaxGameFileBytes) + " bytes)";
        }
        if (look.openError != 0) {
            return unreadable(look.openError);
        }
    }
    return replaceable();
}

// The watch of the steps in place (setStepWatch): none in the game.
StepWatch* g_stepWatch = nullptr;

}  // namespace

std::optional<InTheWay> inTheWay(std::initializer_list<FileStep> steps, const CareerFiles& files) {
    return inTheWay(std::span<const FileStep>(steps.begin(), steps.size()), files);
}

std::optional<InTheWay> inTheWay(std::span<const FileStep> steps, const CareerFiles& files) {
    if (g_stepWatch != nullptr) {
        g_stepWatch->asked(steps);
    }
    // A folder gone makes every name in it missing: the refusal names the folder instead.
    const std::filesystem::path folder = *pathOf(Folder, files);
    if (std::optional<FolderFault> fault = folderFault(folder)) {
        return InTheWay{
            .name = Folder, .file = fault->folder.string(), .why = std::move(fault->why), .mend = std::move(fault->mend)};
    }
    if (std::any_of(steps.begin(), steps.end(), [&](FileStep step) { return writesAny(rowOf(step)); })) {
        if (std::optional<InTheWay> closed = whyFolderClosed(folder)) {
            return closed;
        }
    }
    for (CareerFileName name : kNames) {
        Touch touch = Touch::None;
        for (FileStep step : steps) {
            if ((touch = touchOf(rowOf(step), name)) != Touch::None) {
                break;
            }
        }
        const std::optional<std::filesystem::path> path = pathOf(name, files);
        if (touch == Touch::None || !path) {
            continue;
        }
        // What a later step replaces must be replaceable even where a step before it only reads it.
        const bool replaced =
            std::any_of(steps.begin(), steps.end(), [&](FileStep step) { return replaces(rowOf(step), name); });
        if (std::optional<std::string> why = whyInTheWay(*path, touch, replaced, name == NotedTemporary)) {
            const std::string_view mend = *why == kOwnersFileInStickyFolder          ? kOwnersFileMend
                                          : *why == kOthersFileInPlayersFolder ? kOthersFileInPlayersFolderMend
                                                                               : std::string_view();
            return InTheWay{
                .name = name, .file = path->filename().string(), .why = std::move(*why), .mend = std::string(mend)};
        }
    }
    return std::nullopt;
}

void setStepWatch(StepWatch* watch) {
    g_stepWatch = watch;
}

StepRun::StepRun(FileStep step, const CareerFiles& files) {
    if (g_stepWatch != nullptr) {
        g_stepWatch->started(step, files);
    }
}

StepRun::~StepRun() {
    if (g_stepWatch != nullptr) {
        g_stepWatch->ended();
    }
}

std::string whyMissing(const std::filesystem::path& path) {
    return forms::lookAtName(path, false, false, false).found == forms::NameLook::Found::Nothing ? "is missing"
                                                                                                 : unreadable(ENOENT);
}

std::string refusalText(std::string_view what, std::string_view file, std::string_view why,
                        std::string_view consequence) {
    return std::string(what) + " " + std::string(file) + " " + std::string(why) + ": " + std::string(consequence) + ".";
}

std::string refusalText(const InTheWay& inTheWay, std::string_view consequence) {
    const std::string refusal = refusalText(describe(inTheWay.name), inTheWay.file, inTheWay.why, consequence);
    return inTheWay.mend.empty() ? refusal : refusal + " " + inTheWay.mend;
}

std::string asSentence(std::string reason) {
    if (!reason.empty() && reason.front() >= 'a' && reason.front() <= 'z') {
        reason.front() = static_cast<char>(reason.front() - 'a' + 'A');
    }
    if (!reason.empty() && reason.back() != '.') {
        reason += '.';
    }
    return reason;
}

std::optional<std::string> stoppedByAnotherUsersFile(const std::function<void()>& step, std::string_view stopped,
                                                     std::string_view wayOn) {
    try {
        step();
    } catch (const forms::FileError& error) {
        // Another user's name fails a call with "Operation not permitted"; names taken beside a file, each
        // a write tried for its temporary, with "File exists".
        if (error.systemError() != EPERM && error.systemError() != EEXIST) {
            throw;
        }
        return std::string(stopped) + ". " + asSentence(error.what()) + " " + std::string(wayOn);
    }
    return std::nullopt;
}

std::string unreadable(int systemError) {
    return "cannot be read (" + std::string(std::strerror(systemError)) + ")";
}

}  // namespace app
