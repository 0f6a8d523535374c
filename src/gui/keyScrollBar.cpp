// The scroll bar's keys and focus mark.
#include "gui/keyScrollBar.h"

#include "gui/look.h"
#include "gui/paint.h"

#include <QKeyEvent>
#include <QPainter>

namespace gui {

KeyScrollBar::KeyScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
    // The style draws the bar in shades of the button face but its edges from the window's colour, which
    // in a navy window gave a light bar navy edges that no one mark colour stands out from. Its own window
    // colour, the face, keeps the window's back colour out of the bar.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
}

void KeyScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        drawFocusMark(painter, rect().adjusted(1, 1, -2, -2),
                      focusMarkColour(palette().color(QPalette::ButtonText), palette().color(QPalette::Button)));
    }
}

void KeyScrollBar::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    // A bar whose Min is above its Max runs the other way: toward Min is then toward the larger value.
    if (invertedAppearance()) {
        switch (action) {
        case SliderSingleStepSub: action = SliderSingleStepAdd; break;
        case SliderSingleStepAdd: action = SliderSingleStepSub; break;
        case SliderPageStepSub: action = SliderPageStepAdd; break;
        case SliderPageStepAdd: action = SliderPageStepSub; break;
        default: break;
        }
    }
    triggerAction(action);
    event->accept();
}

}  // namespace gui
