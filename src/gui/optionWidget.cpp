// The option button's keys and painting.
#include "gui/optionWidget.h"

#include "gui/look.h"
#include "gui/paint.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace gui {

void OptionWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
        // Kept in the group: Qt would hand an option of no exclusive group's arrows on to the next control.
        event->accept();
        if (onArrow) {
            onArrow(event->key() == Qt::Key_Down || event->key() == Qt::Key_Right);
        }
        return;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
}

void OptionWidget::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style's own mark is a shade of the highlight colour, which vanishes on a dark back colour.
    const bool focused = option.state & QStyle::State_HasFocus;
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_RadioButton, option);
    if (focused) {
        const QRect around = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
        // The caption is drawn in the window text colour, on the back colour the view gives the button.
        const QPalette& colours = palette();
        drawFocusMark(painter, around.adjusted(0, 0, -1, -1),
                      focusMarkColour(colours.color(QPalette::WindowText), colours.color(QPalette::Window)));
    }
}

}  // namespace gui
