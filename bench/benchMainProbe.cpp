// Benchmarks that end each way a benchmark can, for the tests of the shared main (benchMain.cpp): it must
// pass a run one, fail on one stopped with an error or one that throws, and keep a relative output file.
#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

void Runs(benchmark::State& state) {
    int counted = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(++counted);
    }
}
BENCHMARK(Runs);

void StopsWithError(benchmark::State& state) {
    state.SkipWithError("stopped on purpose");
    for (auto _ : state) {
    }
}
BENCHMARK(StopsWithError);

void Throws(benchmark::State& state) {
    for (auto _ : state) {
        throw std::runtime_error("thrown on purpose");
    }
}
BENCHMARK(Throws);

}  // namespace
