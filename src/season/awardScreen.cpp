// The award counters of one league level.
#include "season/awardScreen.h"

#include "app/palette.h"
#include "forms/assert.h"
#include "forms/registry.h"

namespace season {

namespace {

// Builds an award screen from a list of rows and gives the awards code its counters by name. The
// constructor stacks a title and a counter for each row under the heading, then places OK and the
// form's bottom edge by the number of rows. One class serves several leagues, so a screen is found
// and hidden by its own name, not by its type.
inline constexpr int kFormWidth = 4320;
inline constexpr int kLeft = 240;
inline constexpr int kTitleWidth = 2640;
inline constexpr int kCounterLeft = 3000;
inline constexpr int kCounterWidth = 1080;
inline constexpr int kHeadingTop = 180;
inline constexpr int kHeadingHeight = 360;
inline constexpr int kFirstRowTop = 780;
inline constexpr int kRowHeight = 330;
inline constexpr int kLineHeight = 255;
inline constexpr int kOKWidth = 1200;
inline constexpr int kOKHeight = 420;

// Seven rows put OK at 780 + 7 * 330 + 180 = 3270 and make the form 3270 + 420 + 240 = 3930 high;
// eight rows move both down by 330.
int okTop(std::size_t rows) {
    return kFirstRowTop + static_cast<int>(rows) * kRowHeight + 180;
}

}  // namespace

AwardScreen::AwardScreen(std::string name, std::string caption, std::string_view heading,
                         std::span<const AwardRowDesign> rows)
    : Form(std::move(name), {.caption = std::move(caption), .width = kFormWidth, .height = okTop(rows.size()) + kOKHeight + 240}),
      lblHeading{*this,
                 "lblHeading",
                 {.caption = std::string(heading),
                  .foreColour = app::palette::kNavy,
                  .alignment = forms::Alignment::Centre,
                  .transparent = true,
                  .font = forms::Font{.face = "Arial", .size = 12, .bold = true}},
                 {kLeft, kHeadingTop, kFormWidth - 2 * kLeft, kHeadingHeight}},
      cmdOK{*this, "cmdOK", {.caption = "OK", .isDefault = true},
            {(kFormWidth - kOKWidth) / 2, okTop(rows.size()), kOKWidth, kOKHeight}} {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int top = kFirstRowTop + static_cast<int>(row) * kRowHeight;
        titles.emplace_back(*this, std::string(rows[row].counter) + "Title",
                            forms::LabelDesign{.caption = std::string(rows[row].title), .transparent = true,
                                               .font = forms::Font{.bold = true}},
                            forms::Rect{kLeft, top, kTitleWidth, kLineHeight});
        // The row's counter string becomes the label's name, which is the key counter() searches
        // for. Appending to a deque leaves earlier labels where they are, so references to them
        // stay valid as rows are added.
        counters.emplace_back(*this, std::string(rows[row].counter),
                              forms::LabelDesign{.caption = "0", .alignment = forms::Alignment::Right, .transparent = true},
                              forms::Rect{kCounterLeft, top, kCounterWidth, kLineHeight});
    }
    // The handler captures this, so the screen must stay at one address for as long as the button
    // can fire.
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

forms::Label& AwardScreen::counter(std::string_view name) {
    for (forms::Label& label : counters) {
        if (label.name() == name) {
            return label;
        }
    }
    VELTRICK_ASSERT(false && "a counter of the award screen");
    return counters.front();
}

void AwardScreen::cmdOK_Click() {
    forms::registry().hide(name());
}

AwardScreen& awardScreenOf(app::League league) {
    return forms::screen<AwardScreen>(app::leagueInfo(league).awardScreen);
}

}  // namespace season
