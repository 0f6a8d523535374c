// One game to a folder: the lock of a folder taken, refused, let go and held anew, and the look at the
// folder of a step's files.
#include "app/folderLock.h"

#include "fileWatch.h"
#include "support/otherProcess.h"
#include "support/powers.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <sys/mount.h>

namespace {

namespace fs = std::filesystem;
using app::FolderLock;

// Another copy of the game: the system's lock tells two opens of the lock file apart as it tells two
// processes (the program's own test runs two).
std::optional<FolderLock> otherCopyIn(const fs::path& folder) {
    forms::Result<FolderLock> lock = FolderLock::take(folder);
    return lock ? std::optional<FolderLock>(std::move(*lock)) : std::nullopt;
}

// What the look at a step's folder finds wrong with it, in the words that follow its name.
std::optional<std::string> faultOf(const fs::path& folder) {
    const std::optional<app::FolderFault> fault = app::folderFault(folder);
    return fault ? std::optional<std::string>(fault->why) : std::nullopt;
}

TEST(FolderLock, IsOneGamesAtATimeAndGoesWithItsFile) {
    testgame::TemporaryFolder work("folderLock");
    const fs::path lockFile = work.path() / app::kFolderLockName;
    std::optional<FolderLock> first = otherCopyIn(work.path());
    ASSERT_TRUE(first);
    EXPECT_TRUE(fs::is_regular_file(lockFile));
    const forms::Result<FolderLock> second = FolderLock::take(work.path());
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.error().systemError(), app::kFolderInUse);
    first.reset();
    EXPECT_FALSE(fs::exists(lockFile));
    // A file left by a game that never let go (one killed) holds no lock: the next game takes it over.
    std::ofstream(lockFile) << "";
    EXPECT_TRUE(otherCopyIn(work.path()));
    // Something at the lock's name that is no regular file locks nothing, and is left alone.
    fs::remove(lockFile);
    fs::create_directory(lockFile);
    EXPECT_FALSE(otherCopyIn(work.path()));
    EXPECT_TRUE(fs::is_directory(lockFile));
}

TEST(FolderLock, AMoveIntoTheFolderTheGameHoldsTakesNoSecondLock) {
    testgame::TemporaryFolder work("folderLock");
    forms::Result<std::optional<FolderLock>> own = app::lockToMoveInto(work.path());
    ASSERT_TRUE(own.ok() && own->has_value());
    app::holdFolder(std::move(*own));
    EXPECT_EQ(app::heldFolder(), work.path());
    forms::Result<std::optional<FolderLock>> again = app::lockToMoveInto(work.path());
    ASSERT_TRUE(again.ok());
    EXPECT_FALSE(again->has_value());
    EXPECT_FALSE(otherCopyIn(work.path()));
}

// The folder of a step's files, as the step's look finds it: each case ends in what the look says, and
// where the step goes on, in the game's holding the folder (held anew once made again).
TEST(FolderLock, AStepsFolderGoneNoFolderOrTakenOnceMadeAgainIsInTheWay) {
    struct Case {
        const char* what;
        std::optional<std::string> fault;
        bool heldAfter;
    };
    const Case cases[] = {
        {"standing", std::nullopt, true},
        {"gone", "is gone", false},
        {"a file in its place", "is no folder", false},
        {"made again", std::nullopt, true},
        {"made again and taken by another copy first", "is in use by another copy of Veltrick", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testgame::TemporaryFolder work("folderLock");
        const fs::path folder = work.path() / "stick";
        fs::create_directory(folder);
        forms::Result<std::optional<FolderLock>> own = app::lockToMoveInto(folder);
        ASSERT_TRUE(own.ok() && own->has_value());
        app::holdFolder(std::move(*own));
        const std::string what = c.what;
        if (what != "standing") {
            fs::remove_all(folder);
        }
        if (what == "a file in its place") {
            std::ofstream(folder) << "";
        }
        std::optional<FolderLock> first;
        if (what.starts_with("made again")) {
            fs::create_directory(folder);
            if (what != "made again") {
                first = otherCopyIn(folder);
                ASSERT_TRUE(first);
            }
        }
        EXPECT_EQ(faultOf(folder), c.fault);
        if (c.heldAfter) {
            EXPECT_FALSE(otherCopyIn(folder)) << "the game holds the folder";
        }
    }
}

// The take of a lock file that its holder lets go and takes away between this take's open and its lock,
// as a game that ends does: a lock on a file no longer at the name guards nothing, so the take opens the
// name again, and meets there what the other games left. The step runs where the system could switch to
// them.
TEST(FolderLock, ATakeWhoseFileIsTakenAwayBeforeItsLockOpensTheNameAgain) {
    struct Case {
        const char* what;
        int awayTimes;          // how many of the take's opens see their file taken away before the lock
        bool anotherTakesItAnew;  // and another game makes the file anew and locks it, the first time
        int error;              // the take's error, or 0 when it holds the folder
    };
    const Case cases[] = {
        {"taken away once", 1, false, 0},
        {"taken away seven times", 7, false, 0},
        {"taken away once, and another game's anew", 1, true, app::kFolderInUse},
        {"taken away at every try", 100, false, EBUSY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testgame::TemporaryFolder work("folderLock");
        const fs::path lockFile = work.path() / app::kFolderLockName;
        int opens = 0;
        std::optional<FolderLock> another;
        fileWatch::betweenLockOpenAndLock([&] {
            if (++opens > c.awayTimes) {
                return;
            }
            fs::remove(lockFile);
            if (c.anotherTakesItAnew && opens == 1) {
                another = otherCopyIn(work.path());
                ASSERT_TRUE(another);
            }
        });
        forms::Result<FolderLock> lock = FolderLock::take(work.path());
        fileWatch::betweenLockOpenAndLock(nullptr);
        if (c.error != 0) {
            ASSERT_FALSE(lock.ok());
            EXPECT_EQ(lock.error().systemError(), c.error);
            if (c.error == EBUSY) {
                EXPECT_EQ(std::string(lock.error().what()),
                          "its lock file .veltrick.lock was taken away at each of 8 tries");
                EXPECT_EQ(opens, 8);
                EXPECT_FALSE(fs::exists(lockFile));
            }
            continue;
        }
        ASSERT_TRUE(lock.ok()) << lock.error().what();
        EXPECT_EQ(opens, c.awayTimes + 1);
        // The lock held is on the file at the name: no other game takes the folder.
        EXPECT_TRUE(lock->standsInFolder());
        EXPECT_FALSE(otherCopyIn(work.path()));
    }
}

// The game's folder reached by another path than the one it took: a link to it, a ".." through a
// folder beside it, a bind mount of it. Its lock file taken away, the step's look takes the folder anew
// through that path; taken meanwhile by another copy of the game (a process of its own), the look
// refuses as through the folder's own path.
TEST(FolderLock, TheGamesFolderByAnyPathIsOneFolderToItsLock) {
    enum class Path { Own, Link, DotDot, BindMount };
    struct Case {
        const char* what;
        Path path;
    };
    const Case cases[] = {
        {"its own path", Path::Own},
        {"a link to it", Path::Link},
        {"a .. through a folder beside it", Path::DotDot},
        {"a bind mount of it", Path::BindMount},
    };
    for (const Case& c : cases) {
        for (const bool taken : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (taken ? ", taken by another copy" : ", free"));
            testgame::TemporaryFolder work("folderLock");
            const fs::path folder = work.path() / "careers";
            fs::create_directories(folder);
            fs::create_directories(work.path() / "beside");
            fs::path path = folder;
            switch (c.path) {
            case Path::Own:
                break;
            case Path::Link:
                path = work.path() / "link";
                fs::create_directory_symlink(folder, path);
                break;
            case Path::DotDot:
                path = work.path() / "beside" / ".." / "careers";
                break;
            case Path::BindMount:
                if (!testgame::enterOwnMountNamespace()) {
                    GTEST_SKIP() << "the system lets this test mount nothing, not even in a user namespace";
                }
                path = work.path() / "mounted";
                fs::create_directories(path);
                ASSERT_EQ(::mount(folder.c_str(), path.c_str(), nullptr, MS_BIND, nullptr), 0);
                break;
            }
            forms::Result<std::optional<FolderLock>> own = app::lockToMoveInto(folder);
            ASSERT_TRUE(own.ok() && own->has_value());
            app::holdFolder(std::move(*own));
            // However the path reaches it, a move into the held folder takes no second lock.
            forms::Result<std::optional<FolderLock>> again = app::lockToMoveInto(path);
            ASSERT_TRUE(again.ok());
            EXPECT_FALSE(again->has_value());
            fs::remove(folder / app::kFolderLockName);
            if (taken) {
                const testgame::OtherProcess other(testgame::takesTheLockOf(folder));
                ASSERT_TRUE(other.took());
                EXPECT_EQ(faultOf(path), "is in use by another copy of Veltrick");
            } else {
                EXPECT_EQ(faultOf(path), std::nullopt);
                EXPECT_FALSE(otherCopyIn(folder)) << "the game holds the folder anew";
                EXPECT_TRUE(fs::is_regular_file(folder / app::kFolderLockName));
            }
            if (c.path == Path::BindMount) {
                ::umount2(path.c_str(), MNT_DETACH);
            }
        }
    }
}

}  // namespace
