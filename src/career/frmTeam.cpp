// The club screen's design and its commands: back to the career, about, ladder, fixture and exit.
#include "career/frmTeam.h"

#include "app/gameFiles.h"
#include "app/lifecycle.h"
#include "app/palette.h"
#include "career/careerFields.h"
#include "career/constants.h"
#include "career/frmMain.h"
#include "career/ladderPlace.h"
#include "forms/prompts.h"
#include "forms/registry.h"

#include <optional>

namespace career {

namespace {

using forms::Colour;
using forms::Font;

// Builds the club screen from fixed designs and wires five of its buttons to their commands. Small
// helpers make the repeated label styles and row positions, the constructor places every control
// with them, and its body attaches the click handlers. The handlers reach other screens by
// registry name, filling in what the ladder and fixture screens are to show before opening them
// through CareerScreenLock. The fixture command can also stop early with a message, leaving this
// screen as it was. The league text shown here decides the ladder's title, so it has to be one the
// league lookup knows.
forms::FrameDesign frame(std::string text) {
    return {.caption = std::move(text), .foreColour = app::palette::kNavy, .font = Font{.bold = true}};
}

// The container is the name of the frame as text, so it must match that frame's field name
// exactly, as "fraStatistics" does.
forms::LabelDesign captionLabel(std::string text, std::string container) {
    return {.caption = std::move(text), .transparent = true, .container = std::move(container)};
}

// Shares the caption's transparent style but is navy and bold, so the figures stand out from their
// captions in the same row.
forms::LabelDesign valueLabel(std::string text, std::string container) {
    return {.caption = std::move(text),
            .foreColour = app::palette::kNavy,
            .transparent = true,
            .font = Font{.bold = true},
            .container = std::move(container)};
}

// One helper serves three frames, so the operation, coach and finances panels stay alike; only the
// container differs.
forms::LabelDesign hiddenWord(std::string container) {
    return {.caption = "HIDDEN",
            .foreColour = app::palette::kGrey,
            .alignment = forms::Alignment::Centre,
            .transparent = true,
            .font = Font{.bold = true},
            .container = std::move(container)};
}

// Rows count from 0 inside a frame. Row 3, the last of the information frame, starts at 300 + 3 *
// 330 = 1290 and ends at 1545, within its height of 1680.
constexpr int kFirstRow = 300;
// Must stay above kLabelHeight or neighbouring rows overlap: 330 - 255 leaves 75 between them.
constexpr int kRowStep = 330;
constexpr int kLabelHeight = 255;
// The index is not checked against the frame. Row 6, the last of the statistics, ends at 300 + 6 *
// 330 + 255 = 2535 of 2640, so an eighth row would need a taller frame.
forms::Rect rowCaption(int index) {
    return {120, kFirstRow + index * kRowStep, 1560, kLabelHeight};
}
// Starts 60 to the right of where the caption ends (120 + 1560 = 1680) and ends at 3960, inside
// the frame's width of 4080. It takes the same index as rowCaption, which keeps a caption and its
// value level.
forms::Rect rowValue(int index) {
    return {1740, kFirstRow + index * kRowStep, 2220, kLabelHeight};
}

// Positions count from the frame's own corner, which is why one rectangle fits three frames
// standing at different heights.
constexpr forms::Rect kHiddenWord{120, 330, 3840, kLabelHeight};

// The two rows of commands along the bottom.
constexpr int kUpperRow = 5160;
// The upper row ends at 5160 + 450 = 5610, leaving 90 before this one, which ends at 6150 of the
// form's 6300. A change to kCommandHeight has to keep both gaps.
constexpr int kLowerRow = 5700;
constexpr int kCommandHeight = 450;

}  // namespace

// Members are built in the order the header declares them, whatever the order here, so keep the
// two lists in step; each frame then comes before the labels that name it as container. The value
// texts are placeholders until something writes over them. PLAY and the four buttons of the lower
// row start disabled and get no click handler here.
FrmTeam::FrmTeam()
    : Form("frmTeam", {.caption = "Veltrick - Team", .width = 8520, .height = 6300}),
      VELTRICK_FIELD(lblHeading,
                     {.caption = "Team Details",
                      .foreColour = app::palette::kNavy,
                      .alignment = forms::Alignment::Centre,
                      .transparent = true,
                      .font = Font{.face = "Arial", .size = 18, .bold = true}},
                     {120, 60, 8280, 480}),
      VELTRICK_FIELD(fraInformation, frame("Team Information"), {120, 600, 4080, 1680}),
      VELTRICK_FIELD(lblNameCaption, captionLabel("Name:", "fraInformation"), rowCaption(0)),
      VELTRICK_FIELD(lblName, valueLabel("Name Here", "fraInformation"), rowValue(0)),
      VELTRICK_FIELD(lblTeamCaption, captionLabel("Team:", "fraInformation"), rowCaption(1)),
      VELTRICK_FIELD(lblTeam, valueLabel("Club Here", "fraInformation"), rowValue(1)),
      VELTRICK_FIELD(lblStateCaption, captionLabel("State:", "fraInformation"), rowCaption(2)),
      VELTRICK_FIELD(lblState, valueLabel("State Here", "fraInformation"), rowValue(2)),
      VELTRICK_FIELD(lblLeagueCaption, captionLabel("League:", "fraInformation"), rowCaption(3)),
      VELTRICK_FIELD(lblLeague, valueLabel("Local Reserves", "fraInformation"), rowValue(3)),
      VELTRICK_FIELD(fraStatistics, frame("Season Statistics"), {120, 2400, 4080, 2640}),
      VELTRICK_FIELD(lblMatchesCaption, captionLabel("Matches:", "fraStatistics"), rowCaption(0)),
      VELTRICK_FIELD(lblMatches, valueLabel("0", "fraStatistics"), rowValue(0)),
      VELTRICK_FIELD(lblWinsCaption, captionLabel("Wins:", "fraStatistics"), rowCaption(1)),
      VELTRICK_FIELD(lblWins, valueLabel("0", "fraStatistics"), rowValue(1)),
      VELTRICK_FIELD(lblLossesCaption, captionLabel("Losses:", "fraStatistics"), rowCaption(2)),
      VELTRICK_FIELD(lblLosses, valueLabel("0", "fraStatistics"), rowValue(2)),
      VELTRICK_FIELD(lblDrawsCaption, captionLabel("Draws:", "fraStatistics"), rowCaption(3)),
      VELTRICK_FIELD(lblDraws, valueLabel("0", "fraStatistics"), rowValue(3)),
      VELTRICK_FIELD(lblGoalsCaption, captionLabel("Goals:", "fraStatistics"), rowCaption(4)),
      VELTRICK_FIELD(lblGoals, valueLabel("0", "fraStatistics"), rowValue(4)),
      VELTRICK_FIELD(lblBehindsCaption, captionLabel("Behinds:", "fraStatistics"), rowCaption(5)),
      VELTRICK_FIELD(lblBehinds, valueLabel("0", "fraStatistics"), rowValue(5)),
      VELTRICK_FIELD(lblPositionCaption, captionLabel("League Position:", "fraStatistics"), rowCaption(6)),
      VELTRICK_FIELD(lblPosition, valueLabel("0", "fraStatistics"), rowValue(6)),
      VELTRICK_FIELD(fraOperation, frame("Team Operation"), {4320, 600, 4080, 780}),
      VELTRICK_FIELD(lblOperationHidden, hiddenWord("fraOperation"), kHiddenWord),
      VELTRICK_FIELD(fraCoach, frame("Coach Skill"), {4320, 1500, 4080, 780}),
      VELTRICK_FIELD(lblCoachHidden, hiddenWord("fraCoach"), kHiddenWord),
      VELTRICK_FIELD(fraFinances, frame("Finances"), {4320, 2400, 4080, 780}),
      VELTRICK_FIELD(lblFinancesHidden, hiddenWord("fraFinances"), kHiddenWord),
      VELTRICK_FIELD(cmdCareerDetails, {.caption = "CAREER DETAILS", .isDefault = true, .font = Font{.bold = true}},
                     {4320, 3360, 4080, 600}),
      VELTRICK_FIELD(cmdPlay,
                     {.caption = "PLAY", .font = Font{.face = "Arial", .size = 14, .bold = true}, .enabled = false},
                     {4320, 4080, 4080, 660}),
      VELTRICK_FIELD(cmdAbout, {.caption = "&About"}, {120, kUpperRow, 1800, kCommandHeight}),
      VELTRICK_FIELD(cmdLadder, {.caption = "&Ladder"}, {2040, kUpperRow, 1800, kCommandHeight}),
      VELTRICK_FIELD(cmdResults, {.caption = "&Fixture and Results"}, {3960, kUpperRow, 2520, kCommandHeight}),
      VELTRICK_FIELD(cmdExit, {.caption = "Exit"}, {6600, kUpperRow, 1800, kCommandHeight}),
      VELTRICK_FIELD(cmdSponsorship, {.caption = "&Sponsorship", .enabled = false},
                     {120, kLowerRow, 1980, kCommandHeight}),
      VELTRICK_FIELD(cmdStore, {.caption = "&Training", .enabled = false}, {2220, kLowerRow, 1980, kCommandHeight}),
      VELTRICK_FIELD(cmdManagement, {.caption = "&Management", .enabled = false},
                     {4320, kLowerRow, 1980, kCommandHeight}),
      VELTRICK_FIELD(cmdRecords, {.caption = "R&ecords", .enabled = false}, {6420, kLowerRow, 1980, kCommandHeight}) {
    // Each handler holds this, so it is valid only while the screen stays at the address where it
    // was built.
    cmdCareerDetails.onClick = [this] { cmdCareerDetails_Click(); };
    cmdAbout.onClick = [this] { cmdAbout_Click(); };
    cmdLadder.onClick = [this] { cmdLadder_Click(); };
    cmdResults.onClick = [this] { cmdResults_Click(); };
    cmdExit.onClick = [this] { cmdExit_Click(); };
}

// Both steps go by registry name, and Play uses the same pair to bring the career screen back.
void FrmTeam::cmdCareerDetails_Click() {
    auto& screens = forms::registry();
    screens.hide("frmTeam");
    screens.show("frmMain");
}

// The about screen has no field to fill in first, so it is created explicitly before the lock
// opens it over this one.
void FrmTeam::cmdAbout_Click() {
    forms::registry().create("frmAboutTeam");
    app::CareerScreenLock::open("frmAboutTeam", "frmTeam");
}

void FrmTeam::cmdLadder_Click() {
    // A league text that ladderTitle does not know gives no title: the ladder keeps the one it had
    // and still opens.
    if (auto title = ladderTitle(lblLeague.caption())) {
        // The ladder screen sits above the career in the area order: reached by name.
        forms::fieldAs<forms::Label>("frmLadder.lblTitle").setCaption(std::string(*title));
    }
    app::CareerScreenLock::open("frmLadder", "frmTeam");
}

void FrmTeam::cmdResults_Click() {
    // The viewer reads the career's fixture and results: what stands in the way of either keeps the club
    // screen as it is, and the same button opens the viewer once it is moved away. A career not yet named
    // has no files to show.
    if (careerNamed()) {
        // The look comes before any field of the viewer is written, so a refusal leaves the viewer
        // untouched as well as this screen.
        if (const std::optional<app::InTheWay> inTheWay =
                app::inTheWay({app::FileStep::ResultsView}, {.career = careerName()})) {
            forms::messageBox(app::refusalText(*inTheWay, "the fixture and results cannot be shown"));
            return;
        }
    }
    // The fixture viewer sits above the career in the area order: its fields are reached by name.
    forms::fieldAs<forms::Label>("frmResults.lblName").setCaption(frmMain().lblName.caption());
    // Name and club are copied from the career screen rather than from this screen's own labels.
    forms::fieldAs<forms::Label>("frmResults.lblTeam").setCaption(frmMain().lblTeam.caption());
    auto& chooser = forms::fieldAs<forms::ScrollBar>("frmResults.hsbRound");
    // Has to be read before setValue, which would make it true every time. From round 5 it is
    // false and the move to round 1 runs the change itself; from round 1 it is true and the change
    // is run by hand below.
    const bool alreadyOnRoundOne = chooser.value() == kFirstRound;
    chooser.setValue(kFirstRound);
    forms::fieldAs<forms::Label>("frmResults.lblRound").setCaption(std::to_string(kFirstRound));
    // The viewer fills round 1 afresh even when its chooser already stood there, where moving it to 1
    // runs no change of its own.
    if (alreadyOnRoundOne && chooser.onChange) {
        // The test above skips a chooser with no handler attached, since calling an empty one
        // would fail.
        chooser.onChange();
    }
    // Opened last, once the labels and the chooser are set, so the viewer does not appear with the
    // previous visit's round.
    app::CareerScreenLock::open("frmResults", "frmTeam");
}

// Passes on where the exit was asked for, so that the shared routine can tell the club screen from
// other places.
void FrmTeam::cmdExit_Click() {
    app::CareerExit(app::ExitFrom::ClubScreen);
}

// The name must equal the one the constructor gives to Form, and the type must be the class
// registered under it.
FrmTeam& frmTeam() {
    return forms::screen<FrmTeam>("frmTeam");
}

}  // namespace career
