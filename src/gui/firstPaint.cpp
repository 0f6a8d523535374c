// The cold start as a player sees it, for the benchmark: a program up to its first painted window.
#include "gui/look.h"
#include "gui/view.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace gui {

namespace {

// Leaves the program once the first paint of a widget has run: the exit is queued behind the paint,
// so the window is on screen when the process ends. Nothing is torn down, in either program alike. The
// exit is told on standard output first, so that the benchmark can tell a program that painted from one
// that ended before it, with the same status.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_seen = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::fputs(kFirstPaintLine, stdout);
                    std::fflush(stdout);
                    std::_Exit(EXIT_SUCCESS);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_seen = false;
};

void watchForFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

}  // namespace

int runUntilFirstPaint(int argc, char** argv, FirstWindow window) {
    // Called from the application's constructor, so the game's own start-up runs untouched.
    qAddPreRoutine(watchForFirstPaint);
    if (window == FirstWindow::Game) {
        return runGame(argc, argv);
    }
    QApplication application(argc, argv);
    QWidget bare;
    bare.setWindowTitle(QStringLiteral("Veltrick"));
    bare.resize(640, 480);
    if (window == FirstWindow::BareText) {
        auto* line = new QLabel(QStringLiteral("Veltrick"), &bare);
        line->setFont(qtFont(forms::Font{}));
        line->move(20, 20);
    }
    bare.show();
    return application.exec();
}

}  // namespace gui
