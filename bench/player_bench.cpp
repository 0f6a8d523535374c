// What a player waits for, headless and with the windows drawn offscreen, each beside its floor in the
// same run: a season against its match simulations alone, with the medians of PLAY, the round's Start,
// a quarter, a clock tick, the match's Finish, the round's Finish with the week close and the Finish
// after round 26; the draft's load; a save against a bare write, flush and rename; and a load.
// Times are CPU time of the whole process (the view paints on the same thread); wall time is a counter.
#include "screens/screens.h"
#include "files/career.h"
#include "files/careerFile.h"
#include "forms/random.h"
#include "forms/registry.h"
#include "match/matchClock.h"
#include "match/positionEngine.h"
#include "round/game.h"
#include "scenario.h"

#ifdef VELTRICK_HAVE_GUI
#include "gui/view.h"
#endif

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The scripts' folder: a session's includes are found beside this (absent) script.
const fs::path kScenarios = fs::path(VELTRICK_SCENARIOS) / "bench.vsc";

std::chrono::nanoseconds cpuNow() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// CPU time in user space alone: what the game's own code costs, without the kernel's work of flushes.
std::chrono::nanoseconds userNow() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return std::chrono::seconds(usage.ru_utime.tv_sec) + std::chrono::microseconds(usage.ru_utime.tv_usec);
}

// CPU, user-space CPU and wall time of one stretch of work.
struct Cost {
    Milliseconds cpu{};
    Milliseconds user{};
    Milliseconds wall{};
};

template <class Work>
Cost measure(Work&& work) {
    const auto wall = std::chrono::steady_clock::now();
    const auto cpu = cpuNow();
    const auto user = userNow();
    work();
    return {cpuNow() - cpu, userNow() - user, std::chrono::steady_clock::now() - wall};
}

// Each iteration's figures, reported as their medians beside the benchmark's mean.
class Medians {
public:
    void add(const Cost& cost) {
        m_cpu.push_back(cost.cpu.count());
        m_wall.push_back(cost.wall.count());
    }
    void report(benchmark::State& state) const;

private:
    std::vector<double> m_cpu;
    std::vector<double> m_wall;
};

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Medians::report(benchmark::State& state) const {
    state.counters["median_ms"] = median(m_cpu);
    state.counters["wall_median_ms"] = median(m_wall);
}

enum class Mode { Headless, Windows };

#ifdef VELTRICK_HAVE_GUI
// One application for the whole run, made the first time windows are wanted.
scenario::ViewHooks& sharedView() {
    static int argc = 1;
    static char name[] = "player_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<scenario::ViewHooks> view = gui::makeScenarioView(argc, argv);
    return *view;
}
#endif

// A game driven line by line, optionally through the windows; a line that fails stops the benchmark.
class Game {
public:
    Game(benchmark::State& state, Mode mode, std::ostream* log = nullptr) : m_state(state) {
        m_options.log = log;
#ifdef VELTRICK_HAVE_GUI
        if (mode == Mode::Windows) {
            m_options.view = &sharedView();
        }
#else
        if (mode == Mode::Windows) {
            state.SkipWithError("built without the Qt view");
        }
#endif
        m_session = std::make_unique<scenario::Session>(kScenarios, m_out, m_options);
    }

    bool run(const std::string& line) {
        if (!m_state.error_occurred() && !m_session->run(line)) {
            m_state.SkipWithError((line + ": " + m_out.str()).c_str());
        }
        return !m_state.error_occurred();
    }
    // Runs the lines of a script up to (not including) the first that is `stop`; false when there is none.
    bool runUntil(const fs::path& script, const std::string& stop) {
        std::ifstream in(script);
        std::string line;
        while (std::getline(in, line)) {
            if (line == stop) {
                return true;
            }
            if (!run(line)) {
                return false;
            }
        }
        m_state.SkipWithError(("no line \"" + stop + "\" in " + script.string()).c_str());
        return false;
    }
    scenario::Session& session() { return *m_session; }

private:
    benchmark::State& m_state;
    std::ostringstream m_out;
    scenario::Options m_options;
    std::unique_ptr<scenario::Session> m_session;
};

// A new career signed with its Local Reserves club, on the career screen before round 1.
void newCareer(Game& game) {
    for (const char* line : {"seed 2026", "auto yes", "include setups/new_player.vsc",
                             "choose frmSetup.lstPosition Centre", "include setups/signed_rookie.vsc"}) {
        game.run(line);
    }
}

// The actions a season's log is sorted into, by the line that took them.
struct Kind {
    const char* counter;
    const char* action;
};
constexpr Kind kKinds[] = {
    {"play",         "click frmMain.cmdPlay"       },
    {"roundStart",   "click frmMatchRound.cmdStart"},
    {"quarter",      "click frmMatch.cmdStart"     },
    {"tick",         "tick frmMatch.tmrMatch all"  },
    {"matchFinish",  "click frmMatch.cmdOK"        },
    {"roundFinish",  "click frmMatchRound.cmdOK"   },
};

// The CPU time of each action of a season from the runner's log (its fourth column), by kind; the
// last round's Finish (the season's end) apart from the others.
std::map<std::string, std::vector<double>> samplesFromLog(const std::string& log) {
    std::map<std::string, std::vector<double>> samples;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> columns;
        std::istringstream fields(line);
        for (std::string column; std::getline(fields, column, '\t');) {
            columns.push_back(column);
        }
        if (columns.size() < 6) {
            continue;
        }
        for (const Kind& kind : kKinds) {
            if (columns[1] == kind.action) {
                samples[kind.counter].push_back(std::stod(columns[3]));
                samples[std::string(kind.counter) + "Sync"].push_back(std::stod(columns[4]));
                samples[std::string(kind.counter) + "Paint"].push_back(std::stod(columns[5]));
            }
        }
    }
    for (const char* part : {"", "Sync", "Paint"}) {
        auto& finishes = samples[std::string("roundFinish") + part];
        if (!finishes.empty()) {
            samples[std::string("seasonEnd") + part].push_back(finishes.back());
            finishes.pop_back();
        }
    }
    return samples;
}

// The season headless, kept for the ratio of the season with windows.
double g_headlessSeason = 0;
double g_simulationsAlone = 0;

// A season of 26 rounds from a new career, every week as a player plays it (setups/week.vsc).
void Season(benchmark::State& state, Mode mode) {
    for (auto _ : state) {
        std::ostringstream log;
        Game game(state, mode, &log);
        newCareer(game);
        const Cost season = measure([&] {
            for (int week = 0; week < 26 && game.run("include setups/week.vsc"); ++week) {
            }
        });
        state.SetIterationTime(season.cpu.count() / 1000);
        state.counters["wall_ms"] = season.wall.count();
        state.counters["user_ms"] = season.user.count();
        const auto samples = samplesFromLog(log.str());
        for (const auto& [name, values] : samples) {
            // The view's parts only where there is a view.
            if (mode == Mode::Windows || !(name.ends_with("Sync") || name.ends_with("Paint"))) {
                state.counters[name + "_ms"] = median(values);
            }
        }
        // Against the simulations in user time: the kernel's flushes of the week's files are no work
        // of the game's code.
        if (mode == Mode::Headless) {
            g_headlessSeason = season.cpu.count();
            if (g_simulationsAlone > 0) {
                state.counters["x_simulations"] = season.user.count() / g_simulationsAlone;
            }
        } else if (g_headlessSeason > 0) {
            state.counters["x_headless"] = season.cpu.count() / g_headlessSeason;
        }
    }
}

// The season's match simulations alone: 26 rounds of seven simulated matches (Game) and the player's
// match, four position engine runs and four quarters of thirty clock minutes.
void SeasonMatchSimulationsAlone(benchmark::State& state) {
    rounds::SlotNames slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = "Club " + std::to_string(i + 1);
    }
    forms::Random random;
    random.seed(1);
    for (auto _ : state) {
        const Cost season = measure([&] {
            for (int round = 0; round < 26; ++round) {
                for (int match = 0; match < 7; ++match) {
                    benchmark::DoNotOptimize(
                        rounds::playGame(slots[2 * match], slots[2 * match + 1], slots, round, {}, random));
                }
                match::PlayerMatchLine line;
                match::RunningScore score;
                const match::MinuteSides sides{1, 2, true, false, 120, true};
                for (int quarter = 0; quarter < 4; ++quarter) {
                    line = match::positionEngine(match::PositionGroup::Midfield, 120, line, random);
                    for (int minute = 0; minute < 30; ++minute) {
                        match::scoreMinute(random.draw(120), sides, score);
                    }
                }
                benchmark::DoNotOptimize(line);
                benchmark::DoNotOptimize(score);
            }
        });
        state.SetIterationTime(season.cpu.count() / 1000);
        g_simulationsAlone = season.cpu.count();
        state.counters["user_ms"] = season.user.count();
    }
}

// The draft camp's OK, which loads the draft (career_to_afl.vsc up to it, headless, then drawn).
void DraftLoad(benchmark::State& state, Mode mode) {
    const fs::path script = fs::path(VELTRICK_SCENARIOS) / "career_to_afl.vsc";
    for (auto _ : state) {
        Game game(state, Mode::Headless);
        if (!game.runUntil(script, "click frmDraftCamp.cmdOK")) {
            break;
        }
#ifdef VELTRICK_HAVE_GUI
        if (mode == Mode::Windows) {
            game.session().attachView(sharedView());
            game.run("expect shown frmDraftCamp");
        }
#endif
        const Cost load = measure([&] { game.run("click frmDraftCamp.cmdOK"); });
        state.SetIterationTime(load.cpu.count() / 1000);
        state.counters["wall_ms"] = load.wall.count();
    }
}

// Two weeks into a career, so the save holds a season under way.
void twoWeeks(Game& game) {
    newCareer(game);
    game.run("include setups/week.vsc");
    game.run("include setups/week.vsc");
}

// The career's save as the week close makes it.
void Save(benchmark::State& state, Mode mode) {
    Game game(state, mode);
    twoWeeks(game);
    forms::ScreenRegistry& registry = game.session().registry();
    Medians medians;
    for (auto _ : state) {
        const Cost save = measure([&] { registry.dispatch([] { files::Save(); }); });
        state.SetIterationTime(save.cpu.count() / 1000);
        medians.add(save);
    }
    medians.report(state);
}

// The floor of a save: the same bytes written to a new file, flushed, renamed over the old one and
// the folder flushed, as every whole-file write of the game must.
void SaveBareWrite(benchmark::State& state) {
    Game game(state, Mode::Headless);
    twoWeeks(game);
    const std::string contents = files::careerFileContents();
    Medians medians;
    for (auto _ : state) {
        const Cost write = measure([&] {
            const int file = ::open("bare.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            benchmark::DoNotOptimize(::write(file, contents.data(), contents.size()));
            ::fsync(file);
            ::close(file);
            ::rename("bare.tmp", "bare.qzs");
            const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::fsync(folder);
            ::close(folder);
        });
        state.SetIterationTime(write.cpu.count() / 1000);
        medians.add(write);
    }
    medians.report(state);
}

// Load Career from the start screen, the career saved after two rounds.
void Load(benchmark::State& state, Mode mode) {
    Game game(state, mode);
    twoWeeks(game);
    Medians medians;
    for (auto _ : state) {
        state.PauseTiming();
        game.run("click frmMain.cmdExit");
        game.run("file career1.qzs");
        state.ResumeTiming();
        const Cost load = measure([&] { game.run("click frmStart.cmdLoad"); });
        state.SetIterationTime(load.cpu.count() / 1000);
        medians.add(load);
    }
    medians.report(state);
}

}  // namespace

BENCHMARK(SeasonMatchSimulationsAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Season, headless, Mode::Headless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Season, windows, Mode::Windows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(DraftLoad, headless, Mode::Headless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(DraftLoad, windows, Mode::Windows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SaveBareWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(Save, headless, Mode::Headless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(Save, windows, Mode::Windows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(Load, headless, Mode::Headless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(Load, windows, Mode::Windows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
