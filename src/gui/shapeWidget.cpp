// The shape's painting.
#include "gui/shapeWidget.h"

#include "gui/look.h"
#include "gui/paint.h"

#include <QPainter>

#include <algorithm>

namespace gui {

// Keeps its own copy of a shape's kind, fill flag and two colours, and paints from that copy
// alone. setShape() takes the values over and queues a repaint, so a design changed afterwards
// shows only once it is passed in again.
ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setShape(const forms::ShapeDesign& design, forms::Colour fill) {
    m_kind = design.shape;
    m_filled = design.filled;
    m_fill = qtColour(fill);
    m_border = qtColour(design.borderColour);
    update();
}

void ShapeWidget::changeEvent(QEvent* event) {
    // Painting reads no palette colour, hence the empty list: enabling or disabling needs Qt's
    // handling only if an automatically filled background would change colour.
    if (!takeEnabledChangeKeepingLook(*this, event, {})) {
        QWidget::changeEvent(event);
    }
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_kind != forms::ShapeKind::Rectangle &&
                                                      m_kind != forms::ShapeKind::Square);
    painter.setPen(QPen(m_border, 1));
    painter.setBrush(m_filled ? QBrush(m_fill) : QBrush(Qt::NoBrush));
    // The half-pixel inset keeps the one-pixel pen inside the widget: at 40 by 20 the area runs
    // from 0.5 to 39.5 and from 0.5 to 19.5.
    QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Squares and circles take the shorter side, centred, as the platform draws them.
    const bool even = m_kind == forms::ShapeKind::Square || m_kind == forms::ShapeKind::Circle ||
                      m_kind == forms::ShapeKind::RoundedSquare;
    if (even) {
        // At 40 by 20 the side is 19 and the left edge 20 - 9.5 = 10.5.
        const double side = std::min(area.width(), area.height());
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    switch (m_kind) {
    case forms::ShapeKind::Rectangle:
    case forms::ShapeKind::Square:
        painter.drawRect(area);
        break;
    case forms::ShapeKind::Oval:
    case forms::ShapeKind::Circle:
        painter.drawEllipse(area);
        break;
    case forms::ShapeKind::RoundedRectangle:
    case forms::ShapeKind::RoundedSquare: {
        const double radius = std::min(area.width(), area.height()) / 6;
        painter.drawRoundedRect(area, radius, radius);
        break;
    }
    }
}

}  // namespace gui
