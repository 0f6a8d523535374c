// What a player waits for, headless and with the windows drawn offscreen, each beside its floor in the
// same run: a season against its match simulations alone; the same season again for the medians of PLAY,
// the round's Start, a quarter, a clock tick, the match's Finish, the round's Finish with the week close
// and the Finish after round 26; the draft's load; a save against a bare write, flush and rename; and a
// load. Times are CPU time of the whole process (the view paints on the same thread); wall time is a
// counter. What this process times has the clocks' own cost taken off (Stopwatch); the cold starts are the
// kernel's account of a child process, and the view's sync and paint come from its own timers, whose
// readings stay in them.
#include "app/shape.h"
#include "benchMain.h"
#include "career/careerFields.h"
#include "files/career.h"
#include "files/careerFile.h"
#include "forms/input.h"
#include "forms/numtext.h"
#include "forms/random.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "match/matchClock.h"
#include "match/positionEngine.h"
#include "round/frmMatchRound.h"
#include "round/game.h"
#include "round/roundWeek.h"
#include "scenario.h"
#include "screens/screens.h"
#include "writtenFile.h"

#ifdef VELTRICK_HAVE_GUI
#include "gui/view.h"
#endif

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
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

// CPU and wall time of one stretch of work. The CPU is the process's whole, user and system together: a
// kernel may split it between the two by sampling at its scheduler tick, too coarse for stretches this
// short, so what the game's own code costs is counted in instructions instead.
struct Cost {
    Milliseconds cpu{};
    Milliseconds wall{};
};

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Times stretches of work with the clocks' own cost taken off. The CPU clock is read through a system
// call, which can cost as much as a small headless action's whole work (ClockReading): each benchmark
// first times many empty stretches, and every figure it gives has their median subtracted.
class Stopwatch {
public:
    Stopwatch() {
        std::vector<double> cpu;
        std::vector<double> wall;
        for (int run = 0; run < 1001; ++run) {
            const Cost empty = read([] {});
            cpu.push_back(empty.cpu.count());
            wall.push_back(empty.wall.count());
        }
        m_own = {Milliseconds(median(cpu)), Milliseconds(median(wall))};
    }

    template <class Work>
    Cost measure(Work&& work) const {
        const Cost cost = read(work);
        return {cost.cpu - m_own.cpu, cost.wall - m_own.wall};
    }
    // What was taken off each figure, shown beside them.
    void report(benchmark::State& state) const {
        state.counters["clockCost_us"] = m_own.cpu.count() * 1000;
        state.counters["clockCostWall_us"] = m_own.wall.count() * 1000;
    }

private:
    template <class Work>
    static Cost read(Work&& work) {
        const auto wall = std::chrono::steady_clock::now();
        const auto cpu = cpuNow();
        work();
        return {cpuNow() - cpu, std::chrono::steady_clock::now() - wall};
    }

    Cost m_own;
};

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
    Game(benchmark::State& state, Mode mode) : m_state(state) {
#ifdef VELTRICK_HAVE_GUI
        if (mode == Mode::Windows) {
            m_options.view = &sharedView();
        }
#else
        if (mode == Mode::Windows) {
            state.SkipWithError("built without the Qt view");
        }
#endif
        // The tests look at every save with the game's own load; timed here, that look would count as the save's.
        m_options.checkSavesLoad = false;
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

// What a player does in a season, by kind: each kind's samples are its actions' CPU times, with the
// view's sync and paint beside them.
enum class Kind { Play, RoundStart, Quarter, Tick, MatchFinish, RoundFinish, Other };
constexpr std::array<const char*, 7> kKindNames = {"play", "roundStart", "quarter", "tick", "matchFinish",
                                                   "roundFinish", "other"};

// The match simulations a season ran, counted as it ran them: the floor runs the same number.
struct Simulations {
    int games = 0;
    int engineRuns = 0;
    int clockMinutes = 0;
};

// A player at the game's own input, the path the view and the scenario runner take once they know
// what was pressed: no script lines parsed, so the season measures the game (and, with windows, the
// view), not the runner. Given a stopwatch, every action is timed and sorted by kind, a quarter's clock
// ticks together (quarterClock); without one nothing is timed, so a whole season's figure holds no clock
// reading of its own.
class Player {
public:
    Player(benchmark::State& state, forms::ScreenRegistry& registry, scenario::ViewHooks* view,
           const Stopwatch* stopwatch = nullptr)
        : m_state(state), m_registry(registry), m_view(view), m_stopwatch(stopwatch) {}

    // What the player looks at to choose his next action, and what the clock's loop looks at before each
    // tick: each apart, so that an instruction count names what they add to the season (docs/benchmarks.md),
    // and none calling another, so that their inclusive counts add up to that.
    [[gnu::noinline]] bool live(std::string_view screen) const { return m_registry.find(screen) != nullptr; }
    [[gnu::noinline]] bool shown(std::string_view screen) const {
        const forms::Form* form = m_registry.find(screen);
        return form != nullptr && form->shown();
    }
    [[gnu::noinline]] bool usable(std::string_view screen, std::string_view control) const {
        return forms::input::usable(m_registry, screen, control);
    }
    [[gnu::noinline]] bool clockRunning() const {
        const forms::Form* match = m_registry.find("frmMatch");
        return match != nullptr && match->findField("tmrMatch")->enabled();
    }

    bool click(std::string_view screen, std::string_view control, Kind kind = Kind::Other) {
        return act(screen, kind, [&] { return forms::input::click(m_registry, screen, control); });
    }
    // A character key as a player types it: down first, then the character if the screen still takes it.
    bool type(std::string_view screen, char key) {
        const auto down = [&] { return forms::input::keyDown(m_registry, screen, std::toupper(key), 0); };
        if (!act(screen, Kind::Other, down)) {
            return false;
        }
        return !shown(screen) || !m_registry.find(screen)->enabled() ||
               act(screen, Kind::Other, [&] { return forms::input::keyPress(m_registry, screen, key); });
    }
    // The clock's ticks until the quarter's end disables it, timed as one stretch: a headless tick is
    // less work than a reading of the clocks, which no subtraction of their median cost can resolve. The
    // stretch holds the loop's look at the clock before each tick too.
    bool quarterClock() {
        return timed(Kind::Tick, [&] {
            int ticks = 0;
            const auto tick = [&] { return forms::input::tick(m_registry, "frmMatch", "tmrMatch"); };
            while (clockRunning()) {
                if (!perform("frmMatch", tick, forms::input::Cause::Clock)) {
                    return -1;
                }
                ++ticks;
            }
            m_simulations.clockMinutes += ticks;
            return ticks;
        });
    }

    // One week from the career screen to the round's Finish, as setups/week.vsc plays it.
    bool week();

    const std::array<std::vector<double>, kKindNames.size()>& cpu() const { return m_cpu; }
    const std::array<std::vector<double>, kKindNames.size()>& sync() const { return m_sync; }
    const std::array<std::vector<double>, kKindNames.size()>& paint() const { return m_paint; }
    const std::array<std::vector<double>, kKindNames.size()>& wall() const { return m_wall; }
    const Simulations& simulations() const { return m_simulations; }
    // The CPU of every timed stretch together.
    double total() const { return m_total; }

private:
    // One action, through the view when there is one; a refusal stops the benchmark.
    template <class Action>
    bool perform(std::string_view screen, Action&& action, forms::input::Cause cause = forms::input::Cause::Player) {
        std::string refusal;
        const auto run = [&] { refusal = action(); };
        m_view != nullptr ? m_view->act(std::string(screen), run, cause) : run();
        if (!refusal.empty()) {
            m_state.SkipWithError((std::string(screen) + ": " + refusal).c_str());
        }
        return refusal.empty();
    }
    template <class Action>
    bool act(std::string_view screen, Kind kind, Action&& action) {
        return timed(kind, [&] { return perform(screen, action) ? 1 : -1; });
    }
    // Actions of one kind, which give how many they performed (-1 for a refusal), timed as one stretch
    // when there is a stopwatch: each gets one sample, the stretch's mean over them.
    template <class Actions>
    bool timed(Kind kind, Actions&& actions) {
        int count = 0;
        const auto run = [&] { count = actions(); };
        if (m_stopwatch == nullptr) {
            run();
            return count >= 0;
        }
        const auto before = m_view != nullptr ? m_view->costs() : scenario::ViewHooks::Costs{};
        const Cost cost = m_stopwatch->measure(run);
        const auto after = m_view != nullptr ? m_view->costs() : scenario::ViewHooks::Costs{};
        m_total += cost.cpu.count();
        if (count > 0) {
            const auto k = static_cast<std::size_t>(kind);
            m_cpu[k].push_back(cost.cpu.count() / count);
            m_sync[k].push_back(Milliseconds(after.sync - before.sync).count() / count);
            m_paint[k].push_back(Milliseconds(after.paint - before.paint).count() / count);
            m_wall[k].push_back(cost.wall.count() / count);
        }
        return count >= 0;
    }

    benchmark::State& m_state;
    forms::ScreenRegistry& m_registry;
    scenario::ViewHooks* m_view;
    const Stopwatch* m_stopwatch;
    std::array<std::vector<double>, kKindNames.size()> m_cpu;
    std::array<std::vector<double>, kKindNames.size()> m_sync;
    std::array<std::vector<double>, kKindNames.size()> m_paint;
    // Wall time beside CPU: what a step waits on (the week close on its flushes) shows only here.
    std::array<std::vector<double>, kKindNames.size()> m_wall;
    double m_total = 0;
    Simulations m_simulations;
};

bool Player::week() {
    // Whatever stands over the career screen first: a story, the sponsors (a major one taken), the
    // position dialog declined.
    if (shown("frmNewspaper") && !type("frmNewspaper", 'x')) {
        return false;
    }
    if (shown("frmPosition") && !click("frmPosition", "cmdCancel")) {
        return false;
    }
    if (shown("frmSponsorship") && !click("frmSponsorship", "cmdNegotiate")) {
        return false;
    }
    if (shown("frmSponsorMajor") && !click("frmSponsorMajor", "cmdOK")) {
        return false;
    }
    if (shown("frmSponsorship") && !click("frmSponsorship", "cmdClose")) {
        return false;
    }
    if (!click("frmMain", "cmdPlay", Kind::Play)) {
        return false;
    }
    for (int row = 1; row <= app::kMatchesPerRound; ++row) {
        if (usable("frmMatchRound", "cmdStart")) {
            const double week = career::roundsCompleted();
            const int next = static_cast<int>(rounds::frmMatchRound().lblMatch.number()) + 1;
            if (!click("frmMatchRound", "cmdStart", Kind::RoundStart)) {
                return false;
            }
            // A row played on the round screen is one simulated match; the player's own opens his screen.
            if (!shown("frmMatch") && next <= app::kMatchesPerRound && rounds::rowPlayedInWeek(week, next)) {
                ++m_simulations.games;
            }
        }
        for (int quarter = 0; quarter < app::kQuarters; ++quarter) {
            if (usable("frmMatch", "cmdStart")) {
                // Each quarter runs the position engine once.
                if (!click("frmMatch", "cmdStart", Kind::Quarter)) {
                    return false;
                }
                ++m_simulations.engineRuns;
            }
            if (!quarterClock()) {
                return false;
            }
        }
        if (usable("frmMatch", "cmdOK") && !click("frmMatch", "cmdOK", Kind::MatchFinish)) {
            return false;
        }
        if (shown("frmNewspaper") && !type("frmNewspaper", 'x')) {
            return false;
        }
    }
    if (!click("frmMatchRound", "cmdOK", Kind::RoundFinish)) {
        return false;
    }
    if (live("frmMatchRound")) {
        m_state.SkipWithError("the round's Finish left the round screen live");
        return false;
    }
    return true;
}

// What went wrong with a season just played, empty when it played its 26 weeks and the career counts
// the 26 rounds completed that the season's end leaves until the next PLAY.
std::string seasonPlayed(int weeks) {
    if (weeks != app::kRounds || career::roundsCompleted() != app::kRounds) {
        return "the season stopped after " + std::to_string(weeks) + " weeks and " +
               forms::plainText(career::roundsCompleted()) + " rounds completed";
    }
    return {};
}

// The weeks of a season; apart, so an instruction count (callgrind's inclusive cost) finds it by name.
// How many it played.
[[gnu::noinline]] int playSeason(Player& player) {
    int weeks = 0;
    while (weeks < app::kRounds && player.week()) {
        ++weeks;
    }
    return weeks;
}

// The season headless and its match simulations, kept for the ratios of the runs after it.
double g_headlessSeason = 0;
Simulations g_seasonSimulations;

scenario::ViewHooks* viewFor([[maybe_unused]] Mode mode) {
#ifdef VELTRICK_HAVE_GUI
    return mode == Mode::Windows ? &sharedView() : nullptr;
#else
    return nullptr;
#endif
}

// A season of 26 rounds from a new career, every week as a player plays it (as setups/week.vsc does),
// timed as a whole: its actions are not timed one by one, whose clock readings would add to it.
void Season(benchmark::State& state, Mode mode) {
    const Stopwatch stopwatch;
    for (auto _ : state) {
        Game game(state, mode);
        newCareer(game);
        Player player(state, game.session().registry(), viewFor(mode));
        int weeks = 0;
        const Cost season = stopwatch.measure([&] { weeks = playSeason(player); });
        if (!bench::holds(state, seasonPlayed(weeks))) {
            break;
        }
        state.SetIterationTime(season.cpu.count() / 1000);
        state.counters["wall_ms"] = season.wall.count();
        if (mode == Mode::Headless) {
            g_headlessSeason = season.cpu.count();
            g_seasonSimulations = player.simulations();
            state.counters["games"] = g_seasonSimulations.games;
            state.counters["engineRuns"] = g_seasonSimulations.engineRuns;
            state.counters["clockMinutes"] = g_seasonSimulations.clockMinutes;
        } else if (g_headlessSeason > 0) {
            state.counters["x_headless"] = season.cpu.count() / g_headlessSeason;
        }
    }
    stopwatch.report(state);
}

// The same season with every action timed: the median of each kind, with the view's sync and paint
// beside them, and the season's end. The benchmark's time is the sum of the actions' times.
void SeasonActions(benchmark::State& state, Mode mode) {
    const Stopwatch stopwatch;
    for (auto _ : state) {
        Game game(state, mode);
        newCareer(game);
        Player player(state, game.session().registry(), viewFor(mode), &stopwatch);
        if (!bench::holds(state, seasonPlayed(playSeason(player)))) {
            break;
        }
        for (std::size_t k = 0; k < kKindNames.size(); ++k) {
            std::vector<double> cpu = player.cpu()[k];
            std::vector<double> sync = player.sync()[k];
            std::vector<double> paint = player.paint()[k];
            std::vector<double> wall = player.wall()[k];
            // The last round's Finish is the season's end, apart from the weekly closes.
            if (static_cast<Kind>(k) == Kind::RoundFinish && !cpu.empty()) {
                state.counters["seasonEnd_ms"] = cpu.back();
                state.counters["seasonEndWall_ms"] = wall.back();
                wall.pop_back();
                if (mode == Mode::Windows) {
                    state.counters["seasonEndSync_ms"] = sync.back();
                    state.counters["seasonEndPaint_ms"] = paint.back();
                }
                cpu.pop_back();
                sync.pop_back();
                paint.pop_back();
            }
            const std::string name = kKindNames[k];
            state.counters[name + "_ms"] = median(cpu);
            state.counters[name + "Wall_ms"] = median(wall);
            if (mode == Mode::Windows) {
                state.counters[name + "Sync_ms"] = median(sync);
                state.counters[name + "Paint_ms"] = median(paint);
            }
        }
        state.SetIterationTime(player.total() / 1000);
    }
    stopwatch.report(state);
}

// The match simulations alone; apart, so an instruction count finds it by name (see playSeason).
[[gnu::noinline]] void simulateSeason(const Simulations& count, forms::Random& random) {
    rounds::SlotNames slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = "Club " + std::to_string(i + 1);
    }
    for (int game = 0; game < count.games; ++game) {
        const auto pair = static_cast<std::size_t>(game % 7);
        benchmark::DoNotOptimize(
            rounds::playGame(slots[2 * pair], slots[2 * pair + 1], slots, game % app::kRounds, {}, random));
    }
    match::PlayerMatchLine line;
    for (int run = 0; run < count.engineRuns; ++run) {
        line = match::positionEngine(match::PositionGroup::Midfield, 120, line, random);
    }
    match::RunningScore score;
    const match::MinuteSides sides{1, 2, true, false, 120, true};
    for (int minute = 0; minute < count.clockMinutes; ++minute) {
        match::scoreMinute(random.draw(120), sides, score);
    }
    benchmark::DoNotOptimize(line);
    benchmark::DoNotOptimize(score);
}

// The headless season's match simulations alone, as many as it ran: its simulated matches (Game),
// its position engine runs and its clock minutes (a draw and the minute's scoring each), with the
// ratio of the season to them. Runs after the headless season, which counts them.
void SeasonMatchSimulationsAlone(benchmark::State& state) {
    const Simulations count = g_seasonSimulations;
    if (count.games == 0) {
        state.SkipWithError("the headless season did not run before");
        return;
    }
    const Stopwatch stopwatch;
    forms::Random random;
    random.seed(1);
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        const Cost season = stopwatch.measure([&] { simulateSeason(count, random); });
        state.SetIterationTime(season.cpu.count() / 1000);
        total += season.cpu.count();
        ++runs;
    }
    // Over the floor the program reports, its runs' mean (Google Benchmark's time of a manual-time
    // benchmark). The season's CPU holds the kernel's flushes of the week's files, which the floor has
    // none of.
    if (total > 0) {
        state.counters["x_season_headless"] = g_headlessSeason / (total / runs);
    }
    stopwatch.report(state);
}

// The draft camp's OK; apart, so an instruction count finds it by name (see playSeason).
[[gnu::noinline]] void loadDraft(Game& game) {
    game.run("click frmDraftCamp.cmdOK");
}

// The draft camp's OK, which loads the draft (career_to_afl.vsc up to it, headless, then drawn). The new
// view's windows are painted once before the click, as a player has seen them, so that the click times the
// draft's load and its own paint, not the first paint of the windows already up.
void DraftLoad(benchmark::State& state, Mode mode) {
    const fs::path script = fs::path(VELTRICK_SCENARIOS) / "career_to_afl.vsc";
    const Stopwatch stopwatch;
    for (auto _ : state) {
        Game game(state, Mode::Headless);
        if (!game.runUntil(script, "click frmDraftCamp.cmdOK")) {
            break;
        }
#ifdef VELTRICK_HAVE_GUI
        if (mode == Mode::Windows) {
            game.session().attachView(sharedView());
            game.run("expect shown frmDraftCamp");
            sharedView().act("frmDraftCamp", [] {}, forms::input::Cause::Player);
        }
#endif
        const Cost load = stopwatch.measure([&] { loadDraft(game); });
        if (!game.run("expect shown frmDraft") || !game.run("expect frmDraft.cmdPick = Begin Draft")) {
            break;
        }
        state.SetIterationTime(load.cpu.count() / 1000);
        state.counters["wall_ms"] = load.wall.count();
    }
    stopwatch.report(state);
}

// The career's file, in the session's working folder.
constexpr const char* kCareerFile = "career1.qzs";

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
    const Stopwatch stopwatch;
    Medians medians;
    // Gone, so that only the saves can have written it again.
    fs::remove(kCareerFile);
    for (auto _ : state) {
        bool saved = false;
        const Cost save = stopwatch.measure([&] { registry.dispatch([&] { saved = files::Save(); }); });
        if (!bench::holds(state, saved ? bench::fileDiffers(kCareerFile, files::careerFileContents())
                                       : "the save failed")) {
            break;
        }
        state.SetIterationTime(save.cpu.count() / 1000);
        medians.add(save);
    }
    medians.report(state);
    stopwatch.report(state);
}

// The floor of a save: the same bytes written to a new file, flushed, renamed over the old one and
// the folder flushed, as every whole-file write of the game must.
void SaveBareWrite(benchmark::State& state) {
    Game game(state, Mode::Headless);
    twoWeeks(game);
    const std::string contents = files::careerFileContents();
    const Stopwatch stopwatch;
    // Gone, so that only the writes can have made it.
    fs::remove("bare.qzs");
    Medians medians;
    for (auto _ : state) {
        const Cost write = stopwatch.measure([&] {
            const int file = ::open("bare.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            benchmark::DoNotOptimize(::write(file, contents.data(), contents.size()));
            ::fsync(file);
            ::close(file);
            ::rename("bare.tmp", "bare.qzs");
            const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::fsync(folder);
            ::close(folder);
        });
        if (!bench::holds(state, bench::fileDiffers("bare.qzs", contents))) {
            break;
        }
        state.SetIterationTime(write.cpu.count() / 1000);
        medians.add(write);
    }
    medians.report(state);
    stopwatch.report(state);
}

// Load Career from the start screen, the career saved after two rounds, clicked through the runner: the
// timed click holds the runner reading its line and, with windows, the view's sync and paint after it.
void Load(benchmark::State& state, Mode mode) {
    Game game(state, mode);
    twoWeeks(game);
    const Stopwatch stopwatch;
    Medians medians;
    for (auto _ : state) {
        if (!game.run("click frmMain.cmdExit") || !game.run("file career1.qzs")) {
            break;
        }
        const Cost load = stopwatch.measure([&] { game.run("click frmStart.cmdLoad"); });
        if (!game.run("expect shown frmMain") || !game.run("expect frmMain.lblMatches = 2")) {
            break;
        }
        state.SetIterationTime(load.cpu.count() / 1000);
        medians.add(load);
    }
    medians.report(state);
    stopwatch.report(state);
}

// PLAY from the career screen, up to the round's window up and painted, with a screen reader listening or
// with none: what the game makes for a screen reader alone (the names, what is told) is made only while one
// listens. Each run from a new career, listened to from just before the click. Offscreen, no bridge takes
// the events Qt makes: what the game sends is counted on a bus by gui.program.events_sent.
void RoundOpens(benchmark::State& state, bool listened) {
#ifdef VELTRICK_HAVE_GUI
    const Stopwatch stopwatch;
    Medians medians;
    for (auto _ : state) {
        Game game(state, Mode::Windows);
        newCareer(game);
        gui::listenAsScreenReader(listened);
        const Cost play = stopwatch.measure([&] { game.run("click frmMain.cmdPlay"); });
        gui::listenAsScreenReader(false);
        if (!game.run("expect shown frmMatchRound")) {
            break;
        }
        state.SetIterationTime(play.cpu.count() / 1000);
        medians.add(play);
    }
    medians.report(state);
    stopwatch.report(state);
#else
    state.SkipWithError("built without the Qt view");
#endif
}

// One reading of each clock: the CPU clock's is what Stopwatch takes off, the steady clock's what the
// view's sync and paint timers keep in their figures, two readings around each sync and each paint.
void ClockReading(benchmark::State& state, bool cpu) {
    for (auto _ : state) {
        if (cpu) {
            benchmark::DoNotOptimize(cpuNow());
        } else {
            benchmark::DoNotOptimize(std::chrono::steady_clock::now());
        }
    }
}

#ifdef VELTRICK_HAVE_GUI
// A program from its start to its first painted window (bench/coldstart.cpp), as a child process: its
// CPU time from the kernel's account of it, its wall time from the fork to its end. What went wrong, empty
// when the child told its first paint and ended with status 0: a child that ends before it paints (the
// game can end from its first screen) would otherwise time a start no player sees.
std::string coldStart(const char* program, Cost& cost) {
    std::array<int, 2> told{};
    if (::pipe2(told.data(), O_CLOEXEC) != 0) {
        return "no pipe for the child's output";
    }
    const auto wall = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(told[1], STDOUT_FILENO);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ::execl(VELTRICK_COLDSTART, VELTRICK_COLDSTART, program, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(told[1]);
    if (child < 0) {
        ::close(told[0]);
        return "the child could not be started";
    }
    std::string output;
    std::array<char, 256> chunk{};
    for (ssize_t got = 0; (got = ::read(told[0], chunk.data(), chunk.size())) != 0;) {
        if (got > 0) {
            output.append(chunk.data(), static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            break;
        }
    }
    ::close(told[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const auto elapsed = std::chrono::steady_clock::now() - wall;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child did not end with status 0";
    }
    const std::string painted = gui::kFirstPaintLine;
    if (output.size() < painted.size() ||
        output.compare(output.size() - painted.size(), painted.size(), painted) != 0) {
        return "the child ended with status 0 without telling its first paint";
    }
    const auto time = [](const timeval& t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    cost = {time(usage.ru_utime) + time(usage.ru_stime), elapsed};
    return {};
}

double g_bareColdStart = 0;
double g_textColdStart = 0;

// The cold start of the game against a bare Qt program showing one window, medians of both; and against
// the same window showing a line of text, whose start includes the font system's.
void ColdStart(benchmark::State& state, const char* program) {
    Medians medians;
    std::vector<double> cpu;
    for (auto _ : state) {
        Cost start;
        std::string failure = coldStart(program, start);
        if (!failure.empty()) {
            failure = std::string("coldstart ") + program + ": " + failure;
        }
        if (!bench::holds(state, failure)) {
            break;
        }
        state.SetIterationTime(start.cpu.count() / 1000);
        medians.add(start);
        cpu.push_back(start.cpu.count());
    }
    medians.report(state);
    if (std::string_view(program) == "bare") {
        g_bareColdStart = median(cpu);
    } else if (std::string_view(program) == "text") {
        g_textColdStart = median(cpu);
    } else {
        if (g_bareColdStart > 0) {
            state.counters["x_bare"] = median(cpu) / g_bareColdStart;
        }
        if (g_textColdStart > 0) {
            state.counters["x_text"] = median(cpu) / g_textColdStart;
        }
    }
}
#endif

// Each benchmark gives its own time (CPU) for a fixed number of runs, fewer in a brief run (benchMain.h).
template <int Runs>
void timedRuns(benchmark::internal::Benchmark* registered) {
    registered->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(Runs));
}

}  // namespace

BENCHMARK_CAPTURE(ClockReading, steady, false);
BENCHMARK_CAPTURE(ClockReading, cpu, true);
#ifdef VELTRICK_HAVE_GUI
BENCHMARK_CAPTURE(ColdStart, bare, "bare")->Apply(timedRuns<15>);
BENCHMARK_CAPTURE(ColdStart, text, "text")->Apply(timedRuns<15>);
BENCHMARK_CAPTURE(ColdStart, game, "game")->Apply(timedRuns<15>);
#endif
BENCHMARK_CAPTURE(Season, headless, Mode::Headless)->Apply(timedRuns<1>);
BENCHMARK(SeasonMatchSimulationsAlone)->Apply(timedRuns<20>);
BENCHMARK_CAPTURE(Season, windows, Mode::Windows)->Apply(timedRuns<1>);
BENCHMARK_CAPTURE(SeasonActions, headless, Mode::Headless)->Apply(timedRuns<1>);
BENCHMARK_CAPTURE(SeasonActions, windows, Mode::Windows)->Apply(timedRuns<1>);
BENCHMARK_CAPTURE(DraftLoad, headless, Mode::Headless)->Apply(timedRuns<1>);
BENCHMARK_CAPTURE(DraftLoad, windows, Mode::Windows)->Apply(timedRuns<1>);
BENCHMARK(SaveBareWrite)->Apply(timedRuns<200>);
BENCHMARK_CAPTURE(Save, headless, Mode::Headless)->Apply(timedRuns<200>);
BENCHMARK_CAPTURE(Save, windows, Mode::Windows)->Apply(timedRuns<200>);
BENCHMARK_CAPTURE(Load, headless, Mode::Headless)->Apply(timedRuns<50>);
BENCHMARK_CAPTURE(Load, windows, Mode::Windows)->Apply(timedRuns<50>);
BENCHMARK_CAPTURE(RoundOpens, listened, true)->Apply(timedRuns<20>);
BENCHMARK_CAPTURE(RoundOpens, quiet, false)->Apply(timedRuns<20>);
