// The frame's painting.
#include "gui/frameWidget.h"

#include "gui/keptCaption.h"
#include "gui/paint.h"

#include <QFontMetrics>
#include <QPainter>

namespace gui {

void FrameWidget::setCaption(const QString& caption) {
    if (m_caption != caption) {
        m_caption = caption;
        update();
    }
}

void FrameWidget::setBorder(bool border) {
    if (m_border != border) {
        m_border = border;
        update();
    }
}

void FrameWidget::changeEvent(QEvent* event) {
    // The four roles listed are the ones paintEvent draws with. The base class sees the event only
    // when the helper returns false.
    if (!takeEnabledChangeKeepingLook(*this, event,
                                      {QPalette::Light, QPalette::Dark, QPalette::Window, QPalette::WindowText})) {
        Clickable<QFrame>::changeEvent(event);
    }
}

void FrameWidget::paintEvent(QPaintEvent*) {
    // Without a border nothing is drawn, not even a caption that is set.
    if (!m_border) {
        return;
    }
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The top line runs through the middle of the caption: a text height of 16 puts it at 8.
    const int top = m_caption.isEmpty() ? 0 : metrics.height() / 2;
    // The two pixels off the right and bottom leave room for the light outline's shift.
    const QRect edge = rect().adjusted(0, top, -2, -2);
    // Etched: a light line one pixel down and right of the shadow line.
    drawOutline(painter, edge.translated(1, 1), palette().color(QPalette::Light));
    // Drawn second, so the dark line wins where the two cross.
    drawOutline(painter, edge, palette().color(QPalette::Dark));
    if (m_caption.isEmpty()) {
        return;
    }
    constexpr int kCaptionIndent = 8;
    constexpr int kCaptionGap = 2;
    QString shown = m_caption;
    shown.remove(QLatin1Char('&'));
    const QRect label(kCaptionIndent, 0, captionWidth(font(), shown) + 2 * kCaptionGap, metrics.height());
    // Clears the outlines behind the caption, so it must follow them and precede the text. A
    // caption 50 wide clears 54 pixels, from x = 8.
    painter.fillRect(label, palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // An access letter is drawn underlined, which only Qt's own drawing does.
    if (shown.size() != m_caption.size() || painter.layoutDirection() != Qt::LeftToRight ||
        !drawKeptLine(painter, label, Qt::AlignCenter, m_caption)) {
        painter.drawText(label, Qt::AlignCenter | Qt::TextShowMnemonic, m_caption);
    }
}

}  // namespace gui
