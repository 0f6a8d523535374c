// The command button of the designs: flat in its own colour, with a classic edge.
#pragma once

#include <QPushButton>

namespace gui {

// A push button drawn flat in exactly the back colour the game gives it, with a classic raised edge,
// its text in black or white, whichever reads on that colour.
class ColourButton : public QPushButton {
public:
    explicit ColourButton(QWidget* parent) : QPushButton(parent) {}

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace gui
