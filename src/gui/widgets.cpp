// Painting and layout of the designs' own widgets.
#include "gui/widgets.h"

#include "gui/artwork.h"
#include "gui/look.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPainter>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextLayout>
#include <QToolButton>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace gui {

namespace {

bool keepsColours(const QWidget& widget, std::initializer_list<QPalette::ColorRole> roles) {
    const QPalette& palette = widget.palette();
    return std::all_of(roles.begin(), roles.end(), [&](QPalette::ColorRole role) {
        return palette.brush(QPalette::Active, role) == palette.brush(QPalette::Disabled, role);
    });
}

}  // namespace

bool takeEnabledChangeKeepingLook(QWidget& widget, QEvent* event, std::initializer_list<QPalette::ColorRole> roles) {
    if (event->type() != QEvent::EnabledChange || !keepsColours(widget, roles) ||
        (widget.autoFillBackground() && !keepsColours(widget, {widget.backgroundRole()}))) {
        return false;
    }
    // A framed widget's edge is drawn in the shades of the group it is in.
    const auto* frame = qobject_cast<const QFrame*>(&widget);
    if (frame != nullptr && frame->frameShape() != QFrame::NoFrame &&
        !keepsColours(widget, {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow,
                               QPalette::WindowText})) {
        return false;
    }
    if (QAccessible::isActive()) {
        QAccessible::State state;
        state.disabled = true;
        QAccessibleStateChangeEvent change(&widget, state);
        QAccessible::updateAccessibility(&change);
    }
    return true;
}

void drawOutline(QPainter& painter, const QRect& outline, const QColor& colour) {
    const QRect area = outline.adjusted(0, 0, 1, 1);
    if (area.width() < 3 || area.height() < 3) {
        painter.setPen(colour);
        painter.drawRect(outline);
        return;
    }
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), colour);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), colour);
    painter.fillRect(QRect(area.left(), area.top() + 1, 1, area.height() - 2), colour);
    painter.fillRect(QRect(area.right(), area.top() + 1, 1, area.height() - 2), colour);
}

void drawFocusMark(QPainter& painter, const QRect& outline, const QColor& colour) {
    if (outline.width() < 1 || outline.height() < 1) {
        return;
    }
    // Walked once round the outline, every other pixel, as the platform's focus rectangle is drawn.
    QList<QPoint> dots;
    const int left = outline.left();
    const int top = outline.top();
    const int right = outline.right();
    const int bottom = outline.bottom();
    int step = 0;
    const auto dot = [&](int x, int y) {
        if (step++ % 2 == 0) {
            dots.append(QPoint(x, y));
        }
    };
    for (int x = left; x <= right; ++x) {
        dot(x, top);
    }
    for (int y = top + 1; y <= bottom; ++y) {
        dot(right, y);
    }
    if (bottom > top) {
        for (int x = right - 1; x >= left; --x) {
            dot(x, bottom);
        }
    }
    if (right > left) {
        for (int y = bottom - 1; y > top; --y) {
            dot(left, y);
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1));
    painter.drawPoints(dots.constData(), static_cast<int>(dots.size()));
    painter.restore();
}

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

struct FontHash {
    std::size_t operator()(const QFont& font) const noexcept { return qHash(font); }
};

}  // namespace

CaptionLabel::LatinAdvances& CaptionLabel::latinAdvances(const QFont& font) {
    static std::unordered_map<QFont, LatinAdvances, FontHash> kept;
    auto [found, added] = kept.try_emplace(font);
    if (added) {
        found->second.fill(-1);
    }
    return found->second;
}

namespace {

int captionWidth(const QFont& font, const QString& caption) {
    ShapedCaption& shaped = shapedCaption(caption, font, 0);
    if (shaped.width < 0) {
        shaped.width = QFontMetrics(font).horizontalAdvance(caption);
    }
    return shaped.width;
}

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
    if (!takeEnabledChangeKeepingLook(*this, event,
                                      {QPalette::Light, QPalette::Dark, QPalette::Window, QPalette::WindowText})) {
        Clickable<QFrame>::changeEvent(event);
    }
}

void FrameWidget::paintEvent(QPaintEvent*) {
    if (!m_border) {
        return;
    }
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = m_caption.isEmpty() ? 0 : metrics.height() / 2;
    const QRect edge = rect().adjusted(0, top, -2, -2);
    // Etched: a light line one pixel down and right of the shadow line.
    drawOutline(painter, edge.translated(1, 1), palette().color(QPalette::Light));
    drawOutline(painter, edge, palette().color(QPalette::Dark));
    if (m_caption.isEmpty()) {
        return;
    }
    constexpr int kCaptionIndent = 8;
    constexpr int kCaptionGap = 2;
    QString shown = m_caption;
    shown.remove(QLatin1Char('&'));
    const QRect label(kCaptionIndent, 0, captionWidth(font(), shown) + 2 * kCaptionGap, metrics.height());
    painter.fillRect(label, palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // An access letter is drawn underlined, which only Qt's own drawing does.
    if (shown.size() != m_caption.size() || painter.layoutDirection() != Qt::LeftToRight ||
        !drawKeptLine(painter, label, Qt::AlignCenter, m_caption)) {
        painter.drawText(label, Qt::AlignCenter | Qt::TextShowMnemonic, m_caption);
    }
}

void CaptionLabel::setCaption(const QString& caption) {
    if (m_caption != caption || text().isEmpty() != caption.isEmpty()) {
        m_caption = caption;
        refit();
    }
}

bool CaptionLabel::plainlyFits(int room) {
    if (m_advances == nullptr || m_advancesFont != font()) {
        m_advances = &latinAdvances(font());
        m_advancesFont = font();
    }
    const QFontMetrics metrics(font());
    qint64 width = 0;
    for (const QChar letter : m_caption) {
        const char16_t code = letter.unicode();
        if (code < u' ' || code > 0xff || (code >= 0x7f && code <= 0xa0)) {
            return false;
        }
        qint16& advance = (*m_advances)[code];
        if (advance < 0) {
            advance = static_cast<qint16>(metrics.horizontalAdvance(letter));
        }
        width += advance + 1;
        if (width > room) {
            return false;
        }
    }
    return true;
}

void CaptionLabel::refit() {
    const int room = contentsRect().width() - 2 * margin() - std::max(0, indent());
    Fit fit{m_caption, room, wordWrap(), font()};
    if (m_fitted == fit) {
        return;
    }
    m_fitted = std::move(fit);
    QString shown = m_caption;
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
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    drawKeptLine(painter, contentsRect(), alignment(), text());
}

void CaptionLabel::resizeEvent(QResizeEvent* event) {
    ClickLabel::resizeEvent(event);
    refit();
}

void CaptionLabel::changeEvent(QEvent* event) {
    if (takeEnabledChangeKeepingLook(*this, event, {foregroundRole(), backgroundRole()})) {
        return;
    }
    ClickLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        refit();
    }
}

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

void ColourButton::changeEvent(QEvent* event) {
    // A pressed button is let go when disabled, and a focused one loses its focus: Qt's own handling.
    if (isDown() || hasFocus() ||
        !takeEnabledChangeKeepingLook(*this, event,
                                      {QPalette::Button, QPalette::ButtonText, QPalette::Light, QPalette::Midlight,
                                       QPalette::Dark, QPalette::Shadow})) {
        QPushButton::changeEvent(event);
    }
}

// A button's raised (or pressed) edge as the platform's classic buttons have it: two shades along the
// top and left, two along the bottom and right, and the face inside. Under three pixels a side Qt's
// lines overlap otherwise, and on a screen of more device pixels than pixels Qt draws them one device
// pixel wide, so such buttons keep Qt's drawing.
void drawButtonEdge(QPainter& painter, const QRect& edge, const QPalette& colours, bool sunken, const QBrush& face) {
    const int x = edge.x();
    const int y = edge.y();
    const int w = edge.width();
    const int h = edge.height();
    if (w < 3 || h < 3 || !qFuzzyCompare(painter.device()->devicePixelRatio(), qreal{1})) {
        qDrawWinButton(&painter, edge, colours, sunken, &face);
        return;
    }
    const QColor outerTopLeft = (sunken ? colours.shadow() : colours.light()).color();
    const QColor outerBottomRight = (sunken ? colours.light() : colours.shadow()).color();
    const QColor innerTopLeft = (sunken ? colours.dark() : colours.button()).color();
    const QColor innerBottomRight = (sunken ? colours.button() : colours.dark()).color();
    painter.fillRect(QRect(x, y, 1, h - 1), outerTopLeft);
    painter.fillRect(QRect(x + 1, y, w - 2, 1), outerTopLeft);
    painter.fillRect(QRect(x, y + h - 1, w, 1), outerBottomRight);
    painter.fillRect(QRect(x + w - 1, y, 1, h - 1), outerBottomRight);
    if (w > 4 && h > 4) {
        painter.fillRect(QRect(x + 1, y + 1, 1, h - 3), innerTopLeft);
        painter.fillRect(QRect(x + 2, y + 1, w - 4, 1), innerTopLeft);
        painter.fillRect(QRect(x + 1, y + h - 2, w - 2, 1), innerBottomRight);
        painter.fillRect(QRect(x + w - 2, y + 1, 1, h - 3), innerBottomRight);
        painter.fillRect(QRect(x + 2, y + 2, w - 4, h - 4), face);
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
    QRect inside = edge.adjusted(2, 2, -2, -2);
    if (isDown()) {
        inside.translate(1, 1);
    }
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(colours.color(group, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(inside, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    // The style's own mark only darkens the face a little, which reads as a shade, not as the focus.
    if (hasFocus()) {
        drawFocusMark(painter, inside.adjusted(1, 1, -1, -1), colours.color(group, QPalette::ButtonText));
    }
}

void PicturePanel::setArtwork(const std::string& artwork) {
    if (m_artwork != artwork) {
        m_artwork = artwork;
        update();
    }
}

void PicturePanel::changeEvent(QEvent* event) {
    if (!takeEnabledChangeKeepingLook(*this, event, {backgroundRole()})) {
        Clickable<QFrame>::changeEvent(event);
    }
}

void PicturePanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_artwork.empty()) {
        return;
    }
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    drawArtwork(painter, QRectF(contentsRect()), m_artwork);
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setLine(QPointF from, QPointF to, const QColor& colour, int width) {
    // The widget is the line's bounding box grown by the pen, so a level line still has height.
    const int pad = width / 2 + 1;
    const QRect box = QRectF(from, to).normalized().toAlignedRect().adjusted(-pad, -pad, pad, pad);
    QPointF offset = box.topLeft();
    QPointF localFrom = from - offset;
    QPointF localTo = to - offset;
    if (geometry() != box) {
        setGeometry(box);
    }
    if (localFrom != m_from || localTo != m_to || colour != m_colour || width != m_width) {
        m_from = localFrom;
        m_to = localTo;
        m_colour = colour;
        m_width = width;
        update();
    }
}

void LineWidget::changeEvent(QEvent* event) {
    if (!takeEnabledChangeKeepingLook(*this, event, {})) {
        QWidget::changeEvent(event);
    }
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(m_colour, std::max(1, m_width)));
    painter.drawLine(m_from, m_to);
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setShape(const forms::ShapeDesign& design, forms::Colour fill) {
    m_kind = design.shape;
    m_filled = design.filled;
    m_fill = qtColour(fill);
    m_border = qtColour(design.borderColour);
    update();
}

void ShapeWidget::changeEvent(QEvent* event) {
    if (!takeEnabledChangeKeepingLook(*this, event, {})) {
        QWidget::changeEvent(event);
    }
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_kind != forms::ShapeKind::Rectangle &&
                                                      m_kind != forms::ShapeKind::Square);
    painter.setPen(QPen(m_border, 1));
    painter.setBrush(m_filled ? QBrush(m_fill) : QBrush(Qt::NoBrush));
    QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Squares and circles take the shorter side, centred, as the platform draws them.
    const bool even = m_kind == forms::ShapeKind::Square || m_kind == forms::ShapeKind::Circle ||
                      m_kind == forms::ShapeKind::RoundedSquare;
    if (even) {
        const double side = std::min(area.width(), area.height());
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    switch (m_kind) {
    case forms::ShapeKind::Rectangle:
    case forms::ShapeKind::Square:
        painter.drawRect(area);
        break;
    case forms::ShapeKind::Oval:
    case forms::ShapeKind::Circle:
        painter.drawEllipse(area);
        break;
    case forms::ShapeKind::RoundedRectangle:
    case forms::ShapeKind::RoundedSquare: {
        const double radius = std::min(area.width(), area.height()) / 6;
        painter.drawRoundedRect(area, radius, radius);
        break;
    }
    }
}

namespace {

// A spinner's arrow, marked while its spinner holds the focus.
class SpinnerArrow : public QToolButton {
public:
    explicit SpinnerArrow(QWidget* spinner) : QToolButton(spinner) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QToolButton::paintEvent(event);
        if (parentWidget() != nullptr && parentWidget()->hasFocus()) {
            QPainter painter(this);
            drawFocusMark(painter, rect().adjusted(2, 2, -3, -3), palette().color(QPalette::ButtonText));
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
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QToolButton::clicked, this, [this, step = direction] {
            if (onStep) {
                onStep(step);
            }
        });
    }
    arrange();
}

void SpinnerWidget::arrange() {
    const bool wide = width() > height();
    m_up->setArrowType(wide ? Qt::RightArrow : Qt::UpArrow);
    m_down->setArrowType(wide ? Qt::LeftArrow : Qt::DownArrow);
    if (wide) {
        const int half = width() / 2;
        m_down->setGeometry(0, 0, half, height());
        m_up->setGeometry(half, 0, width() - half, height());
    } else {
        const int half = height() / 2;
        m_up->setGeometry(0, 0, width(), half);
        m_down->setGeometry(0, half, width(), height() - half);
    }
}

void SpinnerWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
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
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (onStep) {
        onStep(*step);
    }
}

void SpinnerWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    m_up->update();
    m_down->update();
}

void SpinnerWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    m_up->update();
    m_down->update();
}

void KeyScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        drawFocusMark(painter, rect().adjusted(1, 1, -2, -2), palette().color(QPalette::WindowText));
    }
}

void KeyScrollBar::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    // A bar whose Min is above its Max runs the other way: toward Min is then toward the larger value.
    if (invertedAppearance()) {
        switch (action) {
        case SliderSingleStepSub: action = SliderSingleStepAdd; break;
        case SliderSingleStepAdd: action = SliderSingleStepSub; break;
        case SliderPageStepSub: action = SliderPageStepAdd; break;
        case SliderPageStepAdd: action = SliderPageStepSub; break;
        default: break;
        }
    }
    triggerAction(action);
    event->accept();
}

}  // namespace gui
