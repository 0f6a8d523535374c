// The few widgets Qt lacks for the designs: clickable labels and panels, lines, shapes and the spinner.
#pragma once

#include "forms/controls.h"
#include "forms/input.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

class QPainter;
class QToolButton;

namespace gui {

// Takes an enabled change that leaves the widget looking as it did (each colour role its paint uses is
// the same in the enabled and the disabled groups) without the repaint Qt would make; assistive tools
// are still told. A screen is disabled while a screen it opened is shown and enabled again after, and
// each time Qt would otherwise repaint every control in its window. False for any other event.
bool takeEnabledChangeKeepingLook(QWidget& widget, QEvent* event, std::initializer_list<QPalette::ColorRole> roles);

// Draws the pixels QPainter::drawRect(outline) strokes with a one-pixel pen, each blended once, as
// filled strips: Qt strokes a rectangle through spans it hands to worker threads once the rectangle is
// a few dozen lines tall, and waking them costs far more than the paint.
void drawOutline(QPainter& painter, const QRect& outline, const QColor& colour);

// Marks the control that holds the keyboard focus as the platform does: a dotted rectangle, every other
// pixel of its outline in `colour` (the control's text colour, so it reads on the control's face).
void drawFocusMark(QPainter& painter, const QRect& outline, const QColor& colour);

// Draws a button's raised (or, sunken, pressed) edge and its face exactly as qDrawWinButton does, as
// filled strips: Qt's lines went through the stroker at every repaint of every button.
void drawButtonEdge(QPainter& painter, const QRect& edge, const QPalette& colours, bool sunken, const QBrush& face);

// Whether drawKeptLine() draws `text` in `font`: one line of text read left to right, with no breaks,
// control characters or trailing space, in a font with no underline or strike-out.
bool drawsAsKeptLine(const QString& text, const QFont& font);
// Draws `text` in `rect` exactly as QPainter::drawText(rect, alignment | Qt::TextForceLeftToRight, text)
// would, with the painter's font and pen, but from a layout kept for that text and font: shaping the
// text anew was most of the cost of drawing a window, and the same captions come back week after week.
// False, drawing nothing, for text it does not draw (see drawsAsKeptLine()).
bool drawKeptLine(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text);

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

// A label showing its caption; a one-line caption too long for the label is drawn cut short with
// "…" and shown whole in a tooltip, never cut mid-letter. The caption itself stays whole.
// A plain one-line caption is measured and laid out once for each font it appears in and drawn from that
// layout, exactly where and how Qt's label would draw it: shaping the text was most of the cost of
// drawing a window, and the same club names, scores and captions come back week after week.
class CaptionLabel : public ClickLabel {
public:
    explicit CaptionLabel(QWidget* parent) : ClickLabel(parent) {}
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // Fits the caption to the label's width again, after a change of size, font or wrapping; measures
    // the text only when one of them or the caption differs from the last fit.
    void refit();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the shown text is drawn from a kept layout: one line of plain text in an unadorned label.
    bool drawsKeptLine() const;
    // The advances of a font's Latin-1 letters, each measured when first met (-1 until then).
    using LatinAdvances = std::array<qint16, 256>;
    static LatinAdvances& latinAdvances(const QFont& font);
    // Whether the caption is of Latin-1 letters whose advances, each with a pixel for kerning, add up to
    // no more than `room`: then it fits without being measured whole, which shapes the text.
    bool plainlyFits(int room);

    QString m_caption;
    // What the last fit was made for.
    struct Fit {
        QString caption;
        int room = 0;
        bool wrap = false;
        QFont font;
        bool operator==(const Fit&) const = default;
    };
    std::optional<Fit> m_fitted;
    LatinAdvances* m_advances = nullptr;
    QFont m_advancesFont;
};

// A push button drawn flat in exactly the back colour the game gives it, with a classic raised edge,
// its text in black or white, whichever reads on that colour.
class ColourButton : public QPushButton {
public:
    explicit ColourButton(QWidget* parent) : QPushButton(parent) {}

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A frame as the platform draws it: an etched rectangle with the caption set into its top edge.
class FrameWidget : public Clickable<QFrame> {
public:
    explicit FrameWidget(QWidget* parent) : Clickable<QFrame>(parent) {}
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setBorder(bool border);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    bool m_border = true;
};

// A picture box: a panel in its back colour with its artwork drawn inside the border.
class PicturePanel : public Clickable<QFrame> {
public:
    explicit PicturePanel(QWidget* parent) : Clickable<QFrame>(parent) {}
    void setArtwork(const std::string& artwork);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_artwork;
};

// A progress bar showing its caption as given: none of Qt's % placeholders, which a caption may contain.
// The style draws it; a caption on one line is drawn from a kept layout, the same pixels.
class CaptionBar : public QProgressBar {
public:
    explicit CaptionBar(QWidget* parent) : QProgressBar(parent) {}
    // Sets the value, drawn with the rest of the window: QProgressBar repaints at once on a new value,
    // before the caption and colours that come with it, and the window behind it with it.
    void setReached(int value);
    QString text() const override { return m_caption; }
    void setCaption(const QString& caption) {
        if (m_caption != caption) {
            m_caption = caption;
            update();
        }
    }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

// A scroll bar whose keys move it as the platform's do: Left, Up and Page Up toward Min; Right, Down and
// Page Down toward Max; Home and End to the ends. (Qt's own keys treat Up and Page Up as toward Max.)
// The bar that holds the focus wears the focus mark inside its edge.
class KeyScrollBar : public QScrollBar {
public:
    KeyScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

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

// The up-down spinner: two arrow buttons, up and down (or right and left when laid out wide), that
// step the value; holding one repeats. It takes the focus by Tab, so a player without a mouse can choose
// units: Up and Right (and Page Up) press the up arrow, Down and Left (and Page Down) the down arrow, one
// press each, as a click does (the spinners' large step is their small step). While it holds the focus
// both arrows wear the focus mark.
class SpinnerWidget : public QWidget {
public:
    explicit SpinnerWidget(QWidget* parent);
    // Told which arrow was pressed: up (or right) or down (or left).
    std::function<void(forms::input::Step)> onStep;
    // Lays the arrows out for the current size.
    void arrange();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace gui
