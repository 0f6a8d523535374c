// veltrick-scenario: runs scenario scripts headless (or through the Qt view with --gui).
#include "scenario.h"

#ifdef VELTRICK_HAVE_GUI
#include "gui/view.h"
#endif

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>
#include <vector>

namespace {

// The head of the action log's columns (Options::log).
constexpr const char* kLogColumns =
    "where\taction\twall_ms\tcpu_ms\tview_sync_ms\tpaint_ms\trss_mib\tleague\tage\trounds\tshown\n";

constexpr const char* kUsage =
    "usage: veltrick-scenario [--gui] [--snaps DIR] [--keep] [--log FILE] [--rewrite-expected] SCRIPT...\n";

}  // namespace

int main(int argc, char** argv) {
    scenario::Options options;
    std::vector<std::string> scripts;
    bool gui = false;
    // The log of every action: --log FILE, or the environment's VELTRICK_SCENARIO_LOG.
    std::string logPath;
    if (const char* fromEnvironment = std::getenv("VELTRICK_SCENARIO_LOG")) {
        logPath = fromEnvironment;
    }
    for (int i = 1; i < argc; ++i) {
        const bool takesValue = std::strcmp(argv[i], "--snaps") == 0 || std::strcmp(argv[i], "--log") == 0;
        if (takesValue && i + 1 == argc) {
            std::cerr << argv[i] << " needs a value\n" << kUsage;
            return 2;
        }
        if (std::strcmp(argv[i], "--gui") == 0) {
            gui = true;
        } else if (std::strcmp(argv[i], "--snaps") == 0) {
            // As seen from where the runner was started: each script runs in a working folder of its own.
            options.snapsFolder = std::filesystem::absolute(argv[++i]);
        } else if (std::strcmp(argv[i], "--log") == 0) {
            logPath = argv[++i];
        } else if (std::strcmp(argv[i], "--keep") == 0) {
            options.keepFolder = true;
        } else if (std::strcmp(argv[i], "--rewrite-expected") == 0) {
            options.rewriteExpected = true;
        } else {
            scripts.emplace_back(argv[i]);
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
            std::cerr << "cannot write the log " << logPath << "\n";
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
            std::cerr << "cannot make the folder " << options.snapsFolder.string() << ": " << error.message()
                      << "\n";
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
    return total.failed == 0 ? 0 : 1;
}
