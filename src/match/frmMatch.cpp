// The match screen's design, its load, the quarter press, the match clock and the Finish.
#include "match/frmMatch.h"

#include "app/sharedFields.h"
#include "career/frmMain.h"
#include "forms/numtext.h"
#include "forms/registry.h"
#include "match/commentary.h"
#include "match/conditionScaling.h"
#include "match/constants.h"
#include "match/matchClock.h"
#include "match/matchRating.h"
#include "match/quarterRows_table.h"
#include "match/quarterShare.h"
#include "match/titles.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace match {

namespace {

using forms::Alignment;
using forms::Colour;
using forms::Font;
using forms::Label;
using forms::LabelDesign;
using forms::ProgressBar;
using forms::Rect;

// Lays out the match screen and plays a match on it, quarter by quarter. A press of cmdStart
// raises the quarter, starts the clock, works out the player's own figures and rating through
// Quarter and Quarter2, and picks a comment. The timer then scores both clubs minute by minute; at
// the quarter's end it fills a break column and either frees the button for the next quarter or,
// after the last, shows cmdOK. The running state lives in label captions, many of them hidden,
// which are read back as numbers and written again, so the order of reads and writes matters
// throughout.
const Font kTitleFont{.face = "Century Gothic", .size = 14, .bold = true};
const Font kBreakTitleFont{.face = "Century Gothic", .size = 12, .bold = true};
const Font kPlayerFont{.face = "Century Gothic", .size = 11, .bold = true};
const Font kFrameFont{.face = "Century Gothic", .size = 10, .bold = true};
const Font kFigureFont{.face = "Arial", .size = 10, .bold = true};
const Font kCaptionFont{.face = "Arial", .size = 9, .bold = true};
const Font kCommentFont{.face = "Arial", .size = 9, .bold = false};

// Labels join a frame by its name, so these two strings must stay equal to the names of the frame
// fields in the constructor.
constexpr std::string_view kScoreFrame = "Frame2";
constexpr std::string_view kPlayerFrame = "Frame1";

// Every label stands on the screen's dark blue ground.
LabelDesign text(std::string caption, Colour fore, Font font, Alignment alignment = Alignment::Left,
                 std::string_view container = "") {
    return {.caption = std::move(caption),
            .foreColour = fore,
            .backColour = kGroundColour,
            .alignment = alignment,
            .font = std::move(font),
            .container = std::string(container)};
}
// A figure or a caption of the break-score table.
LabelDesign scoreCell(std::string caption, Colour fore = kFigureColour) {
    return text(std::move(caption), fore, kFigureFont, Alignment::Centre, kScoreFrame);
}
// A store the player never sees.
LabelDesign store(std::string caption, std::string_view container = "") {
    LabelDesign design = text(std::move(caption), kFigureColour, kCaptionFont, Alignment::Left, container);
    // Hidden, but still working: the handlers read such captions as numbers and write them back,
    // so a store's starting caption is a starting value.
    design.visible = false;
    return design;
}
forms::LineDesign rule(int x1, int y1, int x2, int y2) {
    return {.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .borderColour = kFigureColour, .container = std::string(kScoreFrame)};
}

// The break-score table's columns (twips within the "Team" frame): a G and a B column per quarter.
constexpr int kNameLeft = 180;
constexpr int kNameWidth = 2700;
constexpr int kQuarterLeft = 3000;
constexpr int kQuarterWidth = 1020;
constexpr int kCellWidth = 480;
// 3000 + 4 x 1020 + 120 puts the total column at 7200, and its width takes the table to 8940. In a
// frame 9120 wide that leaves 180 on the right, the same as kNameLeft on the left.
constexpr int kTotalLeft = kQuarterLeft + 4 * kQuarterWidth + 120;
constexpr int kTotalWidth = 1740;
constexpr int kHeadingTop = 300;
constexpr int kColumnTop = 600;
constexpr int kRowOneTop = 1020;
constexpr int kRowTwoTop = 1500;
constexpr int kRowHeight = 330;
constexpr int kTableBottom = 1920;
constexpr int kTableRight = kTotalLeft + kTotalWidth;

constexpr int goalLeft(int quarter) {
    // Quarters count from 1. Quarter 3 starts at 3000 + 2 x 1020 = 5040, and its behinds follow
    // one cell later at 5520.
    return kQuarterLeft + (quarter - 1) * kQuarterWidth;
}
constexpr int behindLeft(int quarter) {
    return goalLeft(quarter) + kCellWidth;
}
constexpr int ruleLeft(int quarter) {
    // Two cells of 480 leave 60 of each 1020 free, and the rule stands in the middle of that gap:
    // quarter 1 ends at 3960, quarter 2 begins at 4020 and the rule between them is at 3990.
    return goalLeft(quarter) - 30;
}

// One column of break scores, `stem` + quarter, on one side's row.
forms::Family<Label, kQuarters> breakScores(forms::Form& form, std::string stem, int top, int (*left)(int)) {
    // The family hands the function an index from 0, while goalLeft and behindLeft count quarters
    // from 1, hence the + 1. `top` and `left` are captured by value, so the function stays valid
    // after this call returns.
    return {form, forms::numbered(std::move(stem)), scoreCell("0"), [top, left](std::size_t q) {
                return Rect{left(static_cast<int>(q) + 1), top, kCellWidth, kRowHeight};
            }};
}

constexpr std::string_view kNotPlaying = "You are not playing.";
constexpr std::string_view kNextQuarter = "Next Quarter";
// Compared with the caption of lblQuarter, while other tests compare its number with kQuarters.
// Both must mean the same quarter, or a press could write two shares or none.
constexpr std::string_view kLastQuarterText = "4";

int wholeNumber(const Label& label) {
    // Halves go to the even neighbour, so 2.5 reads as 2 and 3.5 as 4.
    return static_cast<int>(forms::roundHalfEven(label.number()));
}

void writeNumber(Label& label, double value) {
    label.setCaption(forms::plainText(value));
}

Condition playerCondition() {
    // Read from the career screen at each call, so a quarter is scaled by the bars and age as they
    // stand at its press.
    return {.healthOverall = career::frmMain().pbHealthOverall.value(),
            .gearOverall = career::frmMain().pbGearOverall.value(),
            .age = career::frmMain().lblAge.number()};
}

// Only the blocks whose top goal arm depends on the league read it.
std::string leagueFor(const ShareRule& rule) {
    return rule.lowLeaguesWithoutTopGoalArm > 0 ? career::frmMain().lblLeague.caption() : std::string();
}

bool isPlayersClub(const Label& side, const career::FrmMain& main) {
    // The club is known by its name alone, so both captions must be spelled alike. When neither
    // side carries the player's club, the answer is false for both.
    return side.caption() == main.lblTeam.caption();
}

}  // namespace

// The designs are also the state before the first press: score, minute and quarter at 0, the timer
// off, cmdOK hidden and cmdStart the default button. Nothing is played until cmdStart is pressed.
FrmMatch::FrmMatch()
    : Form("frmMatch", {.caption = "Veltrick - Match Day",
                        .width = 9600,
                        .height = 7680,
                        .backColour = kGroundColour,
                        .spokenHeading = "lblTitle"}),
      VELTRICK_FIELD(lblTitle, text("MATCH STATISTICS", kTitleColour, kTitleFont, Alignment::Centre),
                     {240, 120, 9120, 420}),
      VELTRICK_FIELD(lblQuarterTitle, text("PRE-GAME", kTitleColour, kBreakTitleFont, Alignment::Centre),
                     {240, 600, 9120, 360}),
      VELTRICK_FIELD(lblName, text("Player Name", kPlayerColour, kPlayerFont), {240, 1080, 4440, 330}),
      VELTRICK_FIELD(lblTeam, text("Player Team", kPlayerColour, kPlayerFont, Alignment::Right),
                     {4920, 1080, 4440, 330}),
      VELTRICK_FIELD(Label9, text("Position:", kFigureColour, kCaptionFont), {240, 1470, 1020, 270}),
      VELTRICK_FIELD(lblPosition, text("Position", kFigureColour, kCaptionFont), {1260, 1470, 3000, 270}),
      VELTRICK_FIELD(Frame2,
                     {.caption = "Team", .foreColour = kFigureColour, .backColour = kGroundColour, .font = kFrameFont},
                     {240, 1860, 9120, 2160}),
      VELTRICK_FIELD(Label19, scoreCell("Q1"), {goalLeft(1), kHeadingTop, 2 * kCellWidth, 270}),
      VELTRICK_FIELD(Label25, scoreCell("Q2"), {goalLeft(2), kHeadingTop, 2 * kCellWidth, 270}),
      VELTRICK_FIELD(Label32, scoreCell("Q3"), {goalLeft(3), kHeadingTop, 2 * kCellWidth, 270}),
      VELTRICK_FIELD(Label39, scoreCell("Q4"), {goalLeft(4), kHeadingTop, 2 * kCellWidth, 270}),
      VELTRICK_FIELD(Label17, scoreCell("G"), {goalLeft(1), kColumnTop, kCellWidth, 270}),
      VELTRICK_FIELD(Label15, scoreCell("B"), {behindLeft(1), kColumnTop, kCellWidth, 270}),
      VELTRICK_FIELD(Label23, scoreCell("G"), {goalLeft(2), kColumnTop, kCellWidth, 270}),
      VELTRICK_FIELD(Label22, scoreCell("B"), {behindLeft(2), kColumnTop, kCellWidth, 270}),
      VELTRICK_FIELD(Label30, scoreCell("G"), {goalLeft(3), kColumnTop, kCellWidth, 270}),
      VELTRICK_FIELD(Label29, scoreCell("B"), {behindLeft(3), kColumnTop, kCellWidth, 270}),
      VELTRICK_FIELD(Label37, scoreCell("G"), {goalLeft(4), kColumnTop, kCellWidth, 270}),
      VELTRICK_FIELD(Label36, scoreCell("B"), {behindLeft(4), kColumnTop, kCellWidth, 270}),
      VELTRICK_FIELD(Label8, scoreCell("Total", kPointsColour), {kTotalLeft, kColumnTop, kTotalWidth, 270}),
      VELTRICK_FIELD(lblTeamOne, text("Team One:", kFigureColour, kFigureFont, Alignment::Left, kScoreFrame),
                     {kNameLeft, kRowOneTop, kNameWidth, kRowHeight}),
      VELTRICK_FIELD(lblTeamTwo, text("Opposition", kFigureColour, kFigureFont, Alignment::Left, kScoreFrame),
                     {kNameLeft, kRowTwoTop, kNameWidth, kRowHeight}),
      breakGoalsOne{breakScores(*this, "lblGoalsOne", kRowOneTop, goalLeft)},
      breakBehindsOne{breakScores(*this, "lblBehindsOne", kRowOneTop, behindLeft)},
      breakGoalsTwo{breakScores(*this, "lblGoalsTwo", kRowTwoTop, goalLeft)},
      breakBehindsTwo{breakScores(*this, "lblBehindsTwo", kRowTwoTop, behindLeft)},
      VELTRICK_FIELD(lblPointsOne, scoreCell("0", kPointsColour), {kTotalLeft, kRowOneTop, kTotalWidth, kRowHeight}),
      VELTRICK_FIELD(lblPointsTwo, scoreCell("0", kPointsColour), {kTotalLeft, kRowTwoTop, kTotalWidth, kRowHeight}),
      VELTRICK_FIELD(Line1, rule(kNameLeft, 930, kTableRight, 930)),
      VELTRICK_FIELD(Line2, rule(kNameLeft, 1425, kTableRight, 1425)),
      VELTRICK_FIELD(Line3, rule(kNameLeft, kTableBottom, kTableRight, kTableBottom)),
      VELTRICK_FIELD(Line4, rule(ruleLeft(1), kHeadingTop, ruleLeft(1), kTableBottom)),
      VELTRICK_FIELD(Line5, rule(ruleLeft(2), kHeadingTop, ruleLeft(2), kTableBottom)),
      VELTRICK_FIELD(Line6, rule(ruleLeft(3), kHeadingTop, ruleLeft(3), kTableBottom)),
      VELTRICK_FIELD(Line7, rule(ruleLeft(4), kHeadingTop, ruleLeft(4), kTableBottom)),
      VELTRICK_FIELD(Line8, rule(kTotalLeft - 60, kHeadingTop, kTotalLeft - 60, kTableBottom)),
      VELTRICK_FIELD(Line9, rule(kTableRight, kHeadingTop, kTableRight, kTableBottom)),
      VELTRICK_FIELD(Line10, rule(ruleLeft(1), kHeadingTop, kTableRight, kHeadingTop)),
      VELTRICK_FIELD(Label14, store("G", kScoreFrame), {kTotalLeft, kHeadingTop, 240, 255}),
      VELTRICK_FIELD(Label2, store("B", kScoreFrame), {kTotalLeft + 240, kHeadingTop, 240, 255}),
      VELTRICK_FIELD(lblGoalsOne, store("0", kScoreFrame), {kNameLeft, kTableBottom, 240, 180}),
      VELTRICK_FIELD(lblBehindsOne, store("0", kScoreFrame), {kNameLeft + 240, kTableBottom, 240, 180}),
      VELTRICK_FIELD(lblGoalsTwo, store("0", kScoreFrame), {kNameLeft + 480, kTableBottom, 240, 180}),
      VELTRICK_FIELD(lblBehindsTwo, store("0", kScoreFrame), {kNameLeft + 720, kTableBottom, 240, 180}),
      // The clock's minute is a store: the player sees the quarter end, not the minutes run.
      VELTRICK_FIELD(Label16, store("Time:", kScoreFrame), {kNameLeft, kHeadingTop, 600, 255}),
      VELTRICK_FIELD(lblTime, store("0", kScoreFrame), {kNameLeft + 600, kHeadingTop, 480, 255}),
      VELTRICK_FIELD(
          Frame1,
          {.caption = "Individual", .foreColour = kFigureColour, .backColour = kGroundColour, .font = kFrameFont},
          {240, 4140, 9120, 2760}),
      VELTRICK_FIELD(Label4, text("Disposals:", kFigureColour, kCaptionFont, Alignment::Left, kPlayerFrame),
                     {180, 360, 1500, 285}),
      VELTRICK_FIELD(lblDisposals, text("0", kFigureColour, kFigureFont, Alignment::Left, kPlayerFrame),
                     {1740, 345, 720, 300}),
      VELTRICK_FIELD(Label5, text("Goals:", kFigureColour, kCaptionFont, Alignment::Left, kPlayerFrame),
                     {180, 765, 1500, 285}),
      VELTRICK_FIELD(lblGoals, text("0", kFigureColour, kFigureFont, Alignment::Left, kPlayerFrame),
                     {1740, 750, 720, 300}),
      VELTRICK_FIELD(Label6, text("Behinds:", kFigureColour, kCaptionFont, Alignment::Left, kPlayerFrame),
                     {180, 1170, 1500, 285}),
      VELTRICK_FIELD(lblBehinds, text("0", kFigureColour, kFigureFont, Alignment::Left, kPlayerFrame),
                     {1740, 1155, 720, 300}),
      VELTRICK_FIELD(Label7,
                     text("Match Rating (Out of 10):", kPointsColour, kCaptionFont, Alignment::Left, kPlayerFrame),
                     {180, 1740, 2580, 285}),
      VELTRICK_FIELD(lblMatchRating, text("0", kPointsColour, kFigureFont, Alignment::Left, kPlayerFrame),
                     {2820, 1725, 720, 300}),
      VELTRICK_FIELD(Label1, text("Comments:", kFigureColour, kCaptionFont, Alignment::Left, kPlayerFrame),
                     {3720, 360, 1500, 285}),
      VELTRICK_FIELD(lblComments,
                     {.caption = "None...",
                      .foreColour = kFigureColour,
                      .backColour = kGroundColour,
                      .wordWrap = true,
                      .font = kCommentFont,
                      .container = std::string(kPlayerFrame)},
                     {3720, 690, 5220, 1920}),
      VELTRICK_FIELD(cmdStart, {.caption = "Start Match", .isDefault = true, .font = kCaptionFont},
                     {240, 7050, 2160, 450}),
      VELTRICK_FIELD(cmdOK, {.caption = "Finish", .font = kCaptionFont, .visible = false}, {7200, 7050, 2160, 450}),
      VELTRICK_FIELD(tmrMatch, {.enabled = false, .interval = kClockIntervalMs}),
      VELTRICK_FIELD(lblQuarter, store("0"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblMatch, store("1"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblMVP, store("N"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblBrownlow, store("N"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblMostGoals, store("N"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblColeman, store("N"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblRookie, store("N"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblRisingStar, store("N"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblU21, store("N"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblBestAndFairest, store("N"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblAllStar, store("N"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblVictoria, store("N"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblAustralia, store("N"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblVictoriaMatches, store("N"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblAustraliaMatches, store("N"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblCaptain, store("N"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblBrownlowVotes, store("0"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblBrownlowTopVotes, store("0"), {0, 0, 240, 180}),
      VELTRICK_FIELD(lblBrownlowPosition, store("0"), {0, 0, 240, 180}) {
    // The handlers hold `this`, so the form must stay at its address for as long as its buttons
    // and timer can fire.
    cmdStart.onClick = [this] { cmdStart_Click(); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
    tmrMatch.onTimer = [this] { tmrMatch_Timer(); };
}

// The title is taken from the round counter when the screen is created, which is when PLAY opens
// the round (or, at a season's rollover, its award-flag writes, before the counter goes back to 0).
void FrmMatch::Form_Load() {
    // A round without a title of its own keeps the design's "MATCH STATISTICS".
    if (auto title = gameTitle(forms::roundHalfEven(career::frmMain().lblMatches.number()))) {
        lblTitle.setCaption(std::string(*title));
    }
    // Quarter and Quarter2 choose their row by this copy of the position, so a position changed on
    // the career screen after the load does not reach the match. Overall, condition and league are
    // read from the career screen at each press instead.
    lblPosition.setCaption(career::frmMain().lblPosition.caption());
    lblName.setCaption(career::frmMain().lblName.caption());
    lblTeam.setCaption(career::frmMain().lblTeam.caption());
}

void FrmMatch::cmdStart_Click() {
    // The quarter is raised before anything else because the share, the rating, the sentence and
    // the break title all depend on it. The store starts at 0, so the first press plays quarter 1.
    writeNumber(lblQuarter, lblQuarter.number() + 1);
    cmdStart.setCaption(std::string(kNextQuarter));
    Timer();
    Quarter();
    // Comments follows Quarter because it judges the figures that Quarter has just written.
    Comments();

    // Done after Comments, so the sentence is chosen by the rating as Quarter left it, before
    // shownRating turns it into the caption on show.
    lblMatchRating.setCaption(shownRating(lblMatchRating.caption(), lblQuarter.number()));

    // An injured or suspended player's figures are worked out like any other's and then wiped
    // here. The wipe must come after Quarter, Comments and shownRating, which would each write
    // over it. The clock is already running, so the clubs play the quarter without him.
    if (!fitToPlay(career::frmMain().lblInjury.number(), career::frmMain().lblSuspension.number())) {
        writeLine({});
        lblMatchRating.setCaption("0");
        lblComments.setCaption(std::string(kNotPlaying));
    }

    // Without a title for this quarter, the one on show stays.
    if (auto title = breakTitle(lblQuarter.number())) {
        lblQuarterTitle.setCaption(std::string(*title));
    }

    // No player has fewer disposals than goals: the goals plus 0, 1 or 2.
    if (lblDisposals.number() < lblGoals.number()) {
        // With 7 goals and 5 disposals, the disposals become 7, 8 or 9. The rating has already
        // been taken from the lower figure and is not worked out again. A wiped line has 0 of both
        // and is left alone.
        forms::random().reseed();
        writeNumber(lblDisposals, lblGoals.number() + forms::random().drawZero(kFloorSpread));
    }
}

// One match minute: the minute's roll for both clubs, and at minute 30 the quarter's end.
void FrmMatch::tmrMatch_Timer() {
    // The minute is advanced before it is scored, so the minutes 1 to 30 each get one roll, the
    // last of them included.
    writeNumber(lblTime, lblTime.number() + 1);

    forms::random().reseed();
    const int roll = forms::random().draw(kScoringRollSides);

    // The running score is held in four hidden labels between ticks. It is worked on here as a
    // copy, and writeScore puts it back.
    RunningScore score{wholeNumber(lblGoalsOne), wholeNumber(lblBehindsOne), wholeNumber(lblGoalsTwo),
                       wholeNumber(lblBehindsTwo)};
    // The career screen found once for the minute, not once for each of its fields.
    const career::FrmMain& main = career::frmMain();
    MinuteSides sides{.oneIsPlayersClub = isPlayersClub(lblTeamOne, main),
                      .twoIsPlayersClub = isPlayersClub(lblTeamTwo, main),
                      .overallRating = main.lblOverall.number(),
                      .fitToPlay = fitToPlay(main.lblInjury.number(), main.lblSuspension.number())};
    // The club slots are looked up only for a roll that needs them; otherwise they keep their
    // starting values. If scoreMinute comes to use slots for another roll, rollNeedsSlots must say
    // yes to it too.
    if (rollNeedsSlots(roll)) {
        sides.slotOne = app::slotOf(lblTeamOne.caption());
        sides.slotTwo = app::slotOf(lblTeamTwo.caption());
    }
    scoreMinute(roll, sides, score);

    // `score` is captured by reference, so the same function can be called again after the
    // quarter's end has changed the score. The points are worked out from goals and behinds at
    // each call and so cannot drift from them.
    const auto writeScore = [this, &score] {
        writeNumber(lblGoalsOne, score.goalsOne);
        writeNumber(lblBehindsOne, score.behindsOne);
        writeNumber(lblGoalsTwo, score.goalsTwo);
        writeNumber(lblBehindsTwo, score.behindsTwo);
        writeNumber(lblPointsOne, points(score.goalsOne, score.behindsOne));
        writeNumber(lblPointsTwo, points(score.goalsTwo, score.behindsTwo));
    };
    writeScore();

    // An exact match is enough because the minute rises by 1 from 0 and the timer is stopped
    // below. Were the clock left running, it would pass the mark and no later minute would end the
    // quarter.
    if (lblTime.number() != kMinutesPerQuarter) {
        return;
    }
    const double quarter = lblQuarter.number();
    for (int q = 1; q <= kQuarters; ++q) {
        if (quarter == q) {
            // The floor is given the player's own goals and behinds and can change the score, so
            // stores and points are written again before the break column copies them.
            clubScoreFloor(q, sides.oneIsPlayersClub, sides.twoIsPlayersClub, wholeNumber(lblGoals),
                           wholeNumber(lblBehinds), score);
            writeScore();
            const BreakColumn column = breakColumn(q);
            // The column takes the running score, not the quarter's own: 3 goals in the first
            // quarter and 2 in the second show as 3 and then 5.
            column.goalsOne.setCaption(lblGoalsOne.caption());
            column.behindsOne.setCaption(lblBehindsOne.caption());
            column.goalsTwo.setCaption(lblGoalsTwo.caption());
            column.behindsTwo.setCaption(lblBehindsTwo.caption());
        }
    }
    // Enabled for every quarter and taken back below for the last, so these two steps must keep
    // their order.
    cmdStart.setEnabled(true);
    if (quarter == kQuarters) {
        // In a tie-break round, level points go to team one: a behind is added to its
        // fourth-quarter column and a point to its total, so 80 to 80 ends 81 to 80. The test
        // needs both totals freshly written, and it comes before cmdOK appears so that Finish
        // finds the match decided.
        if (isTieBreakRound(main.lblMatches.number()) && lblPointsOne.caption() == lblPointsTwo.caption()) {
            Label& lastBehinds = breakBehindsOne[kQuarters - 1];
            writeNumber(lastBehinds, lastBehinds.number() + 1);
            writeNumber(lblPointsOne, lblPointsOne.number() + 1);
        }
        cmdStart.setEnabled(false);
        // Finish waits for the final siren, so the match it closes has its last break score and result.
        cmdOK.setVisible(true);
    }
    tmrMatch.setEnabled(false);
}

// The clock of the quarter just pressed; its first minute comes after the press has been handled.
void FrmMatch::Timer() {
    // The minute is left at 30 when a quarter ends and goes back to 0 only here, at the next
    // press. The first press finds it at 0 already.
    if (lblTime.number() == kMinutesPerQuarter) {
        lblTime.setCaption("0");
    }
    // The button stays off while the clock runs, so a quarter cannot be started on top of another;
    // tmrMatch_Timer enables it again at the end.
    cmdStart.setEnabled(false);
    tmrMatch.setEnabled(true);
}

// The back and midfield positions' quarter: a fresh whole-match line from the engine, scaled for the
// player's condition, a quarter's share of it onto the running line, and the rating of the line.
void FrmMatch::Quarter() {
    // Taken before any figure is written, so the quarter's share is laid on the line as the last
    // quarter left it.
    const PlayerMatchLine saved = readLine();
    // The search does not stop at a match, so a position should have one row only; a second row
    // would run the engine again. A position without a row here falls through to Quarter2.
    for (const BackQuarterRow& row : kBackQuarterRows) {
        if (lblPosition.caption() != row.position) {
            continue;
        }
        const PlayerMatchLine whole = scaledWholeMatch(row.group);
        // This test and the next split the quarters between them: the first three are written
        // here, the fourth below, where the button is switched off as well. Back rows use the same
        // share rule in both.
        if (lblQuarter.number() != kQuarters) {
            writeLine(quarterShare(row.share, saved, whole, leagueFor(row.share), forms::random()));
        }
        if (lblQuarter.caption() == kLastQuarterText) {
            writeLine(quarterShare(row.share, saved, whole, leagueFor(row.share), forms::random()));
            lastQuarterSwitch();
        }
        // Must follow writeLine, because it rates the running disposals just written and not this
        // quarter's alone. The result replaces the earlier rating.
        lblMatchRating.setCaption(backRating(row.rating, lblDisposals.number()));
        if (row.goalBonus) {
            forms::random().reseed();
            // One side of the die gives the extra goal. It adds no disposal, so it can lift the
            // goals above the disposals; cmdStart_Click evens that out at the end of the press.
            if (forms::random().draw(kGoalBonusSides) == kGoalBonusRoll) {
                writeNumber(lblGoals, lblGoals.number() + 1);
            }
        }
    }
    // Called for every position, not just forwards, because the clearing of negative figures at
    // its end serves them all.
    Quarter2();
}

// The forward positions' quarter, then the line cleared of negative figures for every position.
void FrmMatch::Quarter2() {
    // Read afresh, so it includes whatever Quarter has written. A position listed in both tables
    // would therefore get two shares in one press.
    const PlayerMatchLine saved = readLine();
    for (const ForwardQuarterRow& row : kForwardQuarterRows) {
        if (lblPosition.caption() != row.position) {
            continue;
        }
        const PlayerMatchLine whole = scaledWholeMatch(row.group);
        if (lblQuarter.number() != kQuarters) {
            // Forward rows carry separate rules for the early quarters and the last one, so a
            // change to one must be weighed against the other.
            writeLine(quarterShare(row.earlyShare, saved, whole, leagueFor(row.earlyShare), forms::random()));
        }
        if (lblQuarter.caption() == kLastQuarterText) {
            writeLine(quarterShare(row.lastShare, saved, whole, leagueFor(row.lastShare), forms::random()));
            lastQuarterSwitch();
        }
        // Forwards are rated on goals as well as disposals, so both must be written before this
        // line.
        lblMatchRating.setCaption(forwardRating(row.rating, lblDisposals.number(), lblGoals.number()));
    }

    // The rating was worked out before the figures below are raised to 0, so a negative figure has
    // counted in it as it stood. A rating that fell below 0 is shown as 0.
    if (lblMatchRating.number() < 0) {
        lblMatchRating.setCaption("0");
    }
    if (lblDisposals.number() < 0) {
        lblDisposals.setCaption("0");
    }
    if (lblGoals.number() < 0) {
        lblGoals.setCaption("0");
    }
}

// A sentence on the quarter just started (or on the match), by the player's name as it stands now.
void FrmMatch::Comments() {
    forms::random().reseed();
    const int draw = forms::random().draw(kCommentaryDraws);
    const double quarter = lblQuarter.number();
    // The first three quarters are judged by disposals and the last by rating, with the unused
    // figure passed as 0. In quarter 2 with 14 disposals, 14 and 0 go in; in quarter 4 with a
    // rating of 7, 0 and 7.
    const double disposals = quarter == kQuarters ? 0 : lblDisposals.number();
    const double rating = quarter == kQuarters ? lblMatchRating.number() : 0;
    // When no band fits, the sentence already on show stays.
    if (auto band = commentaryBand(quarter, disposals, rating)) {
        lblComments.setCaption(commentarySentence(quarter, *band, draw, career::frmMain().lblName.caption()));
    }
}

FrmMatch::BreakColumn FrmMatch::breakColumn(int quarter) {
    // `quarter` must lie in 1 to kQuarters: 0 would wrap to a huge unsigned index. The column
    // refers to the labels themselves, so setting a caption through it changes the screen.
    const auto q = static_cast<std::size_t>(quarter - 1);
    return {breakGoalsOne[q], breakBehindsOne[q], breakGoalsTwo[q], breakBehindsTwo[q]};
}

PlayerMatchLine FrmMatch::readLine() const {
    // The values are matched by position, in the order disposals, goals, behinds. A swap would
    // still compile and would mix up the player's figures.
    return {wholeNumber(lblDisposals), wholeNumber(lblGoals), wholeNumber(lblBehinds)};
}

void FrmMatch::writeLine(const PlayerMatchLine& line) {
    writeNumber(lblDisposals, line.disposals);
    writeNumber(lblGoals, line.goals);
    writeNumber(lblBehinds, line.behinds);
}

// The engine's whole-match line, scaled for the player's condition, gear and age.
PlayerMatchLine FrmMatch::scaledWholeMatch(PositionGroup group) {
    PlayerMatchLine whole = runEngine(group);
    // Only disposals and goals are scaled; the behinds stay as the engine gave them.
    const ScaledFigures scaled = scaleForCondition(whole.disposals, whole.goals, playerCondition());
    whole.disposals = scaled.disposals;
    whole.goals = scaled.goals;
    return whole;
}

PlayerMatchLine FrmMatch::runEngine(PositionGroup group) {
    // The engine is also given the running line, read at the moment of the call. It must therefore
    // run before the quarter's share is written, as it does in Quarter and Quarter2.
    return positionEngine(group, career::frmMain().lblOverall.number(), readLine(), forms::random());
}

// The last press disables the quarter button for good; the rating and its caption were on show all match.
void FrmMatch::lastQuarterSwitch() {
    lblMatchRating.setVisible(true);
    Label7.setVisible(true);
    cmdStart.setEnabled(false);
}

FrmMatch& frmMatch() {
    // The name is the one the constructor gives the form, and the two must stay alike.
    return forms::screen<FrmMatch>("frmMatch");
}

}  // namespace match
