// The round screen as a record: its load from the fixture file, Start Next Match row by row, the
// highlight, the close of play, and the Finish with the finals groups, among the real screens of the game.
#include "round/frmMatchRound.h"

#include "forms/errors.h"
#include "forms/textfile.h"
#include "roundGame.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using forms::Colour;
using roundgame::club;

// Name colours on the round screen: the player's club, the match to be started next, and every
// other name. The club colour wins over the highlight when the club's own match is next.
constexpr Colour kClub = Colour::rgb(225, 128, 128);
constexpr Colour kNext = Colour::rgb(190, 190, 255);
constexpr Colour kPlain = Colour::rgb(224, 224, 224);

// Round r pairs the clubs rotated by r - 1, so every round holds each club once; round 1 is 1-2, 3-4, ..., 15-16.
std::string fixtureBody() {
    // For example, round 2 starts with (0 + 1) % 16 + 1 = 2 against 3, and its last row is 16
    // against 1. Neighbouring rounds start with different clubs, so a file shifted by one line
    // cannot still pair each club once.
    forms::RecordWriter writer;
    for (int r = 1; r <= 22; ++r) {
        for (int m = 1; m <= 8; ++m) {
            writer.quoted(club((2 * m - 2 + r - 1) % 16 + 1));
            writer.quoted(club((2 * m - 1 + r - 1) % 16 + 1));
        }
    }
    return writer.contents();
}

// Replaces the whole fixture file in the working directory; the temporary stream closes it before
// the call returns, so a screen opened next reads the complete text.
void writeFixture(const std::string& contents) {
    std::ofstream("TestFixture.qzf", std::ios::binary) << contents;
}

// A game with a valid 22-round fixture file already in place. The base is built first and the file
// written after it, so a test can replace or remove the file before it opens the round.
struct Round : roundgame::Game {
    Round() { writeFixture(fixtureBody()); }
    forms::Label& name(int row, int side) {
        return side == 1 ? round().row(row).lblTeamOne : round().row(row).lblTeamTwo;
    }
    // Samples the row instead of reading every label: side one's goals and side two's behinds for
    // the four quarters, then both points. A simulated match would normally leave some of them
    // above zero.
    void expectRowFiguresZero(int n) {
        auto& r = round().row(n);
        for (std::size_t q = 0; q < 4; ++q) {
            EXPECT_EQ(r.lblGoalsOne[q].caption(), "0");
            EXPECT_EQ(r.lblBehindsTwo[q].caption(), "0");
        }
        EXPECT_EQ(r.lblPointsOne.caption(), "0");
        EXPECT_EQ(r.lblPointsTwo.caption(), "0");
    }
    // Play closes the week; the match screen's Finish is not part of these tests, so the club's
    // round screen is given back as that Finish would.
    void clickThrough() {
        // Clicks until the screen turns cmdStart off, which takes eight clicks in a home-and-away
        // round and fewer in the finals. The limit of nine keeps a screen that never closes play
        // from looping forever.
        for (int click = 0; click < 9 && round().cmdStart.enabled(); ++click) {
            clickStart();
            if (!registry.find("frmMatchRound")->enabled()) {
                run([this] { registry.enable("frmMatchRound"); });
            }
        }
    }
    void finish() {
        run([this] { round().cmdOK.press(); });
    }
    // Overwrites the points with a chosen result and leaves the quarter figures alone. Called
    // between the close of play and finish(), it makes the draw independent of the random scores.
    void setPoints(int row, const std::string& one, const std::string& two) {
        round().row(row).lblPointsOne.setCaption(one);
        round().row(row).lblPointsTwo.setCaption(two);
    }
};

// Builds the screen directly, without opening a round, so the values checked are those from before
// any load.
TEST(FrmMatchRound, DesignHoldsTheWholeRecordAtItsDesignValues) {
    roundgame::Game game;
    rounds::FrmMatchRound screen;
    EXPECT_EQ(screen.controls().size(), 196u);
    EXPECT_EQ(screen.caption(), "Veltrick - Match Day: Round One");
    EXPECT_EQ(screen.width(), 9615);
    EXPECT_EQ(screen.height(), 5355);
    // The quarter digit comes before the row suffix: lblGoalsOne12 is row 2's first quarter.
    EXPECT_EQ(&screen.field("lblGoalsOne12"), &screen.row(2).lblGoalsOne[0]);
    // Row 1 has no suffix, so a single digit is the quarter: lblGoalsOne2 is row 1's second. With
    // no digit at all, as in the next line, the name is the panel's own label.
    EXPECT_EQ(&screen.field("lblGoalsOne2"), &screen.row(1).lblGoalsOne[1]);
    EXPECT_EQ(&screen.field("lblGoalsOne"), &screen.lblGoalsOne);
    EXPECT_EQ(screen.field("lblBehindsTwo48").geometry(), (forms::Rect{8520, 3240, 255, 255}));
    EXPECT_EQ(screen.field("lblTeamOne5").geometry(), (forms::Rect{4800, 360, 1695, 255}));
    EXPECT_EQ(screen.field("lblPointsTwo4").geometry(), (forms::Rect{4200, 3240, 375, 255}));
    EXPECT_EQ(screen.row(8).lblTeamTwo.caption(), "Opposition");
    EXPECT_EQ(screen.lblT1.caption(), "A");
    EXPECT_EQ(screen.Label16.caption(), "Time:");
    EXPECT_TRUE(screen.cmdStart.isDefault());
    EXPECT_FALSE(screen.cmdOK.visible());
    EXPECT_FALSE(screen.cmdOK.enabled());
    EXPECT_FALSE(screen.tmrMatch.enabled());
    EXPECT_EQ(screen.tmrMatch.interval(), 1);
    for (forms::Control* control : screen.controls()) {
        const std::string& n = control->name();
        // The panel that shows the running match must start hidden. The length test admits names
        // with one character after lblG or lblB and keeps out row labels such as lblGoalsOne12.
        const bool panel = n == "lblRound" || n == "lblMatch" || n == "Label16" || n == "lblT1" || n == "lblT2" ||
                           n == "lblGoalsOne" || n == "lblGoalsTwo" || n == "lblBehindsOne" || n == "lblBehindsTwo" ||
                           n == "lblTime" || n == "lblQuarter" || n == "lblP1" || n == "lblP2" ||
                           (n.size() == 5 && (n.starts_with("lblG") || n.starts_with("lblB")));
        if (panel) {
            EXPECT_FALSE(control->visible()) << n;
        }
    }
}

TEST(FrmMatchRound, LoadOfRoundOneTakesTheFirstSixteenNamesAndColoursThem) {
    Round game;
    game.openRound();
    auto& round = game.round();
    EXPECT_EQ(round.lblTitle.caption(), "ROUND ONE MATCHES");
    EXPECT_EQ(round.lblLeague.caption(), "Local Reserves");
    EXPECT_EQ(round.lblRound.caption(), "1");
    // Values are taken in pairs: row n holds values 2n - 1 and 2n of the round.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(game.name(n, 1).caption(), club(2 * n - 1));
        EXPECT_EQ(game.name(n, 2).caption(), club(2 * n));
        EXPECT_TRUE(round.row(n).lblPointsTwo.visible());
    }
    // The player's club (Club 9) is first-named in row 5.
    EXPECT_EQ(game.name(1, 1).foreColour(), kNext);
    // Row 1 is highlighted straight after the load, because the cursor in lblMatch starts at 0 and
    // points to the row that the next click will start.
    EXPECT_EQ(game.name(1, 2).foreColour(), kNext);
    EXPECT_EQ(game.name(5, 1).foreColour(), kClub);
    EXPECT_EQ(game.name(5, 2).foreColour(), kPlain);
    EXPECT_EQ(game.name(8, 2).foreColour(), kPlain);
}

TEST(FrmMatchRound, LoadOfRound22ReadsTheLastValuesOfTheBodyWhateverFollows) {
    Round game;
    // One value beyond the 352 of the body must not disturb the read, since a round is found by
    // its position from the top of the file.
    writeFixture(fixtureBody() + "\"Extra\"\r\n");
    game.set("frmMain.lblMatches", "21");
    game.set("frmMain.lblTeam", "Club 5");
    game.openRound();
    EXPECT_EQ(game.round().lblTitle.caption(), "ROUND TWENTY-TWO MATCHES");
    EXPECT_EQ(game.round().lblRound.caption(), "22");
    // Round 22 is rotated by 21, which is 5 modulo 16, so row 1 begins with Club 6 and row 8 ends
    // with (15 + 21) % 16 + 1 = 5.
    EXPECT_EQ(game.name(1, 1).caption(), club(6));
    EXPECT_EQ(game.name(8, 2).caption(), club(5));
    // Club 5 is second-named in row 8 this week.
    EXPECT_EQ(game.name(8, 2).foreColour(), kClub);
}

TEST(FrmMatchRound, AMissingFixtureFileStopsTheLoadBeforeAnyNameIsWritten) {
    Round game;
    // The constructor has already written a valid file, so it has to be removed before the round
    // is opened.
    std::filesystem::remove("TestFixture.qzf");
    EXPECT_THROW(game.openRound(), forms::FileError);
}

// The body with one line of it removed, or one line put before it (0-based).
std::string withoutLine(int line) {
    // Steps over the given number of line ends to reach the line's first character, then erases
    // through its newline, CR included. The line must exist: a failed find gives npos, and npos +
    // 1 wraps to 0, so the walk would start again at the top.
    std::string body = fixtureBody();
    std::size_t at = 0;
    for (int passed = 0; passed < line; ++passed) {
        at = body.find('\n', at) + 1;
    }
    return body.erase(at, body.find('\n', at) + 1 - at);
}

std::string withLineBefore(int line, const std::string& value) {
    std::string body = fixtureBody();
    std::size_t at = 0;
    for (int passed = 0; passed < line; ++passed) {
        at = body.find('\n', at) + 1;
    }
    return body.insert(at, value + "\r\n");
}

// A round is read by position, so one lost or added line shifts every round after it. The pairing
// check must stop the load at the damaged round and at later ones, while earlier rounds still
// open.
TEST(FrmMatchRound, AFixtureShiftedByALineStopsAtTheFirstRoundThatDoesNotPairEveryClubOnce) {
    struct Case {
        const char* what;
        std::string fixture;
        int round;
        bool stops;
    };
    std::string foreign = fixtureBody();
    // The search includes both quotes, eight characters in all, so it matches the exact name. The
    // first match lies in round 1, and only that one is replaced.
    foreign.replace(foreign.find("\"Club 4\""), 8, "\"Carlton\"");
    const Case cases[] = {
        {"a line lost in round 5 leaves round 4 whole", withoutLine(70), 4, false},
        {"a line lost in round 5", withoutLine(70), 5, true},
        {"a line lost in round 5, read in round 9", withoutLine(70), 9, true},
        {"a line added in round 2", withLineBefore(20, "\"Club 5\""), 2, true},
        {"a club of another league in round 1", foreign, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Round game;
        writeFixture(c.fixture);
        // The screen opens the round after the number completed, so round 5 needs a counter of 4.
        game.set("frmMain.lblMatches", std::to_string(c.round - 1));
        if (!c.stops) {
            game.openRound();
            EXPECT_EQ(game.round().lblRound.caption(), std::to_string(c.round));
            continue;
        }
        try {
            game.openRound();
            // Reached when openRound returns normally, which means the damaged round was accepted.
            ADD_FAILURE() << "the round was read";
        } catch (const forms::FileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "TestFixture.qzf: round " + std::to_string(c.round) + " does not pair the league's clubs, each once");
        }
    }
}

// Finals weeks have a looser rule than full rounds and their own message: each name must be a club
// of the league and appear at most once, but clubs may be absent.
TEST(FrmMatchRound, AFinalsGroupIsReadOnlyWhenItPairsClubsOfTheLeagueEachAtMostOnce) {
    const auto group = [](std::initializer_list<std::string> names) {
        forms::RecordWriter writer;
        for (const std::string& name : names) {
            writer.quoted(name);
        }
        return writer.contents();
    };
    const std::string qualifying = group({club(1), club(4), club(2), club(3), club(5), club(8), club(6), club(7)});
    const std::string semis = group({club(1), club(8), club(3), club(6), club(4), club(2)});
    const std::string preliminaries = group({club(4), club(3), club(2), club(8)});
    struct Case {
        const char* what;
        std::string groups;
        int round;
        bool stops;
    };
    // The groups before the one under test are sound and must be there to put it at its place:
    // week 24 is read from value 360, week 25 from 366 and week 26 from 370.
    const Case cases[] = {
        {"the four groups of a season", qualifying + semis + preliminaries + group({club(3), club(9)}), 26, false},
        {"a club twice in one week", group({club(1), club(4), club(2), club(3), club(5), club(8), club(6), club(1)}), 23, true},
        {"a club of another league", qualifying + group({club(1), club(8), "Carlton", club(6), club(4), club(2)}), 24, true},
        {"an empty name", qualifying + semis + group({club(4), "", club(2), club(8)}), 25, true},
        {"the player's club against itself", qualifying + semis + preliminaries + group({club(9), club(9)}), 26, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Round game;
        writeFixture(fixtureBody() + c.groups);
        game.set("frmMain.lblMatches", std::to_string(c.round - 1));
        try {
            game.openRound();
            // Both ways out of the load check c.stops: a group that is read must be a good one,
            // and a group that throws must be a bad one with the exact message.
            EXPECT_FALSE(c.stops) << "the group was played";
            EXPECT_EQ(game.round().lblRound.caption(), std::to_string(c.round));
        } catch (const forms::FileError& error) {
            EXPECT_TRUE(c.stops) << error.what();
            EXPECT_EQ(std::string(error.what()), "TestFixture.qzf: round " + std::to_string(c.round) +
                                                     " does not pair clubs of the league, each at most once");
        }
    }
}

// Club 9 plays in row 5, so clicks 1 to 4 simulate other clubs' matches on this screen and click 5
// hands over to the match screen.
TEST(FrmMatchRound, EachClickStartsTheNextRowAndTheClubsMatchGoesToTheMatchScreen) {
    Round game;
    game.openRound();
    auto& round = game.round();
    for (int click = 1; click <= 4; ++click) {
        game.clickStart();
        auto& row = round.row(click);
        // Quarter figures are running totals, so index 3 holds the whole match: 10 goals and 5
        // behinds would give 6 * 10 + 5 = 65 points.
        const int points = 6 * std::stoi(row.lblGoalsOne[3].caption()) + std::stoi(row.lblBehindsOne[3].caption());
        EXPECT_EQ(row.lblPointsOne.caption(), std::to_string(points));
        EXPECT_LE(std::stoi(row.lblGoalsTwo[0].caption()), std::stoi(row.lblGoalsTwo[1].caption()));
        EXPECT_EQ(round.lblMatch.caption(), std::to_string(click));
        // The match screen gets the cursor as it stood before the click, the 0-based row; the
        // round's own lblMatch has already moved on by one.
        EXPECT_EQ(game.label("frmMatch.lblMatch").caption(), std::to_string(click - 1));
        EXPECT_EQ(game.name(click, 1).foreColour(), kPlain);
    }
    // The panel is reset after every click but keeps the last simulated match's names.
    EXPECT_EQ(round.lblT1.caption(), club(7));
    EXPECT_EQ(round.lblT2.caption(), club(8));
    EXPECT_EQ(round.lblP1.caption(), "0");
    EXPECT_EQ(round.lblB2[3].caption(), "0");
    EXPECT_EQ(round.lblQuarter.caption(), "0");
    // Next is row 5, the club's: its name keeps the club colour, the opponent is highlighted.
    EXPECT_EQ(game.name(5, 1).foreColour(), kClub);
    EXPECT_EQ(game.name(5, 2).foreColour(), kNext);

    // The club's match is not simulated. The names go to the match screen, which is shown while
    // the round screen is disabled; the panel keeps the names of row 4 and the figures of row 5
    // stay at zero.
    game.clickStart();
    EXPECT_EQ(game.label("frmMatch.lblTeamOne").caption(), club(9));
    EXPECT_EQ(game.label("frmMatch.lblTeamTwo").caption(), club(10));
    EXPECT_EQ(game.label("frmMatch.lblMatch").caption(), "4");
    EXPECT_TRUE(game.registry.find("frmMatch")->shown());
    EXPECT_FALSE(game.registry.find("frmMatchRound")->enabled());
    EXPECT_EQ(game.name(5, 1).foreColour(), kPlain);
    EXPECT_EQ(game.name(6, 1).foreColour(), kNext);
    EXPECT_EQ(round.lblT1.caption(), club(7));
    game.expectRowFiguresZero(5);
    // Rows 6 to 8 are still to play, so Start stays on and Finish stays hidden.
    EXPECT_TRUE(round.cmdStart.enabled());
    EXPECT_FALSE(round.cmdOK.visible());
}

TEST(FrmMatchRound, TheEighthClickClosesPlayInAHomeAndAwayRound) {
    Round game;
    game.set("frmMain.lblTeam", "Club 16");  // row 8, second-named
    game.openRound();
    // No re-enabling is needed between these clicks, because the club's match, which disables the
    // round screen, is the last of the eight.
    for (int click = 1; click <= 8; ++click) {
        game.clickStart();
    }
    auto& round = game.round();
    EXPECT_EQ(game.label("frmMatch.lblTeamOne").caption(), club(15));
    EXPECT_EQ(round.lblMatch.caption(), "8");
    EXPECT_EQ(game.label("frmMatch.lblMatch").caption(), "7");
    // Closing play swaps the buttons: Start goes off, and the Finish button, hidden and disabled
    // by design, becomes visible and usable.
    EXPECT_FALSE(round.cmdStart.enabled());
    EXPECT_TRUE(round.cmdOK.visible());
    EXPECT_TRUE(round.cmdOK.enabled());
    EXPECT_EQ(game.name(8, 2).foreColour(), kPlain);
}

TEST(FrmMatchRound, NamesAreComparedExactly) {
    Round game;
    // The lower-case name differs from Club 1 in one letter and so matches no club. Row 1 gets the
    // plain highlight and is simulated here, which leaves the round screen enabled.
    game.set("frmMain.lblTeam", "club 1");
    game.openRound();
    EXPECT_EQ(game.name(1, 1).foreColour(), kNext);
    game.clickStart();
    EXPECT_TRUE(game.registry.find("frmMatchRound")->enabled());
    // The two captions are joined, so "00" would mean that neither side scored, as in a row that
    // was never played.
    EXPECT_NE(game.round().row(1).lblPointsOne.caption() + game.round().row(1).lblPointsTwo.caption(), "00");
}

TEST(FrmMatchRound, ACursorOutsideTheRowsPlaysNothingAndOnlyMovesOn) {
    Round game;
    game.openRound();
    // A cursor of -1 stands before row 1. The click passes -1 to the match screen and moves the
    // cursor to 0, which highlights row 1 as the next match without playing it.
    game.set("frmMatchRound.lblMatch", "-1");
    game.clickStart();
    auto& round = game.round();
    EXPECT_EQ(round.lblMatch.caption(), "0");
    EXPECT_EQ(game.label("frmMatch.lblMatch").caption(), "-1");
    EXPECT_EQ(round.lblT1.caption(), "A");
    game.expectRowFiguresZero(1);
    EXPECT_EQ(game.name(1, 1).foreColour(), kNext);
    EXPECT_EQ(game.name(2, 1).foreColour(), kPlain);
    EXPECT_TRUE(round.cmdStart.enabled());
    EXPECT_FALSE(round.cmdOK.visible());
}

TEST(FrmMatchRound, FinishRaisesTheCountersGivesBackTheCareerScreenAndEndsTheRound) {
    Round game;
    // Sets up what Finish has to undo: the career screen disabled and a match screen alive.
    // Without this the checks on frmMain and frmMatch below would prove nothing.
    game.run([&game] {
        game.registry.disable("frmMain");
        game.registry.show("frmMatchRound");
        game.registry.create("frmMatch");
    });
    game.clickThrough();
    // Taken after play and before Finish. Round 1 is followed by no finals week, so the file must
    // stay the same to the byte.
    const std::string before = testgame::slurp("TestFixture.qzf");
    game.finish();
    EXPECT_EQ(game.label("frmMain.lblMatches").caption(), "1");
    // This counter runs down while frmMain.lblMatches runs up: it reads 25 after one Finish here
    // and 21 after the five Finishes of the finals test.
    EXPECT_EQ(game.label("frmContracts.lblMatches").caption(), "25");
    EXPECT_TRUE(game.registry.find("frmMain")->enabled());
    EXPECT_FALSE(game.registry.isLive("frmMatch"));
    EXPECT_FALSE(game.registry.isLive("frmMatchRound"));
    EXPECT_EQ(testgame::slurp("TestFixture.qzf"), before);
    // The next round starts from the design values.
    game.openRound();
    // Finish destroyed the screen, so opening the round builds a new one with the cursor back at
    // 0. The raised counter makes it round two, which starts with Club 2.
    EXPECT_EQ(game.round().lblMatch.caption(), "0");
    EXPECT_EQ(game.round().lblTitle.caption(), "ROUND TWO MATCHES");
    EXPECT_EQ(game.name(1, 1).caption(), club(2));
}

// Rounds 22 to 26: the four finals groups appended from a ladder and given results, read back week by week.
TEST(FrmMatchRound, FinalsGroupsAreDrawnIntoTheFixtureFileAndReadBack) {
    Round game;
    // No club has this name, so every match is simulated and none goes to the match screen.
    game.set("frmMain.lblTeam", "Nobody");
    game.set("frmMain.lblMatches", "21");
    auto& ladder = forms::fieldAs<forms::Grid>("frmLadder.grdLadder");
    game.openRound();
    // The Finish of round 22 rebuilds the ladder before the draw reads it: with no round's result
    // credited to these slots (renamed once the round has read its clubs), every club is level and
    // the ladder keeps slot order.
    for (int slot = 1; slot <= 16; ++slot) {
        game.set(roundgame::slotPath(slot), "L" + std::to_string(slot));
    }
    const std::string body = fixtureBody();
    game.clickThrough();
    game.finish();
    // The draw reads places 1, 4, 2, 3, 5, 8, 6, 7 through the grid's current cell and leaves it
    // on the last one, place 7 in column 1.
    EXPECT_EQ(ladder.row(), 7);
    EXPECT_EQ(ladder.col(), 1);
    const std::string afterRound22 = body + "\"L1\"\r\n\"L4\"\r\n\"L2\"\r\n\"L3\"\r\n\"L5\"\r\n\"L8\"\r\n\"L6\"\r\n\"L7\"\r\n";
    EXPECT_EQ(testgame::slurp("TestFixture.qzf"), afterRound22);

    // Round 23: qualifying and elimination finals in rows 1 to 4; five clicks close play.
    game.openRound();
    // The pointer has to be taken again each week, because Finish destroys the screen it points
    // to.
    auto* round = &game.round();
    EXPECT_EQ(round->lblTitle.caption(), "QUALIFYING FINALS MATCHES");
    EXPECT_EQ(round->lblRound.caption(), "23");
    EXPECT_EQ(game.name(1, 1).caption(), "L1");
    EXPECT_EQ(game.name(4, 2).caption(), "L7");
    // Rows beyond the week's group are not written: they keep their design captions and are
    // hidden.
    EXPECT_EQ(game.name(5, 1).caption(), "Team One:");
    EXPECT_FALSE(round->row(5).lblTeamOne.visible());
    EXPECT_TRUE(round->row(4).lblPointsTwo.visible());
    for (int click = 1; click <= 4; ++click) {
        game.clickStart();
        EXPECT_TRUE(round->cmdStart.enabled());
    }
    // The four finals are played, and this extra click plays nothing. It closes play and sets the
    // cursor to 8, the value it also has at the end of a full round.
    game.clickStart();
    EXPECT_FALSE(round->cmdStart.enabled());
    EXPECT_EQ(round->lblMatch.caption(), "8");
    game.expectRowFiguresZero(5);
    // L4 beats L1, L2 beats L3, L5 and L8 level (L8 through), L6 beats L7.
    game.setPoints(1, "50", "60");
    // The results must be set after play has closed, or a later click could write simulated scores
    // over them.
    game.setPoints(2, "70", "40");
    game.setPoints(3, "55", "55");
    game.setPoints(4, "80", "20");
    game.finish();
    // L1 and L3 lost, so they meet L8 and L6, the winners of rows 3 and 4; L4 and L2 won and rest.
    const std::string afterRound23 = afterRound22 + "\"L1\"\r\n\"L8\"\r\n\"L3\"\r\n\"L6\"\r\n\"L4\"\r\n\"L2\"\r\n";
    EXPECT_EQ(testgame::slurp("TestFixture.qzf"), afterRound23);

    // Round 24: semi finals in rows 1 and 2, the resting pair hidden in row 3 and never played.
    game.openRound();
    round = &game.round();
    EXPECT_EQ(round->lblTitle.caption(), "SEMI FINALS MATCHES");
    EXPECT_EQ(game.name(2, 2).caption(), "L6");
    EXPECT_EQ(game.name(3, 1).caption(), "L4");
    EXPECT_EQ(game.name(3, 2).caption(), "L2");
    EXPECT_EQ(game.name(4, 1).caption(), "Team One:");
    EXPECT_FALSE(round->row(3).lblTeamOne.visible());
    EXPECT_TRUE(round->row(2).lblTeamOne.visible());
    game.clickStart();
    game.clickStart();
    EXPECT_TRUE(round->cmdStart.enabled());
    // The click that starts the week's last match highlights the resting pair's row.
    EXPECT_EQ(game.name(3, 1).foreColour(), kNext);
    // The third click meets the resting pair's row and closes play without simulating it, so its
    // figures are still zero.
    game.clickStart();
    EXPECT_TRUE(round->cmdOK.enabled());
    game.expectRowFiguresZero(3);
    game.setPoints(1, "40", "40");  // level: L8 through
    game.setPoints(2, "90", "10");
    // A large score for the resting pair must not matter: both of its clubs go into the next group
    // whatever row 3 shows.
    round->row(3).lblPointsOne.setCaption("99");
    game.finish();
    const std::string afterRound24 = afterRound23 + "\"L4\"\r\n\"L3\"\r\n\"L2\"\r\n\"L8\"\r\n";
    EXPECT_EQ(testgame::slurp("TestFixture.qzf"), afterRound24);

    // Round 25: preliminary finals, three clicks.
    game.openRound();
    round = &game.round();
    EXPECT_EQ(round->lblTitle.caption(), "PRELIMINARY FINALS MATCHES");
    EXPECT_EQ(game.name(1, 1).caption(), "L4");
    EXPECT_EQ(game.name(2, 2).caption(), "L8");
    EXPECT_EQ(game.name(3, 1).caption(), "Team One:");
    // The number of clicks is left to the screen: the helper stops as soon as Start is disabled,
    // and the cursor then stands at 8.
    game.clickThrough();
    EXPECT_EQ(round->lblMatch.caption(), "8");
    game.setPoints(1, "30", "31");
    game.setPoints(2, "45", "44");
    game.finish();
    // One point decides each match, 31 to 30 for L3 and 45 to 44 for L2, and the two winners form
    // the last group.
    const std::string afterRound25 = afterRound24 + "\"L3\"\r\n\"L2\"\r\n";
    EXPECT_EQ(testgame::slurp("TestFixture.qzf"), afterRound25);

    // Round 26: the grand final alone, two clicks; its Finish draws nothing.
    game.openRound();
    round = &game.round();
    EXPECT_EQ(round->lblTitle.caption(), "GRAND FINAL");
    EXPECT_EQ(game.name(1, 1).caption(), "L3");
    EXPECT_EQ(game.name(1, 2).caption(), "L2");
    EXPECT_FALSE(round->row(2).lblTeamOne.visible());
    game.clickStart();
    EXPECT_TRUE(round->cmdStart.enabled());
    game.clickStart();
    EXPECT_TRUE(round->cmdOK.enabled());
    // The closing click leaves the same 7 here as the eighth click of a home-and-away round,
    // although a single match was played.
    EXPECT_EQ(game.label("frmMatch.lblMatch").caption(), "7");
    game.finish();
    EXPECT_EQ(testgame::slurp("TestFixture.qzf"), afterRound25);
    EXPECT_EQ(game.label("frmMain.lblMatches").caption(), "26");
    EXPECT_EQ(game.label("frmContracts.lblMatches").caption(), "21");
}

TEST(FrmMatchRound, AFinishRunAgainForTheSameWeekReplacesItsGroupInPlace) {
    // The career file of the week before is what a failure after the draw leaves: the week is played
    // again, and the file must hold its group once, behind the groups of the weeks before.
    Round game;
    const std::string group1 = "\"Club 1\"\r\n\"Club 2\"\r\n\"Club 3\"\r\n\"Club 4\"\r\n\"Club 5\"\r\n\"Club 6\"\r\n\"Club 7\"\r\n\"Club 8\"\r\n";
    struct Case {
        const char* what;
        std::string held;
    };
    // Round 23's group ends at value 360, and the new group must start there and be the end of the
    // file. The six X names and the two surplus copies of group1 therefore have to disappear.
    const Case cases[] = {
        {"the group of the week not yet drawn", fixtureBody() + group1},
        {"the group of the week already drawn once", fixtureBody() + group1 + "\"X1\"\r\n\"X2\"\r\n\"X3\"\r\n\"X4\"\r\n\"X5\"\r\n\"X6\"\r\n"},
        {"a week drawn twice and more after it", fixtureBody() + group1 + group1 + group1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFixture(c.held);
        // Set again for each case, because the Finish of the previous one raised the counter to
        // 23.
        game.set("frmMain.lblMatches", "22");
        game.openRound();
        game.clickThrough();
        game.setPoints(1, "50", "60");
        game.setPoints(2, "70", "60");
        game.setPoints(3, "50", "40");
        game.setPoints(4, "50", "40");
        game.finish();
        // Club 1 and Club 4 lost rows 1 and 2, so they meet Club 5 and Club 7; the winners Club 2
        // and Club 3 rest.
        EXPECT_EQ(testgame::slurp("TestFixture.qzf"),
                  fixtureBody() + group1 + "\"Club 1\"\r\n\"Club 5\"\r\n\"Club 4\"\r\n\"Club 7\"\r\n\"Club 2\"\r\n\"Club 3\"\r\n");
    }
}

TEST(FrmMatchRound, ALevelSimulatedMatchFromRound24GoesToSideOneByABehind) {
    Round game;
    std::string file = fixtureBody();
    // Fourteen names fill two groups: Clubs 1 to 8 for round 23 and Clubs 9 to 14 for round 24.
    for (int slot : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
        file += "\"" + club(slot) + "\"\r\n";
    }
    writeFixture(file);
    // Round 24's first match is Club 9 against Club 10. With Club 9 as the player's club it would
    // go to the match screen, and there would be no simulated score to check.
    game.set("frmMain.lblTeam", "Nobody");
    for (const char* week : {"22", "23"}) {
        game.set("frmMain.lblMatches", week);
        game.openRound();
        // A goal each in the first quarter, nothing else.
        game.registry.random().queueDraw(1);
        // The queued draws replace the random numbers: 1 and 15 give each side its goal, and the
        // 120s that follow score nothing, so the match ends 6 to 6.
        game.registry.random().queueDraw(15);
        for (int roll = 2; roll < 124; ++roll) {
            game.registry.random().queueDraw(120);
        }
        game.clickStart();
        auto& row = game.round().row(1);
        // The counter "23" means that round 24 is being played, the first week in which a level
        // match is broken. Round 23 stays at 6 to 6 and its draw sends the second side through.
        const bool broken = std::string(week) == "23";
        EXPECT_EQ(row.lblPointsOne.caption(), broken ? "7" : "6") << week;
        // The deciding behind goes into the fourth quarter's total and into the points, 6 + 1 = 7;
        // the third quarter's figure keeps its 0.
        EXPECT_EQ(row.lblBehindsOne[3].caption(), broken ? "1" : "0") << week;
        EXPECT_EQ(row.lblBehindsOne[2].caption(), "0") << week;
        EXPECT_EQ(row.lblPointsTwo.caption(), "6") << week;
        // Destroying the screen without a Finish draws no group and leaves the counter alone, so
        // the next week opens on a new screen with the file as written above.
        game.run([&game] { game.registry.destroy("frmMatchRound"); });
    }
}

}  // namespace
