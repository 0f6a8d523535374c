// The cold-start benchmark's child program: `coldstart game` starts the game, `coldstart bare` a bare
// Qt window; each ends once its first window is painted, so the parent times the whole process.
#include "gui/view.h"

#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2 || (std::strcmp(argv[1], "game") != 0 && std::strcmp(argv[1], "bare") != 0)) {
        std::cerr << "usage: coldstart game|bare\n";
        return 2;
    }
    const auto window = std::strcmp(argv[1], "game") == 0 ? gui::FirstWindow::Game : gui::FirstWindow::BareQt;
    return gui::runUntilFirstPaint(argc, argv, window);
}
