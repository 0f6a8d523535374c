// The contract review: the season's band, the branch tables and their steps over the career's fields.
#include "season/contractReview.h"

#include "app/sharedFields.h"
#include "career/frmMain.h"
#include "career/skills.h"
#include "contracts/frmContracts.h"
#include "contracts/leagueMovement.h"
#include "forms/controls.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "season/constants.h"
#include "season/leagueMovements.h"
#include "season/newspaperStory.h"

#include <array>

namespace season {

namespace {

bool agePasses(AgeTest test, double age) {
    switch (test) {
        case AgeTest::Any:
            return true;
        case AgeTest::BelowRetirement:
            return age < kRetirementAge;
        case AgeTest::FromRetirement:
            return age >= kRetirementAge;
    }
    return false;
}

void tellStory(const LeagueMoveStory& story) {
    const career::FrmMain& main = career::frmMain();
    const std::string name = main.lblName.caption();
    const std::string club = main.lblTeam.caption();
    const std::string position = main.lblPosition.caption();
    showStory(name + std::string(story.headlineSuffix), leagueMoveText(story, name, club, position), story.masthead);
}

void storyAndTitle(const ReviewBranch& branch) {
    if (branch.story != nullptr) {
        tellStory(*branch.story);
    }
    if (!branch.offersTitle.empty()) {
        contracts::frmContracts().lblTitle.setCaption(std::string(branch.offersTitle));
    }
}

void Retirement() {
    // The career screen's commands a retirement disables, in this order.
    career::FrmMain& main = career::frmMain();
    for (forms::Button* command :
         {&main.cmdPlay, &main.cmdContract, &main.cmdSponsorship, &main.cmdHealth, &main.cmdTraining, &main.cmdStore}) {
        command->setEnabled(false);
    }
}

void runAction(ReviewAction action) {
    switch (action) {
        case ReviewAction::StayInLeague:
            StayInLeague();
            return;
        case ReviewAction::Draft:
            Draft();
            return;
        case ReviewAction::Promotion:
            Promotion();
            SkillReset();
            return;
        case ReviewAction::Demotion:
            Demotion();
            SkillReset();
            return;
        case ReviewAction::Retirement:
            Retirement();
            return;
    }
}

void ContractReview() {
    const career::FrmMain& main = career::frmMain();
    app::playButton().setEnabled(false);
    const double average = main.lblMatchRatingAverage.number();
    const double goals = main.lblGoals.number();
    const ReviewBranch* branch = reviewBranch(seasonBand(average, goals), main.lblLeague.caption(), main.lblAge.number());
    if (branch == nullptr) {
        return;
    }
    forms::messageBox(std::string(branch->message));
    if (branch->storyAfterAction) {
        // The move's own steps (the skills put back) come first here; the story and title follow.
        runAction(branch->action);
        storyAndTitle(*branch);
        return;
    }
    storyAndTitle(*branch);
    runAction(branch->action);
}

}  // namespace

bool goodSeason(double average, double goals) {
    return (average > kGoodAverageWithGoals && goals > kGoodGoalsWithAverage) || average > kGoodAverageAlone ||
           goals > kGoodGoalsAlone;
}

SeasonBand seasonBand(double average, double goals) {
    if (goodSeason(average, goals)) {
        return SeasonBand::Good;
    }
    return average > kPoorAverageAtMost ? SeasonBand::Middle : SeasonBand::Poor;
}

const ReviewBranch* reviewBranch(SeasonBand band, std::string_view league, double age) {
    if (band == SeasonBand::Middle) {
        return &kMiddleSeasonBranch;
    }
    const auto& branches = band == SeasonBand::Good ? std::span<const ReviewBranch>(kGoodSeasonBranches)
                                                    : std::span<const ReviewBranch>(kPoorSeasonBranches);
    for (const ReviewBranch& branch : branches) {
        if (branch.league == league && agePasses(branch.age, age)) {
            return &branch;
        }
    }
    return nullptr;
}

std::string leagueMoveText(const LeagueMoveStory& story, std::string_view name, std::string_view club,
                           std::string_view position) {
    std::string text;
    text.append(club).append(story.opening).append(position).append(", ").append(name);
    text.append(story.middle).append(name).append(story.closing);
    return text;
}

void ContractReviewStep() {
    if (app::contractCountdownField().number() >= 1) {
        StayInLeague();
        return;
    }
    ContractReview();
}

void ResumeContractReview() {
    // Only a career saved at a season's end whose contract was over, with PLAY held back, stopped in its
    // review: its offers were on the contract screen, which the career file does not keep.
    if (app::roundsCompleted() != app::kRounds || app::contractCountdownField().number() >= 1 ||
        app::playButton().enabled()) {
        return;
    }
    const career::FrmMain& main = career::frmMain();
    if (!main.cmdContract.enabled()) {
        Retirement();
        return;
    }
    if (app::league() == app::League::State &&
        goodSeason(main.lblMatchRatingAverage.number(), main.lblGoals.number())) {
        Draft();
        return;
    }
    contracts::redrawLeagueOffers();
}

void SkillReset() {
    career::resetSkillsToSetup();
}

}  // namespace season
