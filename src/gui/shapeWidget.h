// The shape of the designs: rectangle, square, oval or circle.
#pragma once

#include "forms/controls.h"

#include <QColor>
#include <QWidget>

namespace gui {

// A rectangle, square, oval or circle with an optional fill; clicks pass through it.
class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent);
    void setShape(const forms::ShapeDesign& design, forms::Colour fill);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    forms::ShapeKind m_kind = forms::ShapeKind::Rectangle;
    bool m_filled = false;
    QColor m_fill;
    QColor m_border;
};

}  // namespace gui
