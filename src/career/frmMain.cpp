// The career screen's design, its load copy, its key shortcuts and its commands.
#include "career/frmMain.h"

#include "app/lifecycle.h"
#include "app/palette.h"
#include "app/sharedFields.h"
#include "app/upcalls.h"
#include "career/constants.h"
#include "career/frmRecords.h"
#include "career/frmSetup.h"
#include "career/frmTeam.h"
#include "career/ladderPlace.h"
#include "career/play.h"
#include "career/purchaseDialogs.h"
#include "forms/assert.h"
#include "forms/registry.h"

namespace career {

namespace {

using forms::Colour;
using forms::Font;

// Builds the career screen, which is both the display and the store of the career's figures: other
// code reads the name, league and rounds completed back from its labels. The helpers below give
// colours and positions, and the constructor uses them to lay out the fields with their starting
// texts. Loading copies the new player's details from the setup screen. After that, a button or
// its key runs the same command method, and these mostly pass control to another screen or area.
constexpr Colour kPanel = app::palette::kNight;
// The two match-rating labels are drawn in this colour on the panel, so they cannot be read.
constexpr Colour kDark = app::palette::kPlum;
constexpr Colour kCaptionText = app::palette::kLavender;
constexpr Colour kValueText = app::palette::kYellow;
constexpr Colour kSingleBar = app::palette::kYellow;
// The overall bars are filled in a colour of their own, so they stand apart from the bars they sum
// up.
constexpr Colour kOverallBar = app::palette::kDesignBarBlue;

// A frame names no container, so its place is measured on the form itself. The labels and bars
// inside measure theirs from the frame.
forms::FrameDesign frame(std::string text) {
    return {.caption = std::move(text),
            .foreColour = forms::colours::kWhite,
            .backColour = kPanel,
            .font = Font{.bold = true}};
}

// The container is a frame's name given as text, so the compiler does not catch a misspelt one.
forms::LabelDesign captionLabel(std::string text, std::string container) {
    return {.caption = std::move(text),
            .foreColour = kCaptionText,
            .backColour = kPanel,
            .transparent = true,
            .container = std::move(container)};
}

// The text given here is also the field's starting value, as with the bank balance of "15000".
// Changing it changes what a new career begins with, unless the load or other code writes the
// field.
forms::LabelDesign valueLabel(std::string text, std::string container) {
    return {.caption = std::move(text),
            .foreColour = kValueText,
            .backColour = kPanel,
            .transparent = true,
            .font = Font{.bold = true},
            .container = std::move(container)};
}

// Fields the game keeps here but never shows.
forms::LabelDesign hidden(std::string text) {
    // Hiding affects the display alone: the caption still holds its value for code to read and
    // write.
    return {.caption = std::move(text), .visible = false, .container = "fraSeason"};
}

forms::LabelDesign dark(std::string text) {
    return {.caption = std::move(text),
            .foreColour = kDark,
            .backColour = kPanel,
            .transparent = true,
            .container = "fraFinances"};
}

// The value and the caption are two separate settings and have to agree. Code that changes a bar's
// value later must bring its caption up to date as well, as FrmHealth::refreshBars does.
forms::ProgressBarDesign bar(Colour fill, std::string container) {
    return {.value = 100,
            .caption = "100",
            .foreColour = fill,
            .backColour = app::palette::kNight,
            .container = std::move(container)};
}

// Rows of the frames, in twips within their frame.
constexpr int kFirstRow = 300;
// With labels 255 high, this step leaves 75 twips between one row and the next.
constexpr int kRowStep = 330;
constexpr int kLabelHeight = 255;
// Rows count from 0. The profile's last, row 13, starts at 300 + 13 * 330 = 4590 and ends at 4845,
// inside the frame's height of 5040. One more row would end at 5175 and run out of the frame.
constexpr int row(int index) {
    return kFirstRow + index * kRowStep;
}

// Profile frame columns.
constexpr int kProfileCaptionWidth = 1560;
// The caption column ends at 120 + 1560 = 1680, so this leaves a gap of 60. The values then end at
// 3540 in a frame 3660 wide.
constexpr int kProfileValueLeft = 1740;
constexpr int kProfileValueWidth = 1800;
forms::Rect profileCaption(int index) {
    return {120, row(index), kProfileCaptionWidth, kLabelHeight};
}
forms::Rect profileValue(int index) {
    return {kProfileValueLeft, row(index), kProfileValueWidth, kLabelHeight};
}
// Narrower than a plain value, to leave room for the unit on the same row: the number ends 600
// past the value column's left edge and the unit begins at 660.
forms::Rect profileNumber(int index) {
    return {kProfileValueLeft, row(index), 600, kLabelHeight};
}
forms::Rect profileUnit(int index) {
    return {kProfileValueLeft + 660, row(index), 480, kLabelHeight};
}

// Season statistics columns.
forms::Rect seasonCaption(int index) {
    return {120, row(index), 1680, kLabelHeight};
}
// The nine rows end at 2940 + 255 = 3195, within the frame's 3360.
forms::Rect seasonValue(int index) {
    return {1860, row(index), 1020, kLabelHeight};
}

// Finances columns: caption, dollar sign, amount.
constexpr int kMoneyStep = 300;
// The money rows sit closer together than those of the other frames because this frame is only
// 1560 high. The fourth starts at 300 + 3 * 300 = 1200 and ends at 1455.
forms::Rect moneyCaption(int index) {
    return {120, kFirstRow + index * kMoneyStep, 1260, kLabelHeight};
}
// The dollar sign has a label of its own, so the amount's caption stays a bare number that code
// can read without stripping anything.
forms::Rect moneyDollar(int index) {
    return {1440, kFirstRow + index * kMoneyStep, 180, kLabelHeight};
}
// Starts where the dollar sign's label ends, at 1440 + 180 = 1620, so the two read as one figure.
forms::Rect moneyValue(int index) {
    return {1620, kFirstRow + index * kMoneyStep, 1260, kLabelHeight};
}

// Bar frames: caption, then the bar.
forms::Rect barCaption(int index) {
    // The bar is 285 high and the caption 255, so moving the caption down by 15 centres it beside
    // its bar.
    return {120, row(index) + 15, 900, kLabelHeight};
}
// Serves both bar frames. The gear frame's fifth bar ends at 1620 + 285 = 1905 of 2040, and the
// health frame's fourth at 1290 + 285 = 1575 of 1740.
forms::Rect barGeometry(int index) {
    return {1080, row(index), 1980, 285};
}

// The hidden labels all share this one place, which works only while they stay invisible. It
// overlaps the last row of the season statistics, so a label made visible needs a place of its
// own.
constexpr forms::Rect kHiddenSpot{120, 3000, 600, kLabelHeight};

// The row of smaller commands along the bottom.
constexpr int kCommandTop = 6120;
// Eight commands fill the form's width: the last starts at 120 + 7 * 1275 = 9045 and ends at
// 10200, which leaves the same 120 on the right as on the left. A ninth needs narrower buttons or
// a wider form.
constexpr int kCommandWidth = 1155;
constexpr int kCommandGap = 120;
// The index is the place from the left, starting at 0. It is independent of the order in which the
// constructor lists the buttons: Exit comes before the others there but takes place 7.
forms::Rect command(int index) {
    return {120 + index * (kCommandWidth + kCommandGap), kCommandTop, kCommandWidth, 450};
}

}  // namespace

// The texts here are a new career's first values. Form_Load replaces those the setup screen
// supplies, while the team, age, league, money, season figures and bars keep theirs until other
// code writes them. C++ initialises members in the order the class declares them, whatever the
// order of this list, so a field added here must also be put in its right place in the class.
FrmMain::FrmMain()
    : Form("frmMain", {.caption = "Veltrick - Career", .width = 10320, .height = 6720, .backColour = kPanel}),
      VELTRICK_FIELD(lblHeading,
                     {.caption = "Career Details",
                      .foreColour = forms::colours::kWhite,
                      .backColour = kPanel,
                      .alignment = forms::Alignment::Centre,
                      .transparent = true,
                      .font = Font{.face = "Arial", .size = 18, .bold = true}},
                     {120, 60, 10080, 480}),
      VELTRICK_FIELD(fraProfile, frame("Profile"), {120, 600, 3660, 5040}),
      VELTRICK_FIELD(lblNameCaption, captionLabel("Name:", "fraProfile"), profileCaption(0)),
      VELTRICK_FIELD(lblName, valueLabel("Name Here", "fraProfile"), profileValue(0)),
      VELTRICK_FIELD(lblTeamCaption, captionLabel("Team:", "fraProfile"), profileCaption(1)),
      VELTRICK_FIELD(lblTeam, valueLabel("Club Here", "fraProfile"), profileValue(1)),
      VELTRICK_FIELD(lblStateCaption, captionLabel("State:", "fraProfile"), profileCaption(2)),
      VELTRICK_FIELD(lblState, valueLabel("State Here", "fraProfile"), profileValue(2)),
      VELTRICK_FIELD(lblHeightCaption, captionLabel("Height:", "fraProfile"), profileCaption(3)),
      VELTRICK_FIELD(lblHeight, valueLabel("0", "fraProfile"), profileNumber(3)),
      VELTRICK_FIELD(lblHeightUnit, captionLabel("cm", "fraProfile"), profileUnit(3)),
      VELTRICK_FIELD(lblWeightCaption, captionLabel("Weight:", "fraProfile"), profileCaption(4)),
      VELTRICK_FIELD(lblWeight, valueLabel("0", "fraProfile"), profileNumber(4)),
      VELTRICK_FIELD(lblWeightUnit, captionLabel("kg", "fraProfile"), profileUnit(4)),
      VELTRICK_FIELD(lblPositionCaption, captionLabel("Preferred Position:", "fraProfile"), profileCaption(5)),
      VELTRICK_FIELD(lblPosition, valueLabel("Position Here", "fraProfile"), profileValue(5)),
      VELTRICK_FIELD(lblAgeCaption, captionLabel("Age:", "fraProfile"), profileCaption(6)),
      VELTRICK_FIELD(lblAge, valueLabel("14", "fraProfile"), profileValue(6)),
      VELTRICK_FIELD(lblLeagueCaption, captionLabel("League:", "fraProfile"), profileCaption(7)),
      VELTRICK_FIELD(lblLeague, valueLabel("Local Reserves", "fraProfile"), profileValue(7)),
      VELTRICK_FIELD(lblKickingCaption, captionLabel("Kicking:", "fraProfile"), profileCaption(8)),
      VELTRICK_FIELD(lblKicking, valueLabel("0", "fraProfile"), profileValue(8)),
      VELTRICK_FIELD(lblHandballingCaption, captionLabel("Handballing:", "fraProfile"), profileCaption(9)),
      VELTRICK_FIELD(lblHandballing, valueLabel("0", "fraProfile"), profileValue(9)),
      VELTRICK_FIELD(lblTacklingCaption, captionLabel("Tackling:", "fraProfile"), profileCaption(10)),
      VELTRICK_FIELD(lblTackling, valueLabel("0", "fraProfile"), profileValue(10)),
      VELTRICK_FIELD(lblMarkingCaption, captionLabel("Marking:", "fraProfile"), profileCaption(11)),
      VELTRICK_FIELD(lblMarking, valueLabel("0", "fraProfile"), profileValue(11)),
      VELTRICK_FIELD(lblRunningCaption, captionLabel("Running:", "fraProfile"), profileCaption(12)),
      VELTRICK_FIELD(lblRunning, valueLabel("0", "fraProfile"), profileValue(12)),
      VELTRICK_FIELD(lblOverallCaption, captionLabel("Overall:", "fraProfile"), profileCaption(13)),
      VELTRICK_FIELD(lblOverall, valueLabel("0", "fraProfile"), profileValue(13)),
      VELTRICK_FIELD(fraSeason, frame("Season Statistics"), {3900, 600, 3000, 3360}),
      VELTRICK_FIELD(lblMatchesCaption, captionLabel("Matches:", "fraSeason"), seasonCaption(0)),
      VELTRICK_FIELD(lblMatches, valueLabel("0", "fraSeason"), seasonValue(0)),
      VELTRICK_FIELD(lblDisposalsCaption, captionLabel("Disposals:", "fraSeason"), seasonCaption(1)),
      VELTRICK_FIELD(lblDisposals, valueLabel("0", "fraSeason"), seasonValue(1)),
      VELTRICK_FIELD(lblGoalsCaption, captionLabel("Goals:", "fraSeason"), seasonCaption(2)),
      VELTRICK_FIELD(lblGoals, valueLabel("0", "fraSeason"), seasonValue(2)),
      VELTRICK_FIELD(lblBehindsCaption, captionLabel("Behinds:", "fraSeason"), seasonCaption(3)),
      VELTRICK_FIELD(lblBehinds, valueLabel("0", "fraSeason"), seasonValue(3)),
      VELTRICK_FIELD(lblMostDisposalsCaption, captionLabel("Most Disposals:", "fraSeason"), seasonCaption(4)),
      VELTRICK_FIELD(lblMostDisposals, valueLabel("0", "fraSeason"), seasonValue(4)),
      VELTRICK_FIELD(lblMostGoalsCaption, captionLabel("Most Goals:", "fraSeason"), seasonCaption(5)),
      VELTRICK_FIELD(lblMostGoals, valueLabel("0", "fraSeason"), seasonValue(5)),
      VELTRICK_FIELD(lblAverageDisposalsCaption, captionLabel("Average Disposals:", "fraSeason"), seasonCaption(6)),
      VELTRICK_FIELD(lblAverageDisposals, valueLabel("0", "fraSeason"), seasonValue(6)),
      VELTRICK_FIELD(lblAverageGoalsCaption, captionLabel("Average Goals:", "fraSeason"), seasonCaption(7)),
      VELTRICK_FIELD(lblAverageGoals, valueLabel("0", "fraSeason"), seasonValue(7)),
      VELTRICK_FIELD(lblBOGsCaption, captionLabel("B.O.G.'s:", "fraSeason"), seasonCaption(8)),
      VELTRICK_FIELD(lblBOGs, valueLabel("0", "fraSeason"), seasonValue(8)),
      VELTRICK_FIELD(lblMatchesPlayed, hidden("0"), kHiddenSpot),
      VELTRICK_FIELD(lblBrownlow, hidden("0"), kHiddenSpot),
      VELTRICK_FIELD(lblBrownlowEligible, hidden("Y"), kHiddenSpot),
      VELTRICK_FIELD(lblInjury, hidden("0"), kHiddenSpot),
      VELTRICK_FIELD(lblSuspension, hidden("0"), kHiddenSpot),
      VELTRICK_FIELD(lblDraft, hidden("0"), kHiddenSpot),
      VELTRICK_FIELD(fraFinances, frame("Finances"), {3900, 4080, 3000, 1560}),
      VELTRICK_FIELD(lblWagesCaption, captionLabel("Wages:", "fraFinances"), moneyCaption(0)),
      VELTRICK_FIELD(lblWagesDollar, captionLabel("$", "fraFinances"), moneyDollar(0)),
      VELTRICK_FIELD(lblWages, valueLabel("0", "fraFinances"), moneyValue(0)),
      VELTRICK_FIELD(lblSponsorshipCaption, captionLabel("Sponsorship:", "fraFinances"), moneyCaption(1)),
      VELTRICK_FIELD(lblSponsorshipDollar, captionLabel("$", "fraFinances"), moneyDollar(1)),
      VELTRICK_FIELD(lblSponsorship, valueLabel("775", "fraFinances"), moneyValue(1)),
      VELTRICK_FIELD(lblOtherIncomeCaption, captionLabel("Other Income:", "fraFinances"), moneyCaption(2)),
      VELTRICK_FIELD(lblOtherIncomeDollar, captionLabel("$", "fraFinances"), moneyDollar(2)),
      VELTRICK_FIELD(lblOtherIncome, valueLabel("0", "fraFinances"), moneyValue(2)),
      VELTRICK_FIELD(lblBankBalanceCaption, captionLabel("Bank Balance:", "fraFinances"), moneyCaption(3)),
      VELTRICK_FIELD(lblBankBalanceDollar, captionLabel("$", "fraFinances"), moneyDollar(3)),
      VELTRICK_FIELD(lblBankBalance, valueLabel("15000", "fraFinances"), moneyValue(3)),
      VELTRICK_FIELD(lblMatchRating, dark("0"), {2940, 60, 30, 30}),
      VELTRICK_FIELD(lblMatchRatingAverage, dark("0"), {2940, 120, 30, 30}),
      VELTRICK_FIELD(fraGear, frame("Match Gear"), {7020, 600, 3180, 2040}),
      VELTRICK_FIELD(lblBootsCaption, captionLabel("Boots:", "fraGear"), barCaption(0)),
      VELTRICK_FIELD(pbBoots, bar(kSingleBar, "fraGear"), barGeometry(0)),
      VELTRICK_FIELD(lblJumperCaption, captionLabel("Jumper:", "fraGear"), barCaption(1)),
      VELTRICK_FIELD(pbJumper, bar(kSingleBar, "fraGear"), barGeometry(1)),
      VELTRICK_FIELD(lblShortsCaption, captionLabel("Shorts:", "fraGear"), barCaption(2)),
      VELTRICK_FIELD(pbShorts, bar(kSingleBar, "fraGear"), barGeometry(2)),
      VELTRICK_FIELD(lblOtherCaption, captionLabel("Other:", "fraGear"), barCaption(3)),
      VELTRICK_FIELD(pbOther, bar(kSingleBar, "fraGear"), barGeometry(3)),
      VELTRICK_FIELD(lblGearOverallCaption, captionLabel("Overall:", "fraGear"), barCaption(4)),
      VELTRICK_FIELD(pbGearOverall, bar(kOverallBar, "fraGear"), barGeometry(4)),
      VELTRICK_FIELD(fraHealth, frame("Health"), {7020, 2760, 3180, 1740}),
      VELTRICK_FIELD(lblFitnessCaption, captionLabel("Fitness:", "fraHealth"), barCaption(0)),
      VELTRICK_FIELD(pbFitness, bar(kSingleBar, "fraHealth"), barGeometry(0)),
      VELTRICK_FIELD(lblHealthCaption, captionLabel("Health:", "fraHealth"), barCaption(1)),
      VELTRICK_FIELD(pbHealth, bar(kSingleBar, "fraHealth"), barGeometry(1)),
      VELTRICK_FIELD(lblStaminaCaption, captionLabel("Stamina:", "fraHealth"), barCaption(2)),
      VELTRICK_FIELD(pbStamina, bar(kSingleBar, "fraHealth"), barGeometry(2)),
      VELTRICK_FIELD(lblHealthOverallCaption, captionLabel("Overall:", "fraHealth"), barCaption(3)),
      VELTRICK_FIELD(pbHealthOverall, bar(kOverallBar, "fraHealth"), barGeometry(3)),
      VELTRICK_FIELD(cmdTeamDetails, {.caption = "TEAM DETAILS", .font = Font{.bold = true}}, {7020, 5400, 3180, 540}),
      VELTRICK_FIELD(cmdExit, {.caption = "Exit"}, command(7)),
      VELTRICK_FIELD(cmdAbout, {.caption = "&About"}, command(6)),
      VELTRICK_FIELD(cmdContract, {.caption = "&Contract"}, command(4)),
      VELTRICK_FIELD(cmdSponsorship, {.caption = "Sp&onsorship"}, command(3)),
      VELTRICK_FIELD(cmdTraining, {.caption = "&Training"}, command(0)),
      VELTRICK_FIELD(cmdStore, {.caption = "&Store"}, command(1)),
      VELTRICK_FIELD(cmdHealth, {.caption = "&Health"}, command(2)),
      VELTRICK_FIELD(cmdRecords, {.caption = "&Records"}, command(5)),
      VELTRICK_FIELD(cmdPlay,
                     {.caption = "PLAY",
                      .backColour = kPlayButtonGrey,
                      .isDefault = true,
                      .font = Font{.face = "Arial", .size = 14, .bold = true}},
                     {7020, 4620, 3180, 660}),
      VELTRICK_FIELD(cmdLadderStats, {.caption = "LS", .visible = false}, {6480, 4620, 480, 375}) {
    // Each button runs a member method instead of holding its code here, so that Form_KeyDown can
    // call the same method and the key and the button cannot drift apart.
    cmdTeamDetails.onClick = [this] { cmdTeamDetails_Click(); };
    cmdExit.onClick = [this] { cmdExit_Click(); };
    cmdAbout.onClick = [this] { cmdAbout_Click(); };
    cmdContract.onClick = [this] { cmdContract_Click(); };
    cmdSponsorship.onClick = [this] { cmdSponsorship_Click(); };
    cmdTraining.onClick = [this] { cmdTraining_Click(); };
    cmdStore.onClick = [this] { cmdStore_Click(); };
    cmdHealth.onClick = [this] { cmdHealth_Click(); };
    cmdRecords.onClick = [this] { cmdRecords_Click(); };
    cmdPlay.onClick = [this] { cmdPlay_Click(); };
    cmdLadderStats.onClick = [this] { cmdLadderStats_Click(); };
}

// The setup screen must hold its final texts by now, as this is a plain copy of them. Running it
// again over a career in progress would put the setup's skills back in place of the present ones.
void FrmMain::Form_Load() {
    // The shortcuts work whichever button holds the focus.
    setKeyPreview(true);
    // Copies of text, in this order; nothing is recomputed and the city is not copied.
    FrmSetup& setup = frmSetup();
    // This label becomes the source of the player's name: careerFields reads it from here to name
    // the history files.
    lblName.setCaption(setup.txtName.text());
    lblState.setCaption(setup.txtState.text());
    lblHeight.setCaption(setup.lstHeight.text());
    lblWeight.setCaption(setup.lstWeight.text());
    lblPosition.setCaption(setup.lstPosition.text());
    // The skills travel as caption text, so no rounding or conversion comes between the two
    // screens.
    lblKicking.setCaption(setup.lblKicking.caption());
    lblHandballing.setCaption(setup.lblHandballing.caption());
    lblTackling.setCaption(setup.lblTackling.caption());
    lblMarking.setCaption(setup.lblMarking.caption());
    lblRunning.setCaption(setup.lblRunning.caption());
    // The overall is copied like the rest, so the setup must have worked it out from the final
    // skills beforehand.
    lblOverall.setCaption(setup.lblOverall.caption());
}

// Letter keys arrive here because Form_Load turned key preview on. The letters match the ones
// marked with an ampersand in the button captions, so a changed caption needs its case changed
// too. PLAY, Exit and Team Details have no letter.
void FrmMain::Form_KeyDown(int keyCode, int shift) {
    // The key's code alone decides, and a shortcut runs even when its button is disabled.
    (void)shift;
    switch (keyCode) {
    case 'A':
        cmdAbout_Click();
        break;
    case 'C':
        cmdContract_Click();
        break;
    // Sponsorship answers to O, the marked letter in its caption, because S already belongs to the
    // store.
    case 'O':
        cmdSponsorship_Click();
        break;
    case 'T':
        cmdTraining_Click();
        break;
    case 'S':
        cmdStore_Click();
        break;
    case 'H':
        cmdHealth_Click();
        break;
    case 'R':
        cmdRecords_Click();
        break;
    default:
        break;
    }
}

// Swaps this screen for the club screen and fills that one from the labels here. The captions are
// written after the show, so they replace whatever the fields held when the screen appeared.
void FrmMain::cmdTeamDetails_Click() {
    auto& screens = forms::registry();
    screens.hide("frmMain");
    screens.show("frmTeam");
    FrmTeam& team = frmTeam();
    team.lblName.setCaption(lblName.caption());
    team.lblTeam.setCaption(lblTeam.caption());
    team.lblState.setCaption(lblState.caption());
    team.lblLeague.setCaption(lblLeague.caption());
    // Every row is looked at, and the grid is left at row 16 of the team column as the ladder expects.
    forms::Grid& ladder = app::ladderGrid();
    // The column is set before the loop because the grid's text is read from the current cell,
    // which the row and column pick together.
    ladder.setCol(kLadderTeamColumn);
    // Starts at 1 because the clubs stand in rows 1 to 16. If two rows held the club, the later
    // one would decide the place. If none does, the position label keeps the text it had.
    for (int row = 1; row <= kLadderClubs; ++row) {
        ladder.setRow(row);
        if (ladder.text() == lblTeam.caption()) {
            team.lblPosition.setCaption(std::string(ladderPlace(row)));
        }
    }
}

// Passes on which screen the exit came from, and leaves the rest of the exit to the shared
// routine.
void FrmMain::cmdExit_Click() {
    app::CareerExit(app::ExitFrom::CareerScreen);
}

// The box is created before the lock opens it. It was built with "frmMain" as its hub, so its OK
// releases this screen, and the two names must stay in step.
void FrmMain::cmdAbout_Click() {
    auto& screens = forms::registry();
    screens.create("frmAbout");
    app::CareerScreenLock::open("frmAbout");
}

// The screen is reached by name alone, so this area need not include anything from the contracts
// area above it.
void FrmMain::cmdContract_Click() {
    // The career screen stays enabled behind the offers.
    forms::registry().show("frmContracts");
}

// Sponsorship lies in an area above this one, so the call goes through the upcall table. Its
// members are null until the screens table fills them, and the assertion catches a call made
// before that, since calling a null pointer is undefined.
void FrmMain::cmdSponsorship_Click() {
    VELTRICK_ASSERT(app::upcalls().openSponsorship != nullptr);
    app::upcalls().openSponsorship();
}

// Key T leads here even when the button is disabled, and nothing is checked on the way. A
// condition on opening the dialog therefore belongs in openTraining. The same holds for the store
// and health commands below.
void FrmMain::cmdTraining_Click() {
    openTraining();
}

void FrmMain::cmdStore_Click() {
    openStore();
}

void FrmMain::cmdHealth_Click() {
    openHealth();
}

// The screen is opened first and given the player's name afterwards, so the name replaces whatever
// text the label had on opening.
void FrmMain::cmdRecords_Click() {
    app::CareerScreenLock::open("frmRecords");
    frmRecords().lblName.setCaption(lblName.caption());
}

// PLAY is the form's default button, so the Enter key can lead here as well as a click.
void FrmMain::cmdPlay_Click() {
    Play();
}

// The button for this is designed invisible, and no shortcut key is tied to it. The screen it
// shows is the one whose labels hold the league's slot order, so a caption changed there changes
// what app::slotOrder returns.
void FrmMain::cmdLadderStats_Click() {
    forms::registry().show("frmLadderStats");
}

// The name must match the one the constructor gives the form. The about box's hub and the hide in
// cmdTeamDetails_Click use the same text, so a new name has to be changed in all of them.
FrmMain& frmMain() {
    return forms::screen<FrmMain>("frmMain");
}

}  // namespace career
