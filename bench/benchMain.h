// What every benchmark program shares: its main (bench/benchMain.cpp) and the brief run the tests ask for.
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// A benchmark's fixed iteration count, cut to one when VELTRICK_BENCH_BRIEF is set (as the tests set it): a
// minimum time shortens only the runs Google Benchmark sizes itself, and the tests must see every benchmark
// run to its end in seconds, sanitizers included, not measure it.
int iterations(int wanted);

// Keeps a value read through a const reference (a caption, a cell) from being optimised away. Google
// Benchmark deprecates its own overload for const references from 1.8 on, and 1.7 has no other, so the
// value's address is kept instead: a plain lvalue, which every version takes.
template <typename T>
void keep(const T& value) {
    const T* address = &value;
    benchmark::DoNotOptimize(address);
}

}  // namespace bench
