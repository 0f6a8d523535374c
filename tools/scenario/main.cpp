// veltrick-scenario: runs scenario scripts headless (or through the Qt view with --gui).
#include "guard.h"
#include "scenario.h"

#ifdef VELTRICK_HAVE_GUI
#include "gui/view.h"
#endif

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The head of the action log's columns (Options::log).
constexpr const char* kLogColumns =
    "where\taction\twall_ms\tcpu_ms\tview_sync_ms\tpaint_ms\trss_mib\tleague\tage\trounds\tshown\n";

constexpr const char* kUsage =
    "usage: veltrick-scenario [--gui] [--hand-over] [--snaps DIR] [--keep] [--log FILE] [--rewrite-expected]"
    " [--] SCRIPT...\n";

// Whether all that went to the standard output reached it; says so on the standard error where it did not.
bool printedWhole() {
    if (std::cout.flush()) {
        return true;
    }
    std::cerr << "cannot write the output\n";
    return false;
}

int refused(const std::string& why) {
    std::cerr << why << "\n" << kUsage;
    return 2;
}

// What the arguments ask for, read before anything is made or run.
struct Arguments {
    scenario::Options options;
    std::vector<std::string> scripts;
    bool gui = false;
    // The log of every action: --log FILE, or the environment's VELTRICK_SCENARIO_LOG.
    std::string logPath;
};

// Reads the arguments; the status to exit with at once when they ask for no run (--help, a refusal).
std::optional<int> readArguments(int argc, char** argv, Arguments& read) {
    scenario::Options& options = read.options;
    if (const char* fromEnvironment = std::getenv("VELTRICK_SCENARIO_LOG")) {
        read.logPath = fromEnvironment;
    }
    bool onlyScripts = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An empty name is no path: the library would refuse it only once the run had begun.
        if (onlyScripts || !argument.starts_with("-")) {
            if (argument.empty()) {
                return refused("an empty argument names no script");
            }
            read.scripts.push_back(argument);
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
            return printedWhole() ? 0 : 2;
        } else if (argument == "--gui") {
            read.gui = true;
        } else if (argument == "--hand-over") {
            options.handOver = true;
        } else if (argument == "--snaps") {
            // As seen from where the runner was started: each script runs in a working folder of its own.
            options.snapsFolder = std::filesystem::absolute(argv[++i]);
        } else if (argument == "--log") {
            read.logPath = argv[++i];
        } else if (argument == "--keep") {
            options.keepFolder = true;
        } else if (argument == "--rewrite-expected") {
            options.rewriteExpected = true;
        } else {
            return refused("unknown option " + scenario::escaped(argument));
        }
    }
    if (read.scripts.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // Pictures are drawn by the view: without it, `snap` would have nothing to save.
    if (options.handOver && !read.gui) {
        std::cerr << "--hand-over needs --gui\n";
        return 2;
    }
    if (!options.snapsFolder.empty() && !read.gui) {
        std::cerr << "--snaps needs --gui\n";
        return 2;
    }
#ifndef VELTRICK_HAVE_GUI
    if (read.gui) {
        std::cerr << "veltrick-scenario was built without the Qt view\n";
        return 2;
    }
#endif
    return std::nullopt;
}

// Runs the scripts the arguments name; the status to exit with.
int run(Arguments& arguments, [[maybe_unused]] char* program) {
    scenario::Options& options = arguments.options;
    options.checkpoint = scenario::checkpoint;
    // The log writes give way to the ending signals, its open too: a named pipe waits there for a reader.
    std::optional<scenario::GivingWayOutput> logOutput;
    std::optional<std::ostream> logFile;
    if (!arguments.logPath.empty()) {
        const int descriptor = scenario::GivingWayOutput::open(arguments.logPath);
        if (descriptor < 0) {
            std::cerr << "cannot write the log " << scenario::escaped(arguments.logPath) << "\n";
            return 2;
        }
        logOutput.emplace(descriptor, true);
        logFile.emplace(&*logOutput);
        *logFile << kLogColumns;
        options.log = &*logFile;
    }
#ifdef VELTRICK_HAVE_GUI
    // Qt reads options of its own from the arguments it is given (-platform, -style): it is given none, so
    // that after `--` every argument is a script. It holds on to them while the application lives.
    int viewArgc = 1;
    char* viewArgv[] = {program, nullptr};
    std::unique_ptr<scenario::ViewHooks> view;
    // Without a temporary folder no script has a working folder, and fails as it would headless, before
    // anything is drawn; Qt would have nowhere to keep its runtime files either.
    std::error_code noTemporaryFolder;
    const bool temporaryFolder =
        !std::filesystem::temp_directory_path(noTemporaryFolder).empty() && !noTemporaryFolder;
    if (arguments.gui && temporaryFolder) {
        view = gui::makeScenarioView(viewArgc, viewArgv);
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
#endif
    scenario::Outcome total;
    for (const std::string& script : arguments.scripts) {
        scenario::Outcome outcome = scenario::runScript(script, std::cout, options);
        total.passed += outcome.passed;
        total.failed += outcome.failed;
    }
    std::cout << total.passed << " passed, " << total.failed << " failed\n";
    // The last of the output and the log stand in their buffers until now: a disk that is full only says so
    // here. An output that lost a line would be taken for a whole one: a run that passed, or one failure
    // fewer.
    const bool outputWhole = printedWhole();
    const bool logWhole = !logOutput || logOutput->close();
    if (!logWhole) {
        std::cerr << "cannot write the log " << scenario::escaped(arguments.logPath) << "\n";
    }
    if (!outputWhole || !logWhole) {
        return 2;
    }
    return total.failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    scenario::openClosedStandardDescriptors();
    scenario::unsetEmptyTemporaryFolders();
    Arguments arguments;
    if (const std::optional<int> status = readArguments(argc, argv, arguments)) {
        return *status;
    }
    return scenario::runGuarded(arguments.options.keepFolder, [&] { return run(arguments, argv[0]); });
}
