// The records screen: its figures, its buttons and how it closes over the award screens it shows.
#include "career/frmRecords.h"

#include "forms/input.h"
#include "season/seasonGame.h"

#include <gtest/gtest.h>

namespace {

// Drives the records screen as it stands when opened over the career screen: both shown, the
// career screen disabled. The fixture sets up that state, and its click also checks that the press
// was accepted, so a refused button fails the test at once. Award screens open beside the records
// and close on their own, while the OK of the records hands the career screen back.
struct Records : seasontest::Game {
    Records() {
        run([this] {
            registry.show("frmMain");
            registry.show("frmRecords");
            registry.disable("frmMain");
        });
    }
    void click(std::string_view screen, std::string_view control) {
        EXPECT_EQ(forms::input::click(registry, screen, control), "") << screen << "." << control;
    }
};

TEST(FrmRecords, ANewCareerShowsEveryLevelsFiguresAtZero) {
    Records game;
    const career::FrmRecords& records = career::frmRecords();
    EXPECT_EQ(records.lblHeading.caption(), "CAREER STATISTICS AND RECORDS");
    EXPECT_EQ(records.lblLevel.caption(), "Level:");
    EXPECT_EQ(records.lblName.caption(), "PLAYER NAME");
    for (const char* level : {"Local", "Regional", "State", "AFL"}) {
        // Label names are put together from level and statistic, so renaming either part breaks
        // the lookup.
        for (std::string_view stat : career::kCareerStats) {
            EXPECT_EQ(game.label(std::string("frmRecords.lbl") + level + std::string(stat)).caption(), "0");
        }
    }
    EXPECT_EQ(records.lblLevelHeadings[1].caption(), "Local Firsts");
    EXPECT_EQ(records.lblStatTitles[8].caption(), "B.O.G.'s:");
}

TEST(FrmRecords, EachColumnsAwardsButtonShowsItsLevelsScreenOnce) {
    Records game;
    game.click("frmRecords", "cmdStateAwards");
    // The second press must be accepted while the award screen is already up, and a single OK must
    // still be enough to hide it.
    game.click("frmRecords", "cmdStateAwards");
    EXPECT_TRUE(game.shown("frmStateAwards"));
    EXPECT_TRUE(game.shown("frmRecords"));
    game.click("frmStateAwards", "cmdOK");
    EXPECT_FALSE(game.shown("frmStateAwards"));
    EXPECT_TRUE(game.shown("frmRecords"));
    EXPECT_TRUE(game.registry.find("frmRecords")->enabled());
    game.click("frmRecords", "cmdLocalAwards");
    game.click("frmRecords", "cmdRegionalAwards");
    EXPECT_TRUE(game.shown("frmLocalAwards"));
    EXPECT_TRUE(game.shown("frmRegionalAwards"));
}

TEST(FrmRecords, OKGivesTheCareerScreenBackAndLeavesAnAwardScreenUp) {
    Records game;
    game.click("frmRecords", "cmdAFLAwards");
    // The career screen is enabled at this point even though an award screen is still open; that
    // one waits for its own OK.
    game.click("frmRecords", "cmdOK");
    EXPECT_FALSE(game.shown("frmRecords"));
    EXPECT_TRUE(game.shown("frmAFLAwards"));
    EXPECT_TRUE(game.registry.find("frmMain")->enabled());
    game.click("frmAFLAwards", "cmdOK");
    EXPECT_FALSE(game.shown("frmAFLAwards"));
}

}  // namespace
