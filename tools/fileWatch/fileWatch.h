// The faults, counts and watches that the tests and the scenario runner plant in the game's files and its
// folder's lock, through the hooks the game calls (forms::FileHooks, app::StepWatch, files::SaveWatch). The
// game's own program links none of this: it runs with no hooks.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fileWatch {

// Every later write of a game file stops after `bytes` bytes as a full disk would (no space left); none
// lifts the limit.
void limitWrittenBytes(std::optional<std::size_t> bytes);

// A fault at one file call. The calls counted are the system's calls on game files that the hooks are told
// of (forms::FileHooks::beforeCall), one each. At call number `call` (from 1, counted since the fault was
// planted) an Error fails that call with `error`; a Kill ends the process before it, as a crash would.
struct FileFault {
    enum class Kind { Error, Kill };
    int call = 1;
    Kind kind = Kind::Error;
    int error = 0;
};
// Plants the fault, none to lift it, and starts the count and the log anew.
void plantFileFault(std::optional<FileFault> fault);
// The file calls counted since the last plant.
int fileCalls();
// The same calls in order while a fault is planted (one at call 0 fails none), each as what it did and to
// which file: "read NAME", "create NAME", "write NAME", "flush NAME", "close NAME" (the temporary's name
// for the four calls of a write before its rename), "rename NAME" (the file it puts in place), "flush the
// folder" and "delete NAME".
const std::vector<std::string>& fileCallLog();
// Runs `look` with its file calls neither counted, logged, watched nor faulted, so that a look of the
// tests' own at the game's files leaves the calls of the game as they would be.
void runUncounted(const std::function<void()>& look);
// A watcher told of each counted call before it runs, with what it does as the log words it and the path
// it names (empty for a flush of the folder); none to stop.
using FileCallWatcher = void (*)(std::string_view call, const std::filesystem::path& path);
void watchFileCalls(FileCallWatcher watcher);

// A step run before each counted call, after the watcher, with what the call does and the path it names as
// the watcher is told them: where another process (another user's, in a shared folder) could act between
// a step's look at its files and its call on one. None runs nothing.
using FileCallStep = std::function<void(std::string_view call, const std::filesystem::path& path)>;
void beforeEachFileCall(FileCallStep step);

// A step run after each look at a folder's lock file's name, before its open or its making, where another
// user could put his own name there or take the player's away; none runs nothing.
void betweenLockLookAndOpen(std::function<void()> step);

// A step run after each open of a folder's lock file, before its lock, where another game's close or start
// could fall; none runs nothing.
void betweenLockOpenAndLock(std::function<void()> step);

// A step run after a look at what stands under a name and before the call on what the look found (the
// open of a read, the rename of a write's commit, a delete, or the look at a folder's lock file once the
// folder is looked at), with the path the look named: where another user could put his own name in place
// of the one looked at. None runs nothing.
void betweenLookAndCall(std::function<void(const std::filesystem::path&)> step);

// While watched, each file call is held to the row of the innermost step running (app/stepFiles_table.h). A
// read must be of a name in one of the row's reading columns; a write's four calls on its temporary and its
// rename, of a name it writes over (every write goes through a temporary beside its file); a delete, of a
// name it deletes; a flush of the folder, of a step that writes over something. A call that the row does
// not list is kept in words ("delete career1Results.qzr during PLAY"), and so is one made while no step
// runs. A step that names a file of its row and starts to run in an action whose guard (app::inTheWay)
// asked about other steps since the last take, but not about it, is kept too ("a finals week's draw runs
// without its guard having asked about it"): what a button takes is asked before it changes anything. An
// action in which no guard asked (a script's `show`) is not held so; nor are Load Career, the viewer and
// the start's write check, which have no guard.
void watchStepFiles(bool watch);
// The calls kept since the last take, which forgets them and the steps asked: a take starts an action.
std::vector<std::string> takeUnlistedFileCalls();

// After each career file the game puts in place (a save, a season end's note), Load Career's checks look
// at it where it stands (files::checkedCareer), their file calls uncounted; a refusal goes to `refused`
// with the file's path and the message Load would show. None (the default): no look is made. Returns the
// watch it replaces, to be put back.
using RefusedSave = std::function<void(const std::filesystem::path& file, const std::string& refusal)>;
RefusedSave watchSaves(RefusedSave refused);

}  // namespace fileWatch
