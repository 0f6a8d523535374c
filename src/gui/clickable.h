// Widgets that report a click, as the designs' labels, frames and pictures do.
#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <functional>
#include <utility>

namespace gui {

// A control that Enter presses while it holds the focus, in place of its window's default button: a
// grid's row, a label standing for a command. Space presses it too, as it does a button.
class PressedByKeys {
public:
    // Whether the keys press it now: it takes the focus and has something to press.
    virtual bool pressedByKeys() const = 0;
    virtual void pressByKey() = 0;

protected:
    ~PressedByKeys() = default;

    // Space presses as it is released, as on a button (the view says why), and only where it went down.
    void spaceWentDown() { m_spaceDown = true; }
    void forgetSpace() { m_spaceDown = false; }
    // Whether the release is that of the Space that went down here, which it then presses.
    bool pressOnSpaceUp(const QKeyEvent& event) {
        if (event.key() != Qt::Key_Space || event.isAutoRepeat() || !std::exchange(m_spaceDown, false)) {
            return false;
        }
        pressByKey();
        return true;
    }

private:
    bool m_spaceDown = false;
};

// A widget that reports a click (a left button released over it), as the designs' labels and frames do.
// Made a Tab stop, Space and Enter press it as a click does.
template <class Base>
class Clickable : public Base, public PressedByKeys {
public:
    using Base::Base;
    std::function<void()> onClick;

    void setTabStop(bool stop) {
        const Qt::FocusPolicy policy = stop ? Qt::StrongFocus : Qt::NoFocus;
        if (this->focusPolicy() != policy) {
            this->setFocusPolicy(policy);
        }
    }
    bool pressedByKeys() const override { return this->focusPolicy() != Qt::NoFocus && onClick; }
    void pressByKey() override {
        if (pressedByKeys()) {
            onClick();
        }
    }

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
    // Enter comes through the view, which hands it to the focused control in place of the default button.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && pressedByKeys()) {
            event->accept();
            this->spaceWentDown();
            return;
        }
        Base::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (this->pressOnSpaceUp(*event)) {
            event->accept();
            return;
        }
        Base::keyReleaseEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        this->forgetSpace();
        Base::focusOutEvent(event);
    }
};

using ClickLabel = Clickable<QLabel>;

}  // namespace gui
