// Sequential files of the game: the writer, the atomic replace, appends and the strict reader.
#include "forms/textfile.h"

#include "forms/assert.h"
#include "forms/descriptor.h"
#include "forms/fileHooks.h"
#include "forms/folderAccess.h"
#include "forms/numtext.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forms {

namespace {

// The folder the game entered last; none until it enters one.
std::optional<std::filesystem::path> g_gameFolder;

// The folder the game holds open as its own (holdGameFolder): the path it was held by, and the folder.
struct HeldFolder {
    std::filesystem::path path;
    Descriptor folder;
};
std::optional<HeldFolder> g_heldFolder;

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

std::string nameOf(const std::filesystem::path& path) {
    return path.filename().string();
}

// The folder a file's name is reached through, and the name in it: the folder the game holds when the
// path's folder is the one it was held by, else the folder the path names now, opened as a place. Every
// call on a file goes through it, so a name is never looked up along a path that someone has turned
// elsewhere since the folder was held.
class FolderOf {
public:
    explicit FolderOf(const std::filesystem::path& path) : m_name(nameOf(path)) {
        // A path ending in a slash names a folder: it is itself the name looked at.
        const std::filesystem::path folder = path.has_filename() ? folderOf(path) : path;
        if (!path.has_filename()) {
            m_name = ".";
        }
        if (g_heldFolder && g_heldFolder->path.lexically_normal() == folder.lexically_normal()) {
            m_number = g_heldFolder->folder.number();
            return;
        }
        m_owned.replace(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        m_number = m_owned.number();
        m_error = m_number < 0 ? errno : 0;
    }
    // The folder, or -1 when it could not be opened (error() says why).
    int number() const { return m_number; }
    int error() const { return m_error; }
    const char* name() const { return m_name.c_str(); }
    // A copy of the folder's descriptor that outlives this value, or -1.
    int duplicate() const { return m_number < 0 ? -1 : ::fcntl(m_number, F_DUPFD_CLOEXEC, 0); }

private:
    std::string m_name;
    Descriptor m_owned;
    int m_number = -1;
    int m_error = 0;
};

// Whether what a look found, or what was opened, under a name in the folder is another user's, where
// others may put names.
bool isOthers(int folder, const struct stat& found) {
    return found.st_uid != ::geteuid() && othersMayPutNames(folder);
}

// What the folder tells of another user's name: whether the folder is the player's own.
OthersName othersNameIn(int folder) {
    struct stat standing {};
    return OthersName{.folderIsPlayers = ::fstat(folder, &standing) == 0 && standing.st_uid == ::geteuid()};
}

// Another user's name under `name`, looked at without following a link, where others may put names.
std::optional<OthersName> othersName(int folder, const char* name) {
    struct stat entry {};
    if (folder < 0 || ::fstatat(folder, name, &entry, AT_SYMLINK_NOFOLLOW) != 0 || !isOthers(folder, entry)) {
        return std::nullopt;
    }
    return othersNameIn(folder);
}

}  // namespace

void holdGameFolder(const std::filesystem::path& folder, int descriptor) {
    const int copy = descriptor < 0 ? -1 : ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        g_heldFolder.reset();
        return;
    }
    g_heldFolder.emplace(HeldFolder{.path = folder, .folder = Descriptor(copy)});
}

std::optional<OthersName> othersNameAt(const std::filesystem::path& path) {
    const FolderOf folder(path);
    return othersName(folder.number(), folder.name());
}

NameLook lookAtName(const std::filesystem::path& path, bool followLink, bool open, bool replace) {
    NameLook look;
    const FolderOf folder(path);
    if (folder.number() < 0) {
        look.found = folder.error() == ENOENT ? NameLook::Found::Nothing : NameLook::Found::Refused;
        look.systemError = folder.error();
        return look;
    }
    struct stat entry {};
    if (::fstatat(folder.number(), folder.name(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        look.found = errno == ENOENT ? NameLook::Found::Nothing : NameLook::Found::Refused;
        look.systemError = errno;
        return look;
    }
    const auto others = [&] {
        look.found = NameLook::Found::OthersName;
        look.folderIsPlayers = othersNameIn(folder.number()).folderIsPlayers;
        return look;
    };
    if (isOthers(folder.number(), entry)) {
        return others();
    }
    if (replace && ::faccessat(folder.number(), folder.name(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
        look.writeError = errno;
    }
    const bool link = S_ISLNK(entry.st_mode);
    struct stat named = entry;
    if (link && followLink && ::fstatat(folder.number(), folder.name(), &named, 0) != 0) {
        look.found = errno == ENOENT ? NameLook::Found::LinkToNothing : NameLook::Found::Refused;
        look.systemError = errno;
        return look;
    }
    if (!S_ISREG(named.st_mode)) {
        look.found = NameLook::Found::NotRegular;
        return look;
    }
    look.found = NameLook::Found::Regular;
    look.size = static_cast<std::uintmax_t>(named.st_size);
    if (open) {
        // Opened as it was found: a name that was no link is opened as no link, and what was opened is
        // judged again, since it is what a read would meet.
        Descriptor fd(::openat(folder.number(), folder.name(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (link ? 0 : O_NOFOLLOW)));
        struct stat opened {};
        if (fd.number() < 0) {
            look.openError = errno;
        } else if (::fstat(fd.number(), &opened) == 0 && !link && isOthers(folder.number(), opened)) {
            return others();
        }
    }
    return look;
}

FolderLook lookAtFolder(const std::filesystem::path& folder) {
    FolderLook look;
    const FolderOf place(folder / ".");
    struct stat standing {};
    if (place.number() < 0) {
        look.writeError = place.error();
    } else if (::faccessat(place.number(), ".", W_OK | X_OK, AT_EACCESS) != 0) {
        look.writeError = errno;
    }
    look.isPlayers = place.number() >= 0 && ::fstat(place.number(), &standing) == 0 && standing.st_uid == ::geteuid();
    return look;
}

std::filesystem::path gameFolder() {
    if (g_gameFolder) {
        return *g_gameFolder;
    }
    std::error_code unnamed;
    std::filesystem::path current = std::filesystem::current_path(unnamed);
    return unnamed ? std::filesystem::path() : current;
}

Result<void> enterGameFolder(const std::filesystem::path& folder) {
    g_gameFolder = folder;
    // The folder held, entered by another path (a career loaded from it by another name for it): from here
    // on that path is the one its files go through the held folder by, and the move is into the folder
    // held, not into whatever the path names by the time of the move.
    if (g_heldFolder && g_heldFolder->path.lexically_normal() != folder.lexically_normal()) {
        struct stat held {};
        struct stat named {};
        if (::fstat(g_heldFolder->folder.number(), &held) == 0 && ::stat(folder.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            g_heldFolder->path = folder;
        }
    }
    const bool held = g_heldFolder && g_heldFolder->path.lexically_normal() == folder.lexically_normal();
    if ((held ? ::fchdir(g_heldFolder->folder.number()) : ::chdir(folder.c_str())) != 0) {
        const int error = errno;
        return FileError("cannot move into " + folder.string() + ": " + std::strerror(error), error);
    }
    return {};
}

std::filesystem::path gamePath(std::string_view fileName) {
    return gameFolder() / std::filesystem::path(std::string(fileName));
}

RecordWriter& RecordWriter::quoted(std::string_view text) {
    VELTRICK_ASSERT(text.find('"') == std::string_view::npos);
    m_contents += '"';
    m_contents += text;
    m_contents += "\"\r\n";
    return *this;
}

RecordWriter& RecordWriter::number(std::string_view text) {
    m_contents += text;
    m_contents += "\r\n";
    return *this;
}

RecordWriter& RecordWriter::flag(bool value) {
    m_contents += value ? "#TRUE#\r\n" : "#FALSE#\r\n";
    return *this;
}

RecordWriter& RecordWriter::line(std::string_view text) {
    m_contents += text;
    m_contents += "\r\n";
    return *this;
}

namespace {

// Exclusive creation retries under a new name when something sits at the last one (kTemporaryAttempts);
// a folder holding that many strays is not one the game should write into.
constexpr mode_t kTemporaryMode = 0600;  // the player's alone until it is in place

// The folders renamed into while a batch lives, each once; none while no batch lives.
std::optional<std::vector<std::filesystem::path>> g_batchFolders;
// The hooks in place (forms/fileHooks.h): none in the game.
FileHooks* g_hooks = nullptr;

// Tells the hooks of the file call about to run; the error that fails it in its place, or 0.
int beforeCall(std::string_view call, const std::filesystem::path& path) {
    return g_hooks == nullptr ? 0 : g_hooks->beforeCall(call, path);
}

// How often a read looks again at a name that changed between its look and its open, before it gives up.
constexpr int kLooksAtAChangingName = 8;

// Tells the hooks that a look at the name is done and the call on what it found comes next.
void afterLook(const std::filesystem::path& path) {
    if (g_hooks != nullptr) {
        g_hooks->afterLook(path);
    }
}

FileError systemError(std::string what, const std::filesystem::path& path, int error) {
    return FileError(std::move(what) + " " + nameOf(path) + ": " + std::strerror(error), error);
}

// Writes everything or gives the error that stopped it.
int writeAll(int fd, std::string_view contents) {
    // The most the hooks let a write put down, as a disk that fills would; with none, no limit.
    const std::size_t limit =
        g_hooks == nullptr ? std::numeric_limits<std::size_t>::max()
                           : g_hooks->writeLimit().value_or(std::numeric_limits<std::size_t>::max());
    std::size_t written = 0;
    while (written < contents.size()) {
        if (written >= limit) {
            return ENOSPC;
        }
        const std::size_t chunk = std::min(contents.size() - written, limit - written);
        const ssize_t result = ::write(fd, contents.data() + written, chunk);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        written += static_cast<std::size_t>(result);
    }
    return 0;
}

// Runs one file call, which gives 0 or the error that stopped it, unless the hooks fail it in its place.
template <class Call>
int fileCall(std::string_view what, const std::filesystem::path& path, Call&& call) {
    if (int error = beforeCall(what, path)) {
        return error;
    }
    return call();
}

// Flushes the folder itself, so the rename that put the new file in place is on disk too.
int syncFolder(const std::filesystem::path& folder) {
    if (int error = beforeCall("flush the folder", {})) {
        return error;
    }
    const FolderOf place(folder / ".");
    if (place.number() < 0) {
        return place.error();
    }
    Descriptor fd(::openat(place.number(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.number() < 0) {
        return errno;
    }
    // Some file systems cannot flush a folder; that is no failure of the write.
    if (::fsync(fd.number()) != 0 && errno != EINVAL) {
        return errno;
    }
    return fd.close();
}

// The whole game file opened with these extra flags, as readFileUpTo reads it at the cap of a game file,
// counted as one file call; a refusal by the system is an error naming the file.
Result<WholeRead> readFile(const std::filesystem::path& path, int openFlags) {
    if (int error = beforeCall("read", path)) {
        return systemError("cannot open", path, error);
    }
    WholeRead read = readFileUpTo(path, kMaxGameFileBytes, openFlags);
    switch (read.found) {
    case WholeRead::Found::Unopened:
        return systemError("cannot open", path, read.systemError);
    case WholeRead::Found::Unread:
        return systemError("cannot read", path, read.systemError);
    case WholeRead::Found::Contents:
    case WholeRead::Found::Missing:
    case WholeRead::Found::NotRegular:
    case WholeRead::Found::TooLarge:
        break;
    }
    return read;
}

// The whole file, or nothing when `missingIsEmpty` and there is no file at all.
Result<std::string> readRegularFile(const std::filesystem::path& path, bool missingIsEmpty) {
    Result<WholeRead> read = readFile(path, 0);
    if (!read) {
        return read.error();
    }
    switch (read->found) {
    case WholeRead::Found::Contents:
        return std::move(read->contents);
    case WholeRead::Found::Missing:
        if (missingIsEmpty) {
            return std::string();
        }
        return systemError("cannot open", path, ENOENT);
    case WholeRead::Found::NotRegular:
        return FileError("cannot read " + nameOf(path) + ": not a regular file");
    case WholeRead::Found::TooLarge:
    case WholeRead::Found::Unopened:
    case WholeRead::Found::Unread:
        break;
    }
    return FileError("cannot read " + nameOf(path) + ": larger than any game file (over " +
                     std::to_string(kMaxGameFileBytes) + " bytes)");
}

// The characters of a temporary's random part: digits and small letters alone, so that no two names differ
// only in case, which a folder that ignores case would take for one.
constexpr std::string_view kTemporaryCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";

// What the name of one of this file's temporaries tells, if it is one: "NAME.RANDOM.tmp", the random part
// of kTemporaryRandomLength digits and small letters, as a write names it, or "NAME.PID-N.tmp", as a
// write named it before, whose process id tells whether its writer may still run.
struct TemporaryName {
    std::optional<pid_t> writer;
};
std::optional<TemporaryName> parseTemporaryName(std::string_view entry, std::string_view fileName) {
    // The file's own name must leave room for the suffix: a name ending ".tmp" is not its own temporary.
    if (entry.size() < fileName.size() + 4 || !entry.starts_with(fileName) || !entry.ends_with(".tmp")) {
        return std::nullopt;
    }
    entry.remove_prefix(fileName.size());
    entry.remove_suffix(4);
    if (entry.empty() || entry.front() != '.') {
        return std::nullopt;
    }
    entry.remove_prefix(1);
    if (entry.size() == kTemporaryRandomLength &&
        entry.find_first_not_of(kTemporaryCharacters) == std::string_view::npos) {
        return TemporaryName{};
    }
    const std::size_t dash = entry.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view owner = entry.substr(0, dash);
    const std::string_view attempt = entry.substr(dash + 1);
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.size() <= 10 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(owner) || !digits(attempt)) {
        return std::nullopt;
    }
    return TemporaryName{.writer = static_cast<pid_t>(std::stoll(std::string(owner)))};
}

// A process killed in a write leaves its temporary behind for ever: the next write of the file
// deletes those whose writer is surely gone, and only regular files, never a link or a folder that
// happens to bear such a name. A process number tells little: kill() sees only the processes of our
// own namespace, so a game in a sandbox or a container, or on another computer sharing the folder,
// looks gone while it writes. A temporary last touched within the hour is therefore kept whatever
// its number says; an older one goes unless its number runs here (it may be a slow write).
void deleteLeftTemporaries(const std::filesystem::path& path, int folder) {
    const std::string fileName = nameOf(path);
    const std::time_t now = std::time(nullptr);
    // The folder listed through the one held, so the names looked at and deleted are in one folder.
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (entries == nullptr) {
        if (listed >= 0) {
            ::close(listed);
        }
        return;
    }
    for (const dirent* entry = ::readdir(entries); entry != nullptr; entry = ::readdir(entries)) {
        const std::optional<TemporaryName> temporary = parseTemporaryName(entry->d_name, fileName);
        if (!temporary) {
            continue;
        }
        // Only the player's own: another user's file under such a name is his, whatever its name says.
        struct stat status {};
        if (::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid() || status.st_mtime > now - kLeftTemporaryAge) {
            continue;
        }
        // A random name tells no writer: one that old is left over whoever wrote it.
        const std::optional<pid_t> writer = temporary->writer;
        const bool running = writer && *writer != ::getpid() && *writer > 0 && (::kill(*writer, 0) == 0 || errno == EPERM);
        if (!running) {
            ::unlinkat(folder, entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

}  // namespace

std::filesystem::path freshTemporaryPathFor(const std::filesystem::path& path) {
    // Drawn from the system's own source of random bytes, which no other user can foresee, so that no name
    // a write will try can be taken before it tries it. Where the system gives none (a kernel without the
    // call), the library's own source stands in.
    std::array<unsigned char, kTemporaryRandomLength> drawn{};
    std::size_t got = 0;
    while (got < drawn.size()) {
        const ssize_t result = ::getrandom(drawn.data() + got, drawn.size() - got, 0);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            std::random_device device;
            for (; got < drawn.size(); ++got) {
                drawn[got] = static_cast<unsigned char>(device());
            }
            break;
        }
        got += static_cast<std::size_t>(result);
    }
    std::string random;
    for (const unsigned char byte : drawn) {
        random += kTemporaryCharacters[byte % kTemporaryCharacters.size()];
    }
    std::filesystem::path temporary = path;
    temporary += "." + random + ".tmp";
    return temporary;
}

void setFileHooks(FileHooks* hooks) {
    g_hooks = hooks;
}

FileHooks* fileHooks() {
    return g_hooks;
}

namespace {

// The error of a call on another user's name, where others may put names: the system's own words for a
// call that it refuses the player, "Operation not permitted", as it refuses him another's name in a
// shared folder with the sticky bit.
FileError othersNameError(std::string what, const std::filesystem::path& path) {
    return systemError(std::move(what), path, EPERM);
}

// The mode a new file of the player's takes once it is in place: what his umask leaves of 0666. The
// system tells the umask without changing it (a change, even put back at once, would hold for a moment
// for every thread's new files); where it cannot, the file stays the player's alone.
mode_t newFileMode() {
    const WholeRead status = readFileUpTo("/proc/self/status", 64 * 1024);
    const std::size_t at = status.contents.find("\nUmask:\t");
    if (status.found != WholeRead::Found::Contents || at == std::string::npos) {
        return kTemporaryMode;
    }
    const mode_t mask = static_cast<mode_t>(std::strtoul(status.contents.c_str() + at + 8, nullptr, 8));
    return 0666 & ~mask;
}

}  // namespace

Result<PreparedWrite> prepareWholeFile(const std::filesystem::path& path, std::string_view contents) {
    if (contents.size() > kMaxGameFileBytes) {
        return FileError("could not write " + nameOf(path) + ": larger than any game file");
    }
    const FolderOf folder(path);
    if (folder.number() < 0) {
        return systemError("could not write", path, folder.error());
    }
    if (othersName(folder.number(), folder.name())) {
        return othersNameError("could not write", path);
    }
    deleteLeftTemporaries(path, folder.number());
    std::filesystem::path temporary;
    int fd = -1;
    // A name taken since it was drawn (another user's, or a stray of the player's) only costs a fresh draw.
    for (int attempt = 0; attempt < kTemporaryAttempts && fd < 0; ++attempt) {
        temporary = freshTemporaryPathFor(path);
        if (int error = beforeCall("create", temporary)) {
            return systemError("could not write", path, error);
        }
        // Exclusive creation never follows a link and never reuses a file someone else left there; the
        // new file is the player's alone until it takes its name.
        fd = ::openat(folder.number(), nameOf(temporary).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      kTemporaryMode);
        if (fd < 0 && errno != EEXIST) {
            return systemError("could not write", path, errno);
        }
    }
    if (fd < 0) {
        return FileError("could not write " + nameOf(path) + ": no free temporary name beside it", EEXIST);
    }
    Descriptor file(fd);
    // From here on the temporary is this write's own, and the only file a failure deletes. Its descriptor
    // is kept past the close below, which may report a write's failure, for the mode set once in place.
    PreparedWrite prepared(path, temporary, Descriptor(folder.duplicate()),
                           Descriptor(::fcntl(file.number(), F_DUPFD_CLOEXEC, 0)));
    if (int error = fileCall("write", temporary, [&] { return writeAll(file.number(), contents); })) {
        return systemError("could not write", path, error);
    }
    if (int error = fileCall("flush", temporary, [&] { return ::fsync(file.number()) == 0 ? 0 : errno; })) {
        return systemError("could not write", path, error);
    }
    if (int error = fileCall("close", temporary, [&] { return file.close(); })) {
        return systemError("could not write", path, error);
    }
    return prepared;
}

PreparedWrite::PreparedWrite(PreparedWrite&& other) noexcept
    : m_path(std::move(other.m_path)),
      m_temporary(std::move(other.m_temporary)),
      m_folder(std::move(other.m_folder)),
      m_file(std::move(other.m_file)),
      m_keepOnFailure(other.m_keepOnFailure),
      m_done(std::exchange(other.m_done, true)) {}

PreparedWrite::~PreparedWrite() {
    if (!m_done) {
        ::unlinkat(m_folder.number(), nameOf(m_temporary).c_str(), 0);
    }
}

Result<Written> PreparedWrite::commit() {
    VELTRICK_ASSERT(!m_done);
    m_done = true;
    const std::string name = nameOf(m_path);
    const std::string temporary = nameOf(m_temporary);
    const int place = m_folder.number();
    const auto rename = [&] {
        for (int look = 0;; ++look) {
            // Looked at again just before: a name another user put there since the write began is his,
            // which the rename would take from him (in a folder of the player's) or which the system keeps.
            struct stat entry {};
            const bool standing = ::fstatat(place, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
            if (standing && isOthers(place, entry)) {
                return EPERM;
            }
            afterLook(m_path);
            // Where nothing stood, nothing may be replaced: a name put there since the look is looked at
            // in turn. A name of the player's, in a folder with the sticky bit, is his alone to take away.
            // A file system that cannot rename so renames as it can.
            if (!standing) {
                if (::renameat2(place, temporary.c_str(), place, name.c_str(), RENAME_NOREPLACE) == 0) {
                    return 0;
                }
                if (errno == EEXIST && look < kLooksAtAChangingName) {
                    continue;
                }
                if (errno != EINVAL && errno != ENOSYS) {
                    return errno;
                }
            }
            return ::renameat(place, temporary.c_str(), place, name.c_str()) == 0 ? 0 : errno;
        }
    };
    if (int error = fileCall("rename", m_path, rename)) {
        if (!m_keepOnFailure) {
            ::unlinkat(m_folder.number(), temporary.c_str(), 0);
        }
        return systemError("could not write", m_path, error);
    }
    // In place, the file is the player's as any new file of his is. The mode is set on the file this write
    // made, never on what a name leads to, which by now could be a link. Where the mode cannot be set, the
    // file stays the player's alone.
    [[maybe_unused]] const int widened = ::fchmod(m_file.number(), newFileMode());
    m_file.replace(-1);
    const std::filesystem::path folder = folderOf(m_path);
    if (g_batchFolders) {
        if (std::find(g_batchFolders->begin(), g_batchFolders->end(), folder) == g_batchFolders->end()) {
            g_batchFolders->push_back(folder);
        }
        return Written{};
    }
    // The rename has put the new file in place: nothing is lost when only the folder's flush fails.
    return flushFolderOf(m_path);
}

Result<Written> writeWholeFile(const std::filesystem::path& path, std::string_view contents) {
    Result<PreparedWrite> prepared = prepareWholeFile(path, contents);
    if (!prepared) {
        return prepared.error();
    }
    return prepared->commit();
}

FolderFlushBatch::FolderFlushBatch() {
    VELTRICK_ASSERT(!g_batchFolders);
    g_batchFolders.emplace();
}

FolderFlushBatch::~FolderFlushBatch() {
    if (g_batchFolders) {
        (void)end();
    }
}

Written FolderFlushBatch::end() {
    VELTRICK_ASSERT(g_batchFolders);
    const std::vector<std::filesystem::path> folders = std::exchange(*g_batchFolders, {});
    g_batchFolders.reset();
    Written written;
    for (const std::filesystem::path& folder : folders) {
        if (int error = syncFolder(folder)) {
            written.notDurable = "could not flush the folder: " + std::string(std::strerror(error));
        }
    }
    return written;
}

Written flushFolderOf(const std::filesystem::path& path) {
    if (int error = syncFolder(folderOf(path))) {
        return Written{"could not flush the folder of " + nameOf(path) + ": " + std::strerror(error)};
    }
    return Written{};
}

namespace {

// A file of values gets the next value on a line of its own: an old last line without its line end,
// or one trailing empty line, is mended first.
void mendValuesEnd(std::string& whole) {
    if (whole.ends_with("\r\n\r\n")) {
        whole.resize(whole.size() - 2);
    } else if (whole.ends_with("\n\n")) {
        whole.pop_back();
    }
    if (!whole.empty() && whole.back() != '\n') {
        whole += whole.back() == '\r' ? "\n" : "\r\n";
    }
}

}  // namespace

std::size_t leadingLinesSize(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0; --count) {
        const std::size_t lineEnd = text.find('\n', end);
        if (lineEnd == std::string_view::npos) {
            break;
        }
        end = lineEnd + 1;
    }
    return end;
}

Result<Written> appendToFile(const std::filesystem::path& path, std::string_view contents, OldEnd oldEnd) {
    auto old = readRegularFile(path, true);
    if (!old) {
        return old.error();
    }
    std::string whole = std::move(old.value());
    if (oldEnd == OldEnd::Mend) {
        mendValuesEnd(whole);
    }
    whole += contents;
    return writeWholeFile(path, whole);
}

Result<Written> replaceAfterLines(const std::filesystem::path& path, std::size_t keep, std::string_view contents) {
    auto old = readRegularFile(path, true);
    if (!old) {
        return old.error();
    }
    std::string whole = std::move(old.value());
    const std::size_t kept = leadingLinesSize(whole, keep);
    if (std::count(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(kept), '\n') ==
        static_cast<std::ptrdiff_t>(keep)) {
        whole.resize(kept);
    } else {
        mendValuesEnd(whole);
    }
    whole += contents;
    return writeWholeFile(path, whole);
}

namespace {

// What a delete found under the name.
enum class Deleted { Gone, Nothing, Others };

// Deletes the name, the link itself for a link, unless another user's stands there: nothing of his is
// deleted, even where the folder is the player's and the system would. What stands there is looked at
// first, so that a name put there after a look that found nothing is left for the step that meets it; in
// a folder with the sticky bit nobody else can put his own in place of a name of the player's. Only a
// name goes, never a folder: an empty one, which a general remove would take, is the player's own, and
// stands in the way ("Is a directory"). The look's or the delete's error, or 0.
int deleteName(const FolderOf& folder, const std::filesystem::path& path, Deleted& deleted) {
    struct stat entry {};
    if (::fstatat(folder.number(), folder.name(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        deleted = Deleted::Nothing;
        return errno == ENOENT ? 0 : errno;
    }
    if (isOthers(folder.number(), entry)) {
        deleted = Deleted::Others;
        return 0;
    }
    afterLook(path);
    if (::unlinkat(folder.number(), folder.name(), 0) != 0) {
        deleted = Deleted::Nothing;
        return errno == ENOENT ? 0 : errno;
    }
    deleted = Deleted::Gone;
    return 0;
}

}  // namespace

Result<void> removeFileIfPresent(const std::filesystem::path& path) {
    if (int injected = beforeCall("delete", path)) {
        return systemError("could not delete", path, injected);
    }
    const FolderOf folder(path);
    if (folder.number() < 0) {
        return folder.error() == ENOENT ? Result<void>() : systemError("could not delete", path, folder.error());
    }
    Deleted deleted = Deleted::Nothing;
    if (int error = deleteName(folder, path, deleted)) {
        return systemError("could not delete", path, error);
    }
    if (deleted == Deleted::Others) {
        return othersNameError("could not delete", path);
    }
    return {};
}

Result<bool> removeTemporaryOf(const std::filesystem::path& path, std::string_view temporaryName) {
    if (!isTemporaryOf(path, temporaryName)) {
        return false;
    }
    const std::filesystem::path temporary =
        folderOf(path) / std::filesystem::path(std::string(temporaryName));
    if (int injected = beforeCall("delete", temporary)) {
        return systemError("could not delete", temporary, injected);
    }
    const FolderOf folder(temporary);
    if (folder.number() < 0) {
        return systemError("could not delete", temporary, folder.error());
    }
    // Another user's file under a temporary's name is no temporary of the player's: it stays.
    Deleted deleted = Deleted::Nothing;
    if (int error = deleteName(folder, temporary, deleted)) {
        return systemError("could not delete", temporary, error);
    }
    return deleted == Deleted::Gone;
}

bool isTemporaryOf(const std::filesystem::path& path, std::string_view temporaryName) {
    return parseTemporaryName(temporaryName, nameOf(path)).has_value();
}

Result<std::optional<std::string>> readTemporaryOf(const std::filesystem::path& path,
                                                   std::string_view temporaryName) {
    const std::filesystem::path temporary = folderOf(path) / std::filesystem::path(std::string(temporaryName));
    // Another user's file under a temporary's name is nobody's temporary of the player's.
    if (!isTemporaryOf(path, temporaryName) || othersNameAt(temporary)) {
        return std::optional<std::string>();
    }
    Result<WholeRead> read = readFile(temporary, O_NOFOLLOW);
    if (!read) {
        return read.error();
    }
    if (read->found != WholeRead::Found::Contents) {
        return std::optional<std::string>();
    }
    return std::optional<std::string>(std::move(read->contents));
}

// The least room a read adds once a file has filled what its size said.
constexpr std::size_t kFirstGrowth = 64 * 1024;

WholeRead readFileUpTo(const std::filesystem::path& path, std::size_t mostBytes, int openFlags) {
    const auto refused = [](WholeRead::Found found, int error = 0) {
        return WholeRead{.found = found, .contents = {}, .systemError = error};
    };
    const FolderOf folder(path);
    if (folder.number() < 0) {
        return refused(folder.error() == ENOENT ? WholeRead::Found::Missing : WholeRead::Found::Unopened,
                       folder.error());
    }
    const bool follow = (openFlags & O_NOFOLLOW) == 0;
    Descriptor fd;
    struct stat status {};
    // A name that changes between the look and the open is looked at again, as what it is then.
    for (int look = 0; fd.number() < 0; ++look) {
        // What stands under the name is looked at before anything else, the link itself for a link:
        // another user's name where others may put names is never opened, nor followed, whatever it is or
        // names. Only what the look finds a regular file is opened: a socket or a device that no driver
        // serves cannot be (the system says no such device), and a device that one serves may act on the
        // open itself.
        struct stat entry {};
        if (::fstatat(folder.number(), folder.name(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            return refused(errno == ENOENT ? WholeRead::Found::Missing : WholeRead::Found::Unopened, errno);
        }
        if (isOthers(folder.number(), entry)) {
            return refused(WholeRead::Found::Unopened, EPERM);
        }
        // A link of the player's own leads to its file, when the caller follows links.
        const bool link = S_ISLNK(entry.st_mode);
        if (link && !follow) {
            return refused(WholeRead::Found::NotRegular);
        }
        struct stat named = entry;
        if (link && ::fstatat(folder.number(), folder.name(), &named, 0) != 0) {
            return refused(errno == ENOENT ? WholeRead::Found::Missing : WholeRead::Found::Unopened, errno);
        }
        if (!S_ISREG(named.st_mode)) {
            return refused(WholeRead::Found::NotRegular);
        }
        afterLook(path);
        // Without O_NONBLOCK, opening a named pipe put there since the look would wait for a writer for
        // ever. A name that was no link at the look is opened as no link: one put there since fails the
        // open, and is looked at again. A socket put there fails it with "No such device or address",
        // and a device is opened before the fstat below refuses it.
        fd.replace(::openat(folder.number(), folder.name(),
                            O_RDONLY | O_NONBLOCK | O_CLOEXEC | openFlags | (link ? 0 : O_NOFOLLOW)));
        if (fd.number() < 0) {
            const int error = errno;
            if (error == ELOOP && !link && follow && look < kLooksAtAChangingName) {
                continue;
            }
            if (error == ENOENT) {
                return refused(WholeRead::Found::Missing, error);
            }
            // A link not to be followed is no file of the caller's.
            if (error == ELOOP && !follow) {
                return refused(WholeRead::Found::NotRegular);
            }
            return refused(WholeRead::Found::Unopened, error);
        }
        if (::fstat(fd.number(), &status) != 0) {
            return refused(WholeRead::Found::Unread, errno);
        }
        // What was opened is judged, not what the look saw: under a name that is no link, the file the
        // name held at the open, which must not be another user's. Through a link, the link must still
        // be the one looked at, the player's own (a new link can be given the number of one just deleted).
        if (!link && isOthers(folder.number(), status)) {
            return refused(WholeRead::Found::Unopened, EPERM);
        }
        struct stat stillThere {};
        if (link && (::fstatat(folder.number(), folder.name(), &stillThere, AT_SYMLINK_NOFOLLOW) != 0 ||
                     stillThere.st_dev != entry.st_dev || stillThere.st_ino != entry.st_ino ||
                     isOthers(folder.number(), stillThere))) {
            if (look >= kLooksAtAChangingName) {
                return refused(WholeRead::Found::Unopened, EPERM);
            }
            fd.replace(-1);
        }
    }
    if (!S_ISREG(status.st_mode)) {
        return refused(WholeRead::Found::NotRegular);
    }
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
        return refused(WholeRead::Found::TooLarge);
    }
    // Room for the size seen and one byte more: a file that grew since the look at its size gets more
    // room, twice as much each time it fills, up to the limit and one byte more, so it is still read to
    // its end or found too large. A growth by steps keeps a read of a small file small, whatever the
    // limit (the system refuses a read of the kernel's own files into a buffer of many MiB).
    std::string contents(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t got = 0;
    while (got < contents.size()) {
        const ssize_t result = ::read(fd.number(), contents.data() + got, contents.size() - got);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            return refused(WholeRead::Found::Unread, errno);
        }
        if (result == 0) {
            break;
        }
        got += static_cast<std::size_t>(result);
        if (got == contents.size() && contents.size() <= mostBytes) {
            contents.resize(std::min(mostBytes + 1, std::max(contents.size() * 2, kFirstGrowth)));
        }
    }
    if (got > mostBytes) {
        return refused(WholeRead::Found::TooLarge);
    }
    contents.resize(got);
    return WholeRead{.found = WholeRead::Found::Contents, .contents = std::move(contents), .systemError = 0};
}

Result<std::string> readWholeFile(const std::filesystem::path& path) {
    return readRegularFile(path, false);
}

Result<std::string> readWholeFileOrNothing(const std::filesystem::path& path) {
    return readRegularFile(path, true);
}

namespace {

std::optional<RecordValue> parseLine(std::string_view line) {
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
        std::string_view inner = line.substr(1, line.size() - 2);
        if (inner.find('"') != std::string_view::npos) {
            return std::nullopt;
        }
        return RecordValue{RecordValue::Kind::Text, std::string(inner)};
    }
    if (line == "#TRUE#") {
        return RecordValue{RecordValue::Kind::Flag, "True"};
    }
    if (line == "#FALSE#") {
        return RecordValue{RecordValue::Kind::Flag, "False"};
    }
    if (parseNumber(line)) {
        return RecordValue{RecordValue::Kind::Number, std::string(line)};
    }
    return std::nullopt;
}

}  // namespace

Result<RecordReader> RecordReader::fromText(std::string_view contents, std::string source) {
    std::vector<RecordValue> values;
    std::size_t lineNumber = 0;
    while (!contents.empty()) {
        ++lineNumber;
        // The last line may lack its line end.
        const std::size_t end = std::min(contents.find('\n'), contents.size());
        std::string_view line = contents.substr(0, end);
        contents.remove_prefix(std::min(end + 1, contents.size()));
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() && contents.empty()) {
            break;  // one empty line at the very end
        }
        auto value = parseLine(line);
        if (!value) {
            return FileError(source + ": line " + std::to_string(lineNumber) + " is not a value");
        }
        values.push_back(std::move(*value));
    }
    return RecordReader(std::move(values), std::move(source));
}

Result<RecordReader> RecordReader::open(const std::filesystem::path& path) {
    auto contents = readWholeFile(path);
    if (!contents) {
        return contents.error();
    }
    return fromText(contents.value(), nameOf(path));
}

Result<RecordValue> RecordReader::next(std::optional<RecordValue::Kind> wanted) {
    if (atEnd()) {
        return FileError(m_source + ": ends after " + std::to_string(m_values.size()) + " values");
    }
    const RecordValue& value = m_values[m_next];
    if (wanted && value.kind != *wanted) {
        return FileError(m_source + ": value " + std::to_string(m_next + 1) + " is of the wrong kind");
    }
    ++m_next;
    return value;
}

Result<std::string> RecordReader::text() {
    auto value = next(RecordValue::Kind::Text);
    if (!value) {
        return value.error();
    }
    return value.value().text;
}

Result<double> RecordReader::number() {
    auto value = next(RecordValue::Kind::Number);
    if (!value) {
        return value.error();
    }
    return *parseNumber(value.value().text);
}

Result<bool> RecordReader::flag() {
    auto value = next(RecordValue::Kind::Flag);
    if (!value) {
        return value.error();
    }
    return value.value().text == "True";
}

Result<RecordValue> RecordReader::any() {
    return next(std::nullopt);
}

}  // namespace forms
