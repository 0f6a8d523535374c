// The week close: the round's counters, the season's end, the weekly steps, the files, and the round ended.
#include "season/weekClose.h"

#include "app/gameFiles.h"
#include "app/lifecycle.h"
#include "app/sharedFields.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "contracts/fixtureFile.h"
#include "files/career.h"
#include "files/resultsFile.h"
#include "forms/controls.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "round/fixture.h"
#include "round/roundClose.h"
#include "season/ageDecline.h"
#include "season/constants.h"
#include "season/contractReview.h"
#include "season/historyFiles.h"
#include "season/seasonEnd.h"
#include "season/sponsorPerk.h"
#include "season/sponsors.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace season {

namespace {

inline constexpr std::string_view kNotFinished = "the round cannot be finished";

// The age decline and the perks move bar values; the captions follow them, with no limit. The two
// overall bars keep the values of their last average, and pbHealthOverall its caption too.
void writeBarCaptions() {
    const auto caption = [](forms::ProgressBar* bar) { bar->setCaption(std::to_string(bar->value())); };
    career::FrmMain& main = career::frmMain();
    for (forms::ProgressBar* bar : main.gearBars()) {
        caption(bar);
    }
    caption(&main.pbGearOverall);
    for (forms::ProgressBar* bar : main.conditionBars()) {
        caption(bar);
    }
}

// What stands in the way of this close's files, if anything: the round's results, the finals week's
// pairings before the finals, the season's end with its histories after the grand final, and the save;
// then what a load of the career saved would ask of the steps ahead of it, up to the season's end. The
// names the close's steps take, the season end's with the noted temporary once read, are left in `named`.
std::optional<app::InTheWay> closeInTheWay(double rounds, app::CareerFiles& named) {
    const bool seasonEnds = rounds::closeEndsSeason(rounds);
    named = career::stepFiles();
    app::CareerFiles withHistories = named;
    withHistories.player = career::historyName();
    if (seasonEnds) {
        named.player = withHistories.player;
    }
    std::optional<app::InTheWay> found = files::savingInTheWay(rounds::closeSteps(rounds), rounds + 1, withHistories);
    // The note that names the earlier attempt's temporary is read from the career file, once that is
    // known to be no obstacle.
    if (!found && seasonEnds) {
        named = seasonEndFiles();
        found = app::inTheWay({app::FileStep::SeasonEnd}, named);
    }
    return found;
}

// The week's close from its first change on, its files and the career's save.
void closeTheWeek(bool seasonEnds, const app::CareerFiles& named) {
    // The round's own step holds the whole close, so that the batch's flush of the folder, when a stopped
    // write unwinds it, is the round's.
    const app::StepRun round(app::FileStep::RoundFinish, named);
    // Every file step can run again from the last career file saved: the finals group replaces what an
    // earlier run of this close wrote, the season's history takes back the section its note in the career
    // file names, the results file is cut back to the round's blocks, and the next season's fixture
    // waits for the career file.
    contracts::FixtureHold nextSeasonFixture;
    // The files the career file needs (the finals group, the histories, the results) go in place with
    // one flush of the folder between them and the career file, so the close waits on one flush where
    // it waited on one a file, and a crash still never leaves the career file on disk ahead of them.
    forms::FolderFlushBatch beforeCareerFile;
    rounds::closeRoundCounters();
    if (seasonEnds) {
        const app::StepRun run(app::FileStep::SeasonEnd, named);
        SeasonEnd();
        ContractReviewStep();
    }
    AgeDecline();
    // The perks come from the sponsors chosen before a window; the offers then see the raised count.
    SponsorPerk();
    Sponsors();
    writeBarCaptions();
    // Whatever a step has shown without waiting (a story, the position dialog, the sponsorship screen)
    // stands over the career screen given back here; only a running draft keeps it disabled.
    app::CareerScreenLock::releaseAtWeekClose();
    // The round's results are kept while its screens still hold them, then the career as the click left it.
    files::Results();
    {
        // The batch's flush of the folder ends the round's own writes.
        const app::StepRun run(app::FileStep::RoundFinish, named);
        // A folder that could not be flushed holds its files all the same, as for each write on its own.
        (void)beforeCareerFile.end();
    }
    if (files::Save()) {
        const app::StepRun run(app::FileStep::SeasonEnd, named);
        nextSeasonFixture.release().value();
    }
    rounds::endRound();
}

}  // namespace

void WeekClose() {
    // Nothing changes, no file and no screen, while a name the close needs is in its way: the player is
    // told which and why, and the same Finish closes the week once it is moved away.
    const double rounds = career::roundsCompleted();
    const bool seasonEnds = rounds::closeEndsSeason(rounds);
    app::CareerFiles named;
    if (const std::optional<app::InTheWay> inTheWay = closeInTheWay(rounds, named)) {
        forms::messageBox(app::refusalText(*inTheWay, kNotFinished));
        return;
    }
    // The results are read if they are there, and kept: grown past any game file, their write would stop
    // the close halfway.
    {
        const app::StepRun run(app::FileStep::RoundFinish, named);
        // The career it saves is loaded beside the fixture, which must carry the season to this week as the
        // load reads it: a fixture that has lost any of it (emptied, cut short, written over) would be saved
        // beside a career that no load takes. The finals draw keeps the body and the groups of the weeks
        // before and puts the next week's behind them, so drawn into such a fixture it would refuse the
        // career for good, the old file put back or not.
        if (const std::optional<std::string> refusal = rounds::careerFixtureRefusal(kNotFinished)) {
            forms::messageBox(*refusal);
            return;
        }
        if (const std::optional<std::string> why = files::resultsGrowthRefusal(static_cast<int>(rounds) + 1)) {
            forms::messageBox(app::refusalText("The career's results file",
                                               career::careerFilePath(app::GameFile::Results).filename().string(),
                                               *why, kNotFinished));
            return;
        }
    }
    // Another user's file put, after the look, under a name the close replaces in a shared folder with the
    // sticky bit stops its write; the system will not let the player take it away. The close stops there
    // as a stopped close does, its files such that the career's last save plays it again, and the game
    // goes on at the start screen with the career's screens, half closed, gone: the load after it says
    // what stands in its way and how to go on.
    if (const std::optional<std::string> stopped =
            app::stoppedByAnotherUsersFile([&] { closeTheWeek(seasonEnds, named); }, "The round could not be finished",
                                           "The career is kept as it was last saved: load it again to go on.")) {
        forms::messageBox(*stopped);
        forms::registry().show("frmStart");
        app::destroyCareerScreens(app::ExitFrom::CareerScreen);
    }
}

}  // namespace season
