// The league table and the ladder: the tally of one side's match, a round of both sides into the slots,
// the "%" and points, and the ladder grid rebuilt and sorted after the round screen's Finish.
#include "round/ladder.h"

#include "forms/textfile.h"
#include "roundGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

namespace {

using rounds::creditMatch;
using rounds::LadderBuild;
using rounds::LeagueTally;
using rounds::PlayedRow;
using rounds::SlotNames;
using rounds::SlotTally;
using roundgame::club;

SlotNames clubSlots() {
    SlotNames slots;
    for (int slot = 1; slot <= 16; ++slot) {
        slots[static_cast<std::size_t>(slot - 1)] = club(slot);
    }
    return slots;
}

TEST(LadderLeagueTally, OneSideGetsExactlyOneResultAndItsPointsBothWays) {
    struct Case {
        double own, opponent;
        SlotTally expected;
    };
    const Case cases[] = {
        {87, 80, {.wins = 1, .pointsFor = 87, .against = 80}},
        {66, 66, {.draws = 1, .pointsFor = 66, .against = 66}},
        {0, 0, {.draws = 1}},
        {9, 10, {.losses = 1, .pointsFor = 9, .against = 10}},     // numbers, not texts
        {100, 99, {.wins = 1, .pointsFor = 100, .against = 99}},
    };
    for (const Case& c : cases) {
        SlotTally tally;
        creditMatch(tally, c.own, c.opponent);
        EXPECT_EQ(tally, c.expected) << c.own << " v " << c.opponent;
    }
}

TEST(LadderLeagueTally, TheSecondNamedSideScoresItsOwnPointsAgainstTheFirstNamed) {
    std::vector<PlayedRow> rows(8);
    rows[2] = {club(9), club(5), 85, 92};
    LeagueTally tally{};
    tally[4] = {.wins = 3, .draws = 0, .losses = 2, .pointsFor = 410, .against = 398};
    const LeagueTally before = tally;
    const auto changed = rounds::tallySide(rows, rounds::Two, clubSlots(), tally);
    EXPECT_EQ(tally[4], (SlotTally{.wins = 4, .draws = 0, .losses = 2, .pointsFor = 502, .against = 483}));
    for (std::size_t slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(changed[slot].any(), slot == 4) << slot;
        if (slot != 4) {
            EXPECT_EQ(tally[slot], before[slot]) << slot;
        }
    }
}

TEST(LadderLeagueTally, NamesMatchExactlyAndEverySlotOfANameIsCredited) {
    SlotNames slots = clubSlots();
    slots[11] = club(3);  // two slots of one name, as "Woodville" in one State league
    const std::vector<PlayedRow> rows = {{club(3), club(4), 70, 60}, {club(5) + " ", "club 6", 50, 40}};
    LeagueTally tally{};
    const auto changed = rounds::tallySide(rows, rounds::One, slots, tally);
    EXPECT_EQ(tally[2], (SlotTally{.wins = 1, .pointsFor = 70, .against = 60}));
    EXPECT_EQ(tally[11], tally[2]);
    EXPECT_FALSE(changed[4].any());  // a trailing space matches no slot
    rounds::tallySide(rows, rounds::Two, slots, tally);
    EXPECT_EQ(tally[3], (SlotTally{.losses = 1, .pointsFor = 60, .against = 70}));
    EXPECT_EQ(tally[5], SlotTally{});  // nor does another letter case
    EXPECT_EQ(std::count_if(changed.begin(), changed.end(), [](const auto& written) { return written.any(); }), 2);
}

TEST(LadderFigures, PercentageHasOneDecimalRoundsHalvesUpAndNeverDividesByZero) {
    struct Case {
        double pointsFor, against;
        const char* text;
    };
    const Case cases[] = {
        {1000, 800, "125.0"},
        {50, 150, "33.3"},
        {0, 80, ".0"},         // below 1: nothing before the point
        {49, 400, "12.3"},     // 12.25, a half, goes up
        {1250, 100, "1250.0"},
        {80, 0, "8000.0"},     // nothing conceded counts as 1
        {0, 0, ".0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rounds::ladderPercentage(c.pointsFor, c.against), c.text) << c.pointsFor << " / " << c.against;
    }
    EXPECT_EQ(rounds::ladderPoints(5, 2), 24);
}

// The round screen among the real screens, with round 1 of a fixture that pairs slot 2m-1 with slot 2m.
struct LadderRound : ::testing::Test, roundgame::Game {
    LadderRound() {
        forms::RecordWriter writer;
        for (int r = 1; r <= 22; ++r) {
            for (int m = 1; m <= 8; ++m) {
                writer.quoted(club((2 * m - 2 + r - 1) % 16 + 1));
                writer.quoted(club((2 * m - 1 + r - 1) % 16 + 1));
            }
        }
        std::ofstream("TestFixture.qzf", std::ios::binary) << writer.contents();
    }
    forms::Grid& ladder() { return forms::fieldAs<forms::Grid>("frmLadder.grdLadder"); }
    std::string figure(int slot, const char* name) {
        return label(roundgame::slotPath(slot, name)).caption();
    }
    void setFigures(int slot, const std::array<const char*, 5>& figures) {
        for (std::size_t f = 0; f < rounds::kTallyFields; ++f) {
            set(roundgame::slotPath(slot, rounds::kTallyWords[f]), figures[f]);
        }
    }
    std::vector<std::string> column(int col) {
        std::vector<std::string> cells;
        for (int row = 1; row <= 16; ++row) {
            cells.push_back(ladder().cell(row, col));
        }
        return cells;
    }
};

TEST_F(LadderRound, AfterRoundOneTheWholeLadderStandsCellByCell) {
    openRound();
    // Row m is slot 2m-1 against slot 2m. Rows 2 and 3 both end 200.0; row 4 is a draw of equals.
    const std::array<std::array<const char*, 2>, 8> points = {{
        {"87", "80"}, {"60", "30"}, {"100", "50"}, {"66", "66"}, {"9", "10"}, {"40", "120"}, {"0", "30"}, {"99", "98"},
    }};
    run([&] {
        for (int n = 1; n <= 8; ++n) {
            round().row(n).lblPointsOne.setCaption(points[static_cast<std::size_t>(n - 1)][0]);
            round().row(n).lblPointsTwo.setCaption(points[static_cast<std::size_t>(n - 1)][1]);
        }
        rounds::LadderStats();
        rounds::Ladder();
    });
    using Row = std::array<const char*, 10>;
    const std::array<Row, 17> expected = {{
        {"Position", "Team",    "Played", "Wins", "Losses", "Draws", "For", "Against", "%",      "Points"},
        {"1st",      "Club 14", "1",      "1",    "0",      "0",     "30",  "0",       "3000.0", "4"},
        {"2nd",      "Club 12", "1",      "1",    "0",      "0",     "120", "40",      "300.0",  "4"},
        {"3rd",      "Club 5",  "1",      "1",    "0",      "0",     "100", "50",      "200.0",  "4"},  // same %, more For
        {"4th",      "Club 3",  "1",      "1",    "0",      "0",     "60",  "30",      "200.0",  "4"},
        {"5th",      "Club 10", "1",      "1",    "0",      "0",     "10",  "9",       "111.1",  "4"},
        {"6th",      "Club 1",  "1",      "1",    "0",      "0",     "87",  "80",      "108.8",  "4"},
        {"7th",      "Club 15", "1",      "1",    "0",      "0",     "99",  "98",      "101.0",  "4"},
        {"8th",      "Club 7",  "1",      "0",    "0",      "1",     "66",  "66",      "100.0",  "2"},  // equal on all
        {"9th",      "Club 8",  "1",      "0",    "0",      "1",     "66",  "66",      "100.0",  "2"},  // keys: slot order
        {"10th",     "Club 16", "1",      "0",    "1",      "0",     "98",  "99",      "99.0",   "0"},
        {"11th",     "Club 2",  "1",      "0",    "1",      "0",     "80",  "87",      "92.0",   "0"},
        {"12th",     "Club 9",  "1",      "0",    "1",      "0",     "9",   "10",      "90.0",   "0"},
        {"13th",     "Club 6",  "1",      "0",    "1",      "0",     "50",  "100",     "50.0",   "0"},
        {"14th",     "Club 4",  "1",      "0",    "1",      "0",     "30",  "60",      "50.0",   "0"},
        {"15th",     "Club 11", "1",      "0",    "1",      "0",     "40",  "120",     "33.3",   "0"},
        {"16th",     "Club 13", "1",      "0",    "1",      "0",     "0",   "30",      ".0",     "0"},
    }};
    for (int row = 0; row < 17; ++row) {
        for (int col = 0; col < 10; ++col) {
            EXPECT_EQ(ladder().cell(row, col), expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)])
                << "cell (" << row << ", " << col << ")";
        }
    }
    EXPECT_EQ(ladder().colWidth(1), 1680);
    EXPECT_EQ(ladder().colWidth(9), 680);
    EXPECT_EQ(ladder().row(), 16);
    EXPECT_EQ(ladder().col(), 0);
    // The record itself is never sorted: slot 9 is still Club 9 with its loss.
    EXPECT_EQ(label("frmLadderStats.lblNinth").caption(), "Club 9");
    EXPECT_EQ(figure(9, "Losses"), "1");
    EXPECT_EQ(figure(9, "Against"), "10");
    // A second rebuild on the same tallies leaves the same grid.
    const auto once = column(1);
    run([] { rounds::Ladder(); });
    EXPECT_EQ(column(1), once);
}

TEST_F(LadderRound, ATallyRewritesOnlyTheFiguresItsTestsPassedAndTheLadderCopiesTheRestAsTheyStand) {
    openRound();
    run([this] {
        // A career file may hold figures in other spellings of the same numbers.
        //                   W      L     D    For     Against
        setFigures(7, {{"7.0", "03", "1", "900", "850"}});  // row 4: a level match, 66 all
        setFigures(1, {{"7.0", "03", "1", "900", "850"}});  // row 1: a win, 87 to 80
        setFigures(2, {{"7.0", "03", "1", "900", "850"}});  // row 1: a loss
        for (int n = 1; n <= 8; ++n) {
            round().row(n).lblPointsOne.setCaption(n == 1 ? "87" : "66");
            round().row(n).lblPointsTwo.setCaption(n == 1 ? "80" : "66");
        }
        rounds::LadderStats();
        rounds::Ladder();
    });
    const std::array<std::array<std::string, 5>, 3> expected = {{
        {"7.0", "03", "2", "966", "916"},
        {"8", "03", "1", "987", "930"},
        {"7.0", "4", "1", "980", "937"},
    }};
    const std::array<int, 3> slots = {7, 1, 2};
    for (std::size_t c = 0; c < slots.size(); ++c) {
        for (std::size_t f = 0; f < rounds::kTallyFields; ++f) {
            EXPECT_EQ(figure(slots[c], std::string(rounds::kTallyWords[f]).c_str()), expected[c][f])
                << "slot " << slots[c] << " " << rounds::kTallyWords[f];
        }
    }
    // The ladder's Wins and Losses columns show the level match's slot exactly as its captions stand.
    const auto teams = column(1);
    const auto row = static_cast<int>(std::find(teams.begin(), teams.end(), club(7)) - teams.begin()) + 1;
    EXPECT_EQ(ladder().cell(row, 3), "7.0");
    EXPECT_EQ(ladder().cell(row, 4), "03");
    EXPECT_EQ(ladder().cell(row, 5), "2");
}

TEST_F(LadderRound, PointsThenPercentageTextThenForDecideTheOrder) {
    run([this] {
        //                   W    L    D    For    Against
        setFigures(1, {{"2", "1", "0", "1000", "999"}});   // 8 points, 100.1
        setFigures(2, {{"3", "0", "0", "500", "700"}});    // 12 points, 71.4
        setFigures(3, {{"2", "1", "0", "1043", "1000"}});  // 8 points, 104.26 shows 104.3
        setFigures(4, {{"2", "1", "0", "1000", "959"}});   // 8 points, 104.28 shows 104.3, less For
        setFigures(5, {{"1", "0", "2", "300", "300"}});    // 8 points by draws, 100.0
        set("frmMain.lblMatches", "2");
        rounds::Ladder();
    });
    const std::vector<std::string> top = {"Club 2", "Club 3", "Club 4", "Club 1", "Club 5"};
    const auto teams = column(1);
    EXPECT_EQ(std::vector<std::string>(teams.begin(), teams.begin() + 5), top);
    EXPECT_EQ(ladder().cell(2, 8), "104.3");
    EXPECT_EQ(ladder().cell(3, 8), "104.3");
    EXPECT_EQ(ladder().cell(1, 2), "3");
    EXPECT_EQ(ladder().cell(1, 9), "12");
}

TEST_F(LadderRound, TheCareerLoadsRebuildCountsTheSavedRoundsAndKeepsPercentWhileSlotOneHasNoPoints) {
    run([this] {
        ladder().setCell(1, 8, "kept");
        setFigures(2, {{"1", "0", "0", "90", "0"}});
        set("frmMain.lblMatches", "24");
        rounds::Ladder(LadderBuild::CareerLoad);
    });
    EXPECT_EQ(ladder().cell(1, 2), "24");
    EXPECT_EQ(ladder().cell(1, 1), "Club 2");
    EXPECT_EQ(ladder().cell(2, 1), "Club 1");
    EXPECT_EQ(ladder().cell(2, 8), "kept");  // the old text moved with slot 1's row, and nothing replaced it
    run([this] {
        setFigures(1, {{"0", "1", "0", "45", "90"}});
        rounds::Ladder(LadderBuild::CareerLoad);
    });
    EXPECT_EQ(ladder().cell(1, 8), "9000.0");
    EXPECT_EQ(ladder().cell(2, 8), "50.0");
}

// The round's Finish: Start Next Match plays every row (the club's match is handed back unscored, as
// its Finish is not part of these tests), and Finish tallies and rebuilds after rounds 1 to 22 only.
struct LadderSeason : LadderRound {
    void playRound() {
        openRound();
        for (int click = 0; click < 9 && round().cmdStart.enabled(); ++click) {
            clickStart();
            if (!registry.find("frmMatchRound")->enabled()) {
                run([this] { registry.enable("frmMatchRound"); });
            }
        }
        run([this] { round().cmdOK.press(); });
    }
    double sum(const char* name) {
        double total = 0;
        for (int slot = 1; slot <= 16; ++slot) {
            total += std::stod(figure(slot, name));
        }
        return total;
    }
};

TEST_F(LadderSeason, TheFinishTalliesEveryHomeAndAwayRoundOnceForBothSides) {
    playRound();
    EXPECT_EQ(column(2), std::vector<std::string>(16, "1"));
    for (int round = 2; round <= 22; ++round) {
        playRound();
    }
    EXPECT_EQ(column(2), std::vector<std::string>(16, "22"));
    for (int slot = 1; slot <= 16; ++slot) {
        EXPECT_EQ(std::stod(figure(slot, "Wins")) + std::stod(figure(slot, "Draws")) + std::stod(figure(slot, "Losses")), 22)
            << slot;
    }
    EXPECT_EQ(sum("Wins"), sum("Losses"));
    EXPECT_EQ(sum("For"), sum("Against"));
    EXPECT_GT(sum("For"), 0);
    // A finals week changes neither the table nor the ladder.
    const double pointsFor = sum("For");
    const auto teams = column(1);
    playRound();
    EXPECT_EQ(sum("For"), pointsFor);
    EXPECT_EQ(column(1), teams);
    EXPECT_EQ(column(2), std::vector<std::string>(16, "22"));
}

}  // namespace
