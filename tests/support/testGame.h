// The one harness for driving the whole game in unit tests: every screen, scripted prompts and draws,
// and a working folder of the test's own.
#pragma once

#include "app/gameFiles.h"
#include "fileWatch.h"
#include "files/career.h"
#include "forms/controls.h"
#include "forms/input.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "screens/screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

namespace testgame {

namespace fs = std::filesystem;

// Makes a fresh folder the working folder for the test's life, and goes back and removes it after.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view area = "game") : m_home(fs::current_path()) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two builds' runs of the same test (plain and sanitized) out of each other's way.
        std::string name = "veltrick-" + std::string(area) + "-" + test->test_suite_name() + "-" + test->name() +
                           "-" + std::to_string(::getpid());
        // A parameterised test's name holds slashes, which would nest the folder and leave its parents behind.
        std::replace(name.begin(), name.end(), '/', '-');
        m_folder = fs::temp_directory_path() / name;
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // The game's folder, which a load in the test may move away from.
        forms::enterGameFolder(m_folder).value();
    }
    ~TemporaryFolder() {
        (void)forms::enterGameFolder(m_home);
        fs::remove_all(m_folder);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const fs::path& path() const { return m_folder; }

private:
    fs::path m_home;
    fs::path m_folder;
};

// A whole file as the game reads one; a file that is not there reads as empty.
inline std::string slurp(const fs::path& path) {
    return forms::readWholeFileOrNothing(path).value();
}

// A whole file as it stands, whoever's it is (the game reads no other user's name where others may put
// names); a file that is not there reads as empty.
inline std::string slurpAsItStands(const fs::path& path) {
    std::ifstream read(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(read), std::istreambuf_iterator<char>()};
}

// Every screen of the game in a registry current for the harness's life, with scripted prompts.
class Game {
public:
    // Every career file the game saves while the harness lives must pass the game's own load where it
    // stands: a save that its load refuses fails the test, whatever the test looks at.
    Game() : scope(registry) {
        fileWatch::watchStepFiles(true);
        app::registerScreens(registry);
        registry.setPrompts(&prompts);
        m_watchBefore = fileWatch::watchSaves([](const fs::path& file, const std::string& refusal) {
            ADD_FAILURE() << "the career file " << file.filename().string()
                          << " just saved is refused by the game's own load: " << refusal;
        });
    }
    ~Game() {
        fileWatch::watchSaves(std::move(m_watchBefore));
        registry.setPrompts(nullptr);
        fileWatch::watchStepFiles(false);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void seed(std::uint64_t seed) { registry.random().seed(seed); }
    // Queues the next draws, in order, as buckets of the draw's range.
    void draws(std::initializer_list<int> buckets) {
        for (int bucket : buckets) {
            registry.random().queueDraw(bucket);
        }
    }
    // Runs code as one event of the game, as a click would.
    // Each file call the event makes is held to the row of the step making it (app::kStepFiles), as the
    // scenario runner holds a line's; a test's own reads and writes between events are no step's.
    template <class F>
    void run(F&& f) {
        (void)fileWatch::takeUnlistedFileCalls();
        registry.dispatch(std::forward<F>(f));
        EXPECT_EQ(fileWatch::takeUnlistedFileCalls(), std::vector<std::string>{});
    }
    // A player's click; the refusal, or "" when it ran.
    std::string click(std::string_view screen, std::string_view control) {
        (void)fileWatch::takeUnlistedFileCalls();
        std::string refusal = forms::input::click(registry, screen, control);
        EXPECT_EQ(fileWatch::takeUnlistedFileCalls(), std::vector<std::string>{});
        return refusal;
    }
    // A career whose setup was never typed: nothing here forms a season or writes a file.
    void showCareerScreen() {
        registry.dispatch([this] { registry.show("frmMain"); });
    }

    forms::Label& label(std::string_view path) { return forms::fieldAs<forms::Label>(path); }
    void set(std::string_view path, std::string text) { label(path).setCaption(std::move(text)); }
    std::string text(std::string_view path) { return label(path).caption(); }
    // The texts of every message and question shown so far.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& record : prompts.records()) {
            texts.push_back(record.text);
        }
        return texts;
    }

    forms::ScreenRegistry registry;
    forms::ScreenRegistry::Scope scope;
    forms::ScriptedPrompts prompts;

private:
    fileWatch::RefusedSave m_watchBefore;
};

// The harness in a working folder of its own, made before the screens and removed after them.
struct GameInFolder : TemporaryFolder, Game {
    explicit GameInFolder(std::string_view area = "game") : TemporaryFolder(area) {}
};

}  // namespace testgame
