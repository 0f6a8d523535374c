// The picture box's painting.
#include "gui/picturePanel.h"

#include "gui/artwork.h"
#include "gui/paint.h"

#include <QPainter>

namespace gui {

void PicturePanel::setArtwork(const std::string& artwork) {
    // The same artwork set again costs no repaint.
    if (m_artwork != artwork) {
        m_artwork = artwork;
        update();
    }
}

void PicturePanel::changeEvent(QEvent* event) {
    // Only an enabled change that leaves the look alone stops here; every other event must reach
    // the base class.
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
    // Keeps artwork that overruns its area off the border QFrame has just drawn.
    painter.setClipRect(contentsRect());
    drawArtwork(painter, QRectF(contentsRect()), m_artwork);
}

}  // namespace gui
