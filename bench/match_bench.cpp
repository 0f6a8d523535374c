// The cost of one quarter of the player's match: the quarter press and the clock's thirty minutes.
#include "screens/screens.h"
#include "benchMain.h"
#include "forms/controls.h"
#include "forms/input.h"
#include "forms/registry.h"
#include "match/frmMatch.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void careerField(const std::string& field, const std::string& text) {
    forms::fieldAs<forms::Label>("frmMain." + field).setCaption(text);
}

// What went wrong with a quarter's press and thirty ticks, empty when they played the first quarter
// to its end, which stops the clock.
std::string quarterPlayed(match::FrmMatch& match, const std::string& refused) {
    if (!refused.empty()) {
        return "the quarter was refused: " + refused;
    }
    if (match.lblQuarter.caption() != "1" || match.tmrMatch.enabled()) {
        return "the press and thirty ticks did not play the first quarter to its end";
    }
    return {};
}

void oneQuarter(benchmark::State& state, const char* position) {
    forms::ScreenRegistry registry;
    forms::ScreenRegistry::Scope scope(registry);
    app::registerScreens(registry);
    registry.random().seed(1);
    careerField("lblName", "Jack Smith");
    careerField("lblTeam", "Gisborne");
    careerField("lblPosition", position);
    careerField("lblOverall", "150");
    careerField("lblInjury", "-1");
    careerField("lblSuspension", "-1");
    forms::fieldAs<forms::Label>("frmLadderStats.lblFirst").setCaption("Gisborne");
    forms::fieldAs<forms::Label>("frmLadderStats.lblSixteenth").setCaption("Rosebud");
    match::FrmMatch& match = match::frmMatch();
    match.lblTeamOne.setCaption("Gisborne");
    match.lblTeamTwo.setCaption("Rosebud");
    registry.show("frmMatch");

    bench::FirstIteration first;
    for (auto _ : state) {
        // Every quarter is the first of a fresh match, so the line and the score never grow without bound.
        // These four writes are timed with it: pausing the timer in every iteration reads the CPU clock,
        // which can cost more than they do.
        match.lblQuarter.setCaption("0");
        match.lblDisposals.setCaption("0");
        match.lblGoals.setCaption("0");
        match.lblBehinds.setCaption("0");

        std::string refused = forms::input::click(registry, "frmMatch", "cmdStart");
        for (int minute = 0; minute < 30; ++minute) {
            std::string tick = forms::input::tick(registry, "frmMatch", "tmrMatch");
            if (!tick.empty()) {
                refused = std::move(tick);
            }
        }
        if (!first.holds(state, [&] { return quarterPlayed(match, refused); })) {
            break;
        }
    }
}

BENCHMARK_CAPTURE(oneQuarter, Midfield, "Centre");
BENCHMARK_CAPTURE(oneQuarter, FullBack, "Full Back");
BENCHMARK_CAPTURE(oneQuarter, FullForward, "Full Forward");

}  // namespace
