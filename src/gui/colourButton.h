// The command button of the designs: flat in its own colour, with a classic edge.
#pragma once

#include <QPushButton>

namespace gui {

// A push button drawn flat in exactly the back colour the game gives it, with a classic raised edge,
// its text in black or white, whichever reads on that colour.
class ColourButton : public QPushButton {
public:
    explicit ColourButton(QWidget* parent) : QPushButton(parent) {}
    // The width a caption may take: inside the focus mark, with a pixel clear of it on either side (two at
    // a scale above 1).
    int captionRoom() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Inside the raised edge (and the default button's outline), where the caption is drawn.
    QRect face() const;
};

}  // namespace gui
