// Who besides the player may put names in a folder: its owner, its modes and its access lists.
#include "forms/folderAccess.h"

#include "forms/descriptor.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace forms {

namespace {

bool trusted(uid_t user, uid_t player) {
    return user == player || user == 0;
}

// The entries of a POSIX access list, as the system keeps it in a folder's extended attributes
// (system.posix_acl_access, system.posix_acl_default): a version, then for each entry its kind, its
// permissions and the user or group it names, little-endian. Read by hand, so that the game needs no
// library for it.
struct AccessEntry {
    std::uint16_t kind;
    std::uint16_t permissions;
    std::uint32_t id;
};

// The attribute of the folder held at `folder`, as getxattr gives it. A folder held as a place only
// (O_PATH, as the game holds its own) shows the system no attributes: it is opened again to read them,
// or, where the player may not list it, reached through this process's own view of its descriptor.
ssize_t folderAttribute(int folder, const char* name, void* value, std::size_t size) {
    const ssize_t got = ::fgetxattr(folder, name, value, size);
    if (got >= 0 || errno != EBADF) {
        return got;
    }
    const Descriptor listed(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (listed.number() >= 0) {
        return ::fgetxattr(listed.number(), name, value, size);
    }
    return ::getxattr(("/proc/self/fd/" + std::to_string(folder)).c_str(), name, value, size);
}

// The folder's list under the attribute, whole however long it is: its size asked first, and asked again
// where it grew before the read. No entries where the folder has no such list, or its file system keeps
// none. The error is the system's reason where the list cannot be read, or EINVAL for one in a form the
// game does not know.
int readList(int folder, const char* attribute, std::vector<AccessEntry>& entries) {
    std::vector<unsigned char> raw;
    for (;;) {
        const ssize_t size = folderAttribute(folder, attribute, nullptr, 0);
        if (size < 0) {
            return errno == ENODATA || errno == EOPNOTSUPP ? 0 : errno;
        }
        raw.resize(static_cast<std::size_t>(size));
        const ssize_t got = folderAttribute(folder, attribute, raw.data(), raw.size());
        if (got >= 0) {
            raw.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno == ENODATA) {
            return 0;
        }
        if (errno != ERANGE) {
            return errno;
        }
    }
    if (raw.empty()) {
        return 0;
    }
    const auto little = [&raw](std::size_t at, std::size_t bytes) {
        std::uint32_t value = 0;
        for (std::size_t byte = 0; byte < bytes; ++byte) {
            value |= static_cast<std::uint32_t>(raw[at + byte]) << (8 * byte);
        }
        return value;
    };
    constexpr std::size_t kHeaderBytes = sizeof(posix_acl_xattr_header);
    constexpr std::size_t kEntryBytes = sizeof(posix_acl_xattr_entry);
    if (raw.size() < kHeaderBytes || (raw.size() - kHeaderBytes) % kEntryBytes != 0 ||
        little(0, kHeaderBytes) != POSIX_ACL_XATTR_VERSION) {
        return EINVAL;
    }
    for (std::size_t at = kHeaderBytes; at < raw.size(); at += kEntryBytes) {
        entries.push_back({static_cast<std::uint16_t>(little(at, 2)), static_cast<std::uint16_t>(little(at + 2, 2)),
                           little(at + 4, 4)});
    }
    return 0;
}

}  // namespace

bool groupOfPlayerAlone(gid_t group, uid_t player) {
    // A group with no one in it serves programs that take it up (set-group-id), which could write there.
    const long suggested = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    struct group entry {};
    struct group* found = nullptr;
    while (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr) {
        return false;
    }
    bool anyone = false;
    for (char** member = found->gr_mem; *member != nullptr; ++member) {
        const passwd* listed = ::getpwnam(*member);
        if (listed == nullptr || !trusted(listed->pw_uid, player)) {
            return false;
        }
        anyone = true;
    }
    // The users whose own group it is are in it without being listed.
    ::setpwent();
    bool othersOwn = false;
    for (const passwd* user = ::getpwent(); user != nullptr; user = ::getpwent()) {
        if (user->pw_gid == group) {
            anyone = true;
            othersOwn = othersOwn || !trusted(user->pw_uid, player);
        }
    }
    ::endpwent();
    return anyone && !othersOwn;
}

std::optional<OthersWrite> othersWrite(int folder, StickyNames sticky) {
    using Through = OthersWrite::Through;
    const uid_t player = ::geteuid();
    struct stat standing {};
    if (::fstat(folder, &standing) != 0) {
        return OthersWrite{.through = Through::Unreadable, .error = errno};
    }
    // The owner of a folder may take any name out of it, or hand it to anyone, sticky or not.
    if (!trusted(standing.st_uid, player)) {
        return OthersWrite{.through = Through::Owner, .id = standing.st_uid};
    }
    const bool namesPass = sticky == StickyNames::Pass && (standing.st_mode & S_ISVTX) != 0;
    if (!namesPass) {
        if ((standing.st_mode & S_IWOTH) != 0) {
            return OthersWrite{.through = Through::Others};
        }
        // A mask without a write leaves every entry without one: the list is read only where it writes.
        const bool maskWrites = (standing.st_mode & S_IWGRP) != 0;
        std::vector<AccessEntry> entries;
        if (maskWrites) {
            if (const int error = readList(folder, "system.posix_acl_access", entries); error != 0) {
                return OthersWrite{.through = Through::Unreadable, .error = error};
            }
        }
        // With a list, the folder's own group has an entry of its own, and the group's bits are its mask.
        bool groupWrites = maskWrites;
        for (const AccessEntry& entry : entries) {
            const bool writes = (entry.permissions & ACL_WRITE) != 0;
            if (entry.kind == ACL_GROUP_OBJ) {
                groupWrites = writes;
            } else if (writes && entry.kind == ACL_USER && !trusted(entry.id, player)) {
                return OthersWrite{.through = Through::ListUser, .id = entry.id};
            } else if (writes && entry.kind == ACL_GROUP && !groupOfPlayerAlone(entry.id, player)) {
                return OthersWrite{.through = Through::ListGroup, .id = entry.id};
            }
        }
        if (groupWrites && !groupOfPlayerAlone(standing.st_gid, player)) {
            return OthersWrite{.through = Through::Group, .id = standing.st_gid};
        }
    }
    // What a sticky bit keeps from others is names, not what is written in the player's files. The
    // default list's mask is no bound: a file's mode set after it is made sets its mask anew. Its own
    // group's entry is the umask's matter, as in any folder.
    if (!S_ISDIR(standing.st_mode)) {
        return std::nullopt;
    }
    std::vector<AccessEntry> defaults;
    if (const int error = readList(folder, "system.posix_acl_default", defaults); error != 0) {
        return OthersWrite{.through = Through::Unreadable, .error = error};
    }
    for (const AccessEntry& entry : defaults) {
        if ((entry.permissions & ACL_WRITE) == 0) {
            continue;
        }
        if (entry.kind == ACL_USER && !trusted(entry.id, player)) {
            return OthersWrite{.through = Through::DefaultUser, .id = entry.id};
        }
        if (entry.kind == ACL_GROUP && !groupOfPlayerAlone(entry.id, player)) {
            return OthersWrite{.through = Through::DefaultGroup, .id = entry.id};
        }
    }
    return std::nullopt;
}

bool othersMayPutNames(int folder) {
    // The rule looks at the ways that put names before the default list: a way through the default list
    // is the one found only where no other is.
    const std::optional<OthersWrite> others = othersWrite(folder, StickyNames::Count);
    return others && others->putsNames();
}

}  // namespace forms
