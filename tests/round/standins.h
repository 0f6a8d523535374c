// A small registry for the round's tests: the real round screen among stand-ins of the screens it reads by name.
#pragma once

#include <unistd.h>

#include "app/upcalls.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/registry.h"
#include "app/lifecycle.h"
#include "round/frmMatchRound.h"
#include "round/weekClose.h"
#include "season/frmSponsorship.h"
#include "season/sponsorOfferScreen.h"

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace standins {

// A screen of labels (and a few other fields) named as the game names them, at their design texts.
class Screen : public forms::Form {
public:
    // Only labels come from the list; the factories in Game add other controls after construction.
    // Each label is built in place with this screen as its parent.
    Screen(std::string name, std::initializer_list<std::pair<const char*, const char*>> labels)
        : Form(std::move(name), {}) {
        for (const auto& [field, caption] : labels) {
            m_labels.emplace_back(*this, field, forms::LabelDesign{.caption = caption}, forms::Rect{});
        }
    }
    // Deques, because adding at the end leaves the earlier controls where they are. A vector would
    // move them as it grew and break references already held to them.
    std::deque<forms::Label> m_labels;
    std::deque<forms::Button> m_buttons;
    std::deque<forms::ProgressBar> m_bars;
    std::deque<forms::TextBox> m_texts;
    std::deque<forms::Grid> m_grids;
};

// The match screen's stand-in: its load titles game one to twenty-five, as the match screen does.
class MatchScreen : public Screen {
public:
    MatchScreen()
        : Screen("frmMatch", {{"lblTitle", "MATCH STATISTICS"}, {"lblTeamOne", "Team One:"}, {"lblTeamTwo", "Opposition"},
                              {"lblMatch", "1"}, {"lblMVP", "N"}, {"lblBrownlow", "N"}, {"lblMostGoals", "N"},
                              {"lblColeman", "N"}, {"lblRookie", "N"}, {"lblRisingStar", "N"}, {"lblU21", "N"},
                              {"lblBestAndFairest", "N"}, {"lblAllStar", "N"}, {"lblVictoria", "N"},
                              {"lblVictoriaMatches", "N"}, {"lblAustralia", "N"}, {"lblAustraliaMatches", "N"},
                              {"lblCaptain", "N"}}) {}
    bool hasLoadHandler() const override { return true; }
    void Form_Load() override {
        ++loads;
        const std::string matches = forms::fieldAs<forms::Label>("frmMain.lblMatches").caption();
        // The count is compared as text. Only "0" and "26" set a title here; at any other count
        // the title stays as it was.
        if (matches == "0") {
            forms::fieldAs<forms::Label>("frmMatch.lblTitle").setCaption("MATCH STATISTICS - GAME ONE");
        } else if (matches == "26") {
            forms::fieldAs<forms::Label>("frmMatch.lblTitle").setCaption("MATCH STATISTICS");
        }
    }
    // Shared by all instances and kept from one test to the next, so Game sets it back to zero
    // when it is built.
    static inline int loads = 0;
};

// Indexed by slot - 1. The words form the field names of the league tally: slot 9 has "lblNinth"
// for its club and "lblNinthWins" for its wins.
inline const char* const kSlotWords[] = {"First",  "Second",  "Third",    "Fourth",     "Fifth",      "Sixth",
                                         "Seventh", "Eighth", "Ninth",    "Tenth",      "Eleventh",   "Twelfth",
                                         "Thirteenth", "Fourteenth", "Fifteenth", "Sixteenth"};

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

struct Game {
    Game() : scope(registry) {
        // The upcalls are shared by the whole program, so hooks left by an earlier test are
        // cleared first. Clearing after the next line would remove the week close as well.
        app::upcalls() = {};
        app::upcalls().weekClose = &roundFinish;
        registry.add("frmMatchRound", [] { return std::make_unique<rounds::FrmMatchRound>(); });
        registry.add("frmMatch", [] { return std::make_unique<MatchScreen>(); });
        registry.add("frmMain", [] {
            // make_unique cannot deduce a type from a bare braced list, so the initializer_list
            // type is written out here and in the factories below.
            auto screen = std::make_unique<Screen>(
                "frmMain",
                std::initializer_list<std::pair<const char*, const char*>>{
                    {"lblMatches", "0"}, {"lblTeam", "Club 9"}, {"lblLeague", "Local Reserves"}, {"lblInjury", "0"},
                    {"lblSuspension", "0"}, {"lblAge", "14"}, {"lblOverall", "50"}, {"lblMatchesPlayed", "3"},
                    {"lblDisposals", "3"}, {"lblGoals", "3"}, {"lblBehinds", "3"}, {"lblMostGoals", "3"},
                    {"lblMostDisposals", "3"}, {"lblAverageDisposals", "3"}, {"lblAverageGoals", "3"},
                    {"lblBOGs", "3"}, {"lblMatchRating", "3"}, {"lblMatchRatingAverage", "3"},
                    {"lblSponsorship", "775"}});
            // The factory needs the concrete Screen to reach its control lists; the pointer stays
            // usable until the screen is handed over at the return.
            auto* raw = screen.get();
            for (const char* bar : {"pbGearOverall", "pbBoots", "pbJumper", "pbShorts", "pbOther", "pbFitness",
                                    "pbHealth", "pbStamina"}) {
                raw->m_bars.emplace_back(*raw, bar, forms::ProgressBarDesign{.value = 100}, forms::Rect{});
            }
            raw->m_buttons.emplace_back(*raw, "cmdPlay", forms::ButtonDesign{.caption = "PLAY"}, forms::Rect{});
            raw->m_buttons.emplace_back(*raw, "cmdSponsorship", forms::ButtonDesign{.caption = "Sp&onsorship"},
                                        forms::Rect{});
            raw->m_buttons.emplace_back(*raw, "cmdTeamDetails", forms::ButtonDesign{.caption = "Team"}, forms::Rect{});
            // The club screen's Details: shows the club screen and hides the career screen.
            raw->m_buttons.back().onClick = [] {
                forms::registry().show("frmTeam");
                forms::registry().hide("frmMain");
                // The club's name is read after the career screen is hidden, so this relies on a
                // hidden screen keeping its captions. It replaces the design text "Club Here".
                forms::fieldAs<forms::Label>("frmTeam.lblTeam").setCaption(
                    forms::fieldAs<forms::Label>("frmMain.lblTeam").caption());
            };
            return screen;
        });
        registry.add("frmSetup", [] {
            auto screen = std::make_unique<Screen>("frmSetup", std::initializer_list<std::pair<const char*, const char*>>{});
            screen->m_texts.emplace_back(*screen, "txtCareer", forms::TextBoxDesign{.text = "Test"}, forms::Rect{});
            return screen;
        });
        registry.add("frmTeam", [] {
            // The figures are 5 where the career screen has 3, so a value taken from the wrong
            // screen shows up in a test.
            return std::make_unique<Screen>(
                "frmTeam", std::initializer_list<std::pair<const char*, const char*>>{
                               {"lblTeam", "Club Here"}, {"lblMatches", "5"}, {"lblWins", "5"}, {"lblLosses", "5"},
                               {"lblDraws", "5"}, {"lblGoals", "5"}, {"lblBehinds", "5"}});
        });
        registry.add("frmLadderStats", [] {
            auto screen = std::make_unique<Screen>("frmLadderStats", std::initializer_list<std::pair<const char*, const char*>>{});
            // Each of the 16 slots gets six labels, one for its club and five for its figures, 96
            // in all. The figures start at "0", a text that reads as a number.
            for (int slot = 1; slot <= 16; ++slot) {
                screen->m_labels.emplace_back(*screen, std::string("lbl") + kSlotWords[slot - 1],
                                              forms::LabelDesign{.caption = club(slot)}, forms::Rect{});
                for (const char* figure : {"Wins", "Losses", "Draws", "For", "Against"}) {
                    screen->m_labels.emplace_back(*screen, std::string("lbl") + kSlotWords[slot - 1] + figure,
                                                  forms::LabelDesign{.caption = "0"}, forms::Rect{});
                }
            }
            return screen;
        });
        registry.add("frmLadder", [] {
            auto screen = std::make_unique<Screen>("frmLadder", std::initializer_list<std::pair<const char*, const char*>>{});
            // One heading row and 16 clubs make 17 rows; the ten columns run from the position to
            // the points.
            screen->m_grids.emplace_back(*screen, "grdLadder", forms::GridDesign{.rows = 17, .cols = 10}, forms::Rect{});
            return screen;
        });
        registry.add("frmContracts", [] {
            return std::make_unique<Screen>("frmContracts",
                                            std::initializer_list<std::pair<const char*, const char*>>{{"lblMatches", "26"}});
        });
        registry.add("frmRecords", [] {
            return std::make_unique<Screen>("frmRecords",
                                            std::initializer_list<std::pair<const char*, const char*>>{{"lblAFLMatches", "0"}});
        });
        for (const char* awards : {"frmLocalAwards", "frmRegionalAwards", "frmStateAwards", "frmAFLAwards"}) {
            // The capture copies the pointer, not the loop variable's address. It points to a
            // string literal, so the factory can use it after the loop has ended.
            registry.add(awards, [awards] {
                return std::make_unique<Screen>(awards,
                                                std::initializer_list<std::pair<const char*, const char*>>{{"lblCaptain", "0"}});
            });
        }
        // The week close runs the sponsor perks and offers on the real sponsorship records.
        registry.add("frmSponsorship", [] { return std::make_unique<season::FrmSponsorship>(); });
        for (const season::SponsorPlace& place : season::kSponsorPlaces) {
            registry.add(std::string(place.screen),
                         [slot = place.slot] { return std::make_unique<season::SponsorOfferScreen>(slot); });
        }
        registry.setPrompts(&prompts);
        // A fixed seed makes the draws a test doesn't script the same on every run.
        registry.random().seed(1);
        MatchScreen::loads = 0;

        // Every test runs in a folder of its own, since the game's files live in the current folder.
        folder = std::filesystem::temp_directory_path() /
                 ("veltrick-round-" + std::to_string(::getpid()) + "-" +
                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // The name joins the process id and this object's address, so test programs running side
        // by side, or two Games alive at once, do not share a folder. A later Game may reuse an
        // address, but by then the destructor has removed the folder.
        std::filesystem::create_directories(folder);
        // Saved before the change of folder, since the destructor has to return there.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        // The career screen is opened last, when every factory, the prompts, the seed and the
        // folder are in place. It runs as an event, like the steps of the tests.
        registry.dispatch([this] {
            registry.create("frmMain");
            registry.show("frmMain");
        });
    }
    ~Game() {
        // The process steps out of the folder before it is deleted; otherwise the current folder
        // would no longer exist, and some systems refuse to remove one in use. Relative paths in
        // the next test depend on this too.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    // The path is the screen's name, a dot and the field's name, as in "frmMain.lblTeam". The
    // result refers to the screen's own label, so don't keep it past the life of that screen.
    forms::Label& label(std::string_view path) { return forms::fieldAs<forms::Label>(path); }
    rounds::FrmMatchRound& round() { return forms::screen<rounds::FrmMatchRound>("frmMatchRound"); }
    void set(std::string_view path, std::string text) { label(path).setCaption(std::move(text)); }
    // Runs code as one event of the game, as a click would.
    template <class F>
    void run(F&& f) {
        registry.dispatch(std::forward<F>(f));
    }
    void openRound() {
        run([] { forms::registry().show("frmMatchRound"); });
    }
    void clickStart() {
        // The round screen is looked up inside the event, at the moment of the press, so no
        // reference to it is held between clicks.
        run([this] { round().cmdStart.press(); });
    }

    // The registry is declared before the scope because members are built in this order and the
    // scope is constructed from the registry. In destruction the scope goes first, while the
    // registry still exists.
    forms::ScreenRegistry registry;
    forms::ScreenRegistry::Scope scope;
    forms::ScriptedPrompts prompts;
    std::filesystem::path folder;
    std::filesystem::path previous;
};

}  // namespace standins
