// Speed of the forms layer: a field through its screen's accessor and by its name, number text, a screen
// created and destroyed.
#include "benchMain.h"
#include "forms/numtext.h"
#include "forms/registry.h"
#include "match/frmMatch.h"
#include "screens/screens.h"

#include <benchmark/benchmark.h>

namespace {

struct Game {
    Game() : scope(registry) { app::registerScreens(registry); }
    forms::ScreenRegistry registry;
    forms::ScreenRegistry::Scope scope;
};

// A field as the game reads one, through its screen's accessor: the screen looked up by name at every
// call, then the member.
void FieldByAccessor(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        bench::keep(match::frmMatch().lblQuarter.caption());
    }
}
BENCHMARK(FieldByAccessor);

// A field by its path, as the scenario runner and the view reach one: the control it yields is kept, not
// its value read, so that the lookup alone is timed, as through the accessor.
void FieldByName(benchmark::State& state) {
    Game game;
    game.registry.create("frmSplash");
    for (auto _ : state) {
        bench::keep(game.registry.field("frmSplash.lblVersion"));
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
    const auto created = [&] { return game.registry.find("frmStart") ? "" : "frmStart not created"; };
    bench::FirstAndLastIteration ends;
    for (auto _ : state) {
        game.registry.create("frmStart");
        if (!ends.holds(state, created)) {
            break;
        }
        game.registry.destroy("frmStart");
    }
    bench::holds(state, game.registry.find("frmStart") ? "frmStart was not destroyed" : "");
}
BENCHMARK(CreateAndDestroyScreen)->Apply(bench::twiceWhenBrief);

}  // namespace
