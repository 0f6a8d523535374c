// The cold-start benchmark's child program: `coldstart game` starts the game, `coldstart bare` a bare
// Qt window, `coldstart text` one with a line of text; each ends once its first window is painted, so
// the parent times the whole process, and says so on standard output first (gui::kFirstPaintLine), so
// that the parent can tell it from an end before any paint.
#include "gui/view.h"

#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    const std::string_view which = argc < 2 ? "" : argv[1];
    if (which != "game" && which != "bare" && which != "text") {
        std::cerr << "usage: coldstart game|bare|text\n";
        return 2;
    }
    const auto window = which == "game"   ? gui::FirstWindow::Game
                        : which == "bare" ? gui::FirstWindow::BareQt
                                          : gui::FirstWindow::BareText;
    return gui::runUntilFirstPaint(argc, argv, window);
}
