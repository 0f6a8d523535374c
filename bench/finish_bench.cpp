// The cost of a whole Finish of the player's match: settlement, records, stories, incidents, the club
// record, wear, the week's event, limits, the overall rating and the score into the round's row.
#include "benchMain.h"
#include "forms/controls.h"
#include "forms/input.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "match/frmMatch.h"
#include "screens/screens.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Closes every box at once and turns every question down, keeping nothing.
class QuietPrompts : public forms::Prompts {
public:
    void message(const std::string&, const std::string&) override {}
    forms::Answer question(const std::string&, const std::string&, forms::Icon, forms::Answer) override {
        return forms::Answer::No;
    }
    std::optional<std::string> openFile(const std::string&) override { return std::nullopt; }
};

void set(const std::string& field, const std::string& text) {
    forms::fieldAs<forms::Label>(field).setCaption(text);
}

// A standout match (27 disposals, 7 goals), so the vote and best-on-ground draws run, and out-counters
// that let the incident draw run too: the longest road through a Finish.
void wholeFinish(benchmark::State& state) {
    forms::ScreenRegistry registry;
    forms::ScreenRegistry::Scope scope(registry);
    QuietPrompts prompts;
    app::registerScreens(registry);
    registry.setPrompts(&prompts);
    registry.random().seed(1);
    // The round screen is made while no fixture round is due, so its load reads no file.
    set("frmMain.lblMatches", "26");
    registry.create("frmMatchRound");
    set("frmMain.lblMatches", "3");
    set("frmMain.lblName", "Jack Smith");
    set("frmMain.lblTeam", "Gisborne");
    set("frmMain.lblPosition", "Full Forward");
    set("frmTeam.lblTeam", "Gisborne");
    match::FrmMatch& match = match::frmMatch();
    match.lblTeamOne.setCaption("Gisborne");
    match.lblTeamTwo.setCaption("Rosebud");
    match.lblDisposals.setCaption("27");
    match.lblGoals.setCaption("7");
    match.lblBehinds.setCaption("4");
    match.lblMatchRating.setCaption("8.4");
    match.lblMatch.setCaption("3");
    match.cmdStart.setEnabled(false);
    match.cmdOK.setVisible(true);

    // Each Finish starts from the same out-counters and a shown match screen. Setting them is timed with
    // it: pausing the timer in every iteration reads the CPU clock, which can cost more than they do.
    // A whole Finish adds the match's seven goals to the career's and closes the match screen, so after
    // the n-th the career holds 7 n goals more than before the first.
    forms::Label& careerGoals = forms::fieldAs<forms::Label>("frmMain.lblGoals");
    const double goalsBefore = careerGoals.number();
    double finishes = 0;
    const auto finished = [&](const std::string& refused) -> std::string {
        if (!refused.empty()) {
            return "the Finish was refused: " + refused;
        }
        if (registry.find("frmMatch")->shown() || careerGoals.number() != goalsBefore + 7 * finishes) {
            return "the Finish left the match screen up or did not add its seven goals to the career";
        }
        return {};
    };
    bench::FirstAndLastIteration ends;
    for (auto _ : state) {
        set("frmMain.lblInjury", "-3");
        set("frmMain.lblSuspension", "-3");
        registry.show("frmMatch");
        const std::string refused = forms::input::click(registry, "frmMatch", "cmdOK");
        ++finishes;
        if (!ends.holds(state, [&] { return finished(refused); })) {
            break;
        }
    }
    registry.setPrompts(nullptr);
}

BENCHMARK(wholeFinish)->Apply(bench::twiceWhenBrief);

}  // namespace
