// The draft screen: the AFL season formed at its load, the picks, the drafted contract and the story.
#include "draft/frmDraft.h"

#include "app/gameFiles.h"
#include "app/league.h"
#include "app/palette.h"
#include "app/shape.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "career/frmNewspaper.h"
#include "career/skills.h"
#include "contracts/clubs_table.h"
#include "contracts/frmContracts.h"
#include "contracts/leagueSeasonSetup.h"
#include "draft/draftPick.h"
#include "draft/draft_table.h"
#include "draft/frmDraftCamp.h"
#include "files/career.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "round/frmLadderStats.h"

#include <array>
#include <optional>
#include <string>

namespace draft {

namespace {

using forms::Colour;
using forms::Font;

constexpr Colour kNight = app::palette::kNight;
constexpr Colour kPlain = app::palette::kPaleGrey;
constexpr Colour kFirstToPick = app::palette::kPeriwinkle;
constexpr Colour kHighlight = app::palette::kPaleBlue;
constexpr Colour kCaption = app::palette::kButter;
constexpr Colour kFrameCaption = app::palette::kLavender;

// A drafted contract runs two seasons of 26 rounds.
constexpr int kDraftedSeasons = 2;
constexpr int kDraftedMatches = kDraftedSeasons * app::kRounds;

// The draft's seasons are drawn from 1 to 5, like every AFL season's.
constexpr int kAFLSeasonsRange = 5;

forms::LabelDesign label(std::string text, Colour colour, std::string container, bool bold = true) {
    return {.caption = std::move(text),
            .foreColour = colour,
            .backColour = kNight,
            .transparent = true,
            .font = Font{.bold = bold},
            .container = std::move(container)};
}

forms::FrameDesign frame(std::string text) {
    return {.caption = std::move(text), .foreColour = kFrameCaption, .backColour = kNight, .font = Font{.bold = true}};
}

// The draft frame's rows: a caption and its field.
constexpr int kRowTop = 360;
constexpr int kRowStep = 420;
forms::Rect captionAt(int row) {
    return {180, kRowTop + row * kRowStep, 1260, 255};
}
forms::Rect fieldAt(int row) {
    return {1500, kRowTop + row * kRowStep, 2460, 255};
}

// The order frame: sixteen places, one a row.
constexpr int kOrderTop = 330;
constexpr int kOrderStep = 270;
forms::Rect placeAt(std::size_t row) {
    return {180, kOrderTop + static_cast<int>(row) * kOrderStep, 600, 255};
}
forms::Rect orderAt(std::size_t row) {
    return {840, kOrderTop + static_cast<int>(row) * kOrderStep, 2640, 255};
}

forms::LabelDesign orderDesign(std::size_t row) {
    // The first to pick stands out before the draft begins.
    return label(std::string(app::kSlotWords[row]), row == 0 ? kFirstToPick : kPlain, "fraOrder");
}

// The AFL season the draft forms: the AFL's offers in the offers' order, its clubs given their slots
// by a rotation of the draft's own list, and the title and league written before the fixture.
contracts::SeasonSettings aflDraftSeason() {
    const app::LeagueInfo& afl = app::leagueInfo(app::League::AFL);
    return {
        .offerScale = afl.offerScale,
        .seasonsRange = kAFLSeasonsRange,
        .clubs = contracts::kAFLClubs,
        .slotRule = [](const contracts::ClubList&, const contracts::SlotOrder&) {
            return contracts::slotRotation(kAFLSlotList, forms::random());
        },
        .offerDrawOrder = contracts::kInDrawOrder,
        .offersTitle = afl.offersTitle,
        .league = afl.text,
        .captions = contracts::CaptionsStep::BeforeFixture,
    };
}

}  // namespace

FrmDraft::FrmDraft()
    : Form("frmDraft", {.caption = "Veltrick - AFL Draft", .width = 8280, .height = 6360, .backColour = kNight}),
      VELTRICK_FIELD(lblTitle,
                     {.caption = "AFL DRAFT",
                      .foreColour = app::palette::kYellow,
                      .backColour = kNight,
                      .alignment = forms::Alignment::Centre,
                      .transparent = true,
                      .font = Font{.face = "Arial", .size = 18, .bold = true}},
                     {120, 60, 8040, 480}),
      VELTRICK_FIELD(lblName,
                     {.caption = "PLAYER NAME",
                      .foreColour = kFirstToPick,
                      .backColour = kNight,
                      .alignment = forms::Alignment::Centre,
                      .transparent = true,
                      .font = Font{.face = "Arial", .size = 12, .bold = true}},
                     {120, 560, 8040, 360}),
      VELTRICK_FIELD(fraDraft, frame("Draft"), {120, 1020, 4200, 5160}),
      VELTRICK_FIELD(lblPickCaption, label("Pick:", kCaption, "fraDraft"), captionAt(0)),
      VELTRICK_FIELD(lblPick, label("0", kPlain, "fraDraft"), fieldAt(0)),
      VELTRICK_FIELD(lblRoundCaption, label("Round:", kCaption, "fraDraft"), captionAt(1)),
      VELTRICK_FIELD(lblRound, label("0", kPlain, "fraDraft"), fieldAt(1)),
      VELTRICK_FIELD(lblTeamCaption, label("Team:", kCaption, "fraDraft"), captionAt(2)),
      VELTRICK_FIELD(lblTeam, label("Draft Not Yet Started", kPlain, "fraDraft"), fieldAt(2)),
      VELTRICK_FIELD(lblDraftedByCaption, label("Drafted By:", kCaption, "fraDraft"), captionAt(3)),
      VELTRICK_FIELD(lblDraftedBy, label("Not Yet Drafted", kPlain, "fraDraft"), fieldAt(3)),
      VELTRICK_FIELD(lblNumber, label("0", app::palette::kRed, "fraDraft"), captionAt(4)),
      VELTRICK_FIELD(lblComments,
                     {.foreColour = kPlain, .backColour = kNight, .wordWrap = true, .border = true, .container = "fraDraft"},
                     {180, kRowTop + 5 * kRowStep, 3840, 1860}),
      VELTRICK_FIELD(cmdPick,
                     {.caption = "Begin Draft", .isDefault = true, .font = Font{.bold = true}, .container = "fraDraft"},
                     {180, 4500, 3840, 480}),
      VELTRICK_FIELD(fraOrder, frame("Order"), {4440, 1020, 3720, 4800}),
      lblPlace{*this, forms::numbered("lblPlace"),
               [](std::size_t row) { return label(std::string(app::kLadderPlaces[row]), kCaption, "fraOrder"); }, placeAt},
      lblOrder{*this, forms::worded("lbl", app::kSlotWords), orderDesign, orderAt} {
    cmdPick.onClick = [this] { cmdPick_Click(); };
}

void FrmDraft::Form_Load() {
    lblName.setCaption(career::frmMain().lblName.caption());
    const app::StepRun run(app::FileStep::DraftOpening, career::stepFiles());
    contracts::LeagueSeasonSetup(aflDraftSeason());
    // The order is the slot order reversed: the club in slot 16 picks first.
    for (int place = 1; place <= app::kClubs; ++place) {
        const forms::Label& slot = rounds::frmLadderStats().slot(app::kClubs + 1 - place);
        lblOrder[static_cast<std::size_t>(place - 1)].setCaption(slot.caption());
    }
}

void FrmDraft::cmdPick_Click() {
    // Any pick may be the player's, and the draft's Finish that follows it at once saves the career: what
    // stands in the way of its file, or of the steps ahead that a load of the career saved asks about,
    // keeps the draft as it is, and the same button goes on once it is moved away.
    if (const std::optional<app::InTheWay> inTheWay =
            files::savingInTheWay({app::FileStep::Save}, career::roundsCompleted(),
                                  {.career = career::careerName(), .player = career::historyName()})) {
        forms::messageBox(app::refusalText(*inTheWay, "the draft cannot go on"));
        return;
    }
    // The coin is drawn at every press, also where the pick's window does not look at it.
    forms::random().reseed();
    const int coin = forms::random().drawZero(2);
    if (!m_drafted) {
        const int pick = static_cast<int>(lblPick.number()) + 1;
        lblPick.setCaption(forms::plainText(pick));
        const int place = pickingPlace(pick);
        if (place == 1) {
            cmdPick.setCaption("Next Pick");
        }
        forms::Label& picking = lblOrder[static_cast<std::size_t>(place - 1)];
        lblTeam.setCaption(picking.caption());
        picking.setForeColour(kHighlight);
        lblOrder[static_cast<std::size_t>((place + app::kClubs - 2) % app::kClubs)].setForeColour(kPlain);
        lblRound.setCaption(forms::plainText(draftRound(pick)));

        const career::FrmMain& main = career::frmMain();
        const DraftWindow& window = draftWindow(pick);
        const DraftFigures figures{.campRank = frmDraftCamp().lblRank.number(),
                                   .overall = main.lblOverall.number(),
                                   .matchRatingAverage = main.lblMatchRatingAverage.number(),
                                   .coin = coin};
        if (passes(window, figures)) {
            forms::messageBox(std::string(kDraftedMessageOpening) + lblTeam.caption() +
                              std::string(kDraftedMessageClosing));
            contracts::frmContracts().lblCurrent.setCaption(std::string(window.wage));
            Drafted(std::string(window.wage));
        }
    }
    if (m_drafted) {
        finish();
    }
}

void FrmDraft::Drafted(const std::string& wage) {
    m_drafted = true;
    cmdPick.setEnabled(false);
    cmdPick.setCaption("Finish");
    contracts::FrmContracts& contract = contracts::frmContracts();
    contract.lblTeam.setCaption(lblTeam.caption());
    contract.lblLength.setCaption(forms::plainText(kDraftedSeasons));
    contract.lblMatches.setCaption(forms::plainText(kDraftedMatches));
    career::FrmMain& main = career::frmMain();
    main.lblTeam.setCaption(lblTeam.caption());
    main.lblWages.setCaption(wage);
    contract.cmdSign.setEnabled(false);
    contract.cmdOK.setEnabled(true);
    main.cmdPlay.setEnabled(true);
}

void FrmDraft::finish() {
    career::FrmMain& main = career::frmMain();
    const std::string player = main.lblName.caption();
    const std::string club = lblTeam.caption();
    career::Story story;
    story.headline.append(contracts::kRookieHeadlineOpening)
        .append(player)
        .append(contracts::kRookieHeadlineMiddle)
        .append(club);
    story.text.append(main.lblAge.caption())
        .append(kDraftedTextAge)
        .append(player)
        .append(kDraftedTextClub)
        .append(club)
        .append(kDraftedTextPick)
        .append(lblPick.caption())
        .append(kDraftedTextName)
        .append(player)
        .append(kDraftedTextClosing);
    career::showStory(story);
    // The skills go back to the setup skills, in this order, and the rating follows them.
    career::resetSkillsToSetup();
    career::refreshOverallRating();
    main.lblDraft.setCaption("0");
    forms::registry().destroy("frmDraftCamp");
    forms::registry().destroy(name());
    // The week close saved the career before the camp; saved again here, a reload after the draft finds
    // the AFL contract together with the AFL fixture the draft has written.
    (void)files::Save();
}

FrmDraft& frmDraft() {
    return forms::screen<FrmDraft>("frmDraft");
}

}  // namespace draft
