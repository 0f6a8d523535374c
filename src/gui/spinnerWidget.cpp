// The spinner's arrows, keys and focus mark.
#include "gui/spinnerWidget.h"

#include "gui/look.h"
#include "gui/paint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

#include <optional>
#include <utility>

namespace gui {

namespace {

// A spinner's arrow, marked while its spinner holds the focus.
class SpinnerArrow : public QToolButton {
public:
    explicit SpinnerArrow(QWidget* spinner) : QToolButton(spinner) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QToolButton::paintEvent(event);
        // The arrows refuse the focus themselves, so the mark follows the parent's.
        if (parentWidget() != nullptr && parentWidget()->hasFocus()) {
            QPainter painter(this);
            drawFocusMark(painter, rect().adjusted(2, 2, -3, -3),
                          focusMarkColour(palette().color(QPalette::ButtonText), palette().color(QPalette::Button)));
        }
    }
};

}  // namespace

SpinnerWidget::SpinnerWidget(QWidget* parent)
    : QWidget(parent), m_up(new SpinnerArrow(this)), m_down(new SpinnerArrow(this)) {
    setFocusPolicy(Qt::StrongFocus);
    for (auto [button, direction] :
         {std::pair{m_up, forms::input::Step::Up}, std::pair{m_down, forms::input::Step::Down}}) {
        // The arrows keep the button colours of the desktop (dark on the button face) rather than
        // taking the light text colour of a frame they stand in.
        button->setPalette(QApplication::palette());
        // A held arrow emits clicked again and again, and each one runs onStep.
        button->setAutoRepeat(true);
        // Keeps the spinner a single Tab stop, with the keys going to its own keyPressEvent().
        button->setFocusPolicy(Qt::NoFocus);
        // The direction is copied into each lambda, as the loop's variables are gone by the time
        // of a press. onStep is looked up at the press, so it may be set after construction; while
        // empty, presses do nothing.
        QObject::connect(button, &QToolButton::clicked, this, [this, step = direction] {
            if (onStep) {
                onStep(step);
            }
        });
    }
    arrange();
}

void SpinnerWidget::arrange() {
    // A square spinner counts as upright.
    const bool wide = width() > height();
    m_up->setArrowType(wide ? Qt::RightArrow : Qt::UpArrow);
    m_down->setArrowType(wide ? Qt::LeftArrow : Qt::DownArrow);
    if (wide) {
        const int half = width() / 2;
        m_down->setGeometry(0, 0, half, height());
        // The second arrow takes the odd pixel, leaving no gap: 41 wide gives down 20 and up 21.
        m_up->setGeometry(half, 0, width() - half, height());
    } else {
        const int half = height() / 2;
        m_up->setGeometry(0, 0, width(), half);
        m_down->setGeometry(0, half, width(), height() - half);
    }
}

void SpinnerWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize can also turn the spinner from upright to wide, so the arrow types are set again
    // with the geometry.
    arrange();
}

void SpinnerWidget::keyPressEvent(QKeyEvent* event) {
    std::optional<forms::input::Step> step;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
        step = forms::input::Step::Up;
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_PageDown:
        step = forms::input::Step::Down;
        break;
    default:
        // Other keys, Tab among them, keep Qt's usual handling.
        QWidget::keyPressEvent(event);
        return;
    }
    // Taken even when onStep is empty, so a step key does not go on to the parent widget.
    event->accept();
    if (onStep) {
        // The step is set here, since the default case has returned.
        onStep(*step);
    }
}

void SpinnerWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The arrows draw the mark from the spinner's focus, so they are repainted when it changes.
    m_up->update();
    m_down->update();
}

void SpinnerWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // The repaint is only queued, so it runs after the focus has left and draws no mark.
    m_up->update();
    m_down->update();
}

}  // namespace gui
