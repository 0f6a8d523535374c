// The platform the game asks Qt for, from the session's environment and the command line.
#include "gui/platformChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// One row of the table: the environment and command line given to choosePlatform, and the platform
// and wantsX11 expected back. An empty platform means that the row expects no platform to be
// named.
struct Case {
    const char* why;
    // The transparent std::less<> lets find take the string_view that read is given; with the
    // default comparison that lookup would not compile.
    std::map<std::string, std::string, std::less<>> environment;
    // The whole command line, program name first. One row puts "-platform" in that first place and
    // still expects "xcb;wayland", so the name must not be taken for an option.
    std::vector<std::string> arguments;
    std::string platform;
    // Can be true while platform is empty: a Wayland session with DISPLAY missing or empty wants
    // X11 but has none to ask for.
    bool wantsX11;
};

TEST(PlatformChoice, AWaylandSessionWithNoPlatformNamedGoesThroughXWayland) {
    const std::vector<Case> cases = {
        {"an X11 session", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, {}, "", false},
        {"no session at all", {}, {}, "", false},
        {"Wayland by its session type", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}}, {}, "xcb;wayland", true},
        {"Wayland by its display alone", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}}, {}, "xcb;wayland",
         true},
        {"no XWayland to ask", {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}}, {}, "", true},
        {"a display set to nothing is none", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ""}}, {}, "", true},
        {"the player names Wayland",
         {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}}, {}, "", false},
        {"QT_QPA_PLATFORM set to nothing names none",
         {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}}, {}, "xcb;wayland", true},
        {"-platform names one", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}},
         {"veltrick", "-style", "fusion", "-platform", "wayland"}, "", false},
        {"--platform names one", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
         {"veltrick", "--platform", "wayland"}, "", false},
        // Qt reads no platform from these, so neither does the game.
        {"-platform with no name after it", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}},
         {"veltrick", "-platform"}, "xcb;wayland", true},
        {"-platform=NAME, a form Qt does not take", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}},
         {"veltrick", "-platform=wayland", "x"}, "xcb;wayland", true},
        {"the program's own name", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}}, {"-platform", "x"},
         "xcb;wayland", true},
    };
    for (const Case& c : cases) {
        // The rows share the same checks, so a failure needs the row's description to tell which
        // one it came from.
        SCOPED_TRACE(c.why);
        // A variable missing from the row reads as an empty string, the same as one set to
        // nothing, so choosePlatform cannot tell the two apart through this reader.
        const auto read = [&c](std::string_view name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::string() : found->second;
        };
        const gui::PlatformChoice choice = gui::choosePlatform(read, c.arguments);
        EXPECT_EQ(choice.platform, c.platform);
        EXPECT_EQ(choice.wantsX11, c.wantsX11);
        // What the player is told names why the places may differ.
        if (c.wantsX11) {
            EXPECT_NE(choice.warning.find("the compositor, not the game, places its windows"), std::string::npos)
                << choice.warning;
            // The reason expected follows the row's platform: empty gives "DISPLAY is not set", as
            // in the row with WAYLAND_DISPLAY alone, and "xcb;wayland" gives "XWayland did not
            // answer".
            EXPECT_NE(choice.warning.find(c.platform.empty() ? "DISPLAY is not set" : "XWayland did not answer"),
                      std::string::npos)
                << choice.warning;
        }
    }
}

}  // namespace
