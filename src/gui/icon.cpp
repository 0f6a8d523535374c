// The game's icon: the oval seen from above, with the ball lying across it, both drawn by the artwork.
#include "gui/icon.h"

#include "gui/artwork.h"

#include <QPainter>

#include <algorithm>

namespace gui {

namespace {

// The ground's share of the icon's height (its length is the whole width), and the ball's share of the
// side, so that the ball stands clear of the oval's edge and the green still frames it.
constexpr double kOvalHeight = 0.82;
constexpr double kBallSide = 0.78;

// Small icons are drawn at this size and scaled down: the oval's markings, a pixel or more wide at any
// size, would otherwise fill a 16-pixel icon with white. Scaled down they thin to a light sheen.
constexpr int kSmallestDrawn = 128;

QImage drawAt(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const double side = size;
    drawArtwork(painter, QRectF(0, side * (1 - kOvalHeight) / 2, side, side * kOvalHeight), "oval");
    const double ball = side * kBallSide;
    drawArtwork(painter, QRectF((side - ball) / 2, (side - ball) / 2, ball, ball), "ball");
    return image;
}

QImage scaledDown(const QImage& drawn, int size) {
    return drawn.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage drawIcon(int size) {
    return size >= kSmallestDrawn ? drawAt(size) : scaledDown(drawAt(kSmallestDrawn), size);
}

QIcon gameIcon() {
    // Drawn once and scaled for the smaller sizes, as drawIcon() makes them: the window's icon is the
    // installed one, at a small part of the start-up's time.
    const QImage drawn = drawAt(kSmallestDrawn);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        icon.addPixmap(QPixmap::fromImage(scaledDown(drawn, size)));
    }
    icon.addPixmap(QPixmap::fromImage(drawn));
    return icon;
}

}  // namespace gui
