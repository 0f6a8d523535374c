// PLAY on the career screen: opens the week's round.
#include "career/play.h"

#include "app/gameFiles.h"
#include "app/league.h"
#include "app/lifecycle.h"
#include "app/sharedFields.h"
#include "career/constants.h"
#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"

#include <array>

namespace career {

namespace {

using forms::Label;

// Written "0" by the rollover, in this order.
inline constexpr std::array<std::string_view, 6> kClubSeasonFields = {
    "frmTeam.lblMatches", "frmTeam.lblWins", "frmTeam.lblLosses",
    "frmTeam.lblDraws",   "frmTeam.lblGoals", "frmTeam.lblBehinds",
};
inline constexpr std::array<std::string_view, 12> kSeasonStatistics = {
    "frmMain.lblMatches",       "frmMain.lblMatchesPlayed",  "frmMain.lblDisposals",      "frmMain.lblGoals",
    "frmMain.lblBehinds",       "frmMain.lblMostGoals",      "frmMain.lblMostDisposals",  "frmMain.lblAverageDisposals",
    "frmMain.lblAverageGoals",  "frmMain.lblBOGs",           "frmMain.lblMatchRating",    "frmMain.lblMatchRatingAverage",
};
// The match screen's award flags. The first write creates the match screen, after the round
// counter is back at 0, so its load titles it for game one.
inline constexpr std::array<std::string_view, 14> kAwardFlags = {
    "frmMatch.lblMVP",         "frmMatch.lblBrownlow",          "frmMatch.lblMostGoals",
    "frmMatch.lblColeman",     "frmMatch.lblRookie",            "frmMatch.lblRisingStar",
    "frmMatch.lblU21",         "frmMatch.lblBestAndFairest",    "frmMatch.lblAllStar",
    "frmMatch.lblVictoria",    "frmMatch.lblVictoriaMatches",   "frmMatch.lblAustralia",
    "frmMatch.lblAustraliaMatches", "frmMatch.lblCaptain",
};

Label& label(std::string_view path) {
    return forms::fieldAs<Label>(path);
}

void CaptaincySelection() {
    const double overall = label("frmMain.lblOverall").number();
    const double age = label("frmMain.lblAge").number();
    const double aflMatches = label("frmRecords.lblAFLMatches").number();
    if (!captaincySelected(overall, age, aflMatches)) {
        return;
    }
    forms::messageBox(std::string(kCaptainMessage));
    if (auto screen = awardScreenOf(label("frmMain.lblLeague").caption())) {
        Label& captain = label(std::string(*screen) + ".lblCaptain");
        captain.setCaption(forms::plainText(captain.number() + 1));
    }
}

void SeasonRollover() {
    // The week close appended the finished season's rounds; the new season starts a new file.
    // A results file already gone is no reason to stop the new season.
    if (const auto results = app::gameFilePath(app::GameFile::Results, app::careerName())) {
        forms::removeFileIfPresent(results.value()).value();
    }
    Label& age = label("frmMain.lblAge");
    age.setCaption(forms::plainText(age.number() + 1));
    for (std::string_view field : kClubSeasonFields) {
        label(field).setCaption("0");
    }
    for (std::string_view field : kSeasonStatistics) {
        label(field).setCaption("0");
    }
    for (std::string_view field : kAwardFlags) {
        label(field).setCaption("N");
    }
    CaptaincySelection();
}

void countDown(OutKind kind, Label& counter) {
    if (auto message = outMessage(kind, counter.number(), counter.caption())) {
        forms::messageBox(*message);
        if (counter.number() == 0) {
            forms::fieldAs<forms::Button>("frmMain.cmdPlay").setBackColour(kPlayButtonGrey);
        }
    }
}

void OutCounterCountDown() {
    Label& injury = label("frmMain.lblInjury");
    Label& suspension = label("frmMain.lblSuspension");
    injury.setCaption(forms::plainText(injury.number() - 1));
    suspension.setCaption(forms::plainText(suspension.number() - 1));
    countDown(OutKind::Injury, injury);
    countDown(OutKind::Suspension, suspension);
}

}  // namespace

bool gearQuestionNeeded(int gearOverall) {
    return gearOverall < kGearQuestionBelow;
}

bool captaincySelected(double overall, double age, double aflMatches) {
    return overall > kCaptainOverallAbove && age > kCaptainAgeAbove && aflMatches >= kCaptainAflMatchesAtLeast;
}

std::optional<std::string_view> awardScreenOf(std::string_view league) {
    if (const std::optional<app::League> known = app::leagueFromText(league)) {
        return app::leagueInfo(*known).awardScreen;
    }
    return std::nullopt;
}

std::optional<std::string> outMessage(OutKind kind, double counter, std::string_view counterText) {
    const std::string opening = kind == OutKind::Injury ? "You are currently injured and will miss this match"
                                                        : "You are currently suspended and will miss this match";
    if (counter == 0) {
        return opening;
    }
    if (counter > 0) {
        // "matches" also when one more match is left: the game's own wording.
        return opening + ", as well as the next " + std::string(counterText) + " matches";
    }
    return std::nullopt;
}

void Play() {
    auto& screens = forms::registry();
    // The club screen's Details refreshes its fields; the career screen stays the one on show.
    forms::fieldAs<forms::Button>("frmMain.cmdTeamDetails").press();
    screens.hide("frmTeam");
    screens.show("frmMain");

    const int gear = forms::fieldAs<forms::ProgressBar>("frmMain.pbGearOverall").value();
    if (gearQuestionNeeded(gear) &&
        forms::ask(std::string(kGearQuestion), "Veltrick", forms::Icon::Critical, forms::Answer::No) != forms::Answer::Yes) {
        // No round opens, so no match is missed: the out counters stay as they are.
        return;
    }
    if (label("frmMain.lblMatches").number() == kSeasonOverRounds) {
        SeasonRollover();
    }
    screens.show("frmMatchRound");
    screens.create("frmMatch");
    app::CareerScreenLock::lock();
    OutCounterCountDown();
}

}  // namespace career
