// The career file: the text of a save, a save to disk, and a whole load back onto the screens.
#include "app/lifecycle.h"
#include "benchMain.h"
#include "files/career.h"
#include "files/careerFile.h"
#include "forms/input.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "screens/screens.h"
#include "writtenFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// The career a player saved three rounds into his first season, as the replay scenarios store it.
const fs::path kFixtures = fs::path(VELTRICK_SCENARIOS) / "fixtures";

// Hands Load Career the career's file and keeps the last message the game showed: a load that shows
// one refused the file.
class LoadPrompts : public forms::Prompts {
public:
    void message(const std::string& text, const std::string&) override { lastMessage = text; }
    forms::Answer question(const std::string&, const std::string&, forms::Icon, forms::Answer) override {
        return forms::Answer::No;
    }
    std::optional<std::string> openFile(const std::string&) override { return "career1.qzs"; }
    std::string lastMessage;
};

// That career and the fixture its slots were made from, copied into the program's folder, and the game
// on its start screen.
struct SavedCareer {
    SavedCareer() : scope(registry) {
        app::registerScreens(registry);
        registry.setPrompts(&prompts);
        const auto replace = fs::copy_options::overwrite_existing;
        fs::copy_file(kFixtures / "career_replay_round3.qzs", "career1.qzs", replace);
        fs::copy_file(kFixtures / "contracts_fixture_k9.qzf", "career1Fixture.qzf", replace);
        contents = forms::readWholeFile("career1.qzs").value();
        registry.dispatch([] { forms::registry().show("frmStart"); });
    }
    ~SavedCareer() { registry.setPrompts(nullptr); }

    // Load Career on the start screen, as a player clicks it; any refusal of the click.
    std::string load() { return forms::input::click(registry, "frmStart", "cmdLoad"); }
    // What went wrong with the load just made, empty when it showed the career three rounds on.
    std::string loaded(const std::string& refusal) {
        if (!refusal.empty()) {
            return "Load Career refused: " + refusal;
        }
        if (!prompts.lastMessage.empty()) {
            return "the load showed \"" + prompts.lastMessage + "\"";
        }
        const forms::Form* career = registry.find("frmMain");
        if (career == nullptr || !career->shown() || registry.find("frmStart")->shown()) {
            return "the load did not bring the career screen in place of the start screen";
        }
        if (registry.field("frmMain.lblMatches").value() != "3") {
            return "the career screen does not show the saved career's three rounds";
        }
        return {};
    }
    // Back on the start screen with no career, as its Exit leaves the game.
    void exit() {
        registry.dispatch([] {
            forms::registry().show("frmStart");
            app::destroyCareerScreens(app::ExitFrom::CareerScreen);
        });
    }

    forms::ScreenRegistry registry;
    forms::ScreenRegistry::Scope scope;
    LoadPrompts prompts;
    std::string contents;
};

// The loaded career's text, which must be the file it came from.
void careerFileText(benchmark::State& state) {
    SavedCareer career;
    if (!bench::holds(state, career.loaded(career.load()))) {
        return;
    }
    std::string text;
    for (auto _ : state) {
        text = files::careerFileContents();
        benchmark::DoNotOptimize(text);
    }
    bench::holds(state, text == career.contents ? "" : "the career's text is not the file it came from");
}
BENCHMARK(careerFileText);

void saveToDisk(benchmark::State& state) {
    SavedCareer career;
    if (!bench::holds(state, career.loaded(career.load()))) {
        return;
    }
    // Gone, so only the saves can have written it.
    fs::remove("career1.qzs");
    bool saved = true;
    for (auto _ : state) {
        saved = files::Save() && saved;
    }
    bench::holds(state, saved ? bench::fileDiffers("career1.qzs", career.contents)
                              : "a save failed: \"" + career.prompts.lastMessage + "\"");
}
BENCHMARK(saveToDisk);

// Each load starts from the start screen with no career, as after the career screen's Exit: the timer
// is paused around the exit, which leaves the clock readings of a pause and a resume in each iteration.
// Every load is checked in that pause, at no cost to the figure: a load the last one was not undone for
// is refused, which would otherwise be timed as a load.
void loadFromDisk(benchmark::State& state) {
    SavedCareer career;
    for (auto _ : state) {
        const std::string refusal = career.load();
        state.PauseTiming();
        // Google Benchmark refuses a resume after an error, which ends the timing itself.
        if (!bench::holds(state, career.loaded(refusal))) {
            break;
        }
        career.exit();
        state.ResumeTiming();
    }
    if (state.error_occurred()) {
        return;
    }
    // One more load, untimed, after the last iteration's exit: a run of a single iteration (as the tests
    // make) checks the exit too.
    bench::holds(state, career.loaded(career.load()));
}
BENCHMARK(loadFromDisk);

}  // namespace
