// A player's hands for the real program: a Qt plugin that the program loads when QT_QPA_GENERIC_PLUGINS
// names it, and that plays a new career up to its contract offers through the windows themselves
// (clicks, typing, list choices), as a player does. It tells the sizes of the icon its first window
// carries, and each caption that the splash and the set-up show cut short. With VELTRICK_DRIVER=hold it
// stops at the start screen instead, says so with the folder the program is in, and waits there until it
// is killed. Once the career's fixture has been written in the program's current folder it says where on
// standard output and ends the program with status 0; a step that cannot be taken within the time allowed
// ends it with status 3, naming the step. Loaded as `veltrickdriver:tell`, it tells instead what Qt's own
// options changed, as the splash shows them (its window's title, the layout's direction, the style the
// game's look is drawn over), and ends there. Loaded as `veltrickdriver:platform`, it tells the platform
// Qt took and ends there. Loaded as `veltrickdriver:focus`, it plays nothing and tells each move of the focus
// instead, for a test whose keys play: the screen and control that hold it, and whether the control shows
// its focus mark, one line each; and each time Ctrl comes up, once the keys before it have been taken,
// with the windows on show, the round's progress and how often the X server pressed a key since.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// The career the driver starts: its fixture is the first file a new career writes.
constexpr const char* kFixture = "TestFixture.qzf";
// Long enough for a sanitized build on a busy machine.
constexpr int kAllowedMs = 60000;
constexpr int kPollMs = 50;

QWidget* shownScreen(const char* screen) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(screen) && window->isVisible() && window->isEnabled()) {
            return window;
        }
    }
    return nullptr;
}

template <class Widget = QWidget>
Widget* control(QWidget* window, const char* name) {
    return window->findChild<Widget*>(QLatin1String(name));
}

void type(QWidget* window, const char* field, const char* text) {
    auto* edit = control<QLineEdit>(window, field);
    edit->setFocus();
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

// A pick from the list as a player's: the list's own activation, which the view answers.
void choose(QWidget* window, const char* list, const char* entry) {
    auto* combo = control<QComboBox>(window, list);
    const int index = combo->findText(QString::fromUtf8(entry));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The key presses the X server sends, repeats and all, each key by its code: the game keeps the repeats
// of a key held down from its windows, and a test that holds a key must know the server repeated it.
class ServerKeys : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        // An X event as the protocol lays it out: its code (the top bit marks one a client sent), then,
        // for a key's event, the key's code.
        if (type == "xcb_generic_event_t") {
            const auto* event = static_cast<const unsigned char*>(message);
            if ((event[0] & 0x7f) == kKeyPress) {
                ++m_presses[event[1]];
            }
        }
        return false;
    }
    // The presses of the key pressed most often since the last call.
    int takeMost() {
        int most = 0;
        for (const auto& [key, presses] : m_presses) {
            most = std::max(most, presses);
        }
        m_presses.clear();
        return most;
    }

private:
    static constexpr unsigned char kKeyPress = 2;
    std::map<unsigned char, int> m_presses;
};

class Driver : public QObject {
public:
    explicit Driver(const QString& mode)
        : m_tellOnly(mode == QLatin1String("tell")), m_platformOnly(mode == QLatin1String("platform")) {
        if (mode == QLatin1String("focus")) {
            QObject::connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget*) { tellFocus(); });
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, this, [](QWindow*) { tellFocus(); });
            qApp->installEventFilter(this);
            qApp->installNativeEventFilter(&m_serverKeys);
            return;
        }
        m_clock.setInterval(kPollMs);
        QObject::connect(&m_clock, &QTimer::timeout, this, [this] { step(); });
        m_clock.start();
    }

    // Ctrl, which does nothing in the game, comes up at a window of the program only once the program has
    // taken every key that went before it: the release is told on standard error ("keys: taken"), for a
    // test to wait for. Filters put in later look first, so the game has let it by. What the keys did
    // beyond the focus is told with it: the windows on show, and how far the round on show has gone, which
    // a match between two other clubs moves without moving the focus; and "presses: N", the presses the
    // server sent of the key it pressed most often since the last Ctrl came up (under X a key held down
    // is pressed again at each of its repeats).
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease && watched->isWindowType() &&
            static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Control) {
            std::fprintf(stderr, "keys: taken\n");
            std::fprintf(stderr, "presses: %d\n", m_serverKeys.takeMost());
            tellShown();
            std::fflush(stderr);
        }
        return false;
    }

private:
    // Each step waits for its screen, acts on it and moves on.
    void step() {
        m_waited += kPollMs;
        if (m_waited > kAllowedMs) {
            std::fprintf(stderr, "driver: step %d was never ready\n", m_step);
            std::_Exit(3);
        }
        switch (m_step) {
        case 0:
            if (QWidget* splash = shownScreen("frmSplash")) {
                if (m_platformOnly) {
                    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
                    std::fflush(stdout);
                    m_clock.stop();
                    QCoreApplication::exit(0);
                    return;
                }
                tellIcon(*splash);
                if (m_tellOnly) {
                    tellQtOptions(*splash);
                    m_clock.stop();
                    QCoreApplication::exit(0);
                    return;
                }
                tellCutShort(*splash);
                QTest::mouseClick(control(splash, "Label1"), Qt::LeftButton);
                next();
            }
            break;
        case 1:
            if (QWidget* start = shownScreen("frmStart")) {
                if (m_hold) {
                    // A copy of the game that holds its folder until it is killed.
                    std::printf("holding %s\n", qPrintable(QDir::currentPath()));
                    std::fflush(stdout);
                    m_clock.stop();
                    break;
                }
                QTest::mouseClick(control(start, "cmdNew"), Qt::LeftButton);
                next();
            }
            break;
        case 2:
            if (QWidget* setup = shownScreen("frmSetup")) {
                tellCutShort(*setup);
                type(setup, "txtName", "Sam Jones");
                type(setup, "txtCity", "Ballarat");
                choose(setup, "txtState", "Victoria");
                choose(setup, "lstHeight", "185");
                choose(setup, "lstWeight", "80");
                choose(setup, "lstPosition", "Centre");
                type(setup, "txtCareer", "Test");
                QTest::mouseClick(control(setup, "cmdStart"), Qt::LeftButton);
                next();
            }
            break;
        default:
            if (shownScreen("frmContracts") != nullptr && QFile::exists(QLatin1String(kFixture))) {
                std::printf("fixture written in %s\n", qPrintable(QDir::currentPath()));
                std::fflush(stdout);
                m_clock.stop();
                QCoreApplication::exit(0);
            }
            break;
        }
    }
    // The sizes of the icon the first window carries, for the test to compare with the icon's own.
    static void tellIcon(const QWidget& window) {
        std::printf("window icon:");
        for (const QSize& size : window.windowIcon().availableSizes()) {
            std::printf(" %dx%d", size.width(), size.height());
        }
        std::printf("\n");
    }
    // Each caption the window shows cut short, which its label then holds whole in its tooltip: with the
    // faces the screens are laid out for, none on the screens the driver tells of.
    static void tellCutShort(const QWidget& window) {
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->toolTip().isEmpty() && label->text() != label->toolTip()) {
                std::printf("cut short on %s: %s shows \"%s\" of \"%s\"\n", qPrintable(window.objectName()),
                            qPrintable(label->objectName()), qPrintable(label->text()), qPrintable(label->toolTip()));
            }
        }
        std::fflush(stdout);
    }
    static void tellQtOptions(const QWidget& window) {
        std::printf("window title: %s\n", qPrintable(window.windowHandle()->title()));
        std::printf("layout: %s\n", QGuiApplication::isRightToLeft() ? "right to left" : "left to right");
        const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
        std::printf("style: %s\n", style != nullptr ? qPrintable(style->baseStyle()->name()) : "not the game's");
        std::fflush(stdout);
    }
    // "shown: SCREEN ..." for the windows on show, by name, and "round: N" for the matches of the week the
    // round on show has stepped through (its own hidden count, which each Start Next Match moves on).
    static void tellShown() {
        QStringList shown;
        QString round;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) {
                continue;
            }
            shown << (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                     : window->objectName());
            if (window->objectName() == QLatin1String("frmMatchRound")) {
                if (const auto* count = window->findChild<const QLabel*>(QStringLiteral("lblMatch"))) {
                    round = count->text();
                }
            }
        }
        shown.sort();
        std::fprintf(stderr, "shown: %s\n", qPrintable(shown.join(QLatin1Char(' '))));
        if (!round.isEmpty()) {
            std::fprintf(stderr, "round: %s\n", qPrintable(round));
        }
    }
    // "focus: SCREEN.CONTROL marked" (or "unmarked"), "focus: SCREEN" for a window that holds the focus
    // itself, "focus: none" while no window of the program is active.
    static void tellFocus() {
        const QWidget* focus = QApplication::focusWidget();
        const QWidget* active = QApplication::activeWindow();
        if (active == nullptr || focus == nullptr || focus->window() != active) {
            std::printf("focus: none (active %s, focus on %s)\n", active ? qPrintable(active->objectName()) : "-",
                        focus ? qPrintable(focus->objectName()) : "-");
        } else if (focus == active) {
            std::printf("focus: %s\n", qPrintable(active->objectName()));
        } else {
            // The style draws the mark on a control that has the focus in the active window.
            QStyleOption option;
            option.initFrom(focus);
            const bool marked = option.state.testFlag(QStyle::State_HasFocus) && option.state.testFlag(QStyle::State_Active);
            std::printf("focus: %s.%s %s\n", qPrintable(active->objectName()), qPrintable(focus->objectName()),
                        marked ? "marked" : "unmarked");
        }
        std::fflush(stdout);
    }
    void next() {
        ++m_step;
        m_waited = 0;
    }

    bool m_tellOnly;
    bool m_platformOnly;
    QTimer m_clock;
    ServerKeys m_serverKeys;
    // VELTRICK_DRIVER=hold stops at the start screen and waits there.
    const bool m_hold = qgetenv("VELTRICK_DRIVER") == "hold";
    int m_step = 0;
    int m_waited = 0;
};

}  // namespace

class DriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")

public:
    QObject* create(const QString&, const QString& mode) override {
        return new Driver(mode);
    }
};

#include "driver.moc"
