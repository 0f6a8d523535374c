// The game's icon at the sizes the build draws: the ball on the oval on a clear ground, at the smallest
// size too, where the artwork alone would draw nothing.
#include "gui/icon.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(Icon, ShowsTheBallOnTheOvalOnAClearGroundAtEverySize) {
    for (int size : {VELTRICK_ICON_SIZES}) {
        const QImage icon = gui::drawIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        const int last = size - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
            EXPECT_EQ(icon.pixelColor(corner).alpha(), 0) << size << " at a corner";
        }
        // The ball's leather at the middle, the oval's grass at the middle of its left end.
        const QColor ball = icon.pixelColor(size / 2, size / 2);
        EXPECT_EQ(ball.alpha(), 255) << size;
        EXPECT_GT(ball.red(), ball.green() + 40) << size << " shows no ball in its middle";
        const QColor grass = icon.pixelColor(size / 10, size / 2);
        EXPECT_EQ(grass.alpha(), 255) << size;
        EXPECT_GT(grass.green(), grass.red() + 40) << size << " shows no grass at its left";
    }
}

}  // namespace
