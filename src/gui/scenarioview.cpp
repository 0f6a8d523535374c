// The scenario runner's view: the script's screens drawn offscreen, saved as pictures on request.
#include "gui/look.h"
#include "gui/screenview.h"
#include "gui/screenwindow.h"
#include "gui/view.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

namespace gui {

namespace {

class ScenarioView : public scenario::ViewHooks {
public:
    ScenarioView(int& argc, char** argv) {
        // A script runs on machines without a display unless told otherwise.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_application = std::make_unique<QApplication>(argc, argv);
        m_application->setQuitOnLastWindowClosed(false);
        applyClassicLook(*m_application);
    }
    ~ScenarioView() override { m_view.reset(); }

    void attach(forms::ScreenRegistry& registry) override {
        // Ticks and prompts stay the script's; the view only draws.
        ViewOptions options;
        options.runTimers = false;
        options.quitOnEnd = false;
        options.reportError = [](const std::string& message) { std::cerr << "view: " << message << "\n"; };
        m_view = std::make_unique<ScreenView>(registry, std::move(options));
    }

    void sync() override {
        if (m_view) {
            m_view->sync();
            m_view->purge();
        }
    }

    int snap(const std::filesystem::path& folder, const std::string& name) override {
        return m_view ? m_view->snap(folder, name) : 0;
    }

    void detach() override { m_view.reset(); }

private:
    std::unique_ptr<QApplication> m_application;
    std::unique_ptr<ScreenView> m_view;
};

}  // namespace

std::unique_ptr<scenario::ViewHooks> makeScenarioView(int& argc, char** argv) {
    return std::make_unique<ScenarioView>(argc, argv);
}

}  // namespace gui
