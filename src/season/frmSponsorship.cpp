// The sponsorship screen's design and commands.
#include "season/frmSponsorship.h"

#include "app/lifecycle.h"
#include "app/palette.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "forms/registry.h"
#include "season/constants.h"
#include "season/sponsorOffers.h"

namespace season {

namespace {

using forms::Colour;
using forms::Font;
using forms::Rect;
using forms::ShapeKind;

// kSkin fills the head, arms and legs. The jumper and the socks have a constant each for the same
// club red, so either can be recoloured without touching the other.
constexpr Colour kSkin = app::palette::kSkin;
constexpr Colour kJumperColour = app::palette::kClubRed;
constexpr Colour kShortsColour = app::palette::kKitWhite;
constexpr Colour kSockColour = app::palette::kClubRed;
constexpr Colour kBootColour = app::palette::kBootBlack;
constexpr Colour kPitch = app::palette::kPitch;
constexpr Colour kLeader = app::palette::kCream;

// The six rows of sponsors and the count, under the picture.
constexpr int kRowsTop = 4680;
// A row takes 375 and its label 285, which leaves 90 clear between rows. The last row, number 5,
// starts at 4680 + 5 * 375 = 6555 and ends at 6840, inside the form's height of 7080, so a seventh
// row would need a taller form.
constexpr int kRowHeight = 375;
constexpr int kCaptionLeft = 1680;
constexpr int kCaptionWidth = 1800;
// The captions end at 1680 + 1800 = 3480, so the values start 120 further right. They end at 3600
// + 2760 = 6360, within the form's width of 6600.
constexpr int kValueLeft = 3600;
constexpr int kValueWidth = 2760;
constexpr int kLabelHeight = 285;

// Rows count from 0. valueAt works out the same top for the same row, which keeps a caption level
// with its value: row 3 puts both at 4680 + 3 * 375 = 5805.
Rect captionAt(int row) {
    return {kCaptionLeft, kRowsTop + row * kRowHeight, kCaptionWidth, kLabelHeight};
}
Rect valueAt(int row) {
    return {kValueLeft, kRowsTop + row * kRowHeight, kValueWidth, kLabelHeight};
}

// Right alignment ends each caption at the same edge, next to its value, however long the text is.
forms::LabelDesign captionLabel(std::string text) {
    return {.caption = std::move(text),
            .foreColour = kSponsorCaptionText,
            .alignment = forms::Alignment::Right,
            .transparent = true,
            .font = Font{.face = "Arial", .size = 9}};
}

forms::LabelDesign valueLabel(std::string text) {
    return {.caption = std::move(text),
            .foreColour = kSponsorValueText,
            .transparent = true,
            .font = Font{.face = "Arial", .size = 9, .bold = true}};
}

// Unlike the text labels, a marker is not transparent, so its back colour shows as a filled,
// bordered square. It is a label because it has to take a click.
forms::LabelDesign marker() {
    return {.backColour = kSponsorMarker, .border = true, .tabStop = true};
}

// The container makes a part's position relative to Picture1, so the name must stay that of the
// picture field. The jumper at (900, 720) therefore stands at (2700, 1320) on the form, and moving
// the picture moves the whole kit.
forms::ShapeDesign kit(ShapeKind shape, Colour colour) {
    return {.shape = shape, .fillColour = colour, .filled = true, .borderColour = forms::colours::kBlack,
            .container = "Picture1"};
}

// A leader has no container, so its points are form coordinates and do not follow the picture if
// it moves. Line2 ends at (3600, 1800), which is (1800, 1200) inside the picture and so on the
// jumper. Each leader is two lines, the second starting where the first ends.
forms::LineDesign leader(int x1, int y1, int x2, int y2) {
    return {.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .borderColour = kLeader};
}

}  // namespace

// The picture sits at (1800, 600); the kit's parts are placed inside it and the leaders run from
// each marker's inner side to its part.
FrmSponsorship::FrmSponsorship()
    : Form("frmSponsorship",
           {.caption = "Veltrick - Sponsorship", .width = 6600, .height = 7080, .backColour = kSponsorBackground}),
      VELTRICK_FIELD(cmdClose, {.caption = "Close", .isDefault = true}, {2520, 120, 1560, 375}),
      VELTRICK_FIELD(Picture1, {.backColour = kPitch}, {1800, 600, 3000, 3840}),
      VELTRICK_FIELD(shpKitHead, kit(ShapeKind::Circle, kSkin), {1230, 180, 540, 540}),
      VELTRICK_FIELD(shpKitArmLeft, kit(ShapeKind::Rectangle, kSkin), {660, 840, 300, 1080}),
      VELTRICK_FIELD(shpKitArmRight, kit(ShapeKind::Rectangle, kSkin), {2040, 840, 300, 1080}),
      VELTRICK_FIELD(shpKitJumper, kit(ShapeKind::Rectangle, kJumperColour), {900, 720, 1200, 1260}),
      VELTRICK_FIELD(shpKitShorts, kit(ShapeKind::Rectangle, kShortsColour), {960, 1980, 1080, 600}),
      VELTRICK_FIELD(shpKitLegLeft, kit(ShapeKind::Rectangle, kSkin), {1020, 2580, 360, 300}),
      VELTRICK_FIELD(shpKitLegRight, kit(ShapeKind::Rectangle, kSkin), {1620, 2580, 360, 300}),
      VELTRICK_FIELD(shpKitSockLeft, kit(ShapeKind::Rectangle, kSockColour), {1020, 2880, 360, 540}),
      VELTRICK_FIELD(shpKitSockRight, kit(ShapeKind::Rectangle, kSockColour), {1620, 2880, 360, 540}),
      VELTRICK_FIELD(shpKitBootLeft, kit(ShapeKind::Rectangle, kBootColour), {840, 3420, 540, 240}),
      VELTRICK_FIELD(shpKitBootRight, kit(ShapeKind::Rectangle, kBootColour), {1620, 3420, 540, 240}),
      // Jumper: from the upper right marker in to the jumper's chest.
      VELTRICK_FIELD(Line1, leader(5280, 1380, 4440, 1380)),
      VELTRICK_FIELD(Line2, leader(4440, 1380, 3600, 1800)),
      // Shorts: from the left marker in to the shorts.
      VELTRICK_FIELD(Line3, leader(1200, 2880, 1980, 2880)),
      VELTRICK_FIELD(Line4, leader(1980, 2880, 2880, 2880)),
      // Socks: from the lower right marker in to the right sock.
      VELTRICK_FIELD(Line5, leader(5280, 3780, 4440, 3780)),
      VELTRICK_FIELD(Line6, leader(4440, 3780, 3600, 3720)),
      // Boots: from the lower left marker in to the left boot.
      VELTRICK_FIELD(Line7, leader(1200, 4140, 1980, 4140)),
      VELTRICK_FIELD(Line8, leader(1980, 4140, 2700, 4140)),
      VELTRICK_FIELD(shpJumper, marker(), {5280, 1260, 240, 240}),
      VELTRICK_FIELD(shpShorts, marker(), {960, 2760, 240, 240}),
      VELTRICK_FIELD(shpBoots, marker(), {960, 4020, 240, 240}),
      VELTRICK_FIELD(shpSocks, marker(), {5280, 3660, 240, 240}),
      VELTRICK_FIELD(cmdNegotiate, {.caption = "Negotiate"}, {240, kRowsTop - 45, 1320, 375}),
      VELTRICK_FIELD(lblMajorCaption, captionLabel("Major Sponsor:"), captionAt(0)),
      VELTRICK_FIELD(lblMajor, valueLabel("Bob's Bakery"), valueAt(0)),
      VELTRICK_FIELD(lblJumperCaption, captionLabel("Jumper Sponsor:"), captionAt(1)),
      VELTRICK_FIELD(lblJumper, valueLabel("Bob's Bakery"), valueAt(1)),
      VELTRICK_FIELD(lblShortsCaption, captionLabel("Shorts Sponsor:"), captionAt(2)),
      VELTRICK_FIELD(lblShorts, valueLabel("Bob's Bakery"), valueAt(2)),
      VELTRICK_FIELD(lblBootsCaption, captionLabel("Boots Sponsor:"), captionAt(3)),
      VELTRICK_FIELD(lblBoots, valueLabel("Bob's Bakery"), valueAt(3)),
      VELTRICK_FIELD(lblSocksCaption, captionLabel("Socks Sponsor:"), captionAt(4)),
      VELTRICK_FIELD(lblSocks, valueLabel("Bob's Bakery"), valueAt(4)),
      VELTRICK_FIELD(lblRemainingCaption, captionLabel("Matches Remaining:"), captionAt(5)),
      VELTRICK_FIELD(lblRemaining, valueLabel("8"), valueAt(5)) {
    // The handlers capture this, so the form has to stay at one address for as long as its
    // controls can be clicked.
    cmdClose.onClick = [this] { cmdClose_Click(); };
    shpJumper.onClick = [this] { shpJumper_Click(); };
    shpShorts.onClick = [this] { shpShorts_Click(); };
    shpBoots.onClick = [this] { shpBoots_Click(); };
    shpSocks.onClick = [this] { shpSocks_Click(); };
    cmdNegotiate.onClick = [this] { cmdNegotiate_Click(); };
}

// LoadedCareerGoesOn relies on this handler: in a window it accepts a career with PLAY disabled as
// long as the Sponsorship command is enabled. PLAY must therefore come back on closing, whether or
// not a sponsor was signed.
void FrmSponsorship::cmdClose_Click() {
    forms::registry().hide("frmSponsorship");
    // The lock is released on every close, in a window or not, so this stays outside the test
    // below.
    app::CareerScreenLock::release();
    // Closing in a window gives back the PLAY that the offers took away, however the screen was opened.
    if (isSponsorshipWindow(career::roundsCompleted())) {
        // Outside a window PLAY is left as it is. ContractReview disables it at the season's end,
        // and resumedReview takes an enabled PLAY to mean that no review is pending, so enabling
        // it on every close would lose that state.
        career::frmMain().cmdPlay.setEnabled(true);
        career::frmMain().cmdSponsorship.setBackColour(forms::colours::kButtonFace);
    }
}

// Each opener only shows its offer screen: this screen stays up and usable, and several offer screens
// may stand at once.
void FrmSponsorship::shpJumper_Click() {
    showOffers(SponsorSlot::Jumper);
}

void FrmSponsorship::shpShorts_Click() {
    showOffers(SponsorSlot::Shorts);
}

void FrmSponsorship::shpBoots_Click() {
    showOffers(SponsorSlot::Boots);
}

void FrmSponsorship::shpSocks_Click() {
    showOffers(SponsorSlot::Socks);
}

// The major sponsor has no part of its own on the kit, so a button beside its row opens the offers
// instead of a marker.
void FrmSponsorship::cmdNegotiate_Click() {
    showOffers(SponsorSlot::Major);
}

// All five openers come through here. The slot's entry from sponsorPlace supplies the name of the
// screen to show, so a new slot needs an entry there as well as a control here.
void FrmSponsorship::showOffers(SponsorSlot slot) {
    forms::registry().show(sponsorPlace(slot).screen);
}

// The lookup goes by name, so this text must match the one given to the Form base in the
// constructor and the one cmdClose_Click hides.
FrmSponsorship& frmSponsorship() {
    return forms::screen<FrmSponsorship>("frmSponsorship");
}

}  // namespace season
