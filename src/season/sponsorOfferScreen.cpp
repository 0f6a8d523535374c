// The offer screens' design, OK and Cancel, and the sponsorship income they recompute.
#include "season/sponsorOfferScreen.h"

#include "app/palette.h"
#include "career/frmMain.h"
#include "forms/assert.h"
#include "forms/family.h"
#include "forms/numtext.h"
#include "forms/registry.h"
#include "season/constants.h"
#include "season/frmSponsorship.h"

#include <algorithm>
#include <string>
#include <utility>

namespace season {

namespace {

using forms::Colour;
using forms::Font;
using forms::Rect;

constexpr Colour kHeadingText = app::palette::kYellow;
constexpr Colour kExplanationText = app::palette::kSkyBlue;
constexpr Colour kCurrentText = app::palette::kWhite;

// Twips. The frame holds the column headings and sixteen rows in four groups of four.
constexpr int kWidth = 6000;
constexpr int kMargin = 600;
constexpr int kInnerWidth = kWidth - 2 * kMargin;
constexpr int kExplanationTop = 540;
constexpr int kExplanationLine = 225;
constexpr int kGap = 150;
constexpr int kRowsTop = 600;
constexpr int kRowPitch = 285;
constexpr int kGroupGap = 165;
constexpr int kRowsPerGroup = 4;
constexpr int kRowHeight = 255;
constexpr int kOptionLeft = 360;
constexpr int kOptionWidth = 3120;
constexpr int kOfferLeft = 3480;
constexpr int kOfferWidth = 1080;
constexpr int kOfferDrop = 30;
constexpr int kFrameHeight =
    kRowsTop + static_cast<int>(kSponsorBrandCount) * kRowPitch +
    (static_cast<int>(kSponsorBrandCount) / kRowsPerGroup - 1) * kGroupGap + kGap;
constexpr int kLineHeight = 285;
constexpr int kButtonWidth = 1440;
constexpr int kButtonHeight = 405;

int frameTop(const SponsorPlace& place) {
    return kExplanationTop + place.explanationLines * kExplanationLine + kGap;
}
int sponsorTop(const SponsorPlace& place) {
    return frameTop(place) + kFrameHeight + kGap;
}
int buttonsTop(const SponsorPlace& place) {
    return sponsorTop(place) + 2 * kLineHeight + 2 * kGap;
}
int formHeight(const SponsorPlace& place) {
    return buttonsTop(place) + kButtonHeight + 2 * kGap;
}

// A brand's row on screen: its place in the offer rank, cheapest at the top.
int rowTop(std::size_t brand) {
    const auto rank = static_cast<int>(std::find(kOfferRank.begin(), kOfferRank.end(), brand) - kOfferRank.begin());
    return kRowsTop + rank * kRowPitch + rank / kRowsPerGroup * kGroupGap;
}

Font brandFont() {
    return Font{.face = "Arial", .size = 9, .bold = true};
}

Rect optionPlace(std::size_t brand) {
    return {kOptionLeft, rowTop(brand), kOptionWidth, kRowHeight};
}

// The offer's text stands on the option's text line, which the option centres in its row.
Rect offerPlace(std::size_t brand) {
    return {kOfferLeft, rowTop(brand) + kOfferDrop, kOfferWidth, kRowHeight - kOfferDrop};
}

// At design the four cheapest brands offer and Bob's Bakery is picked.
forms::OptionButtonDesign optionDesign(std::size_t brand) {
    return {.caption = std::string(kSponsorBrands[brand].text),
            .value = brand == kBobsBakery,
            .foreColour = kSponsorValueText,
            .backColour = kSponsorBackground,
            .font = brandFont(),
            .enabled = brand < kDesignOfferedBrands,
            .container = "Frame1"};
}

forms::LabelDesign offerDesign(std::size_t brand, SponsorSlot slot) {
    return {.caption = std::to_string(kSponsorBrands[brand].baseOffer[slotIndex(slot)]),
            .foreColour = kSponsorValueText,
            .alignment = forms::Alignment::Centre,
            .transparent = true,
            .font = brandFont(),
            .container = "Frame1"};
}

forms::LabelDesign text(std::string caption, Colour colour, Font font, bool wordWrap = false) {
    return {.caption = std::move(caption),
            .foreColour = colour,
            .alignment = forms::Alignment::Centre,
            .wordWrap = wordWrap,
            .transparent = true,
            .font = std::move(font)};
}

forms::LabelDesign columnHeading(std::string caption) {
    forms::LabelDesign design = text(std::move(caption), kSponsorCaptionText, Font{.face = "Arial", .size = 9});
    design.container = "Frame1";
    return design;
}

forms::LabelDesign current(std::string caption) {
    return text(std::move(caption), kCurrentText, Font{.face = "Arial", .size = 9, .bold = true, .italic = true});
}

}  // namespace

SponsorOfferScreen::SponsorOfferScreen(SponsorSlot slot)
    : Form(std::string(sponsorPlace(slot).screen),
           {.caption = std::string(sponsorPlace(slot).caption),
            .width = kWidth,
            .height = formHeight(sponsorPlace(slot)),
            .backColour = kSponsorBackground}),
      VELTRICK_FIELD(Label1,
                     text(std::string(sponsorPlace(slot).heading), kHeadingText,
                          Font{.face = "Century Gothic", .size = 12, .bold = true}),
                     {kMargin / 2, 120, kWidth - kMargin, 345}),
      VELTRICK_FIELD(Label4, text(std::string(sponsorPlace(slot).explanation), kExplanationText, Font{}, true),
             {kMargin / 2, kExplanationTop, kWidth - kMargin, sponsorPlace(slot).explanationLines * kExplanationLine}),
      VELTRICK_FIELD(Frame1, {.backColour = kSponsorBackground},
             {kMargin, frameTop(sponsorPlace(slot)), kInnerWidth, kFrameHeight}),
      VELTRICK_FIELD(Label2, columnHeading("Company"), {kOptionLeft, 240, kOptionWidth, kRowHeight}),
      VELTRICK_FIELD(Label3, columnHeading("Offers ($)"), {kOfferLeft, 240, kOfferWidth, kRowHeight}),
      optBrand{*this, forms::worded("opt", kSponsorBrandStems), optionDesign, optionPlace},
      lblBrand{*this, forms::worded("lbl", kSponsorBrandStems),
               [slot](std::size_t brand) { return offerDesign(brand, slot); }, offerPlace},
      VELTRICK_FIELD(lblSponsor, current("Bob's Bakery"), {kMargin, sponsorTop(sponsorPlace(slot)), kInnerWidth, kLineHeight}),
      VELTRICK_FIELD(lblOffer, current(std::string(sponsorPlace(slot).designOffer)),
               {kMargin, sponsorTop(sponsorPlace(slot)) + kLineHeight + kGap / 2, kInnerWidth, kLineHeight}),
      VELTRICK_FIELD(cmdCancel, {.caption = "Cancel"},
                {kMargin, buttonsTop(sponsorPlace(slot)), kButtonWidth, kButtonHeight}),
      VELTRICK_FIELD(cmdOK, {.caption = "OK", .isDefault = true},
            {kWidth - kMargin - kButtonWidth, buttonsTop(sponsorPlace(slot)), kButtonWidth, kButtonHeight}),
      m_slot(slot) {
    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

// The pick becomes the place's sponsor at the offer beside it, copied as written; the enabled flag is not
// looked at, so a pick the engine made on a brand that no longer offers is taken all the same.
void SponsorOfferScreen::cmdOK_Click() {
    for (std::size_t brand = 0; brand < kSponsorBrandCount; ++brand) {
        if (optBrand[brand].value()) {
            lblOffer.setCaption(lblBrand[brand].caption());
            lblSponsor.setCaption(std::string(kSponsorBrands[brand].text));
        }
    }
    // Every OK adds up all five places, so the defaults a window wrote elsewhere come in here too.
    writeSponsorshipIncome();
    currentSponsorField(m_slot).setCaption(lblSponsor.caption());
    forms::registry().hide(name());
}

// The pick stays as the player left it; only OK makes it the sponsor.
void SponsorOfferScreen::cmdCancel_Click() {
    forms::registry().hide(name());
}

SponsorOfferScreen& sponsorOfferScreen(SponsorSlot slot) {
    return forms::screen<SponsorOfferScreen>(sponsorPlace(slot).screen);
}

forms::Label& currentSponsorField(SponsorSlot slot) {
    FrmSponsorship& screen = frmSponsorship();
    switch (slot) {
    case SponsorSlot::Major: return screen.lblMajor;
    case SponsorSlot::Jumper: return screen.lblJumper;
    case SponsorSlot::Shorts: return screen.lblShorts;
    case SponsorSlot::Boots: return screen.lblBoots;
    case SponsorSlot::Socks: return screen.lblSocks;
    }
    VELTRICK_ASSERT(false && "a sponsor slot");
    return screen.lblMajor;
}

void writeSponsorshipIncome() {
    double income = 0;
    for (SponsorSlot slot : kIncomeOrder) {
        income += sponsorOfferScreen(slot).lblOffer.number();
    }
    career::frmMain().lblSponsorship.setCaption(forms::plainText(income));
}

}  // namespace season
