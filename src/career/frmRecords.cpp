// The career records screen's design and its OK back onto the career screen.
#include "career/frmRecords.h"

#include "app/lifecycle.h"
#include "app/palette.h"
#include "forms/registry.h"

#include <utility>

namespace career {

using forms::Colour;
using forms::Font;
using forms::Label;
using forms::Rect;

namespace {

// Builds the records grid from tables, with a column per league and a row per career figure, and
// places the Awards buttons under the columns. The league and figure enums serve directly as
// column and row indexes, so their order must match app::kLeagues and kCareerStats. Other code
// reaches a figure through record(). Awards buttons open the screen named in the league's table
// entry, while OK releases the career screen and hides this one.
constexpr auto kStatTitles = std::to_array<std::string_view>({
    "Matches:", "Disposals:", "Goals:", "Behinds:", "Most Disposals:", "Most Goals:", "Average Disposals:",
    "Average Goals:", "B.O.G.'s:",
});
// Titles pair with kCareerStats by position. This catches a missing or extra title, but not two
// titles in the wrong order.
static_assert(kStatTitles.size() == kCareerStats.size());

// The leagues' words in the field names, lowest league first.
constexpr auto kRecordPrefixes = [] {
    // Taken from app::kLeagues at compile time, in the same order as kLevelHeadings, so a column's
    // field names and its heading come from the same league entry.
    std::array<std::string_view, kLeagueCount> prefixes{};
    for (std::size_t i = 0; i < kLeagueCount; ++i) {
        prefixes[i] = app::kLeagues[i].recordsPrefix;
    }
    return prefixes;
}();
constexpr auto kLevelHeadings = [] {
    std::array<std::string_view, kLeagueCount> headings{};
    for (std::size_t i = 0; i < kLeagueCount; ++i) {
        headings[i] = app::kLeagues[i].text;
    }
    return headings;
}();

// The grid: a title column, then a column per league; a row per figure.
constexpr int kTitleLeft = 240;
constexpr int kTitleWidth = 1800;
constexpr int kColumnLeft = 2100;
constexpr int kColumnWidth = 1380;
constexpr int kHeadingsTop = 1140;
constexpr int kFirstRowTop = 1500;
constexpr int kRowHeight = 300;
constexpr int kLabelHeight = 255;
// Follows the number of figures: with nine rows it is 1500 + 9 * 300 + 120 = 4320. A new figure
// pushes the Awards buttons, OK and the form's bottom edge down by 300.
constexpr int kAwardsTop = kFirstRowTop + static_cast<int>(kCareerStats.size()) * kRowHeight + 120;
constexpr int kAwardsHeight = 375;
// Fixed, not derived from the league count. Four columns end at 2100 + 4 * 1380 = 7620, leaving a
// margin of 240; a fifth would run past the edge.
constexpr int kFormWidth = 7860;
constexpr int kOKWidth = 1320;
constexpr int kOKHeight = 420;
constexpr int kOKTop = kAwardsTop + kAwardsHeight + 300;

// Columns count from 0, so column 2 starts at 2100 + 2 * 1380 = 4860.
int columnLeft(std::size_t column) {
    return kColumnLeft + static_cast<int>(column) * kColumnWidth;
}
int rowTop(std::size_t row) {
    return kFirstRowTop + static_cast<int>(row) * kRowHeight;
}
// Inset by 60 on both sides of the league's column: the button for column 0 starts at 2160 and is
// 1260 wide, which leaves a gap of 120 between neighbours.
Rect awardsButton(app::League league) {
    return {columnLeft(static_cast<std::size_t>(league)) + 60, kAwardsTop, kColumnWidth - 120, kAwardsHeight};
}

forms::LabelDesign captionLabel(std::string_view text, forms::Alignment alignment = forms::Alignment::Left) {
    return {.caption = std::string(text), .alignment = alignment, .transparent = true, .font = Font{.bold = true}};
}

forms::LabelDesign valueLabel(std::string text, forms::Alignment alignment = forms::Alignment::Left) {
    return {.caption = std::move(text),
            .foreColour = app::palette::kNavy,
            .alignment = alignment,
            .transparent = true,
            .font = Font{.bold = true}};
}

}  // namespace

FrmRecords::FrmRecords()
    : Form("frmRecords", {.caption = "Veltrick - Statistics and Records", .width = kFormWidth, .height = kOKTop + kOKHeight + 240}),
      VELTRICK_FIELD(lblHeading,
                     {.caption = "CAREER STATISTICS AND RECORDS",
                      .alignment = forms::Alignment::Centre,
                      .transparent = true,
                      .font = Font{.bold = true, .underline = true}},
                     {120, 660, kFormWidth - 240, kLabelHeight}),
      VELTRICK_FIELD(lblName,
                     {.caption = "PLAYER NAME",
                      .foreColour = app::palette::kNavy,
                      .alignment = forms::Alignment::Centre,
                      .transparent = true,
                      .font = Font{.face = "Arial", .size = 14, .bold = true}},
                     {120, 120, kFormWidth - 240, 420}),
      VELTRICK_FIELD(lblLevel, captionLabel("Level:"), {kTitleLeft, kHeadingsTop, kTitleWidth, kLabelHeight}),
      lblLevelHeadings{*this, forms::worded("lblLevel", kRecordPrefixes),
                       [](std::size_t column) { return captionLabel(kLevelHeadings[column], forms::Alignment::Centre); },
                       [](std::size_t column) { return Rect{columnLeft(column), kHeadingsTop, kColumnWidth, kLabelHeight}; }},
      lblStatTitles{*this, forms::worded("lbl", kCareerStats, "Title"),
                    [](std::size_t stat) { return captionLabel(kStatTitles[stat]); },
                    [](std::size_t stat) { return Rect{kTitleLeft, rowTop(stat), kTitleWidth, kLabelHeight}; }},
      lblRecords{[this](std::size_t column) {
          // The league's prefix goes into each label's name, keeping the names of different
          // columns apart. The inner lambda copies column, so it does not rely on the outer
          // lambda's parameter staying alive. Each figure starts as "0".
          return RecordColumn{*this, forms::worded("lbl" + std::string(kRecordPrefixes[column]), kCareerStats),
                              valueLabel("0", forms::Alignment::Centre),
                              [column](std::size_t stat) { return Rect{columnLeft(column), rowTop(stat), kColumnWidth, kLabelHeight}; }};
      }},
      VELTRICK_FIELD(cmdLocalAwards, {.caption = "Awards"}, awardsButton(app::League::LocalReserves)),
      VELTRICK_FIELD(cmdRegionalAwards, {.caption = "Awards"}, awardsButton(app::League::LocalFirsts)),
      VELTRICK_FIELD(cmdStateAwards, {.caption = "Awards"}, awardsButton(app::League::State)),
      VELTRICK_FIELD(cmdAFLAwards, {.caption = "Awards"}, awardsButton(app::League::AFL)),
      VELTRICK_FIELD(cmdOK, {.caption = "OK", .isDefault = true}, {(kFormWidth - kOKWidth) / 2, kOKTop, kOKWidth, kOKHeight}) {
    cmdLocalAwards.onClick = [this] { cmdLocalAwards_Click(); };
    cmdRegionalAwards.onClick = [this] { cmdRegionalAwards_Click(); };
    cmdStateAwards.onClick = [this] { cmdStateAwards_Click(); };
    cmdAFLAwards.onClick = [this] { cmdAFLAwards_Click(); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

// The league picks the column and the figure picks the row. The label is returned by reference, so
// callers change the screen itself; no range check is made here.
Label& FrmRecords::record(app::League league, CareerStat stat) {
    return lblRecords(static_cast<std::size_t>(league), static_cast<std::size_t>(stat));
}

void FrmRecords::cmdLocalAwards_Click() {
    // The records screen is not hidden and the career screen's lock is not touched; both wait for
    // OK here.
    forms::registry().show(app::leagueInfo(app::League::LocalReserves).awardScreen);
}

void FrmRecords::cmdRegionalAwards_Click() {
    // "Regional" in the button's name stands for League::LocalFirsts, as it does where the button
    // is placed.
    forms::registry().show(app::leagueInfo(app::League::LocalFirsts).awardScreen);
}

void FrmRecords::cmdStateAwards_Click() {
    forms::registry().show(app::leagueInfo(app::League::State).awardScreen);
}

void FrmRecords::cmdAFLAwards_Click() {
    forms::registry().show(app::leagueInfo(app::League::AFL).awardScreen);
}

// Award screens opened from here stay up over the career screen until their own OK.
void FrmRecords::cmdOK_Click() {
    // The lock is released by the career screen's name, not this screen's, and before the hide, as
    // on the newspaper page.
    app::CareerScreenLock::release("frmMain");
    // Hidden, whereas the position dialog destroys itself, so closing does not tear down the
    // labels that record() hands out.
    forms::registry().hide("frmRecords");
}

FrmRecords& frmRecords() {
    return forms::screen<FrmRecords>("frmRecords");
}

}  // namespace career
