// The game's run: the screens, real prompts and the view, until the program ends; and the program
// around it, which answers its options and moves into the game's own folder first.
#include "app/dataFolder.h"
#include "app/folderLock.h"
#include "forms/registry.h"
#include "gui/icon.h"
#include "gui/look.h"
#include "gui/platformChoice.h"
#include "gui/qtprompts.h"
#include "gui/screenview.h"
#include "gui/view.h"
#include "screens/screens.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

namespace {

void setUpApplication(QApplication& application, const QString& style = QString()) {
    QApplication::setApplicationName(QStringLiteral("Veltrick"));
    // Every window carries the icon the desktop shows for the game, from a checkout as from a package.
    QApplication::setWindowIcon(gameIcon());
    // A Wayland desktop matches the windows to the menu's entry by its name, as X11 does by the class.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELTRICK_ID));
    // Screens come and go between windows; the game ends when the screens say so, not with a window.
    application.setQuitOnLastWindowClosed(false);
    applyClassicLook(application, style);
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

// The game's own options: its help and its version. Qt's options are Qt's to take; the help leaves them
// out, since Qt's documentation tells them.
struct GameOptions {
    QCommandLineOption help;
    QCommandLineOption version;
};

GameOptions describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("A career game of Australian rules football."));
    // Qt's options take one dash, as in `-platform offscreen`: a word after one dash is one option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The game's own help option: Qt's would add a --help-all that lists Qt's options, which the game
    // passes on but does not describe.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on the options."));
    parser.addOption(help);
    return {help, parser.addVersionOption()};
}

// The options Qt takes out of the arguments as the GUI application starts, and whether a value follows each
// as the next argument: the GUI application's (-geometry, -icon and -title only where X11's is the default
// platform), the widgets application's, and the X11 platform's; the core application that answers --help
// has taken its own (-qmljsdebugger) before these are looked for. Qt's other Linux platforms take none;
// Windows' dialogs= and fontengine= are parameters of -platform (`-platform windows:fontengine=freetype`),
// not options. Which of these the platform in use takes only that platform can tell, once a display is
// open, and without one Qt aborts: so an argument that is none of them nor the game's is refused first, in
// the words Qt's parser would use, and refuseTheRest refuses those the platform left once Qt has taken its
// own (X11's -name on another platform). A missing one would be refused though Qt takes it: the program's
// options test gives Qt those that are easy to miss.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true},              // GUI
    {"plugin", true},       {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true}, {"session", true},            {"style", true},
    {"reverse", false},     {"testability", false},       {"geometry", true},
    {"icon", true},         {"title", true},
    {"stylesheet", true},   {"widgetcount", false},       {"qdevel", false}, {"qdebug", false}, // widgets
    {"display", true},      {"name", true},               {"nograb", false}, {"dograb", false}, // X11
    {"visual", true},
};

// The option an argument names, without its dashes and its "=value", or empty for an argument that is
// no option.
std::string_view optionName(std::string_view argument) {
    if (argument.size() < 2 || argument.front() != '-') {
        return {};
    }
    argument.remove_prefix(argument.rfind("--", 0) == 0 ? 2 : 1);
    return argument.substr(0, argument.find('='));
}

int refuse(const QString& why) {
    std::cerr << "veltrick: " << why.toStdString() << "\nTry 'veltrick --help' for the options.\n";
    return kMisused;
}

// Refuses, before any display is opened, an argument that no platform's Qt and not the game takes, in the
// words Qt's parser would refuse it with once the display is open.
std::optional<int> refuseWhatNoneTakes(const QStringList& arguments) {
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const std::string argument = arguments[at].toStdString();
        const std::string_view name = optionName(argument);
        if (name.empty()) {
            return refuse(QStringLiteral("Unexpected argument '%1'.").arg(arguments[at]));
        }
        if (name == "h" || name == "help" || name == "v" || name == "version") {
            continue;
        }
        const auto* qt = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                      [name](const QtOption& option) { return option.name == name; });
        if (qt == std::end(kQtOptions)) {
            return refuse(QStringLiteral("Unknown option '%1'.").arg(QString::fromStdString(std::string(name))));
        }
        // Its value is the next argument, unless given after "=".
        if (qt->takesValue && argument.find('=') == std::string::npos) {
            ++at;
        }
    }
    return std::nullopt;
}

// Answers --help and --version, and refuses what no platform takes, before anything needs a display: the
// parser needs only a core application. Empty when the game is to start.
std::optional<int> answerHelpOrVersion(int argc, char** argv) {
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
    const GameOptions options = describeOptions(parser);
    // Arguments this parser does not know may be Qt's: whether they are is decided after.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(options.help)) {
        std::cout << parser.helpText().toStdString();
        return 0;
    }
    if (parser.isSet(options.version)) {
        std::cout << "veltrick " VELTRICK_VERSION "\n";
        return 0;
    }
    return refuseWhatNoneTakes(QCoreApplication::arguments());
}

// Refuses what is left of the command line once the application has taken Qt's own options from it, as
// Qt documents them for the platform in use: the game takes no other. Empty when nothing is left.
std::optional<int> refuseTheRest() {
    QCommandLineParser parser;
    const GameOptions options = describeOptions(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        return refuse(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refuse(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    }
    return std::nullopt;
}

// The style the player asked Qt for with -style, read from the arguments Qt took (those in `given` that
// are no longer in the application's), so that the game's look is drawn over it rather than over its own
// default. Empty when none was asked for.
QString requestedStyle(const std::vector<std::string>& given, int argc, char** argv) {
    std::vector<std::string> taken;
    int kept = 1;
    for (std::size_t at = 1; at < given.size(); ++at) {
        if (kept < argc && given[at] == argv[kept]) {
            ++kept;
        } else {
            taken.push_back(given[at]);
        }
    }
    QString style;
    for (std::size_t at = 0; at < taken.size(); ++at) {
        // Qt reads an option with two dashes as with one.
        const std::string option = taken[at].rfind("--", 0) == 0 ? taken[at].substr(1) : taken[at];
        if (option == "-style" && at + 1 < taken.size()) {
            style = QString::fromLocal8Bit(taken[++at]);
        } else if (option.rfind("-style=", 0) == 0) {
            style = QString::fromLocal8Bit(option.substr(7));
        }
    }
    return style;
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
    if (const std::optional<int> answered = answerHelpOrVersion(argc, argv)) {
        return *answered;
    }
    const std::vector<std::string> given(argv, argv + argc);
    // The game places its own windows, which only X11's platform lets it do on a Wayland session.
    const PlatformChoice choice = choosePlatform(
        [](std::string_view name) {
            const char* value = std::getenv(std::string(name).c_str());
            return std::string(value == nullptr ? "" : value);
        },
        given);
    if (!choice.platform.empty()) {
        ::setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
    }
    // The application takes Qt's own options out of argc and argv, those of its platform among them.
    QApplication application(argc, argv);
    if (const std::optional<int> refused = refuseTheRest()) {
        return *refused;
    }
    if (choice.wantsX11 && QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::cerr << choice.warning << "\n";
    }
    setUpApplication(application, requestedStyle(given, argc, argv));
    // Wherever the game was started, its files go to its own folder, never the starting one, which may
    // be the player's home or the folder it is installed in. Without that folder nothing starts that
    // would write.
    const forms::Result<std::filesystem::path> folder = app::enterDataFolder();
    if (!folder) {
        reportNoFolder(folder.error().what());
        return kNoFolder;
    }
    const int status = play(application);
    // Qt 6.4's Wayland platform can hang for good as the application is destroyed: its display waits for
    // its event thread, which waits on a read that never ends. There the game lets its folder go itself
    // and ends at once; what it wrote is on disk already, and nothing else is left to do.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        app::letHeldFolderGo();
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace gui
