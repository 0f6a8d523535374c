// The GUI suites' main: one application for every test, offscreen unless told otherwise.
#include "gui/look.h"
#include "gui/runtimeFolder.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Where no XDG_RUNTIME_DIR is set, a runtime folder of the suites' own, made before the application and
    // taken away after it; the build's listing of the tests runs this main too.
    const gui::RuntimeFolder runtime;
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    gui::applyClassicLook(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
