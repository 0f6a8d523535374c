// The game's file names and the name rules of the setup's Start.
#include "app/gameFiles.h"

#include "forms/assert.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <system_error>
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

constexpr bool oneRowPerFile() {
    for (std::size_t row = 0; row < kFileNames.size(); ++row) {
        if (kFileNames[row].file != static_cast<GameFile>(row)) {
            return false;
        }
    }
    return kFileNames.size() == static_cast<std::size_t>(GameFile::CareerHistory) + 1;
}
static_assert(oneRowPerFile());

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
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return Standing::Nothing;
    }
    if (error) {
        return forms::FileError("cannot look at " + path.filename().string() + ": " + error.message(), error.value());
    }
    return status.type() == std::filesystem::file_type::regular ? Standing::File : Standing::NoFile;
}

}  // namespace app
