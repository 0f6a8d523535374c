// The watch that holds each file call to the row of the step making it, and each step to its button's guard.
#include "app/gameFiles.h"
#include "app/stepFiles_table.h"
#include "fileWatch.h"
#include "forms/textfile.h"

#include <algorithm>
#include <span>
#include <system_error>
#include <utility>

namespace fileWatch {

namespace {

using app::CareerFileName;
using app::CareerFiles;
using app::FileStep;

struct Running {
    FileStep step;
    CareerFiles files;
};

// Whether the steps' file calls and guards are watched (watchStepFiles).
bool g_watched = false;
// The steps that a guard has asked about since the last take of the calls kept, while watched.
std::vector<FileStep> g_asked;
// The steps running, the innermost last. Kept whether watched or not, so that a watch may start anywhere.
std::vector<Running> g_running;
std::vector<std::string> g_unlisted;

// A path as a comparison of two takes it: from the root, with no "." or "..".
std::filesystem::path whole(const std::filesystem::path& path) {
    std::error_code unknown;
    return std::filesystem::absolute(path, unknown).lexically_normal();
}

// Whether the step's row lists this file call (watchStepFiles says how).
bool listed(const Running& running, std::string_view call, const std::filesystem::path& path) {
    const app::StepFiles& row = app::rowOf(running.step);
    if (call == "flush the folder") {
        return row.writesOver != 0;
    }
    const std::filesystem::path file = whole(path);
    const bool onTemporary = call == "create" || call == "write" || call == "flush" || call == "close";
    return std::any_of(app::kNames.begin(), app::kNames.end(), [&](CareerFileName name) {
        const std::optional<std::filesystem::path> at = app::pathOf(name, running.files);
        if (!at) {
            return false;
        }
        const std::filesystem::path own = whole(*at);
        const bool itself = file == own;
        const bool itsTemporary =
            file.parent_path() == own.parent_path() && forms::isTemporaryOf(own, file.filename().string());
        const app::NameSet bit = app::named(name);
        const auto in = [bit](app::NameSet column) { return (column & bit) != 0; };
        return (call == "read" && itself && in(row.reads | row.readsIfThere | row.readsWhenItCan)) ||
               (call == "rename" && itself && in(row.writesOver)) ||
               (onTemporary && itsTemporary && in(row.writesOver)) ||
               (call == "delete" && itself && in(row.deletes));
    });
}

// Whether a step runs that its button's guard did not ask about, though the guard asked about others and the
// step names a file of its row. An action in which no guard asked is a test's arranging (a screen shown as
// the game's code would show it), not a button. Load Career's read is its own look, the viewer reads only
// what it can, and the start's write check is the look itself: none has a guard.
bool unasked(FileStep step, const CareerFiles& files) {
    if (g_asked.empty() || step == FileStep::LoadCareer || step == FileStep::ResultsView ||
        step == FileStep::WriteCheck) {
        return false;
    }
    const app::StepFiles& row = app::rowOf(step);
    const app::NameSet touched = row.reads | row.readsIfThere | row.readsWhenItCan | row.writesOver | row.deletes;
    const bool namesAFile = std::any_of(app::kNames.begin(), app::kNames.end(), [&](CareerFileName name) {
        return (touched & app::named(name)) != 0 && app::pathOf(name, files).has_value();
    });
    return namesAFile && std::find(g_asked.begin(), g_asked.end(), step) == g_asked.end();
}

void watchCall(std::string_view call, const std::filesystem::path& path) {
    if (!g_running.empty() && listed(g_running.back(), call, path)) {
        return;
    }
    std::string words(call);
    if (!path.empty()) {
        words += " " + path.filename().string();
    }
    if (g_running.empty()) {
        words += " while no step runs";
    } else {
        words += " during " + std::string(app::rowOf(g_running.back().step).name);
    }
    g_unlisted.push_back(std::move(words));
}

class StepFilesWatch final : public app::StepWatch {
public:
    StepFilesWatch() { app::setStepWatch(this); }
    ~StepFilesWatch() { app::setStepWatch(nullptr); }
    StepFilesWatch(const StepFilesWatch&) = delete;
    StepFilesWatch& operator=(const StepFilesWatch&) = delete;

    void asked(std::span<const FileStep> steps) override {
        if (g_watched) {
            g_asked.insert(g_asked.end(), steps.begin(), steps.end());
        }
    }
    void started(FileStep step, const CareerFiles& files) override {
        if (g_watched && unasked(step, files)) {
            g_unlisted.push_back(std::string(app::rowOf(step).name) + " runs without its guard having asked about it");
        }
        g_running.push_back({step, files});
    }
    void ended() override { g_running.pop_back(); }
};

// In place before the program's first step, so that it knows every step running wherever a watch starts.
StepFilesWatch g_stepWatch;

}  // namespace

void watchStepFiles(bool watch) {
    watchFileCalls(watch ? &watchCall : nullptr);
    g_watched = watch;
    g_unlisted.clear();
    g_asked.clear();
}

std::vector<std::string> takeUnlistedFileCalls() {
    g_asked.clear();
    return std::exchange(g_unlisted, {});
}

}  // namespace fileWatch
