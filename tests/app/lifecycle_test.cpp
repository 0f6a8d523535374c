// Leaving a career and the career screen lock.
#include "app/lifecycle.h"

#include "forms/registry.h"
#include "screens/screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A registry filled with empty forms, scripted answers in place of real prompts, and an observer
// that compares each list of live screens with the last one to record in `gone` what was
// destroyed.
struct Game {
    Game() : scope(registry) {
        // Bare screens under the game's names: these rules only create, show and destroy them.
        for (const app::ScreenEntry& entry : app::screenTable()) {
            // The factory runs after this loop has moved on, so it captures its own copy of the
            // name.
            std::string name(entry.name);
            registry.add(name, [name] { return std::make_unique<forms::Form>(name, forms::FormDesign{}); });
        }
        registry.setPrompts(&prompts);
        // Follows the live screens, so the order in which they go can be read afterwards.
        registry.addObserver([this] {
            std::vector<std::string> now;
            for (forms::Form* form : registry.liveForms()) {
                now.push_back(form->name());
            }
            // Screens lost between two notifications are recorded in the order they had in `live`,
            // so `gone` shows the true order only when the observer runs after each destruction.
            for (const std::string& name : live) {
                if (std::find(now.begin(), now.end(), name) == now.end()) {
                    gone.push_back(name);
                }
            }
            live = now;
        });
    }
    void createCareer() {
        for (const char* name : {"frmMain", "frmSetup", "frmTeam", "frmContracts", "frmLadder", "frmPosition", "frmAbout"}) {
            registry.create(name);
        }
        // Starts the record afresh, so a test reads only what goes after the career is set up.
        gone.clear();
    }
    forms::ScreenRegistry registry;
    // Declared after the registry it is built on, so it is constructed later and destroyed first.
    forms::ScreenRegistry::Scope scope;
    forms::ScriptedPrompts prompts;
    std::vector<std::string> live;
    std::vector<std::string> gone;
};

}  // namespace

TEST(LifecycleCareerExit, NoChangesNothing) {
    Game game;
    game.createCareer();
    // The answer must be queued before the dispatch, because the question is asked while the exit
    // runs.
    game.prompts.queueAnswer(forms::Answer::No);
    game.registry.dispatch([] { app::CareerExit(app::ExitFrom::CareerScreen); });
    EXPECT_TRUE(game.gone.empty());
    EXPECT_FALSE(game.registry.isLive("frmStart"));
    const auto& asked = game.prompts.records().back();
    EXPECT_EQ(asked.text, "Are you sure you want to quit ?");
    EXPECT_EQ(asked.title, "Veltrick Exit");
    EXPECT_EQ(asked.defaultButton, forms::Answer::No);
}

TEST(LifecycleCareerExit, YesShowsTheStartScreenAndDestroysTheCareerInOrder) {
    Game game;
    game.createCareer();
    game.prompts.queueAnswer(forms::Answer::Yes);
    game.registry.dispatch([] { app::CareerExit(app::ExitFrom::CareerScreen); });
    // The screen the player leaves from goes last, here frmMain. frmLadder goes before
    // frmContracts although it was created after it, so the order is not simply that of creation.
    EXPECT_EQ(game.gone, (std::vector<std::string>{"frmSetup", "frmTeam", "frmLadder", "frmContracts", "frmPosition", "frmMain"}));
    EXPECT_TRUE(game.registry.find("frmStart")->shown());
    // The about box is not the career's: it goes with its own OK.
    EXPECT_TRUE(game.registry.isLive("frmAbout"));
}

TEST(LifecycleCareerExit, FromTheClubScreenTheClubScreenGoesLast) {
    Game game;
    game.createCareer();
    game.prompts.queueAnswer(forms::Answer::Yes);
    game.registry.dispatch([] { app::CareerExit(app::ExitFrom::ClubScreen); });
    // Against an exit from the career screen, frmMain and frmTeam trade places and the other four
    // keep theirs.
    EXPECT_EQ(game.gone, (std::vector<std::string>{"frmSetup", "frmMain", "frmLadder", "frmContracts", "frmPosition", "frmTeam"}));
}

TEST(LifecycleCareerScreenLock, TheCareerScreenStaysLockedWhileARoundIsOpen) {
    Game game;
    game.registry.show("frmMain");
    game.registry.dispatch([] { app::CareerScreenLock::open("frmAbout"); });
    EXPECT_FALSE(game.registry.find("frmMain")->enabled());
    EXPECT_TRUE(game.registry.find("frmAbout")->shown());
    // The round screen only has to be created, not shown, to hold the lock: a plain release then
    // leaves frmMain disabled, and only the release at the week's close enables it.
    game.registry.create("frmMatchRound");
    app::CareerScreenLock::release();
    EXPECT_FALSE(game.registry.find("frmMain")->enabled());
    app::CareerScreenLock::releaseAtWeekClose();
    EXPECT_TRUE(game.registry.find("frmMain")->enabled());

    // The second argument names the screen to lock in place of frmMain. Its release must name the
    // same screen, and it takes effect although this test created frmMatchRound earlier.
    game.registry.dispatch([] { app::CareerScreenLock::open("frmAboutTeam", "frmTeam"); });
    app::CareerScreenLock::release("frmTeam");
    EXPECT_TRUE(game.registry.find("frmTeam")->enabled());
}
