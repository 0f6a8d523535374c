// The colour button's painting.
#include "gui/colourButton.h"

#include "gui/look.h"
#include "gui/paint.h"

#include <QPainter>

namespace gui {

namespace {

// The focus mark stands a pixel inside the face.
constexpr int kFocusInset = 1;

}  // namespace

QRect ColourButton::face() const {
    QRect edge = rect();
    if (isDefault()) {
        edge.adjust(1, 1, -1, -1);
    }
    return edge.adjusted(2, 2, -2, -2);
}

int ColourButton::captionRoom() const {
    // Past the mark, a pixel clear of it. At a scale above 1 the dotted mark is drawn on whole pixels of
    // the screen, thicker than its share, and the letters are fitted to those pixels, wider than measured
    // here: a pixel more on each side keeps a caption as clear of the mark as at scale 1.
    const int clear = devicePixelRatioF() > 1.0 ? 2 : 1;
    return face().width() - 2 * (kFocusInset + 1 + clear);
}

void ColourButton::changeEvent(QEvent* event) {
    // A pressed button is let go when disabled, and a focused one loses its focus: Qt's own handling.
    if (isDown() || hasFocus() ||
        !takeEnabledChangeKeepingLook(*this, event,
                                      {QPalette::Button, QPalette::ButtonText, QPalette::Light, QPalette::Midlight,
                                       QPalette::Dark, QPalette::Shadow})) {
        QPushButton::changeEvent(event);
    }
}

void ColourButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    QRect edge = rect();
    // The default button wears a dark outline around its edge, as on the platform.
    if (isDefault()) {
        drawOutline(painter, edge.adjusted(0, 0, -1, -1), colours.color(QPalette::Shadow));
        edge.adjust(1, 1, -1, -1);
    }
    const QBrush fill(colours.color(QPalette::Button));
    drawButtonEdge(painter, edge, colours, isDown() || isChecked(), fill);
    QRect inside = face();
    if (isDown()) {
        inside.translate(1, 1);
    }
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(colours.color(group, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(inside, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    // The style's own mark only darkens the face a little, which reads as a shade, not as the focus.
    if (hasFocus()) {
        drawFocusMark(painter, inside.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
                      focusMarkColour(colours.color(QPalette::ButtonText), colours.color(QPalette::Button)));
    }
}

}  // namespace gui
