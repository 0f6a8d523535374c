// The match screen: the player's own match of the round, played quarter by quarter, and its record.
#pragma once

#include "forms/controls.h"
#include "forms/family.h"
#include "forms/form.h"
#include "match/constants.h"
#include "match/positionEngine.h"

#include <array>
#include <string>

namespace match {

class FrmMatch : public forms::Form {
public:
    FrmMatch();

    bool hasLoadHandler() const override { return true; }
    void Form_Load() override;

    // Title, break title and the player.
    forms::Label lblTitle;
    forms::Label lblQuarterTitle;
    forms::Label lblName;
    forms::Label lblTeam;
    forms::Label Label9;
    forms::Label lblPosition;

    // The two clubs: names, the break-score table and the points.
    forms::Frame Frame2;
    forms::Label Label19;
    forms::Label Label25;
    forms::Label Label32;
    forms::Label Label39;
    forms::Label Label17;
    forms::Label Label15;
    forms::Label Label23;
    forms::Label Label22;
    forms::Label Label30;
    forms::Label Label29;
    forms::Label Label37;
    forms::Label Label36;
    forms::Label Label8;
    forms::Label lblTeamOne;
    forms::Label lblTeamTwo;
    // The break score of each quarter: lblGoalsOne1 .. lblGoalsOne4, and so on for each column.
    forms::Family<forms::Label, kQuarters> breakGoalsOne;
    forms::Family<forms::Label, kQuarters> breakBehindsOne;
    forms::Family<forms::Label, kQuarters> breakGoalsTwo;
    forms::Family<forms::Label, kQuarters> breakBehindsTwo;
    forms::Label lblPointsOne;
    forms::Label lblPointsTwo;
    forms::Line Line1;
    forms::Line Line2;
    forms::Line Line3;
    forms::Line Line4;
    forms::Line Line5;
    forms::Line Line6;
    forms::Line Line7;
    forms::Line Line8;
    forms::Line Line9;
    forms::Line Line10;
    // The running score and the clock's minute: stores the player never sees.
    forms::Label Label14;
    forms::Label Label2;
    forms::Label lblGoalsOne;
    forms::Label lblBehindsOne;
    forms::Label lblGoalsTwo;
    forms::Label lblBehindsTwo;
    forms::Label Label16;
    forms::Label lblTime;

    // The player's line and the commentary.
    forms::Frame Frame1;
    forms::Label Label4;
    forms::Label lblDisposals;
    forms::Label Label5;
    forms::Label lblGoals;
    forms::Label Label6;
    forms::Label lblBehinds;
    forms::Label Label7;
    forms::Label lblMatchRating;
    forms::Label Label1;
    forms::Label lblComments;

    forms::Button cmdStart;
    forms::Button cmdOK;
    forms::Timer tmrMatch;

    // Hidden stores: the quarter counter and the round's row of this match.
    forms::Label lblQuarter;
    forms::Label lblMatch;

    // The season's award flags and the Brownlow night's working values, unrelated to the match.
    forms::Label lblMVP;
    forms::Label lblBrownlow;
    forms::Label lblMostGoals;
    forms::Label lblColeman;
    forms::Label lblRookie;
    forms::Label lblRisingStar;
    forms::Label lblU21;
    forms::Label lblBestAndFairest;
    forms::Label lblAllStar;
    forms::Label lblVictoria;
    forms::Label lblAustralia;
    forms::Label lblVictoriaMatches;
    forms::Label lblAustraliaMatches;
    forms::Label lblCaptain;
    forms::Label lblBrownlowVotes;
    forms::Label lblBrownlowTopVotes;
    forms::Label lblBrownlowPosition;

    // The quarter press and one minute of the clock, as the player and the clock run them.
    void cmdStart_Click();
    void cmdOK_Click();
    void tmrMatch_Timer();

private:
    // The Finish's stages, in the order cmdOK_Click runs them.
    void OK2();
    int SeasonFiguresUpdate();
    void CareerRecordsUpdate(int bestOnGround);
    void MatchAndSeasonStories(int bestOnGround);
    void CareerMilestoneStories();
    void IncidentDraw();
    void ClubRecordUpdate();
    void BandDevelopment();
    void ExtraWear();
    void BarRefresh();
    void Events();
    void EventsGood();
    void EventsBad();
    void EventsChoice();
    void SkillLimits();
    void OverallRating();
    void ResultCopy();

    void Timer();
    void Quarter();
    void Quarter2();
    void Comments();

    // The break score of quarter 1..4, side One then side Two.
    struct BreakColumn {
        forms::Label& goalsOne;
        forms::Label& behindsOne;
        forms::Label& goalsTwo;
        forms::Label& behindsTwo;
    };
    BreakColumn breakColumn(int quarter);

    PlayerMatchLine readLine() const;
    void writeLine(const PlayerMatchLine& line);
    // The position's engine, run on the line as the screen holds it.
    PlayerMatchLine runEngine(PositionGroup group);
    PlayerMatchLine scaledWholeMatch(PositionGroup group);
    void lastQuarterSwitch();
};

FrmMatch& frmMatch();

}  // namespace match
