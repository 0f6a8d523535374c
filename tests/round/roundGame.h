// The round's tests drive the whole game through the shared harness, in a career at the state these tests
// start from: round one of a Local Reserves season for "Club 9", in a fixture named "Test".
#pragma once

#include "app/lifecycle.h"
#include "app/shape.h"
#include "app/upcalls.h"
#include "forms/controls.h"
#include "forms/registry.h"
#include "round/frmLadderStats.h"
#include "round/frmMatchRound.h"
#include "round/roundClose.h"
#include "support/testGame.h"

#include <array>
#include <string>
#include <string_view>

namespace roundgame {

// The path of slot 1 to 16's field on the league tally: its club, or with a figure word one figure.
inline std::string slotPath(int slot, std::string_view figure = {}) {
    return "frmLadderStats.lbl" + std::string(app::kSlotWords[static_cast<std::size_t>(slot - 1)]) +
           std::string(figure);
}

// Club names of slots 1 to 16, as the fixture file writes them.
inline std::string club(int slot) {
    return "Club " + std::to_string(slot);
}

// The round's own part of the Finish, as the week close runs it: these tests stand below the season
// area, whose steps (season end, perks, offers, files) have tests of their own.
inline void roundFinish() {
    rounds::closeRoundCounters();
    app::CareerScreenLock::releaseAtWeekClose();
    rounds::endRound();
}

struct Game : testgame::GameInFolder {
    Game() : GameInFolder("round") {
        app::upcalls().weekClose = &roundFinish;
        seed(1);
        run([this] {
            registry.create("frmMain");
            registry.show("frmMain");
            arrangeCareer();
        });
    }

    rounds::FrmMatchRound& round() { return forms::screen<rounds::FrmMatchRound>("frmMatchRound"); }
    void openRound() {
        run([] { forms::registry().show("frmMatchRound"); });
    }
    void clickStart() {
        run([this] { round().cmdStart.press(); });
    }

private:
    // The career as the game holds it a week before round one; the match screen is left unloaded, as a
    // new career leaves it.
    void arrangeCareer() {
        for (auto [field, text] : std::to_array<std::pair<const char*, const char*>>({
                 {"frmMain.lblMatches", "0"}, {"frmMain.lblTeam", "Club 9"}, {"frmMain.lblLeague", "Local Reserves"},
                 {"frmMain.lblInjury", "0"}, {"frmMain.lblSuspension", "0"}, {"frmMain.lblAge", "14"},
                 {"frmMain.lblOverall", "50"}, {"frmMain.lblMatchesPlayed", "3"}, {"frmMain.lblDisposals", "3"},
                 {"frmMain.lblGoals", "3"}, {"frmMain.lblBehinds", "3"}, {"frmMain.lblMostGoals", "3"},
                 {"frmMain.lblMostDisposals", "3"}, {"frmMain.lblAverageDisposals", "3"},
                 {"frmMain.lblAverageGoals", "3"}, {"frmMain.lblBOGs", "3"}, {"frmMain.lblMatchRating", "3"},
                 {"frmMain.lblMatchRatingAverage", "3"}, {"frmMain.lblSponsorship", "775"},
                 {"frmTeam.lblTeam", "Club Here"}, {"frmTeam.lblMatches", "5"}, {"frmTeam.lblWins", "5"},
                 {"frmTeam.lblLosses", "5"}, {"frmTeam.lblDraws", "5"}, {"frmTeam.lblGoals", "5"},
                 {"frmTeam.lblBehinds", "5"}, {"frmContracts.lblMatches", "26"}, {"frmRecords.lblAFLMatches", "0"},
                 {"frmLocalAwards.lblCaptain", "0"}, {"frmRegionalAwards.lblCaptain", "0"},
                 {"frmStateAwards.lblCaptain", "0"}, {"frmAFLAwards.lblCaptain", "0"}})) {
            set(field, text);
        }
        for (const char* bar : {"pbGearOverall", "pbBoots", "pbJumper", "pbShorts", "pbOther", "pbFitness", "pbHealth",
                                "pbStamina"}) {
            forms::fieldAs<forms::ProgressBar>(std::string("frmMain.") + bar).setValue(100);
        }
        forms::fieldAs<forms::TextBox>("frmSetup.txtCareer").setText("Test");
        for (int slot = 1; slot <= 16; ++slot) {
            set(slotPath(slot), club(slot));
            for (std::string_view figure : rounds::kTallyWords) {
                set(slotPath(slot, figure), "0");
            }
        }
        // Arranging the fields loaded these screens; the career shows only its own.
        for (const char* other : {"frmTeam", "frmContracts", "frmRecords", "frmLocalAwards", "frmRegionalAwards",
                                  "frmStateAwards", "frmAFLAwards", "frmSetup", "frmLadderStats"}) {
            registry.hide(other);
        }
    }
};

}  // namespace roundgame
