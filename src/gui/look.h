// The classic desktop look: the application's style and palette, and the designs' fonts and colours in Qt terms.
#pragma once

#include "forms/geometry.h"

#include <QColor>
#include <QFont>
#include <QString>

class QApplication;

namespace gui {

// Fusion with the classic grey scheme, so the designs' system colours and back colours show as drawn; over
// `style` instead of Fusion when the player asked Qt for one that Qt has.
void applyClassicLook(QApplication& application, const QString& style = QString());

QColor qtColour(forms::Colour colour);
// Black or white, whichever stands out more on `back` (by the two contrast ratios of their relative
// luminances), so text on any colour the game sets stays readable.
QColor readableTextOn(const QColor& back);
// How far two colours stand apart: the ratio of their relative luminances (each plus 0.05), lighter over
// darker, from 1 (the same) to 21 (black and white).
double contrastRatio(const QColor& a, const QColor& b);
// The least contrast a focus mark keeps against the back colour of its control, so it can be seen.
inline constexpr double kFocusMarkContrast = 3.0;
// The colour of the focus mark on a control: its text colour where that stands out from the back colour by
// at least kFocusMarkContrast, else black or white, whichever stands out more. Every focus mark in the game's
// windows takes it, the back colour being that of the face the mark is drawn on (a scroll bar's face, not
// its window's); the message boxes and the file dialog are Qt's own.
QColor focusMarkColour(const QColor& text, const QColor& back);
// The design's face mapped to an installed one of the same build, sized in pixels at the designs' 96 dpi
// so that text fits the design geometry whatever the screen's own resolution.
QFont qtFont(const forms::Font& font);
// The most rows a drop-down list shows at once; a longer list scrolls.
inline constexpr int kListRows = 15;
// Twips to pixels.
int pixels(int twips);
// At a scale that is not a whole number Qt rounds each place and size into the server's pixels on its own,
// so two that meet in Qt's pixels may overlap by one in the server's: one pixel of Qt's more (a gap, a
// margin, a bar's width) keeps them apart. 0 at a whole scale, where Qt's pixels fall on the server's.
int roundingPixel(qreal scale);

}  // namespace gui
