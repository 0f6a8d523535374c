// The picture box of the designs: a panel with its artwork.
#pragma once

#include "gui/clickable.h"

#include <QFrame>

#include <string>

namespace gui {

// A picture box: a panel in its back colour with its artwork drawn inside the border.
class PicturePanel : public Clickable<QFrame> {
public:
    explicit PicturePanel(QWidget* parent) : Clickable<QFrame>(parent) {}
    void setArtwork(const std::string& artwork);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_artwork;
};

}  // namespace gui
