// The caption bar's value and painting.
#include "gui/captionBar.h"

#include "gui/keptCaption.h"
#include "gui/paint.h"

#include <QFontMetrics>
#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <QTextOption>

#include <algorithm>

namespace gui {

void CaptionBar::setReached(int value) {
    if (value == this->value()) {
        return;
    }
    setUpdatesEnabled(false);
    setValue(value);
    setUpdatesEnabled(true);
}

void CaptionBar::changeEvent(QEvent* event) {
    if (!takeEnabledChangeKeepingLook(*this, event,
                                      {QPalette::Window, QPalette::Base, QPalette::Highlight, QPalette::Text,
                                       QPalette::HighlightedText})) {
        QProgressBar::changeEvent(event);
    }
}

void CaptionBar::paintEvent(QPaintEvent*) {
    // The groove and the reached part are the style's; the caption is drawn from a kept layout where it
    // can be, as the style would draw it: in the text colour over the part not reached, in the
    // highlighted text colour over the reached part. Shaping it anew twice at every repaint was most of
    // the cost of a bar.
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.textVisible = false;
    // Clipped to the bar itself, which changes no pixel, Qt fills the style's shapes on this thread:
    // unclipped it hands their spans to worker threads, and waking them made a bar cost ten times as much.
    painter.setClipRect(rect());
    painter.drawControl(QStyle::CE_ProgressBar, option);
    if (m_caption.isEmpty()) {
        return;
    }
    const QRect area = style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, this);
    const qint64 total = std::max<qint64>(1, qint64{maximum()} - minimum());
    const qint64 done = qint64{std::max(value(), minimum())} - minimum();
    const QRect reached(area.left(), area.top(), static_cast<int>(done * area.width() / total), area.height());
    // The style wraps a caption wider than the bar at its spaces; a kept line is drawn only where no
    // line can break, its letters' overhang included.
    const bool oneLine =
        captionWidth(font(), m_caption) - std::min(0, QFontMetrics(font()).minRightBearing()) <= area.width();
    const auto caption = [&] {
        if (!oneLine || !drawKeptLine(painter, area, Qt::AlignCenter, m_caption)) {
            painter.drawText(area, m_caption, QTextOption(Qt::AlignAbsolute | Qt::AlignHCenter | Qt::AlignVCenter));
        }
    };
    painter.setClipRegion(QRegion(area).subtracted(reached));
    painter.setPen(option.palette.color(QPalette::Text));
    caption();
    if (!reached.isEmpty()) {
        painter.setClipRect(reached);
        painter.setPen(option.palette.color(QPalette::HighlightedText));
        caption();
    }
}

}  // namespace gui
