// The age decline: the table's rows by age, and a round's losses on the career's fields.
#include "season/ageDecline.h"

#include "seasonGame.h"

#include <gtest/gtest.h>

namespace {

// The lookup is compared by address, so it must hand back the table's own row, and null for an age
// below the first row.
TEST(AgeDeclineTable, RowsRunFromTwentyEightAndTheLastHoldsForEveryOlderAge) {
    EXPECT_EQ(season::ageLosses(27), nullptr);
    EXPECT_EQ(season::ageLosses(14), nullptr);
    // Taken by reference: a copied row would have a different address from the one the lookup
    // returns.
    for (const season::AgeLosses& row : season::kAgeDecline) {
        EXPECT_EQ(season::ageLosses(row.fromAge), &row) << row.fromAge;
    }
    // One row a year from 28 to 45, none skipped.
    for (std::size_t row = 1; row < season::kAgeDecline.size(); ++row) {
        EXPECT_EQ(season::kAgeDecline[row].fromAge, season::kAgeDecline[row - 1].fromAge + 1);
    }
    EXPECT_EQ(season::kAgeDecline.front().fromAge, 28);
    // Ages past the end of the table get its last row, not null.
    EXPECT_EQ(season::ageLosses(50), &season::kAgeDecline.back());
    EXPECT_EQ(season::ageLosses(60), &season::kAgeDecline.back());
}

// A career with known values to lose from: four skills at 30, running at 80, bars at 100. The
// overalls are set as well, so that a change to them would show.
struct Decline : seasontest::Game {
    Decline() {
        run([this] { registry.create("frmMain"); });
        for (const char* skill : {"lblKicking", "lblHandballing", "lblMarking", "lblTackling"}) {
            set(std::string("frmMain.") + skill, "30");
        }
        set("frmMain.lblRunning", "80");
        set("frmMain.lblOverall", "77");
        for (const char* path : {"frmMain.pbFitness", "frmMain.pbHealth", "frmMain.pbStamina", "frmMain.pbHealthOverall"}) {
            bar(path).setValue(100);
        }
    }
    // Runs one decline at the given age. Nothing is reset between calls, so losses add up.
    void at(const char* age) {
        set("frmMain.lblAge", age);
        run([] { season::AgeDecline(); });
    }
    std::vector<int> bars() {
        return {bar("frmMain.pbFitness").value(), bar("frmMain.pbHealth").value(), bar("frmMain.pbStamina").value()};
    }
};

TEST(AgeDecline, TwentySevenLosesNothing) {
    Decline game;
    game.at("27");
    EXPECT_EQ(game.bars(), (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(game.label("frmMain.lblKicking").caption(), "30");
}

TEST(AgeDecline, ThirtyLosesItsRowAndLeavesTheOverallsAlone) {
    Decline game;
    game.at("30");
    // The row for 30 takes 5, 6 and 7 from the bars, 4 from a skill and 8 from running.
    EXPECT_EQ(game.bars(), (std::vector<int>{95, 94, 93}));
    EXPECT_EQ(game.label("frmMain.lblKicking").caption(), "26");
    EXPECT_EQ(game.label("frmMain.lblTackling").caption(), "26");
    EXPECT_EQ(game.label("frmMain.lblRunning").caption(), "72");
    EXPECT_EQ(game.bar("frmMain.pbHealthOverall").value(), 100);
    EXPECT_EQ(game.label("frmMain.lblOverall").caption(), "77");
}

TEST(AgeDecline, ThirtyTwoLosesOnlyTwoFitness) {
    Decline game;
    game.at("32");
    // Fitness loses 2 here against 5 at 30, while health and stamina lose more (9 and 10), so a
    // row cannot be worked out from its neighbours.
    EXPECT_EQ(game.bars(), (std::vector<int>{98, 91, 90}));
    EXPECT_EQ(game.label("frmMain.lblMarking").caption(), "23");
    EXPECT_EQ(game.label("frmMain.lblRunning").caption(), "66");
}

TEST(AgeDecline, NothingStopsAtZero) {
    Decline game;
    game.at("40");
    // A loss of 50 from 30 and one of 100 from 80 both end at -20.
    EXPECT_EQ(game.label("frmMain.lblKicking").caption(), "-20");
    EXPECT_EQ(game.label("frmMain.lblRunning").caption(), "-20");
    game.at("44");
    // The declines at 40 and 44 together take 150, 151 and 152 from bars that began at 100.
    EXPECT_EQ(game.bars(), (std::vector<int>{-50, -51, -52}));
}

}  // namespace
