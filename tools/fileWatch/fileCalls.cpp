// The hooks the tests put between the game and its file calls: a count, a log, a planted fault, a full
// disk, a watcher and the steps inside the lock's take.
#include "fileWatch.h"
#include "forms/fileHooks.h"

#include <csignal>
#include <cstdlib>
#include <utility>

#include <unistd.h>

namespace fileWatch {

namespace {

class PlantedHooks final : public forms::FileHooks {
public:
    PlantedHooks() { forms::setFileHooks(this); }
    ~PlantedHooks() { forms::setFileHooks(nullptr); }
    PlantedHooks(const PlantedHooks&) = delete;
    PlantedHooks& operator=(const PlantedHooks&) = delete;

    // Counts the call, what it does and to which file; the error a planted fault gives it, or 0. A planted
    // kill never returns.
    int beforeCall(std::string_view call, const std::filesystem::path& path) override {
        if (uncountedScopes > 0) {
            return 0;
        }
        ++calls;
        if (watcher != nullptr) {
            watcher(call, path);
        }
        if (callStep) {
            callStep(call, path);
        }
        if (fault) {
            log.push_back(path.empty() ? std::string(call) : std::string(call) + " " + path.filename().string());
        }
        if (!fault || fault->call != calls) {
            return 0;
        }
        if (fault->kind == FileFault::Kind::Kill) {
            ::kill(::getpid(), SIGKILL);
            ::_exit(EXIT_FAILURE);
        }
        return fault->error;
    }
    std::optional<std::size_t> writeLimit() override { return limit; }
    void beforeLockOpen() override {
        if (lockLookStep) {
            lockLookStep();
        }
    }
    void beforeLock() override {
        if (lockStep) {
            lockStep();
        }
    }
    void afterLook(const std::filesystem::path& path) override {
        if (lookStep && uncountedScopes == 0) {
            lookStep(path);
        }
    }

    std::optional<std::size_t> limit;
    std::optional<FileFault> fault;
    int calls = 0;
    // Kept only while a fault is planted, so that a long run keeps no list that only grows.
    std::vector<std::string> log;
    // How many runs of runUncounted are under way.
    int uncountedScopes = 0;
    FileCallWatcher watcher = nullptr;
    FileCallStep callStep;
    std::function<void()> lockLookStep;
    std::function<void()> lockStep;
    std::function<void(const std::filesystem::path&)> lookStep;
};

// The hooks, put in place by the first plant, watch or limit, and kept there until the program ends.
PlantedHooks& hooks() {
    static PlantedHooks planted;
    return planted;
}

}  // namespace

void limitWrittenBytes(std::optional<std::size_t> bytes) {
    hooks().limit = bytes;
}

void plantFileFault(std::optional<FileFault> fault) {
    PlantedHooks& planted = hooks();
    planted.fault = fault;
    planted.calls = 0;
    planted.log.clear();
}

int fileCalls() {
    return hooks().calls;
}

const std::vector<std::string>& fileCallLog() {
    return hooks().log;
}

void runUncounted(const std::function<void()>& look) {
    ++hooks().uncountedScopes;
    struct Counted {
        ~Counted() { --hooks().uncountedScopes; }
    } counted;
    look();
}

void watchFileCalls(FileCallWatcher watcher) {
    hooks().watcher = watcher;
}

void beforeEachFileCall(FileCallStep step) {
    hooks().callStep = std::move(step);
}

void betweenLockLookAndOpen(std::function<void()> step) {
    hooks().lockLookStep = std::move(step);
}

void betweenLockOpenAndLock(std::function<void()> step) {
    hooks().lockStep = std::move(step);
}

void betweenLookAndCall(std::function<void(const std::filesystem::path&)> step) {
    hooks().lookStep = std::move(step);
}

}  // namespace fileWatch
