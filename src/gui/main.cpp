// veltrick: the game.
#include "gui/view.h"

int main(int argc, char** argv) {
    return gui::runProgram(argc, argv);
}
