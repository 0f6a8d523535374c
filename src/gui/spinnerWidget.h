// The up-down spinner of the designs.
#pragma once

#include "forms/input.h"
#include "gui/captionLabel.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QToolButton;

namespace gui {

// The up-down spinner: two arrow buttons, up and down (or right and left when laid out wide), that
// step the value; holding one repeats. It takes the focus by Tab, so a player without a mouse can choose
// units: Up and Right (and Page Up) press the up arrow, Down and Left (and Page Down) the down arrow, one
// press each, as a click does (the spinners' large step is their small step). While it holds the focus
// both arrows wear the focus mark.
class SpinnerWidget : public QWidget {
public:
    explicit SpinnerWidget(QWidget* parent);
    // Told which arrow was pressed: up (or right) or down (or left).
    std::function<void(forms::input::Step)> onStep;
    // The figure the spinner changes, beside it on its row: what a screen reader reads as its value.
    QPointer<CaptionLabel> figure;
    // Lays the arrows out for the current size.
    void arrange();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace gui
