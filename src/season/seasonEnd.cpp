// The season end's steps over the career's fields, in their order.
#include "season/seasonEnd.h"

#include "app/shape.h"
#include "career/careerFields.h"
#include "career/constants.h"
#include "career/frmMain.h"
#include "career/frmNewspaper.h"
#include "career/frmRecords.h"
#include "career/purchase.h"
#include "career/skills.h"
#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/random.h"
#include "forms/registry.h"
#include "round/frmLadderStats.h"
#include "round/frmMatchRound.h"
#include "season/awards.h"
#include "season/constants.h"
#include "season/historyFiles.h"
#include "season/seasonEnd_table.h"
#include "season/storyText.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace season {

namespace {

// Takes row 1 of the match round form as the grand final, so it must run while that row still
// holds the final's two clubs and their points.
void GrandFinalStory() {
    const rounds::MatchRow& grandFinal = rounds::frmMatchRound().row(1);
    const std::string one = grandFinal.lblTeamOne.caption();
    const std::string two = grandFinal.lblTeamTwo.caption();
    // The winner comes back as a view into one or two, so it is copied into its own string before
    // it fills both texts.
    const std::string winner(grandFinalWinner(one, grandFinal.lblPointsOne.number(), two, grandFinal.lblPointsTwo.number()));
    career::showStory({.headline = fillIn(kGrandFinalHeadline, {{"winner", winner}}),
                       .text = fillIn(kGrandFinalStory, {{"winner", winner},
                                                         {"league", career::frmMain().lblLeague.caption()},
                                                         {"one", one},
                                                         {"two", two}})},
                      career::UnderThePage::LeaveCareerScreen);
}

// Only a strictly higher figure replaces the record: 26 over 25 is written, 25 against 25 leaves
// it alone. The caption is copied as text, so the record reads just as the career screen does.
void keepBest(forms::Label& best, const forms::Label& figure) {
    if (best.number() < figure.number()) {
        best.setCaption(figure.caption());
    }
}

// Records are kept per league, so a career without a league has no row to compare with and nothing
// is written.
void SeasonBestRecord() {
    const std::optional<app::League> league = career::league();
    if (!league) {
        return;
    }
    career::FrmRecords& records = career::frmRecords();
    const career::FrmMain& main = career::frmMain();
    keepBest(records.record(*league, career::CareerStat::MostDisposals), main.lblDisposals);
    keepBest(records.record(*league, career::CareerStat::MostGoals), main.lblGoals);
}

// One growth figure goes to both height and weight: in the early age range, draws of 3 and 1 add 3
// to each.
void SeasonGrowth() {
    // Two draws every season end, whatever the age; replays rely on both being made.
    forms::Random& random = forms::random();
    random.reseed();
    const int early = random.draw(kEarlyGrowthMost);
    random.reseed();
    const int late = random.draw(kLateGrowthMost);
    career::FrmMain& main = career::frmMain();
    const int growth = growthAtAge(main.lblAge.number(), early, late);
    // Leaving here keeps both captions exactly as they were, instead of rewriting them through
    // plainText.
    if (growth == 0) {
        return;
    }
    for (forms::Label* figure : {&main.lblHeight, &main.lblWeight}) {
        figure->setCaption(forms::plainText(figure->number() + growth));
    }
}

// The position dialog is not modal: the season end goes on while it waits for the player.
void PositionOffer() {
    const double age = career::frmMain().lblAge.number();
    std::string_view question;
    // The age is compared exactly, so each question belongs to a single age, and any other age,
    // fractions included, gets no offer.
    if (age == kMaturePositionOfferAge) {
        question = kMaturePositionQuestion;
    } else if (age == kTwilightPositionOfferAge) {
        question = kTwilightPositionQuestion;
    } else {
        return;
    }
    if (forms::ask(std::string(question), forms::kApplicationTitle, forms::Icon::Critical, forms::Answer::No) ==
        forms::Answer::Yes) {
        forms::registry().show("frmPosition");
    }
}

// Every bar of a group full, then its overall bar the group's average, captions after values, colours last.
void fillBars(std::span<forms::ProgressBar* const> bars, forms::ProgressBar& overall) {
    std::vector<int> values;
    for (forms::ProgressBar* bar : bars) {
        bar->setValue(career::kFullBar);
        // The value is read back from the bar, so the overall average rests on what the bars hold
        // after the fill.
        values.push_back(bar->value());
    }
    overall.setValue(career::barAverage(values));
    for (forms::ProgressBar* bar : bars) {
        bar->setCaption(forms::plainText(bar->value()));
    }
    overall.setCaption(forms::plainText(overall.value()));
    for (forms::ProgressBar* bar : bars) {
        bar->setForeColour(career::kSingleBarColour);
    }
    overall.setForeColour(career::kOverallBarColour);
}

void SeasonEndReset() {
    career::FrmMain& main = career::frmMain();
    main.lblBrownlow.setCaption("0");
    main.lblBrownlowEligible.setCaption("Y");
    main.cmdPlay.setBackColour(career::kPlayButtonGrey);
    main.lblInjury.setCaption("-1");
    main.lblSuspension.setCaption("-1");
    // Gear and condition are filled as separate groups, each with its own overall bar.
    fillBars(main.gearBars(), main.pbGearOverall);
    fillBars(main.conditionBars(), main.pbHealthOverall);
    rounds::FrmLadderStats& stats = rounds::frmLadderStats();
    // Slots count from 1 and fields from 0, which is why the first loop includes its limit and the
    // second stops short of it.
    for (int slot = 1; slot <= app::kClubs; ++slot) {
        for (std::size_t field = 0; field < rounds::kTallyFields; ++field) {
            stats.tally(slot, static_cast<rounds::TallyField>(field)).setCaption("0");
        }
    }
}

}  // namespace

// Level points fall to the second club: 80 to 80 returns teamTwo. The result views one of the
// arguments, so it is valid only as long as their text is.
std::string_view grandFinalWinner(std::string_view teamOne, double pointsOne, std::string_view teamTwo, double pointsTwo) {
    return pointsOne > pointsTwo ? teamOne : teamTwo;
}

// Only whole ages grow. An age of 18.5 is cut to 18 by the cast, fails the equality and gets 0,
// whatever the ranges are.
int growthAtAge(double age, int early, int late) {
    // The bounds are tested before the cast, so only an age already within the range is converted
    // to int.
    if (age >= kEarlyGrowthFirstAge && age <= kEarlyGrowthLastAge && age == static_cast<int>(age)) {
        return early;
    }
    if (age >= kLateGrowthFirstAge && age <= kLateGrowthLastAge && age == static_cast<int>(age)) {
        return late;
    }
    return 0;
}

// The order matters at both ends. Growth comes before the rating refresh, and the reset comes last
// because it clears the Brownlow label and every ladder tally; a new step that reads those must
// stand before it.
void SeasonEnd() {
    GrandFinalStory();
    SeasonBestRecord();
    Awards();
    WriteHistoryFiles();
    SeasonGrowth();
    career::refreshOverallRating();
    PositionOffer();
    SeasonEndReset();
}

}  // namespace season
