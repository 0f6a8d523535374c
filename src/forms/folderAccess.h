// Who besides the player may put names in a folder, or write in the files he makes there: its owner, its
// modes and its access lists, read whole.
#pragma once

#include <optional>

#include <sys/types.h>

namespace forms {

// One way another user may write in a folder, as the folder itself grants it.
struct OthersWrite {
    enum class Through {
        Owner,         // the folder is another user's: he may put any name in it, or hand it to anyone
        Others,        // its mode lets every other user write
        Group,         // its group may write (by its mode, or its own entry of its access list)
        ListUser,      // a user its access list names may write
        ListGroup,     // a group its access list names may write
        DefaultUser,   // its default access list gives a user write in every file made in it
        DefaultGroup,  // its default access list gives a group write in every file made in it
        Unreadable,    // an access list it has cannot be read, so nothing it may grant is known
    };
    Through through;
    // The user or group, where one is named (the folder's own group for Group).
    id_t id = 0;
    // The system's reason, for Unreadable.
    int error = 0;
    // Whether it is a name put in the folder (so taken away or put in the place of the player's where no
    // sticky bit keeps them), not a write in the files the player makes there.
    bool putsNames() const { return through != Through::DefaultUser && through != Through::DefaultGroup; }
    bool operator==(const OthersWrite&) const = default;
};

// Whether a sticky bit on the folder (as on /tmp, where only a name's owner may take it away) passes the
// names that others may put there: for a caller that asks only whether the player's own names and files
// are safe. Another's names stand there all the same.
enum class StickyNames { Count, Pass };

// The first way another user than the player (or root, who may do anything) may write in the folder held
// open at `folder` (as a place only, O_PATH, or not), or none: its owner, then its modes, then its access
// list, then its default list. The group's and the others' bits, and the lists' entries, count only with
// a write in them; the group's bits are the access list's mask where it has one, beyond which no named
// user or group, nor the folder's own group's entry, may write. A group whose members are the
// player (or root) alone, and that has someone, writes for him alone, as Debian's private groups do; a
// group the system cannot name is no one's alone. The default list is what every file made in the
// folder starts with: a user or group it names with a write may write in the player's files there once
// his umask's mode is theirs. A list is read whole, however long; one that cannot be read counts as one
// that lets others write. A folder that cannot be looked at (no fstat) is Unreadable too.
std::optional<OthersWrite> othersWrite(int folder, StickyNames sticky);

// The one answer to "may others put names here": whether othersWrite, with the sticky bit counting (another's
// names may stand in a shared folder), finds a way that puts names.
bool othersMayPutNames(int folder);

// Whether only the player, or root, may act as a member of the group, and someone does: everyone whose
// own group it is, and everyone it lists.
bool groupOfPlayerAlone(gid_t group, uid_t player);

}  // namespace forms
