// The game's icon, drawn by the artwork's own code: for the windows, and for the desktop's icon theme.
#pragma once

#include <QIcon>
#include <QImage>

namespace gui {

// The icon, a square of `size` pixels a side with a clear background: the oval with the ball lying on it.
QImage drawIcon(int size);

// The icon at the sizes window managers and task bars ask for, given to every window of the game.
QIcon gameIcon();

}  // namespace gui
