// Speed of the forms layer: field access by member and by name, number text, screen create and destroy.
#include "app/frmSplash.h"
#include "benchMain.h"
#include "screens/screens.h"
#include "forms/numtext.h"
#include "forms/registry.h"

#include <benchmark/benchmark.h>

namespace {

struct Game {
    Game() : scope(registry) { app::registerScreens(registry); }
    forms::ScreenRegistry registry;
    forms::ScreenRegistry::Scope scope;
};

void FieldByMember(benchmark::State& state) {
    Game game;
    auto& splash = forms::screen<app::FrmSplash>("frmSplash");
    for (auto _ : state) {
        bench::keep(splash.lblVersion.caption());
    }
}
BENCHMARK(FieldByMember);

void FieldByName(benchmark::State& state) {
    Game game;
    game.registry.create("frmSplash");
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.registry.field("frmSplash.lblVersion").value());
    }
}
BENCHMARK(FieldByName);

void FormatPattern(benchmark::State& state) {
    double value = 1234.55;
    for (auto _ : state) {
        benchmark::DoNotOptimize(forms::formatNumber(value, "##0.0"));
    }
}
BENCHMARK(FormatPattern);

void PlainText(benchmark::State& state) {
    double value = 7.3 + 8.4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(forms::plainText(value));
    }
}
BENCHMARK(PlainText);

void ParseNumber(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(forms::parseNumber("15000.75"));
    }
}
BENCHMARK(ParseNumber);

void CreateAndDestroyScreen(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.registry.create("frmStart");
        game.registry.destroy("frmStart");
    }
}
BENCHMARK(CreateAndDestroyScreen);

}  // namespace
