// The league table record's design: one row a slot, its club and its five figures.
#include "round/frmLadderStats.h"

#include "app/shape.h"
#include "forms/assert.h"
#include "forms/registry.h"

#include <array>

namespace rounds {

namespace {

// One row of labels a slot: the club, then Wins, Losses, Draws, For and Against.
constexpr int kLeft = 120;
constexpr int kTop = 120;
// The pitch is 30 more than the label height, which leaves a gap between rows. Slot 16 starts at
// 120 + 15 * 285 = 4395 and ends at 4650, within the form's height of 4920.
constexpr int kRowHeight = 285;
constexpr int kLabelHeight = 255;
constexpr int kClubWidth = 1800;
constexpr int kFigureWidth = 720;
constexpr int kGap = 60;

forms::Rect clubCell(std::size_t slot) {
    return {kLeft, kTop + static_cast<int>(slot) * kRowHeight, kClubWidth, kLabelHeight};
}
// Both indexes count from 0. Wins starts at 120 + 1800 + 60 = 1980 and each later figure 780
// further right, so Against starts at 5100 and ends at 5820, within the width of 6000.
forms::Rect figureCell(std::size_t field, std::size_t slot) {
    return {kLeft + kClubWidth + kGap + static_cast<int>(field) * (kFigureWidth + kGap),
            kTop + static_cast<int>(slot) * kRowHeight, kFigureWidth, kLabelHeight};
}

}  // namespace

// The outer function runs once a figure and returns a family of sixteen labels, so the figure is
// the first index of lblTally and the slot the second.
FrmLadderStats::FrmLadderStats()
    : Form("frmLadderStats", {.caption = "Ladder Stats", .width = 6000, .height = 4920}),
      lblSlot{*this, forms::worded("lbl", app::kSlotWords),
              [](std::size_t slot) { return forms::LabelDesign{.caption = std::string(app::kSlotWords[slot])}; }, clubCell},
      lblTally{[this](std::size_t field) {
          return forms::Family<forms::Label, app::kClubs>{
              *this, forms::worded("lbl", app::kSlotWords, std::string(kTallyWords[field])),
              forms::LabelDesign{.caption = "0", .alignment = forms::Alignment::Right},
              [field](std::size_t slot) { return figureCell(field, slot); }};
      }} {}

forms::Label& FrmLadderStats::slot(int slot) {
    VELTRICK_ASSERT(slot >= 1 && slot <= app::kClubs);
    return lblSlot[static_cast<std::size_t>(slot - 1)];
}

// Slots count from 1 here and from 0 in the families: tally(3, TallyField::For) reaches
// lblTally(3, 2).
forms::Label& FrmLadderStats::tally(int slot, TallyField field) {
    VELTRICK_ASSERT(slot >= 1 && slot <= app::kClubs);
    return lblTally(static_cast<std::size_t>(field), static_cast<std::size_t>(slot - 1));
}

FrmLadderStats& frmLadderStats() {
    return forms::screen<FrmLadderStats>("frmLadderStats");
}

}  // namespace rounds
