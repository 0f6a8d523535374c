// The game's sequential files: quoted values one per line with CRLF, atomic whole-file writes, strict reading.
#pragma once

#include "forms/descriptor.h"
#include "forms/errors.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace forms {

// No game file is larger than this. The largest the game writes is a full season's results file,
// 26 rounds of 149 short values, under 100 KB; a career history grows by a few lines a season.
// Anything bigger is not a game file, and reading it whole would only cost time and memory.
inline constexpr std::size_t kMaxGameFileBytes = std::size_t{1} << 20;

// A value or the reason there is none; the caller must look at it. This is the one way file work
// reports failure: a caller that cannot go on raises the error by taking the value, and the view
// reports it.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(FileError error) : m_state(std::move(error)) {}
    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }
    // Taking the value of a failed result raises its error.
    const T& value() const {
        if (!ok()) {
            throw std::get<FileError>(m_state);
        }
        return std::get<T>(m_state);
    }
    T& value() {
        if (!ok()) {
            throw std::get<FileError>(m_state);
        }
        return std::get<T>(m_state);
    }
    const T& operator*() const { return value(); }
    T& operator*() { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }
    const FileError& error() const { return std::get<FileError>(m_state); }

private:
    std::variant<T, FileError> m_state;
};

// Success with nothing to give, or the reason for the failure.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(FileError error) : m_error(std::move(error)) {}
    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    // Raises the error of a failed result.
    void value() const {
        if (m_error) {
            throw *m_error;
        }
    }
    const FileError& error() const { return *m_error; }

private:
    std::optional<FileError> m_error;
};

// The folder of the game's files: the one it entered last (enterGameFolder), kept as the path it was
// entered by, so that a folder taken away under the game is looked for again where it stood, and no
// step needs the system to name the current folder, which it cannot once that folder is gone. Until the
// game enters one, the current folder, or empty when the system cannot name it.
std::filesystem::path gameFolder();
// Makes the folder the game's, and the current one: the folder is the game's from here on even when the
// system refuses the move (a folder gone), so that every step then finds it gone. The move's error.
Result<void> enterGameFolder(const std::filesystem::path& folder);
// A file of the game: always in the game's folder.
std::filesystem::path gamePath(std::string_view fileName);
// Holds the folder open as the game's own, by a copy of `descriptor` (a folder opened as a place): from
// here on every look at, read, write, rename and delete of a name in the folder that `folder` names goes
// through it, never by the path, so that a folder moved away mid-step is still the one written in, and
// whatever is put under its name is not. A descriptor of -1 holds none: each call then opens the
// folder its path names.
void holdGameFolder(const std::filesystem::path& folder, int descriptor);

// Another user's name in a folder where others than the player may put names (forms::othersMayPutNames:
// another user owns it, or its modes or its access list let another user, or a group not the player's
// alone, write in it, as in /tmp). No call of the game reads, follows, writes over,
// renames over or deletes such a name (the link itself, for a link): each fails as the system fails a
// call on another's name in /tmp, "Operation not permitted".
struct OthersName {
    // Whether the folder is the player's own, whose owner may take the name out of the way himself.
    bool folderIsPlayers = false;
};
// Another user's name at the path, if one stands there.
std::optional<OthersName> othersNameAt(const std::filesystem::path& path);

// What one look through the game's folder finds under a name, for a step's check before it runs: the
// name itself, never what a link of another user's leads to.
struct NameLook {
    enum class Found {
        Nothing,        // nothing stands under the name
        Regular,        // a regular file, or a link of the player's to one where links are followed
        NotRegular,     // a folder, a pipe, a socket, a device, a link to one, or a link not followed
        LinkToNothing,  // a link of the player's to nothing, where links are followed
        OthersName,     // another user's name where others may put names (OthersName), or his file opened
        Refused,        // the system refused the look: systemError says why
    };
    Found found = Found::Nothing;
    int systemError = 0;
    // Another user's name: whether the folder is the player's own.
    bool folderIsPlayers = false;
    // A regular file's size.
    std::uintmax_t size = 0;
    // Where the look opens a regular file to read: why it would not open, or 0.
    int openError = 0;
    // Where the look asks whether the player may write over the name (the link itself, for a link): why
    // not, or 0.
    int writeError = 0;
};
// Looks at what stands under the name, following a link of the player's own where `followLink`; opens a
// regular file found, and reads nothing of it, where `open`; asks the system whether the player may
// write over the name where `replace`. Through the folder the game holds, as every call on a name.
NameLook lookAtName(const std::filesystem::path& path, bool followLink, bool open, bool replace);
// What a look at the folder finds: why the player may not make and delete names in it (the system's own
// look by the effective user, which answers for its modes, its access lists and a read-only mount), or
// 0; and whether it is the player's own.
struct FolderLook {
    int writeError = 0;
    bool isPlayers = false;
};
FolderLook lookAtFolder(const std::filesystem::path& folder);

// Builds a file of values, one per line, each line ending CRLF, as the game writes them.
class RecordWriter {
public:
    // A text in double quotes. The game's texts never hold a quote; one here is a programmer error.
    RecordWriter& quoted(std::string_view text);
    // A bare number, as its text.
    RecordWriter& number(std::string_view text);
    // #TRUE# or #FALSE#.
    RecordWriter& flag(bool value);
    // A line of plain text (history files).
    RecordWriter& line(std::string_view text);
    const std::string& contents() const { return m_contents; }

private:
    std::string m_contents;
};

// What a whole-file write that succeeded leaves: the new file in place, and whether it is on disk for good.
struct Written {
    // Empty when the folder was flushed after the rename. Otherwise why it was not: the new file is in
    // place and every later read sees it, but a power loss before the system flushes by itself could
    // still bring back the old one.
    std::string notDurable;
};

// Replaces the file whole: the contents go to a new temporary file beside it (created exclusively,
// never through a link, mode 0600 until it is in place), are flushed to disk, and the temporary is
// renamed over the old file and the folder flushed, so a crash or a power loss leaves the old file or the
// new one, never a torn or empty one. In place, it takes the mode the player's umask gives a new file. A
// link of the player's at the file's own name is replaced, its target left alone; another user's name
// there (OthersName) is refused, before anything is written and again just before the rename. On
// failure the old file stands and only this write's temporary is deleted. Temporaries of this file that a
// process of the game left when it was killed (its names, the player's own regular files, untouched for
// at least kLeftTemporaryAge and of no process running here) are deleted first.
Result<Written> writeWholeFile(const std::filesystem::path& path, std::string_view contents);
// The same write in its two steps, for a caller that must do something between them: prepareWholeFile
// makes the temporary and puts the contents on disk in it (the leftover sweep first, as above);
// commit() renames it over the file and flushes the folder. Until the rename the file is untouched.
// A write dropped before its commit deletes its temporary; so does a failed rename, unless the
// caller has chosen to keep it.
class PreparedWrite {
public:
    PreparedWrite(std::filesystem::path path, std::filesystem::path temporary, Descriptor folder, Descriptor file)
        : m_path(std::move(path)),
          m_temporary(std::move(temporary)),
          m_folder(std::move(folder)),
          m_file(std::move(file)) {}
    PreparedWrite(PreparedWrite&& other) noexcept;
    PreparedWrite& operator=(PreparedWrite&&) = delete;
    PreparedWrite(const PreparedWrite&) = delete;
    PreparedWrite& operator=(const PreparedWrite&) = delete;
    ~PreparedWrite();
    // The temporary, beside the file, that holds the contents until the commit.
    const std::filesystem::path& temporary() const { return m_temporary; }
    // A failed rename leaves the temporary standing: its presence then tells that the rename never
    // happened. Whoever keeps it deletes it.
    void keepTemporaryOnFailure() { m_keepOnFailure = true; }
    // Renames the temporary over the file, once.
    Result<Written> commit();

private:
    std::filesystem::path m_path;
    std::filesystem::path m_temporary;
    // The folder both names are in, held from the temporary's creation to its rename.
    Descriptor m_folder;
    // The temporary itself, open, so that the file put in place is the one its mode is set on, whatever
    // stands under its name by then.
    Descriptor m_file;
    bool m_keepOnFailure = false;
    bool m_done = false;
};
Result<PreparedWrite> prepareWholeFile(const std::filesystem::path& path, std::string_view contents);
// Writes of several files in a row that need their renames on disk only once the last is in place:
// while a batch lives, a whole-file write still flushes its own contents before its rename (a crash
// leaves the old file or the new one, whole) but leaves the flush of its folder to the batch, which
// flushes each folder once when it ends. One batch at a time.
class FolderFlushBatch {
public:
    FolderFlushBatch();
    // A batch left without end() (a write that stopped the caller) still flushes, reporting nothing.
    ~FolderFlushBatch();
    FolderFlushBatch(const FolderFlushBatch&) = delete;
    FolderFlushBatch& operator=(const FolderFlushBatch&) = delete;
    // Flushes every folder a write of the batch renamed into, and ends the batch. Why a folder could
    // not be flushed, as a write gives it: the files are in place all the same.
    Written end();
};
// Flushes the folder that holds the file now, whether a batch lives or not, for a rename that must be
// on disk before the next one. Why the folder could not be flushed, as a write gives it: the file is in
// place all the same.
Written flushFolderOf(const std::filesystem::path& path);
// How an append treats the end of the file it adds to.
enum class OldEnd {
    // A file of values: an old last line without its line end, or one trailing empty line, is mended
    // first so the contents start on a line of their own.
    Mend,
    // A file of plain text whose empty lines belong to it (the history files): kept byte for byte.
    Keep,
};
// Adds the contents after the file's own (a missing file is empty) through the same whole-file
// replace, so a failed append leaves the file as it was.
Result<Written> appendToFile(const std::filesystem::path& path, std::string_view contents, OldEnd oldEnd = OldEnd::Mend);
// Keeps the first `keep` lines of the file and puts the contents after them, through the same
// whole-file replace; a file of fewer lines is kept whole, its end mended as an append of values
// mends it. A step that adds to a file and runs again after a failure stopped it thus replaces
// what it added the first time instead of adding it twice.
Result<Written> replaceAfterLines(const std::filesystem::path& path, std::size_t keep, std::string_view contents);
// The bytes of the first `count` whole lines of a text (each ending with a line feed), or of all its
// whole lines when it holds fewer.
std::size_t leadingLinesSize(std::string_view text, std::size_t count);
// Deletes the file (a link, not what it names); a missing file is not an error, and a folder under the
// name is one, left as it stands, as is another user's name (OthersName).
Result<void> removeFileIfPresent(const std::filesystem::path& path);
// Deletes a temporary of the file that a write of it made (by its file name, "NAME.RANDOM.tmp", or
// "NAME.PID-N.tmp" as writes named them before, beside
// the file); whether one stood there. A name that is no temporary of this file, or another user's,
// deletes nothing.
Result<bool> removeTemporaryOf(const std::filesystem::path& path, std::string_view temporaryName);

// Whether this is the name of a temporary that a write of the file makes ("NAME.RANDOM.tmp", or
// "NAME.PID-N.tmp" as writes named them before, beside it).
bool isTemporaryOf(const std::filesystem::path& path, std::string_view temporaryName);

// The contents of a temporary of the file (by its file name, as removeTemporaryOf takes it), or none
// when no regular file of at most kMaxGameFileBytes stands there: a missing name, a folder, a link, a
// pipe, a socket, a device or another user's name is nobody's temporary and is left unopened, unless it
// is put there while the read looks (readFileUpTo tells what then). A name that is no temporary of this
// file reads nothing. A regular file that cannot be read is an error.
Result<std::optional<std::string>> readTemporaryOf(const std::filesystem::path& path,
                                                   std::string_view temporaryName);
// What a read of a whole regular file found: its contents, or why there are none.
struct WholeRead {
    enum class Found {
        Contents,
        Missing,     // nothing stands at the path
        NotRegular,  // a folder, a pipe, a device, a socket, or a link not to be followed
        TooLarge,    // more bytes than the read takes, when looked at or once read
        Unopened,    // the system refused the look or the open: systemError says why
        Unread,      // the system refused a look at the open file or a read of it: systemError says why
    };
    Found found = Found::Contents;
    std::string contents;
    int systemError = 0;
};
// Reads a whole regular file of at most `mostBytes`, through a link of the player's to what it names
// unless `openFlags` holds O_NOFOLLOW (then a link is not regular). Another user's name (OthersName) is
// never opened nor followed: the system's error for it is "Operation not permitted". What stands at the
// path is looked at before it is opened, and opened without waiting, so a pipe neither hangs the read nor
// counts as a file; a name that was no link is opened as no link, and what was opened is judged again (a
// name changed since the look is looked at anew). A file that grows after the look is read to its end, or
// found too large past `mostBytes`.
// The one reader of whole files: the game's own (at kMaxGameFileBytes, below) and the tools'.
WholeRead readFileUpTo(const std::filesystem::path& path, std::size_t mostBytes, int openFlags = 0);
// The whole of a game file, through a link to the file it names. Only a regular file (never a pipe or
// a device, which could block or never end) of at most kMaxGameFileBytes is read.
Result<std::string> readWholeFile(const std::filesystem::path& path);
// The same, with nothing read from a file that is not there at all.
Result<std::string> readWholeFileOrNothing(const std::filesystem::path& path);

// Seconds a temporary must stand untouched before a write takes it for one left by a killed writer.
inline constexpr long kLeftTemporaryAge = 60 * 60;
// A write tries this many names for its temporary, each drawn afresh, before it gives up: names are drawn
// at random, so that only a folder holding a great many strays, or another user's names put there by the
// million, could take them all.
inline constexpr int kTemporaryAttempts = 100;
// The random part of a temporary's name: digits and small letters, 36 to the power of this many names.
inline constexpr std::size_t kTemporaryRandomLength = 10;
// The longest suffix a write adds to a file's name for its temporary: ".", the random part and ".tmp".
// The temporaries that writes named before, ".PID-N.tmp", are no longer (a process id of seven digits at
// most, as Linux hands out none above 4194304, and an attempt of two).
inline constexpr std::size_t kLongestTemporarySuffix = 1 + kTemporaryRandomLength + 4;
static_assert(1 + 7 + 1 + 2 + 4 <= kLongestTemporarySuffix);
// The most bytes the folder takes in the name of one file.
inline constexpr std::size_t kMaxFileNameBytes = 255;

// A name for a temporary of the file at `path`, beside it and named after it, with a random part no
// other user can foresee: each call draws a new one.
std::filesystem::path freshTemporaryPathFor(const std::filesystem::path& path);

// One value of a file: a quoted text, a bare number or a #TRUE#/#FALSE# flag.
struct RecordValue {
    enum class Kind { Text, Number, Flag };
    Kind kind;
    std::string text;  // the text without quotes, the number's text, or "True"/"False"
};

// Reads a file of values one per line, strictly: any line that is not one value is an error. A last
// line without its line end and one trailing empty line are harmless (an editor may leave either).
class RecordReader {
public:
    static Result<RecordReader> open(const std::filesystem::path& path);
    static Result<RecordReader> fromText(std::string_view contents, std::string source);

    std::size_t size() const { return m_values.size(); }
    std::size_t remaining() const { return m_values.size() - m_next; }
    bool atEnd() const { return m_next == m_values.size(); }
    // The next value of the given kind; a short file or a value of another kind is an error.
    Result<std::string> text();
    Result<double> number();
    Result<bool> flag();
    // The next value of any kind, as its text.
    Result<RecordValue> any();

private:
    RecordReader(std::vector<RecordValue> values, std::string source)
        : m_values(std::move(values)), m_source(std::move(source)) {}
    Result<RecordValue> next(std::optional<RecordValue::Kind> wanted);
    std::vector<RecordValue> m_values;
    std::size_t m_next = 0;
    std::string m_source;
};

}  // namespace forms
