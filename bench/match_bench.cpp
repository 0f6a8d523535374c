// The cost of one quarter of the player's match: the quarter press and the clock's thirty minutes.
#include "benchMain.h"
#include "forms/controls.h"
#include "forms/input.h"
#include "forms/registry.h"
#include "match/constants.h"
#include "match/frmMatch.h"
#include "screens/screens.h"

#include <benchmark/benchmark.h>

#include <array>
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

// The clubs' scores, which every minute of a quarter can add to.
std::array<forms::Label*, 4> clubScores(match::FrmMatch& match) {
    return {&match.lblGoalsOne, &match.lblBehindsOne, &match.lblGoalsTwo, &match.lblBehindsTwo};
}

// What went wrong with the clubs' scores after a quarter, empty when they are what one quarter from nil can
// give: in each of its minutes a goal and a behind at most, for each club, or the player's own score and one.
std::string scoresOfOneQuarter(match::FrmMatch& match) {
    const double most = match::kMinutesPerQuarter + match.lblGoals.number() + match.lblBehinds.number() + 1;
    for (const forms::Label* score : clubScores(match)) {
        if (score->number() > most) {
            return "the clubs' scores grew past one quarter's (" + score->caption() + ")";
        }
    }
    return {};
}

// One iteration's work, what the benchmark times: the first quarter of a fresh match, played to its end.
// What was refused, empty when nothing was. Apart, so an instruction count finds it by name.
[[gnu::noinline]] std::string playQuarter(forms::ScreenRegistry& registry, match::FrmMatch& match) {
    // Every quarter is the first of a fresh match, so the player's line and the clubs' scores never grow
    // without bound. These eight writes are timed with it: pausing the timer in every iteration reads the
    // CPU clock, which can cost more than they do.
    for (forms::Label* field : {&match.lblQuarter, &match.lblDisposals, &match.lblGoals, &match.lblBehinds}) {
        field->setCaption("0");
    }
    for (forms::Label* score : clubScores(match)) {
        score->setCaption("0");
    }

    std::string refused = forms::input::click(registry, "frmMatch", "cmdStart");
    for (int minute = 0; minute < match::kMinutesPerQuarter; ++minute) {
        std::string tick = forms::input::tick(registry, "frmMatch", "tmrMatch");
        if (!tick.empty()) {
            refused = std::move(tick);
        }
    }
    return refused;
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

    bench::FirstAndLastIteration ends;
    for (auto _ : state) {
        std::string refused = playQuarter(registry, match);
        if (!ends.holds(state, [&] { return quarterPlayed(match, refused); })) {
            break;
        }
    }
    if (state.error_occurred()) {
        return;
    }
    // A quarter starts from nil whatever the last one left: one more, untimed, from scores no quarter
    // reaches, must end with one quarter's. A brief run plays too few quarters for their sum to show.
    for (forms::Label* score : clubScores(match)) {
        score->setCaption("1000");
    }
    const std::string refused = playQuarter(registry, match);
    bench::holds(state, refused.empty() ? scoresOfOneQuarter(match) : "the quarter was refused: " + refused);
}

BENCHMARK_CAPTURE(oneQuarter, Midfield, "Centre")->Apply(bench::twiceWhenBrief);
BENCHMARK_CAPTURE(oneQuarter, FullBack, "Full Back")->Apply(bench::twiceWhenBrief);
BENCHMARK_CAPTURE(oneQuarter, FullForward, "Full Forward")->Apply(bench::twiceWhenBrief);

}  // namespace
