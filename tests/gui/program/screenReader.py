"""The game as a screen reader reads it: played by keys on the accessibility bus, every step checked.

Run by screenReader.sh inside a session bus with the accessibility bus up, on an X display. Starts the game
(argument 1) in a folder of its own, and plays a new career's first week by keys as a player who cannot see
the screen would: through the start, the setup, the offers and the story, the career screen with its
training, and the round up to the player's match and its first quarter. At every step each shown window of
the game must be a frame or dialog with a name, and every control it could take the focus on must have a
name; a skill, a spinner's figure, the offer picked and a quarter's commentary must be told. Exits 0 when
all held, 1 with the faults, 77 when the game never reached the bus.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

SKIP = 77
APP = None
faults = []
told = []


def fault(text):
    if text not in faults:
        faults.append(text)
        print("FAULT " + text, flush=True)


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def on_event(event):
    try:
        source = event.source
        role = source.getRoleName()
        if event.type.startswith("object:state-changed:showing") and event.detail1 and role == "notification":
            told.append(source.name)
        elif event.type.startswith("object:announcement"):
            told.append(str(event.any_data))
        elif event.type.startswith("object:property-change:accessible-value"):
            told.append("%s %s" % (source.name, source.queryValue().currentValue))
    except Exception:  # an object gone meanwhile tells nothing
        pass


def game_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Veltrick":
            return app
    return None


def showing(node):
    state = node.getState()
    return state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)


def shown_windows(app):
    return [window for window in app if window is not None and showing(window)]


def check(app, step):
    """Every shown window a named frame or dialog; every control that could take the focus named."""
    windows = shown_windows(app)
    for window in windows:
        role = window.getRoleName()
        if role not in ("frame", "dialog", "alert"):
            fault("%s: a window of role %s (%s)" % (step, role, window.name))
        if not window.name:
            fault("%s: a %s without a name" % (step, role))

        def walk(node, path):
            for child in node:
                if child is None or not showing(child):
                    continue
                state = child.getState()
                where = path + "/" + child.getRoleName()
                focusable = state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_ENABLED)
                # A list's rows carry their own text; its unopened popup is not shown.
                if focusable and not child.name and child.getRoleName() not in ("list", "table cell", "list item"):
                    fault("%s: %s in %s has no name" % (step, where, window.name))
                walk(child, where)

        walk(window, window.name)
    return windows


def window_named(app, text):
    for window in shown_windows(app):
        if text in window.name:
            return window
    return None


def focused(app):
    def walk(node):
        # Only what is shown: Qt 6.8 leaves a list's closed popup saying its row holds the focus.
        for child in node:
            if child is None or not showing(child):
                continue
            if child.getState().contains(pyatspi.STATE_FOCUSED):
                return child
            found = walk(child)
            if found is not None:
                return found
        return None

    # The active window's focus: another window's control may still say it holds its own window's focus.
    windows = sorted(shown_windows(app), key=lambda w: not w.getState().contains(pyatspi.STATE_ACTIVE))
    for window in windows:
        found = walk(window)
        if found is not None:
            return found
        if window.getState().contains(pyatspi.STATE_FOCUSED):
            return window
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), check=True)
    pump(0.8)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
    pump(0.5)


def wait_for(what, test, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        found = test()
        if found:
            return found
        pump(0.2)
    fault("never came: " + what)
    if APP is not None:
        now = focused(APP)
        print("shown: %s; focus: %s %r" % ([w.name for w in shown_windows(APP)], now and now.getRoleName(),
                                          now and now.name))
    raise SystemExit(finish())


def expect_told(step, words):
    text = "\n".join(told)
    if not all(word in text for word in words):
        fault("%s: not told %s (told: %r)" % (step, words, told[-5:]))
    told.clear()


def finish():
    if faults:
        print("%d faults" % len(faults))
        return 1
    print("every window a window, every control named, every change told")
    return 0


def main():
    folder = tempfile.mkdtemp(prefix="veltrick-reader-")
    env = dict(os.environ, HOME=folder, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    game = subprocess.Popen([os.path.abspath(sys.argv[1])], cwd=folder, env=env)
    try:
        end = time.time() + 30
        app = game_app()
        while app is None or not shown_windows(app):
            if time.time() > end or game.poll() is not None:
                print("SKIP: the game never reached the accessibility bus")
                return SKIP
            pump(0.3)
            app = game_app()
        for kind in ("object:state-changed:showing", "object:announcement",
                     "object:property-change:accessible-value"):
            pyatspi.Registry.registerEventListener(on_event, kind)
        global APP
        APP = app
        check(app, "splash")
        # A key ends the game at the splash, as its design says; a click goes on.
        splash = shown_windows(app)[0]
        x, y, width, height = splash.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], check=True)
        pump(1)
        wait_for("the start screen", lambda: focused(app) is not None and focused(app).name == "New Career")
        check(app, "start")
        keys("Return")
        wait_for("the setup screen", lambda: window_named(app, "Setup"))
        check(app, "setup")
        name = focused(app)
        if name is None or name.name != "Name":
            fault("setup: the focus is on %r, not Name" % (name.name if name else None))
        type_text("Jack Smith")
        keys("Tab")
        type_text("Ballarat")
        keys("Tab")
        type_text("Victoria")
        keys("Tab", "Down", "Tab", "Down", "Tab", "Down", "Down", "Down", "Down", "Tab")
        told.clear()
        check(app, "setup filled")
        if focused(app) is None or focused(app).name != "Kicking":
            fault("setup: Tab from the position did not reach Kicking")
        keys("Right", "Right")
        expect_told("a skill moved", ["Kicking"])
        career = focused(app)
        for _ in range(6):
            keys("Tab")
            career = focused(app)
            if career is not None and career.name == "Career File Name":
                break
        type_text("career1")
        keys("Return")
        wait_for("the offers", lambda: window_named(app, "Contract") or window_named(app, "Offer"))
        check(app, "offers")
        told.clear()
        keys("space")
        expect_told("an offer picked", ["\n"])
        keys("Tab", "space")
        story = wait_for("the story", lambda: window_named(app, "Local Times"))
        pump(1)
        state = story.getState()
        if not (state.contains(pyatspi.STATE_ACTIVE) and state.contains(pyatspi.STATE_FOCUSED)):
            fault("story: the window does not hold the focus")
        if len(story.description) < 40:
            fault("story: the window does not read its story (%r)" % story.description)
        check(app, "story")
        keys("x")
        check(app, "offers signed")
        keys("Tab", "Return")
        # The career screen, with whatever a new career opens over it closed by Escape.
        for _ in range(6):
            check(app, "career")
            now = focused(app)
            if window_named(app, "Career") and now is not None and now.name == "TEAM DETAILS":
                break
            keys("Escape")
        else:
            now = focused(app)
            fault("career: the focus is on %r" % (now.name if now else None))
        # The training centre by its key; its first spinner pressed up tells the figure it changed.
        keys("alt+t")
        wait_for("the training centre", lambda: window_named(app, "Training"))
        check(app, "training")
        for _ in range(12):
            now = focused(app)
            if now is not None and now.getRoleName() == "spin button":
                break
            keys("Tab")
        told.clear()
        keys("Up")
        expect_told("a spinner pressed", [now.name if now else "?"])
        for _ in range(20):
            now = focused(app)
            if now is not None and now.name == "Cancel":
                break
            keys("Tab")
        keys("Return")
        wait_for("the career screen again", lambda: not window_named(app, "Training"))
        # PLAY, and the round by Enter: the player's match quarter by quarter, each told.
        keys("shift+Tab", "Return")
        wait_for("the round", lambda: window_named(app, "Match Day"))
        check(app, "round")
        def match_window():
            return [w for w in shown_windows(app) if w.name == "Veltrick - Match Day"]

        for _ in range(40):
            if match_window():
                break
            keys("Return")
            pump(1)
        wait_for("the player's match", match_window)
        check(app, "match")
        told.clear()
        keys("Return")
        expect_told("a quarter begun", ["Comments"])
        return finish()
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()


if __name__ == "__main__":
    sys.exit(main())
