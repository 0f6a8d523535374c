// The round screen's design, its load, Start Next Match with its end-of-click step, Game and the finals.
#include "round/frmMatchRound.h"

#include "app/lifecycle.h"
#include "app/shape.h"
#include "app/sharedFields.h"
#include "app/upcalls.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "forms/assert.h"
#include "forms/numtext.h"
#include "forms/registry.h"
#include "match/frmMatch.h"
#include "round/fixture.h"
#include "round/frmLadder.h"
#include "round/game.h"
#include "round/matchRowLayout.h"
#include "round/roundWeek.h"

#include <cmath>
#include <cstddef>
#include <string_view>

namespace rounds {

using forms::Alignment;
using forms::Colour;
using forms::Font;
using forms::Label;
using forms::Rect;
using namespace rounds::layout;

namespace {



// The hidden fields lie in the strip between the two buttons, where they are never seen.
inline constexpr int kHiddenLeft = 1560;
inline constexpr int kHiddenTop = 4800;
inline constexpr int kHiddenPitch = 210;
inline constexpr int kHiddenWidth = 195;

// Start Next Match ends at 1455 and Finish begins at 7920. The highest index in use, 28, runs from
// 7440 to 7635 and stays between them; index 30 would reach under Finish.
Rect hiddenSlot(int index) {
    return {kHiddenLeft + index * kHiddenPitch, kHiddenTop, kHiddenWidth, kLineHeight};
}

forms::LabelDesign hiddenDesign(std::string caption) {
    return {.caption = std::move(caption), .foreColour = kFigureColour, .backColour = kRoundBackColour, .visible = false};
}

// A live-panel break score family: `stem` + quarter (lblG11 .. lblG14), hidden.
std::array<Label, kQuarters> panelFigures(forms::Form& form, std::string_view stem, int firstSlot) {
    // Quarters count from 1 in the control names, so the first lands on firstSlot itself: stem
    // "lblG2" with first slot 17 puts lblG21 in slot 17 and lblG24 in slot 20.
    auto make = [&](int quarter) {
        return Label{form, std::string(stem) + std::to_string(quarter), hiddenDesign("0"), hiddenSlot(firstSlot + quarter - 1)};
    };
    // The list is written out for four quarters and has to change together with kQuarters.
    return {make(1), make(2), make(3), make(4)};
}

// A match's break scores and points, text for text, into its row of the record: side One's quarters,
// then side Two's, then the points.
template <class Column>
void writeScore(MatchRow& row, const Column& goalsOne, const Column& behindsOne, const Column& goalsTwo,
                const Column& behindsTwo, const Label& pointsOne, const Label& pointsTwo) {
    for (std::size_t q = 0; q < kQuarters; ++q) {
        row.lblGoalsOne[q].setCaption(goalsOne[q].caption());
        row.lblBehindsOne[q].setCaption(behindsOne[q].caption());
    }
    for (std::size_t q = 0; q < kQuarters; ++q) {
        row.lblGoalsTwo[q].setCaption(goalsTwo[q].caption());
        row.lblBehindsTwo[q].setCaption(behindsTwo[q].caption());
    }
    row.lblPointsOne.setCaption(pointsOne.caption());
    row.lblPointsTwo.setCaption(pointsTwo.caption());
}

void setZero(Label& label) {
    label.setCaption("0");
}

// The 16-bit counters of the round are read from the career screen and the cursor.
int roundsCompletedWord() {
    const Label& roundsCompleted = career::frmMain().lblMatches;
    return toWord(roundsCompleted.number(), roundsCompleted.path());
}

// The count as a double, which the game and the finals rules take. The title and the choice of
// visible rows in Form_Load use the integer from roundsCompletedWord instead.
double roundsCompletedNumber() {
    return career::roundsCompleted();
}

const std::string& playerClub() {
    return career::frmMain().lblTeam.caption();
}

}  // namespace

// Hidden slots are handed out by hand from 0 to 28, and each panelFigures call uses four: 9 to 12,
// 13 to 16, 17 to 20 and 21 to 24, so lblP1 follows at 25. A field put in between shifts all the
// numbers after it. Finish starts invisible and disabled until endOfClick opens it, and lblMatch
// starts at 0, the index of the first row. Members are built in the order the class declares them,
// whatever the order of this list.
FrmMatchRound::FrmMatchRound()
    : Form("frmMatchRound", {.caption = "Veltrick - Match Day: Round One",
                             .width = 9615,
                             .height = 5355,
                             .backColour = kRoundBackColour,
                             .spokenHeading = "lblTitle"}),
      VELTRICK_FIELD(lblLeague,
                     {.caption = "Local League",
                      .foreColour = kLeagueColour,
                      .backColour = kRoundBackColour,
                      .alignment = Alignment::Centre,
                      .font = Font{.face = "Century Gothic", .size = 11.25}},
                     {120, 120, 9375, 375}),
      VELTRICK_FIELD(lblTitle,
                     {.caption = "ROUND ONE MATCHES",
                      .foreColour = kTitleColour,
                      .backColour = kRoundBackColour,
                      .alignment = Alignment::Centre,
                      .font = Font{.face = "Century Gothic", .size = 9.75}},
                     {120, 480, 9375, 375}),
      VELTRICK_FIELD(Frame3,
                     {.caption = "Other Matches",
                      .foreColour = kLeagueColour,
                      .backColour = kRoundBackColour,
                      .font = Font{.face = "Century Gothic", .size = 8.25}},
                     {120, 720, 9375, 3735}),
      VELTRICK_FIELD(
          Line1, {.x1 = 4680, .y1 = 120, .x2 = 4680, .y2 = 3720, .borderColour = kFigureColour, .container = "Frame3"}),
      rows{matchRows(*this, {.container = "Frame3", .backColour = kRoundBackColour})},
      VELTRICK_FIELD(cmdStart, {.caption = "Start Next Match", .isDefault = true}, {120, 4680, 1335, 495}),
      VELTRICK_FIELD(cmdOK, {.caption = "Finish", .visible = false, .enabled = false}, {7920, 4680, 1095, 495}),
      VELTRICK_FIELD(tmrMatch, {.enabled = false, .interval = 1}),
      VELTRICK_FIELD(lblT1, hiddenDesign("A"), hiddenSlot(0)),
      VELTRICK_FIELD(lblT2, hiddenDesign("B"), hiddenSlot(1)),
      VELTRICK_FIELD(lblGoalsOne, hiddenDesign("0"), hiddenSlot(2)),
      VELTRICK_FIELD(lblBehindsOne, hiddenDesign("0"), hiddenSlot(3)),
      VELTRICK_FIELD(lblGoalsTwo, hiddenDesign("0"), hiddenSlot(4)),
      VELTRICK_FIELD(lblBehindsTwo, hiddenDesign("0"), hiddenSlot(5)),
      VELTRICK_FIELD(Label16, hiddenDesign("Time:"), hiddenSlot(6)),
      VELTRICK_FIELD(lblTime, hiddenDesign("0"), hiddenSlot(7)),
      VELTRICK_FIELD(lblQuarter, hiddenDesign("0"), hiddenSlot(8)),
      lblG1{panelFigures(*this, "lblG1", 9)},
      lblB1{panelFigures(*this, "lblB1", 13)},
      lblG2{panelFigures(*this, "lblG2", 17)},
      lblB2{panelFigures(*this, "lblB2", 21)},
      VELTRICK_FIELD(lblP1, hiddenDesign("0"), hiddenSlot(25)),
      VELTRICK_FIELD(lblP2, hiddenDesign("0"), hiddenSlot(26)),
      VELTRICK_FIELD(lblRound, hiddenDesign("1"), hiddenSlot(27)),
      VELTRICK_FIELD(lblMatch, hiddenDesign("0"), hiddenSlot(28)) {
    cmdStart.onClick = [this] { cmdStart_Click(); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

// Prepares the week in an order that matters: lblRound is set first because both ways of filling
// the pairings choose by it, and the colouring comes last because it compares the names just
// written with the player's club.
void FrmMatchRound::Form_Load() {
    // PLAY's read of the round's pairings.
    const app::StepRun run(app::FileStep::Play, career::stepFiles());
    // Title and rows on show come from the counter as one 16-bit value, read once.
    const int week = roundsCompletedWord();
    // A week without a title of its own leaves the caption as it stands.
    if (auto title = roundTitle(week)) {
        lblTitle.setCaption(std::string(*title));
    }
    // Row 1 is left out of the loop, so its visibility is not touched here.
    for (int n = 2; n <= kMatchRows; ++n) {
        row(n).setVisible(rowShownInWeek(week, n));
    }

    lblLeague.setCaption(career::frmMain().lblLeague.caption());
    // The label shows the round about to be played. After 22 completed rounds it reads "23", which
    // the loop below passes over and Change3 picks up.
    lblRound.setCaption(forms::plainText(roundsCompletedNumber() + 1));
    // At most one k equals the label, so the file is read once at most here, and not at all in a
    // finals week.
    for (int k = 1; k <= kHomeAndAwayRounds; ++k) {
        if (lblRound.number() != k) {
            continue;
        }
        // The names are written only once all sixteen are read: a short file changes none of them.
        const std::vector<std::string> names =
            readRoundPairings(career::careerFilePath(app::GameFile::Fixture), homeAndAwaySpan(k), app::slotOrder(), k).value();
        // Names lie in the file in pairs, side One first: row 3 takes names[4] and names[5], row 8
        // takes names[14] and names[15].
        for (int n = 1; n <= kMatchRows; ++n) {
            row(n).lblTeamOne.setCaption(names[static_cast<std::size_t>(2 * n - 2)]);
            row(n).lblTeamTwo.setCaption(names[static_cast<std::size_t>(2 * n - 1)]);
        }
    }
    Change3();
    colourNamesAtLoad();
}

// lblMatch holds the index, from 0, of the row this click plays. endOfClick runs after every
// click, also when rowStep has just opened the match screen, so the cursor moves on before the
// player's match has been finished. An index outside the rows plays nothing.
void FrmMatchRound::cmdStart_Click() {
    const int k = toWord(lblMatch.number(), lblMatch.path());
    if (k >= 0 && k <= kLastRowIndex) {
        rowStep(k + 1);
    }
    endOfClick();
}

void FrmMatchRound::cmdOK_Click() {
    // The week close sits above the round: it reaches the season, the files and the draft.
    VELTRICK_ASSERT(app::upcalls().weekClose != nullptr);
    app::upcalls().weekClose();
}

// Takes its input from the panel: rowStep must have put the two names in lblT1 and lblT2. The
// result stays on the panel until rowStep copies it to the row and endOfClick clears it.
void FrmMatchRound::Game() {
    cmdStart.setEnabled(false);
    const SlotNames slots = app::slotOrder();
    // The match starts from whatever totals the panel shows. They are zero for a new match because
    // resetLivePanel cleared them at the end of the click before.
    const std::array<Tally, 2> running = {
        Tally{static_cast<int>(lblGoalsOne.number()), static_cast<int>(lblBehindsOne.number())},
        Tally{static_cast<int>(lblGoalsTwo.number()), static_cast<int>(lblBehindsTwo.number())},
    };
    const GameResult result = playGame(lblT1.caption(), lblT2.caption(), slots, roundsCompletedNumber(), running,
                                       forms::random());

    // Nothing is redrawn inside the click, so only the panel as the match leaves it is written.
    lblQuarter.setCaption(std::to_string(kQuarters));
    lblTime.setCaption("0");
    // These totals come from before any tie-break. When one was applied, lblBehindsOne shows one
    // behind fewer than the fourth break in lblB1, while lblP1 includes it.
    lblGoalsOne.setCaption(std::to_string(result.running[One].goals));
    lblBehindsOne.setCaption(std::to_string(result.running[One].behinds));
    lblGoalsTwo.setCaption(std::to_string(result.running[Two].goals));
    lblBehindsTwo.setCaption(std::to_string(result.running[Two].behinds));
    for (std::size_t q = 0; q < kQuarters; ++q) {
        lblG1[q].setCaption(std::to_string(result.breaks[One][q].goals));
        lblB1[q].setCaption(std::to_string(result.breaks[One][q].behinds));
        lblG2[q].setCaption(std::to_string(result.breaks[Two][q].goals));
        lblB2[q].setCaption(std::to_string(result.breaks[Two][q].behinds));
    }
    lblP1.setCaption(std::to_string(result.points[One]));
    lblP2.setCaption(std::to_string(result.points[Two]));
    // Start is enabled again whichever row was played. endOfClick runs later and disables it after
    // the last row, so the two must keep this order.
    cmdStart.setEnabled(true);
    tmrMatch.setEnabled(false);
}

// Counterpart of the loop in Form_Load for the finals weeks. The choice goes by the label's text,
// and in a home-and-away week there is no span, so the pairings already written stay.
void FrmMatchRound::Change3() {
    const std::optional<FixtureSpan> span = finalsSpan(lblRound.caption());
    if (!span) {
        return;
    }
    const std::vector<std::string> names = readFinalsPairings(career::careerFilePath(app::GameFile::Fixture), *span,
                                                              app::slotOrder(), static_cast<int>(lblRound.number()))
                                               .value();
    // The size of the group decides how many rows are filled: eight names fill rows 1 to 4, six
    // fill rows 1 to 3 and two fill row 1 alone. Rows beyond the group keep the captions they had.
    for (int n = 1; 2 * n <= span->count; ++n) {
        row(n).lblTeamOne.setCaption(names[static_cast<std::size_t>(2 * n - 2)]);
        row(n).lblTeamTwo.setCaption(names[static_cast<std::size_t>(2 * n - 1)]);
    }
}

// Needs the points of the round just played still in the rows and, after round 22, a ladder grid
// already in its final order, since the draw takes both as they stand. Outside the weeks that draw
// a group it returns before touching the file.
void FrmMatchRound::Finals() {
    const double roundsCompleted = roundsCompletedNumber();
    if (!drawsFinalsWeek(roundsCompleted)) {
        return;
    }
    const app::StepRun run(app::FileStep::FinalsDraw, career::stepFiles());
    // Four rows are copied whatever the week, as the draw takes a span of exactly four. After
    // round 22 the draw works from ladder places and does not look at them.
    std::array<PlayedRow, 4> played;
    for (int n = 1; n <= 4; ++n) {
        MatchRow& fields = row(n);
        played[static_cast<std::size_t>(n - 1)] = {fields.lblTeamOne.caption(), fields.lblTeamTwo.caption(),
                                                   fields.lblPointsOne.number(), fields.lblPointsTwo.number()};
    }
    // The ladder is read by moving the grid's current cell, as the ladder screen keeps it.
    auto ladderPlace = [](int place) {
        // Each call leaves the grid's current cell on the place asked for, so after a draw from
        // the ladder it rests on column 1 of row 7, the last place in the order.
        forms::Grid& ladder = frmLadder().grdLadder;
        ladder.setCol(1);
        ladder.setRow(place);
        return ladder.text();
    };
    // The order of the names makes the pairings, because Change3 reads them two by two. After
    // round 22 the places come as 1, 4, 2, 3, 5, 8, 6, 7, so the matches are 1 against 4, 2
    // against 3, 5 against 8 and 6 against 7.
    const std::vector<std::string> names = finalEightDraw(roundsCompleted, ladderPlace, std::span<const PlayedRow, 4>(played));
    // The group goes behind the body and the groups of the weeks before, replacing whatever follows
    // them: a close stopped by a failure after this step leaves a career file that plays the week
    // again, and its group must then stand once, where the next week reads it.
    forms::replaceAfterLines(career::careerFilePath(app::GameFile::Fixture),
                             static_cast<std::size_t>(valuesBeforeFinalsGroup(roundsCompleted)),
                             finalsGroupText(names))
        .value();
}

// Has three outcomes: the week has no such match, the match is the player's own, or it is
// simulated at once. Each returns to cmdStart_Click, which then runs endOfClick.
void FrmMatchRound::rowStep(int n) {
    if (!rowPlayedInWeek(roundsCompletedNumber(), n)) {
        // Moving the cursor to the last row makes endOfClick close the round. In a week of four
        // matches the fifth click asks for row 5, jumps to the last index, and Finish appears.
        lblMatch.setCaption(std::to_string(kLastRowIndex));
        return;
    }
    MatchRow& fields = row(n);
    const std::string& club = playerClub();
    // The player's own match is not simulated. Its names go to the match screen, this screen is
    // disabled meanwhile, and the score comes back into the row through copyPlayersMatchResult.
    if (fields.lblTeamOne.caption() == club || fields.lblTeamTwo.caption() == club) {
        match::FrmMatch& screen = match::frmMatch();
        screen.lblTeamOne.setCaption(fields.lblTeamOne.caption());
        screen.lblTeamTwo.setCaption(fields.lblTeamTwo.caption());
        forms::registry().show("frmMatch");
        forms::registry().disable("frmMatchRound");
        return;
    }
    lblT1.setCaption(fields.lblTeamOne.caption());
    lblT2.setCaption(fields.lblTeamTwo.caption());
    Game();
    // The copy has to happen before endOfClick, which sets the same panel labels back to zero.
    writeScore(fields, lblG1, lblB1, lblG2, lblB2, lblP1, lblP2);
}

void FrmMatchRound::endOfClick() {
    resetLivePanel();
    // The cursor is read again rather than passed in, because rowStep may have moved it to the
    // last row.
    const int k = toWord(lblMatch.number(), lblMatch.path());
    if (k >= 0 && k <= kLastRowIndex) {
        for (Label* name : namesOf(k + 1)) {
            // The row just dealt with loses its highlight, and if it is the player's match the
            // club's own colour goes too.
            name->setForeColour(kPlainNameColour);
        }
        if (k < kLastRowIndex) {
            const std::string& club = playerClub();
            // Row k + 2 is the match of the next click, and the test above keeps it within the
            // last row. The player's club is skipped so that it keeps the colour given at load.
            for (Label* name : namesOf(k + 2)) {
                if (name->caption() != club) {
                    name->setForeColour(kNextMatchColour);
                }
            }
        } else {
            // CloseOfPlay.
            cmdStart.setEnabled(false);
            cmdOK.setVisible(true);
            cmdOK.setEnabled(true);
        }
    }
    // After the last row this leaves an index beyond the rows, which both range tests reject.
    lblMatch.setCaption(std::to_string(k + 1));
    // The match screen gets the index of the row just handled, not the next one. With the player
    // in row 3, k is 2: this screen moves on to 3 while the match screen holds 2, from which
    // copyPlayersMatchResult finds row 3 again.
    match::frmMatch().lblMatch.setCaption(std::to_string(k));
}

// Colours every row, hidden ones included. The player's club is tested first, so its colour wins
// over the highlight of row 1, which the first click will play.
void FrmMatchRound::colourNamesAtLoad() {
    const std::string& club = playerClub();
    for (int n = 1; n <= kMatchRows; ++n) {
        for (Label* name : namesOf(n)) {
            if (name->caption() == club) {
                name->setForeColour(kClubNameColour);
            } else {
                name->setForeColour(n == 1 ? kNextMatchColour : kPlainNameColour);
            }
        }
    }
}

// Game adds to the totals it finds on the panel, so without this the next simulated match would
// carry on from the score of the last.
void FrmMatchRound::resetLivePanel() {
    // The panel's names stay: the next simulated match writes its own.
    for (Label* field : {&lblGoalsOne, &lblBehindsOne, &lblGoalsTwo, &lblBehindsTwo, &lblTime, &lblQuarter}) {
        setZero(*field);
    }
    for (std::size_t q = 0; q < kQuarters; ++q) {
        setZero(lblG1[q]);
        setZero(lblB1[q]);
    }
    for (std::size_t q = 0; q < kQuarters; ++q) {
        setZero(lblG2[q]);
        setZero(lblB2[q]);
    }
    setZero(lblP1);
    setZero(lblP2);
}

// The pointers lead into this screen's own rows. Neither this method nor row() checks n, so
// callers must keep it from 1 to 8.
std::array<Label*, 2> FrmMatchRound::namesOf(int n) {
    return {&row(n).lblTeamOne, &row(n).lblTeamTwo};
}

FrmMatchRound& frmMatchRound() {
    return forms::screen<FrmMatchRound>("frmMatchRound");
}

void copyPlayersMatchResult() {
    const match::FrmMatch& played = match::frmMatch();
    const double k = played.lblMatch.number();
    // The number is tested before it is cast and used as an index. A value of 2 writes row 3,
    // while 2.5, -1 and 8 write nothing.
    if (k != std::floor(k) || k < 0 || k >= app::kMatchesPerRound) {
        return;
    }
    writeScore(frmMatchRound().row(static_cast<int>(k) + 1), played.breakGoalsOne, played.breakBehindsOne,
               played.breakGoalsTwo, played.breakBehindsTwo, played.lblPointsOne, played.lblPointsTwo);
}

}  // namespace rounds
