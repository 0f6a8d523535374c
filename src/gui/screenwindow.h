// One screen's window: its widgets built from the screen's controls and brought up to date from them.
#pragma once

#include "forms/form.h"
#include "gui/accessibility.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QScrollArea;

namespace forms {
class Control;
}

namespace gui {

class CaptionBar;
class ScreenView;

class ScreenWindow : public QWidget {
public:
    ScreenWindow(ScreenView& view, forms::Form& form);
    ~ScreenWindow() override;
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;

    // The screen drawn; valid only while it is live, which the view checks before every use.
    forms::Form& form() const { return *m_form; }
    // For telling a screen created anew from the one drawn, without touching either.
    const forms::Form* formAddress() const { return m_form; }
    const std::string& screenName() const { return m_screen; }
    // Brings the window up to date: unless forced, only the widgets whose controls moved since the last
    // time (a container that moved brings all of its screen's widgets). A forced sync redoes every widget.
    void sync(bool force);
    // Draws another screen object of the same name: the screen created again after it was destroyed
    // (the round, the match and the purchases each week), or shown again. Its controls are the same
    // list, so each widget is bound to its new control and every one is synced anew; the owner is set
    // again by the view, as for a window just built.
    void rebind(forms::Form& form);
    // Puts the widgets a player types, picks or drags in back in step with their controls: what a
    // player did that the screen refused, or did not take, is undone.
    void restoreInput();
    // How many times every widget was synced; the view skips restoreInput() after a full sync.
    std::uint64_t fullSyncs() const { return m_fullSyncs; }
    // The widget drawing a control, or null (timers have none).
    QWidget* widgetFor(std::string_view control) const;
    // Keeps the window inside the room the screen has for it: its free area less the frame the window
    // manager puts round it. A screen larger than that room is shown in a window of the room's size whose
    // page scrolls, the control holding the focus always in view; one that fits stays as it is drawn. An
    // invalid size sets no limit.
    void fitInto(QSize room);

    // How recently the screen was shown when the view last stacked this window.
    std::uint64_t stackedAt = 0;
    // When the window was opened, counted by the view: a window is owned only by one opened before it.
    std::uint64_t openedAt = 0;
    // The window this one belongs to, kept above it by the window manager; null for one that stands alone.
    ScreenWindow* owner() const { return m_owner.data(); }
    // True when the window, shown, was mapped anew for a new owner (the window manager reads the owner
    // only when a window is mapped), which leaves it above the windows mapped before it.
    bool setOwner(ScreenWindow* owner);
    // Tells a screen reader what the game changed on the window since it last told: at once after a
    // player's act, and after a tick of a timer only once the tick hands a control back or takes one away
    // (the quarter's end), so the match clock does not talk over every minute.
    void tellChanges(bool playerActed);
    // The label naming what the window shows, read with its name; null where the screen has none.
    const CaptionLabel* heading() const;
    // Gives a screen reader that has just started listening what the window makes only for one: its
    // controls' names and its tables' rows read whole.
    void readyForScreenReader();
    // Lets the view close the window; a close from the window frame is otherwise refused.
    void allowClose() { m_closing = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Binding {
        forms::Control* control;
        QWidget* widget;
        std::optional<forms::Font> font;
        // The control's revision when its widget was last synced.
        std::optional<std::uint64_t> seen;
    };
    QWidget* makeWidget(forms::Control& control);
    void syncControl(Binding& binding);
    void syncFont(Binding& binding);
    void syncGeometry(const Binding& binding);
    void syncSize();
    void takeIntoScroller();
    void orderTabs();
    bool usableStop(const QWidget* stop) const;
    void focusFirstStop();
    QWidget* stopHolding(QWidget* widget) const;
    QWidget* focusedStop() const;
    void keepFocus();
    void noteFocusMove(QWidget* now);
    void nameControls();

    ScreenView& m_view;
    forms::Form* m_form;
    std::string m_screen;
    std::vector<Binding> m_bindings;
    std::optional<std::uint64_t> m_revision;
    std::uint64_t m_fullSyncs = 0;
    bool m_closing = false;
    // The room the window is kept inside (fitInto()), and, once its screen has not fitted there, the
    // scrolling area that holds the page its controls stand on.
    QSize m_room;
    QScrollArea* m_scroller = nullptr;
    QWidget* m_page = nullptr;
    QPointer<ScreenWindow> m_owner;
    // The controls Tab takes, in order.
    std::vector<QPointer<QWidget>> m_stops;
    // The control that last held the window's focus, where the focus goes on from when the game disables
    // or hides it.
    QPointer<QWidget> m_focusAt;
    // The control the game took the focus from by disabling or hiding it, and the one the focus went on to:
    // the first gets the focus back when it is usable again, unless the player has moved the focus since.
    QPointer<QWidget> m_focusTakenFrom;
    QPointer<QWidget> m_focusGivenTo;
    // While the view itself places the focus (or Qt moves it off a control the sync disables or hides), a
    // move of the focus is not the player's.
    bool m_placingFocus = false;
    // Told of every move of the application's focus; let go before the widgets go, whose going moves it.
    QMetaObject::Connection m_focusWatch;
    bool m_ownerSet = false;
    // Where each control's accessible name comes from, planned once a screen reader listens.
    std::vector<NameSource> m_names;
    QPointer<CaptionLabel> m_heading;
    bool m_namesPlanned = false;
    // While a sync that is not forced runs with a screen reader listening, the labels it changes are
    // noted, told once the act is done.
    bool m_noting = false;
    // The labels changed and not yet told, with what each now shows; and whether a control a player uses
    // became usable or unusable meanwhile.
    std::vector<QPointer<CaptionLabel>> m_changed;
    bool m_usableMoved = false;
    // The bars whose figure changed and is not yet told: told once the window is usable again, as the
    // player comes back to it (the gear and the body worn in a round, under which the career screen stood
    // disabled).
    std::vector<QPointer<CaptionBar>> m_barsChanged;
    // The button holding the focus that the game gave a new caption, not yet told (the camp's Begin Camp
    // becomes Next Session): a screen reader says nothing of a name changed under the focus.
    QPointer<QWidget> m_focusRenamed;
};

}  // namespace gui
