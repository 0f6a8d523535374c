// Which of Qt's platforms the game asks for, decided from the environment and the command line alone.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

struct PlatformChoice {
    // The platforms to ask Qt for, in the form of QT_QPA_PLATFORM; empty leaves Qt its own choice.
    std::string platform;
    // Whether the game's places hold only on X11's platform ("xcb"): the warning is for the player when
    // Qt then starts on another.
    bool wantsX11 = false;
    std::string warning;
};

// Reads one environment variable: empty when it is unset or set to nothing, which Qt takes alike.
using EnvironmentReader = std::function<std::string(std::string_view name)>;

// A Wayland compositor places every window of a Wayland client itself, so the game's own places (the
// middle of the screen, beside the records, where the player left a window) would not hold there. On a
// Wayland session where the player has named no platform (QT_QPA_PLATFORM, or Qt's -platform among the
// arguments), the game asks for X11's platform, which reaches XWayland through DISPLAY, and for Wayland's
// after it, should XWayland not answer. With no DISPLAY there is no XWayland to ask: Qt's own choice
// stands.
PlatformChoice choosePlatform(const EnvironmentReader& environment, const std::vector<std::string>& arguments);

}  // namespace gui
