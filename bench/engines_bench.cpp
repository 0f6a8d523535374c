// The cost of one position engine run per group: a quarter press pays it once.
#include "match/positionEngine.h"

#include <benchmark/benchmark.h>

namespace {

void engineRun(benchmark::State& state, match::PositionGroup group) {
    forms::Random random;
    random.seed(1);
    double rating = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(match::positionEngine(group, rating, {}, random));
        // Walk every band, both halves.
        rating = rating + 7 > 200 ? 1 : rating + 7;
    }
}

BENCHMARK_CAPTURE(engineRun, FullBack, match::PositionGroup::FullBack);
BENCHMARK_CAPTURE(engineRun, BackFlank, match::PositionGroup::BackFlank);
BENCHMARK_CAPTURE(engineRun, Midfield, match::PositionGroup::Midfield);
BENCHMARK_CAPTURE(engineRun, ForwardFlank, match::PositionGroup::ForwardFlank);
BENCHMARK_CAPTURE(engineRun, FullForward, match::PositionGroup::FullForward);

}  // namespace
