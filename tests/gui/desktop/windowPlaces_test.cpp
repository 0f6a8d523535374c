// Where the game's windows stand on a real X server under a real window manager, read from the server
// itself: a kept window shows again exactly where it stood, a centred one in the middle of the free area,
// and none passes that area.
#include "forms/input.h"
#include "gameScreens.h"
#include "gui/screenview.h"
#include "gui/screenwindow.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// How long the window manager may take to frame and place a window, and how often it is looked at.
constexpr int kSettleMs = 5000;
constexpr int kLookMs = 50;
// How many times each window is shown again.
constexpr int kReshows = 5;

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QList<int> numbers(const QString& text) {
    QList<int> found;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("-?\\d+")).globalMatch(text)) {
        found.push_back(match.captured().toInt());
    }
    return found;
}

// A window as the X server has it, in the server's own pixels: its client area, and the frame the window
// manager says it put round it (_NET_FRAME_EXTENTS).
struct Placed {
    bool viewable = false;
    QRect client;
    QMargins frame;
    QRect framed() const { return client.marginsAdded(frame); }
};

Placed placed(const QWidget& window) {
    const QString id = QString::number(window.winId());
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    Placed result;
    result.viewable = info.contains(QLatin1String("Map State: IsViewable"));
    const auto value = [&info](const char* label) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label)));
        return line.match(info).captured(1).toInt();
    };
    result.client = QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                          value("Height"));
    const QList<int> extents =
        numbers(run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")})
                    .section(QLatin1Char('='), 1));
    if (extents.size() == 4) {
        result.frame = QMargins(extents[0], extents[2], extents[1], extents[3]);
    }
    return result;
}

// The screen's free area as the window manager publishes it (_NET_WORKAREA), in the server's pixels.
QRect workArea() {
    const QList<int> area = numbers(
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}).section(QLatin1Char('='), 1));
    return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
}

// The window once the manager has framed it and it has stopped moving: the same place read twice running.
Placed settled(const QWidget& window) {
    Placed last;
    for (int waited = 0; waited < kSettleMs; waited += kLookMs) {
        QTest::qWait(kLookMs);
        const Placed now = placed(window);
        if (now.viewable && now.client == last.client && now.frame == last.frame && !now.frame.isNull()) {
            return now;
        }
        last = now;
    }
    ADD_FAILURE() << window.objectName().toStdString() << " never settled";
    return last;
}

class WindowPlaces : public GameScreens {
protected:
    WindowPlaces() {
        app::startGame(registry);
        registry.dispatch([this] {
            registry.destroy("frmSplash");
            registry.show("frmMain");
        });
    }
    void click(const char* screen, const char* control) {
        forms::input::click(registry, screen, control);
        QCoreApplication::processEvents();
    }
    const gui::ScreenWindow& window(const char* screen) {
        const gui::ScreenWindow* found = view->window(screen);
        EXPECT_NE(found, nullptr) << screen;
        return found != nullptr ? *found : *view->window("frmMain");
    }
    // Where a screen's window stands at each of its shows, `open` showing it and `leave` closing it.
    std::vector<Placed> shows(const char* screen, const std::function<void()>& open,
                              const std::function<void()>& leave) {
        std::vector<Placed> seen;
        for (int show = 0; show <= kReshows; ++show) {
            open();
            seen.push_back(settled(window(screen)));
            leave();
        }
        return seen;
    }
    static void expectStill(const char* screen, const std::vector<Placed>& seen) {
        for (std::size_t show = 1; show < seen.size(); ++show) {
            EXPECT_EQ(seen[show].client.topLeft(), seen.front().client.topLeft())
                << screen << " at show " << show + 1 << ", frame " << seen[show].frame.top();
        }
    }
};

// The career and club screens take turns, each hidden while the other shows; Training comes and goes over
// the career screen. None moves, and a window the player moved shows again where the player left it.
TEST_F(WindowPlaces, KeptWindowsShowAgainWhereTheyStood) {
    settled(window("frmMain"));
    const auto career = [this] { click("frmTeam", "cmdCareerDetails"); };
    const auto club = [this] { click("frmMain", "cmdTeamDetails"); };
    std::vector<Placed> careerShows;
    const std::vector<Placed> clubShows = shows("frmTeam", club, [&] {
        career();
        careerShows.push_back(settled(window("frmMain")));
    });
    expectStill("frmMain", careerShows);
    expectStill("frmTeam", clubShows);
    expectStill("frmTraining", shows("frmTraining", [this] { click("frmMain", "cmdTraining"); },
                                     [this] { click("frmTraining", "cmdCancel"); }));

    // Dragged by the player, then shown again: where the player left it.
    gui::ScreenWindow& main = *view->window("frmMain");
    main.move(main.pos() + QPoint(-60, 45));
    const Placed moved = settled(main);
    ASSERT_NE(moved.client.topLeft(), careerShows.front().client.topLeft());
    club();
    settled(window("frmTeam"));
    career();
    EXPECT_EQ(settled(main).client.topLeft(), moved.client.topLeft());
    EXPECT_TRUE(errors.empty());
}

// The sponsorship screen and every offer screen stand in the middle of the free area, frame and all, at
// every show; and each stands whole inside that area, its title bar within reach.
TEST_F(WindowPlaces, CentredWindowsShowAgainInTheMiddleOfTheFreeArea) {
    settled(window("frmMain"));
    const QRect room = workArea();
    ASSERT_FALSE(room.isEmpty()) << "the window manager publishes no free area";
    click("frmMain", "cmdSponsorship");
    const auto expectCentred = [&room](const char* screen, const Placed& seen) {
        const QRect framed = seen.framed();
        QPoint off = framed.center() - room.center();
        if (framed.height() > room.height()) {
            // Taller than the free area: its title bar at the area's top, the rest running off its foot.
            EXPECT_EQ(framed.top(), room.top()) << screen << " is taller than the free area";
            off.setY(0);
        } else {
            EXPECT_TRUE(room.contains(framed)) << screen;
        }
        EXPECT_LE(off.manhattanLength(), 2) << screen << " stands off the middle by " << off.x() << "," << off.y();
    };
    const auto offers = {std::pair("frmSponsorMajor", "cmdNegotiate"), std::pair("frmSponsorJumper", "shpJumper"),
                         std::pair("frmSponsorShorts", "shpShorts"), std::pair("frmSponsorBoots", "shpBoots"),
                         std::pair("frmSponsorSocks", "shpSocks")};
    for (const auto& [screen, opens] : offers) {
        for (const Placed& seen : shows(screen, [this, opens = opens] { click("frmSponsorship", opens); },
                                        [this, screen = screen] { click(screen, "cmdCancel"); })) {
            expectCentred(screen, seen);
        }
    }
    expectCentred("frmSponsorship", settled(window("frmSponsorship")));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
