// The career screen: the career profile and every command of the week.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

#include <array>

namespace career {

// Holds the controls of the career screen as public members, so other screens read and write them
// directly. The newspaper page reads lblDraft before it will close, and the position dialog writes
// lblPosition, which makes these labels working state as well as display. The command handlers are
// private except Team Details. Other code reaches the screen through frmMain(), or by the name
// "frmMain" when it locks or releases it.
class FrmMain : public forms::Form {
public:
    FrmMain();
    bool hasLoadHandler() const override { return true; }
    void Form_Load() override;
    // The key code arrives by value, so this handler can act on a key but cannot change it for the
    // caller, unlike Form_KeyPress on the newspaper page.
    void Form_KeyDown(int keyCode, int shift) override;

    // The gear bars and the condition bars in the order the game goes through them; each group's overall
    // bar (pbGearOverall, pbHealthOverall) is the group's average.
    std::array<forms::ProgressBar*, 4> gearBars() { return {&pbBoots, &pbJumper, &pbShorts, &pbOther}; }
    // Leaves out pbHealthOverall, so an average taken over the array never counts its own result.
    // The pointers refer to members of this form and must not outlive it.
    std::array<forms::ProgressBar*, 3> conditionBars() { return {&pbFitness, &pbHealth, &pbStamina}; }

    // PLAY runs Team Details first, so the club screen's copy of the club is current for the match.
    void cmdTeamDetails_Click();

    forms::Label lblHeading;

    forms::Frame fraProfile;
    forms::Label lblNameCaption;
    forms::Label lblName;
    forms::Label lblTeamCaption;
    forms::Label lblTeam;
    forms::Label lblStateCaption;
    forms::Label lblState;
    forms::Label lblHeightCaption;
    forms::Label lblHeight;
    forms::Label lblHeightUnit;
    forms::Label lblWeightCaption;
    forms::Label lblWeight;
    forms::Label lblWeightUnit;
    forms::Label lblPositionCaption;
    forms::Label lblPosition;
    forms::Label lblAgeCaption;
    forms::Label lblAge;
    forms::Label lblLeagueCaption;
    forms::Label lblLeague;
    forms::Label lblKickingCaption;
    forms::Label lblKicking;
    forms::Label lblHandballingCaption;
    forms::Label lblHandballing;
    forms::Label lblTacklingCaption;
    forms::Label lblTackling;
    forms::Label lblMarkingCaption;
    forms::Label lblMarking;
    forms::Label lblRunningCaption;
    forms::Label lblRunning;
    forms::Label lblOverallCaption;
    forms::Label lblOverall;

    forms::Frame fraSeason;
    forms::Label lblMatchesCaption;
    forms::Label lblMatches;
    forms::Label lblDisposalsCaption;
    forms::Label lblDisposals;
    forms::Label lblGoalsCaption;
    forms::Label lblGoals;
    forms::Label lblBehindsCaption;
    forms::Label lblBehinds;
    forms::Label lblMostDisposalsCaption;
    forms::Label lblMostDisposals;
    forms::Label lblMostGoalsCaption;
    forms::Label lblMostGoals;
    forms::Label lblAverageDisposalsCaption;
    forms::Label lblAverageDisposals;
    forms::Label lblAverageGoalsCaption;
    forms::Label lblAverageGoals;
    forms::Label lblBOGsCaption;
    forms::Label lblBOGs;
    forms::Label lblMatchesPlayed;
    forms::Label lblBrownlow;
    forms::Label lblBrownlowEligible;
    forms::Label lblInjury;
    forms::Label lblSuspension;
    // Read as a number by FrmNewspaper::closePage: any value but 0 keeps the page up. Writing it
    // changes what the player can do, not just what is shown.
    forms::Label lblDraft;

    forms::Frame fraFinances;
    forms::Label lblWagesCaption;
    forms::Label lblWagesDollar;
    forms::Label lblWages;
    forms::Label lblSponsorshipCaption;
    forms::Label lblSponsorshipDollar;
    forms::Label lblSponsorship;
    forms::Label lblOtherIncomeCaption;
    forms::Label lblOtherIncomeDollar;
    forms::Label lblOtherIncome;
    forms::Label lblBankBalanceCaption;
    forms::Label lblBankBalanceDollar;
    forms::Label lblBankBalance;
    forms::Label lblMatchRating;
    forms::Label lblMatchRatingAverage;

    forms::Frame fraGear;
    forms::Label lblBootsCaption;
    // A bar added to this group must also go into gearBars() and raise its array size from 4, or
    // loops over the array will pass it by.
    forms::ProgressBar pbBoots;
    forms::Label lblJumperCaption;
    forms::ProgressBar pbJumper;
    forms::Label lblShortsCaption;
    forms::ProgressBar pbShorts;
    forms::Label lblOtherCaption;
    forms::ProgressBar pbOther;
    forms::Label lblGearOverallCaption;
    forms::ProgressBar pbGearOverall;

    forms::Frame fraHealth;
    forms::Label lblFitnessCaption;
    forms::ProgressBar pbFitness;
    forms::Label lblHealthCaption;
    // One condition among three; the figure for the whole group is pbHealthOverall.
    forms::ProgressBar pbHealth;
    forms::Label lblStaminaCaption;
    forms::ProgressBar pbStamina;
    forms::Label lblHealthOverallCaption;
    forms::ProgressBar pbHealthOverall;

    // Declared in the order the focus moves through them.
    forms::Button cmdTeamDetails;
    forms::Button cmdExit;
    forms::Button cmdAbout;
    forms::Button cmdContract;
    forms::Button cmdSponsorship;
    forms::Button cmdTraining;
    forms::Button cmdStore;
    forms::Button cmdHealth;
    forms::Button cmdRecords;
    // C++ constructs members in the order of declaration, whatever order the constructor's list
    // gives, so moving a button here moves its place in that sequence.
    forms::Button cmdPlay;
    // The league tally's own screen: hidden at design and never shown, so no player reaches it.
    forms::Button cmdLadderStats;

private:
    // Code outside the class cannot call these handlers; only cmdTeamDetails_Click is open to it.
    void cmdExit_Click();
    void cmdAbout_Click();
    void cmdContract_Click();
    void cmdSponsorship_Click();
    void cmdTraining_Click();
    void cmdStore_Click();
    void cmdHealth_Click();
    void cmdRecords_Click();
    void cmdPlay_Click();
    void cmdLadderStats_Click();
};

FrmMain& frmMain();

}  // namespace career
