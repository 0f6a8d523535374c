// The round screen: the record of the week's eight matches, the hidden live panel, Start Next Match and Finish.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"
#include "round/constants.h"
#include "round/matchRow.h"

#include <array>
#include <string>

namespace rounds {

class FrmMatchRound : public forms::Form {
public:
    FrmMatchRound();
    bool hasLoadHandler() const override { return true; }
    void Form_Load() override;

    // Row n of the round record, 1 to 8.
    MatchRow& row(int n) { return rows[static_cast<std::size_t>(n - 1)]; }

    forms::Label lblLeague;
    forms::Label lblTitle;
    forms::Frame Frame3;
    forms::Line Line1;
    MatchRows rows;
    forms::Button cmdStart;
    forms::Button cmdOK;
    forms::Timer tmrMatch;

    // The live panel, on which Game plays a simulated match; never on show.
    forms::Label lblT1;
    forms::Label lblT2;
    forms::Label lblGoalsOne;
    forms::Label lblBehindsOne;
    forms::Label lblGoalsTwo;
    forms::Label lblBehindsTwo;
    forms::Label Label16;
    forms::Label lblTime;
    forms::Label lblQuarter;
    std::array<forms::Label, kQuarters> lblG1;  // lblG11 .. lblG14
    std::array<forms::Label, kQuarters> lblB1;  // lblB11 .. lblB14
    std::array<forms::Label, kQuarters> lblG2;  // lblG21 .. lblG24
    std::array<forms::Label, kQuarters> lblB2;  // lblB21 .. lblB24
    forms::Label lblP1;
    forms::Label lblP2;
    forms::Label lblRound;
    forms::Label lblMatch;

    void cmdStart_Click();
    void cmdOK_Click();
    // Plays the simulated match named on the live panel.
    void Game();
    // Fills the finals weeks' pairings from the finals group of the fixture file.
    void Change3();
    // Appends the next finals group to the fixture file at the Finish of rounds 22 to 25.
    void Finals();

private:
    void rowStep(int n);
    void endOfClick();
    void colourNamesAtLoad();
    void resetLivePanel();
    std::array<forms::Label*, 2> namesOf(int n);
};

FrmMatchRound& frmMatchRound();

// The player's match, at its Finish: its break scores and points into row lblMatch + 1 of the round
// record (the match screen's lblMatch), text for text, side One to side One. A row number outside the
// round's eight rows copies nothing.
void copyPlayersMatchResult();

}  // namespace rounds
