// The draft camp screen: its design, the press that runs one stage, and "Go to Draft!".
#include "draft/frmDraftCamp.h"

#include "app/gameFiles.h"
#include "app/palette.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "draft/campTest.h"
#include "draft/constants.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"

#include <array>
#include <optional>
#include <string>

namespace draft {

namespace {

using forms::Colour;
using forms::Font;


// The board's row captions, in camp order.
inline constexpr auto kBoardCaptions = std::to_array<std::string_view>(
    {"Sprints:", "Standing Jump:", "Running Jump:", "Agility:", "Shuttle:", "Time Trial:"});
static_assert(kBoardCaptions.size() == kCampTestCount);

forms::FrameDesign frame(std::string text) {
    return {.caption = std::move(text), .foreColour = app::palette::kNavy, .font = Font{.bold = true}};
}
forms::LabelDesign captionLabel(std::string text, std::string container) {
    return {.caption = std::move(text), .transparent = true, .container = std::move(container)};
}
forms::LabelDesign valueLabel(std::string text, std::string container, bool visible = true) {
    return {.caption = std::move(text),
            .foreColour = app::palette::kNavy,
            .transparent = true,
            .font = Font{.bold = true},
            .visible = visible,
            .container = std::move(container)};
}

// The results board: a caption, a result and a rank on each of six rows.
constexpr int kBoardTop = 600;
constexpr int kBoardStep = 360;
constexpr int kBoardHeight = 255;
forms::Rect boardCell(int column, int row) {
    constexpr std::array<int, 3> lefts = {120, 1560, 2520};
    constexpr std::array<int, 3> widths = {1380, 900, 660};
    return {lefts[static_cast<std::size_t>(column)], kBoardTop + row * kBoardStep,
            widths[static_cast<std::size_t>(column)], kBoardHeight};
}

// The cells of one column of the board, row by row.
auto boardPlace(int column) {
    return [column](std::size_t row) { return boardCell(column, static_cast<int>(row)); };
}

forms::LabelDesign boardCaption(std::size_t row) {
    return captionLabel(std::string(kBoardCaptions[row]), "fraResults");
}

double number(const forms::Label& label) { return label.number(); }

}  // namespace

FrmDraftCamp::FrmDraftCamp()
    : Form("frmDraftCamp", {.caption = "Veltrick - AFL Draft Camp", .width = 8400, .height = 6240}),
      VELTRICK_FIELD(lblName,
                     {.caption = "PLAYER NAME",
                      .foreColour = app::palette::kNavy,
                      .alignment = forms::Alignment::Centre,
                      .transparent = true,
                      .font = Font{.face = "Arial", .size = 18, .bold = true}},
                     {120, 60, 8160, 480}),
      VELTRICK_FIELD(lblHeading,
                     {.caption = "AFL DRAFT CAMP",
                      .alignment = forms::Alignment::Centre,
                      .transparent = true,
                      .font = Font{.face = "Arial", .size = 12, .bold = true}},
                     {120, 560, 8160, 360}),
      VELTRICK_FIELD(fraTests, frame("Tests"), {120, 1020, 4680, 4380}),
      VELTRICK_FIELD(lblActivityCaption, captionLabel("Activity:", "fraTests"), {120, 330, 900, 255}),
      VELTRICK_FIELD(lblActivity, valueLabel("20m Sprint", "fraTests"), {1080, 330, 3480, 255}),
      VELTRICK_FIELD(lblResultCaption, captionLabel("Result:", "fraTests"), {120, 690, 900, 255}),
      VELTRICK_FIELD(lblResult, valueLabel("0", "fraTests"), {1080, 690, 900, 255}),
      VELTRICK_FIELD(lblUnit, captionLabel("(Seconds)", "fraTests"), {2040, 690, 2520, 255}),
      VELTRICK_FIELD(lblRankCaption, captionLabel("Rank:", "fraTests"), {120, 1050, 900, 255}),
      VELTRICK_FIELD(lblRank, valueLabel("0", "fraTests"), {1080, 1050, 900, 255}),
      VELTRICK_FIELD(lblRankOutOf, captionLabel("(Out of 70)", "fraTests"), {2040, 1050, 2520, 255}),
      VELTRICK_FIELD(lblCommentsCaption, captionLabel("Recruiters' Comments:", "fraTests"), {120, 1470, 4440, 255}),
      VELTRICK_FIELD(lblComments,
                     {.caption = "Camp not yet started...",
                      .backColour = app::palette::kWhite,
                      .wordWrap = true,
                      .border = true,
                      .container = "fraTests"},
                     {120, 1770, 4440, 2490}),
      VELTRICK_FIELD(fraResults, frame("Results"), {4920, 1020, 3360, 4380}),
      VELTRICK_FIELD(lblResultHeading, valueLabel("Result", "fraResults"), {1560, 300, 900, 255}),
      VELTRICK_FIELD(lblRankHeading, valueLabel("Rank", "fraResults"), {2520, 300, 660, 255}),
      lblTestCaption{*this, forms::numbered("lblTestCaption"), boardCaption, boardPlace(0)},
      lblResultRow{*this, forms::numbered("lblResult"), valueLabel("0", "fraResults"), boardPlace(1)},
      lblRankRow{*this, forms::numbered("lblRank"), valueLabel("0", "fraResults"), boardPlace(2)},
      VELTRICK_FIELD(lblRankAverage2,
                     {.caption = "Average Rank:", .transparent = true, .visible = false, .container = "fraResults"},
                     boardCell(0, 7)),
      VELTRICK_FIELD(lblRankAverage, valueLabel("0", "fraResults", false), boardCell(2, 7)),
      VELTRICK_FIELD(cmdStart, {.caption = "Begin Camp", .isDefault = true, .font = Font{.bold = true}},
                     {120, 5520, 2400, 480}),
      VELTRICK_FIELD(lblTest, {.caption = "-1", .transparent = true, .visible = false}, {3900, 5640, 600, 255}),
      VELTRICK_FIELD(cmdOK, {.caption = "Go to Draft!", .font = Font{.bold = true}, .visible = false},
                     {5880, 5520, 2400, 480}) {
    cmdStart.onClick = [this] { cmdStart_Click(); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void FrmDraftCamp::Form_Load() {
    career::FrmMain& main = career::frmMain();
    lblName.setCaption(main.lblName.caption());
    if (main.enabled()) {
        forms::registry().disable(main.name());
    }
}

void FrmDraftCamp::cmdOK_Click() {
    // The draft's opening writes the AFL season's fixture: what stands in its way keeps the camp as it
    // is, and the same button opens the draft once it is moved away.
    if (const std::optional<app::InTheWay> inTheWay =
            app::inTheWay({app::FileStep::DraftOpening}, {.career = career::careerName()})) {
        forms::messageBox(app::refusalText(*inTheWay, "the draft cannot be opened"));
        return;
    }
    // Hidden, not destroyed: the draft reads the camp rank from it.
    auto& screens = forms::registry();
    screens.hide(name());
    // Another user's name put under the fixture's after the look, where others may put names, stops the
    // draft's load at its write, which touches no name of his. The draft half formed goes again, the camp
    // comes back as it was, and the same button says what stands there; pressed once it is moved away, it
    // forms the AFL season afresh.
    if (const std::optional<std::string> stopped = app::stoppedByAnotherUsersFile(
            [&] { screens.show("frmDraft"); }, "The draft could not be opened",
            "The camp is kept as it was: press Go to Draft! again to go on.")) {
        screens.destroy("frmDraft");
        screens.show(name());
        forms::messageBox(*stopped);
    }
}

void FrmDraftCamp::cmdStart_Click() {
    forms::registry().disable("frmMain");
    // The order of the draws is fixed: the jitter's size, its sign, then the stage's own draws.
    forms::Random& random = forms::random();
    random.reseed();
    const int jitterSize = random.draw(kJitterSizes);
    random.reseed();
    int jitterSign = random.draw(2) == 1 ? 1 : -1;
    if (career::frmMain().lblRunning.number() < kJitterSignRunning) {
        jitterSign = 1;
    }
    lblTest.setCaption(forms::plainText(number(lblTest) + 1));
    const int stage = static_cast<int>(number(lblTest));
    if (stage == kIntroduction) {
        introduction();
    } else if (stage >= 1 && stage <= kCampTestCount) {
        runTest(stage, static_cast<double>(jitterSize * jitterSign));
    }
    rankClamp();
    if (number(lblTest) == kConclusion) {
        conclusion();
    }
}

void FrmDraftCamp::introduction() {
    lblActivity.setCaption("Introduction");
    cmdStart.setCaption("Next Session");
    forms::random().reseed();
    const int welcome = forms::random().draw(kWelcomeTexts);
    lblComments.setCaption(std::string(kWelcomes[static_cast<std::size_t>(welcome - 1)]));
}

void FrmDraftCamp::runTest(int test, double jitter) {
    const CampTest& parameters = kCampTests[static_cast<std::size_t>(test - 1)];
    lblActivity.setCaption(std::string(parameters.activity));
    lblUnit.setCaption(std::string(parameters.unit));
    const career::FrmMain& main = career::frmMain();
    const std::optional<int> half = ratingHalf(main.lblMatchRatingAverage.number());
    const std::optional<int> band = overallBand(main.lblOverall.number());
    // Without a half and a band the result and rank keep their texts, and the board takes those.
    if (half && band) {
        forms::random().reseed();
        const int roll = forms::random().draw(kRolls);
        const int cell = tableCell(*half, *band, roll);
        lblResult.setCaption(std::string(parameters.results[static_cast<std::size_t>(cell)]));
        lblRank.setCaption(forms::plainText(kBaseRanks[static_cast<std::size_t>(cell)] + jitter));
    }
    if (const CommentBand* comment = commentBand(parameters, number(lblResult))) {
        lblComments.setCaption(main.lblName.caption() + std::string(comment->before) + lblResult.caption() +
                               std::string(comment->after));
    }
    boardResult(test).setCaption(lblResult.caption());
    boardRank(test).setCaption(lblRank.caption());
}

void FrmDraftCamp::rankClamp() {
    // Only a rank outside 1 to 70 is written: a label within the range keeps its own text.
    auto clamp = [](forms::Label& rank) {
        const double held = clampRank(rank.number());
        if (held != rank.number()) {
            rank.setCaption(forms::plainText(held));
        }
    };
    clamp(lblRank);
    std::array<double, kCampTestCount> ranks{};
    for (int test = 1; test <= kCampTestCount; ++test) {
        clamp(boardRank(test));
        ranks[static_cast<std::size_t>(test - 1)] = boardRank(test).number();
    }
    lblRankAverage.setCaption(averageRankText(ranks));
}

void FrmDraftCamp::conclusion() {
    lblActivity.setCaption("Conclusion");
    lblUnit.setCaption("(Seconds)");
    lblResult.setCaption("0");
    lblRank.setCaption(forms::formatNumber(number(lblRankAverage), "0"));
    lblRankAverage.setVisible(true);
    lblRankAverage2.setVisible(true);
    if (const std::optional<std::string_view> text = assessment(number(lblRank))) {
        lblComments.setCaption(career::frmMain().lblName.caption() + std::string(*text));
    }
    cmdStart.setEnabled(false);
    cmdOK.setVisible(true);
}

FrmDraftCamp& frmDraftCamp() { return forms::screen<FrmDraftCamp>("frmDraftCamp"); }

}  // namespace draft
