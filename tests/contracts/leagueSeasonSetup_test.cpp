// Forming a league season with scripted draws: offers and their order, slots, fresh ladder and fixture file.
#include "contracts/leagueSeasonSetup.h"

#include "contracts/frmContracts.h"
#include "forms/controls.h"
#include "forms/textfile.h"
#include "game.h"
#include "round/frmLadderStats.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace contracts;
using rounds::frmLadderStats;
using rounds::TallyField;
using contracts_test::expectedFile;
using contracts_test::Game;
using contracts_test::slurp;

namespace {

// Sixteen offer codes, sixteen seasons, then the slot rotation's k: the order the set-up draws in.
constexpr std::array<int, 16> kCodes = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 6, 5, 4, 3};
// Clubs that share an offer code often differ in seasons: clubs 1 and 7 both draw code 1, but 1
// and 2 seasons. A sort that moved the amounts without their seasons would therefore be noticed.
constexpr std::array<int, 16> kSeasons = {1, 2, 2, 1, 1, 1, 2, 2, 1, 2, 1, 2, 2, 2, 1, 1};

// The queue has to be filled before anything forms the season, as the set-up takes its draws while
// it runs. The rotation k goes in last because the slots are drawn after all offers and seasons.
void scriptSeason(Game& game, int k) {
    for (int code : kCodes) {
        game.draws({code});
    }
    for (int seasons : kSeasons) {
        game.draws({seasons});
    }
    game.draws({k});
}

// Creating frmContracts is what forms the first season, so the career name and the draws must be
// ready before it. The local match count keeps its starting value, which the screen takes as a new
// career.
void newCareer(Game& game, int k, const std::string& career = "Alpha") {
    forms::fieldAs<forms::TextBox>("frmSetup.txtCareer").setText(career);
    scriptSeason(game, k);
    game.registry.create("frmContracts");
}

forms::Grid& ladder() {
    return forms::fieldAs<forms::Grid>("frmLadder.grdLadder");
}

void fillWith(forms::Grid& grid, const std::string& text) {
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            grid.setCell(row, col, text);
        }
    }
}

}  // namespace

TEST(LeagueSeasonSetup, OffersAreSortedHighestFirstEachClubBesideItsOwnDraws) {
    Game game;
    newCareer(game, 5);
    const forms::Grid& offers = frmContracts().grdContracts;
    // The 33 draws are sixteen codes, sixteen seasons and one rotation. An empty queue shows that
    // all of them were taken.
    EXPECT_FALSE(game.registry.random().hasQueued()) << "the set-up draws 33 times";

    std::map<std::string, std::pair<std::string, std::string>> drawnFor;
    for (int club = 0; club < 16; ++club) {
        // The expected pair is worked out from the club's place in the list: club 16, Broadview,
        // draws code 3 and 1 season, so it must show the third amount of the scale wherever the
        // sort puts it.
        drawnFor[std::string(kLocalReservesClubs[club])] = {std::string(kLocalReservesOffers[kCodes[club] - 1]),
                                                            std::to_string(kSeasons[club])};
    }
    EXPECT_EQ(offers.cell(0, 0), "Team");
    EXPECT_EQ(offers.cell(0, 1), "Offer ($)");
    EXPECT_EQ(offers.cell(0, 2), "Seasons");
    EXPECT_EQ(offers.cell(0, 3), "Choice");
    EXPECT_EQ(offers.colWidth(3), 1680);
    std::set<std::string> clubs;
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(offers.cell(row, 0), "Team " + std::to_string(row));
        const std::string club = offers.cell(row, 3);
        ASSERT_TRUE(drawnFor.contains(club)) << club;
        // With sixteen rows and sixteen known names, refusing a repeat is enough to prove that
        // each club appears once.
        EXPECT_TRUE(clubs.insert(club).second) << club;
        EXPECT_EQ(offers.cell(row, 1), drawnFor[club].first) << club;
        EXPECT_EQ(offers.cell(row, 2), drawnFor[club].second) << club;
        if (row > 1) {
            // Sixteen clubs share six amounts, so ties are certain and equal neighbours are
            // allowed. The order within a tie is not tested.
            EXPECT_GE(std::stoi(offers.cell(row - 1, 1)), std::stoi(offers.cell(row, 1))) << "row " << row;
        }
    }
    // Code 5 is the highest amount and code 6 the lowest.
    EXPECT_EQ(offers.cell(1, 1), "4000");
    EXPECT_EQ(offers.cell(16, 1), "1500");
}

// Slot i takes club ((i - 1 + k) mod 16) + 1. With k = 1 slot 15 gets club 16, Broadview, and slot
// 16 wraps to club 1, West Coburg. With k = 16 the list stays in its own order.
TEST(LeagueSeasonSetup, TheRotationPlacesTheListCyclicallyFromClubKPlusOne) {
    for (int k : {1, 16}) {
        Game game;
        newCareer(game, k);
        const SlotOrder slots = readSlotOrder();
        EXPECT_EQ(slots, rotateClubs(kLocalReservesClubs, k));
        if (k == 16) {
            EXPECT_EQ(slots[0], "West Coburg");
            EXPECT_EQ(slots[15], "Broadview");
        } else {
            EXPECT_EQ(slots[0], "Lilydale");
            EXPECT_EQ(slots[14], "Broadview");
            EXPECT_EQ(slots[15], "West Coburg");
        }
    }
}

TEST(LeagueSeasonSetup, LeavesAFreshAlphabeticalLadderWhateverTheGridsHeldBefore) {
    Game game;
    newCareer(game, 9);
    // A later season is formed over the grids of the season before: every cell must be written again.
    forms::Grid& grid = ladder();
    forms::Grid& offers = frmContracts().grdContracts;
    fillWith(grid, "old");
    fillWith(offers, "old");
    scriptSeason(game, 9);
    // The set-up is run directly this time, because the screen already exists and forms a season
    // only when it is created.
    game.registry.dispatch([] { LeagueSeasonSetup(localReservesNewCareer()); });
    for (int row = 0; row < offers.rows(); ++row) {
        for (int col = 0; col < offers.cols(); ++col) {
            // Headings and row labels are included, so the set-up cannot rely on what an earlier
            // season left in them.
            EXPECT_NE(offers.cell(row, col), "old") << row << "," << col;
        }
    }
    const char* alphabetical[] = {"Belmont",      "Berwick", "Broadview", "Frankston", "Gisborne",      "Golden Grove",
                                  "Kangaroo Flat", "Lalor",   "Lilydale",  "Marcellin", "North Coburg", "Rosebud",
                                  "Seaford",      "Spotswood", "West Coburg", "Yarraville"};
    const char* headings[] = {"Position", "Team", "Played", "Wins", "Losses", "Draws", "For", "Against", "%", "Points"};
    for (int col = 0; col < 10; ++col) {
        EXPECT_EQ(grid.cell(0, col), headings[col]);
        // The team column is wider than the others to hold the club names, and the set-up has to
        // set each width itself.
        EXPECT_EQ(grid.colWidth(col), col == 1 ? 1680 : 680);
    }
    const char* places[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th",
                            "9th", "10th", "11th", "12th", "13th", "14th", "15th", "16th"};
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(grid.cell(row, 0), places[row - 1]);
        EXPECT_EQ(grid.cell(row, 1), alphabetical[row - 1]);
        for (int col = 2; col < 10; ++col) {
            EXPECT_EQ(grid.cell(row, col), "0") << row << "," << col;
        }
    }
}

TEST(LeagueSeasonSetup, WritesTheFixtureOfTheDrawnSlotsLast) {
    Game game;
    newCareer(game, 5);
    EXPECT_EQ(slurp(forms::gamePath("AlphaFixture.qzf")), expectedFile("contracts_fixture_k5.qzf"));
    // The tally, the title and the league are not the set-up's to touch.
    EXPECT_EQ(frmLadderStats().tally(1, TallyField::Wins).caption(), "0");
    EXPECT_EQ(frmContracts().lblTitle.caption(), "LOCAL RESERVES CLUB OFFERS");
}

// The match count is compared as text, so "0 " with a trailing space and an empty caption do not
// count as a new career. A missing career name also stops the season, as the fixture would have no
// name to be written under.
TEST(LeagueSeasonSetup, TheScreenFormsNoSeasonForACareerUnderWayOrWithoutAName) {
    struct Case {
        const char* localMatches;
        const char* career;
    };
    for (const Case& c : {Case{"1", "Alpha"}, Case{"0 ", "Alpha"}, Case{"", "Alpha"}, Case{"0", ""}}) {
        Game game;
        forms::fieldAs<forms::Label>("frmRecords.lblLocalMatches").setCaption(c.localMatches);
        forms::fieldAs<forms::TextBox>("frmSetup.txtCareer").setText(c.career);
        game.registry.create("frmContracts");
        EXPECT_EQ(frmContracts().grdContracts.cell(1, 3), "") << c.localMatches << "/" << c.career;
        EXPECT_EQ(frmLadderStats().slot(1).caption(), "First");
        // The working folder is the game's own temporary one, so an empty folder proves that no
        // fixture was written.
        EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
    }
}

TEST(LeagueSeasonSetup, RunsWithAnotherLeaguesSettingsAndSteps) {
    Game game;
    // A count other than "0" keeps the screen from forming a season when it is created, so the
    // slots and the draws below belong to the set-up under test alone.
    forms::fieldAs<forms::Label>("frmRecords.lblLocalMatches").setCaption("3");
    forms::fieldAs<forms::TextBox>("frmSetup.txtCareer").setText("Beta");
    game.registry.create("frmContracts");
    // These become the previous slots given to the slot rule: West Coburg in slot 1 and Broadview
    // in slot 16.
    writeSlotOrder(rotateClubs(kLocalReservesClubs, 16));

    // The slot rule below captures this list by reference, so it must live until the set-up has
    // run.
    ClubList clubs{};
    const std::array<std::string_view, 16> names = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8",
                                                    "A9", "A10", "A11", "A12", "A13", "A14", "A15", "A16"};
    std::copy(names.begin(), names.end(), clubs.begin());
    SeasonSettings settings{
        .offerScale = {"12000", "16000", "20000", "24000", "28000", "32000"},
        .seasonsRange = 3,
        .clubs = clubs,
        // Slot i takes the club that slot 17 - i had: the slots of the season before, turned round.
        .slotRule = [&clubs](const ClubList&, const SlotOrder& previous) {
            SlotOrder slots;
            for (int slot = 0; slot < 16; ++slot) {
                // Both names are joined so that one caption proves both inputs arrived: slot 1
                // reads "A16/Broadview", the last club of the new list and the last slot of the
                // season before.
                slots[slot] = std::string(clubs[15 - slot]) + "/" + previous[15 - slot];
            }
            return slots;
        },
        .offerDrawOrder = {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
        .offersTitle = "AFL CLUB OFFERS",
        .league = "AFL",
    };
    // Only the sixteenth code is the highest: with the rows taking the draws backwards, it is row 1's, club A1's.
    for (int draw = 1; draw <= 15; ++draw) {
        game.draws({1});
    }
    // This scale rises evenly, so code 6 is its highest amount, 32000, and code 1 its lowest,
    // 12000.
    game.draws({6});
    for (int row = 1; row <= 16; ++row) {
        game.draws({3});
    }
    game.registry.dispatch([&settings] { LeagueSeasonSetup(settings); });

    const forms::Grid& offers = frmContracts().grdContracts;
    EXPECT_FALSE(game.registry.random().hasQueued());
    EXPECT_EQ(offers.cell(1, 3), "A1");
    EXPECT_EQ(offers.cell(1, 1), "32000");
    EXPECT_EQ(offers.cell(16, 1), "12000");
    EXPECT_EQ(offers.cell(16, 2), "3");
    EXPECT_EQ(frmLadderStats().slot(1).caption(), "A16/Broadview");
    EXPECT_EQ(frmLadderStats().slot(16).caption(), "A1/West Coburg");
    EXPECT_EQ(ladder().cell(1, 1), "A1");
    // The ladder is sorted by character codes, so "A10" comes before "A2". It holds the plain club
    // names, not the joined texts that the rule put in the slots.
    EXPECT_EQ(ladder().cell(2, 1), "A10");
    EXPECT_EQ(frmContracts().lblTitle.caption(), "AFL CLUB OFFERS");
    EXPECT_EQ(forms::fieldAs<forms::Label>("frmMain.lblLeague").caption(), "AFL");
    const std::string fixture = slurp(forms::gamePath("BetaFixture.qzf"));
    // Round one opens with slot 1 against slot 2, so the file begins with the last two clubs, each
    // beside the name its mirrored slot held before.
    EXPECT_TRUE(fixture.starts_with("\"A16/Broadview\"\r\n\"A15/Golden Grove\"\r\n"));
}
