// What every benchmark program shares: its main (bench/benchMain.cpp) and the brief run the tests ask for.
#pragma once

namespace bench {

// A benchmark's fixed iteration count, cut to one when VELTRICK_BENCH_BRIEF is set (as the tests set it): a
// minimum time shortens only the runs Google Benchmark sizes itself, and the tests must see every benchmark
// run to its end in seconds, sanitizers included, not measure it.
int iterations(int wanted);

}  // namespace bench
