// The records screen and the four award screens: their rows, their buttons and how they close.
#include "career/frmRecords.h"

#include "forms/input.h"
#include "season/awardScreen.h"
#include "season/seasonGame.h"

#include <gtest/gtest.h>

namespace {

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
    game.click("frmRecords", "cmdOK");
    EXPECT_FALSE(game.shown("frmRecords"));
    EXPECT_TRUE(game.shown("frmAFLAwards"));
    EXPECT_TRUE(game.registry.find("frmMain")->enabled());
    game.click("frmAFLAwards", "cmdOK");
    EXPECT_FALSE(game.shown("frmAFLAwards"));
}

TEST(AwardScreens, EachShowsItsHeadingAndEveryRowAtZero) {
    struct Case {
        const char* screen;
        const char* heading;
        std::span<const season::AwardRowDesign> rows;
    };
    const Case cases[] = {
        {"frmLocalAwards", "Local Reserves League Awards", season::kLocalAwardRows},
        {"frmRegionalAwards", "Local Firsts League Awards", season::kRegionalAwardRows},
        {"frmStateAwards", "State League Awards", season::kStateAwardRows},
        {"frmAFLAwards", "AFL League Awards", season::kAFLAwardRows},
    };
    Records game;
    for (const Case& c : cases) {
        auto& screen = forms::screen<season::AwardScreen>(c.screen);
        EXPECT_EQ(screen.lblHeading.caption(), c.heading);
        ASSERT_EQ(screen.counters.size(), c.rows.size()) << c.screen;
        for (std::size_t row = 0; row < c.rows.size(); ++row) {
            EXPECT_EQ(screen.titles[row].caption(), c.rows[row].title);
            EXPECT_EQ(game.label(std::string(c.screen) + "." + std::string(c.rows[row].counter)).caption(), "0");
        }
    }
    EXPECT_EQ(season::kLocalAwardRows.size(), 7u);
    EXPECT_EQ(season::kAFLAwardRows.size(), 8u);
}

}  // namespace
