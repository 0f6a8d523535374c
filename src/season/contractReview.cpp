// The contract review: the season's band, the branch tables and their steps over the career's fields.
#include "season/contractReview.h"

#include "career/careerFields.h"
#include "career/frmMain.h"
#include "career/frmNewspaper.h"
#include "career/skills.h"
#include "contracts/clubs_table.h"
#include "contracts/frmContracts.h"
#include "contracts/leagueMovement.h"
#include "forms/controls.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "season/constants.h"
#include "season/leagueMovements.h"
#include "season/sponsorOffers.h"

#include <algorithm>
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
    career::showStory({.headline = name + std::string(story.headlineSuffix),
                       .text = leagueMoveText(story, name, club, position),
                       .masthead = std::string(story.masthead)},
                      career::UnderThePage::LeaveCareerScreen);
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
    career::frmMain().cmdPlay.setEnabled(false);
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
    if (contracts::frmContracts().lblMatches.number() >= 1) {
        StayInLeague();
        return;
    }
    ContractReview();
}

namespace {

// What the close did at a season's end whose contract was over, told from what the career file keeps:
// none when the career was not saved so.
enum class Resumed { None, Retired, DraftCamp, Offers };

bool playsForALocalFirstsClub() {
    return std::ranges::find(contracts::kLocalFirstsClubs, career::frmMain().lblTeam.caption()) != contracts::kLocalFirstsClubs.end();
}

Resumed resumedReview() {
    if (career::roundsCompleted() != app::kRounds || contracts::frmContracts().lblMatches.number() >= 1 ||
        career::frmMain().cmdPlay.enabled()) {
        return Resumed::None;
    }
    const career::FrmMain& main = career::frmMain();
    // Only the retirement disables the Contract command.
    if (!main.cmdContract.enabled()) {
        return Resumed::Retired;
    }
    // A State league and a good season are also what a Local Firsts player's promotion leaves: his club
    // is still the Local Firsts club whose contract ended, where a State player's is a State club.
    if (career::league() == app::League::State &&
        goodSeason(main.lblMatchRatingAverage.number(), main.lblGoals.number()) && !playsForALocalFirstsClub()) {
        return Resumed::DraftCamp;
    }
    return Resumed::Offers;
}

}  // namespace

void ResumeContractReview() {
    // Its offers were on the contract screen, which the career file does not keep.
    switch (resumedReview()) {
    case Resumed::None:
        return;
    case Resumed::Retired:
        Retirement();
        return;
    case Resumed::DraftCamp:
        // The title the draft branch wrote; the load gave the State league's.
        contracts::frmContracts().lblTitle.setCaption(
            std::string(reviewBranch(SeasonBand::Good, "State", 0)->offersTitle));
        Draft();
        return;
    case Resumed::Offers:
        contracts::redrawLeagueOffers();
        return;
    }
}

bool LoadedCareerGoesOn() {
    if (career::frmMain().cmdPlay.enabled()) {
        return true;
    }
    const career::FrmMain& main = career::frmMain();
    // The sponsorship screen's close gives PLAY back in a window.
    if (isSponsorshipWindow(career::roundsCompleted())) {
        return main.cmdSponsorship.enabled();
    }
    switch (resumedReview()) {
    case Resumed::None:
        return false;
    case Resumed::Retired:
    case Resumed::DraftCamp:
        return true;
    case Resumed::Offers:
        // Offers come only for one of the four leagues, and the State league's from the home state.
        return career::league().has_value() &&
               (career::league() != app::League::State || contracts::stateLeagueClubs(main.lblState.caption()));
    }
    return false;
}

void SkillReset() {
    career::resetSkillsToSetup();
}

}  // namespace season
