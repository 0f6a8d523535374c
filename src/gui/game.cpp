// The game's run: the screens, real prompts and the view, until the program ends.
#include "screens/screens.h"
#include "forms/registry.h"
#include "gui/look.h"
#include "gui/qtprompts.h"
#include "gui/screenview.h"
#include "gui/view.h"

#include <QApplication>

namespace gui {

int runGame(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrick"));
    // Screens come and go between windows; the game ends when the screens say so, not with a window.
    application.setQuitOnLastWindowClosed(false);
    applyClassicLook(application);

    // The prompts outlive the registry that points at them. The random source keeps its clock seed:
    // every game is a new one.
    QtPrompts prompts;
    forms::ScreenRegistry registry;
    forms::ScreenRegistry::Scope scope(registry);
    registry.setPrompts(&prompts);
    app::registerScreens(registry);

    ScreenView view(registry);
    prompts.beforeOpening = [&view] { view.sync(); };
    prompts.owner = [&view] { return view.promptOwner(); };
    view.run([&registry] { app::startGame(registry); });
    if (view.finished()) {
        return view.exitCode();
    }
    const int code = application.exec();
    return view.finished() ? view.exitCode() : code;
}

}  // namespace gui
