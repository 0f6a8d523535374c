// The contract offers screen's design, its first season, and picking, signing and leaving.
#include "contracts/frmContracts.h"

#include "app/lifecycle.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "career/frmNewspaper.h"
#include "career/frmRecords.h"
#include "career/frmSetup.h"
#include "contracts/constants.h"
#include "contracts/contract.h"
#include "contracts/contract_table.h"
#include "contracts/leagueSeasonSetup.h"
#include "contracts/leagues_table.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"

#include <string>

namespace contracts {

using forms::Alignment;
using forms::Font;

namespace {

// The text that marks a career with no Local Reserves match played yet, compared as text.
constexpr std::string_view kNoLocalMatches = "0";

forms::Label& localMatches() {
    return career::frmRecords().record(app::League::LocalReserves, career::CareerStat::Matches);
}

}  // namespace

FrmContracts::FrmContracts()
    : Form("frmContracts",
           {.caption = "Contract Offers", .width = 5700, .height = 8160, .spokenHeading = "lblTitle"}),
      VELTRICK_FIELD(lblTitle,
                     {.caption = "LOCAL RESERVES CLUB OFFERS",
                      .alignment = Alignment::Centre,
                      .font = Font{.face = "Arial", .size = 12, .bold = true}},
                     {270, 120, 5160, 375}),
      VELTRICK_FIELD(grdContracts,
                     {.rows = kOfferGridRows,
                      .cols = kOfferGridCols,
                      .colWidths = {1200, 1200, 1000, 1680},
                      .keyCol = kClubColumn},
                     {270, 600, 5160, 4140}),
      VELTRICK_FIELD(lblTeamContract, {.font = Font{.bold = true}}, {270, 4860, 1620, 255}),
      VELTRICK_FIELD(lblOfferContract,
                     {.caption = "Select Team By Clicking on Their Name",
                      .alignment = Alignment::Centre,
                      .spokenName = std::string(kOfferHeadings[kOfferColumn])},
                     {1950, 4860, 3000, 255}),
      VELTRICK_FIELD(lblLengthContract,
                     {.alignment = Alignment::Right, .spokenName = std::string(kOfferHeadings[kSeasonsColumn])},
                     {5010, 4860, 420, 255}),
      VELTRICK_FIELD(cmdSign, {.caption = "Sign", .enabled = false}, {2010, 5280, 1680, 375}),
      VELTRICK_FIELD(Frame1, {.caption = "CURRENT CONTRACT", .font = Font{.bold = true}}, {270, 5820, 5160, 1560}),
      VELTRICK_FIELD(Label1, {.caption = "Team:", .container = "Frame1"}, {240, 300, 1800, 255}),
      VELTRICK_FIELD(lblTeam, {.caption = "None", .container = "Frame1"}, {2160, 300, 2760, 255}),
      VELTRICK_FIELD(Label2, {.caption = "Current Contract:", .container = "Frame1"}, {240, 600, 1800, 255}),
      VELTRICK_FIELD(lblCurrent, {.caption = "0", .container = "Frame1"}, {2160, 600, 2760, 255}),
      VELTRICK_FIELD(Label3, {.caption = "Length:", .container = "Frame1"}, {240, 900, 1800, 255}),
      VELTRICK_FIELD(lblLength, {.caption = "0", .container = "Frame1"}, {2160, 900, 2760, 255}),
      VELTRICK_FIELD(Label4, {.caption = "Matches Left:", .container = "Frame1"}, {240, 1200, 1800, 255}),
      VELTRICK_FIELD(lblMatches, {.caption = "0", .container = "Frame1"}, {2160, 1200, 2760, 255}),
      VELTRICK_FIELD(cmdOK, {.caption = "OK", .isDefault = true}, {2010, 7560, 1680, 375}) {
    grdContracts.onClick = [this] { grdContracts_Click(); };
    // The offers of a career loaded during its contract are all empty, as the career file does not keep
    // them: the grid then holds no pick and is no Tab stop. Offers that still stand while a contract runs
    // are ones the screen refuses, so the keys move among them and Enter goes on to OK.
    grdContracts.screenAllowsPick = [this] { return offersOpen(); };
    cmdSign.onClick = [this] { cmdSign_Click(); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void FrmContracts::Form_Load() {
    // Only a new career forms its season here: a career load runs this with no career name yet, and must
    // neither form a season nor write a file.
    if (localMatches().caption() != kNoLocalMatches) {
        return;
    }
    if (!career::careerNamed()) {
        return;
    }
    // The new career's first fixture: the last file of its Start.
    const app::StepRun run(app::FileStep::NewCareerStart, career::stepFiles());
    LeagueSeasonSetup(localReservesNewCareer());
}

void FrmContracts::grdContracts_Click() {
    if (!picksAnOffer(grdContracts.row(), grdContracts.col(), grdContracts.text()) || !offersOpen()) {
        return;
    }
    cmdSign.setEnabled(true);
    lblTeamContract.setCaption(grdContracts.text());
    grdContracts.setCol(kOfferColumn);
    lblOfferContract.setCaption(grdContracts.text());
    grdContracts.setCol(kSeasonsColumn);
    lblLengthContract.setCaption(grdContracts.text());
}

void FrmContracts::cmdSign_Click() {
    // Parsed before anything is written, so a seasons text that is no number leaves the contract whole.
    const std::string rounds = contractRounds(lblLengthContract.caption());

    career::FrmMain& main = career::frmMain();
    main.lblTeam.setCaption(lblTeamContract.caption());
    main.lblWages.setCaption(lblOfferContract.caption());
    lblTeam.setCaption(lblTeamContract.caption());
    lblLength.setCaption(lblLengthContract.caption());
    lblCurrent.setCaption(lblOfferContract.caption());
    lblMatches.setCaption(rounds);
    cmdSign.setEnabled(false);
    career::frmMain().cmdPlay.setEnabled(true);

    if (isFirstContract(localMatches().caption())) {
        career::showStory(rookieSigningStory(career::frmSetup().txtName.text(), lblTeam.caption()));
    }
}

void FrmContracts::cmdOK_Click() {
    if (forms::toNumber(lblMatches.caption(), lblMatches.path()) == 0) {
        forms::messageBox(std::string(kPleaseSign));
        return;
    }
    auto& screens = forms::registry();
    screens.hide("frmContracts");
    screens.show("frmMain");
    app::CareerScreenLock::release();
}

bool FrmContracts::offersOpen() const {
    // A retired player keeps his career screen's Contract command disabled: he cannot sign on again.
    return !contractRunning(lblMatches.caption()) && career::frmMain().cmdContract.enabled();
}

FrmContracts& frmContracts() {
    return forms::screen<FrmContracts>("frmContracts");
}

}  // namespace contracts
