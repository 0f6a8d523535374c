// Which of Qt's platforms the game asks for: X11's through XWayland on a Wayland session, unless the player
// has named one.
#include "gui/platformChoice.h"

namespace gui {

namespace {

// Qt takes `-platform NAME`, and reads an option with two dashes as with one; it takes no `=` form.
bool namesPlatform(const std::vector<std::string>& arguments) {
    for (std::size_t at = 1; at + 1 < arguments.size(); ++at) {
        if (arguments[at] == "-platform" || arguments[at] == "--platform") {
            return true;
        }
    }
    return false;
}

constexpr std::string_view kCompositorPlaces =
    "the game runs as a Wayland client, and the compositor, not the game, places its windows.";

}  // namespace

PlatformChoice choosePlatform(const EnvironmentReader& environment, const std::vector<std::string>& arguments) {
    if (!environment("QT_QPA_PLATFORM").empty() || namesPlatform(arguments)) {
        return {};
    }
    if (environment("XDG_SESSION_TYPE") != "wayland" && environment("WAYLAND_DISPLAY").empty()) {
        return {};
    }
    const std::string display = environment("DISPLAY");
    if (display.empty()) {
        return {"", true,
                "veltrick: this Wayland session has no X11 display (DISPLAY is not set, so no XWayland): " +
                    std::string(kCompositorPlaces)};
    }
    return {"xcb;wayland", true,
            "veltrick: XWayland did not answer on DISPLAY " + display + ": " + std::string(kCompositorPlaces)};
}

}  // namespace gui
