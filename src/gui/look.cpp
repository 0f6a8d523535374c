// The classic desktop look, and the designs' fonts mapped to the faces installed here.
#include "gui/look.h"

#include "gui/paint.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gui {

namespace {

// The designs name Windows faces; these installed faces share their build, the first found wins.
// The metric-compatible faces come first, so captions fit the widths the designs give them.
constexpr std::array kSansFaces = {"Liberation Sans", "Arimo", "Nimbus Sans", "Nimbus Sans L", "DejaVu Sans"};
constexpr std::array kSerifFaces = {"Liberation Serif", "Tinos", "Nimbus Roman", "DejaVu Serif"};
constexpr std::array kMonoFaces = {"Liberation Mono", "Cousine", "Nimbus Mono PS", "DejaVu Sans Mono"};

constexpr std::array kSerifDesigns = {"Times New Roman", "Times", "MS Serif", "Georgia"};
constexpr std::array kMonoDesigns = {"Courier New", "Courier", "Lucida Console", "Fixedsys"};

// DejaVu Sans, the face every Debian desktop has, runs about a tenth wider than the designs' faces;
// drawn narrower it keeps captions inside their controls.
constexpr int kDejaVuStretch = 90;

template <std::size_t N>
bool among(const std::array<const char*, N>& names, std::string_view face) {
    for (const char* name : names) {
        if (face == name) {
            return true;
        }
    }
    return false;
}

template <std::size_t N>
QString firstInstalled(const std::array<const char*, N>& faces) {
    // Families come as "Name [Foundry]" where two foundries ship one name.
    QStringList installed;
    for (const QString& family : QFontDatabase::families()) {
        const qsizetype bracket = family.indexOf(QLatin1String(" ["));
        installed << (bracket < 0 ? family : family.left(bracket));
    }
    for (const char* face : faces) {
        if (installed.contains(QString::fromLatin1(face), Qt::CaseInsensitive)) {
            return QString::fromLatin1(face);
        }
    }
    return QString::fromLatin1(faces.back());
}

QString installedFace(const std::string& design) {
    static std::map<std::string, QString> chosen;
    auto found = chosen.find(design);
    if (found != chosen.end()) {
        return found->second;
    }
    QString face = among(kSerifDesigns, design) ? firstInstalled(kSerifFaces)
                   : among(kMonoDesigns, design) ? firstInstalled(kMonoFaces)
                                                 : firstInstalled(kSansFaces);
    chosen.emplace(design, face);
    return face;
}

}  // namespace

int pixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / forms::kTwipsPerPixel));
}

int roundingPixel(qreal scale) {
    return scale != std::floor(scale) ? 1 : 0;
}

QColor qtColour(forms::Colour colour) {
    return QColor(colour.red(), colour.green(), colour.blue());
}

namespace {

// Relative luminance of an sRGB colour.
double luminance(const QColor& colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableTextOn(const QColor& back) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, back) >= contrastRatio(white, back) ? black : white;
}

QColor focusMarkColour(const QColor& text, const QColor& back) {
    return contrastRatio(text, back) >= kFocusMarkContrast ? text : readableTextOn(back);
}

QFont qtFont(const forms::Font& font) {
    QFont result(installedFace(font.face));
    // Points at 96 dots per inch, as the designs were laid out.
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    if (result.family() == QLatin1String("DejaVu Sans")) {
        result.setStretch(kDejaVuStretch);
    }
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

namespace {

// Fusion, with the drop-down lists of the platform: a list below the box, at most kListRows rows
// with a scroll bar, where Fusion would open a menu as tall as the screen over the box. Text boxes and
// lists wear the focus mark every other control wears, inside their edge: Fusion rings a focused box
// with a tint whose inner line barely shows on the box's white, and marks a list that takes no typing
// with nothing at all (its focus rectangle waits for a state Fusion never hands it).
class ClassicStyle : public QProxyStyle {
public:
    explicit ClassicStyle(QStyle* base) : QProxyStyle(base) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == QStyle::SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != PE_PanelLineEdit || box == nullptr || !(box->state & State_HasFocus)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Just inside the edge's outline, on the box's white and clear of the text; an editable list's box
        // has no edge of its own (the list's edge stands round it), so there it runs round the box itself.
        const int inset = box->lineWidth > 0 ? 1 : 0;
        drawWithOwnMark(
            *box, *painter,
            [&](const QStyleOption* unmarked) {
                QProxyStyle::drawPrimitive(element, unmarked, painter, widget);
            },
            box->rect.adjusted(inset, inset, -inset - 1, -inset - 1), QPalette::Text, QPalette::Base);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || list == nullptr || !(list->state & State_HasFocus)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // An editable list's box draws the mark (above); this one is drawn round the shown entry, on the
        // list's face.
        std::optional<QRect> mark;
        if (!list->editable) {
            mark = subControlRect(CC_ComboBox, list, SC_ComboBoxEditField, widget).adjusted(0, 1, -1, -2);
        }
        drawWithOwnMark(
            *list, *painter,
            [&](const QStyleOptionComplex* unmarked) {
                QProxyStyle::drawComplexControl(control, unmarked, painter, widget);
            },
            mark, QPalette::ButtonText, QPalette::Button);
    }

private:
    // Draws a focused control through `draw` as though it had no focus, so Fusion leaves its own mark off,
    // then the game's mark round `mark` (none where another part of the control wears it) in the colour
    // that stands out from the `back` colour of the control's palette, the face the mark is drawn on.
    template <class Option, class Draw>
    static void drawWithOwnMark(const Option& focused, QPainter& painter, const Draw& draw,
                                const std::optional<QRect>& mark, QPalette::ColorRole text,
                                QPalette::ColorRole back) {
        Option unmarked(focused);
        unmarked.state &= ~State_HasFocus;
        draw(&unmarked);
        if (mark) {
            const QPalette& colours = focused.palette;
            drawFocusMark(painter, *mark, focusMarkColour(colours.color(text), colours.color(back)));
        }
    }
};

}  // namespace

void applyClassicLook(QApplication& application, const QString& style) {
    QStyle* base = style.isEmpty() ? nullptr : QStyleFactory::create(style);
    if (base == nullptr) {
        base = QStyleFactory::create(QStringLiteral("Fusion"));
    }
    application.setStyle(new ClassicStyle(base));
    QPalette palette;
    const QColor face = qtColour(forms::colours::kButtonFace);
    const QColor text = qtColour(forms::colours::kButtonText);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, qtColour(forms::colours::kWindowText));
    palette.setColor(QPalette::Base, qtColour(forms::colours::kWindowBackground));
    palette.setColor(QPalette::AlternateBase, face);
    palette.setColor(QPalette::Highlight, qtColour(forms::colours::kHighlight));
    palette.setColor(QPalette::HighlightedText, qtColour(forms::colours::kWhite));
    palette.setColor(QPalette::ToolTipBase, qtColour(forms::Colour::fromStored(0x80000018)));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    application.setPalette(palette);
    application.setFont(qtFont(forms::Font{}));
}

}  // namespace gui
