// The platform's repeats of a key held down, kept from the windows so that a key that acts acts once a hold.
#pragma once

#include <QObject>

#include <cstdint>
#include <map>

class QKeyEvent;

namespace gui {

// Watches every key of the program, ahead of everything else that does, and keeps the repeats of a key
// held down from the program's windows, where the key acts as it goes down or comes up (Enter, Escape,
// Space, a letter that is a command): such a key acts once for each time it is pressed, however long it
// is held. Keys that move (Tab, the arrows, Page Up and Down, Home, End) and keys typed into a text go on
// repeating as the platform has them.
class KeyRepeats : public QObject {
public:
    // How far apart, by the events' own times, a repeat's release and press may be stamped.
    static constexpr std::uint64_t kPairedWithinMs = 5;

    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Sends a key the program hands on itself (a key held until it came up, sent to the control it was
    // pressed on), which is no repeat and no press of the player's.
    void send(QObject& target, QKeyEvent& key);

private:
    bool isRepeat(const QKeyEvent& key);

    // A key that acts once a hold, by its identity (the platform's scan code where there is one), from
    // its first press until it is pressed afresh.
    struct Hold {
        // Whether a release of it has gone on to the windows: the hold has acted.
        bool released = false;
    };
    std::map<int, Hold> m_holds;
    // The time each key last came up, by its identity, kept when the program loses the keyboard: a window
    // closing can leave the program a moment without one while the server's repeats go on.
    std::map<int, std::uint64_t> m_releasedAt;
    // The key the program sends itself, and the last key event looked at with what was decided: Qt hands
    // one event to the native window, the control in focus and each parent in turn.
    const QEvent* m_sending = nullptr;
    struct Seen {
        const QEvent* event = nullptr;
        int type = 0;
        int id = 0;
        std::uint64_t time = 0;
        bool autoRepeat = false;
        bool repeat = false;
    };
    Seen m_seen;
};

}  // namespace gui
