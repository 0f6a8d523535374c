// Paint helpers the view's widgets share: the same pixels as Qt's drawing, drawn more cheaply.
#pragma once

#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QRect>

#include <initializer_list>

class QBrush;
class QPainter;
class QWidget;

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
// pixel of its outline in `colour` (focusMarkColour() of the control's text and back colours, so it reads).
void drawFocusMark(QPainter& painter, const QRect& outline, const QColor& colour);

// Draws a button's raised (or, sunken, pressed) edge and its face exactly as qDrawWinButton does, as
// filled strips: Qt's lines went through the stroker at every repaint of every button.
void drawButtonEdge(QPainter& painter, const QRect& edge, const QPalette& colours, bool sunken, const QBrush& face);

}  // namespace gui
