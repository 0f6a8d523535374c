// The pictures of the designs, drawn in code: the football oval and the ball.
#pragma once

#include <QRectF>

#include <string_view>

class QPainter;

namespace gui {

// Draws the named artwork filling the rectangle; false for a name it does not know (the panel stays plain).
bool drawArtwork(QPainter& painter, const QRectF& area, std::string_view name);

}  // namespace gui
