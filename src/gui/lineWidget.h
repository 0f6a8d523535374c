// The line of the designs.
#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

namespace gui {

// A line between two points of its parent; the widget covers the line and lets clicks through.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent);
    // Ends in the parent's pixels.
    void setLine(QPointF from, QPointF to, const QColor& colour, int width);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF m_from;
    QPointF m_to;
    QColor m_colour;
    int m_width = 1;
};

}  // namespace gui
