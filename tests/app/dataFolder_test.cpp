// The game's own folder: where it is found, and how it is made and checked before the game starts.
#include "app/dataFolder.h"

#include "support/boundByFileModes.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <pwd.h>
#include <sys/stat.h>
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

TEST(DataFolder, IsMadeWithItsMissingParentsForTheOwnerAloneAndLeftEmpty) {
    testgame::TemporaryFolder work("dataFolder");
    fs::permissions(work.path(), fs::perms(0755));
    const fs::path folder = work.path() / "home" / ".local" / "share" / "veltrick";
    ASSERT_TRUE(app::prepareDataFolder(folder).ok());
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
        const forms::Result<void> prepared = app::prepareDataFolder(fault.folder);
        ASSERT_FALSE(prepared.ok()) << fault.folder;
        EXPECT_EQ(std::string(prepared.error().what()), fault.message);
    }
    EXPECT_FALSE(fs::exists(root / "closed" / "share"));
}

// Restores a variable of the environment as it stood.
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

}  // namespace
