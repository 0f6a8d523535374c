// The career records screen's design and its OK back onto the career screen.
#include "career/frmRecords.h"

#include "app/lifecycle.h"
#include "forms/registry.h"

#include <utility>

namespace career {

using forms::Colour;
using forms::Font;
using forms::Label;
using forms::Rect;

namespace {

constexpr auto kStatTitles = std::to_array<std::string_view>({
    "Matches:", "Disposals:", "Goals:", "Behinds:", "Most Disposals:", "Most Goals:", "Average Disposals:",
    "Average Goals:", "B.O.G.'s:",
});
static_assert(kStatTitles.size() == kCareerStats.size());

// The leagues' words in the field names, lowest league first.
constexpr auto kRecordPrefixes = [] {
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

int columnLeft(std::size_t column) {
    return kColumnLeft + static_cast<int>(column) * kColumnWidth;
}
int rowTop(std::size_t row) {
    return kFirstRowTop + static_cast<int>(row) * kRowHeight;
}

forms::LabelDesign captionLabel(std::string_view text, forms::Alignment alignment = forms::Alignment::Left) {
    return {.caption = std::string(text), .alignment = alignment, .transparent = true, .font = Font{.bold = true}};
}

forms::LabelDesign valueLabel(std::string text, forms::Alignment alignment = forms::Alignment::Left) {
    return {.caption = std::move(text),
            .foreColour = Colour::rgb(0, 0, 128),
            .alignment = alignment,
            .transparent = true,
            .font = Font{.bold = true}};
}

}  // namespace

FrmRecords::FrmRecords()
    : Form("frmRecords", {.caption = "Veltrick - Statistics and Records", .width = 7860, .height = 5040}),
      VELTRICK_FIELD(lblHeading,
                     {.caption = "CAREER STATISTICS AND RECORDS",
                      .foreColour = Colour::rgb(0, 0, 128),
                      .alignment = forms::Alignment::Centre,
                      .transparent = true,
                      .font = Font{.face = "Arial", .size = 14, .bold = true}},
                     {120, 120, 7620, 420}),
      VELTRICK_FIELD(lblNameCaption, captionLabel("Name:"), {kTitleLeft, 660, kTitleWidth, kLabelHeight}),
      VELTRICK_FIELD(lblName, valueLabel("Name Here"), {kColumnLeft, 660, 4 * kColumnWidth, kLabelHeight}),
      VELTRICK_FIELD(lblLevel, captionLabel("Level:"), {kTitleLeft, kHeadingsTop, kTitleWidth, kLabelHeight}),
      lblLevelHeadings{*this, forms::worded("lblLevel", kRecordPrefixes),
                       [](std::size_t column) { return captionLabel(kLevelHeadings[column], forms::Alignment::Centre); },
                       [](std::size_t column) { return Rect{columnLeft(column), kHeadingsTop, kColumnWidth, kLabelHeight}; }},
      lblStatTitles{*this, forms::worded("lbl", kCareerStats, "Title"),
                    [](std::size_t stat) { return captionLabel(kStatTitles[stat]); },
                    [](std::size_t stat) { return Rect{kTitleLeft, rowTop(stat), kTitleWidth, kLabelHeight}; }},
      lblRecords{[this](std::size_t column) {
          return RecordColumn{*this, forms::worded("lbl" + std::string(kRecordPrefixes[column]), kCareerStats),
                              valueLabel("0", forms::Alignment::Centre),
                              [column](std::size_t stat) { return Rect{columnLeft(column), rowTop(stat), kColumnWidth, kLabelHeight}; }};
      }},
      VELTRICK_FIELD(cmdOK, {.caption = "OK", .isDefault = true}, {6300, 4440, 1320, 420}) {
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

Label& FrmRecords::record(app::League league, CareerStat stat) {
    return lblRecords(static_cast<std::size_t>(league), static_cast<std::size_t>(stat));
}

void FrmRecords::cmdOK_Click() {
    app::CareerScreenLock::release("frmMain");
    forms::registry().hide("frmRecords");
}

FrmRecords& frmRecords() {
    return forms::screen<FrmRecords>("frmRecords");
}

}  // namespace career
