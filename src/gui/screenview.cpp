// Keeping the windows and timers in step with the screens, and turning a player's input into actions.
#include "gui/screenview.h"

#include "forms/assert.h"
#include "forms/controls.h"
#include "forms/input.h"
#include "gui/accessibility.h"
#include "gui/clickable.h"
#include "gui/look.h"
#include "gui/screenwindow.h"
#include "gui/windowFrames_table.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <set>

namespace gui {

namespace {

// The match clock should step about once a displayed frame; a shorter interval only piles up ticks.
constexpr int kShortestTimerInterval = 16;

// The hub of a career: a window left with no owner of its own belongs to it, as everything that stands
// over it does under its lock.
constexpr std::string_view kCareerScreen = "frmMain";

// Whether the window, as it is shown next, leaves the focus where it is. Qt reads the attribute only as it
// makes the native window, and its X11 platform the window's own property at each show.
void showWithoutFocus(QWidget& window, bool without) {
    window.setAttribute(Qt::WA_ShowWithoutActivating, without);
    if (QWindow* native = window.windowHandle()) {
        native->setProperty("_q_showWithoutActivating", without);
    }
}

// Whether the platform shows windows on a screen at all: offscreen (and on the minimal platform) there is
// no stacking to do, and the platform says so on every raise; nor is there a screen whose size counts.
bool platformStacks() {
    return QGuiApplication::platformName() != QLatin1String("offscreen") &&
           QGuiApplication::platformName() != QLatin1String("minimal");
}

// The platform's code for a key down: a letter or digit is its upper-case character; 0 for a key the
// game never asks about.
int platformKeyCode(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return key;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return 112 + (key - Qt::Key_F1);
    }
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

// Shift 1, Ctrl 2, Alt 4, as the platform reports them with a key down.
int platformShift(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// The character code of a key that produces one (Enter and Esc included), else 0. Tab moves the focus
// and Delete edits, so neither is a key press.
int characterCode(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return forms::kKeyEnter;
    case Qt::Key_Escape:
        return forms::kKeyEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    const QString typed = key.text();
    if (typed.size() != 1) {
        return 0;
    }
    const char16_t code = typed.at(0).unicode();
    return forms::input::keyboardGives(code) ? code : 0;
}

bool isAccessKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const int code = key.key();
    const bool letterOrDigit = (code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9);
    return letterOrDigit && (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier);
}

// Adds the time of its scope to a total.
class Stopwatch {
public:
    explicit Stopwatch(std::chrono::nanoseconds& total) : m_total(total) {}
    ~Stopwatch() { m_total += std::chrono::steady_clock::now() - m_start; }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

private:
    std::chrono::nanoseconds& m_total;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// Sets the place a window's own area is shown at next, inside its frame. Qt passes on only a place that
// differs from the one it knows, and the one it knows of a hidden window may be stale: a manager that lets
// a window go moves it to where its frame stood (metacity does), and says so only later. Set a pixel
// aside first, the place reaches the server before the window is shown, whatever Qt knew.
void setPlace(QWidget& window, QPoint at) {
    window.setGeometry(QRect(at + QPoint(0, 1), window.size()));
    window.setGeometry(QRect(at, window.size()));
}

// The screen's free area in Qt's pixels, as a window of the game may fill it, frame and all. Qt rounds the
// area, the frame and the window each into the server's pixels, and a window as large as the area, with its
// frame, came out a pixel larger than the area: its foot stood in the panel. The rounding pixel off each
// side, two each way, more than the three roundings together, keeps it inside, and its middle where it was.
QRect freeArea(const QScreen& screen) {
    const int pixel = roundingPixel(screen.devicePixelRatio());
    return screen.availableGeometry().adjusted(pixel, pixel, -pixel, -pixel);
}

}  // namespace

ScreenView::ScreenView(forms::ScreenRegistry& registry, ViewOptions options)
    : m_registry(registry), m_options(std::move(options)), m_attached(std::make_shared<bool>(true)) {
    // The registry outlives a script's view, so the observer checks the view is still there.
    std::weak_ptr<bool> attached = m_attached;
    // While a handler runs, the windows wait for its end (or for a prompt it opens): one sync for the
    // handler, not one for every show, hide, enable or creation inside it.
    m_registry.addObserver([this, attached] {
        if (!attached.expired() && !m_registry.busy()) {
            sync();
        }
    });
    qApp->installEventFilter(this);
    // Installed last, so it looks at the keys first.
    qApp->installEventFilter(&m_repeats);
    installAccessibility();
    sync();
}

ScreenView::~ScreenView() {
    m_attached.reset();
    for (auto& [key, slot] : m_timers) {
        delete slot.timer;
    }
    for (auto* windows : {&m_windows, &m_kept}) {
        for (auto& [name, window] : *windows) {
            window->allowClose();
            delete window;
        }
    }
    for (const QPointer<QObject>& retired : m_retired) {
        delete retired.data();
    }
}

void ScreenView::sync() {
    if (m_syncing) {
        return;
    }
    const Stopwatch stopwatch(m_syncTime);
    m_syncing = true;
    if (m_registry.ended()) {
        end();
    } else if (!m_finished) {
        syncWindows();
        syncTimers();
    }
    m_syncing = false;
}

void ScreenView::syncWindows() {
    // Before any window is hidden: the window a new one opens from may go in the same step.
    noteFrameMargins();
    std::set<std::string, std::less<>> shown;
    // Windows opened by this sync, and whether each was built for it.
    std::vector<std::pair<ScreenWindow*, bool>> opened;
    const std::vector<forms::Form*> live = m_registry.liveForms();
    {
        // Where a window opens, it takes the focus: the focus moving meanwhile in one it opens over is not told.
        const FocusUnheard unheard(std::any_of(live.begin(), live.end(), [this](const forms::Form* form) {
            const auto found = m_windows.find(form->name());
            return form->shown() && (found == m_windows.end() || found->second->formAddress() != form);
        }));
        for (forms::Form* form : live) {
            if (!form->shown()) {
                continue;
            }
            shown.insert(form->name());
            auto found = m_windows.find(form->name());
            // A screen destroyed and created again is a new object, opened anew: its window is refilled.
            if (found != m_windows.end() && found->second->formAddress() != form) {
                keepWindow(form->name());
                found = m_windows.end();
            }
            if (found == m_windows.end()) {
                m_openers[form->name()] = openerOf(form->name());
                ScreenWindow* window = takeUpWindow(*form);
                const bool built = window == nullptr;
                if (built) {
                    window = new ScreenWindow(*this, *form);
                }
                opened.emplace_back(window, built);
                window->openedAt = ++m_openings;
                m_windows.emplace(form->name(), window);
            } else {
                found->second->sync(false);
            }
        }
    }
    std::vector<std::string> gone;
    for (const auto& [name, window] : m_windows) {
        if (shown.find(name) == shown.end()) {
            gone.push_back(name);
        }
    }
    // A window that goes with the focus leaves it to the window manager, which may hand it to any window:
    // xfwm4 gave it at times to the disabled career screen under the records, or let it fall to the window
    // under the pointer, which Qt is never told of, and the keys went nowhere. The player goes back to the
    // newest window left, made the active one before the other goes, and again once all are stacked.
    const bool left = !gone.empty();
    // The newest window, when this sync maps it, takes the focus as it comes up: handing it to an older
    // window first would only have a screen reader hear that window come and go before the new one.
    ScreenWindow* newest = nullptr;
    for (const auto& [name, window] : m_windows) {
        if (shown.count(name) != 0 &&
            (newest == nullptr || m_registry.shownOrder(window->form()) > m_registry.shownOrder(newest->form()))) {
            newest = window;
        }
    }
    const bool newestMaps = newest != nullptr && newest->isHidden();
    if (left && !newestMaps && platformStacks()) {
        ScreenWindow* back = nullptr;
        for (const auto& [name, window] : m_windows) {
            if (shown.count(name) != 0 && window->isVisible() &&
                (back == nullptr || m_registry.shownOrder(window->form()) > m_registry.shownOrder(back->form()))) {
                back = window;
            }
        }
        if (back != nullptr) {
            back->activateWindow();
        }
    }
    for (const std::string& name : gone) {
        keepWindow(name);
    }
    // A window mapped anew for its new owner comes up above the others, whatever the order: every window
    // is then stacked again, so an award screen left open does not jump above a newer one when the records
    // screen that owned both closes.
    const bool remapped = syncOwners();
    // Placed once each has the kind of native window it is shown in, so Qt sets its own place exactly.
    for (const auto& [window, built] : opened) {
        place(*window, built);
    }

    // Stack the windows as their screens were shown, the newest on top and active.
    std::vector<std::pair<std::uint64_t, ScreenWindow*>> order;
    for (const auto& [name, window] : m_windows) {
        order.emplace_back(m_registry.shownOrder(window->form()), window);
    }
    std::sort(order.begin(), order.end());
    const bool stacks = platformStacks();
    bool restacked = false;
    for (auto& [shownAt, window] : order) {
        if (remapped || window->stackedAt != shownAt || window->isHidden()) {
            window->stackedAt = shownAt;
            // A window mapped under the newest (the career screen back and the season's story, under the
            // draft camp that opens with them) leaves the focus to the newest: a manager that handed it to
            // each as it came up had a screen reader hear every one before the window the player is on.
            showWithoutFocus(*window, window != newest);
            window->show();
            showWithoutFocus(*window, false);
            if (stacks) {
                window->raise();
            }
            restacked = true;
        }
    }
    if ((restacked || left) && stacks && !order.empty()) {
        order.back().second->activateWindow();
    }
}

std::string ScreenView::openerOf(const std::string& screen) const {
    if (!m_actors.empty() && !m_actors.back().empty() && m_actors.back() != screen) {
        return m_actors.back();
    }
    // Shown by game code outside a player's act (a script's own step): the window the player was on.
    const ScreenWindow* newest = nullptr;
    for (const auto& [name, window] : m_windows) {
        if (name != screen && (newest == nullptr || window->stackedAt > newest->stackedAt)) {
            newest = window;
        }
    }
    return newest == nullptr ? std::string() : newest->screenName();
}

ScreenWindow* ScreenView::ownerFor(const ScreenWindow& window) const {
    if (windowFrame(window.screenName()).standsAlone) {
        return nullptr;
    }
    // The screen that opened it, while that still stands; else the one that opened that one, and so on.
    // Only a window opened earlier can own it, so no two windows ever own each other.
    std::set<std::string, std::less<>> seen;
    for (auto at = m_openers.find(window.screenName()); at != m_openers.end() && seen.insert(at->second).second;
         at = m_openers.find(at->second)) {
        ScreenWindow* candidate = this->window(at->second);
        if (candidate != nullptr && candidate != &window && candidate->openedAt < window.openedAt) {
            return candidate;
        }
    }
    ScreenWindow* career = this->window(kCareerScreen);
    return career != &window ? career : nullptr;
}

bool ScreenView::syncOwners() {
    bool remapped = false;
    for (const auto& [name, window] : m_windows) {
        remapped = window->setOwner(ownerFor(*window)) || remapped;
    }
    return remapped;
}

// Notes the frame the window manager puts round a window with a title bar, from a shown window of the
// game that has one: a hidden window's own is not known (the manager drops it with the window), and the
// manager frames every window of the game alike.
void ScreenView::noteFrameMargins() {
    for (const auto& [name, window] : m_windows) {
        // Only the flags: the screen of a window not yet retired may be gone.
        if (!window->isVisible() || window->windowFlags().testFlag(Qt::FramelessWindowHint) ||
            window->windowHandle() == nullptr) {
            continue;
        }
        if (const QMargins margins = window->windowHandle()->frameMargins(); !margins.isNull()) {
            m_frameMargins = margins;
            return;
        }
    }
}

// Places a window, about to be shown, by where its frame stands. The window's own place is set, not its
// frame's, and always set, a kept window's too: Qt places a frame by the frame it last knew of the window,
// and left to itself it asks the manager to put a frame where the window stood, so that under a manager
// that takes the place so (metacity) a window shown again stood higher by its title bar at every show.
// The frame's size is only ever the one the manager reported round a shown window (_NET_FRAME_EXTENTS).
// First the window is kept inside the screen's free area, frame and all, its page scrolling if its screen
// is larger: a player reaches every control, and the title bar.
void ScreenView::place(ScreenWindow& window, bool built) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QMargins margins = window.form().titleBar() ? m_frameMargins : QMargins();
    if (screen != nullptr && platformStacks()) {
        window.fitInto(freeArea(*screen).size().shrunkBy(margins));
    }
    const WindowFrame& frame = windowFrame(window.screenName());
    if (!built && frame.placement == Placement::Kept) {
        if (const auto left = m_leftAt.find(window.screenName()); left != m_leftAt.end()) {
            setPlace(window, left->second);
            m_placedAt[window.screenName()] = left->second;
        }
        return;
    }
    if (screen == nullptr) {
        return;
    }
    const QRect room = freeArea(*screen);
    const QSize framed = window.size().grownBy(margins);
    const auto put = [this, &window, &margins](QPoint frameAt) {
        const QPoint at = frameAt + QPoint(margins.left(), margins.top());
        setPlace(window, at);
        m_placedAt[window.screenName()] = at;
    };
    if (frame.placement == Placement::BesideOpener) {
        const auto opener = m_openers.find(window.screenName());
        const ScreenWindow* by = opener == m_openers.end() ? nullptr : this->window(opener->second);
        if (by != nullptr && by != &window) {
            // The screens placed so take turns: the first two to the right of their opener, one under the
            // other, the next two to its left; each keeps its place whichever are open.
            int slot = 0;
            for (const WindowFrame& row : kWindowFrames) {
                if (row.screen == window.screenName()) {
                    break;
                }
                slot += row.placement == Placement::BesideOpener ? 1 : 0;
            }
            // The opener's frame is the frame every window of the game is given, round the place the opener
            // stands at: its own frame may not be known yet (the records opened a moment before), when Qt's
            // frame geometry is only the window's own. Until the opener is first drawn, its place as Qt
            // knows it may be the manager's passing one (its frame made at the screen's corner before it
            // is moved): the place the view gave it counts then.
            QPoint at = by->geometry().topLeft();
            if (const auto given = m_placedAt.find(by->screenName());
                given != m_placedAt.end() && m_drawn.count(by->screenName()) == 0) {
                at = given->second;
            }
            const QRect beside =
                QRect(at, by->size()).marginsAdded(by->form().titleBar() ? m_frameMargins : QMargins());
            // The frames are rounded into the server's pixels: the rounding pixel between them keeps the one
            // from standing over the other.
            const int gap = roundingPixel(window.devicePixelRatioF());
            const int left = slot < 2 ? beside.right() + 1 + gap : beside.left() - framed.width() - gap;
            const int top = beside.top() + (slot % 2) * framed.height();
            put(QPoint(std::clamp(left, room.left(), std::max(room.left(), room.right() + 1 - framed.width())),
                       std::clamp(top, room.top(), std::max(room.top(), room.bottom() + 1 - framed.height()))));
            return;
        }
    }
    // Built, or placed by its design at every show: in the middle of the screen's free area, frame and
    // all, which it fits inside (fitInto() above).
    QRect centred(QPoint(), framed);
    centred.moveCenter(room.center());
    put(centred.topLeft());
}

// A window shown again at once, before the manager has quite let it go, is framed where its old frame stood
// (metacity keeps the place it moved the let-go window to, over the one asked for): once, it is put back
// where it was placed. Only a window standing exactly where its frame should, by the frame the manager
// reports, is moved; any other move is the manager's or the player's to make.
void ScreenView::placeAgainIfFramedOver(ScreenWindow& window) {
    const auto placed = m_placedAt.find(window.screenName());
    if (placed == m_placedAt.end() || !window.isVisible() || window.windowHandle() == nullptr) {
        return;
    }
    const QMargins margins = window.windowHandle()->frameMargins();
    if (margins.isNull() || window.geometry().topLeft() != placed->second - QPoint(margins.left(), margins.top())) {
        return;
    }
    const QPoint at = placed->second;
    m_placedAt.erase(placed);
    setPlace(window, at);
}

// The first window with a title bar is fitted and placed before any frame is known, as if it had none: one
// as tall as the free area then stood taller than that by its frame, its title bar off the screen. Once
// the manager has framed it, it is fitted and placed again by that frame, which every window after it gets.
void ScreenView::placeOnceFramed(ScreenWindow& window) {
    if (!window.isVisible() || window.windowHandle() == nullptr || !window.form().titleBar()) {
        return;
    }
    const QMargins margins = window.windowHandle()->frameMargins();
    if (margins.isNull()) {
        return;
    }
    m_frameMargins = margins;
    place(window, true);
}

ScreenWindow* ScreenView::attention(const ScreenWindow& window) const {
    ScreenWindow* best = nullptr;
    auto rank = [this](const ScreenWindow* candidate) {
        return std::pair(candidate->isEnabled(), m_registry.shownOrder(candidate->form()));
    };
    for (const auto& [name, candidate] : m_windows) {
        bool belongs = false;
        for (const ScreenWindow* up = candidate->owner(); up != nullptr && !belongs; up = up->owner()) {
            belongs = up == &window;
        }
        if (belongs && (best == nullptr || rank(candidate) > rank(best))) {
            best = candidate;
        }
    }
    return best;
}

void ScreenView::bringForward(ScreenWindow& window) {
    const auto forward = [](QWidget& widget) {
        if (platformStacks()) {
            widget.raise();
        }
        widget.activateWindow();
    };
    // A message box waiting for its answer holds every window.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        forward(*modal);
        return;
    }
    if (window.isEnabled()) {
        return;
    }
    if (ScreenWindow* target = attention(window)) {
        forward(*target);
    }
}

QWidget* ScreenView::promptOwner() const {
    std::set<std::string, std::less<>> seen;
    for (std::string at = m_actors.empty() ? std::string() : m_actors.back(); !at.empty() && seen.insert(at).second;) {
        if (ScreenWindow* found = window(at)) {
            return found;
        }
        auto opener = m_openers.find(at);
        at = opener == m_openers.end() ? std::string() : opener->second;
    }
    const std::vector<ScreenWindow*> shown = windows();
    return shown.empty() ? nullptr : shown.back();
}

void ScreenView::syncTimers() {
    if (!m_options.runTimers) {
        return;
    }
    std::set<std::string, std::less<>> live;
    for (forms::Form* form : m_registry.liveForms()) {
        live.insert(form->name());
        auto& [seenForm, seenRevision] = m_timerRevisions[form->name()];
        if (seenForm == form && seenRevision == form->revision()) {
            continue;
        }
        seenForm = form;
        seenRevision = form->revision();
        for (forms::Control* control : form->controls()) {
            if (control->kind() != forms::ControlKind::Timer) {
                continue;
            }
            const auto& model = forms::as<forms::Timer>(*control);
            TimerSlot& slot = m_timers[{form->name(), control->name()}];
            slot.form = form;
            if (slot.timer == nullptr) {
                slot.timer = new QTimer(this);
                slot.timer->setTimerType(Qt::PreciseTimer);
                const std::string screen = form->name();
                const std::string name = control->name();
                QObject::connect(slot.timer, &QTimer::timeout, this, [this, screen, name] {
                    // Held back while a handler (or a prompt of one) runs, so handlers never nest.
                    if (m_registry.busy() || m_acting > 0 || m_finished) {
                        return;
                    }
                    act(
                        screen, [this, screen, name] { return forms::input::tick(m_registry, screen, name); },
                        forms::input::Cause::Clock);
                });
            }
            const int interval = std::max(model.interval(), kShortestTimerInterval);
            if (slot.timer->interval() != interval) {
                slot.timer->setInterval(interval);
            }
            const bool running = forms::input::runs(model);
            if (running && !slot.timer->isActive()) {
                slot.timer->start();
            } else if (!running && slot.timer->isActive()) {
                slot.timer->stop();
            }
        }
    }
    // A timer stops with its screen: a screen gone, or created anew, drops the old one's timers.
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        const forms::Form* current = m_registry.find(it->first.first);
        if (current == nullptr || current != it->second.form) {
            it->second.timer->stop();
            m_retired.emplace_back(it->second.timer);
            it = m_timers.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_timerRevisions.begin(); it != m_timerRevisions.end();) {
        it = live.find(it->first) == live.end() ? m_timerRevisions.erase(it) : std::next(it);
    }
}

void ScreenView::retireWindow(const std::string& screen) {
    auto found = m_windows.find(screen);
    if (found == m_windows.end()) {
        return;
    }
    ScreenWindow* window = found->second;
    m_windows.erase(found);
    m_placedAt.erase(screen);
    m_drawn.erase(screen);
    // A widget of this window may be the one whose signal is running, so deletion waits for purge().
    window->allowClose();
    window->hide();
    m_retired.emplace_back(window);
}

// A window whose screen is no longer shown waits, hidden, for the next screen of its name. It draws
// no screen meanwhile (the one it drew may be gone): only takeUpWindow() binds it again.
void ScreenView::keepWindow(const std::string& screen) {
    auto found = m_windows.find(screen);
    if (found == m_windows.end()) {
        return;
    }
    ScreenWindow* window = found->second;
    m_windows.erase(found);
    // Qt has the window's place from the server, where the manager put it or the player dragged it.
    if (window->isVisible()) {
        m_leftAt[screen] = window->geometry().topLeft();
    }
    m_placedAt.erase(screen);
    m_drawn.erase(screen);
    window->hide();
    auto [kept, added] = m_kept.emplace(screen, window);
    VELTRICK_ASSERT(added);
}

ScreenWindow* ScreenView::takeUpWindow(forms::Form& form) {
    auto found = m_kept.find(form.name());
    if (found == m_kept.end()) {
        return nullptr;
    }
    ScreenWindow* window = found->second;
    m_kept.erase(found);
    window->rebind(form);
    return window;
}

void ScreenView::closeEverything() {
    std::vector<std::string> names;
    for (const auto& [name, window] : m_windows) {
        names.push_back(name);
    }
    for (const std::string& name : names) {
        retireWindow(name);
    }
    // The kept windows go with the rest.
    for (auto& [name, window] : m_kept) {
        window->allowClose();
        m_retired.emplace_back(window);
    }
    m_kept.clear();
    for (auto& [key, slot] : m_timers) {
        slot.timer->stop();
        m_retired.emplace_back(slot.timer);
    }
    m_timers.clear();
    m_timerRevisions.clear();
}

void ScreenView::handOver() {
    m_options = ViewOptions{};
    syncTimers();
}

void ScreenView::end() {
    closeEverything();
    if (m_finished) {
        return;
    }
    m_finished = true;
    if (m_options.quitOnEnd) {
        QCoreApplication::exit(m_exitCode);
    }
}

void ScreenView::fail(const std::string& message) {
    m_finished = true;
    m_exitCode = 1;
    for (auto& [key, slot] : m_timers) {
        slot.timer->stop();
    }
    if (m_options.reportError) {
        m_options.reportError(message);
    } else {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Veltrick"), QString::fromStdString(message),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    closeEverything();
    if (m_options.quitOnEnd) {
        QCoreApplication::exit(m_exitCode);
    }
}

void ScreenView::act(const std::string& screen, const std::function<std::string()>& action,
                     forms::input::Cause cause) {
    if (m_finished) {
        return;
    }
    try {
        // A refusal needs no word: the widget it came from is put back in step in perform().
        perform(screen, [&action] { action(); }, cause);
    } catch (const std::exception& error) {
        fail(error.what());
    } catch (...) {
        fail("An unexpected error stopped the game.");
    }
}

void ScreenView::perform(const std::string& screen, const std::function<void()>& action,
                         forms::input::Cause cause) {
    const ScreenWindow* acted = window(screen);
    const std::uint64_t fullSyncsBefore = acted != nullptr ? acted->fullSyncs() : 0;
    {
        ++m_acting;
        m_actors.push_back(screen);
        struct Leave {
            ScreenView& view;
            ~Leave() {
                view.m_actors.pop_back();
                --view.m_acting;
            }
        } leave{*this};
        action();
    }
    sync();
    // A window built or fully synced since the action began is in step already.
    ScreenWindow* window = this->window(screen);
    if (window != nullptr && (window != acted || window->fullSyncs() == fullSyncsBefore)) {
        const Stopwatch stopwatch(m_syncTime);
        window->restoreInput();
    }
    // What the act changed is told once the windows stand as it left them.
    for (ScreenWindow* shown : windows()) {
        shown->tellChanges(cause == forms::input::Cause::Player);
    }
    afterAction();
}

void ScreenView::run(const std::function<void()>& work) {
    act({}, [&work] {
        work();
        return std::string();
    });
}

void ScreenView::requestClose(const std::string& screen) {
    const std::string command(windowFrame(screen).closeCommand);
    // Never inside a running handler: a message box of it holds every window anyway.
    if (command.empty() || m_finished || m_acting > 0 || m_registry.busy()) {
        return;
    }
    act(screen, [this, screen, command] { return forms::input::click(m_registry, screen, command); });
}

void ScreenView::afterAction() {
    if (m_acting == 0) {
        QTimer::singleShot(0, this, [this] { purge(); });
    }
}

void ScreenView::purge() {
    if (m_acting > 0 || m_registry.busy()) {
        return;
    }
    std::vector<QPointer<QObject>> retired;
    retired.swap(m_retired);
    for (const QPointer<QObject>& object : retired) {
        delete object.data();
    }
}

ScreenWindow* ScreenView::window(std::string_view screen) const {
    auto found = m_windows.find(screen);
    return found == m_windows.end() ? nullptr : found->second;
}

QWidget* ScreenView::widget(std::string_view screen, std::string_view control) const {
    ScreenWindow* found = window(screen);
    return found == nullptr ? nullptr : found->widgetFor(control);
}

std::vector<ScreenWindow*> ScreenView::windows() const {
    std::vector<ScreenWindow*> result;
    for (const auto& [name, window] : m_windows) {
        result.push_back(window);
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const ScreenWindow* a, const ScreenWindow* b) { return a->stackedAt < b->stackedAt; });
    return result;
}

int ScreenView::snap(const std::filesystem::path& folder, const std::string& name) const {
    int saved = 0;
    for (ScreenWindow* window : windows()) {
        const std::filesystem::path file = folder / (name + "-" + window->screenName() + ".png");
        if (window->grab().save(QString::fromStdString(file.string()), "PNG")) {
            ++saved;
        }
    }
    return saved;
}

ScreenWindow* ScreenView::managedWindow(QObject* object) const {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    auto* window = dynamic_cast<ScreenWindow*>(widget->window());
    if (window == nullptr) {
        return nullptr;
    }
    auto found = m_windows.find(window->screenName());
    return found != m_windows.end() && found->second == window ? window : nullptr;
}

ScreenWindow* ScreenView::windowOfHandle(QObject* object) const {
    for (const auto& [name, window] : m_windows) {
        if (window == object || (window->windowHandle() != nullptr && window->windowHandle() == object)) {
            return window;
        }
    }
    return nullptr;
}

bool ScreenView::eventFilter(QObject* watched, QEvent* event) {
    // A window is drawn once the manager has framed and placed it; the first frame shows with it.
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
        if (ScreenWindow* window = windowOfHandle(watched); window != nullptr && window->isVisible()) {
            m_drawn.insert(window->screenName());
            if (m_frameMargins.isNull()) {
                placeOnceFramed(*window);
            }
        }
        return false;
    }
    if (event->type() == QEvent::Move) {
        if (ScreenWindow* window = watched->isWidgetType() ? windowOfHandle(watched) : nullptr) {
            placeAgainIfFramedOver(*window);
        }
        return false;
    }
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        if (auto* shown = static_cast<QWidget*>(watched);
            shown->isWindow() && (shown->windowType() == Qt::Window || shown->windowType() == Qt::Dialog)) {
            m_lastShown = shown;
        }
        return false;
    }
    // A key held down in a window the player has left acts there no more, unless the window has the
    // keyboard back as it comes up (holdUntilReleased()).
    if ((event->type() == QEvent::WindowDeactivate || event->type() == QEvent::WindowActivate) && m_held &&
        watched == m_held->window) {
        m_held->left = event->type() == QEvent::WindowDeactivate;
    }
    if (event->type() == QEvent::WindowDeactivate) {
        return false;
    }
    // A click on, or the activation of, a window whose screen waits for another hands the player on to
    // that one, once the window manager has done its own part.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::WindowActivate) {
        ScreenWindow* window = watched->isWindowType() || watched->isWidgetType() ? windowOfHandle(watched) : nullptr;
        if (window != nullptr && !window->isEnabled()) {
            QTimer::singleShot(0, this, [this, screen = window->screenName()] {
                if (ScreenWindow* still = this->window(screen)) {
                    bringForward(*still);
                }
            });
        }
        return false;
    }
    if (event->type() == QEvent::KeyRelease && !m_forwardingKey) {
        releaseHeld(watched, static_cast<const QKeyEvent&>(*event));
        return false;
    }
    if (m_forwardingKey || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)) {
        return false;
    }
    ScreenWindow* window = managedWindow(watched);
    if (window == nullptr) {
        return event->type() == QEvent::KeyPress && holdDialogKey(watched, static_cast<const QKeyEvent&>(*event));
    }
    return handleKey(*window, watched, event);
}

// An editable list offering a completion shows it in its box ("Vic" shown as "Victoria", the rest
// selected) while the screen holds only what was typed. Enter takes the completion as the box's text
// first, as leaving the box does, so the default button sees what the player sees.
void ScreenView::takeCompletion(const ScreenWindow& window) {
    // The list holds the focus and hands the keys to its box; the box may hold it itself.
    QWidget* focus = QApplication::focusWidget();
    auto* combo = qobject_cast<QComboBox*>(focus);
    if (combo == nullptr && focus != nullptr) {
        combo = qobject_cast<QComboBox*>(focus->parentWidget());
    }
    if (combo == nullptr || combo->lineEdit() == nullptr || combo->window() != &window ||
        window.widgetFor(combo->objectName().toStdString()) != combo) {
        return;
    }
    const QLineEdit* edit = combo->lineEdit();
    const std::string screen = window.screenName();
    const std::string list = combo->objectName().toStdString();
    const std::string shown = edit->text().toStdString();
    const forms::Form* form = m_registry.find(screen);
    const forms::Control* control = form == nullptr ? nullptr : form->findField(list);
    if (control == nullptr || control->kind() != forms::ControlKind::ChoiceList ||
        forms::as<forms::ChoiceList>(*control).text() == shown) {
        return;
    }
    act(screen, [this, screen, list, shown] { return forms::input::type(m_registry, screen, list, shown); });
}

// A key that opens or closes a window acts as it is released, as Space does on a button: Enter, Escape and an access
// key; a character's key on a screen that sees the keys first (the career screen's command letters, any key that puts a
// story down); Enter and Escape in a dialog of the platform's the game opens (a message, the Open dialog). A screen
// reader that reads the keys beside the game, as Orca 47 and later do under X11, takes the key down while the window it
// was pressed in is still the active one, and echoes it there; acted on as it went down, the key came to Orca only once
// the next window was up, and Orca cut that window's name short and took its focused control without a word. A key held
// down acts once (KeyRepeats keeps the platform's repeats away). A key pressed while another is held lets the first act
// at once, in the order pressed; a release that never comes to the window (a prompt come up meanwhile, another program
// given the keyboard) acts on nothing, and one that comes after the window lost the keyboard acts only if it has it
// back (a window manager on a busy machine can take it a moment, as it tidies up after a window closed, while the
// player holds the key down on the window he sees in front). But a key pressed as a window the game has shown comes up,
// before the window manager has made it the active one, is meant for that window, as the player sees it appear:
// released there, it acts there.
void ScreenView::holdUntilReleased(QWidget& window, const QKeyEvent& key, std::function<void()> action) {
    if (std::optional<HeldKey> earlier = std::exchange(m_held, std::nullopt);
        earlier && earlier->window != nullptr && !earlier->left) {
        earlier->action();
    }
    QWidget* comingUp = m_lastShown != nullptr && m_lastShown != &window && m_lastShown->isVisible() &&
                                !m_lastShown->isActiveWindow()
                            ? m_lastShown.data()
                            : nullptr;
    m_held = HeldKey{key.key(), QPointer<QWidget>(&window), std::move(action), QPointer<QWidget>(comingUp),
                     std::shared_ptr<QKeyEvent>(key.clone())};
}

// The release goes on to the widget in focus after the held key has acted, so that a key handed on to a
// control as it is released (a button's Space on the career screen) comes to it down, then up.
void ScreenView::releaseHeld(QObject* receiver, const QKeyEvent& key) {
    // Qt hands the key to the native window before the widget in focus: the widget's is the one to take.
    if (!m_held || key.key() != m_held->key || key.isAutoRepeat() || !receiver->isWidgetType()) {
        return;
    }
    const HeldKey held = *std::exchange(m_held, std::nullopt);
    const QWidget* window = static_cast<QWidget*>(receiver)->window();
    if (held.window != nullptr && !held.left && window == held.window) {
        held.action();
    } else if (held.comingUp != nullptr && window == held.comingUp) {
        // The key goes down afresh where it came up, and then acts as it does in that window.
        const std::unique_ptr<QKeyEvent> press(held.press->clone());
        m_repeats.send(*receiver, *press);
        if (m_held && m_held->key == key.key()) {
            std::exchange(m_held, std::nullopt)->action();
        }
    }
}

// Enter or Escape in a dialog of the platform's the game has open: held, then handed to the dialog as it
// is released.
bool ScreenView::holdDialogKey(QObject* receiver, const QKeyEvent& key) {
    QWidget* dialog = QApplication::activeModalWidget();
    const bool closes = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape;
    if (dialog == nullptr || !closes || !receiver->isWidgetType() ||
        static_cast<QWidget*>(receiver)->window() != dialog || key.isAutoRepeat()) {
        return false;
    }
    std::shared_ptr<QKeyEvent> press(key.clone());
    holdUntilReleased(*dialog, key, [this, target = QPointer<QObject>(receiver), press] {
        if (target != nullptr) {
            forwardKey(*target, *press);
        }
    });
    return true;
}

bool ScreenView::handleKey(ScreenWindow& window, QObject* receiver, QEvent* event) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Access letters belong to the screen: taking the override keeps Qt's own mnemonics out of it,
        // and the key then comes as a key press.
        if (isAccessKey(key)) {
            event->accept();
            return true;
        }
        return false;
    }
    const forms::Form* form = m_registry.find(window.screenName());
    const bool preview = form != nullptr && form->keyPreview();
    const int code = characterCode(key);
    // Tab, the arrows and the like move about the window at once, and repeat while held.
    if (!isAccessKey(key) && code != forms::kKeyEnter && code != forms::kKeyEscape && (!preview || code == 0)) {
        if (preview) {
            keyActs(window, receiver, key);
        }
        return preview;
    }
    std::shared_ptr<QKeyEvent> press(key.clone());
    holdUntilReleased(window, key, [this, shown = QPointer<ScreenWindow>(&window), target = QPointer<QObject>(receiver),
                                    press] {
        if (shown != nullptr && target != nullptr && managedWindow(target) == shown) {
            keyActs(*shown, target, *press);
        }
    });
    return true;
}

// What a key the screen takes does: as it is released, or at once for a key that only moves about a screen
// that sees the keys first.
void ScreenView::keyActs(ScreenWindow& window, QObject* receiver, const QKeyEvent& key) {
    const std::string screen = window.screenName();
    if (isAccessKey(key)) {
        const char letter = static_cast<char>(std::tolower(key.key()));
        act(screen, [this, screen, letter] { return forms::input::accessKey(m_registry, screen, letter); });
        return;
    }
    const forms::Form* form = m_registry.find(screen);
    const bool preview = form != nullptr && form->keyPreview();
    const int code = characterCode(key);
    if (preview) {
        if (const int keyCode = platformKeyCode(key.key()); keyCode != 0) {
            const int shift = platformShift(key.modifiers());
            act(screen, [this, screen, keyCode, shift] {
                return forms::input::keyDown(m_registry, screen, keyCode, shift);
            });
        }
    }
    if (code == forms::kKeyEnter) {
        // A control that Enter presses holds the focus (a grid's row, a label standing for a command): Enter
        // is its press, in place of the default button's.
        if (auto* pressed = dynamic_cast<PressedByKeys*>(receiver); pressed != nullptr && pressed->pressedByKeys()) {
            pressed->pressByKey();
            return;
        }
        takeCompletion(window);
        // A button holding the focus stands in for the default button while it holds it, as on the
        // platform: Enter on Finish presses Finish.
        if (auto* button = qobject_cast<QPushButton*>(receiver);
            button != nullptr && window.widgetFor(button->objectName().toStdString()) == button) {
            const std::string name = button->objectName().toStdString();
            act(screen, [this, screen, name] { return forms::input::click(m_registry, screen, name); });
            return;
        }
    }
    if (code == forms::kKeyEnter || code == forms::kKeyEscape) {
        act(screen, [this, screen, code] { return forms::input::keyPress(m_registry, screen, code); });
        return;
    }
    if (!preview) {
        return;
    }
    if (code != 0) {
        act(screen, [this, screen, code] { return forms::input::keyPress(m_registry, screen, code); });
    }
    // The screen has seen the key; the focused control gets it now, unless the game has ended meanwhile.
    // Sent afresh rather than passed on, so the screen does not see it again on its way up the parents.
    QPointer<QObject> target = receiver;
    if (!m_finished && target != nullptr) {
        std::unique_ptr<QKeyEvent> copy(key.clone());
        forwardKey(*target, *copy);
    }
}

// Sends a key to a control afresh, past the view's own handling of keys.
void ScreenView::forwardKey(QObject& target, QKeyEvent& key) {
    m_forwardingKey = true;
    m_repeats.send(target, key);
    m_forwardingKey = false;
}

}  // namespace gui
