// What every benchmark program shares: its main (bench/benchMain.cpp), the brief run the tests ask for, and
// the checks that a benchmark did what its row says.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// A benchmark's fixed iteration count, cut to one when VELTRICK_BENCH_BRIEF is set (as the tests set it): a
// minimum time shortens only the runs Google Benchmark sizes itself, and the tests must see every benchmark
// run to its end in seconds, sanitizers included, not measure it.
int iterations(int wanted);

// For a benchmark checked by FirstAndLastIteration: two iterations when VELTRICK_BENCH_BRIEF is set, so that
// the brief run checks a last iteration that is not also the first. Sized by time alone, a benchmark slower
// than the tests' minimum time (a sanitized build) would stop after one. Give it to the benchmark's Apply().
void twiceWhenBrief(benchmark::internal::Benchmark* benchmark);

// Keeps the reference a benchmark's lookup yields (a caption, a cell) from being optimised away, by keeping
// its address: the value itself is neither copied nor read, so what such a benchmark times is the lookup
// alone. Google Benchmark deprecates its own overload for const references from 1.8 on, and 1.7 has no
// other, so the address, a plain lvalue that every version takes, is what is kept.
template <typename T>
void keep(const T& value) {
    const T* address = &value;
    benchmark::DoNotOptimize(address);
}

// Stops the benchmark with `failure` unless it is empty: what it timed did not do what its row says, so the
// program must fail (benchMain.cpp) and with it its bench test. Whether the benchmark may go on; call it
// outside the timed part.
bool holds(benchmark::State& state, const std::string& failure);

// Checks what a benchmark's first and last iterations did, with Google Benchmark's timer paused around each
// check: a pause reads the clocks, which in every iteration would weigh on one this short. The last is
// checked as well as the first, so that an iteration that leaves the next one nothing to do (a load that
// is refused because the one before was never undone) fails the benchmark instead of timing a refusal.
// Call it once in every iteration. Under manual time, where a pause does nothing, check every iteration
// outside the measured stretch with holds() instead; where an iteration pauses the timer anyway, check
// every iteration inside that pause.
class FirstAndLastIteration {
public:
    // `check` gives what went wrong, empty when nothing did. Whether the benchmark may go on.
    template <class Check>
    bool holds(benchmark::State& state, Check&& check) {
        if (state.error_occurred()) {
            return false;
        }
        ++m_done;
        if (m_done != 1 && m_done != state.max_iterations) {
            return true;
        }
        state.PauseTiming();
        // Google Benchmark refuses a resume after an error, which ends the timing itself.
        if (!bench::holds(state, check())) {
            return false;
        }
        state.ResumeTiming();
        return true;
    }

private:
    benchmark::IterationCount m_done = 0;
};

}  // namespace bench
