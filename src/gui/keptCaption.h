// Captions measured and laid out once for each font, and drawn from the kept layout.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace gui {

// The advance of `caption` in `font`, as the font's metrics give it, measured once and kept with the
// caption's layout.
int captionWidth(const QFont& font, const QString& caption);

// Whether drawKeptLine() draws `text` in `font`: one line of text read left to right, with no breaks,
// control characters or trailing space, in a font with no underline or strike-out.
bool drawsAsKeptLine(const QString& text, const QFont& font);
// Draws `text` in `rect` exactly as QPainter::drawText(rect, alignment | Qt::TextForceLeftToRight, text)
// would, with the painter's font and pen, but from a layout kept for that text and font: shaping the
// text anew was most of the cost of drawing a window, and the same captions come back week after week.
// False, drawing nothing, for text it does not draw (see drawsAsKeptLine()).
bool drawKeptLine(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text);

}  // namespace gui
