// A career profile and a finished match, arranged as the screens hold them when Finish is pressed.
#pragma once

#include "forms/controls.h"
#include "forms/input.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "match/frmMatch.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace match {

class FinishGame : public ::testing::Test, public testgame::Game {
protected:
    FinishGame() {
        seed(11);
        // The round screen is made while no fixture round is due, so its load reads no file.
        set("frmMain.lblMatches", "26");
        registry.create("frmMatchRound");
        set("frmMain.lblName", "Jack Smith");
        set("frmMain.lblTeam", "Gisborne");
        set("frmMain.lblPosition", "Rover");
        set("frmMain.lblLeague", "Local Reserves");
        set("frmMain.lblAge", "20");
        set("frmMain.lblMatches", "3");
        set("frmMain.lblInjury", "-1");
        set("frmMain.lblSuspension", "-1");
        set("frmMain.lblKicking", "50");
        set("frmMain.lblHandballing", "50");
        set("frmMain.lblMarking", "50");
        set("frmMain.lblTackling", "50");
        set("frmMain.lblRunning", "50");
        set("frmTeam.lblTeam", "Gisborne");
        for (std::string_view bar : {"pbBoots", "pbJumper", "pbShorts", "pbOther", "pbGearOverall", "pbFitness",
                                     "pbHealth", "pbStamina", "pbHealthOverall"}) {
            setBar(bar, 100);
        }
    }
    forms::ProgressBar& bar(std::string_view name) { return forms::fieldAs<forms::ProgressBar>("frmMain." + std::string(name)); }
    void setBar(std::string_view name, int value) {
        bar(name).setValue(value);
        bar(name).setCaption(std::to_string(value));
    }

    // The match screen as the last siren leaves it: the clubs, the player's line and the final score.
    FrmMatch& finishedMatch(std::string_view disposals = "10", std::string_view goals = "1", std::string_view behinds = "1",
                            std::string_view rating = "5.0") {
        FrmMatch& match = frmMatch();
        match.lblTeamOne.setCaption("Gisborne");
        match.lblTeamTwo.setCaption("Rosebud");
        match.lblDisposals.setCaption(std::string(disposals));
        match.lblGoals.setCaption(std::string(goals));
        match.lblBehinds.setCaption(std::string(behinds));
        match.lblMatchRating.setCaption(std::string(rating));
        match.lblMatch.setCaption("0");
        match.cmdStart.setEnabled(false);
        match.cmdOK.setVisible(true);
        registry.show("frmMatch");
        registry.disable("frmMatchRound");
        return match;
    }

    // A week with no life event and no lottery.
    void quietWeek() { draws({7, 1, 1}); }

    void finish() {
        ASSERT_EQ(forms::input::click(registry, "frmMatch", "cmdOK"), "");
        EXPECT_FALSE(registry.random().hasQueued()) << "every scripted draw is used";
    }
};

}  // namespace match
