// The caption label: fitting its caption to its room and drawing it.
#include "gui/captionLabel.h"

#include "gui/keptCaption.h"
#include "gui/look.h"
#include "gui/paint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <unordered_map>

namespace gui {

namespace {

struct FontHash {
    std::size_t operator()(const QFont& font) const noexcept { return qHash(font); }
};

}  // namespace

// Keeps one table per font, shared by every label that uses it. Entries are never erased, and an
// unordered_map leaves its elements in place as it grows, so a label may hold on to the address it
// gets.
CaptionLabel::LatinAdvances& CaptionLabel::latinAdvances(const QFont& font) {
    static std::unordered_map<QFont, LatinAdvances, FontHash> kept;
    auto [found, added] = kept.try_emplace(font);
    if (added) {
        found->second.fill(-1);
    }
    return found->second;
}

void CaptionLabel::setCaption(const QString& caption) {
    if (m_caption != caption || text().isEmpty() != caption.isEmpty()) {
        m_caption = caption;
        refit();
    }
}

// False means only that the sum can't prove a fit; refit() then measures the caption whole. An
// empty caption gives true. The table is looked up again only when the label's font has changed,
// which spares hashing the font each time.
bool CaptionLabel::plainlyFits(int room) {
    if (m_advances == nullptr || m_advancesFont != font()) {
        m_advances = &latinAdvances(font());
        m_advancesFont = font();
    }
    const QFontMetrics metrics(font());
    qint64 width = 0;
    for (const QChar letter : m_caption) {
        const char16_t code = letter.unicode();
        // Control characters, the no-break space and anything past the table's 256 entries go to
        // the full measurement.
        if (code < u' ' || code > 0xff || (code >= 0x7f && code <= 0xa0)) {
            return false;
        }
        qint16& advance = (*m_advances)[code];
        if (advance < 0) {
            advance = static_cast<qint16>(metrics.horizontalAdvance(letter));
        }
        // Advances of 7, 6 and 7 add up to 23 with their spare pixels: enough for a room of 23,
        // not of 22.
        width += advance + 1;
        if (width > room) {
            return false;
        }
    }
    return true;
}

void CaptionLabel::refit() {
    // A negative indent, QLabel's default, takes no room: a contents width of 100 with a margin of
    // 2 leaves 96.
    const int room = contentsRect().width() - 2 * margin() - std::max(0, indent());
    Fit fit{m_caption, room, wordWrap(), font()};
    if (m_fitted == fit) {
        return;
    }
    m_fitted = std::move(fit);
    QString shown = m_caption;
    // The cheap sum runs first, so captionWidth() is reached only when it fails. A label with no
    // room yet keeps its caption whole.
    if (!wordWrap() && room > 0 && !plainlyFits(room) && captionWidth(font(), m_caption) > room) {
        shown = QFontMetrics(font()).elidedText(m_caption, Qt::ElideRight, room);
    }
    const QString tip = shown == m_caption ? QString() : m_caption;
    if (text() != shown) {
        setText(shown);
    }
    if (toolTip() != tip) {
        setToolTip(tip);
    }
}

bool CaptionLabel::drawsKeptLine() const {
    return !wordWrap() && textFormat() == Qt::PlainText && frameWidth() == 0 && margin() == 0 && indent() <= 0 &&
           drawsAsKeptLine(text(), font());
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    if (!drawsKeptLine()) {
        ClickLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
        drawKeptLine(painter, contentsRect(), alignment(), text());
    }
    // A label that stands for a command wears the focus mark inside its edge while it holds the focus.
    if (hasFocus()) {
        QPainter painter(this);
        const QPalette& colours = palette();
        drawFocusMark(painter, contentsRect().adjusted(1, 1, -2, -2),
                      focusMarkColour(colours.color(foregroundRole()), colours.color(backgroundRole())));
    }
}

void CaptionLabel::resizeEvent(QResizeEvent* event) {
    ClickLabel::resizeEvent(event);
    refit();
}

void CaptionLabel::changeEvent(QEvent* event) {
    // A change handled here must not reach the base class as well.
    if (takeEnabledChangeKeepingLook(*this, event, {foregroundRole(), backgroundRole()})) {
        return;
    }
    ClickLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        refit();
    }
}

}  // namespace gui
