// The main of every benchmark program: the benchmarks run in a fresh folder of the program's own, which
// it removes at the end, and the program fails when one of them stopped with an error.
#include "benchMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace bench {

int iterations(int wanted) {
    return std::getenv("VELTRICK_BENCH_BRIEF") != nullptr ? std::min(wanted, 1) : wanted;
}

void twiceWhenBrief(benchmark::internal::Benchmark* benchmark) {
    if (std::getenv("VELTRICK_BENCH_BRIEF") != nullptr) {
        benchmark->Iterations(2);
    }
}

bool holds(benchmark::State& state, const std::string& failure) {
    if (failure.empty()) {
        return true;
    }
    if (!state.error_occurred()) {
        state.SkipWithError(failure.c_str());
    }
    return false;
}

}  // namespace bench

namespace {

// Google Benchmark 1.8 replaced a run's error_occurred with skipped, which also tells a deliberate skip
// from an error: the field is chosen by what the library's run has, so both versions build.
template <typename Run>
bool stoppedWithError(const Run& run) {
    if constexpr (requires { run.skipped; }) {
        return run.skipped == decltype(run.skipped)::SkippedWithError;
    } else {
        return run.error_occurred;
    }
}

// The display the flags ask for, counting the runs that stopped with an error: Google Benchmark
// prints them and still ends with status 0, which would let a test or `make bench` pass over them.
class ErrorCounter : public benchmark::BenchmarkReporter {
public:
    explicit ErrorCounter(benchmark::BenchmarkReporter& display) : m_display(display) {}
    bool ReportContext(const Context& context) override { return m_display.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        m_errors += std::ranges::count_if(runs, stoppedWithError<Run>);
        m_display.ReportRuns(runs);
    }
    void Finalize() override { m_display.Finalize(); }
    long errors() const { return m_errors; }

private:
    benchmark::BenchmarkReporter& m_display;
    long m_errors = 0;
};

// The arguments with --benchmark_out (or BENCHMARK_OUT, when no argument names one) made absolute against
// the starting folder: Google Benchmark opens that file only once the benchmarks run, by then inside the
// program's own folder, which is removed with everything in it at the end.
std::vector<std::string> withAbsoluteOut(int argc, char** argv) {
    constexpr std::string_view flag = "--benchmark_out=";
    std::vector<std::string> arguments(argv, argv + argc);
    const char* fromEnvironment = std::getenv("BENCHMARK_OUT");
    std::string out = fromEnvironment != nullptr ? fromEnvironment : "";
    for (const std::string& argument : arguments) {
        if (argument.starts_with(flag)) {
            out = argument.substr(flag.size());
        }
    }
    // The last one counts, as Google Benchmark reads them.
    if (!out.empty() && fs::path(out).is_relative()) {
        arguments.push_back(std::string(flag) + fs::absolute(out).string());
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments = withAbsoluteOut(argc, argv);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, pointers.data());
    if (benchmark::ReportUnrecognizedArguments(count, pointers.data())) {
        return 1;
    }
    // The game writes its files in the current folder, and the scenario sessions and Qt make theirs under
    // TMPDIR (Qt its runtime folder too, when the session names none): all point into one new folder, so
    // two runs never share a file and none is left behind.
    std::string folder = (fs::temp_directory_path() / "veltrick-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        std::perror("veltrick bench: no temporary folder");
        return 1;
    }
    const fs::path home = fs::current_path();
    fs::current_path(folder);
    ::setenv("TMPDIR", folder.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);

    ErrorCounter reporter(*benchmark::CreateDefaultDisplayReporter());
    int status = 0;
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
        status = reporter.errors() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "benchmark stopped: " << error.what() << "\n";
        status = 1;
    }
    benchmark::Shutdown();
    fs::current_path(home);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return status;
}
