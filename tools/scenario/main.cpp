// veltrick-scenario: runs scenario scripts headless (or through the Qt view with --gui).
#include "scenario.h"

#ifdef VELTRICK_HAVE_GUI
#include "gui/view.h"
#endif

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <signal.h>
#include <time.h>

namespace {

// The head of the action log's columns (Options::log).
constexpr const char* kLogColumns =
    "where\taction\twall_ms\tcpu_ms\tview_sync_ms\tpaint_ms\trss_mib\tleague\tage\trounds\tshown\n";

constexpr const char* kUsage =
    "usage: veltrick-scenario [--gui] [--snaps DIR] [--keep] [--log FILE] [--rewrite-expected] [--] SCRIPT...\n";

// The signals that end a run early, as a terminal's Ctrl-C, a closed terminal or a `kill` sends them.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Thrown from the runner's checkpoint when an ending signal is waiting: the unwinding takes the working
// folder and Qt's runtime folder away, as a normal end does. No std::exception, so that nothing on the way
// takes it for a script's error.
struct Signalled {
    int number;
};

// The ending signals are held back from the start, in every thread the view makes after it, and taken
// between lines and actions (Options::checkpoint), where the runner can unwind: a handler could not take
// the folders away, as nothing that does is safe inside one. One the runner was started ignoring (a
// background job of a shell without job control, nohup) stays ignored. Returns the signals held back.
sigset_t holdBackEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : kEndingSignals) {
        struct sigaction current {};
        if (::sigaction(number, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
            sigaddset(&signals, number);
        }
    }
    ::sigprocmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// Takes a signal held back that has come, if one has, without waiting.
void throwIfSignalled(const sigset_t& signals) {
    const timespec now{};
    const int number = ::sigtimedwait(&signals, nullptr, &now);
    if (number > 0) {
        throw Signalled{number};
    }
}

// Ends the process by the signal that stopped it, once everything is taken away, so that whoever started
// the runner (a shell's loop, make) sees it stopped by that signal and stops too.
[[noreturn]] void endBy(int number) {
    std::cout.flush();
    std::signal(number, SIG_DFL);
    sigset_t signal;
    sigemptyset(&signal);
    sigaddset(&signal, number);
    ::sigprocmask(SIG_UNBLOCK, &signal, nullptr);
    std::raise(number);
    std::_Exit(128 + number);
}

int refused(const std::string& why) {
    std::cerr << why << "\n" << kUsage;
    return 2;
}

int run(int argc, char** argv, const sigset_t& endingSignals) {
    scenario::Options options;
    options.checkpoint = [&endingSignals] { throwIfSignalled(endingSignals); };
    std::vector<std::string> scripts;
    bool gui = false;
    // The log of every action: --log FILE, or the environment's VELTRICK_SCENARIO_LOG.
    std::string logPath;
    if (const char* fromEnvironment = std::getenv("VELTRICK_SCENARIO_LOG")) {
        logPath = fromEnvironment;
    }
    bool onlyScripts = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An empty name is no path: the library would refuse it only once the run had begun.
        if (onlyScripts || !argument.starts_with("-")) {
            if (argument.empty()) {
                return refused("an empty argument names no script");
            }
            scripts.push_back(argument);
            continue;
        }
        const bool takesValue = argument == "--snaps" || argument == "--log";
        if (takesValue && i + 1 == argc) {
            return refused(argument + " needs a value");
        }
        if (takesValue && *argv[i + 1] == '\0') {
            return refused(argument + " needs a value, not an empty one");
        }
        if (argument == "--") {
            onlyScripts = true;
        } else if (argument == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (argument == "--gui") {
            gui = true;
        } else if (argument == "--snaps") {
            // As seen from where the runner was started: each script runs in a working folder of its own.
            options.snapsFolder = std::filesystem::absolute(argv[++i]);
        } else if (argument == "--log") {
            logPath = argv[++i];
        } else if (argument == "--keep") {
            options.keepFolder = true;
        } else if (argument == "--rewrite-expected") {
            options.rewriteExpected = true;
        } else {
            return refused("unknown option " + scenario::escaped(argument));
        }
    }
    if (scripts.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // Pictures are drawn by the view: without it, `snap` would have nothing to save.
    if (!options.snapsFolder.empty() && !gui) {
        std::cerr << "--snaps needs --gui\n";
        return 2;
    }
    std::ofstream logFile;
    if (!logPath.empty()) {
        logFile.open(logPath);
        if (!logFile) {
            std::cerr << "cannot write the log " << scenario::escaped(logPath) << "\n";
            return 2;
        }
        logFile << kLogColumns;
        options.log = &logFile;
    }
#ifdef VELTRICK_HAVE_GUI
    std::unique_ptr<scenario::ViewHooks> view;
    // Without a temporary folder no script has a working folder, and fails as it would headless, before
    // anything is drawn; Qt would have nowhere to keep its runtime files either.
    std::error_code noTemporaryFolder;
    const bool temporaryFolder =
        !std::filesystem::temp_directory_path(noTemporaryFolder).empty() && !noTemporaryFolder;
    if (gui && temporaryFolder) {
        view = gui::makeScenarioView(argc, argv);
        options.view = view.get();
        std::error_code error;
        if (!options.snapsFolder.empty()) {
            std::filesystem::create_directories(options.snapsFolder, error);
        }
        if (error) {
            std::cerr << "cannot make the folder " << scenario::escaped(options.snapsFolder.string()) << ": "
                      << error.message() << "\n";
            return 2;
        }
    }
#else
    if (gui) {
        std::cerr << "veltrick-scenario was built without the Qt view\n";
        return 2;
    }
#endif
    scenario::Outcome total;
    for (const std::string& script : scripts) {
        scenario::Outcome outcome = scenario::runScript(script, std::cout, options);
        total.passed += outcome.passed;
        total.failed += outcome.failed;
    }
    std::cout << total.passed << " passed, " << total.failed << " failed\n";
    // The last of the log stands in its buffer until now: a disk that is full only says so here.
    if (logFile.is_open()) {
        logFile.close();
        if (!logFile) {
            std::cerr << "cannot write the log " << scenario::escaped(logPath) << "\n";
            return 2;
        }
    }
    return total.failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const sigset_t endingSignals = holdBackEndingSignals();
    int status = 0;
    try {
        status = run(argc, argv, endingSignals);
        // One that came after the last checkpoint still ends the run as a signal.
        throwIfSignalled(endingSignals);
    } catch (const Signalled& signalled) {
        std::cerr << "veltrick-scenario: stopped by SIG" << sigabbrev_np(signalled.number) << "\n";
        endBy(signalled.number);
    } catch (const std::exception& error) {
        // Unwound, so that no folder of the run's is left behind.
        std::cerr << "veltrick-scenario: " << scenario::escaped(error.what()) << "\n";
        return 2;
    }
    return status;
}
