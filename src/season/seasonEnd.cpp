// The season end's steps over the career's fields, in their order.
#include "season/seasonEnd.h"

#include "app/shape.h"
#include "career/overallRating.h"
#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/random.h"
#include "forms/registry.h"
#include "season/awards.h"
#include "season/constants.h"
#include "season/historyFiles.h"
#include "season/newspaperStory.h"
#include "season/seasonEnd_table.h"
#include "season/storyText.h"

#include <string>

namespace season {

namespace {

forms::Label& label(std::string_view path) {
    return forms::fieldAs<forms::Label>(path);
}

forms::ProgressBar& bar(std::string_view path) {
    return forms::fieldAs<forms::ProgressBar>(path);
}

void GrandFinalStory() {
    const std::string one = label("frmMatchRound.lblTeamOne").caption();
    const std::string two = label("frmMatchRound.lblTeamTwo").caption();
    const std::string winner(grandFinalWinner(one, label("frmMatchRound.lblPointsOne").number(), two,
                                              label("frmMatchRound.lblPointsTwo").number()));
    showStory(fillIn(kGrandFinalHeadline, {{"winner", winner}}),
              fillIn(kGrandFinalStory,
                     {{"winner", winner}, {"league", label("frmMain.lblLeague").caption()}, {"one", one}, {"two", two}}));
}

void keepBest(std::string_view record, std::string_view season) {
    forms::Label& best = label(record);
    const forms::Label& figure = label(season);
    if (best.number() < figure.number()) {
        best.setCaption(figure.caption());
    }
}

void SeasonBestRecord() {
    const std::string league = label("frmMain.lblLeague").caption();
    for (const SeasonBest& row : kSeasonBests) {
        if (row.league == league) {
            keepBest(row.mostDisposals, "frmMain.lblDisposals");
            keepBest(row.mostGoals, "frmMain.lblGoals");
        }
    }
}

void SeasonGrowth() {
    // Two draws every season end, whatever the age; replays rely on both being made.
    forms::Random& random = forms::random();
    random.reseed();
    const int early = random.draw(kEarlyGrowthMost);
    random.reseed();
    const int late = random.draw(kLateGrowthMost);
    const int growth = growthAtAge(label("frmMain.lblAge").number(), early, late);
    if (growth == 0) {
        return;
    }
    for (std::string_view field : {"frmMain.lblHeight", "frmMain.lblWeight"}) {
        forms::Label& figure = label(field);
        figure.setCaption(forms::plainText(figure.number() + growth));
    }
}

void OverallRating() {
    const career::Skills skills{
        .kicking = label("frmMain.lblKicking").number(),
        .handballing = label("frmMain.lblHandballing").number(),
        .tackling = label("frmMain.lblTackling").number(),
        .marking = label("frmMain.lblMarking").number(),
        .running = label("frmMain.lblRunning").number(),
    };
    label("frmMain.lblOverall").setCaption(career::overallRatingText(skills));
}

// The position dialog is not modal: the season end goes on while it waits for the player.
void PositionOffer() {
    const double age = label("frmMain.lblAge").number();
    std::string_view question;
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

void fillBars(std::span<const std::string_view> bars, std::string_view overall, int parts, forms::Colour overallColour) {
    for (std::string_view path : bars) {
        bar(path).setValue(kFullBar);
    }
    int sum = 0;
    for (std::string_view path : bars) {
        sum += bar(path).value();
    }
    forms::ProgressBar& average = bar(overall);
    average.setValue(static_cast<int>(forms::toNumber(forms::formatNumber(static_cast<double>(sum) / parts, "##0"), overall)));
    for (std::string_view path : bars) {
        bar(path).setCaption(forms::plainText(bar(path).value()));
    }
    average.setCaption(forms::plainText(average.value()));
    for (std::string_view path : bars) {
        bar(path).setForeColour(kBarColour);
    }
    average.setForeColour(overallColour);
}

void SeasonEndReset() {
    label("frmMain.lblBrownlow").setCaption("0");
    label("frmMain.lblBrownlowEligible").setCaption("Y");
    forms::fieldAs<forms::Button>("frmMain.cmdPlay").setBackColour(kPlayButtonGrey);
    label("frmMain.lblInjury").setCaption("-1");
    label("frmMain.lblSuspension").setCaption("-1");
    fillBars(kGearBars, "frmMain.pbGearOverall", static_cast<int>(kGearBars.size()), kOverallBarColour);
    fillBars(kConditionBars, "frmMain.pbHealthOverall", static_cast<int>(kConditionBars.size()), kOverallBarColour);
    for (std::string_view slot : app::kSlotWords) {
        for (std::string_view tally : kTallyFields) {
            label("frmLadderStats.lbl" + std::string(slot) + std::string(tally)).setCaption("0");
        }
    }
}

}  // namespace

std::string_view grandFinalWinner(std::string_view teamOne, double pointsOne, std::string_view teamTwo, double pointsTwo) {
    return pointsOne > pointsTwo ? teamOne : teamTwo;
}

int growthAtAge(double age, int early, int late) {
    if (age >= kEarlyGrowthFirstAge && age <= kEarlyGrowthLastAge && age == static_cast<int>(age)) {
        return early;
    }
    if (age >= kLateGrowthFirstAge && age <= kLateGrowthLastAge && age == static_cast<int>(age)) {
        return late;
    }
    return 0;
}

void SeasonEnd() {
    GrandFinalStory();
    SeasonBestRecord();
    Awards();
    WriteHistoryFiles();
    SeasonGrowth();
    OverallRating();
    PositionOffer();
    SeasonEndReset();
}

}  // namespace season
