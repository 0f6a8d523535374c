// The week close: the round's counters, the season's end, the weekly steps, the files, and the round ended.
#include "season/weekClose.h"

#include "app/lifecycle.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "contracts/fixtureFile.h"
#include "files/career.h"
#include "files/resultsFile.h"
#include "forms/controls.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "round/roundClose.h"
#include "season/ageDecline.h"
#include "season/constants.h"
#include "season/contractReview.h"
#include "season/seasonEnd.h"
#include "season/sponsorPerk.h"
#include "season/sponsors.h"

#include <array>
#include <string>
#include <string_view>

namespace season {

namespace {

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

}  // namespace

void WeekClose() {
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
    if (career::roundsCompleted() == kSeasonRounds) {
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
    // A folder that could not be flushed holds its files all the same, as for each write on its own.
    (void)beforeCareerFile.end();
    if (files::Save()) {
        nextSeasonFixture.release().value();
    }
    rounds::endRound();
}

}  // namespace season
