// The scenario runner's view: the script's screens drawn offscreen, saved as pictures on request.
#include "gui/look.h"
#include "gui/qtprompts.h"
#include "gui/runtimeFolder.h"
#include "gui/screenview.h"
#include "gui/screenwindow.h"
#include "gui/view.h"

#include <QApplication>
#include <QEvent>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <stdlib.h>

namespace gui {

namespace {

// The application, counting the time its windows spend painting.
class TimedApplication : public QApplication {
public:
    TimedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    std::chrono::nanoseconds paintTime() const { return m_paintTime; }

    bool notify(QObject* receiver, QEvent* event) override {
        // A window's repaint paints its widgets inside it: only the outermost counts.
        const QEvent::Type type = event->type();
        const bool paints = type == QEvent::UpdateRequest || type == QEvent::Paint || type == QEvent::Expose;
        if (!paints || m_painting) {
            return QApplication::notify(receiver, event);
        }
        m_painting = true;
        const auto start = std::chrono::steady_clock::now();
        const bool handled = QApplication::notify(receiver, event);
        m_paintTime += std::chrono::steady_clock::now() - start;
        m_painting = false;
        return handled;
    }

private:
    std::chrono::nanoseconds m_paintTime{};
    bool m_painting = false;
};

class ScenarioView : public scenario::ViewHooks {
public:
    ScenarioView(int& argc, char** argv) {
        // A script runs on machines without a display unless told otherwise.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_application = std::make_unique<TimedApplication>(argc, argv);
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

    void act(const std::string& screen, const std::function<void()>& action, forms::input::Cause cause) override {
        if (!m_view) {
            action();
            return;
        }
        m_view->perform(screen, action, cause);
        // What a player waits for ends when the windows are painted.
        QCoreApplication::processEvents();
        m_view->purge();
    }

    Costs costs() const override {
        return {m_view ? m_view->syncTime() : std::chrono::nanoseconds{}, m_application->paintTime()};
    }

    std::string snap(const std::filesystem::path& folder, const std::string& name) override {
        const std::size_t windows = m_view ? m_view->windows().size() : 0;
        if (windows == 0) {
            return "there is no window to take";
        }
        const auto saved = static_cast<std::size_t>(m_view->snap(folder, name));
        if (saved != windows) {
            return "saved " + std::to_string(saved) + " of " + std::to_string(windows) + " pictures in " +
                   folder.string();
        }
        return {};
    }

    void detach() override { m_view.reset(); }

    void handOver(forms::ScreenRegistry& registry) override {
        // The game's own run from here, as the program has it: its name on the desktop and the
        // accessibility bus, its prompts, its timers, and the end of the program ending the loop. The
        // windows stay those the script drew: a screen reader's bridge, on since the first of them, sees
        // the keys before the view, as in the program (a view made now would see them first, and twice).
        if (!m_view) {
            return;
        }
        QApplication::setApplicationName(QStringLiteral("Veltrick"));
        forms::Prompts& scripted = registry.prompts();
        QtPrompts prompts;
        registry.setPrompts(&prompts);
        prompts.beforeOpening = [this] { m_view->sync(); };
        prompts.owner = [this] { return m_view->promptOwner(); };
        m_view->handOver();
        m_view->sync();
        if (!registry.ended()) {
            QApplication::exec();
        }
        registry.setPrompts(&scripted);
    }

private:
    // Made before the application and taken away after it.
    RuntimeFolder m_runtimeFolder;
    std::unique_ptr<TimedApplication> m_application;
    std::unique_ptr<ScreenView> m_view;
};

}  // namespace

std::unique_ptr<scenario::ViewHooks> makeScenarioView(int& argc, char** argv) {
    // Before the application, which a caller may keep in a static (followScreenReader()).
    followScreenReader();
    return std::make_unique<ScenarioView>(argc, argv);
}

}  // namespace gui
