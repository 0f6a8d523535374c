// The club screen: the player's club, its season figures and its place on the ladder.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace career {

// Holds the club screen's controls as public members, so code outside writes its labels directly,
// while the click handlers stay private and are reached only through the buttons. Declaration
// order is construction order, with each frame ahead of its labels.
class FrmTeam : public forms::Form {
public:
    FrmTeam();

    forms::Label lblHeading;

    forms::Frame fraInformation;
    forms::Label lblNameCaption;
    forms::Label lblName;
    forms::Label lblTeamCaption;
    forms::Label lblTeam;
    forms::Label lblStateCaption;
    forms::Label lblState;
    forms::Label lblLeagueCaption;
    // More than display: the ladder command looks up its title from this caption.
    forms::Label lblLeague;

    forms::Frame fraStatistics;
    forms::Label lblMatchesCaption;
    forms::Label lblMatches;
    forms::Label lblWinsCaption;
    forms::Label lblWins;
    forms::Label lblLossesCaption;
    forms::Label lblLosses;
    forms::Label lblDrawsCaption;
    forms::Label lblDraws;
    forms::Label lblGoalsCaption;
    forms::Label lblGoals;
    forms::Label lblBehindsCaption;
    forms::Label lblBehinds;
    forms::Label lblPositionCaption;
    // The season rollover sets the six figures above to "0" but does not write this one.
    forms::Label lblPosition;

    forms::Frame fraOperation;
    forms::Label lblOperationHidden;
    forms::Frame fraCoach;
    forms::Label lblCoachHidden;
    forms::Frame fraFinances;
    forms::Label lblFinancesHidden;

    forms::Button cmdCareerDetails;
    forms::Button cmdPlay;
    forms::Button cmdAbout;
    forms::Button cmdLadder;
    forms::Button cmdResults;
    forms::Button cmdExit;
    forms::Button cmdSponsorship;
    // Carries the caption "Training" in spite of its name.
    forms::Button cmdStore;
    forms::Button cmdManagement;
    forms::Button cmdRecords;

private:
    void cmdCareerDetails_Click();
    void cmdAbout_Click();
    void cmdLadder_Click();
    void cmdResults_Click();
    void cmdExit_Click();
};

FrmTeam& frmTeam();

}  // namespace career
