// The camp screen pressed as a player presses it, with scripted draws.
#include "draft/frmDraftCamp.h"

#include "career/frmMain.h"
#include "career/frmSetup.h"
#include "draft/campTests_table.h"
#include "forms/input.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "screens/screens.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

class FrmDraftCamp : public testing::Test, protected testgame::Game {
protected:
    FrmDraftCamp() {
        seed(1);
        career::FrmMain& main = career::frmMain();
        main.lblName.setCaption("Sam Lee");
        // Go to Draft! saves the career under its name.
        career::frmSetup().txtCareer.setText("camp");
        main.lblRunning.setCaption("150");
        main.lblOverall.setCaption("120");
        main.lblMatchRatingAverage.setCaption("6.8");
        registry.dispatch([this] { registry.show("frmDraftCamp"); });
    }
    // One press: the jitter's size and sign, then the stage's own draw.
    void press(std::initializer_list<int> buckets) {
        draws(buckets);
        EXPECT_EQ(forms::input::click(registry, "frmDraftCamp", "cmdStart"), "");
        EXPECT_FALSE(registry.random().hasQueued());
    }
    draft::FrmDraftCamp& camp() { return draft::frmDraftCamp(); }

    // The camp's end writes the draft's fixture into the game's folder.
    testgame::TemporaryFolder folder{"draft"};
};

TEST_F(FrmDraftCamp, OpensWithItsDesignAndThePlayersNameBesideADisabledCareerScreen) {
    EXPECT_EQ(camp().lblName.caption(), "Sam Lee");
    EXPECT_EQ(camp().lblTest.caption(), "-1");
    EXPECT_EQ(camp().cmdStart.caption(), "Begin Camp");
    EXPECT_EQ(camp().lblComments.caption(), "Camp not yet started...");
    EXPECT_FALSE(camp().cmdOK.visible());
    EXPECT_FALSE(career::frmMain().enabled());
}

TEST_F(FrmDraftCamp, TheFirstPressRunsTheIntroductionAndLiftsEveryRankToOne) {
    registry.enable("frmMain");
    press({1, 1, 2});
    EXPECT_FALSE(career::frmMain().enabled());
    EXPECT_EQ(camp().lblTest.caption(), "0");
    EXPECT_EQ(camp().lblActivity.caption(), "Introduction");
    EXPECT_EQ(camp().cmdStart.caption(), "Next Session");
    EXPECT_EQ(camp().lblComments.caption(), draft::kWelcomes[1]);
    EXPECT_EQ(camp().lblUnit.caption(), "(Seconds)");
    EXPECT_EQ(camp().lblResult.caption(), "0");
    EXPECT_EQ(camp().lblRank.caption(), "1");
    for (int test = 1; test <= draft::kCampTestCount; ++test) {
        EXPECT_EQ(camp().boardRank(test).caption(), "1");
    }
    EXPECT_EQ(camp().lblRankAverage.caption(), "1");
    EXPECT_FALSE(camp().lblRankAverage.visible());
}

TEST_F(FrmDraftCamp, TheSprintRecordWithANegativeJitterIsHeldAtRankOne) {
    career::frmMain().lblMatchRatingAverage.setCaption("7.2");
    career::frmMain().lblOverall.setCaption("200");
    press({1, 1, 1});
    press({3, 2, 5});
    EXPECT_EQ(camp().lblActivity.caption(), "20m Sprint");
    EXPECT_EQ(camp().lblUnit.caption(), "Seconds");
    EXPECT_EQ(camp().lblResult.caption(), "2.76");
    EXPECT_EQ(camp().boardResult(1).caption(), "2.76");
    EXPECT_EQ(camp().lblRank.caption(), "1");
    EXPECT_EQ(camp().boardRank(1).caption(), "1");
    EXPECT_EQ(camp().lblComments.caption(),
              "Sam Lee managed to break the old event record with his time of 2.76! Congratulations to him! We're all "
              "looking forward to seeing how he performs in the upcoming tests.");
}

TEST_F(FrmDraftCamp, ARunningSkillBelow150AlwaysMovesTheRankDownTheBoard) {
    career::frmMain().lblRunning.setCaption("149");
    career::frmMain().lblOverall.setCaption("50");
    press({1, 1, 1});
    // Size 3, sign drawn negative but forced positive: base rank 70 becomes 73, then 70.
    press({3, 2, 1});
    EXPECT_EQ(camp().lblResult.caption(), "4");
    EXPECT_EQ(camp().lblRank.caption(), "70");
    EXPECT_EQ(camp().boardRank(1).caption(), "70");
    // 70 and five ranks of 1: 75 / 6 = 12.5, which goes up.
    EXPECT_EQ(camp().lblRankAverage.caption(), "13");
}

TEST_F(FrmDraftCamp, AnOverallAbove200DrawsNoResultAndTheBoardTakesTheTextsThatStand) {
    career::frmMain().lblOverall.setCaption("201");
    press({1, 1, 1});
    press({1, 1});
    EXPECT_EQ(camp().boardResult(1).caption(), "0");
    EXPECT_EQ(camp().boardRank(1).caption(), "1");
}

TEST_F(FrmDraftCamp, AWholeCampEndsInTheCampRankAndItsAssessment) {
    // Average 6.8 and overall 120: the second row of the first half; roll 3 gives base rank 64 in every test.
    press({1, 1, 1});
    for (int test = 1; test <= 6; ++test) {
        press({1, 1, 3});
    }
    EXPECT_EQ(camp().boardResult(1).caption(), "3.86");
    EXPECT_EQ(camp().boardResult(6).caption(), "12.15");
    EXPECT_EQ(camp().boardRank(6).caption(), "65");
    EXPECT_FALSE(camp().cmdOK.visible());
    press({2, 1});
    EXPECT_EQ(camp().lblActivity.caption(), "Conclusion");
    EXPECT_EQ(camp().lblUnit.caption(), "(Seconds)");
    EXPECT_EQ(camp().lblResult.caption(), "0");
    EXPECT_EQ(camp().lblRank.caption(), "65");
    EXPECT_TRUE(camp().lblRankAverage.visible());
    EXPECT_TRUE(camp().lblRankAverage2.visible());
    EXPECT_EQ(camp().lblComments.caption(), "Sam Lee" + std::string(draft::kAssessments[0].text));
    EXPECT_FALSE(camp().cmdStart.enabled());
    EXPECT_TRUE(camp().cmdOK.visible());
    // Neither a click nor Enter starts a ninth press.
    EXPECT_NE(forms::input::click(registry, "frmDraftCamp", "cmdStart"), "");
    forms::input::keyPress(registry, "frmDraftCamp", forms::kKeyEnter);
    EXPECT_EQ(camp().lblTest.caption(), "7");

    EXPECT_EQ(forms::input::click(registry, "frmDraftCamp", "cmdOK"), "");
    EXPECT_FALSE(camp().shown());
    EXPECT_EQ(camp().lblRank.caption(), "65");
    EXPECT_TRUE(registry.find("frmDraft")->shown());
}

}  // namespace
