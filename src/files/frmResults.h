// The fixture and results viewer: one round of the season, its eight matches and the player's line.
#pragma once

#include "files/constants.h"
#include "files/resultsFile.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "round/matchRow.h"

#include <array>
#include <string>
#include <vector>

namespace files {

class FrmResults : public forms::Form {
public:
    FrmResults();

    // Row n of the match panel, 1 to 8.
    rounds::MatchRow& row(int n) { return rows[static_cast<std::size_t>(n - 1)]; }

    forms::Label lblTitle;
    forms::Label lblName;
    forms::Label lblTeam;
    forms::Frame fraIndividual;
    forms::Label lblDisposalsCaption;
    forms::Label lblDisposals;
    forms::Label lblGoalsCaption;
    forms::Label lblGoals;
    forms::Label lblBehindsCaption;
    forms::Label lblBehinds;
    forms::Label lblMatchRatingCaption;
    forms::Label lblMatchRating;
    forms::Label lblPositionCaption;
    forms::Label lblPosition;
    forms::Label lblRoundCaption;
    forms::ScrollBar hsbRound;
    forms::Label lblRound;
    forms::Frame fraMatches;
    forms::Line linColumns;
    rounds::MatchRows rows;
    forms::Button cmdOK;

private:
    void hsbRound_Change();
    void cmdOK_Click();

    // The round fill: the pairings and zeros of a round not yet played, the stored block of one played.
    void fillRound(int round);
    void fillPairings(int round, int rowsUsed, double roundsCompleted);
    void writeNames(const std::vector<std::string>& names);
    void ResultInput(const ResultsBlock& block);
    void Zero();
    void Change3(int round);
    void markClubAndPoints();

    // The 149 labels in the order of a results block.
    std::array<forms::Label*, kBlockValues> blockLabels();
};

FrmResults& frmResults();

}  // namespace files
