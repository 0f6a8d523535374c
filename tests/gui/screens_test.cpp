// The game's own screens through the view: start-up by mouse and keys, and a window for every screen.
#include "app/screens.h"
#include "forms/registry.h"
#include "gui/screenview.h"
#include "gui/screenwindow.h"
#include "model_check.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the game's registered screens through a real view and compares each window with the form
// it draws. The fixture ties one registry to one view: mouse and key events go in at the widgets,
// and the tests read the outcome from both sides, the registry's live forms and the view's
// windows. A test using it calls startGame first, since the constructor registers the screens but
// shows none. The table-driven test after it builds its own registry and view for each screen
// instead.
class GameScreens : public ::testing::Test {
protected:
    GameScreens() : m_scope(registry) {
        registry.setPrompts(&prompts);
        // A fixed seed makes the game's random draws the same in each run.
        registry.random().seed(1);
        app::registerScreens(registry);
        gui::ViewOptions options;
        // The tests still question the view after the game has ended, so its end must not quit the
        // application.
        options.quitOnEnd = false;
        options.reportError = [this](const std::string& message) { errors.push_back(message); };
        view = std::make_unique<gui::ScreenView>(registry, std::move(options));
    }
    ~GameScreens() override {
        // Members go in reverse order of declaration, so without this reset the scope and the
        // error list, which the view's callback writes to, would be gone before the view.
        view.reset();
    }

    forms::ScreenRegistry registry;
    forms::ScriptedPrompts prompts;
    std::unique_ptr<gui::ScreenView> view;
    std::vector<std::string> errors;

private:
    forms::ScreenRegistry::Scope m_scope;
};

TEST_F(GameScreens, SplashClickedOnToTheStartScreenWhoseEnterStartsANewCareer) {
    app::startGame(registry);
    gui::ScreenWindow* splash = view->window("frmSplash");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    guitest::expectWindowMatchesModel(*splash, *registry.find("frmSplash"));
    EXPECT_EQ(view->windows().size(), 1u);

    QTest::mouseClick(view->widget("frmSplash", "Picture2"), Qt::LeftButton);
    EXPECT_EQ(view->window("frmSplash"), nullptr);
    gui::ScreenWindow* start = view->window("frmStart");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->windowTitle(), "Veltrick");
    guitest::expectWindowMatchesModel(*start, *registry.find("frmStart"));

    // The key goes to the window itself, so the test names no button that should take it.
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_FALSE(registry.isLive("frmStart"));
    EXPECT_EQ(view->window("frmStart"), nullptr);
    ASSERT_NE(view->window("frmSetup"), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameScreens, AKeyOnTheSplashEndsTheGameAndClosesItsWindow) {
    app::startGame(registry);
    QTest::keyClick(view->widget("frmSplash", "Label1"), Qt::Key_X);
    EXPECT_TRUE(registry.ended());
    EXPECT_TRUE(view->finished());
    EXPECT_TRUE(view->windows().empty());
}

TEST_F(GameScreens, ExitGameEndsTheGame) {
    app::startGame(registry);
    QTest::mouseClick(view->widget("frmSplash", "Label1"), Qt::LeftButton);
    QTest::mouseClick(view->widget("frmStart", "cmdExit"), Qt::LeftButton);
    EXPECT_TRUE(registry.ended());
    EXPECT_TRUE(view->windows().empty());
}

// Every registered screen, shown on its own, gets a window that shows what the screen holds. A screen
// whose load handler needs a career in progress (its files, its other screens) cannot stand alone and
// is left to the scenarios that reach it.
TEST(EveryScreen, ShownAloneGetsAWindowMatchingItsFields) {
    int drawn = 0;
    for (const app::ScreenEntry& entry : app::screenTable()) {
        const std::string name(entry.name);
        SCOPED_TRACE(name);
        // A fresh registry for each entry keeps one screen's state out of the next. The view is
        // declared last and so is destroyed first.
        forms::ScreenRegistry registry;
        forms::ScreenRegistry::Scope scope(registry);
        forms::ScriptedPrompts prompts;
        prompts.setStandingAnswer(forms::Answer::No);
        registry.setPrompts(&prompts);
        registry.random().seed(1);
        app::registerScreens(registry);
        gui::ViewOptions options;
        options.quitOnEnd = false;
        options.runTimers = false;
        gui::ScreenView view(registry, std::move(options));
        try {
            registry.dispatch([&registry, &name] { registry.show(name); });
        } catch (const std::exception&) {
            // A throwing load handler only skips its screen; the count after the loop keeps skips
            // from passing unnoticed.
            continue;
        }
        forms::Form* form = registry.find(name);
        if (form == nullptr || !form->shown()) {
            continue;
        }
        gui::ScreenWindow* window = view.window(name);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        guitest::expectWindowMatchesModel(*window, *form);
        // A load handler may set its own caption, so only screens without one are held to the
        // table's.
        if (!entry.hasLoadHandler) {
            EXPECT_EQ(window->windowTitle(), QString::fromStdString(std::string(entry.caption)));
        }
        ++drawn;
    }
    // The start-up screens and every screen without a load handler stand alone.
    int standalone = 0;
    for (const app::ScreenEntry& entry : app::screenTable()) {
        standalone += entry.hasLoadHandler ? 0 : 1;
    }
    // A lower bound, because screens with a load handler may draw too: with 10 entries, 6 of them
    // with handlers, at least 4 must be drawn.
    EXPECT_GE(drawn, standalone);
}

}  // namespace
