// Widgets that report a click, as the designs' labels, frames and pictures do.
#pragma once

#include <QLabel>
#include <QMouseEvent>

#include <functional>

namespace gui {

// A widget that reports a click (a left button released over it), as the designs' labels and frames do.
template <class Base>
class Clickable : public Base {
public:
    using Base::Base;
    std::function<void()> onClick;

protected:
    // Taking the press makes the release come here rather than to the parent.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && onClick) {
            event->accept();
            return;
        }
        Base::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && this->rect().contains(event->position().toPoint()) && onClick) {
            onClick();
            return;
        }
        Base::mouseReleaseEvent(event);
    }
};

using ClickLabel = Clickable<QLabel>;

}  // namespace gui
