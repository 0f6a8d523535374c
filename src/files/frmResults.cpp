// The fixture and results viewer's design, its round change (fill, rows, titles, highlight, points) and OK.
#include "files/frmResults.h"

#include "app/gameFiles.h"
#include "app/lifecycle.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "forms/numtext.h"
#include "forms/registry.h"
#include "round/fixture.h"
#include "round/matchRowLayout.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace files {

using forms::Alignment;
using forms::Colour;
using forms::Font;
using forms::Label;
using forms::Rect;
using namespace rounds::layout;

namespace {

// Shared by the two frame captions, Individual and Other Matches; the labels use the fonts of the
// round screen's row layout.
const Font kHeadingFont{.face = "Century Gothic", .size = 8.25};


// The player's line inside its frame: two lines of caption and value.
inline constexpr int kLineOneTop = 300;
// Tops count from the frame's own corner, so with the frame at 900 the second line sits at 1500 on
// the form.
inline constexpr int kLineTwoTop = 600;
inline constexpr int kValueWidth = 600;

// The container is named by text, so fraIndividual here has to stay the same as the frame's field
// name in the constructor.
forms::LabelDesign individualCaption(std::string caption) {
    return {.caption = std::move(caption), .foreColour = kHeadingColour, .backColour = kPanelBackColour,
            .alignment = Alignment::Left, .font = kNameFont, .container = "fraIndividual"};
}

// Differs from a caption only in its colour. The text passed in stands until a round change writes
// the block's value or a zero over it.
forms::LabelDesign individualValue(std::string caption) {
    return {.caption = std::move(caption), .foreColour = kFigureColour, .backColour = kPanelBackColour,
            .alignment = Alignment::Left, .font = kNameFont, .container = "fraIndividual"};
}

}  // namespace

// Members are built in the order the header declares them, whatever the order here, so fraMatches
// exists before the rows and the line that name it as their container. matchRows gets the form
// while it is still being built: the Form base is ready by then, but cmdOK is not.
FrmResults::FrmResults()
    : Form(
          "frmResults",
          {.caption = "Veltrick - Fixture and Results", .width = 9615, .height = 6840, .backColour = kPanelBackColour}),
      VELTRICK_FIELD(lblTitle,
                     {.caption = "SEASON STATISTICS AND RESULTS",
                      .foreColour = kTitleColour,
                      .backColour = kPanelBackColour,
                      .alignment = Alignment::Centre,
                      .font = Font{.face = "Century Gothic", .size = 11.25}},
                     {120, 120, 9375, 375}),
      VELTRICK_FIELD(
          lblName,
          {.caption = "PLAYER NAME", .foreColour = kPlainNameColour, .backColour = kPanelBackColour, .font = kNameFont},
          {120, 540, 4575, 285}),
      VELTRICK_FIELD(lblTeam,
                     {.caption = "TEAM NAME",
                      .foreColour = kPlainNameColour,
                      .backColour = kPanelBackColour,
                      .alignment = Alignment::Right,
                      .font = kNameFont},
                     {4920, 540, 4575, 285}),
      VELTRICK_FIELD(
          fraIndividual,
          {.caption = "Individual", .foreColour = kHeadingColour, .backColour = kPanelBackColour, .font = kHeadingFont},
          {120, 900, 9375, 960}),
      VELTRICK_FIELD(lblDisposalsCaption, individualCaption("Disposals:"), {120, kLineOneTop, 900, kLineHeight}),
      VELTRICK_FIELD(lblDisposals, individualValue("0"), {1080, kLineOneTop, kValueWidth, kLineHeight}),
      VELTRICK_FIELD(lblGoalsCaption, individualCaption("Goals:"), {2160, kLineOneTop, 600, kLineHeight}),
      VELTRICK_FIELD(lblGoals, individualValue("0"), {2820, kLineOneTop, kValueWidth, kLineHeight}),
      VELTRICK_FIELD(lblBehindsCaption, individualCaption("Behinds:"), {3900, kLineOneTop, 780, kLineHeight}),
      VELTRICK_FIELD(lblBehinds, individualValue("0"), {4740, kLineOneTop, kValueWidth, kLineHeight}),
      VELTRICK_FIELD(lblMatchRatingCaption, individualCaption("Match Rating (Out of 10):"),
                     {120, kLineTwoTop, 2280, kLineHeight}),
      VELTRICK_FIELD(lblMatchRating, individualValue("0"), {2460, kLineTwoTop, kValueWidth, kLineHeight}),
      VELTRICK_FIELD(lblPositionCaption, individualCaption("Position:"), {3900, kLineTwoTop, 780, kLineHeight}),
      VELTRICK_FIELD(lblPosition, individualValue("Position"), {4740, kLineTwoTop, 2400, kLineHeight}),
      VELTRICK_FIELD(
          lblRoundCaption,
          {.caption = "Round:", .foreColour = kHeadingColour, .backColour = kPanelBackColour, .font = kNameFont},
          {120, 2010, 720, kLineHeight}),
      VELTRICK_FIELD(hsbRound,
                     {.min = kFirstRound,
                      .max = kLastRound,
                      .smallChange = 1,
                      .largeChange = kRoundLargeStep,
                      .value = kFirstRound},
                     {900, 1980, 3600, 285}),
      VELTRICK_FIELD(lblRound,
                     {.caption = "1", .foreColour = kTitleColour, .backColour = kPanelBackColour, .font = kPointsFont},
                     {4620, 2010, 1200, kLineHeight}),
      VELTRICK_FIELD(fraMatches,
                     {.caption = "Other Matches",
                      .foreColour = kHeadingColour,
                      .backColour = kPanelBackColour,
                      .font = kHeadingFont},
                     {120, 2400, 9375, 3735}),
      VELTRICK_FIELD(
          linColumns,
          {.x1 = 4680, .y1 = 120, .x2 = 4680, .y2 = 3720, .borderColour = kFigureColour, .container = "fraMatches"}),
      rows{rounds::matchRows(
          *this,
          {.container = "fraMatches", .backColour = kPanelBackColour, .firstTeamOneColour = kFirstNameDesignColour})},
      VELTRICK_FIELD(cmdOK, {.caption = "OK", .isDefault = true}, {8160, 6240, 1335, 420}) {
    // The handlers are attached last, once the controls they reach have been built, and after the
    // scroll bar took its starting value, so setting that value does not run a round change. Both
    // capture this, so the form has to stay at one address while they can fire.
    hsbRound.onChange = [this] { hsbRound_Change(); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

// Redraws the viewer for the bar's round. The order matters: the fill writes names and quarter
// figures, Change3 fits the rows and label to the round, and markClubAndPoints reads the captions
// back, so run before the fill it would colour and total the previous round.
void FrmResults::hsbRound_Change() {
    const app::StepRun run(app::FileStep::ResultsView, career::stepFiles());
    const int round = hsbRound.value();
    // The plain number goes in first; Change3 replaces it in a finals week, so round 23 ends up as
    // "Finals 1".
    lblRound.setCaption(std::to_string(round));
    fillRound(round);
    Change3(round);
    markClubAndPoints();
}

// Chooses between pairings and stored results by the count of rounds completed. With 5 completed,
// round 6 gets its pairings and zeros, while round 5 is looked up in the results file.
void FrmResults::fillRound(int round) {
    const double completed = career::roundsCompleted();
    const int rowsUsed = rowsOfRound(round);
    if (completed < round) {
        fillPairings(round, rowsUsed, completed);
        return;
    }
    // A played round shows its stored block. The block is appended at the round's close; until then
    // (or when the file is gone or short) the round's pairings with zeros stand in, rather than an error.
    if (auto block = readResultsBlock(career::careerFilePath(app::GameFile::Results), round)) {
        ResultInput(*block);
        return;
    }
    fillPairings(round, rowsUsed, completed);
}

void FrmResults::fillPairings(int round, int rowsUsed, double completed) {
    const int names = 2 * rowsUsed;
    // A finals week is drawn once the round before it is complete. With 22 completed, round 23
    // passes (22 is not below 22) and its pairings are read, but round 24 fails (22 is below 23)
    // and its two rows show four placeholders.
    if (round > kLastHomeAndAwayRound && completed < round - 1) {
        writeNames(std::vector<std::string>(static_cast<std::size_t>(names), kUndrawnClub));
        Zero();
        return;
    }
    // Holds for rounds 1 to 22; a finals round replaces it just below, before anything is read.
    rounds::FixtureSpan span = rounds::homeAndAwaySpan(round);
    if (round > kLastHomeAndAwayRound) {
        span = *rounds::finalsSpan(std::to_string(round));
        // Week 24's group ends with the resting pair, which is not shown.
        span.count = names;
    }
    // A fixture file that is gone, ends before the round (a career moved without its files) or cannot
    // be read leaves the round's clubs unknown, shown as a finals week not yet drawn is: the viewer's
    // opening refused what stood in the way of its files, and one put there since stops nothing.
    auto pairings = rounds::readFixtureValues(career::careerFilePath(app::GameFile::Fixture), span);
    writeNames(pairings ? pairings.value() : std::vector<std::string>(static_cast<std::size_t>(names), kUndrawnClub));
    Zero();
}

// Takes names in pairs, team one then team two, so names 4 and 5 (counting from 0) fill the third
// row. An empty list writes nothing and an odd last name is dropped. Rows beyond the list keep
// their old captions, and the list must not hold more pairs than there are rows.
void FrmResults::writeNames(const std::vector<std::string>& names) {
    for (std::size_t i = 0; i + 1 < names.size(); i += 2) {
        rounds::MatchRow& match = rows[i / 2];
        match.lblTeamOne.setCaption(names[i]);
        match.lblTeamTwo.setCaption(names[i + 1]);
    }
}

// Position in this array is position in the block, so the order here must match the file's. Row r,
// counted from 0, starts at 5 + 18r: its first club, that club's goals and behinds by quarter,
// then the second club 9 places on. The last row starts at 131 and ends at 148. Nothing checks the
// index, so a label added or removed needs kBlockValues changed with it.
std::array<Label*, kBlockValues> FrmResults::blockLabels() {
    std::array<Label*, kBlockValues> labels{};
    std::size_t next = 0;
    for (Label* player : {&lblDisposals, &lblGoals, &lblBehinds, &lblMatchRating, &lblPosition}) {
        labels[next++] = player;
    }
    for (rounds::MatchRow& match : rows) {
        labels[next++] = &match.lblTeamOne;
        for (std::size_t q = 0; q < kQuarters; ++q) {
            labels[next++] = &match.lblGoalsOne[q];
            labels[next++] = &match.lblBehindsOne[q];
        }
        labels[next++] = &match.lblTeamTwo;
        for (std::size_t q = 0; q < kQuarters; ++q) {
            labels[next++] = &match.lblGoalsTwo[q];
            labels[next++] = &match.lblBehindsTwo[q];
        }
    }
    return labels;
}

// Writes the whole block, including rows a finals week leaves hidden. The points labels are not
// part of a block; markClubAndPoints works them out afterwards.
void FrmResults::ResultInput(const ResultsBlock& block) {
    const auto labels = blockLabels();
    for (std::size_t v = 0; v < labels.size(); ++v) {
        labels[v]->setCaption(block[v]);
    }
}

// Clears figures left from the round shown before. Club names are left alone, so it can follow
// writeNames, and the points labels catch up in markClubAndPoints.
void FrmResults::Zero() {
    for (Label* player : {&lblDisposals, &lblGoals, &lblBehinds, &lblMatchRating, &lblPosition}) {
        player->setCaption("0");
    }
    for (rounds::MatchRow& match : rows) {
        for (std::size_t q = 0; q < kQuarters; ++q) {
            match.lblGoalsOne[q].setCaption("0");
            match.lblBehindsOne[q].setCaption("0");
            match.lblGoalsTwo[q].setCaption("0");
            match.lblBehindsTwo[q].setCaption("0");
        }
    }
}

// Sets each row from the second on to shown or hidden, rather than only hiding, so going back from
// round 26 brings back the rows it hid. The first row is never touched, as even the last finals
// week uses one.
void FrmResults::Change3(int round) {
    const int rowsUsed = rowsOfRound(round);
    for (int n = 2; n <= kMatchRows; ++n) {
        row(n).setVisible(n <= rowsUsed);
    }
    if (const FinalsWeek* week = finalsWeekOf(round)) {
        lblRound.setCaption(week->title);
    }
}

// Works from the captions on screen, so it serves stored blocks and pairings alike.
void FrmResults::markClubAndPoints() {
    for (rounds::MatchRow& match : rows) {
        for (Label* name : {&match.lblTeamOne, &match.lblTeamTwo}) {
            // The player's club is found by exact text against the main screen's label. Both
            // outcomes set a colour, which clears a highlight left by the previous round and
            // replaces the first name's design colour.
            const bool players = name->caption() == career::frmMain().lblTeam.caption();
            name->setForeColour(players ? kClubNameColour : kPlainNameColour);
        }
    }
    // Only the last quarter's figures make the total, so they must be running totals: goals of 3,
    // 5, 9 and 12 count as 12, not 29.
    const std::size_t last = kQuarters - 1;
    for (rounds::MatchRow& match : rows) {
        match.lblPointsOne.setCaption(
            forms::plainText(matchPoints(match.lblGoalsOne[last].number(), match.lblBehindsOne[last].number())));
        match.lblPointsTwo.setCaption(
            forms::plainText(matchPoints(match.lblGoalsTwo[last].number(), match.lblBehindsTwo[last].number())));
    }
}

// Lets go of the career screen lock, held under the name frmTeam rather than this form's, before
// hiding the viewer.
void FrmResults::cmdOK_Click() {
    app::CareerScreenLock::release("frmTeam");
    forms::registry().hide("frmResults");
}

// Looks the form up by name; the text must match the one given to the Form base and the one
// cmdOK_Click hides.
FrmResults& frmResults() {
    return forms::screen<FrmResults>("frmResults");
}

}  // namespace files
