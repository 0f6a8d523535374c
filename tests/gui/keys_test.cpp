// The game's windows by keys alone, with a focus mark that can be seen on every back colour.
#include "gui/look.h"

#include <QColor>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FocusMarkColour, StandsOutFromEveryBackColour) {
    EXPECT_DOUBLE_EQ(gui::contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(gui::contrastRatio(QColor(0, 0, 128), QColor(0, 0, 128)), 1.0);
    struct Case {
        QColor text;
        QColor back;
        QColor mark;
    };
    const QColor navy(0, 0, 128);
    const QColor cream(255, 255, 192);
    const std::vector<Case> cases = {
        // A text colour that reads is the mark's colour.
        {cream, navy, cream},
        {Qt::black, QColor(192, 192, 192), Qt::black},
        {Qt::white, QColor(0, 128, 0), Qt::white},
        // The style's shade of the highlight on the offer screens' navy cannot be seen: white can.
        {QColor(0x03, 0x09, 0x6C), navy, Qt::white},
        // Text close to its back colour (grey on grey, yellow on white) gives way to black or white.
        {QColor(128, 128, 128), QColor(160, 160, 160), Qt::black},
        {QColor(255, 255, 0), Qt::white, Qt::black},
        {QColor(64, 0, 0), Qt::black, Qt::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.name().toStdString() + " on " + c.back.name().toStdString());
        const QColor mark = gui::focusMarkColour(c.text, c.back);
        EXPECT_EQ(mark, c.mark);
        EXPECT_GE(gui::contrastRatio(mark, c.back), gui::kFocusMarkContrast);
    }
    // Whatever the back colour, the mark stands out from it.
    for (int grey = 0; grey <= 255; grey += 5) {
        for (const QColor& back : {QColor(grey, grey, grey), QColor(grey, 0, 0), QColor(0, grey, 0), QColor(0, 0, grey),
                                   QColor(255, grey, 255 - grey)}) {
            EXPECT_GE(gui::contrastRatio(gui::focusMarkColour(back, back), back), gui::kFocusMarkContrast)
                << back.name().toStdString();
        }
    }
}

}  // namespace
