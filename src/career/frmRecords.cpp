// The career records screen's design and its OK back onto the career screen.
#include "career/frmRecords.h"

#include "app/lifecycle.h"
#include "forms/assert.h"
#include "forms/registry.h"

#include <utility>

namespace career {

using forms::Colour;
using forms::Font;
using forms::Label;

namespace {

constexpr auto kLevelHeadings = std::to_array<std::string_view>({"Local Reserves", "Local Firsts", "State", "AFL"});
constexpr auto kStatTitles = std::to_array<std::string_view>({
    "Matches:", "Disposals:", "Goals:", "Behinds:", "Most Disposals:", "Most Goals:", "Average Disposals:",
    "Average Goals:", "B.O.G.'s:",
});
static_assert(kLevelHeadings.size() == kRecordPrefixes.size() && kStatTitles.size() == kCareerStats.size());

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

forms::LabelDesign valueLabel(std::string text) {
    return {.caption = std::move(text),
            .foreColour = Colour::rgb(0, 0, 128),
            .alignment = forms::Alignment::Centre,
            .transparent = true,
            .font = Font{.bold = true}};
}

template <std::size_t N, class Make, std::size_t... I>
std::array<Label, N> family(Make make, std::index_sequence<I...>) {
    return {make(I)...};
}
template <std::size_t N, class Make>
std::array<Label, N> family(Make make) {
    return family<N>(make, std::make_index_sequence<N>());
}

RecordColumn recordColumn(forms::Form& form, std::size_t column) {
    return family<kCareerStats.size()>([&form, column](std::size_t stat) {
        return Label{form, "lbl" + std::string(kRecordPrefixes[column]) + std::string(kCareerStats[stat]), valueLabel("0"),
                     {columnLeft(column), rowTop(stat), kColumnWidth, kLabelHeight}};
    });
}

template <std::size_t... I>
std::array<RecordColumn, kRecordPrefixes.size()> recordColumns(forms::Form& form, std::index_sequence<I...>) {
    return {recordColumn(form, I)...};
}

}  // namespace

FrmRecords::FrmRecords()
    : Form("frmRecords", {.caption = "Veltrick - Statistics and Records", .width = 7860, .height = 5040}),
      lblHeading{*this,
                 "lblHeading",
                 {.caption = "CAREER STATISTICS AND RECORDS",
                  .foreColour = Colour::rgb(0, 0, 128),
                  .alignment = forms::Alignment::Centre,
                  .transparent = true,
                  .font = Font{.face = "Arial", .size = 14, .bold = true}},
                 {120, 120, 7620, 420}},
      lblNameCaption{*this, "lblNameCaption", captionLabel("Name:"), {kTitleLeft, 660, kTitleWidth, kLabelHeight}},
      lblName{*this, "lblName", {.caption = "Name Here", .foreColour = Colour::rgb(0, 0, 128), .transparent = true,
                                  .font = Font{.bold = true}},
              {kColumnLeft, 660, 4 * kColumnWidth, kLabelHeight}},
      lblLevel{*this, "lblLevel", captionLabel("Level:"), {kTitleLeft, kHeadingsTop, kTitleWidth, kLabelHeight}},
      lblLevelHeadings{family<kRecordPrefixes.size()>([this](std::size_t column) {
          return Label{*this, "lblLevel" + std::string(kRecordPrefixes[column]),
                       captionLabel(kLevelHeadings[column], forms::Alignment::Centre),
                       {columnLeft(column), kHeadingsTop, kColumnWidth, kLabelHeight}};
      })},
      lblStatTitles{family<kCareerStats.size()>([this](std::size_t stat) {
          return Label{*this, "lbl" + std::string(kCareerStats[stat]) + "Title", captionLabel(kStatTitles[stat]),
                       {kTitleLeft, rowTop(stat), kTitleWidth, kLabelHeight}};
      })},
      lblRecords{recordColumns(*this, std::make_index_sequence<kRecordPrefixes.size()>())},
      cmdOK{*this, "cmdOK", {.caption = "OK", .isDefault = true}, {6300, 4440, 1320, 420}} {
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

Label& FrmRecords::record(int column, CareerStat stat) {
    VELTRICK_ASSERT(column >= 0 && column < static_cast<int>(lblRecords.size()));
    return lblRecords[static_cast<std::size_t>(column)][static_cast<std::size_t>(stat)];
}

void FrmRecords::cmdOK_Click() {
    app::CareerScreenLock::release("frmMain");
    forms::registry().hide("frmRecords");
}

FrmRecords& frmRecords() {
    return forms::screen<FrmRecords>("frmRecords");
}

}  // namespace career
