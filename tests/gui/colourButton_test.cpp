// A button's focus mark and its caption, as the screen shows them at the scale the suite runs at (CTest runs
// these cases again at 1.25, 1.5 and 2): the caption whole and clear of the mark.
#include "gui/colourButton.h"

#include "checkedView.h"
#include "eventBound.h"
#include "gui/screenview.h"
#include "gui/screenwindow.h"
#include "scenario.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>

namespace {

bool ink(QRgb pixel) {
    return QColor(pixel).lightness() < 150;
}

// How many of the screen's pixels stand clear between the caption and the focus mark on the nearest side,
// left or right, top or bottom: the mark is what focus adds to the button's picture, and the caption is the
// ink inside the mark.
int clearance(gui::ColourButton& button) {
    button.clearFocus();
    const QImage plain = button.grab().toImage();
    button.setFocus(Qt::OtherFocusReason);
    const QImage marked = button.grab().toImage();
    EXPECT_TRUE(button.hasFocus());
    QRect mark;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != marked.pixel(x, y)) {
                mark |= QRect(x, y, 1, 1);
            }
        }
    }
    const QPoint middle = mark.center();
    // The mark's inner edge on each side: its innermost pixel before the middle.
    int left = mark.left();
    int right = mark.right();
    int top = mark.top();
    int bottom = mark.bottom();
    for (int x = mark.left(); x < middle.x(); ++x) {
        left = plain.pixel(x, middle.y()) != marked.pixel(x, middle.y()) ? x : left;
    }
    for (int x = mark.right(); x > middle.x(); --x) {
        right = plain.pixel(x, middle.y()) != marked.pixel(x, middle.y()) ? x : right;
    }
    for (int y = mark.top(); y < middle.y(); ++y) {
        top = plain.pixel(middle.x(), y) != marked.pixel(middle.x(), y) ? y : top;
    }
    for (int y = mark.bottom(); y > middle.y(); --y) {
        bottom = plain.pixel(middle.x(), y) != marked.pixel(middle.x(), y) ? y : bottom;
    }
    QRect caption;
    for (int y = top + 1; y < bottom; ++y) {
        for (int x = left + 1; x < right; ++x) {
            if (ink(plain.pixel(x, y))) {
                caption |= QRect(x, y, 1, 1);
            }
        }
    }
    if (caption.isEmpty()) {
        return std::numeric_limits<int>::max();
    }
    return std::min({caption.left() - left - 1, right - caption.right() - 1, caption.top() - top - 1,
                     bottom - caption.bottom() - 1});
}

class ColourButtonFocusMarks : public ::testing::Test {
protected:
    ColourButtonFocusMarks()
        : m_options(guitest::withView(m_view)),
          m_session(std::filesystem::path(VELTRICK_SCENARIO_DIR) / "here.vsc", m_out, m_options) {}

    void run(const std::string& line) { ASSERT_TRUE(m_session.run(line)) << line << "\n" << m_out.str(); }

    // Every caption on the screen's buttons stands clear of the mark by at least a pixel, as at scale 1,
    // and by two at any larger scale, where a pixel of the mark is more than one of the screen's; and no
    // caption is cut.
    void expectClear(const char* screen) {
        gui::ScreenWindow* window = m_view.view().window(screen);
        ASSERT_NE(window, nullptr) << screen;
        // Only a button of the active window wears the mark.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, kEventBoundMs))
            << screen;
        const int least = static_cast<int>(std::ceil(window->devicePixelRatioF()));
        int buttons = 0;
        // Told by its type: the button declares no meta-object of its own for Qt's cast to go by.
        for (QWidget* child : window->findChildren<QWidget*>()) {
            auto* button = dynamic_cast<gui::ColourButton*>(child);
            if (button == nullptr || !button->isVisible() || !button->isEnabled() || button->text().isEmpty()) {
                continue;
            }
            ++buttons;
            EXPECT_GE(clearance(*button), least)
                << screen << "." << button->objectName().toStdString() << " \"" << button->text().toStdString()
                << "\" at scale " << window->devicePixelRatioF();
        }
        EXPECT_GT(buttons, 0) << screen;
        // A label cut short holds its whole caption in its tooltip: none in sight is, at any scale.
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            EXPECT_TRUE(!label->isVisible() || label->toolTip().isEmpty() || label->text() == label->toolTip())
                << screen << "." << label->objectName().toStdString() << " shows \"" << label->text().toStdString()
                << "\" at scale " << window->devicePixelRatioF();
        }
    }

    guitest::CheckedView m_view;
    std::ostringstream m_out;
    scenario::Options m_options;
    scenario::Session m_session;
};

// The career screen, Training over it, and the round screen, whose Start Next Match fills its button.
TEST_F(ColourButtonFocusMarks, StandClearOfEveryCaption) {
    run("include setups/new_player.vsc");
    run("choose frmSetup.lstPosition Wing");
    run("include setups/signed_rookie.vsc");
    expectClear("frmMain");
    run("click frmMain.cmdTraining");
    expectClear("frmTraining");
    run("click frmTraining.cmdCancel");
    run("show frmMatchRound");
    expectClear("frmMatchRound");
}

}  // namespace
