// Benchmarks that end each way a benchmark can, for the tests of the shared main (benchMain.cpp): it must
// pass a run one, fail on one stopped with an error, one that throws or one whose check of what it did
// fails, keep a relative output file, and run the benchmarks in a new folder of their own that it removes
// at the end.
#include "benchMain.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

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

// A check that what was timed went wrong, as a benchmark makes it outside the timed part.
void FailsItsCheck(benchmark::State& state) {
    for (auto _ : state) {
    }
    bench::holds(state, "checked and found wrong");
}
BENCHMARK(FailsItsCheck);

// The same check made on the first iteration: it must run, and stop the benchmark.
void FailsItsFirstIterationsCheck(benchmark::State& state) {
    bench::FirstAndLastIteration ends;
    for (auto _ : state) {
        if (!ends.holds(state, [] { return std::string("checked and found wrong"); })) {
            break;
        }
    }
}
BENCHMARK(FailsItsFirstIterationsCheck);

// A check that holds until the last iteration, as one whose iterations leave each other less to do: the
// last's check must run too, and stop the benchmark.
void FailsItsLastIterationsCheck(benchmark::State& state) {
    bench::FirstAndLastIteration ends;
    int ran = 0;
    for (auto _ : state) {
        ++ran;
        if (!ends.holds(state, [&] { return ran < state.max_iterations ? "" : std::string("the last went wrong"); })) {
            break;
        }
    }
}
BENCHMARK(FailsItsLastIterationsCheck)->Iterations(3);

// Checks that hold run at the first and the last iteration only, once for a single one, however many
// iterations there are, and let them all run.
void ChecksItsFirstAndLastIterations(benchmark::State& state) {
    bench::FirstAndLastIteration ends;
    int checks = 0;
    int ran = 0;
    for (auto _ : state) {
        if (!ends.holds(state, [&checks] {
                ++checks;
                return std::string();
            })) {
            break;
        }
        ++ran;
    }
    const int wanted = state.max_iterations == 1 ? 1 : 2;
    if (checks != wanted || ran != state.max_iterations) {
        state.SkipWithError(("checked " + std::to_string(checks) + " times in " + std::to_string(ran) +
                             " iterations")
                                .c_str());
    }
}
BENCHMARK(ChecksItsFirstAndLastIterations)->Iterations(1);
BENCHMARK(ChecksItsFirstAndLastIterations)->Iterations(5);

// Stops with an error unless it runs in a new, empty folder that TMPDIR and XDG_RUNTIME_DIR (which the
// test leaves unset) both name; leaves a file there and shows the folder, for the test to look for both.
void OwnFolder(benchmark::State& state) {
    const fs::path here = fs::current_path();
    const auto names = [&here](const char* variable) {
        const char* value = std::getenv(variable);
        return value != nullptr && fs::path(value) == here;
    };
    if (!names("TMPDIR") || !names("XDG_RUNTIME_DIR") || !fs::is_empty(here) ||
        !here.filename().string().starts_with("veltrick-bench-")) {
        state.SkipWithError(("not a new folder of its own: " + here.string()).c_str());
    }
    std::ofstream("left-behind") << "written in the run's folder\n";
    state.SetLabel(here.string());
    for (auto _ : state) {
    }
}
BENCHMARK(OwnFolder)->Iterations(1);

}  // namespace
