// Speed of the round: one simulated match, a round's seven simulated matches clicked on the round screen,
// and the league table's tally of a round with the ladder rebuilt after it.
#include "app/shape.h"
#include "app/sharedFields.h"
#include "benchMain.h"
#include "career/constants.h"
#include "forms/controls.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "round/frmMatchRound.h"
#include "round/game.h"
#include "round/ladder.h"
#include "screens/screens.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

rounds::SlotNames slotNames() {
    rounds::SlotNames slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = "Club " + std::to_string(i + 1);
    }
    return slots;
}

void SimulatedMatch(benchmark::State& state) {
    const rounds::SlotNames slots = slotNames();
    forms::Random random;
    random.seed(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rounds::playGame("Club 3", "Club 14", slots, 0, {}, random));
    }
}
BENCHMARK(SimulatedMatch);

// The whole game's screens in the program's folder, the league's sixteen slots "Club 1" to "Club 16", and
// a fixture file whose round 1 pairs them in slot order, so the player's club (Club 16) stands in row 8
// and each round is seven simulated matches and one hand-over. The round's load reads its pairings only
// when they take the league's clubs, each once.
struct Round {
    Round() : scope(registry) {
        app::registerScreens(registry);
        forms::RecordWriter fixture;
        for (int value = 0; value < 352; ++value) {
            fixture.quoted("Club " + std::to_string(value % app::kClubs + 1));
        }
        forms::writeWholeFile(forms::gamePath("BenchFixture.qzf"), fixture.contents()).value();
        registry.random().seed(1);
        registry.dispatch([] {
            forms::fieldAs<forms::TextBox>("frmSetup.txtCareer").setText("Bench");
            forms::fieldAs<forms::Label>("frmMain.lblTeam").setCaption("Club 16");
            for (int slot = 1; slot <= app::kClubs; ++slot) {
                app::slotField(slot).setCaption("Club " + std::to_string(slot));
            }
        });
    }
    forms::ScreenRegistry registry;
    forms::ScreenRegistry::Scope scope;
};

// What went wrong with a round's seven clicks of Start, empty when each played one of the first seven
// rows and left the player's row 8 unplayed.
std::string sevenPlayed(rounds::FrmMatchRound& screen) {
    if (screen.lblMatch.number() != 7) {
        return "the round screen's seven Starts left its match count at " + screen.lblMatch.caption();
    }
    for (int n = 1; n <= rounds::kMatchRows; ++n) {
        const double points = screen.row(n).lblPointsOne.number() + screen.row(n).lblPointsTwo.number();
        if ((points > 0) != (n <= 7)) {
            return "row " + std::to_string(n) + " of the round is " + (n <= 7 ? "not " : "") + "played";
        }
    }
    return {};
}

// The round screen's load and its seven Starts. Each iteration needs a new screen, so the timer is paused
// around the destroy of the last one, which leaves the clock readings of a pause and a resume in each
// iteration; every iteration's seven Starts are checked in that pause, at no cost to the figure. The destroy
// comes after the handler, since inside one the registry deletes a destroyed screen only once the handler
// has returned, which would be inside the timed part.
void RoundOfSevenSimulatedMatches(benchmark::State& state) {
    Round round;
    for (auto _ : state) {
        round.registry.dispatch([&] {
            forms::registry().show("frmMatchRound");
            auto& screen = rounds::frmMatchRound();
            for (int click = 0; click < 7; ++click) {
                screen.cmdStart.press();
            }
            bench::keep(screen.row(7).lblPointsOne.caption());
        });
        state.PauseTiming();
        // Google Benchmark refuses a resume after an error, which ends the timing itself.
        if (!bench::holds(state, sevenPlayed(rounds::frmMatchRound()))) {
            break;
        }
        round.registry.destroy("frmMatchRound");
        state.ResumeTiming();
    }
}
BENCHMARK(RoundOfSevenSimulatedMatches);

// A played round on the round screen against the league's sixteen slots: each iteration tallies its
// eight matches for both sides and rebuilds the ladder, as every home-and-away Finish does.
void LeagueTallyAndLadder(benchmark::State& state) {
    Round round;
    round.registry.dispatch([] {
        forms::registry().show("frmMatchRound");
        auto& screen = rounds::frmMatchRound();
        for (int n = 1; n <= rounds::kMatchRows; ++n) {
            screen.row(n).lblPointsOne.setCaption(std::to_string(60 + 7 * n));
            screen.row(n).lblPointsTwo.setCaption(std::to_string(100 - 5 * n));
        }
    });
    for (auto _ : state) {
        round.registry.dispatch([] {
            rounds::LadderStats();
            rounds::Ladder();
            bench::keep(forms::fieldAs<forms::Grid>("frmLadder.grdLadder").cell(1, 1));
        });
    }
    // Club 15 beat Club 16 by the widest margin of the round's five home wins, however many times tallied.
    const forms::Grid& ladder = forms::fieldAs<forms::Grid>("frmLadder.grdLadder");
    const std::string top = ladder.cell(1, career::kLadderTeamColumn);
    bench::holds(state, top == "Club 15" ? "" : "the ladder's top after the tallies is \"" + top + "\"");
}
BENCHMARK(LeagueTallyAndLadder);

}  // namespace
