// One game to a folder: the lock of a folder taken, refused, let go and held anew, and the look at the
// folder of a step's files.
#include "app/folderLock.h"

#include "support/testGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;
using app::FolderLock;

// Another copy of the game: the system's lock tells two opens of the lock file apart as it tells two
// processes (the program's own test runs two).
std::optional<FolderLock> otherCopyIn(const fs::path& folder) {
    forms::Result<FolderLock> lock = FolderLock::take(folder);
    return lock ? std::optional<FolderLock>(std::move(*lock)) : std::nullopt;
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
        EXPECT_EQ(app::folderFault(folder), c.fault);
        if (c.heldAfter) {
            EXPECT_FALSE(otherCopyIn(folder)) << "the game holds the folder";
        }
    }
}

}  // namespace
