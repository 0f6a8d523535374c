// The view of a whole game: a window per live, shown screen, the screens' timers, and the player's input.
#pragma once

#include "forms/input.h"
#include "forms/registry.h"
#include "gui/keyRepeats.h"

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QKeyEvent;
class QTimer;
class QWidget;

namespace gui {

class ScreenWindow;

struct ViewOptions {
    // The screens' timers tick by themselves (the game); a script ticks them itself.
    bool runTimers = true;
    // The event loop ends with the program (the game); a script's view only closes its windows.
    bool quitOnEnd = true;
    // Told the text of an error that escaped a handler; unset, a message box shows it and the game ends.
    std::function<void(const std::string&)> reportError;
};

class ScreenView : public QObject {
public:
    ScreenView(forms::ScreenRegistry& registry, ViewOptions options = {});
    ~ScreenView() override;
    ScreenView(const ScreenView&) = delete;
    ScreenView& operator=(const ScreenView&) = delete;

    forms::ScreenRegistry& registry() const { return m_registry; }

    // Brings the windows and timers in step with the screens: builds, rebuilds and retires windows,
    // syncs the screens that moved, and stacks the windows as the screens were shown.
    void sync();
    // One thing a player did to a screen, run through the forms layer's input so the view refuses
    // exactly what a script is refused. Afterwards the screen's window is synced in full.
    void act(const std::string& screen, const std::function<std::string()>& action,
             forms::input::Cause cause = forms::input::Cause::Player);
    // The same without the error handling: an error of the game passes on to the caller (a script's
    // runner, which reports it), and the action runs even after the program has ended.
    void perform(const std::string& screen, const std::function<void()>& action,
                 forms::input::Cause cause = forms::input::Cause::Player);
    // Runs game code outside any window (the start of the game); an error ends the game as in act().
    void run(const std::function<void()>& work);
    // The game from here on is a player's, as the program runs it: the screens' timers tick by themselves,
    // its end ends the event loop, and an error is shown and ends it (a script's view handing over).
    void handOver();
    // A close from a window's frame: presses the screen's way out as a click would, or does nothing.
    void requestClose(const std::string& screen);
    // Deletes the windows and timers retired since, once nothing of theirs can be on the stack.
    void purge();

    // Time spent so far bringing the windows in step with the screens, building them included.
    std::chrono::nanoseconds syncTime() const { return m_syncTime; }

    // The program has ended, or an error stopped it.
    bool finished() const { return m_finished; }
    int exitCode() const { return m_exitCode; }

    ScreenWindow* window(std::string_view screen) const;
    QWidget* widget(std::string_view screen, std::string_view control) const;
    // Shown windows, bottom first.
    std::vector<ScreenWindow*> windows() const;
    // Saves each window as NAME-SCREEN.png; returns the number saved.
    int snap(const std::filesystem::path& folder, const std::string& name) const;
    // The window a disabled screen's window hands the player on to: the newest window that belongs to it,
    // as a modal dialog holds its owner's clicks. Null when nothing of it is shown.
    ScreenWindow* attention(const ScreenWindow& window) const;
    // The window a message box of the running handler belongs to: the window of the screen the player
    // acted on, or, when that is gone, the window that opened it; else the newest window.
    QWidget* promptOwner() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TimerSlot {
        forms::Form* form;
        QTimer* timer;
    };
    void syncWindows();
    bool syncOwners();
    void noteFrameMargins();
    void place(ScreenWindow& window, bool built);
    void placeAgainIfFramedOver(ScreenWindow& window);
    void placeOnceFramed(ScreenWindow& window);
    void takeCompletion(const ScreenWindow& window);
    std::string openerOf(const std::string& screen) const;
    ScreenWindow* windowOfHandle(QObject* object) const;
    ScreenWindow* ownerFor(const ScreenWindow& window) const;
    void bringForward(ScreenWindow& window);
    void syncTimers();
    void retireWindow(const std::string& screen);
    void keepWindow(const std::string& screen);
    ScreenWindow* takeUpWindow(forms::Form& form);
    void closeEverything();
    void fail(const std::string& message);
    void end();
    void afterAction();
    ScreenWindow* managedWindow(QObject* object) const;
    bool handleKey(ScreenWindow& window, QObject* receiver, QEvent* event);
    void keyActs(ScreenWindow& window, QObject* receiver, const QKeyEvent& key);
    void holdUntilReleased(QWidget& window, const QKeyEvent& key, std::function<void()> action);
    void releaseHeld(QObject* receiver, const QKeyEvent& key);
    bool holdDialogKey(QObject* receiver, const QKeyEvent& key);
    void forwardKey(QObject& target, QKeyEvent& key);

    forms::ScreenRegistry& m_registry;
    ViewOptions m_options;
    std::shared_ptr<bool> m_attached;
    std::map<std::string, ScreenWindow*, std::less<>> m_windows;
    // Windows of screens no longer shown, hidden and kept for the next screen of the same name: a
    // week builds the round, match and purchase windows once, then refills them.
    std::map<std::string, ScreenWindow*, std::less<>> m_kept;
    // Each timer by screen and timer name.
    std::map<std::pair<std::string, std::string>, TimerSlot> m_timers;
    std::map<std::string, std::pair<forms::Form*, std::uint64_t>, std::less<>> m_timerRevisions;
    std::vector<QPointer<QObject>> m_retired;
    std::chrono::nanoseconds m_syncTime{};
    // The screens whose input is running, innermost last; the one that opens a window owns it.
    std::vector<std::string> m_actors;
    // For each screen, the screen that last opened it (kept after either is gone, to walk further up).
    std::map<std::string, std::string, std::less<>> m_openers;
    std::uint64_t m_openings = 0;
    // The frame the window manager last put round a shown window of the game with a title bar.
    QMargins m_frameMargins;
    // Where each kept window stood when it was hidden: its own place, inside its frame.
    std::map<std::string, QPoint, std::less<>> m_leftAt;
    // Where the view last placed each shown window, kept until the window goes or a move of the window
    // manager's is put right once (placeAgainIfFramedOver()), so every move of such a window is looked at.
    std::map<std::string, QPoint, std::less<>> m_placedAt;
    // The shown windows drawn since they were shown, framed and placed by the manager.
    std::set<std::string, std::less<>> m_drawn;
    int m_acting = 0;
    bool m_syncing = false;
    bool m_forwardingKey = false;
    // What the key held down will do once it is released (holdUntilReleased()).
    struct HeldKey {
        int key = 0;
        QPointer<QWidget> window;
        std::function<void()> action;
        // The window the game had shown and that was still coming up as the key went down, and the press.
        QPointer<QWidget> comingUp;
        std::shared_ptr<QKeyEvent> press;
        // The window has lost the keyboard since the key went down and not had it back.
        bool left = false;
    };
    std::optional<HeldKey> m_held;
    // The window shown last, of the game's or a dialog of the platform's.
    QPointer<QWidget> m_lastShown;
    // Keeps a held key's repeats from the windows; it sees every key before the view does.
    KeyRepeats m_repeats;
    // The program has ended, or an error stopped it: nothing more is synced or acted on.
    bool m_finished = false;
    int m_exitCode = 0;
};

}  // namespace gui
