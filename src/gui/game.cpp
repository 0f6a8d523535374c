// The game's run: the screens, real prompts and the view, until the program ends; and the program
// around it, which answers its options and moves into the game's own folder first.
#include "screens/screens.h"
#include "app/dataFolder.h"
#include "forms/registry.h"
#include "gui/icon.h"
#include "gui/look.h"
#include "gui/qtprompts.h"
#include "gui/screenview.h"
#include "gui/view.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>

#include <array>
#include <iostream>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gui {

namespace {

void setUpApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("Veltrick"));
    // Every window carries the icon the desktop shows for the game, from a checkout as from a package.
    QApplication::setWindowIcon(gameIcon());
    // Screens come and go between windows; the game ends when the screens say so, not with a window.
    application.setQuitOnLastWindowClosed(false);
    applyClassicLook(application);
}

int play(QApplication& application) {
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

// An option that is wrong, or an argument the game does not take, ends it with this status, as a
// command-line tool's misuse does.
constexpr int kMisused = 2;
// The game's own folder could not be made or written.
constexpr int kNoFolder = 1;

// Qt's own options, which QApplication takes from the same command line (a value after those of the
// first list). The help leaves them out, telling the game's own options: Qt's documentation tells these.
constexpr std::array kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"};
constexpr std::array kQtFlags = {"reverse", "widgetcount", "nograb", "dograb"};

// Answers --help and --version, and refuses what the game does not take, all before any window: the
// parser needs only a core application, which needs no display. Empty when the game is to start.
std::optional<int> answerCommandLine(int argc, char** argv) {
    if (argc <= 1) {
        return std::nullopt;
    }
    // The help's usage line names the program as a player types it, not by the path it was started from.
    std::vector<char*> arguments(argv, argv + argc);
    std::string program = "veltrick";
    arguments[0] = program.data();
    int count = argc;
    QCoreApplication core(count, arguments.data());
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A career game of Australian rules football."));
    // Qt's options take one dash, as in `-platform offscreen`: a word after one dash is one option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The game's own help option: Qt's would add a --help-all that lists Qt's options, which the game
    // passes on but does not describe.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on the options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    const auto refuse = [](const QString& why) {
        std::cerr << "veltrick: " << why.toStdString() << "\nTry 'veltrick --help' for the options.\n";
        return kMisused;
    };
    if (!parser.parse(QCoreApplication::arguments())) {
        return refuse(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refuse(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(help)) {
        std::cout << parser.helpText().toStdString();
        return 0;
    }
    if (parser.isSet(version)) {
        std::cout << "veltrick " VELTRICK_VERSION "\n";
        return 0;
    }
    return std::nullopt;
}

// Said on standard error, and in a message box where a player can see one: the offscreen and minimal
// platforms show nothing, and a box there would wait for ever.
void reportNoFolder(const std::string& message) {
    std::cerr << "veltrick: " << message << "\n";
    const QString platform = QGuiApplication::platformName();
    if (platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal")) {
        QMessageBox::critical(nullptr, QStringLiteral("Veltrick"), QString::fromStdString(message));
    }
}

}  // namespace

int runGame(int argc, char** argv) {
    QApplication application(argc, argv);
    setUpApplication(application);
    return play(application);
}

int runProgram(int argc, char** argv) {
    if (const std::optional<int> answered = answerCommandLine(argc, argv)) {
        return *answered;
    }
    QApplication application(argc, argv);
    setUpApplication(application);
    // Wherever the game was started, its files go to its own folder, never the starting one, which may
    // be the player's home or the folder it is installed in. Without that folder nothing starts that
    // would write.
    const forms::Result<std::filesystem::path> folder = app::enterDataFolder();
    if (!folder) {
        reportNoFolder(folder.error().what());
        return kNoFolder;
    }
    return play(application);
}

}  // namespace gui
