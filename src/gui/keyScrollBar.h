// The scroll bar of the designs, moved by the keys as the platform's is.
#pragma once

#include <QScrollBar>

namespace gui {

// A scroll bar whose keys move it as the platform's do: Left, Up and Page Up toward Min; Right, Down and
// Page Down toward Max; Home and End to the ends. (Qt's own keys treat Up and Page Up as toward Max.)
// The bar is drawn in the platform's face colours whatever the back colour of its window, and the bar that
// holds the focus wears the focus mark inside its edge.
class KeyScrollBar : public QScrollBar {
public:
    KeyScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace gui
