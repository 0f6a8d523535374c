// The career file: the text of a save, a save to disk, and a whole load back onto the screens.
#include "screens/screens.h"
#include "files/career.h"
#include "files/careerFile.h"
#include "forms/prompts.h"
#include "forms/registry.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A career's screens with their design values, named so a save can be written in the program's folder.
struct Career {
    Career() : scope(registry) {
        app::registerScreens(registry);
        registry.setPrompts(&prompts);
        registry.random().seed(1);
        registry.field("frmSetup.txtCareer").setProperty("Text", "bench");
        registry.field("frmMain.lblName").setProperty("Caption", "Jack Smith");
        registry.field("frmMain.lblState").setProperty("Caption", "Victoria");
        registry.field("frmMain.lblPosition").setProperty("Caption", "Centre");
        for (const files::CareerEntry& entry : files::careerFieldList()) {
            registry.create(entry.screen);
        }
    }
    forms::ScreenRegistry registry;
    forms::ScreenRegistry::Scope scope;
    forms::ScriptedPrompts prompts;
};

void careerFileText(benchmark::State& state) {
    Career career;
    for (auto _ : state) {
        benchmark::DoNotOptimize(files::careerFileContents());
    }
}
BENCHMARK(careerFileText);

void saveToDisk(benchmark::State& state) {
    Career career;
    for (auto _ : state) {
        files::Save();
    }
}
BENCHMARK(saveToDisk);

void loadFromDisk(benchmark::State& state) {
    Career career;
    files::Save();
    const std::string path = (fs::current_path() / "bench.qzs").string();
    for (auto _ : state) {
        career.prompts.queueFile(path);
        files::LoadCareer();
    }
}
BENCHMARK(loadFromDisk);

}  // namespace
