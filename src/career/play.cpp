// PLAY on the career screen: opens the week's round.
#include "career/play.h"

#include "app/gameFiles.h"
#include "app/league.h"
#include "app/lifecycle.h"
#include "app/upcalls.h"
#include "career/careerFields.h"
#include "career/constants.h"
#include "career/frmMain.h"
#include "career/frmRecords.h"
#include "career/frmTeam.h"
#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"

#include <array>
#include <optional>

namespace career {

namespace {

using forms::Label;

inline constexpr std::string_view kNotPlayed = "the round cannot be played";

// The match screen's award flags. The match screen sits above the career in the area order, so they are
// reached by name. The first write creates the match screen, after the round counter is back at 0, so
// its load titles it for game one.
inline constexpr std::array<std::string_view, 14> kAwardFlags = {
    "frmMatch.lblMVP",         "frmMatch.lblBrownlow",          "frmMatch.lblMostGoals",
    "frmMatch.lblColeman",     "frmMatch.lblRookie",            "frmMatch.lblRisingStar",
    "frmMatch.lblU21",         "frmMatch.lblBestAndFairest",    "frmMatch.lblAllStar",
    "frmMatch.lblVictoria",    "frmMatch.lblVictoriaMatches",   "frmMatch.lblAustralia",
    "frmMatch.lblAustraliaMatches", "frmMatch.lblCaptain",
};

// The captaincy counter of each league's award screen, in the leagues' order. The award screens sit
// above the career in the area order, so each counter is reached by its whole path.
inline constexpr auto kCaptainCounters = std::to_array<std::string_view>({
    "frmLocalAwards.lblCaptain", "frmRegionalAwards.lblCaptain", "frmStateAwards.lblCaptain", "frmAFLAwards.lblCaptain",
});
constexpr bool countersOnTheLeaguesAwardScreens() {
    constexpr std::string_view field = ".lblCaptain";
    if (kCaptainCounters.size() != app::kLeagues.size()) {
        return false;
    }
    for (std::size_t i = 0; i < app::kLeagues.size(); ++i) {
        const std::string_view screen = app::kLeagues[i].awardScreen;
        if (!kCaptainCounters[i].starts_with(screen) || kCaptainCounters[i].substr(screen.size()) != field) {
            return false;
        }
    }
    return true;
}
static_assert(countersOnTheLeaguesAwardScreens());

void CaptaincySelection() {
    const FrmMain& main = frmMain();
    const double overall = main.lblOverall.number();
    const double age = main.lblAge.number();
    const double aflMatches = frmRecords().record(app::League::AFL, CareerStat::Matches).number();
    if (!captaincySelected(overall, age, aflMatches)) {
        return;
    }
    forms::messageBox(std::string(kCaptainMessage));
    if (auto counter = captainCounterOf(main.lblLeague.caption())) {
        auto& captain = forms::fieldAs<Label>(*counter);
        captain.setCaption(forms::plainText(captain.number() + 1));
    }
}

// The week close appended the finished season's rounds; the new season starts a new file. A results file
// already gone is no reason to stop the new season.
void removeLastSeasonsResults() {
    forms::removeFileIfPresent(careerFilePath(app::GameFile::Results)).value();
}

void SeasonRollover() {
    const app::StepRun run(app::FileStep::NewSeason, stepFiles());
    // The new season plays from the fixture of its slots (none only where no contract screen is in the
    // game). The last season's results go once the new fixture is on disk, before it takes its place: a
    // write that fails stops the season with the results still in place, and a delete that fails (another
    // user's file under the name) with the fixture as it was.
    if (app::upcalls().startSeasonFixture != nullptr) {
        app::upcalls().startSeasonFixture(removeLastSeasonsResults);
    } else {
        removeLastSeasonsResults();
    }
    FrmMain& main = frmMain();
    main.lblAge.setCaption(forms::plainText(main.lblAge.number() + 1));
    // Written "0" in this order: the club's season, then the player's.
    FrmTeam& club = frmTeam();
    for (Label* field : {&club.lblMatches, &club.lblWins, &club.lblLosses, &club.lblDraws, &club.lblGoals, &club.lblBehinds}) {
        field->setCaption("0");
    }
    for (Label* field : {&main.lblMatches, &main.lblMatchesPlayed, &main.lblDisposals, &main.lblGoals, &main.lblBehinds,
                         &main.lblMostGoals, &main.lblMostDisposals, &main.lblAverageDisposals, &main.lblAverageGoals,
                         &main.lblBOGs, &main.lblMatchRating, &main.lblMatchRatingAverage}) {
        field->setCaption("0");
    }
    for (std::string_view field : kAwardFlags) {
        forms::fieldAs<Label>(field).setCaption("N");
    }
    CaptaincySelection();
}

void countDown(OutKind kind, Label& counter) {
    if (auto message = outMessage(kind, counter.number(), counter.caption())) {
        forms::messageBox(*message);
        if (counter.number() == 0) {
            frmMain().cmdPlay.setBackColour(kPlayButtonGrey);
        }
    }
}

void OutCounterCountDown() {
    Label& injury = frmMain().lblInjury;
    Label& suspension = frmMain().lblSuspension;
    injury.setCaption(forms::plainText(injury.number() - 1));
    suspension.setCaption(forms::plainText(suspension.number() - 1));
    countDown(OutKind::Injury, injury);
    countDown(OutKind::Suspension, suspension);
}

// What stands in the way of the round PLAY opens, if anything; nothing for a career not yet named,
// whose round reads no file of its own.
std::optional<app::InTheWay> playInTheWay() {
    if (!careerNamed()) {
        return std::nullopt;
    }
    return app::inTheWay(playSteps(roundsCompleted()), {.career = careerName()});
}

// Why the round of a season under way cannot be played from the fixture that stands, if it cannot. The
// season plays from the fixture its slots made, with the finals weeks its Finishes drew: a file damaged
// since (garbage, emptied, cut short, another season's or league's, a line lost or added) gives the round
// no pairings, and is refused in the words of the load and of every Finish, before anything changes. A new
// season's PLAY writes its fixture anew.
std::optional<std::string> playFixtureRefusal() {
    if (!careerNamed() || playStartsSeason(roundsCompleted()) || app::upcalls().careerFixtureRefusal == nullptr) {
        return std::nullopt;
    }
    const app::StepRun run(app::FileStep::Play, stepFiles());
    return app::upcalls().careerFixtureRefusal(kNotPlayed);
}

}  // namespace

bool gearQuestionNeeded(int gearOverall) {
    return gearOverall < kGearQuestionBelow;
}

bool playStartsSeason(double roundsCompleted) {
    return roundsCompleted == app::kRounds;
}

std::vector<app::FileStep> playSteps(double roundsCompleted) {
    if (playStartsSeason(roundsCompleted)) {
        return {app::FileStep::NewSeason, app::FileStep::Play};
    }
    return {app::FileStep::Play};
}

bool captaincySelected(double overall, double age, double aflMatches) {
    return overall > kCaptainOverallAbove && age > kCaptainAgeAbove && aflMatches >= kCaptainAflMatchesAtLeast;
}

std::optional<std::string_view> captainCounterOf(std::string_view league) {
    if (const std::optional<app::League> known = app::leagueFromText(league)) {
        return kCaptainCounters[static_cast<std::size_t>(*known)];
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
    // The round reads its pairings from the fixture, and a new season first writes the fixture anew and
    // deletes the last season's results: what stands in the way of either, or a fixture that cannot give
    // the round its pairings, stops PLAY before it changes anything, and the same PLAY goes on once it is
    // moved away or put back.
    // The folder first, then the fixture as the load reads it, so that a fixture no round can be played
    // from (a named pipe, a folder, one too large) is refused in the load's words, then the rest.
    const std::optional<app::InTheWay> inTheWay = playInTheWay();
    if (inTheWay && inTheWay->name == app::CareerFileName::Folder) {
        forms::messageBox(app::refusalText(*inTheWay, kNotPlayed));
        return;
    }
    if (const std::optional<std::string> refusal = playFixtureRefusal()) {
        forms::messageBox(*refusal);
        return;
    }
    if (inTheWay) {
        forms::messageBox(app::refusalText(*inTheWay, kNotPlayed));
        return;
    }
    auto& screens = forms::registry();
    // The club screen's Details refreshes its fields; the career screen stays the one on show.
    frmMain().cmdTeamDetails.press();
    screens.hide("frmTeam");
    screens.show("frmMain");

    const int gear = frmMain().pbGearOverall.value();
    if (gearQuestionNeeded(gear) &&
        forms::ask(std::string(kGearQuestion), "Veltrick", forms::Icon::Critical, forms::Answer::No) != forms::Answer::Yes) {
        // No round opens, so no match is missed: the out counters stay as they are.
        return;
    }
    // Another user's file put, after the look, under the fixture's or the results' name where others may
    // put names stops the new season's write or delete; the game touches no name of his. The season stops
    // there, before it has changed anything of the career's: PLAY is refused as for what it finds in its
    // way, the career screen stays, and PLAY pressed again says what stands there and how to go on.
    if (playStartsSeason(roundsCompleted())) {
        if (const std::optional<std::string> stopped = app::stoppedByAnotherUsersFile(
                SeasonRollover, "The round could not be played", "The career is kept as it was: press PLAY again to go on.")) {
            forms::messageBox(*stopped);
            return;
        }
    }
    screens.show("frmMatchRound");
    screens.create("frmMatch");
    app::CareerScreenLock::lock();
    OutCounterCountDown();
}

}  // namespace career
