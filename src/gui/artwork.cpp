// The football oval and the ball, drawn to scale from the ground's and the ball's real proportions.
#include "gui/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace gui {

namespace {

// A typical ground in metres; the markings are placed by these so they keep their proportions.
constexpr double kGroundLength = 165.0;
constexpr double kGroundWidth = 135.0;
constexpr double kCentreSquare = 50.0;
constexpr double kOuterCircle = 10.0;
constexpr double kInnerCircle = 3.0;
constexpr double kArcRadius = 50.0;
constexpr double kGoalSquareDepth = 9.0;
constexpr double kGoalSquareWidth = 6.4;
constexpr double kGoalPostSpacing = 6.4;
constexpr int kStripes = 11;

// A ball is about 1.33 times as long as it is wide, lying tilted as if on a kicking tee.
constexpr double kBallAspect = 1.33;
constexpr double kBallTilt = -32.0;

const QColor kGrassDark(38, 122, 48);
const QColor kGrassLight(52, 142, 60);
const QColor kSurround(24, 86, 34);
const QColor kLine(250, 250, 250);

void drawOvalAlong(QPainter& painter, double length, double width) {
    // Centred on the origin, the ground's length along x.
    const QRectF fence(-length / 2, -width / 2, length, width);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSurround);
    painter.drawEllipse(fence);

    const double inset = std::max(2.0, std::min(length, width) * 0.035);
    const QRectF ground = fence.adjusted(inset, inset, -inset, -inset);
    QPainterPath groundPath;
    groundPath.addEllipse(ground);

    painter.save();
    painter.setClipPath(groundPath);
    const double stripe = ground.width() / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        painter.fillRect(QRectF(ground.left() + i * stripe, ground.top(), stripe + 0.5, ground.height()),
                         i % 2 == 0 ? kGrassLight : kGrassDark);
    }

    const double mx = ground.width() / kGroundLength;
    const double my = ground.height() / kGroundWidth;
    QPen line(kLine, std::max(1.0, std::min(length, width) / 110.0));
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);

    const QPointF centre = ground.center();
    painter.drawRect(QRectF(centre.x() - kCentreSquare * mx / 2, centre.y() - kCentreSquare * my / 2,
                            kCentreSquare * mx, kCentreSquare * my));
    painter.drawEllipse(centre, kOuterCircle * mx / 2, kOuterCircle * my / 2);
    painter.drawEllipse(centre, kInnerCircle * mx / 2, kInnerCircle * my / 2);
    painter.drawLine(QPointF(centre.x(), centre.y() - kOuterCircle * my / 2),
                     QPointF(centre.x(), centre.y() + kOuterCircle * my / 2));

    // Each end: the fifty-metre arc, the goal square and the posts, mirrored.
    for (int end : {-1, 1}) {
        const QPointF goal(end < 0 ? ground.left() : ground.right(), centre.y());
        painter.drawEllipse(goal, kArcRadius * mx, kArcRadius * my);
        const double depth = kGoalSquareDepth * mx;
        const double left = end < 0 ? goal.x() : goal.x() - depth;
        painter.drawRect(QRectF(left, goal.y() - kGoalSquareWidth * my / 2, depth, kGoalSquareWidth * my));
    }
    painter.restore();

    QPen boundary(kLine, std::max(1.5, std::min(length, width) / 70.0));
    painter.setPen(boundary);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ground);

    // Two goal posts and two behind posts at each end, standing on the boundary.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLine);
    const double post = std::max(1.2, std::min(length, width) / 80.0);
    for (int end : {-1, 1}) {
        const double x = end < 0 ? ground.left() : ground.right();
        for (double offset : {-1.5, -0.5, 0.5, 1.5}) {
            painter.drawEllipse(QPointF(x, centre.y() + offset * kGoalPostSpacing * my), post, post);
        }
    }
}

// A ground more than twice as wide as high is the start screen's banner, whose title stands across
// its middle: a plain board there, light with a dark rim, keeps the title clear of grass and lines.
constexpr double kBannerAspect = 2.0;
constexpr double kBoardTop = 0.27;     // of the height, from the top
constexpr double kBoardBottom = 0.73;
constexpr double kBoardWidth = 0.62;   // of the width, centred
const QColor kBoard(250, 247, 232);
const QColor kBoardRim(24, 86, 34);

void drawNameBoard(QPainter& painter, const QRectF& area) {
    const double width = area.width() * kBoardWidth;
    const QRectF board(area.center().x() - width / 2, area.top() + area.height() * kBoardTop, width,
                       area.height() * (kBoardBottom - kBoardTop));
    const double radius = board.height() / 5;
    painter.save();
    painter.setPen(QPen(kBoardRim, std::max(1.5, area.height() / 60.0)));
    painter.setBrush(kBoard);
    painter.drawRoundedRect(board, radius, radius);
    painter.restore();
}

void drawOval(QPainter& painter, const QRectF& area) {
    painter.save();
    painter.translate(area.center());
    // The ground lies along the picture's longer side.
    if (area.height() > area.width()) {
        painter.rotate(90);
        drawOvalAlong(painter, area.height(), area.width());
    } else {
        drawOvalAlong(painter, area.width(), area.height());
    }
    painter.restore();
    if (area.width() > kBannerAspect * area.height()) {
        drawNameBoard(painter, area);
    }
}

void drawBall(QPainter& painter, const QRectF& area) {
    painter.save();
    painter.translate(area.center());
    const double radians = std::abs(kBallTilt) * M_PI / 180.0;
    // The longest ball that still fits the area once tilted.
    const double perLengthW = std::cos(radians) + std::sin(radians) / kBallAspect;
    const double perLengthH = std::sin(radians) + std::cos(radians) / kBallAspect;
    const double length = 0.9 * std::min(area.width() / perLengthW, area.height() / perLengthH);
    const double width = length / kBallAspect;

    painter.save();
    painter.translate(length * 0.04, width * 0.55);
    painter.rotate(kBallTilt);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawEllipse(QRectF(-length / 2, -width / 6, length, width / 3));
    painter.restore();

    painter.rotate(kBallTilt);
    const QRectF ball(-length / 2, -width / 2, length, width);
    QRadialGradient leather(QPointF(-length * 0.15, -width * 0.25), length * 0.7);
    leather.setColorAt(0.0, QColor(214, 128, 62));
    leather.setColorAt(0.55, QColor(160, 74, 26));
    leather.setColorAt(1.0, QColor(92, 38, 12));
    painter.setPen(QPen(QColor(70, 28, 8), std::max(1.0, length / 120.0)));
    painter.setBrush(leather);
    painter.drawEllipse(ball);

    // Four panels meet along seams from tip to tip.
    QPen seam(QColor(80, 32, 10, 200), std::max(1.0, length / 160.0));
    painter.setPen(seam);
    painter.setBrush(Qt::NoBrush);
    for (double share : {0.38, 0.0}) {
        const double half = width * share / 2;
        if (half > 0) {
            painter.drawEllipse(QRectF(-length / 2, -half, length, 2 * half));
        } else {
            painter.drawLine(QPointF(-length / 2, 0), QPointF(length / 2, 0));
        }
    }

    // The laces: a white run along the top seam with cross stitches.
    const double laceY = -width * 0.19;
    const double laceHalf = length * 0.2;
    QPen lace(QColor(250, 250, 245), std::max(1.2, length / 70.0), Qt::SolidLine, Qt::RoundCap);
    painter.setPen(lace);
    painter.drawLine(QPointF(-laceHalf, laceY), QPointF(laceHalf, laceY));
    constexpr int kStitches = 8;
    const double stitchHalf = width * 0.07;
    for (int i = 0; i < kStitches; ++i) {
        const double x = -laceHalf + (2 * laceHalf) * (i + 0.5) / kStitches;
        painter.drawLine(QPointF(x, laceY - stitchHalf), QPointF(x, laceY + stitchHalf));
    }

    // A soft shine on the upper panel.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 45));
    painter.drawEllipse(QRectF(-length * 0.3, -width * 0.42, length * 0.35, width * 0.16));
    painter.restore();
}

}  // namespace

bool drawArtwork(QPainter& painter, const QRectF& area, std::string_view name) {
    if (area.width() < 4 || area.height() < 4) {
        return name == "oval" || name == "ball";
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (name == "oval") {
        drawOval(painter, area);
        return true;
    }
    if (name == "ball") {
        drawBall(painter, area);
        return true;
    }
    return false;
}

}  // namespace gui
