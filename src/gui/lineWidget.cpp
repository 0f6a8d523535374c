// The line's placing and painting.
#include "gui/lineWidget.h"

#include "gui/paint.h"

#include <QPainter>

#include <algorithm>

namespace gui {

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setLine(QPointF from, QPointF to, const QColor& colour, int width) {
    // The widget is the line's bounding box grown by the pen, so a level line still has height.
    const int pad = width / 2 + 1;
    const QRect box = QRectF(from, to).normalized().toAlignedRect().adjusted(-pad, -pad, pad, pad);
    QPointF offset = box.topLeft();
    QPointF localFrom = from - offset;
    QPointF localTo = to - offset;
    if (geometry() != box) {
        setGeometry(box);
    }
    if (localFrom != m_from || localTo != m_to || colour != m_colour || width != m_width) {
        m_from = localFrom;
        m_to = localTo;
        m_colour = colour;
        m_width = width;
        update();
    }
}

void LineWidget::changeEvent(QEvent* event) {
    if (!takeEnabledChangeKeepingLook(*this, event, {})) {
        QWidget::changeEvent(event);
    }
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(m_colour, std::max(1, m_width)));
    painter.drawLine(m_from, m_to);
}

}  // namespace gui
