// Where the view draws for itself what Qt would draw, to spare Qt's slow paths, it must leave exactly
// the pixels Qt leaves: caption labels drawn from kept layouts, outlines and button edges drawn as strips.
#include "gui/paint.h"

#include "gui/captionBar.h"
#include "gui/captionLabel.h"
#include "gui/keptCaption.h"
#include "gui/look.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <qdrawutil.h>

#include <string>
#include <vector>

namespace {

// Renders a widget as its window would show it: over an opaque parent, so transparent labels compare too.
QImage drawn(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(212, 208, 200));
    widget.render(&image);
    return image;
}

// A plain Qt label set up as the caption label is, showing the text it shows.
void copyLook(const gui::CaptionLabel& from, QLabel& to) {
    to.setTextFormat(from.textFormat());
    to.setFont(from.font());
    to.setPalette(from.palette());
    to.setAlignment(from.alignment());
    to.setWordWrap(from.wordWrap());
    to.setFrameStyle(from.frameStyle());
    to.setLineWidth(from.lineWidth());
    to.setAutoFillBackground(from.autoFillBackground());
    to.setEnabled(from.isEnabled());
    to.setText(from.text());
    to.resize(from.size());
}

struct FontCase {
    const char* name;
    forms::Font font;
};

TEST(PaintCaptionLabels, DrawExactlyAsQtsLabel) {
    const std::vector<FontCase> fonts = {
        {"default", {}},
        {"bold", {.bold = true}},
        {"italic large", {.face = "Arial", .size = 14, .italic = true}},
        {"small", {.face = "Tahoma", .size = 7}},
        {"underlined", {.underline = true}},
    };
    const std::vector<QString> captions = {
        "12",        "Carlton",      "Round 26 - Grand Final", "$1,250.00", "Jack O'Brien-Smith",
        "Zoë Ångström", "李小龙",     "  leading spaces",       "trailing ",  "two\nlines",
        "tab\there", "W",            "A caption far too long to fit in the room this label has been given",
        "",
    };
    const std::vector<Qt::Alignment> alignments = {
        Qt::AlignLeft | Qt::AlignTop,  Qt::AlignRight | Qt::AlignTop,    Qt::AlignHCenter | Qt::AlignTop,
        Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignBottom,
    };
    // Roomy, tight (the text taller than the label: clipped), narrow (cut short with an ellipsis).
    const std::vector<QSize> sizes = {{160, 17}, {90, 9}, {41, 30}};

    QWidget window;
    window.resize(400, 100);
    int compared = 0;
    for (const FontCase& font : fonts) {
        for (const QString& caption : captions) {
            for (const Qt::Alignment align : alignments) {
                for (const QSize size : sizes) {
                    for (const bool filled : {false, true}) {
                        gui::CaptionLabel label(&window);
                        label.setTextFormat(Qt::PlainText);
                        label.setFont(gui::qtFont(font.font));
                        label.setAlignment(align);
                        label.resize(size);
                        label.setAutoFillBackground(filled);
                        QPalette colours = label.palette();
                        colours.setColor(QPalette::WindowText, QColor(0, 0, 128));
                        colours.setColor(QPalette::Window, QColor(255, 255, 225));
                        label.setPalette(colours);
                        label.setCaption(caption);
                        QLabel plain(&window);
                        copyLook(label, plain);
                        ASSERT_EQ(drawn(label), drawn(plain))
                            << font.name << " \"" << caption.toStdString() << "\" shown as \""
                            << label.text().toStdString() << "\" aligned " << align.toInt() << " in "
                            << size.width() << "x" << size.height() << (filled ? " filled" : "");
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_EQ(compared, 5 * 14 * 6 * 3 * 2);
}

// A caption is cut short exactly when it is wider than its label, however close the two are.
TEST(PaintCaptionLabels, AreCutShortExactlyWhenWiderThanTheirRoom) {
    QWidget window;
    const std::vector<QString> captions = {"12", "Carlton", "WWWWWWWW", "iiiiiiii", "AVAVAVAVA", "Zoë Ångström",
                                           "$1,250.00", "Fitzroy Lions", "李小龙", "Tom's"};
    for (const forms::Font& font : {forms::Font{}, forms::Font{.bold = true}, forms::Font{.face = "Arial", .size = 14}}) {
        const QFont qt = gui::qtFont(font);
        for (const QString& caption : captions) {
            const int width = QFontMetrics(qt).horizontalAdvance(caption);
            for (int room = width - 3; room <= width + 3; ++room) {
                gui::CaptionLabel label(&window);
                label.setFont(qt);
                label.resize(room, 17);
                label.setCaption(caption);
                EXPECT_EQ(label.text() == caption, width <= room)
                    << caption.toStdString() << " " << width << " wide in " << room;
            }
        }
    }
}

// Drawn again after its caption, font or room changed, a label draws the new text, not a kept one.
TEST(PaintCaptionLabels, DrawTheirCaptionAfterEveryChange) {
    QWidget window;
    gui::CaptionLabel label(&window);
    label.setTextFormat(Qt::PlainText);
    label.resize(120, 17);
    QLabel plain(&window);
    // Drawing the label first lets it take a new size, as a shown one would have.
    const auto same = [&] {
        const QImage shown = drawn(label);
        copyLook(label, plain);
        return shown == drawn(plain);
    };
    label.setCaption("Geelong");
    EXPECT_TRUE(same());
    label.setCaption("Hawthorn");
    EXPECT_TRUE(same());
    label.setFont(gui::qtFont({.bold = true}));
    EXPECT_TRUE(same());
    label.resize(50, 17);
    EXPECT_TRUE(same());
    EXPECT_EQ(label.toolTip(), "Hawthorn");
    label.setAlignment(Qt::AlignRight);
    label.resize(200, 30);
    EXPECT_TRUE(same());
    label.setEnabled(false);
    EXPECT_TRUE(same());
}

// The line bars and frames draw their captions with: the pixels of Qt's drawText in the same rectangle,
// or nothing drawn and false for the text it leaves to Qt.
TEST(PaintKeptLines, LeaveThePixelsOfQtsTextDrawing) {
    QWidget device;
    const std::vector<QString> texts = {"100", "50% worn", "Season", "Zoë", "李小龙", "far too long a caption for it"};
    const std::vector<Qt::Alignment> alignments = {Qt::AlignCenter, Qt::AlignLeft | Qt::AlignTop,
                                                   Qt::AlignRight | Qt::AlignBottom};
    for (const forms::Font& font : {forms::Font{}, forms::Font{.face = "Arial", .size = 12, .bold = true}}) {
        for (const QString& text : texts) {
            for (const Qt::Alignment align : alignments) {
                for (const QRect rect : {QRect(2, 3, 120, 17), QRect(0, 0, 30, 8), QRect(5, 1, 60, 40)}) {
                    QImage kept(130, 45, QImage::Format_ARGB32_Premultiplied);
                    kept.fill(QColor(0, 0, 192));
                    QImage qt = kept;
                    for (QImage* image : {&kept, &qt}) {
                        QPainter painter(image);
                        painter.setFont(QFont(gui::qtFont(font), &device));
                        painter.setPen(QColor(255, 255, 255));
                        if (image == &qt) {
                            painter.drawText(rect, static_cast<int>(align | Qt::TextForceLeftToRight), text);
                        } else {
                            ASSERT_TRUE(gui::drawKeptLine(painter, rect, align, text));
                        }
                    }
                    EXPECT_EQ(kept, qt) << text.toStdString() << " aligned " << align.toInt() << " in " << rect.width()
                                        << "x" << rect.height();
                }
            }
        }
    }
    QImage untouched(40, 20, QImage::Format_ARGB32_Premultiplied);
    untouched.fill(Qt::white);
    QPainter painter(&untouched);
    for (const QString& text : {QString(), QString("two\nlines"), QString("trailing "), QString("שלום")}) {
        EXPECT_FALSE(gui::drawKeptLine(painter, untouched.rect(), Qt::AlignCenter, text)) << text.toStdString();
    }
    painter.end();
    QImage white(40, 20, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    EXPECT_EQ(untouched, white);
}

// Outlines of every small size and a tall one, in an opaque colour and a faint one, over a coloured ground.
TEST(PaintOutlines, LeaveThePixelsOfAnOutlinedRectangle) {
    for (const QColor colour : {QColor(64, 64, 64), QColor(255, 255, 255, 50)}) {
        for (int width = -1; width <= 12; ++width) {
            for (int height : {-1, 0, 1, 2, 3, 17, 300}) {
                QImage strips(40, 320, QImage::Format_ARGB32_Premultiplied);
                strips.fill(QColor(10, 20, 200));
                QImage stroked = strips;
                const QRect outline(3, 4, width, height);
                {
                    QPainter painter(&strips);
                    gui::drawOutline(painter, outline, colour);
                }
                {
                    QPainter painter(&stroked);
                    painter.setPen(colour);
                    painter.drawRect(outline);
                }
                EXPECT_EQ(strips, stroked) << width << "x" << height << " alpha " << colour.alpha();
            }
        }
    }
}

// Button edges of every small size and some large ones, raised and pressed, on screens of one and two
// device pixels a pixel, in the classic shades and in see-through ones whose overlaps would show.
TEST(PaintButtonEdges, LeaveThePixelsOfQtsWindowsButton) {
    QPalette classic = QApplication::palette();
    QPalette faint = classic;
    faint.setColor(QPalette::Light, QColor(255, 255, 255, 90));
    faint.setColor(QPalette::Shadow, QColor(0, 0, 0, 120));
    faint.setColor(QPalette::Dark, QColor(80, 0, 0, 60));
    faint.setColor(QPalette::Button, QColor(0, 90, 0, 150));
    const QBrush face(QColor(200, 40, 40));
    for (const QPalette* colours : {&classic, &faint}) {
        for (const qreal ratio : {1.0, 2.0}) {
            for (int width = 0; width <= 41; ++width) {
                for (int height : {0, 1, 2, 3, 4, 5, 6, 23, 75}) {
                    for (const bool sunken : {false, true}) {
                        QImage strips(QSize(50, 80) * ratio, QImage::Format_ARGB32_Premultiplied);
                        strips.setDevicePixelRatio(ratio);
                        strips.fill(QColor(10, 20, 200));
                        QImage qt = strips;
                        const QRect edge(2, 3, width, height);
                        {
                            QPainter painter(&strips);
                            gui::drawButtonEdge(painter, edge, *colours, sunken, face);
                        }
                        {
                            QPainter painter(&qt);
                            qDrawWinButton(&painter, edge, *colours, sunken, &face);
                        }
                        ASSERT_EQ(strips, qt) << width << "x" << height << (sunken ? " sunken" : " raised") << " at "
                                              << ratio << (colours == &faint ? " faint" : "");
                    }
                }
            }
        }
    }
}

// Qt's own progress bar showing a caption as given, as the game's bar shows it.
class QtBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    QString caption;
    QString text() const override { return caption; }
};

// Bars of a few sizes, empty to full, in the desktop's colours and in a game's (a red fill on white, the
// caption in whichever of black and white reads on each), enabled and disabled, against Qt's bar.
TEST(PaintCaptionBars, DrawExactlyAsQtsProgressBar) {
    QPalette game = QApplication::palette();
    game.setColor(QPalette::Highlight, QColor(192, 0, 0));
    game.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) {
        game.setColor(role, QColor(255, 255, 255));
    }
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
        game.setColor(role, QColor(0, 0, 0));
    }
    const QString wide = "far too long a caption for this bar";
    const std::vector<QString> captions = {"", "Overall 64%", "100", "Zoë", wide};
    // The style wraps a caption wider than its bar: bars about as wide as the widest caption, too.
    std::vector<QSize> sizes = {{120, 17}, {257, 33}, {30, 9}, {2, 2}};
    const int wideWidth = QFontMetrics(QApplication::font()).horizontalAdvance(wide);
    for (int width = wideWidth - 2; width <= wideWidth + 2; ++width) {
        sizes.emplace_back(width, 25);
    }
    QWidget window;
    for (const QPalette& colours : {QApplication::palette(), game}) {
        for (const QSize size : sizes) {
            for (const int value : {0, 1, 2, 50, 99, 100}) {
                for (const QString& caption : captions) {
                    for (const bool enabled : {true, false}) {
                        gui::CaptionBar bar(&window);
                        QtBar qt(&window);
                        for (QProgressBar* each : {static_cast<QProgressBar*>(&bar), static_cast<QProgressBar*>(&qt)}) {
                            each->setRange(0, 100);
                            each->setTextVisible(true);
                            each->setAlignment(Qt::AlignCenter);
                            each->setPalette(colours);
                            each->resize(size);
                            each->setEnabled(enabled);
                        }
                        bar.setReached(value);
                        bar.setCaption(caption);
                        qt.setValue(value);
                        qt.caption = caption;
                        ASSERT_EQ(drawn(bar), drawn(qt))
                            << "\"" << caption.toStdString() << "\" at " << value << " in " << size.width() << "x"
                            << size.height() << (enabled ? "" : " disabled");
                    }
                }
            }
        }
    }
}

}  // namespace
