// The platform's repeats of a key held down, kept from the windows so that a key that acts acts once a hold.
#include "gui/keyRepeats.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

namespace gui {

namespace {

// Whether the widget in focus takes typed text, whose keys repeat as they do in any program.
bool takesText(const QWidget* focus) {
    if (focus == nullptr) {
        return false;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(focus)) {
        return combo->isEditable();
    }
    return qobject_cast<const QLineEdit*>(focus) != nullptr || qobject_cast<const QAbstractSpinBox*>(focus) != nullptr ||
           qobject_cast<const QTextEdit*>(focus) != nullptr || qobject_cast<const QPlainTextEdit*>(focus) != nullptr;
}

// Whether a key just pressed acts once however long it is held. The keys that move about a window, the
// modifiers, and a character typed into a text repeat; everything else presses, picks or runs something.
bool actsOnce(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_unknown:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    return (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != 0 || !takesText(QApplication::focusWidget());
}

// One key of the keyboard, whatever it gives with Shift: the platform's scan code where there is one.
int identity(const QKeyEvent& key) {
    return key.nativeScanCode() != 0 ? static_cast<int>(key.nativeScanCode()) : -key.key();
}

}  // namespace

bool KeyRepeats::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::ApplicationDeactivate) {
        // A key that comes up in another program never comes up here: its next press here is a new one.
        m_holds.clear();
        return false;
    }
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || event == m_sending) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const Seen seen{event, event->type(), identity(key), key.timestamp(), key.isAutoRepeat(), false};
    if (seen.event == m_seen.event && seen.type == m_seen.type && seen.id == m_seen.id && seen.time == m_seen.time &&
        seen.autoRepeat == m_seen.autoRepeat) {
        return m_seen.repeat;
    }
    m_seen = seen;
    m_seen.repeat = isRepeat(key);
    return m_seen.repeat;
}

// Under X11 the server repeats a key held down as a release and a new press, both stamped with the
// moment it made them. Qt marks the pair as a repeat only when it finds the press already queued behind
// the release, and on a busy machine it often is not yet there: the pair then looks like the player's own
// key coming up and going down again, and each acted, so that Enter held on one window went on to press
// the default buttons of the windows it opened. The times on the events tell the pair apart wherever it
// lands: a press of a key stamped at the moment of its last release (a few milliseconds apart on a loaded
// server, where no finger lifts a key and strikes it again) is a repeat's, and so is one Qt marks. Such a
// press, and every release and press of the key after it until it is pressed afresh, reach no window.
// Whether a release that Qt has not marked is the last cannot be known as it comes, and holding it back
// to see would delay every key: it goes on, and the key acts then, once. So a key held past the
// keyboard's repeat delay acts as it comes up where Qt marks its repeats, and otherwise as they begin. A
// second press with no release between is no sign of a repeat: a release can be lost with the window it
// came to. An event with no time (one a program makes up) is never taken for a repeat's. The time a key
// last came up outlives its hold: when a window closes under a held key, the program can be left a moment
// with no active window (the next one waits for the window manager), which ends every hold, while the
// server's pairs go on coming; paired by their times, they act on nothing in the window that comes up.
bool KeyRepeats::isRepeat(const QKeyEvent& key) {
    const int id = identity(key);
    const std::uint64_t time = key.timestamp();
    auto found = m_holds.find(id);
    if (key.type() == QEvent::KeyPress) {
        const auto released = m_releasedAt.find(id);
        const bool paired = released != m_releasedAt.end() && time != 0 && time >= released->second &&
                            time - released->second <= kPairedWithinMs;
        if (paired || key.isAutoRepeat()) {
            // A repeat of a key first pressed before the program had the keyboard is one too.
            return found != m_holds.end() || actsOnce(key);
        }
        if (actsOnce(key)) {
            m_holds[id] = Hold{};
        } else if (found != m_holds.end()) {
            m_holds.erase(found);
        }
        return false;
    }
    if (time != 0) {
        m_releasedAt[id] = time;
    }
    // A key that moves or types, or one whose press went to another program.
    if (found == m_holds.end()) {
        return false;
    }
    Hold& hold = found->second;
    if (key.isAutoRepeat() || hold.released) {
        return true;
    }
    hold.released = true;
    return false;
}

void KeyRepeats::send(QObject& target, QKeyEvent& key) {
    const QEvent* outer = std::exchange(m_sending, &key);
    QCoreApplication::sendEvent(&target, &key);
    m_sending = outer;
}

}  // namespace gui
