// The league movements with scripted draws: which league each move forms, its offers, slots, ladder and file.
#include "contracts/leagueMovement.h"

#include "contracts/clubs_table.h"
#include "contracts/frmContracts.h"
#include "contracts/leagueSeasonSetup.h"
#include "fileWatch.h"
#include "forms/controls.h"
#include "forms/errors.h"
#include "forms/textfile.h"
#include "game.h"
#include "round/frmLadderStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace contracts;
using rounds::frmLadderStats;
using contracts_test::expectedFile;
using contracts_test::Game;
using contracts_test::slurp;

namespace {

using Codes = std::array<int, 16>;

forms::Label& label(std::string_view path) {
    return forms::fieldAs<forms::Label>(path);
}

forms::Grid& ladder() {
    return forms::fieldAs<forms::Grid>("frmLadder.grdLadder");
}

forms::Grid& offers() {
    return frmContracts().grdContracts;
}

// Each slot holds one letter of its own, so a permuted order can be read back as a string: the
// letter at place i names the slot that the club of slot i came from.
SlotOrder lettersAToP() {
    SlotOrder slots;
    for (int slot = 0; slot < 16; ++slot) {
        slots[slot] = std::string(1, static_cast<char>('A' + slot));
    }
    return slots;
}

// Slot 1 takes the list's first club and slot 16 its last, as a rotation with k = 16 would place
// them. Each name is copied out of the table's string view into the slot's own string.
SlotOrder inListOrder(const ClubList& clubs) {
    SlotOrder slots;
    std::copy(clubs.begin(), clubs.end(), slots.begin());
    return slots;
}

// No separator goes between the slots, so the text can be split back into slots only when each
// holds a single letter, as lettersAToP gives them.
std::string joined(const SlotOrder& slots) {
    std::string text;
    for (const std::string& slot : slots) {
        text += slot;
    }
    return text;
}

// The heading row and the label column are overwritten as well, so a cell the set-up fails to
// write afterwards still shows the marker text.
void fillWith(forms::Grid& grid, const std::string& text) {
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            grid.setCell(row, col, text);
        }
    }
}

// A career at the end of a season in `league`: the last season's slots, and grids full of its leftovers.
void seasonOver(std::string_view league, std::string_view state, const SlotOrder& slots) {
    // A career under way: the offers screen forms no new career's season when it is first referred to.
    label("frmRecords.lblLocalMatches").setCaption("22");
    // The career name decides the fixture's file name: "Alpha" gives AlphaFixture.qzf, which
    // fixture() reads back.
    forms::fieldAs<forms::TextBox>("frmSetup.txtCareer").setText("Alpha");
    label("frmMain.lblLeague").setCaption(std::string(league));
    label("frmMain.lblState").setCaption(std::string(state));
    // A stay permutes these captions, so they must be in place before the move. A promotion or
    // demotion draws its slots from the new league's club list instead.
    writeSlotOrder(slots);
    fillWith(ladder(), "old");
    // offers() refers to the offers screen, so this must come after the local match count is set
    // to 22. With a new career's count the screen would form a season of its own and use up draws.
    fillWith(offers(), "old");
}

// The draws of one set-up, in the order it makes them: sixteen codes, sixteen seasons, then the slot draw.
void queueSeason(Game& game, const Codes& codes, int seasons, int slotDraw) {
    // Draws are queued one at a time in row order of the draws, not of the offers: code number n
    // goes to whichever row the league's draw order names for it.
    for (int code : codes) {
        game.draws({code});
    }
    for (int row = 1; row <= 16; ++row) {
        game.draws({seasons});
    }
    game.draws({slotDraw});
}

// One draw more than a set-up makes: still queued afterwards, it shows that no second set-up ran.
constexpr int kSentinel = 1;

// The season's draws must be queued before this call, so that the sentinel stands behind them. The
// danger it watches for is a chain: a promotion from the Local Reserves sets the league to "Local
// Firsts", which is itself a league that can be promoted. A second set-up would take the sentinel
// and leave the queue empty.
void move(Game& game, LeagueMove move) {
    game.draws({kSentinel});
    game.registry.dispatch([move] { moveLeague(move); });
    EXPECT_TRUE(game.registry.random().hasQueued()) << "a second season was formed";
    // The sentinel is still queued after a correct move, so it is dropped here and cannot feed a
    // later draw.
    game.registry.random().clearQueue();
}

std::string fixture() {
    return slurp(forms::gamePath("AlphaFixture.qzf"));
}

// The names come in any order and are sorted here in a copy, so the caller's list stays as it was.
// Sixteen are needed, because rows 1 to 16 index the list directly. A fresh ladder has its places
// and names filled in, and "0" in columns 2 to 9.
void expectFreshLadder(std::vector<std::string> names) {
    std::ranges::sort(names);
    const forms::Grid& grid = ladder();
    EXPECT_EQ(grid.cell(0, 0), "Position");
    EXPECT_EQ(grid.cell(0, 9), "Points");
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(grid.cell(row, 1), names[row - 1]) << "row " << row;
        EXPECT_EQ(grid.cell(row, 0), std::string(app::kLadderPlaces[row - 1]));
        for (int col = 2; col < 10; ++col) {
            EXPECT_EQ(grid.cell(row, col), "0") << row << "," << col;
        }
    }
}

std::vector<std::string> names(const ClubList& clubs) {
    return {clubs.begin(), clubs.end()};
}

// Rows highest offer first by value, each row's club beside the draws the rule gave it; headings and labels.
void expectOffersInOrder(const std::set<std::string>& scale, int seasonsRange) {
    const forms::Grid& grid = offers();
    EXPECT_EQ(grid.cell(0, 0), "Team");
    EXPECT_EQ(grid.cell(0, 3), "Choice");
    EXPECT_EQ(grid.colWidth(3), 1680);
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(grid.cell(row, 0), "Team " + std::to_string(row));
        EXPECT_TRUE(scale.contains(grid.cell(row, 1))) << grid.cell(row, 1);
        // std::stoi throws on a cell that holds no number, so a leftover "old" in this column ends
        // the test with an error instead of passing.
        const int seasons = std::stoi(grid.cell(row, 2));
        EXPECT_TRUE(seasons >= 1 && seasons <= seasonsRange) << seasons;
        if (row > 1) {
            // Equal offers may stand next to each other, since most rows share one code in these
            // tests. Only a rise from one row to the next is wrong.
            EXPECT_GE(std::stoi(grid.cell(row - 1, 1)), std::stoi(grid.cell(row, 1))) << "row " << row;
        }
    }
}

Codes allCodes(int code) {
    Codes codes;
    codes.fill(code);
    return codes;
}

}  // namespace

// Reading p = 1: the text starts with C and E, so slot 1 takes the club that slot 3 had and slot 2
// the club of slot 5. Each row uses all sixteen letters once, so a stay neither loses nor doubles
// a club.
TEST(LeagueMovementStayPermutation, MovesTheLettersAToPAsEachRowSays) {
    const std::map<int, std::string> expected = {
        {1, "CEGBAJMDNPFOHILK"}, {2, "DEHCAJBMOGPNIFLK"}, {3, "EFGJBIACLMONPDKH"}, {4, "FMLHCANJPKDOBEIG"}};
    for (const auto& [p, letters] : expected) {
        EXPECT_EQ(joined(permuteSlots(lettersAToP(), p)), letters) << "p = " << p;
    }
}

// In row 1 slot 9 takes from 14 and 14 from 9, and likewise 12 from 15 and 15 from 12. Those two
// swaps undo themselves when the row is applied twice. The other twelve slots form one cycle of
// eight and one of four, so none of them is back after two stays.
TEST(LeagueMovementStayPermutation, TwoStaysWithTheFirstRowBringSlotsNineTwelveFourteenAndFifteenBack) {
    const SlotOrder before = lettersAToP();
    const SlotOrder after = permuteSlots(permuteSlots(before, 1), 1);
    for (int slot = 1; slot <= 16; ++slot) {
        const bool back = slot == 9 || slot == 12 || slot == 14 || slot == 15;
        EXPECT_EQ(after[slot - 1] == before[slot - 1], back) << "slot " << slot;
    }
}

TEST(LeagueMovementStateLeague, TasmaniaPlaysWithVictoriaAndTheACTWithNewSouthWales) {
    EXPECT_EQ(stateLeagueClubs("Tasmania"), stateLeagueClubs("Victoria"));
    EXPECT_EQ(stateLeagueClubs("ACT"), stateLeagueClubs("New South Wales"));
    // Two empty results would also compare equal above, so these named clubs show that a list was
    // really found for the smaller states.
    EXPECT_EQ(stateLeagueClubs("Tasmania")->at(6), "Tassie Mariners");
    EXPECT_EQ(stateLeagueClubs("ACT")->front(), "Northern Bullants");
    EXPECT_EQ(stateLeagueClubs("Northern Territory")->back(), "Marrara");
    // Compared whole and exactly: the career screen's design text and a career file's odd text match none.
    for (const char* text : {"victoria", "Victoria ", "NSW", "", "State Here", "Tasmania\r"}) {
        EXPECT_FALSE(stateLeagueClubs(text).has_value()) << '"' << text << '"';
    }
}

TEST(LeagueMovementStateLeague, EveryClubOfEveryLeagueHasANameOfItsOwn) {
    std::vector<const ClubList*> lists = {&kLocalReservesClubs, &kLocalFirstsClubs, &kAFLClubs};
    // The loop variable is a reference so that the address pushed below points into the table
    // itself, not at a copy that ends with the loop step.
    for (const ClubList& state : kStateLeagueClubs) {
        lists.push_back(&state);
    }
    std::set<std::string_view> seen;
    for (const ClubList* list : lists) {
        for (std::string_view club : *list) {
            EXPECT_FALSE(club.empty());
            // insert reports false for a name already seen in the same list or an earlier one.
            // Names unique across leagues let the tests below tell from the offered clubs alone
            // which league was formed.
            EXPECT_TRUE(seen.insert(club).second) << club;
        }
    }
    // South Australia's tenth club keeps its name; its twelfth is the one name no other list has.
    const ClubList southAustralia = *stateLeagueClubs("South Australia");
    EXPECT_EQ(southAustralia[9], "Woodville");
    EXPECT_EQ(southAustralia[11], "Prospect");
}

// One season formed by each move from each league it acts on, with scripted draws. A single highest code,
// drawn first, shows which row takes the first draw: row 16 where row r takes draw r + 1, else row 1.
struct MoveCase {
    const char* name;
    LeagueMove move;
    const char* from;
    const char* state;
    const ClubList* previous;  // the slots of the season just ended, in list order
    // Codes count from 1 into the league's offer scale, and the scale is not in rising order: code
    // 5 is its highest amount and code 6 its lowest.
    int firstCode;
    int otherCodes;
    int seasons;
    // For a promotion or demotion this is the rotation k, where slot 1 takes club k + 1: k = 12
    // puts club 13 there and k = 16 wraps round to club 1. For a stay it is the permutation row p,
    // from 1 to 4.
    int slotDraw;
    const char* league;  // the league after the move
    const char* title;
    const char* topOffer;
    const char* topClub;
    // The range belongs to the move as well as to the league: the Local Reserves offer up to 2
    // seasons after a demotion but up to 3 after a stay. Each case draws the top of its range.
    int seasonsRange;
    const ClubList* clubs;  // the league's clubs, offered and on the ladder
    const char* firstSlot;
    const char* fixture;  // the expected file, where one is kept
};

// The map is static because the cases keep pointers to the lists it returns, which must stay valid
// for the whole test. A state without an entry makes at() throw, so a case for another state needs
// its list added here first.
const ClubList& stateClubs(const char* state) {
    static const std::map<std::string, ClubList> lists = {
        {"Western Australia", *stateLeagueClubs("Western Australia")},
        {"New South Wales", *stateLeagueClubs("New South Wales")},
        {"Victoria", *stateLeagueClubs("Victoria")},
    };
    return lists.at(state);
}

TEST(LeagueMovement, EachMoveFormsTheSeasonOfItsLeague) {
    const MoveCase cases[] = {
        {"promoted from the Local Reserves", LeagueMove::Promotion, "Local Reserves", "Victoria",
         &kLocalReservesClubs, 1, 6, 3, 12, "Local Firsts", "LOCAL FIRSTS CLUB OFFERS", "4000", "North Heidelberg", 3,
         &kLocalFirstsClubs, "Bundoora", "league_local_firsts_k12.qzf"},
        // "16000" above "8000": the offers sort by value, not as texts.
        {"promoted from the Local Firsts", LeagueMove::Promotion, "Local Firsts", "Victoria", &kLocalFirstsClubs, 5,
         1, 4, 3, "State", "STATE CLUB OFFERS", "16000", "Williamstown", 4, &stateClubs("Victoria"),
         "Geelong Falcons", "league_state_victoria_k3.qzf"},
        {"demoted from the State league", LeagueMove::Demotion, "State", "Western Australia",
         &stateClubs("Western Australia"), 5, 6, 3, 12, "Local Firsts", "LOCAL FIRSTS CLUB OFFERS", "8000",
         "Mornington", 3, &kLocalFirstsClubs, "Bundoora", "league_local_firsts_k12.qzf"},
        // The new career's season again, file and all.
        {"demoted from the Local Firsts", LeagueMove::Demotion, "Local Firsts", "Victoria", &kLocalFirstsClubs, 5, 4,
         2, 5, "Local Reserves", "LOCAL RESERVES CLUB OFFERS", "4000", "West Coburg", 2, &kLocalReservesClubs, "Lalor",
         "contracts_fixture_k5.qzf"},
        {"demoted from the AFL", LeagueMove::Demotion, "AFL", "Western Australia", &kAFLClubs, 5, 1, 4, 16, "State",
         "STATE CLUB OFFERS", "16000", "University", 4, &stateClubs("Western Australia"), "Claremont", nullptr},
        {"staying in the AFL", LeagueMove::Stay, "AFL", "Victoria", &kAFLClubs, 5, 6, 5, 1, "AFL", "AFL CLUB OFFERS",
         "32000", "Western Bulldogs", 5, &kAFLClubs, "Carlton Blues", "league_afl_stay_p1.qzf"},
        {"staying in the State league", LeagueMove::Stay, "State", "New South Wales", &stateClubs("New South Wales"),
         5, 6, 4, 2, "State", "STATE CLUB OFFERS", "16000", "North Shore", 4, &stateClubs("New South Wales"),
         "Queanbeyan", nullptr},
        {"staying in the Local Firsts", LeagueMove::Stay, "Local Firsts", "Victoria", &kLocalFirstsClubs, 5, 6, 3, 3,
         "Local Firsts", "LOCAL FIRSTS CLUB OFFERS", "8000", "Mornington", 3, &kLocalFirstsClubs, "East Burwood",
         nullptr},
        {"staying in the Local Reserves", LeagueMove::Stay, "Local Reserves", "Victoria", &kLocalReservesClubs, 5, 6,
         3, 4, "Local Reserves", "LOCAL RESERVES CLUB OFFERS", "4000", "West Coburg", 3, &kLocalReservesClubs,
         "Lalor", "league_local_reserves_stay_p4.qzf"},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new game in a folder of its own, so no caption, grid or fixture of the
        // case before can make a check pass.
        Game game;
        seasonOver(c.from, c.state, inListOrder(*c.previous));
        // The title is not saved: a loaded career shows the design one, whatever its league.
        frmContracts().lblTitle.setCaption("LOCAL RESERVES CLUB OFFERS");
        // A click left both grids' current cells elsewhere; the set-up puts them where its last writes end.
        offers().setRow(3);
        offers().setCol(2);
        forms::fieldAs<forms::Grid>("frmLadder.grdLadder").setRow(5);
        Codes codes = allCodes(c.otherCodes);
        // Only the first draw differs from the rest, so exactly one row can hold the top offer and
        // its club shows which row took that draw.
        codes[0] = c.firstCode;
        queueSeason(game, codes, c.seasons, c.slotDraw);
        move(game, c.move);

        EXPECT_EQ(label("frmMain.lblLeague").caption(), c.league);
        EXPECT_EQ(frmContracts().lblTitle.caption(), c.title);
        EXPECT_EQ(offers().cell(1, 1), c.topOffer);
        EXPECT_EQ(offers().cell(1, 3), c.topClub);
        // The last row is enough here, because every row was given the same number of seasons.
        EXPECT_EQ(offers().cell(16, 2), std::to_string(c.seasons));
        std::set<std::string> scale;
        for (int row = 1; row <= 16; ++row) {
            scale.insert(offers().cell(row, 1));
        }
        // Two different codes must leave two different amounts in the column. One amount would
        // mean that the single different draw was lost.
        EXPECT_EQ(scale.size(), c.firstCode == c.otherCodes ? 1U : 2U);
        expectOffersInOrder(scale, c.seasonsRange);
        std::set<std::string> offered;
        for (int row = 1; row <= 16; ++row) {
            offered.insert(offers().cell(row, 3));
        }
        // Sixteen rows can match a set of sixteen different names only if each club is offered
        // once, so this also rules out a doubled club and a leftover "old".
        EXPECT_EQ(offered, std::set<std::string>(c.clubs->begin(), c.clubs->end()));
        // For a stay the previous slots were in list order, so row p names the club: p = 1 gives
        // slot 1 the third club of the AFL list, Carlton Blues.
        EXPECT_EQ(frmLadderStats().slot(1).caption(), c.firstSlot);
        expectFreshLadder(names(*c.clubs));
        EXPECT_EQ(std::pair(offers().row(), offers().col()), std::pair(16, 0));
        const forms::Grid& ladder = forms::fieldAs<forms::Grid>("frmLadder.grdLadder");
        EXPECT_EQ(std::pair(ladder.row(), ladder.col()), std::pair(16, 9));
        if (c.fixture != nullptr) {
            // The promotion and the demotion into the Local Firsts share one expected file, since
            // both draw k = 12. The file follows from the slots alone, not from the league left
            // behind or the offers made.
            EXPECT_EQ(fixture(), expectedFile(c.fixture));
        }
    }
}

// A space has a lower code than any letter, which puts "East Coast" before "Eastlake" and "North
// Shore" before "Northern Bullants". A sort that skipped spaces would turn both pairs round.
TEST(LeagueMovement, TheFreshLadderSortsNamesByCharacterCodes) {
    Game game;
    seasonOver("Local Firsts", "New South Wales", inListOrder(kLocalFirstsClubs));
    queueSeason(game, allCodes(1), 1, 9);
    move(game, LeagueMove::Promotion);
    const char* expected[] = {
        "ADFA",              "Balmain",           "Belconnen",         "Campbell Town",
        "East Coast",        "Eastlake",          "North Shore",       "Northern Bullants",
        "Pennant Hills",     "Queanbeyan",        "St George",         "Tuggeranong",
        "Wagga",             "Western Suburbs",   "Weston Creek",      "Wollongong",
    };
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(ladder().cell(row, 1), expected[row - 1]) << "row " << row;
    }
}

// "State Here" matches no state, so there is no club list to place. The set-up still goes through:
// the amounts are drawn and written, the league is named and a file of full length is written, but
// each club name in the slots, ladder and file is empty.
TEST(LeagueMovementPromotion, IntoTheStateLeagueOfNoHomeStateTheSlotsAndLadderGoEmptyAndTheOffersKeepTheirClubs) {
    Game game;
    seasonOver("Local Firsts", "State Here", inListOrder(kLocalFirstsClubs));
    queueSeason(game, allCodes(2), 1, 7);
    move(game, LeagueMove::Promotion);

    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(offers().cell(row, 1), "10000");
        // The club column is left unwritten when the league has no list, so the marker from
        // seasonOver is still there.
        EXPECT_EQ(offers().cell(row, 3), "old");
        EXPECT_EQ(ladder().cell(row, 1), "");
    }
    EXPECT_EQ(offers().colWidth(3), 1680);
    EXPECT_EQ(frmLadderStats().slot(1).caption(), "");
    std::string empties;
    // Empty slots still take a quoted line each, so the file keeps its kFixtureValues lines and a
    // reader that counts values stays in step.
    for (int value = 0; value < kFixtureValues; ++value) {
        empties += "\"\"\r\n";
    }
    EXPECT_EQ(fixture(), empties);
    EXPECT_EQ(label("frmMain.lblLeague").caption(), "State");
}

// Slots and offers have different sources in a stay. The slots are moved from what they held,
// while the offers come from the league's own table, so the two can name different clubs.
TEST(LeagueMovementStay, TheLadderTakesTheNamesTheSlotsHeldAndTheOffersTheLeaguesList) {
    Game game;
    // Whatever the slots hold (here the design captions) moves as it is; the offers are the league's own.
    seasonOver("Local Firsts", "Victoria", readSlotOrder());
    // The order is read before the move because the set-up overwrites the captions. Both the
    // permuted slots and the sorted ladder are checked against it.
    const SlotOrder before = readSlotOrder();
    queueSeason(game, allCodes(3), 1, 2);
    move(game, LeagueMove::Stay);

    EXPECT_EQ(readSlotOrder(), permuteSlots(before, 2));
    expectFreshLadder({before.begin(), before.end()});
    std::set<std::string> offered;
    for (int row = 1; row <= 16; ++row) {
        offered.insert(offers().cell(row, 3));
    }
    const std::vector<std::string> localFirsts = names(kLocalFirstsClubs);
    EXPECT_EQ(offered, std::set<std::string>(localFirsts.begin(), localFirsts.end()));
}

// Unlike the promotion without a home state, nothing goes empty here: a stay needs no club list
// for its slots, so the old names move on and fill the ladder too. The lower-case "queensland"
// matches no state, because the text is compared exactly.
TEST(LeagueMovementStay, AStateLeagueOfNoHomeStateKeepsTheOffersClubsAndMovesTheSlots) {
    Game game;
    const SlotOrder before = inListOrder(kStateLeagueClubs[2]);
    seasonOver("State", "queensland", before);
    queueSeason(game, allCodes(1), 4, 3);
    move(game, LeagueMove::Stay);

    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(offers().cell(row, 1), "8000");
        EXPECT_EQ(offers().cell(row, 3), "old");
    }
    EXPECT_EQ(readSlotOrder(), permuteSlots(before, 3));
    expectFreshLadder(names(kStateLeagueClubs[2]));
}

// The file error leaves the move half done, and the league caption shows how far it came. Two of
// the moves name the new league before writing the fixture, so they end in a league whose file was
// never written.
TEST(LeagueMovement, AFixtureThatCannotBeWrittenLeavesTheLeagueAsEachSetUpOrdersItsCaptions) {
    struct Case {
        LeagueMove move;
        const char* from;
        const char* leagueAfter;  // the promotion to the Local Firsts names its league only after the file
    };
    const Case cases[] = {
        {LeagueMove::Promotion, "Local Reserves", "Local Reserves"},
        {LeagueMove::Promotion, "Local Firsts", "State"},
        {LeagueMove::Demotion, "Local Firsts", "Local Reserves"},
    };
    for (const Case& c : cases) {
        Game game;
        seasonOver(c.from, "Victoria", inListOrder(kLocalReservesClubs));
        queueSeason(game, allCodes(1), 1, 16);
        // A full disk: the fixture's write stops before its first byte.
        fileWatch::limitWrittenBytes(0);
        EXPECT_THROW(moveLeague(c.move), forms::FileError) << c.from;
        // EXPECT_THROW records a failure without leaving the test, so the limit is lifted here in
        // either case and does not reach into later file writes.
        fileWatch::limitWrittenBytes(std::nullopt);
        EXPECT_EQ(label("frmMain.lblLeague").caption(), c.leagueAfter) << c.from;
    }
}

// A league name must match whole, with its case and spaces: "local reserves" and "Local Firsts "
// are no leagues to these tests. The top and bottom ends count too, as the Local Reserves cannot
// be demoted and the State league is not promoted by this move.
TEST(LeagueMovement, ALeagueNoRowOfTheMoveTestsFormsNothingAndDrawsNothing) {
    struct Case {
        LeagueMove move;
        const char* league;
    };
    const Case cases[] = {
        {LeagueMove::Promotion, "State"},          {LeagueMove::Promotion, "AFL"},
        {LeagueMove::Promotion, "local reserves"}, {LeagueMove::Promotion, "Local Firsts "},
        {LeagueMove::Stay, "afl"},                 {LeagueMove::Stay, "State League"},
        {LeagueMove::Demotion, "Local Reserves"},  {LeagueMove::Demotion, " AFL"},
    };
    for (const Case& c : cases) {
        Game game;
        seasonOver(c.league, "Victoria", lettersAToP());
        // This is the only draw in the queue, so a set-up that started at all would take it with
        // its first offer code.
        game.draws({kSentinel});
        game.registry.dispatch([&c] { moveLeague(c.move); });
        EXPECT_TRUE(game.registry.random().hasQueued()) << c.league;
        EXPECT_EQ(label("frmMain.lblLeague").caption(), c.league);
        EXPECT_EQ(readSlotOrder(), lettersAToP()) << c.league;
        EXPECT_EQ(offers().cell(1, 1), "old") << c.league;
        EXPECT_EQ(ladder().cell(1, 1), "old") << c.league;
        EXPECT_FALSE(std::filesystem::exists(forms::gamePath("AlphaFixture.qzf"))) << c.league;
    }
}
