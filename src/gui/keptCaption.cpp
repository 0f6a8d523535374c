// The kept captions: each caption in each font shaped once, for the widgets that draw text.
#include "gui/keptCaption.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace gui {

namespace {

// A caption in one font, measured and laid out once. The line is laid out as Qt's text drawing lays out
// one line with no wrapping: from the left at the top, as wide as it likes.
struct ShapedCaption {
    int width = -1;  // the caption's advance, as a font's metrics give it; measured when first asked
    std::unique_ptr<QTextLayout> layout;
    qreal naturalWidth = 0;
    qreal height = 0;
};

struct CaptionKey {
    QString text;
    QFont font;
    int dpi = 0;
    bool operator==(const CaptionKey&) const = default;
};

struct CaptionKeyHash {
    std::size_t operator()(const CaptionKey& key) const noexcept {
        return qHashMulti(0, key.text, key.font, key.dpi);
    }
};

// The captions shown lately. Forgotten all at once when it grows past a few windows' worth, so it
// never grows without end.
ShapedCaption& shapedCaption(const QString& text, const QFont& font, int dpi) {
    constexpr std::size_t kMostKept = 4096;
    static std::unordered_map<CaptionKey, ShapedCaption, CaptionKeyHash> kept;
    CaptionKey key{text, font, dpi};
    auto found = kept.find(key);
    if (found == kept.end()) {
        if (kept.size() >= kMostKept) {
            kept.clear();
        }
        found = kept.emplace(std::move(key), ShapedCaption{}).first;
    }
    return found->second;
}

}  // namespace

int captionWidth(const QFont& font, const QString& caption) {
    ShapedCaption& shaped = shapedCaption(caption, font, 0);
    if (shaped.width < 0) {
        shaped.width = QFontMetrics(font).horizontalAdvance(caption);
    }
    return shaped.width;
}

namespace {

const ShapedCaption& laidOutCaption(const QString& caption, const QFont& font, QPaintDevice* device) {
    ShapedCaption& shaped = shapedCaption(caption, font, device->logicalDpiY());
    if (shaped.layout == nullptr) {
        auto layout = std::make_unique<QTextLayout>(caption, font);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        layout->setTextOption(option);
        // The shaped glyphs stay with the layout, so drawing it again shapes nothing.
        layout->setCacheEnabled(true);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        constexpr qreal kUnbounded = 0x01000000;
        line.setLineWidth(kUnbounded);
        line.setPosition(QPointF(0, 0));
        layout->endLayout();
        shaped.naturalWidth = std::max<qreal>(0, line.naturalTextWidth());
        shaped.height = line.ascent() + line.descent();
        shaped.layout = std::move(layout);
    }
    return shaped;
}

}  // namespace

bool drawsAsKeptLine(const QString& text, const QFont& font) {
    if (text.isEmpty() || text.back().isSpace() || text.isRightToLeft() || font.underline() || font.strikeOut() ||
        font.overline()) {
        return false;
    }
    // Breaks and control characters make more than one line, or are turned into spaces.
    return std::none_of(text.begin(), text.end(), [](QChar letter) {
        const char16_t code = letter.unicode();
        return code < u' ' || (code >= 0x7f && code <= 0x9f) || code == QChar::LineSeparator ||
               code == QChar::ParagraphSeparator;
    });
}

bool drawKeptLine(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text) {
    if (!drawsAsKeptLine(text, painter.font())) {
        return false;
    }
    const ShapedCaption& shaped = laidOutCaption(text, painter.font(), painter.device());
    // Placed as Qt places a line in a rectangle: the box of its natural width aligned for the clip, the
    // line itself by its advance.
    const QRectF area(rect);
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment);
    const qreal advance = shaped.layout->lineAt(0).horizontalAdvance();
    qreal top = 0;
    if (align & Qt::AlignBottom) {
        top = area.height() - shaped.height;
    } else if (align & Qt::AlignVCenter) {
        top = (area.height() - shaped.height) / 2;
    }
    qreal boxLeft = 0;
    qreal left = 0;
    if (align & Qt::AlignRight) {
        boxLeft = area.width() - shaped.naturalWidth;
        left = area.width() - advance;
    } else if (align & Qt::AlignHCenter) {
        boxLeft = (area.width() - shaped.naturalWidth) / 2;
        left = (area.width() - advance) / 2;
    }
    const bool clips = !area.contains(QRectF(area.x() + boxLeft, area.y() + top, shaped.naturalWidth, shaped.height));
    if (clips) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    shaped.layout->lineAt(0).draw(&painter, QPointF(area.x() + left, area.y() + top));
    if (clips) {
        painter.restore();
    }
    return true;
}

}  // namespace gui
