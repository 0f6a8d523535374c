// One game to a folder: the lock of a folder taken, refused, let go and held anew, and the look at the
// folder of a step's files.
#include "app/folderLock.h"

#include "fileWatch.h"
#include "forms/descriptor.h"
#include "support/boundByFileModes.h"
#include "support/otherProcess.h"
#include "support/powers.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Its lock file gone, the folder is no longer held by it: the move takes the lock anew.
    fs::remove(work.path() / app::kFolderLockName);
    forms::Result<std::optional<FolderLock>> anew = app::lockToMoveInto(work.path());
    ASSERT_TRUE(anew.ok()) << anew.error().what();
    ASSERT_TRUE(anew->has_value());
    app::holdFolder(std::move(*anew));
    EXPECT_FALSE(otherCopyIn(work.path()));
}

// The names in a folder that were opened, as the system tells of each open (inotify), since the last
// take: what a step opened, whether its open went on to a read, a write or a lock or not.
class OpensIn {
public:
    explicit OpensIn(const fs::path& folder) : m_watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(::inotify_add_watch(m_watch.number(), folder.c_str(), IN_OPEN), 0) << std::strerror(errno);
    }
    std::vector<std::string> take() {
        std::vector<std::string> names;
        alignas(inotify_event) std::array<char, 4096> events{};
        for (ssize_t got = 0; (got = ::read(m_watch.number(), events.data(), events.size())) > 0;) {
            for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
                const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
                if (event->len > 0) {
                    names.emplace_back(event->name);
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    forms::Descriptor m_watch;
};

// Another user's name at the lock file's name, where others may put names, is never the game's lock:
// neither a link of his nor a file of his that anyone may open is locked or taken away, whether it stood
// there before the take or was put there between the take's look and its open: where no name stood (the
// take makes its file only where none stands, so his is never opened), or in the place of the player's
// own lock file, which a folder others may write in without the sticky bit lets him take away (then what
// the take opened is his, and let go unlocked). The refusal says only what is true, and its way on is one
// the player can carry out: in root's shared folder, to play elsewhere; in a folder of his own, whose
// names he may take away, to take it out of the way.
TEST(FolderLock, AnotherUsersNameAtTheLockFileIsRefusedNeverLockedAndLeftStanding) {
    if (!testgame::goesOnAsRootBesideOthers()) {
        return;
    }
    testgame::BesideOthers beside;
    if (const std::optional<std::string> why = beside.unavailable()) {
        GTEST_SKIP() << *why;
    }
    const fs::path& shared = beside.shared.path();
    const fs::path lockFile = shared / app::kFolderLockName;
    const fs::path mine = shared / "mine";
    const fs::path moved = shared / "moved";
    const std::string rootsWayOn(app::kCopyCareerElsewhere);
    const std::string playersWayOn = "Take it out of the way: rm -r " + lockFile.string() + ".";
    enum class When { Before, AfterTheLook, ForThePlayersAfterTheLook };
    struct Case {
        const char* what;
        bool link;
        When when;
        bool playersFolder;
    };
    const Case cases[] = {
        {"a link of his, in root's folder", true, When::Before, false},
        {"a file of his anyone may open, in root's folder", false, When::Before, false},
        {"a link of his, in the player's folder", true, When::Before, true},
        {"a file of his anyone may open, in the player's folder", false, When::Before, true},
        {"a file of his where none stood at the look, in root's folder", false, When::AfterTheLook, false},
        {"a file of his where none stood at the look, in the player's folder", false, When::AfterTheLook, true},
        {"a file of his for the player's after the look", false, When::ForThePlayersAfterTheLook, true},
        {"a link of his for the player's after the look", true, When::ForThePlayersAfterTheLook, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool forThePlayers = c.when == When::ForThePlayersAfterTheLook;
        ASSERT_EQ(::chown(shared.c_str(), c.playersFolder ? testgame::powers::kPlayerId : 0, 0), 0);
        ASSERT_EQ(::chmod(shared.c_str(), forThePlayers ? 0777 : 01777), 0);
        struct stat his {};
        // He puts his name there, in a process of his own; root's powers are the test's here.
        const auto puts = [&] {
            EXPECT_TRUE(beside.other.acts([&] {
                if (forThePlayers && ::rename(lockFile.c_str(), moved.c_str()) != 0) {
                    return false;
                }
                if (c.link) {
                    return ::symlink(mine.c_str(), lockFile.c_str()) == 0;
                }
                const int fd = ::open(lockFile.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
                return fd >= 0 && ::fchmod(fd, 0666) == 0 && ::close(fd) == 0;
            })) << beside.other.unavailable().value_or("");
            EXPECT_EQ(::lstat(lockFile.c_str(), &his), 0);
        };
        if (c.when == When::Before) {
            puts();
        }
        bool locking = false;
        {
            testgame::ActingAsPlayer playing;
            std::ofstream(mine) << "the player's own";
            if (forThePlayers) {
                std::ofstream(lockFile) << "";
            }
            OpensIn opens(shared);
            fileWatch::betweenLockLookAndOpen([&] {
                if (c.when != When::Before && his.st_ino == 0) {
                    playing.asRoot(puts);
                    // His own open in making his file is his, not the take's.
                    (void)opens.take();
                }
            });
            fileWatch::betweenLockOpenAndLock([&] { locking = true; });
            forms::Result<FolderLock> lock = FolderLock::take(shared);
            fileWatch::betweenLockLookAndOpen(nullptr);
            fileWatch::betweenLockOpenAndLock(nullptr);
            if (!forThePlayers) {
                EXPECT_EQ(opens.take(), std::vector<std::string>{}) << "nothing of his, nor what his link names, is opened";
            }
            EXPECT_FALSE(locking) << "what was opened is his, never to be locked";
            ASSERT_FALSE(lock.ok());
            EXPECT_EQ(app::whyNotLocked(lock.error(), shared),
                      (app::FolderFault{.why = "cannot be locked, since its lock file .veltrick.lock belongs to another user",
                                        .mend = c.playersFolder ? playersWayOn : rootsWayOn,
                                        .folder = shared}));
        }
        struct stat after {};
        ASSERT_NE(his.st_ino, 0u);
        ASSERT_EQ(::lstat(lockFile.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, his.st_ino);
        EXPECT_EQ(after.st_uid, beside.other.uid());
        EXPECT_EQ(after.st_size, his.st_size);
        EXPECT_EQ(testgame::slurpAsItStands(mine), "the player's own");
        fs::remove(lockFile);
        fs::remove(mine);
        fs::remove(moved);
    }
    // The way on is judged on one folder, the folder looked in and the name in it: a folder of the
    // player's own put under the folder's name between the two looks (by root, or by the player through
    // a path of his) does not make the other user's name one the player is told to take away.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chown(shared.c_str(), 0, 0), 0);
    ASSERT_TRUE(beside.other.acts([&] {
        const int fd = ::open(lockFile.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        return fd >= 0 && ::close(fd) == 0;
    })) << beside.other.unavailable().value_or("");
    const fs::path away = shared.parent_path() / "away";
    bool swapped = false;
    std::optional<app::FolderFault> fault;
    {
        testgame::ActingAsPlayer playing;
        forms::Result<FolderLock> lock = FolderLock::take(shared);
        ASSERT_FALSE(lock.ok());
        fileWatch::betweenLookAndCall([&](const fs::path& path) {
            if (path == lockFile && !std::exchange(swapped, true)) {
                playing.asRoot([&] {
                    fs::rename(shared, away);
                    fs::create_directory(shared);
                    EXPECT_EQ(::chown(shared.c_str(), testgame::powers::kPlayerId, testgame::powers::kPlayerId), 0);
                });
            }
        });
        fault = app::whyNotLocked(lock.error(), shared);
        fileWatch::betweenLookAndCall(nullptr);
    }
    ASSERT_TRUE(swapped);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->why, "cannot be locked, since its lock file .veltrick.lock belongs to another user");
    EXPECT_EQ(fault->mend, rootsWayOn);
    fs::remove_all(shared);
    fs::rename(away, shared);
}

// Another user's file at the lock file's name refuses the take, and he takes it away again before the
// refusal's way on is judged, as a loop of his that puts it there and takes it away does: the way on is
// then the folder's, one the player can carry out, never none.
TEST(FolderLock, AnotherUsersLockFileGoneBeforeTheWayOnIsJudgedStillLeavesOne) {
    if (!testgame::goesOnAsRootBesideOthers()) {
        return;
    }
    testgame::BesideOthers beside;
    if (const std::optional<std::string> why = beside.unavailable()) {
        GTEST_SKIP() << *why;
    }
    const fs::path& shared = beside.shared.path();
    const fs::path lockFile = shared / app::kFolderLockName;
    for (const bool playersFolder : {false, true}) {
        SCOPED_TRACE(playersFolder ? "in the player's folder" : "in root's folder");
        ASSERT_EQ(::chown(shared.c_str(), playersFolder ? testgame::powers::kPlayerId : 0, 0), 0);
        ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
        bool takenAway = false;
        std::optional<app::FolderFault> fault;
        {
            testgame::ActingAsPlayer playing;
            ASSERT_TRUE(beside.makes(playing, lockFile, "his"));
            forms::Result<FolderLock> lock = FolderLock::take(shared);
            ASSERT_FALSE(lock.ok());
            fileWatch::betweenLookAndCall([&](const fs::path& path) {
                if (path == lockFile && !std::exchange(takenAway, true)) {
                    EXPECT_TRUE(beside.takesAway(playing, lockFile));
                }
            });
            fault = app::whyNotLocked(lock.error(), shared);
            fileWatch::betweenLookAndCall(nullptr);
        }
        ASSERT_TRUE(takenAway);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->why, "cannot be locked, since its lock file .veltrick.lock belongs to another user");
        EXPECT_EQ(fault->mend, playersFolder ? "Take it out of the way: rm -r " + lockFile.string() + "."
                                             : std::string(app::kCopyCareerElsewhere));
        EXPECT_EQ(fault->folder, shared);
    }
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
        {"its lock file taken away", std::nullopt, true},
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
        if (what == "its lock file taken away") {
            fs::remove(folder / app::kFolderLockName);
        } else if (what != "standing") {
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

// The folder the game holds is known by what it is, not by its name: moved under another name it is still
// the one held, and no second lock is taken there; another folder made under the old name while the one
// held still stands is no folder of the game's, and nothing is written in it.
TEST(FolderLock, TheHeldFolderIsKnownByItselfNotByItsName) {
    testgame::TemporaryFolder work("folderLock");
    const fs::path folder = work.path() / "w2";
    const fs::path moved = work.path() / "w3";
    fs::create_directory(folder);
    app::holdFolder(std::move(app::lockToMoveInto(folder).value()));
    fs::rename(folder, moved);
    forms::Result<std::optional<FolderLock>> again = app::lockToMoveInto(moved);
    ASSERT_TRUE(again.ok()) << again.error().what();
    EXPECT_FALSE(again->has_value());
    EXPECT_EQ(app::folderFault(moved), std::nullopt);
    fs::create_directory(folder);
    EXPECT_EQ(app::folderFault(folder),
              (app::FolderFault{.why = "is no longer the folder the game holds, which was moved away",
                                .mend = "Put that folder back under this name, or load the career again.",
                                .folder = folder}));
    EXPECT_TRUE(fs::is_empty(folder));
    // Put back, it plays on.
    fs::remove(folder);
    fs::rename(moved, folder);
    EXPECT_EQ(app::folderFault(folder), std::nullopt);
}

// The step's look finds the folder at its name to be the one held, and then asks whether its lock file is
// still the one held in that folder: when the folder is moved away and another put under its name between
// the two (a stick swapped), the answer is the held folder's, so no lock is taken in the other one, nor is
// it made the game's; the next look names it. Where the lock file was taken away, the game takes its lock
// again in the folder it holds, never in the one put under its name.
TEST(FolderLock, AFolderPutUnderItsNameAfterTheLookIsNotTakenForTheOneHeld) {
    for (const bool lockFileTakenAway : {false, true}) {
        SCOPED_TRACE(lockFileTakenAway ? "the lock file taken away" : "the lock file standing");
        testgame::TemporaryFolder work("folderLock");
        const fs::path folder = work.path() / "stick";
        const fs::path moved = work.path() / "moved";
        fs::create_directory(folder);
        app::holdFolder(std::move(app::lockToMoveInto(folder).value()));
        if (lockFileTakenAway) {
            fs::remove(folder / app::kFolderLockName);
        }
        bool swapped = false;
        fileWatch::betweenLookAndCall([&](const fs::path& path) {
            if (path == folder / app::kFolderLockName && !std::exchange(swapped, true)) {
                fs::rename(folder, moved);
                fs::create_directory(folder);
            }
        });
        const std::optional<std::string> fault = faultOf(folder);
        fileWatch::betweenLookAndCall(nullptr);
        ASSERT_TRUE(swapped);
        EXPECT_EQ(fault, std::nullopt) << "the folder held is still the game's";
        EXPECT_TRUE(fs::is_empty(folder)) << "a lock was taken in the folder put under the name";
        if (lockFileTakenAway) {
            EXPECT_TRUE(fs::exists(moved / app::kFolderLockName)) << "no lock was taken again in the folder held";
        }
        EXPECT_EQ(faultOf(folder), "is no longer the folder the game holds, which was moved away");
        EXPECT_FALSE(otherCopyIn(moved)) << "the game still holds the folder moved away";
        app::letHeldFolderGo();
    }
}

// The folder the game holds is the one every file call of a step goes through: another user who may write
// in the folder above it moves it away mid-step and puts a link to another career's folder under its name;
// the step's read and its write stay in the folder held, wherever it now is, and nothing is written where
// the link leads.
TEST(FolderLock, AFolderMovedAwayMidStepIsStillTheOneReadAndWrittenIn) {
    testgame::OtherUserReaching reaching;
    if (const std::optional<std::string> why = reaching.unavailable()) {
        GTEST_SKIP() << *why;
    }
    const fs::path above = reaching.folder.path() / "above";
    const fs::path career = above / "career";
    const fs::path moved = above / "moved";
    const fs::path elsewhere = reaching.folder.path() / "elsewhere";
    fs::create_directories(career);
    fs::create_directories(elsewhere);
    fs::permissions(above, fs::perms(0777));
    std::ofstream(career / "career1.qzs", std::ios::binary) << "\"the held career's\"\r\n";
    std::ofstream(elsewhere / "career1.qzs", std::ios::binary) << "\"another career's\"\r\n";
    app::holdFolder(std::move(app::lockToMoveInto(career).value()));
    ASSERT_TRUE(forms::enterGameFolder(career));
    bool movedAway = false;
    fileWatch::beforeEachFileCall([&](std::string_view, const fs::path&) {
        if (std::exchange(movedAway, true)) {
            return;
        }
        EXPECT_TRUE(reaching.other.acts([&] {
            return ::rename(career.c_str(), moved.c_str()) == 0 && ::symlink(elsewhere.c_str(), career.c_str()) == 0;
        })) << reaching.other.unavailable().value_or("");
    });
    const forms::Result<forms::Written> appended = forms::appendToFile(forms::gamePath("career1.qzs"), "\"a round\"\r\n");
    fileWatch::beforeEachFileCall(nullptr);
    ASSERT_TRUE(movedAway);
    ASSERT_TRUE(appended.ok()) << appended.error().what();
    EXPECT_EQ(testgame::slurpAsItStands(moved / "career1.qzs"), "\"the held career's\"\r\n\"a round\"\r\n");
    EXPECT_EQ(testgame::slurpAsItStands(elsewhere / "career1.qzs"), "\"another career's\"\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
    // The next step's look refuses the folder's name.
    EXPECT_TRUE(faultOf(career).has_value());
}

// A folder the player may write in and enter, but not list, locks: the lock file is opened in it without
// reading the folder. One he may not enter is named as the folder at fault, not its lock file.
TEST(FolderLock, AFolderThePlayerMayWriteInButNotListLocks) {
    testgame::TemporaryFolder work("folderLock");
    const fs::path folder = work.path() / "closed";
    fs::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), 0300), 0);
    const testgame::BoundByFileModes bound;
    {
        forms::Result<FolderLock> lock = FolderLock::take(folder);
        EXPECT_TRUE(lock.ok()) << lock.error().what();
    }
    const fs::path inside = folder / "deeper";
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
    fs::create_directory(inside);
    ASSERT_EQ(::chmod(folder.c_str(), 0600), 0);
    const forms::Result<FolderLock> refused = FolderLock::take(inside);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(app::whyNotLocked(refused.error(), inside),
              (app::FolderFault{.why = "cannot be looked at (Permission denied)", .folder = inside}));
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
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
                          "cannot be locked, since its lock file .veltrick.lock was taken away at each of 8 tries");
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
                    GTEST_SKIP() << testgame::kNoMountNamespace;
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
