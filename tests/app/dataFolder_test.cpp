// The game's own folder: where it is found, and how it is made and checked before the game starts.
#include "app/dataFolder.h"

#include "app/folderLock.h"
#include "app/gameFiles.h"
#include "fileWatch.h"
#include "support/boundByFileModes.h"
#include "support/powers.h"
#include "support/socket.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct FolderCase {
    const char* name;
    const char* dataHome;
    const char* home;
    const char* folder;
};

TEST(DataFolder, IsFoundUnderTheDataHomeOrElseUnderTheHome) {
    for (const FolderCase& c : {
             FolderCase{"data home set", "/data", "/home/jack", "/data/veltrick"},
             FolderCase{"ending in a slash", "/data/", "/home/jack", "/data/veltrick"},
             FolderCase{"data home unset", nullptr, "/home/jack", "/home/jack/.local/share/veltrick"},
             FolderCase{"data home empty", "", "/home/jack", "/home/jack/.local/share/veltrick"},
             // A relative data home counts as unset: a folder made from it would land wherever the game started.
             FolderCase{"data home relative", "data", "/home/jack", "/home/jack/.local/share/veltrick"},
             FolderCase{"data home set, no home", "/data", nullptr, "/data/veltrick"},
             FolderCase{"neither", nullptr, nullptr, ""},
             // The normal form is the one path made, entered and named: a name before ".." goes as written.
             FolderCase{"data home through a dot-dot", "/a/nox/../y", "/home/jack", "/a/y/veltrick"},
             FolderCase{"data home through a dot", "/a/./y/.", "/home/jack", "/a/y/veltrick"},
             FolderCase{"home through a dot-dot", nullptr, "/home/x/../jack/", "/home/jack/.local/share/veltrick"},
             FolderCase{"home relative", "", "jack", ""},
         }) {
        EXPECT_EQ(app::dataFolderFor(c.dataHome, c.home), fs::path(c.folder)) << c.name;
    }
}

mode_t modeOf(const fs::path& path) {
    struct stat standing {};
    EXPECT_EQ(::stat(path.c_str(), &standing), 0) << path;
    return standing.st_mode & 07777;
}

// The folder made and checked, then written in, as a start does before it moves the game there.
forms::Result<void> preparedAndWritten(const fs::path& folder) {
    if (forms::Result<void> prepared = app::prepareDataFolder(folder); !prepared) {
        return prepared;
    }
    return app::checkDataFolderWrites(folder);
}

TEST(DataFolder, IsMadeWithItsMissingParentsForTheOwnerAloneAndLeftEmpty) {
    testgame::TemporaryFolder work("dataFolder");
    fs::permissions(work.path(), fs::perms(0755));
    const fs::path folder = work.path() / "home" / ".local" / "share" / "veltrick";
    ASSERT_TRUE(preparedAndWritten(folder).ok());
    for (const fs::path& made : {work.path() / "home", work.path() / "home" / ".local", folder}) {
        EXPECT_EQ(modeOf(made), 0700u) << made;
    }
    // A folder that stands already keeps its mode; the write check leaves nothing behind.
    EXPECT_EQ(modeOf(work.path()), 0755u);
    EXPECT_TRUE(fs::is_empty(folder));
    fs::permissions(folder, fs::perms(0750));
    ASSERT_TRUE(app::prepareDataFolder(folder).ok());
    EXPECT_EQ(modeOf(folder), 0750u);
}

// What stands in the way, and the words that say so. Permissions are the system's to enforce, so the
// test sets aside root's power to pass over them.
TEST(DataFolder, ThatCannotBeMadeOrWrittenNamesItselfAndWhy) {
    testgame::TemporaryFolder work("dataFolder");
    const fs::path root = work.path();
    std::ofstream(root / "file") << "in the way";
    fs::create_directories(root / "closed");
    fs::create_directories(root / "readOnly" / "veltrick");
    fs::permissions(root / "closed", fs::perms(0555));
    fs::permissions(root / "readOnly" / "veltrick", fs::perms(0555));
    struct Fault {
        fs::path folder;
        std::string message;
    };
    const std::string keeps = "Veltrick keeps its files in ";
    testgame::BoundByFileModes bound;
    for (const Fault& fault : {
             Fault{root / "file", keeps + (root / "file").string() + ", but it is no folder: Not a directory."},
             Fault{root / "file" / "veltrick",
                   keeps + (root / "file" / "veltrick").string() + ", but it could not be made: Not a directory."},
             Fault{root / "closed" / "share" / "veltrick",
                   keeps + (root / "closed" / "share" / "veltrick").string() + ", but the folder " +
                       (root / "closed" / "share").string() + " above it could not be made: Permission denied."},
             Fault{root / "readOnly" / "veltrick", keeps + (root / "readOnly" / "veltrick").string() +
                                                       ", but no file can be written in it: Permission denied."},
         }) {
        const forms::Result<void> prepared = preparedAndWritten(fault.folder);
        ASSERT_FALSE(prepared.ok()) << fault.folder;
        EXPECT_EQ(std::string(prepared.error().what()), fault.message);
    }
    EXPECT_FALSE(fs::exists(root / "closed" / "share"));
}

// A folder that someone else may write in, or that is someone else's, would let him put his own file (or
// a link to one of the player's) under a career's name: it is refused with how to mend it, and left as
// it stands. A link as the folder is judged by what it names.
TEST(DataFolder, ThatOthersMayWriteInIsRefusedWithHowToMendIt) {
    testgame::TemporaryFolder work("dataFolder");
    const fs::path root = work.path();
    testgame::OtherUser other;
    struct Case {
        const char* name;
        mode_t mode;
        bool others;  // the folder belongs to another user
        bool linked;  // the data folder is a link to it
        const char* fault;  // what the message says after the folder's name, or "" when it is used
    };
    const std::string ownersOnly =
        ", but that folder belongs to another user. Set XDG_DATA_HOME to a folder of your own.";
    // Another user's folders come last: where no folder can be handed to another user, the cases before
    // them have run when the test skips.
    for (const Case& c : {
             Case{"private", 0700, false, false, ""},
             Case{"read by the group", 0750, false, false, ""},
             Case{"a link to a private folder", 0700, false, true, ""},
             // The player's own group, which no one else is in, writes for him alone.
             Case{"written by his own group", 0770, false, false, ""},
             Case{"written by others alone", 0757, false, false, "others"},
             Case{"written by everyone", 0777, false, false, "others"},
             Case{"a link to a folder everyone writes in", 0777, false, true, "others"},
             // The data folder is no shared one, the sticky bit or not.
             Case{"sticky and shared", 01777, false, false, "others"},
             Case{"another user's", 0700, true, false, "owner"},
             Case{"another user's, sticky", 01755, true, false, "owner"},
             Case{"a link to another user's", 0700, true, true, "owner"},
         }) {
        const fs::path target = root / c.name;
        fs::create_directory(target);
        ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
        if (c.others && other.unavailable()) {
            GTEST_SKIP() << *other.unavailable();
        }
        if (c.others) {
            ASSERT_TRUE(other.handOver(target)) << *other.unavailable();
        }
        const fs::path folder = c.linked ? root / (std::string(c.name) + " link") : target;
        if (c.linked) {
            fs::create_directory_symlink(target, folder);
        }
        const forms::Result<void> prepared = app::prepareDataFolder(folder);
        const std::string fault = c.fault;
        if (fault.empty()) {
            EXPECT_TRUE(prepared.ok()) << c.name << ": " << prepared.error().what();
        } else {
            ASSERT_FALSE(prepared.ok()) << c.name;
            EXPECT_EQ(std::string(prepared.error().what()),
                      "Veltrick keeps its files in " + folder.string() +
                          (fault == "owner" ? ownersOnly
                                            : ", but that folder may be written in by other users. Let only yourself "
                                              "write in it: chmod go-w " + target.string() + "."))
                << c.name;
        }
        // Given back first, so that the player may look into it.
        if (c.others) {
            ASSERT_TRUE(other.handBack(target)) << *other.unavailable();
        }
        EXPECT_EQ(modeOf(target), c.mode) << c.name;
        EXPECT_TRUE(fs::is_empty(target)) << c.name;
    }
}

// Whoever may write in a folder above the data folder may put another folder in its place: each folder up
// to the root is asked, and the one at fault is named, with how to mend it. A sticky folder above (as
// /tmp) passes: only its owner, or the owner of the name, may take a name away there.
TEST(DataFolder, UnderAFolderOthersMayWriteInIsRefusedNamingThatFolder) {
    testgame::TemporaryFolder work("dataFolder");
    const fs::path above = work.path() / "shared";
    const fs::path folder = above / "veltrick";
    fs::create_directories(folder);
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(above.c_str(), 0777), 0);
    const forms::Result<void> refused = app::prepareDataFolder(folder);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(std::string(refused.error().what()),
              "Veltrick keeps its files in " + folder.string() + ", but the folder " + above.string() +
                  " above it may be written in by other users. Let only yourself write in it: chmod go-w " +
                  above.string() + ".");
    ASSERT_EQ(::chmod(above.c_str(), 01777), 0);
    EXPECT_TRUE(app::prepareDataFolder(folder).ok());
}

// A group's write is the player's alone where he (or root) is all the group holds, as in Debian's private
// groups; another group's write is refused, named as the group's. The folder's own group is the player's
// (his test folder's); the other is the other user's.
TEST(DataFolder, WrittenInByAGroupIsRefusedUnlessTheGroupIsThePlayersAlone) {
    testgame::TemporaryFolder work("dataFolder");
    const fs::path folder = work.path() / "veltrick";
    fs::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), 0770), 0);
    struct stat own {};
    ASSERT_EQ(::stat(folder.c_str(), &own), 0);
    const struct group* ownGroup = ::getgrgid(own.st_gid);
    ASSERT_NE(ownGroup, nullptr);
    if (ownGroup->gr_mem[0] != nullptr && std::string(ownGroup->gr_mem[0]) != ::getpwuid(::geteuid())->pw_name) {
        GTEST_SKIP() << "the player's group " << ownGroup->gr_name << " holds other users";
    }
    EXPECT_TRUE(app::prepareDataFolder(folder).ok());
    testgame::OtherUser other;
    if (other.unavailable()) {
        GTEST_SKIP() << *other.unavailable();
    }
    ASSERT_TRUE(other.handGroupOver(folder)) << *other.unavailable();
    struct stat handed {};
    ASSERT_EQ(::stat(folder.c_str(), &handed), 0);
    const struct group* named = ::getgrgid(handed.st_gid);
    const std::string group = named != nullptr ? named->gr_name : std::to_string(handed.st_gid);
    const forms::Result<void> refused = app::prepareDataFolder(folder);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(std::string(refused.error().what()),
              "Veltrick keeps its files in " + folder.string() + ", but that folder may be written in by its group " +
                  group + ", which is not yours alone. Let only yourself write in it: chmod g-w " + folder.string() +
                  ".");
    // Mended as the message says, it passes.
    ASSERT_EQ(::chmod(folder.c_str(), 0750), 0);
    EXPECT_TRUE(app::prepareDataFolder(folder).ok());
    // A group that is another user's own: root may hand the folder to it (the group of the first such user
    // the user database holds).
    if (::geteuid() != 0) {
        GTEST_SKIP() << "the rest needs root's power to hand a folder to a group of the user database that the "
                        "player is not in, which no user namespace of an ordinary user maps";
    }
    std::optional<gid_t> othersGroup;
    ::setpwent();
    for (const passwd* user = ::getpwent(); user != nullptr && !othersGroup; user = ::getpwent()) {
        if (user->pw_uid != 0 && user->pw_gid != 0 && ::getgrgid(user->pw_gid) != nullptr) {
            othersGroup = user->pw_gid;
        }
    }
    ::endpwent();
    ASSERT_TRUE(othersGroup.has_value()) << "the user database holds no other user with a group of his own";
    ASSERT_EQ(::chown(folder.c_str(), static_cast<uid_t>(-1), *othersGroup), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0770), 0);
    const forms::Result<void> othersOwn = app::prepareDataFolder(folder);
    ASSERT_FALSE(othersOwn.ok());
    EXPECT_NE(std::string(othersOwn.error().what()).find("may be written in by its group " +
                                                         std::string(::getgrgid(*othersGroup)->gr_name) +
                                                         ", which is not yours alone."),
              std::string::npos)
        << othersOwn.error().what();
}

// A group that no one is in is no one's alone: a program that takes it up (set-group-id) could write there.
TEST(DataFolder, WrittenInByAGroupWithNoOneInItIsRefused) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "this test needs root's power to hand a folder to a group of the user database that the "
                        "player is not in, which no user namespace of an ordinary user maps";
    }
    std::optional<gid_t> empty;
    std::set<gid_t> ownGroups;
    ::setpwent();
    for (const passwd* user = ::getpwent(); user != nullptr; user = ::getpwent()) {
        ownGroups.insert(user->pw_gid);
    }
    ::endpwent();
    ::setgrent();
    for (const struct group* entry = ::getgrent(); entry != nullptr && !empty; entry = ::getgrent()) {
        if (entry->gr_mem[0] == nullptr && !ownGroups.contains(entry->gr_gid)) {
            empty = entry->gr_gid;
        }
    }
    ::endgrent();
    if (!empty) {
        GTEST_SKIP() << "the group database holds no group that no one is in";
    }
    testgame::TemporaryFolder work("dataFolder");
    const fs::path folder = work.path() / "veltrick";
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), static_cast<uid_t>(-1), *empty), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0770), 0);
    const forms::Result<void> refused = app::prepareDataFolder(folder);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(std::string(refused.error().what()),
              "Veltrick keeps its files in " + folder.string() + ", but that folder may be written in by its group " +
                  ::getgrgid(*empty)->gr_name + ", which is not yours alone. Let only yourself write in it: chmod g-w " +
                  folder.string() + ".");
}

// The system's form of a POSIX access list, as the folder's extended attribute holds it: a version, then
// the kind, permissions and id of each entry, little-endian.
struct AclEntry {
    std::uint32_t kind;
    std::uint32_t permissions;
    std::uint32_t id;
};
constexpr std::uint32_t kAnyId = ACL_UNDEFINED_ID;
constexpr const char* kAccessList = "system.posix_acl_access";
constexpr const char* kDefaultList = "system.posix_acl_default";

std::string aclBytes(const std::vector<AclEntry>& entries) {
    std::string raw;
    const auto little = [&raw](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) {
            raw += static_cast<char>((value >> (8 * byte)) & 0xFF);
        }
    };
    little(POSIX_ACL_XATTR_VERSION, 4);
    for (const AclEntry& entry : entries) {
        little(entry.kind, 2), little(entry.permissions, 2), little(entry.id, 4);
    }
    return raw;
}

// What the rule finds wrong with a folder, in the words of a refusal ("why. mend"), or "" where it passes.
std::string faultWords(const fs::path& folder, app::SharedFolder shared) {
    const std::optional<app::FolderFault> fault = app::whyNotPlayersAlone(folder, shared, "Go elsewhere.");
    return fault ? fault->why + ". " + fault->mend : std::string();
}

// A folder's access lists count as its modes do: a named user or group that the access list lets write
// may put his own names in it, though the modes alone (the group's bits, here its mask) let no one but the
// player; a user or group that the default list lets write may write in each file the game makes there,
// sticky bit or not. Refused with how to drop the lists; lists that let no one else write pass. The
// group's bits are no more than the list's mask: the folder's own group writes by its own entry.
TEST(DataFolder, WrittenInByAnotherUserOrGroupThroughItsAccessListsIsRefused) {
    testgame::OtherUser other;
    if (other.unavailable()) {
        GTEST_SKIP() << *other.unavailable();
    }
    testgame::TemporaryFolder work("dataFolder");
    const fs::path folder = work.path() / "veltrick";
    fs::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    struct stat own {};
    ASSERT_EQ(::stat(folder.c_str(), &own), 0);
    const uid_t his = other.uid();
    // A group that the group database does not hold is no one's alone, as his own group is not. The
    // refusals name a user or group the databases do not hold by number.
    const gid_t notAlone = his;
    ASSERT_EQ(::getpwuid(his), nullptr) << "the user database names the test's other user " << his;
    ASSERT_EQ(::getgrgid(notAlone), nullptr) << "the group database holds the test's group " << notAlone;
    const std::string dropIt = ". Let only yourself write in it: setfacl -b " + folder.string() + ".";
    const std::string byHisUser = "may be written in through its access list by the user " + std::to_string(his) + dropIt;
    const std::string hisDefault = "gives the user " + std::to_string(his) +
                                   " a write in every file made in it, through its default access list" + dropIt;
    struct Case {
        const char* what;
        const char* attribute;
        std::vector<AclEntry> list;
        std::string refusal;     // the why and the mend, or "" where it passes
        bool othersGroup = false;  // the folder is handed to his group first
        bool sticky = false;       // the folder is a shared one with the sticky bit, where that may pass
    };
    const std::vector<AclEntry> hisWrite{
        {ACL_USER_OBJ, 7, kAnyId}, {ACL_USER, 7, his}, {ACL_GROUP_OBJ, 5, kAnyId}, {ACL_MASK, 7, kAnyId}, {ACL_OTHER, 5, kAnyId}};
    const std::vector<AclEntry> hisRead{
        {ACL_USER_OBJ, 7, kAnyId}, {ACL_USER, 5, his}, {ACL_GROUP_OBJ, 5, kAnyId}, {ACL_MASK, 5, kAnyId}, {ACL_OTHER, 5, kAnyId}};
    const Case cases[] = {
        {"another user may write", kAccessList, hisWrite, byHisUser},
        {"another user may read", kAccessList, hisRead, ""},
        // The mask keeps his write from him.
        {"another user may write but for the mask",
         kAccessList,
         {{ACL_USER_OBJ, 7, kAnyId}, {ACL_USER, 7, his}, {ACL_GROUP_OBJ, 5, kAnyId}, {ACL_MASK, 5, kAnyId}, {ACL_OTHER, 5, kAnyId}},
         ""},
        {"the player's own group may write",
         kAccessList,
         {{ACL_USER_OBJ, 7, kAnyId}, {ACL_GROUP_OBJ, 7, kAnyId}, {ACL_OTHER, 5, kAnyId}},
         ""},
        {"the player's own group, named, may write",
         kAccessList,
         {{ACL_USER_OBJ, 7, kAnyId}, {ACL_GROUP_OBJ, 5, kAnyId}, {ACL_GROUP, 7, own.st_gid}, {ACL_MASK, 7, kAnyId},
          {ACL_OTHER, 5, kAnyId}},
         ""},
        {"a named group not his alone may write",
         kAccessList,
         {{ACL_USER_OBJ, 7, kAnyId}, {ACL_GROUP_OBJ, 5, kAnyId}, {ACL_GROUP, 7, notAlone}, {ACL_MASK, 7, kAnyId},
          {ACL_OTHER, 5, kAnyId}},
         "may be written in through its access list by the group " + std::to_string(notAlone) + ", which is not yours alone" +
             dropIt},
        // The mask writes, for a named entry's sake; the folder's own group, another's, only reads.
        {"its own group another's, reading only, under a mask that writes",
         kAccessList,
         {{ACL_USER_OBJ, 7, kAnyId}, {ACL_USER, 7, ::geteuid()}, {ACL_GROUP_OBJ, 5, kAnyId}, {ACL_MASK, 7, kAnyId},
          {ACL_OTHER, 5, kAnyId}},
         "",
         true},
        {"its own group another's, writing by its entry",
         kAccessList,
         {{ACL_USER_OBJ, 7, kAnyId}, {ACL_USER, 7, ::geteuid()}, {ACL_GROUP_OBJ, 7, kAnyId}, {ACL_MASK, 7, kAnyId},
          {ACL_OTHER, 5, kAnyId}},
         "may be written in by its group GROUP, which is not yours alone. Let only yourself write in it: chmod g-w " +
             folder.string() + ".",
         true},
        {"new files written by another user", kDefaultList, hisWrite, hisDefault},
        {"new files written by another user, in a shared folder", kDefaultList, hisWrite, hisDefault, false, true},
        {"new files written by a group not his alone",
         kDefaultList,
         {{ACL_USER_OBJ, 7, kAnyId}, {ACL_GROUP_OBJ, 5, kAnyId}, {ACL_GROUP, 6, notAlone}, {ACL_MASK, 7, kAnyId},
          {ACL_OTHER, 5, kAnyId}},
         "gives the group " + std::to_string(notAlone) +
             ", which is not yours alone, a write in every file made in it, through its default access list" + dropIt},
        {"new files read by another user", kDefaultList, hisRead, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.othersGroup) {
            ASSERT_TRUE(other.handGroupOver(folder)) << *other.unavailable();
        }
        if (c.sticky) {
            ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
        }
        const std::string list = aclBytes(c.list);
        if (::setxattr(folder.c_str(), c.attribute, list.data(), list.size(), 0) != 0) {
            GTEST_SKIP() << "the file system of " << folder << " keeps no access list: " << std::strerror(errno);
        }
        struct stat handed {};
        ASSERT_EQ(::stat(folder.c_str(), &handed), 0);
        // His group's number, as the folder shows it, where the refusal names the folder's group.
        std::string refusal = c.refusal;
        if (const std::size_t group = refusal.find("GROUP"); group != std::string::npos) {
            refusal.replace(group, 5, std::to_string(handed.st_gid));
        }
        EXPECT_EQ(faultWords(folder, app::SharedFolder::Allowed), refusal);
        if (!c.sticky) {
            const forms::Result<void> prepared = app::prepareDataFolder(folder);
            EXPECT_EQ(prepared.ok() ? std::string() : std::string(prepared.error().what()),
                      refusal.empty() ? "" : "Veltrick keeps its files in " + folder.string() + ", but that folder " + refusal);
        }
        ASSERT_EQ(::removexattr(folder.c_str(), c.attribute), 0) << std::strerror(errno);
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
        if (c.othersGroup) {
            ASSERT_TRUE(other.handBack(folder)) << *other.unavailable();
        }
    }
}

// A folder on a file system that holds access lists of any length (a tmpfs), for a test that sets one
// longer than a page; unavailable() says why there is none.
class LongListFolder {
public:
    explicit LongListFolder(const std::string& list) {
        for (const fs::path& place : {fs::temp_directory_path(), fs::path("/dev/shm")}) {
            std::string made = (place / "veltrick-longList-XXXXXX").string();
            if (::mkdtemp(made.data()) == nullptr) {
                m_unavailable = m_unavailable.value_or("no folder could be made in " + place.string());
                continue;
            }
            if (::setxattr(made.c_str(), kAccessList, list.data(), list.size(), 0) == 0) {
                m_path = made;
                m_unavailable.reset();
                return;
            }
            m_unavailable = "neither the tests' TMPDIR nor /dev/shm keeps an access list of " +
                            std::to_string(list.size()) + " bytes (" + place.string() + ": " + std::strerror(errno) + ")";
            ::rmdir(made.c_str());
        }
    }
    ~LongListFolder() {
        if (!m_path.empty()) {
            std::error_code ignored;
            fs::remove_all(m_path, ignored);
        }
    }
    LongListFolder(const LongListFolder&) = delete;
    LongListFolder& operator=(const LongListFolder&) = delete;
    const fs::path& path() const { return m_path; }
    const std::optional<std::string>& unavailable() const { return m_unavailable; }

private:
    fs::path m_path;
    std::optional<std::string> m_unavailable = std::string("no place was tried");
};

// An access list longer than a page (600 named users who may read, and one last who may write) is read
// whole: the writer is found past the first page, and the same list without him passes.
TEST(DataFolder, ALongAccessListIsReadWhole) {
    constexpr std::uint32_t kFirstReader = 200000;
    constexpr std::uint32_t kReaders = 600;
    const uid_t writer = kFirstReader + kReaders;
    for (const bool writes : {true, false}) {
        SCOPED_TRACE(writes ? "the last user may write" : "no one else may write");
        std::vector<AclEntry> entries{{ACL_USER_OBJ, 7, kAnyId}};
        for (std::uint32_t reader = kFirstReader; reader < writer; ++reader) {
            entries.push_back({ACL_USER, 5, reader});
        }
        entries.push_back({ACL_USER, writes ? 7U : 5U, writer});
        for (const AclEntry& tail : {AclEntry{ACL_GROUP_OBJ, 5, kAnyId}, AclEntry{ACL_MASK, 7, kAnyId}, AclEntry{ACL_OTHER, 5, kAnyId}}) {
            entries.push_back(tail);
        }
        const LongListFolder folder(aclBytes(entries));
        if (folder.unavailable()) {
            GTEST_SKIP() << *folder.unavailable();
        }
        ASSERT_GT(aclBytes(entries).size(), 4096u);
        EXPECT_EQ(faultWords(folder.path(), app::SharedFolder::Refused),
                  writes ? "may be written in through its access list by the user " + std::to_string(writer) +
                               ". Let only yourself write in it: setfacl -b " + folder.path().string() + "."
                         : "");
    }
}

// An access list that cannot be read may let anyone write: the folder counts as one others may write in,
// and the way on is to play elsewhere. Here the folder, looked at as a place, may not be listed, and this
// process's own view of its descriptors (/proc) is hidden, so its default list cannot be read.
TEST(DataFolder, WhoseAccessListCannotBeReadIsRefused) {
    testgame::TemporaryFolder work("dataFolder");
    const fs::path folder = work.path() / "veltrick";
    fs::create_directory(folder);
    // The folder is closed only once the test will run: a skipped one leaves a folder its end can remove.
    if (!testgame::enterOwnMountNamespace()) {
        GTEST_SKIP() << testgame::kNoMountNamespace;
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0300), 0);
    {
        const testgame::BoundByFileModes bound;
        EXPECT_EQ(faultWords(folder, app::SharedFolder::Refused), "");
        ASSERT_EQ(::mount("tmpfs", "/proc", "tmpfs", 0, "mode=0555"), 0) << std::strerror(errno);
        EXPECT_EQ(faultWords(folder, app::SharedFolder::Refused),
                  "may be written in by others for all the game can tell, as its access list cannot be read (No such "
                  "file or directory). Go elsewhere.");
    }
    // The sanitizers' own look at the process at its end needs /proc back.
    EXPECT_EQ(::umount2("/proc", MNT_DETACH), 0) << std::strerror(errno);
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
}

// Nothing is made before the folders already on the data folder's way are asked: under a folder others
// may write in, or another user's, or through a link of his to a folder of the player's, no folder is
// made. The folders above the path as named are asked as well as those above the folder it reaches.
TEST(DataFolder, UnderAFolderItWouldRefuseNothingIsMade) {
    testgame::OtherUserReaching reaching;
    if (const std::optional<std::string> why = reaching.unavailable()) {
        GTEST_SKIP() << *why;
    }
    const fs::path& root = reaching.folder.path();
    const fs::path open = root / "open";
    const fs::path mine = root / "mine";
    const fs::path his = open / "his";
    fs::create_directory(open);
    fs::create_directory(mine);
    ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(mine.c_str(), 0711), 0);
    ASSERT_TRUE(reaching.other.acts([&] {
        return ::mkdir(his.c_str(), 0700) == 0 && ::chmod(his.c_str(), 0777) == 0 &&
               ::symlink(mine.c_str(), (his / "link").c_str()) == 0;
    })) << reaching.other.unavailable().value_or("");
    const std::string keeps = "Veltrick keeps its files in ";
    const auto refusal = [](const fs::path& folder) {
        const forms::Result<void> prepared = app::prepareDataFolder(folder);
        return prepared.ok() ? std::string() : std::string(prepared.error().what());
    };
    EXPECT_EQ(refusal(open / "data" / "veltrick"),
              keeps + (open / "data" / "veltrick").string() + ", but the folder " + open.string() +
                  " above it may be written in by other users. Let only yourself write in it: chmod go-w " +
                  open.string() + ".");
    EXPECT_FALSE(fs::exists(open / "data"));
    for (const fs::path& folder : {his / "veltrick", his / "link" / "veltrick"}) {
        EXPECT_EQ(refusal(folder), keeps + folder.string() + ", but the folder " + his.string() +
                                       " above it belongs to another user. Set XDG_DATA_HOME to a folder of your own.");
    }
    EXPECT_TRUE(fs::is_empty(mine)) << "nothing is made through his link";
    // A folder of the player's that stands already, named through the open folder: its own way up is his,
    // the way as named is not.
    fs::create_directory(mine / "veltrick");
    ASSERT_EQ(::chmod(mine.c_str(), 0700), 0);
    ASSERT_EQ(::symlink(mine.c_str(), (open / "link").c_str()), 0);
    EXPECT_EQ(refusal(open / "link" / "veltrick"),
              keeps + (open / "link" / "veltrick").string() + ", but the folder " + open.string() +
                  " above it may be written in by other users. Let only yourself write in it: chmod go-w " +
                  open.string() + ".");
    EXPECT_EQ(refusal(mine / "veltrick"), "");
    ASSERT_TRUE(reaching.other.acts([&] { return ::unlink((his / "link").c_str()) == 0 && ::rmdir(his.c_str()) == 0; }));
}

// The write check writes a file as large as a full season's results as the game writes it: a folder with
// less room than that is refused, and keeps nothing of the check.
TEST(DataFolder, WithoutRoomForTheLargestGameFileIsRefused) {
    testgame::TemporaryFolder work("dataFolder");
    const fs::path folder = work.path() / "veltrick";
    fileWatch::limitWrittenBytes(100 * 1024);
    const forms::Result<void> prepared = preparedAndWritten(folder);
    fileWatch::limitWrittenBytes(std::nullopt);
    ASSERT_FALSE(prepared.ok());
    EXPECT_EQ(std::string(prepared.error().what()),
              "Veltrick keeps its files in " + folder.string() + ", but no file can be written in it: No space left "
              "on device.");
    EXPECT_TRUE(fs::is_empty(folder));
}

// The start's write check is a step of the table: under the watch each of its file calls is one its row
// lists, and the same write made while no step runs is named call by call, so the watch sees them.
TEST(DataFolder, WriteCheckMakesOnlyTheFileCallsItsRowLists) {
    testgame::TemporaryFolder work("dataFolder");
    const fs::path folder = work.path() / "veltrick";
    ASSERT_TRUE(app::prepareDataFolder(folder).ok());
    fileWatch::watchStepFiles(true);
    EXPECT_TRUE(app::checkDataFolderWrites(folder).ok());
    EXPECT_EQ(fileWatch::takeUnlistedFileCalls(), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_empty(folder));
    ASSERT_TRUE(forms::writeWholeFile(folder / app::kWriteCheckName, "x").ok());
    EXPECT_EQ(fileWatch::takeUnlistedFileCalls().size(), 6u);
    fileWatch::watchStepFiles(false);
}

// Restores a variable of the environment as it stood.
std::set<std::string> entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class SetVariable {
public:
    SetVariable(const char* name, const char* value) : m_name(name) {
        if (const char* before = std::getenv(name)) {
            m_before = before;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~SetVariable() { m_before ? ::setenv(m_name, m_before->c_str(), 1) : ::unsetenv(m_name); }
    SetVariable(const SetVariable&) = delete;
    SetVariable& operator=(const SetVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_before;
};

// Where HOME names no folder, the home comes from the user database; where it names one, it wins.
TEST(DataFolder, WithoutAUsableHomeVariableIsFoundUnderTheUserDatabasesHome) {
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    ASSERT_EQ(user->pw_dir[0], '/') << "the user database holds no home for this user";
    const fs::path fromDatabase = fs::path(user->pw_dir) / ".local" / "share" / "veltrick";
    SetVariable dataHome("XDG_DATA_HOME", nullptr);
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SetVariable variable("HOME", home);
        EXPECT_EQ(app::dataFolder(), fromDatabase) << (home == nullptr ? "unset" : home);
    }
    SetVariable variable("HOME", "/elsewhere");
    EXPECT_EQ(app::dataFolder(), fs::path("/elsewhere/.local/share/veltrick"));
}

TEST(DataFolder, IsEnteredFromTheEnvironmentAndAFaultLeavesTheFolderAsItWas) {
    testgame::TemporaryFolder work("dataFolder");
    fs::create_directories("start");
    fs::current_path("start");
    const fs::path start = fs::current_path();
    {
        SetVariable dataHome("XDG_DATA_HOME", (work.path() / "data").c_str());
        const forms::Result<fs::path> entered = app::enterDataFolder();
        ASSERT_TRUE(entered.ok()) << entered.error().what();
        EXPECT_EQ(*entered, work.path() / "data" / "veltrick");
        EXPECT_EQ(fs::current_path(), *entered);
    }
    fs::current_path(start);
    {
        SetVariable dataHome("XDG_DATA_HOME", "");
        SetVariable home("HOME", (work.path() / "home").c_str());
        ASSERT_TRUE(app::enterDataFolder().ok());
        EXPECT_EQ(fs::current_path(), work.path() / "home" / ".local" / "share" / "veltrick");
    }
    fs::current_path(start);
    {
        std::ofstream(work.path() / "taken") << "a file";
        SetVariable dataHome("XDG_DATA_HOME", (work.path() / "taken").c_str());
        EXPECT_FALSE(app::enterDataFolder().ok());
        EXPECT_EQ(fs::current_path(), start);
    }
    EXPECT_TRUE(fs::is_empty(start));
}

// A second copy of the game started on the same data folder: the first copy's lock is another open of
// the lock file, which the system's lock tells apart as it tells two processes. The second copy says why,
// names the folder, and neither moves nor writes; once the first lets go, it starts.
TEST(DataFolder, HeldByAnotherCopyIsRefusedNamingItAndChangesNothing) {
    testgame::TemporaryFolder work("dataFolder");
    fs::create_directories("start");
    fs::current_path("start");
    const fs::path start = fs::current_path();
    const fs::path folder = work.path() / "data" / "veltrick";
    fs::create_directories(folder);
    std::ofstream(folder / "career1.qzs") << "a career";
    SetVariable dataHome("XDG_DATA_HOME", (work.path() / "data").c_str());
    std::optional<app::FolderLock> otherCopy(std::move(app::FolderLock::take(folder).value()));
    const forms::Result<fs::path> refused = app::enterDataFolder();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(std::string(refused.error().what()),
              "Veltrick keeps its files in " + folder.string() +
                  ", but it is in use by another copy of Veltrick: only one copy at a time can play in a folder.");
    EXPECT_EQ(fs::current_path(), start);
    EXPECT_NE(app::heldFolder(), folder);
    EXPECT_EQ(entries(folder), (std::set<std::string>{".veltrick.lock", "career1.qzs"}));
    otherCopy.reset();
    ASSERT_TRUE(app::enterDataFolder().ok());
    EXPECT_EQ(app::heldFolder(), folder);
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_EQ(testgame::slurp(folder / "career1.qzs"), "a career");
}

// Something at the lock file's name that the start cannot lock: the message names the lock file and what
// is wrong with it, in the start's words and in a refusal's (a load's, a step's), and the entry is left as
// it stands. Modes bind the test as they bind a player.
TEST(DataFolder, WhoseLockFileCannotBeLockedIsRefusedNamingTheLockFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> plant;
        const char* fault;
    };
    const std::string notRegular = "its lock file .veltrick.lock is not a regular file";
    const std::string closed = "its lock file .veltrick.lock cannot be opened (Permission denied)";
    const auto file = [](mode_t mode) {
        return [mode](const fs::path& lock) {
            std::ofstream(lock) << "";
            fs::permissions(lock, fs::perms(mode));
        };
    };
    const Case cases[] = {
        {"a named pipe", [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, notRegular.c_str()},
        {"a socket", [](const fs::path& lock) { testgame::bindSocket(fs::relative(lock).string()); },
         notRegular.c_str()},
        {"a link to a file",
         [](const fs::path& lock) {
             std::ofstream(lock.parent_path() / "elsewhere") << "";
             fs::create_symlink("elsewhere", lock);
         },
         notRegular.c_str()},
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }, notRegular.c_str()},
        {"a file of mode 0000", file(0000), closed.c_str()},
        {"a file of mode 0444", file(0444), closed.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testgame::TemporaryFolder work("dataFolder");
        const fs::path folder = work.path() / "data" / "veltrick";
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms(0700));
        const fs::path lock = folder / app::kFolderLockName;
        c.plant(lock);
        const fs::file_status planted = fs::symlink_status(lock);
        SetVariable dataHome("XDG_DATA_HOME", (work.path() / "data").c_str());
        const testgame::BoundByFileModes bound;
        const forms::Result<fs::path> refused = app::enterDataFolder();
        ASSERT_FALSE(refused.ok());
        const std::string mend = "Take it out of the way: rm -r " + lock.string() + ".";
        EXPECT_EQ(std::string(refused.error().what()), "Veltrick keeps its files in " + folder.string() +
                                                           ", but it cannot be locked, since " + c.fault + ". " + mend);
        const forms::Result<app::FolderLock> take = app::FolderLock::take(folder);
        ASSERT_FALSE(take.ok());
        EXPECT_EQ(app::whyNotLocked(take.error(), folder),
                  (app::FolderFault{.why = std::string("cannot be locked, since ") + c.fault, .mend = mend, .folder = folder}));
        EXPECT_EQ(fs::symlink_status(lock).type(), planted.type());
        EXPECT_EQ(fs::symlink_status(lock).permissions(), planted.permissions());
    }
}

}  // namespace
