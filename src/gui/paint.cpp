// Paint helpers the view's widgets share.
#include "gui/paint.h"

#include <QAccessible>
#include <QFrame>
#include <QList>
#include <QPainter>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>

namespace gui {

namespace {

bool keepsColours(const QWidget& widget, std::initializer_list<QPalette::ColorRole> roles) {
    const QPalette& palette = widget.palette();
    return std::all_of(roles.begin(), roles.end(), [&](QPalette::ColorRole role) {
        return palette.brush(QPalette::Active, role) == palette.brush(QPalette::Disabled, role);
    });
}

}  // namespace

bool takeEnabledChangeKeepingLook(QWidget& widget, QEvent* event, std::initializer_list<QPalette::ColorRole> roles) {
    if (event->type() != QEvent::EnabledChange || !keepsColours(widget, roles) ||
        (widget.autoFillBackground() && !keepsColours(widget, {widget.backgroundRole()}))) {
        return false;
    }
    // A framed widget's edge is drawn in the shades of the group it is in.
    const auto* frame = qobject_cast<const QFrame*>(&widget);
    if (frame != nullptr && frame->frameShape() != QFrame::NoFrame &&
        !keepsColours(widget, {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow,
                               QPalette::WindowText})) {
        return false;
    }
    if (QAccessible::isActive()) {
        QAccessible::State state;
        state.disabled = true;
        QAccessibleStateChangeEvent change(&widget, state);
        QAccessible::updateAccessibility(&change);
    }
    return true;
}

void drawOutline(QPainter& painter, const QRect& outline, const QColor& colour) {
    const QRect area = outline.adjusted(0, 0, 1, 1);
    if (area.width() < 3 || area.height() < 3) {
        painter.setPen(colour);
        painter.drawRect(outline);
        return;
    }
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), colour);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), colour);
    painter.fillRect(QRect(area.left(), area.top() + 1, 1, area.height() - 2), colour);
    painter.fillRect(QRect(area.right(), area.top() + 1, 1, area.height() - 2), colour);
}

void drawFocusMark(QPainter& painter, const QRect& outline, const QColor& colour) {
    if (outline.width() < 1 || outline.height() < 1) {
        return;
    }
    // Walked once round the outline, every other pixel, as the platform's focus rectangle is drawn.
    QList<QPoint> dots;
    const int left = outline.left();
    const int top = outline.top();
    const int right = outline.right();
    const int bottom = outline.bottom();
    int step = 0;
    const auto dot = [&](int x, int y) {
        if (step++ % 2 == 0) {
            dots.append(QPoint(x, y));
        }
    };
    for (int x = left; x <= right; ++x) {
        dot(x, top);
    }
    for (int y = top + 1; y <= bottom; ++y) {
        dot(right, y);
    }
    if (bottom > top) {
        for (int x = right - 1; x >= left; --x) {
            dot(x, bottom);
        }
    }
    if (right > left) {
        for (int y = bottom - 1; y > top; --y) {
            dot(left, y);
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1));
    painter.drawPoints(dots.constData(), static_cast<int>(dots.size()));
    painter.restore();
}

// A button's raised (or pressed) edge as the platform's classic buttons have it: two shades along the
// top and left, two along the bottom and right, and the face inside. Under three pixels a side Qt's
// lines overlap otherwise, and on a screen of more device pixels than pixels Qt draws them one device
// pixel wide, so such buttons keep Qt's drawing.
void drawButtonEdge(QPainter& painter, const QRect& edge, const QPalette& colours, bool sunken, const QBrush& face) {
    const int x = edge.x();
    const int y = edge.y();
    const int w = edge.width();
    const int h = edge.height();
    if (w < 3 || h < 3 || !qFuzzyCompare(painter.device()->devicePixelRatio(), qreal{1})) {
        qDrawWinButton(&painter, edge, colours, sunken, &face);
        return;
    }
    const QColor outerTopLeft = (sunken ? colours.shadow() : colours.light()).color();
    const QColor outerBottomRight = (sunken ? colours.light() : colours.shadow()).color();
    const QColor innerTopLeft = (sunken ? colours.dark() : colours.button()).color();
    const QColor innerBottomRight = (sunken ? colours.button() : colours.dark()).color();
    painter.fillRect(QRect(x, y, 1, h - 1), outerTopLeft);
    painter.fillRect(QRect(x + 1, y, w - 2, 1), outerTopLeft);
    painter.fillRect(QRect(x, y + h - 1, w, 1), outerBottomRight);
    painter.fillRect(QRect(x + w - 1, y, 1, h - 1), outerBottomRight);
    if (w > 4 && h > 4) {
        painter.fillRect(QRect(x + 1, y + 1, 1, h - 3), innerTopLeft);
        painter.fillRect(QRect(x + 2, y + 1, w - 4, 1), innerTopLeft);
        painter.fillRect(QRect(x + 1, y + h - 2, w - 2, 1), innerBottomRight);
        painter.fillRect(QRect(x + w - 2, y + 1, 1, h - 3), innerBottomRight);
        painter.fillRect(QRect(x + 2, y + 2, w - 4, h - 4), face);
    }
}

}  // namespace gui
