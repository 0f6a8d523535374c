// The game's own scenarios played through the view, every shown window checked against its screen after
// every line: what a player sees, greyed or usable, is what the game holds, also for a control the game
// changed while its window was disabled (PLAY under the sponsorship screen after the round-12 close, at a
// season end whose contract is over, after a retirement; the round's Start beside Finish).
#include "forms/controls.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "gui/screenview.h"
#include "gui/screenwindow.h"
#include "model_check.h"
#include "scenario.h"

#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

namespace {

// The script's answers, the windows brought in step before each prompt opens, as the game's own prompts do:
// a handler's first changes are drawn before its message box, the rest when it ends.
class SyncingPrompts : public forms::Prompts {
public:
    forms::Prompts* answers = nullptr;
    std::function<void()> beforeOpening;

    void message(const std::string& text, const std::string& title) override {
        beforeOpening();
        answers->message(text, title);
    }
    forms::Answer question(const std::string& text, const std::string& title, forms::Icon icon,
                           forms::Answer defaultButton) override {
        beforeOpening();
        return answers->question(text, title, icon, defaultButton);
    }
    std::optional<std::string> openFile(const std::string& filter) override {
        beforeOpening();
        return answers->openFile(filter);
    }
};

class CheckedView : public scenario::ViewHooks {
public:
    void attach(forms::ScreenRegistry& registry) override {
        gui::ViewOptions options;
        options.runTimers = false;
        options.quitOnEnd = false;
        options.reportError = [](const std::string& message) { ADD_FAILURE() << "view: " << message; };
        m_view = std::make_unique<gui::ScreenView>(registry, std::move(options));
        m_registry = &registry;
        m_prompts.answers = &registry.prompts();
        m_prompts.beforeOpening = [this] {
            m_view->sync();
            check();
        };
        registry.setPrompts(&m_prompts);
    }
    void sync() override {
        m_view->sync();
        m_view->purge();
        check();
    }
    void act(const std::string& screen, const std::function<void()>& action) override {
        m_view->perform(screen, action);
        QCoreApplication::processEvents();
        m_view->purge();
        check();
    }
    int snap(const std::filesystem::path&, const std::string&) override { return 0; }
    void detach() override {
        m_registry->setPrompts(m_prompts.answers);
        m_view.reset();
    }
    Costs costs() const override { return {}; }

    gui::ScreenView& view() { return *m_view; }

private:
    void check() {
        for (const gui::ScreenWindow* window : m_view->windows()) {
            guitest::expectWindowMatchesModel(*window, window->form());
        }
    }
    std::unique_ptr<gui::ScreenView> m_view;
    forms::ScreenRegistry* m_registry = nullptr;
    SyncingPrompts m_prompts;
};

const std::filesystem::path kScripts = VELTRICK_SCENARIO_DIR;

// A career from its start to a retirement: the contract over at a season end, PLAY off at each.
TEST(ScenariosThroughTheView, ACareerToItsRetirementDrawsEveryControlAsTheGameHoldsIt) {
    CheckedView view;
    scenario::Options options;
    options.view = &view;
    std::ostringstream out;
    const scenario::Outcome outcome = scenario::runScript(kScripts / "career_to_retirement.vsc", out, options);
    EXPECT_EQ(outcome.failed, 0) << out.str();
    EXPECT_GT(outcome.passed, 0);
}

// A new career's session through a checked view, driven line by line.
class CheckedCareer : public ::testing::Test {
protected:
    CheckedCareer() : m_options(withView(m_view)), m_session(kScripts / "here.vsc", m_out, m_options) {}

    static scenario::Options withView(scenario::ViewHooks& view) {
        scenario::Options options;
        options.view = &view;
        return options;
    }

    void run(const std::string& line) {
        ASSERT_TRUE(m_session.run(line)) << m_out.str();
    }
    void signRookie() {
        run("include setups/new_player.vsc");
        run("choose frmSetup.lstPosition Wing");
        run("include setups/signed_rookie.vsc");
    }
    QPushButton* button(const char* screen, const char* control) {
        auto* found = qobject_cast<QPushButton*>(m_view.view().widget(screen, control));
        EXPECT_NE(found, nullptr) << screen << "." << control;
        return found;
    }

    CheckedView m_view;
    std::ostringstream m_out;
    // The session keeps the options it is given.
    scenario::Options m_options;
    scenario::Session m_session;
};

// The close of round 12 disables PLAY while the career screen waits under the round: with the sponsorship
// screen up over the career screen again, PLAY is drawn greyed.
TEST_F(CheckedCareer, TheRoundTwelveCloseLeavesPlayGreyedUnderTheSponsorshipScreen) {
    signRookie();
    run("set frmMain.lblMatches = 11");
    run("include setups/week_play.vsc");
    run("click frmMatchRound.cmdOK");
    run("expect shown frmSponsorship");
    run("expect frmMain.cmdPlay.Enabled = False");
    QPushButton* play = button("frmMain", "cmdPlay");
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->isEnabled());
}

// The player's match is the round's eighth: when it ends Start stays off beside Finish, drawn greyed.
TEST_F(CheckedCareer, ARoundWhosePlayersMatchIsTheEighthLeavesStartGreyedBesideFinish) {
    signRookie();
    // Round one's eighth match is the last two slots' pairing: the player joins the last slot's club.
    run("set frmMain.lblTeam = " + forms::fieldAs<forms::Label>("frmLadderStats.lblSixteenth").caption());
    run("click frmMain.cmdPlay");
    for (int match = 1; match <= 8; ++match) {
        run("when not shown frmMatch: click frmMatchRound.cmdStart");
    }
    run("expect frmMatchRound.lblMatch = 8");
    run("expect shown frmMatch");
    for (int quarter = 0; quarter < 4; ++quarter) {
        run("click frmMatch.cmdStart");
        run("tick frmMatch.tmrMatch all");
    }
    run("click frmMatch.cmdOK");
    run("expect frmMatchRound.cmdStart.Enabled = False");
    run("expect frmMatchRound.cmdOK.Visible = True");
    QPushButton* start = button("frmMatchRound", "cmdStart");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(m_view.view().window("frmMatchRound")->isEnabled());
    EXPECT_FALSE(start->isEnabled());
}

// Start Next Match keeps its 1335 by 495 twips, and its caption's letters stand inside its focus mark,
// clear of it at both ends.
TEST_F(CheckedCareer, StartNextMatchsCaptionStandsInsideItsFocusMark) {
    signRookie();
    run("click frmMain.cmdPlay");
    QPushButton* start = button("frmMatchRound", "cmdStart");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->size(), QSize(89, 33));
    gui::ScreenWindow* round = m_view.view().window("frmMatchRound");
    round->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(round));
    start->setFocus();
    ASSERT_TRUE(start->hasFocus());
    const QImage marked = start->grab().toImage();
    const QString caption = start->text();
    start->setText(QString());
    const QImage markOnly = start->grab().toImage();
    start->clearFocus();
    const QImage blank = start->grab().toImage();
    start->setText(caption);
    // The first and last columns where two pictures of the button differ.
    const auto span = [](const QImage& a, const QImage& b) {
        std::pair<int, int> columns{a.width(), -1};
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    columns = {std::min(columns.first, x), std::max(columns.second, x)};
                }
            }
        }
        return columns;
    };
    const auto [markLeft, markRight] = span(markOnly, blank);
    const auto [inkLeft, inkRight] = span(marked, markOnly);
    ASSERT_LT(markLeft, markRight) << "no focus mark drawn";
    ASSERT_LT(inkLeft, inkRight) << "no caption drawn";
    EXPECT_GT(inkLeft, markLeft);
    EXPECT_LT(inkRight, markRight);
}

}  // namespace
