"""The game as a screen reader reads it: played by keys on the accessibility bus, every step checked.

Run by screenReader.sh inside a session bus with the accessibility bus up, on an X display. Starts the game
(argument 1) in a folder of its own, and plays a new career's first week by keys as a player who cannot see
the screen would: through the start, the setup, the offers and the story, the career screen with a
purchase in its training centre, the round with the player's match quarter by quarter, the messages its
end brings, the other matches and the round's Finish, back to the career screen ready for the next week;
then starts the game again in the same home and takes the saved career up by Load Career, through the list
of files, and once more by its name typed. At every step each shown window of the game must be a frame or
dialog with a name, and every control it could take the focus on must have a name; a list is named by its
label and reads its entry apart; a skill, a spinner's figure, the offer picked and each quarter's
commentary and score must be told as the screen shows them. What Orca says after each key a player
presses (as Orca's debug file gives it, with its time) is checked at that step, word for word where the
README quotes it; the file speech-dispatcher writes (VELTRICK_HEARD) tells that Orca has started, and is
checked whole at the end. With `--replays`, the walk checks itself instead (check_replays).
Exits 0 when all held, 1 with the faults: a game that dies, or a bus, Orca or window that never comes, is a
fault.
"""

import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:  # screenReader.sh skips without them; the walk's check of itself says so
    pyatspi = GLib = None

APP = None
GAME = None
HEARD = os.environ.get("VELTRICK_HEARD", "")
faults = []
told = []
# When the current step began (seconds since the epoch): its first key, or its mark where it has none yet.
step_began = {"mark": 0.0, "key": None}
# Each window a key opened: its name, and the seconds from the key to the game activating it and to the
# first thing Orca said of it (None where that never came).
timings = []
# A bus call answered late on a loaded machine ("Did not receive a reply") is asked again, within this bound.
PATIENCE = 120


def orca_release():
    """Orca's major release, from what `orca --version` said before Orca started (screenReader.sh gives
    it: asked while Orca ran, Orca 48 said nothing more for the rest of the walk); 0 where it said none."""
    found = re.search(r"(\d+)\.", os.environ.get("VELTRICK_ORCA_VERSION", ""))
    return int(found.group(1)) if found else 0


# Orca 47 and later read the keys from the X server beside the game, not through the accessibility bus
# before it (expect_window_heard).
ORCA_READS_KEYS_BESIDE = orca_release() >= 47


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
    if GAME is not None and GAME.poll() is not None:
        fault("the game died (exit status %s)" % GAME.returncode)
        raise SystemExit(finish())


def patient(function):
    """A reader of the bus asked again while the bus answers late, as a loaded machine makes it."""
    def asked(*args, **kwargs):
        end = time.time() + PATIENCE
        while True:
            try:
                return function(*args, **kwargs)
            except Exception as error:  # pyatspi raises GLib's errors, whose classes differ by release
                late = "Did not receive a reply" in str(error) or "Timeout" in str(error)
                if not late or time.time() > end:
                    raise
                print("the bus answered late (%s); asked again" % error, flush=True)
                pump(0.5)
    return asked


def heard_all():
    if not HEARD or not os.path.exists(HEARD):
        return ""
    with open(HEARD, encoding="utf-8", errors="replace") as spoken:
        return spoken.read()


def heard_mark():
    """A step begins: what Orca speaks from its first key on (or from now, where it has none) is its own."""
    step_began["mark"] = time.time()
    step_began["key"] = None


def words(text):
    return " ".join(text.split())


def orca_log_time(found, since):
    """The time (seconds since the epoch) of an entry of Orca's debug file, which gives the time of day
    (groups 1 to 3), on the day of `since`."""
    midnight = time.mktime(time.localtime(since)[:3] + (0, 0, 0, 0, 0, -1))
    return midnight + int(found.group(1)) * 3600 + int(found.group(2)) * 60 + float(found.group(3))


class OrcaLog:
    """Orca's debug file, read as it grows: each text Orca gave speech, with the time it did. Unlike the
    file speech-dispatcher writes, it holds nothing twice: speech-dispatcher's generic module, on a loaded
    machine, passes on again fragments of texts minutes old, which a check reading its file as what was
    said after a key would take for new."""
    TIME = r"^(\d\d):(\d\d):(\d\d\.\d+) - "
    # A text alone, or (as flat review gives it) in a list with its voice.
    SPOKEN = re.compile(TIME + r"SPEECH OUTPUT: '(.*?)' ?\[?\{", re.M | re.S)

    def __init__(self):
        self.whole = ""
        self.read_to = 0
        # Where the texts not yet read for speech begin: an entry cut short by a block's end is read whole
        # once the rest has come.
        self.spoken_to = 0
        self.spoken = []

    def path(self):
        return os.path.join(os.environ.get("HOME", ""), "orca.debug")

    def text(self):
        """What the file holds by now (its last line may be cut short yet: Orca writes it in blocks)."""
        try:
            with open(self.path(), encoding="utf-8", errors="replace") as log:
                log.seek(self.read_to)
                self.whole += log.read()
                self.read_to = log.tell()
        except FileNotFoundError:
            pass
        return self.whole

    def said_since(self, since):
        """Orca's texts given speech at or after `since`, in order."""
        text = self.text()
        for found in self.SPOKEN.finditer(text, self.spoken_to):
            self.spoken.append((orca_log_time(found, since), found.group(4)))
            self.spoken_to = found.end()
        return [said for at, said in self.spoken if at >= since]


ORCA_LOG = OrcaLog()


def utterances():
    """What Orca said since the step began (its key, as Orca's debug file times it), text by text, each
    with its spaces and lines made one space. A notification is one text whole, its role and then what it
    tells, as Orca 43 gives it: Orca 48 gives the role as a text of its own and then the rest."""
    since = step_began["key"] if step_began["key"] is not None else step_began["mark"]
    texts = [words(text) for text in ORCA_LOG.said_since(since) if text.strip()]
    joined = []
    for text in texts:
        if joined and joined[-1] == "notification":
            joined[-1] += " " + text
        else:
            joined.append(text)
    return joined


def heard():
    return "\n".join(utterances())


# A figure named by another figure or by a sign ("4000: 1", "$: 13500"): what the naming rule must never say.
MISNAMED = re.compile(r"(^|\s)(\$|[0-9][0-9.,]*): ")


# A bar's length said with no name ("99 percent"), from a window the player is not in.
BARE_PERCENT = re.compile(r"(^|\n)[0-9]+ percent")


def expect_heard(step, phrases, seconds=60, patterns=()):
    """Waits until Orca has spoken each phrase, word for word, and something matching each pattern, since
    the step began; a fault names what was heard instead. No figure may be named by another, and no bar
    told by its length alone."""
    phrases = [words(phrase) for phrase in phrases]
    patterns = [re.compile(pattern) for pattern in patterns]

    def all_heard():
        text = heard()
        return all(phrase in text for phrase in phrases) and all(pattern.search(text) for pattern in patterns)

    end = time.time() + seconds
    while time.time() < end and not all_heard():
        pump(0.2)
    # What follows the key may still be on its way: a short calm before the unwanted is judged.
    pump(1)
    text = heard()
    missing = [phrase for phrase in phrases if phrase not in text]
    missing += [pattern.pattern for pattern in patterns if not pattern.search(text)]
    unwanted = [found.group(0) for found in (MISNAMED.search(text), BARE_PERCENT.search(text)) if found]
    if missing or unwanted:
        fault("%s: Orca did not say %r%s (it said: %r)" % (
            step, missing, " but said %r" % unwanted if unwanted else "", text))
    return text


def orca_found_window_at(window, since):
    """When Orca, taking a key down, found the window already the active one: Orca 48 notes it in its
    debug file ("Updating window and active window to"). None where it never did since `since` (seconds
    since the epoch). Orca writes the file in blocks, so the walk waits a while for the line to come."""
    marker = re.compile(OrcaLog.TIME + r"INPUT EVENT MANAGER: Updating window and active "
                        r"window to \[[a-z ]+: '%s'\]" % re.escape(window), re.M)
    end = time.time() + 20
    while True:
        for found in marker.finditer(ORCA_LOG.text()):
            at = orca_log_time(found, since)
            if at >= since:
                return at
        if time.time() > end:
            return None
        pump(0.5)


def expect_window_heard(step, window, focus):
    """A window a key opened, heard: its name, then the control in focus. The key acts as it is released,
    so a screen reader has taken it down in the window it was pressed in before the next one comes up.
    Orca 48 reads the keys from the X server beside the game; when it comes to the key down only once the
    next window is up (on a loaded machine, after the key was released), it says that window's name, cuts
    it short at once to echo the key, and takes the control in focus for its own without a word. A player
    then asks Orca for the window's title (Orca+KP_Enter) and Where Am I (KP_Enter), and so does this walk,
    each asked only for what was not heard. Had the window been up while the key was still down, the game
    acted too soon, and that is a fault."""
    phrases = [words(window), words(focus)]
    end = time.time() + 60
    calm, last = time.time(), heard()
    while time.time() < end and not all(phrase in heard() for phrase in phrases):
        pump(0.2)
        if heard() != last:
            calm, last = time.time(), heard()
        # Orca calm for a while after the key's echo: nothing more is coming.
        if last and time.time() - calm > 5:
            break
    if ORCA_READS_KEYS_BESIDE and not all(phrase in heard() for phrase in phrases):
        found = orca_found_window_at(window, last_key["pressed"])
        if found is not None and found < last_key["released"]:
            fault("%s: %r was up while the key that opened it was still down (Orca found it at %.3f s, the "
                  "key came up at %.3f s)" % (step, window, found - last_key["pressed"],
                                               last_key["released"] - last_key["pressed"]))
        elif found is not None:
            print("%s: Orca took the key down only %.3f s after it came up, with %r up by then" %
                  (step, found - last_key["released"], window), flush=True)
            for phrase, ask in zip(phrases, ("Insert+KP_Enter", "KP_Enter")):
                if phrase not in heard():
                    print("%s: Orca did not say %r (it said %r); asked it by %s" % (step, phrase, heard(), ask),
                          flush=True)
                    keys(ask)
                    # Orca waits to see whether the key is pressed twice before it answers.
                    pump(1)
    expect_heard(step, phrases)
    note_timing(step, window)


def orca_took_active_at(window, since):
    """When Orca first took in the game's word that the window is the active one (its window:activate
    event), as its debug file tells; None where it has not since `since` (seconds since the epoch)."""
    activated = re.compile(OrcaLog.TIME + r"EVENT MANAGER: window:activate for \[[a-z ]+(?: \| |: ')[^\]\n]*%s"
                           % re.escape(window), re.M)
    times = [orca_log_time(found, since) for found in activated.finditer(ORCA_LOG.text())]
    return min([at for at in times if at >= since], default=None)


def orca_quiet_for():
    """How long Orca has written nothing to its debug file: a while once it has worked through every event
    the game sent it, which a loaded machine may take it many seconds to do."""
    try:
        return time.time() - os.stat(ORCA_LOG.path()).st_mtime
    except FileNotFoundError:
        return 0.0


def note_timing(step, window):
    """Logs how long the window took after its key, by Orca's debug file: to the game activating it (the
    event as Orca took it in) and to the first text Orca gave speech that names it."""
    pressed = last_key["pressed"]
    active = orca_took_active_at(window, pressed)
    spoken = [at for at, text in ORCA_LOG.spoken if at >= pressed and window in text]
    first = min(spoken, default=None)
    timings.append((step, window, active and active - pressed, first and first - pressed))
    print("timing: %s: %r active %s, first word %s after the key" % (
        step, window, "%.3f s" % (active - pressed) if active else "never seen",
        "%.3f s" % (first - pressed) if first else "never seen"), flush=True)


def expect_heard_once(step, phrase, telling="notification "):
    """The phrase told in one telling only since the step began: a notification, or what begins with
    `telling` (a window's name). speech-dispatcher's generic module, taking a text up again after a later
    one cut in, passes on its rest from its last mark: that rest, which never begins with the telling's
    start, is the same telling, not a second one."""
    count = sum(1 for text in utterances() if text.startswith(telling) and words(phrase) in text)
    if count != 1:
        fault("%s: Orca said %r %d times (it said: %r)" % (step, phrase, count, heard()))


# Roles are compared by their numbers: the names the bus gives them differ between at-spi2-core releases
# ("push button" in Debian 12's, "button" in Debian 13's).
def on_event(event):
    try:
        source = event.source
        role = source.getRole()
        showing_now = event.type.startswith("object:state-changed:showing") and event.detail1
        if showing_now and role == pyatspi.ROLE_NOTIFICATION:
            told.append(source.name)
        elif event.type.startswith("object:announcement"):
            told.append(str(event.any_data))
        elif event.type.startswith("object:property-change:accessible-value"):
            told.append("%s %s" % (source.name, source.queryValue().currentValue))
    except Exception:  # an object gone meanwhile tells nothing
        pass


@patient
def game_app():
    """The game on the bus: the copy running now, not one ended before it that the bus still lists."""
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Veltrick" and ours(app.get_process_id()):
            return app
    return None


def ours(pid):
    """Whether the process is the game started, or one it started (the scenario runner plays its script in
    a child of its own)."""
    if pid == GAME.pid:
        return True
    try:
        with open("/proc/%d/stat" % pid, encoding="utf-8") as stat:
            return int(stat.read().rpartition(")")[2].split()[1]) == GAME.pid
    except (OSError, ValueError, IndexError):
        return False


def start_game(folder):
    """The game started in its folder, as a player has it with Orca already running, and clicked past its
    splash to the start screen; its application on the bus, or None with a fault."""
    global GAME, APP
    env = dict(os.environ, HOME=folder, QT_QPA_PLATFORM="xcb")
    for name in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "XDG_DATA_HOME", "XDG_CONFIG_HOME"):
        env.pop(name, None)
    GAME = subprocess.Popen([os.path.abspath(sys.argv[1])], cwd=folder, env=env)
    APP = None
    end = time.time() + PATIENCE
    app = game_app()
    while app is None or not shown_windows(app):
        if time.time() > end:
            fault("the game never reached the accessibility bus")
            return None
        pump(0.3)
        app = game_app()
    APP = app
    check(app, "splash")
    # A key ends the game at the splash, as its design says; a click goes on.
    splash = shown_windows(app)[0]
    x, y, width, height = splash.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], check=True)
    pump(1)
    wait_for("the start screen", lambda: focused(app) is not None and focused(app).name == "New Career")
    return app


def end_game():
    """The game ended as the session ends it; the bus lets its windows go."""
    global GAME
    if GAME is None or GAME.poll() is not None:
        return
    GAME.terminate()
    try:
        GAME.wait(10)
    except subprocess.TimeoutExpired:
        GAME.kill()
        GAME.wait()
    GAME = None


def showing(node):
    state = node.getState()
    return state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)


@patient
def shown_windows(app):
    return [window for window in app if window is not None and showing(window)]


@patient
def check(app, step):
    """Every shown window a named frame or dialog; every control that could take the focus named."""
    windows = shown_windows(app)
    for window in windows:
        role = window.getRole()
        if role not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
            fault("%s: a window of role %s (%s)" % (step, window.getRoleName(), window.name))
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
                if focusable and not child.name and child.getRole() not in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE_CELL,
                                                                             pyatspi.ROLE_LIST_ITEM):
                    fault("%s: %s in %s has no name" % (step, where, window.name))
                walk(child, where)

        walk(window, window.name)
    return windows


@patient
def window_named(app, text):
    for window in shown_windows(app):
        if text in window.name:
            return window
    return None


@patient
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


# A player holds a key down about a tenth of a second; the game acts on Enter, Escape and an access key
# as it is released.
HOLD = 0.1
# When the last key went down and came up again.
last_key = {"pressed": 0.0, "released": 0.0}


def keys(*names):
    """Presses the keys, each once the game has taken the last: the focus moved, or the game calm."""
    for name in names:
        before = focused(APP) if APP is not None else None
        last_key["pressed"] = time.time()
        if step_began["key"] is None:
            step_began["key"] = last_key["pressed"]
        subprocess.run(["xdotool", "keydown", name], check=True)
        time.sleep(HOLD)
        last_key["released"] = time.time()
        subprocess.run(["xdotool", "keyup", name], check=True)
        orca_takes(KEY_OF.get(name, name.split("+")[-1]), last_key["pressed"])
        if name in ("Tab", "shift+Tab"):
            end = time.time() + 15
            while time.time() < end and focused(APP) == before:
                pump(0.05)
        else:
            pump(0.3)


# The names Orca gives the keys of the characters typed that are no letter or figure, and of Shift+Tab.
KEY_OF = {" ": "space", ".": "period", "shift+Tab": "ISO_Left_Tab"}


def type_text(text):
    """Types the text a character at a time, each once Orca has taken the last."""
    for character in text:
        pressed = time.time()
        if step_began["key"] is None:
            step_began["key"] = pressed
        subprocess.run(["xdotool", "type", "--", character], check=True)
        orca_takes(KEY_OF.get(character, character), pressed)
    pump(0.3)


def orca_takes(key, since):
    """Waits until Orca has taken the key pressed at `since`, as its debug file tells. Before Orca 47, a
    key reaches the game only through Orca (Qt's bridge passes it there first), but Qt waits for Orca
    only a short while: a key typed while Orca still works through the last ones (a machine loaded three
    times over made Orca 43 take each of ten letters typed 30 ms apart a second late) goes on to the game
    unheard, and Qt logs the bus's NoReply. The game then moved the focus for a Tab before Orca took it,
    and Orca, taking it after, cut what it had just said of the field Tab reached short to echo "tab". A
    player waits to hear each key; so does the walk, for Orca to take it. Orca 47 and later read the keys
    from the X server beside the game, and hold nothing up."""
    if ORCA_READS_KEYS_BESIDE:
        return
    taken = re.compile(r"type=ATSPI_KEY_PRESSED_EVENT\n(?:[^\n]*\n){0,6}?\s*keyval_name=\(%s\)\n"
                       r"\s*timestamp=\d+\n\s*time=([0-9.]+)" % re.escape(key))
    # Orca logs the key only once it is pressed: the file as it stood shortly before is all to read.
    read_from = max(0, len(ORCA_LOG.text()) - 65536)
    end = time.time() + 30
    while time.time() < end:
        if any(float(found.group(1)) >= since for found in taken.finditer(ORCA_LOG.text(), read_from)):
            return
        pump(0.05)
    print("Orca never took %s (pressed at %.3f), as its debug file tells; on to the next key" % (key, since),
          flush=True)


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


def expect_told(step, words, seconds=30):
    """Waits until each text has been told, word for word, as one line of a notification."""
    end = time.time() + seconds
    while time.time() < end and not all(any(word in text for text in told) for word in words):
        pump(0.1)
    if not all(any(word in text for text in told) for word in words):
        fault("%s: not told %s (told: %r)" % (step, words, told[-5:]))
    told.clear()


def finish():
    # Whatever step it came in, nothing Orca said named a figure by another or told a bar's bare length.
    everything = "\n".join(words(text) for text in heard_all().split("\n\n"))
    for pattern, what in ((MISNAMED, "a figure named by another"), (BARE_PERCENT, "a bar's bare length")):
        found = pattern.search(everything)
        if found:
            fault("Orca said %s: %r (in %r)" % (what, found.group(0),
                                                everything[max(0, found.start() - 200):found.end() + 50]))
    for step, window, active, first in timings:
        print("timing\t%s\t%s\t%s\t%s" % (step, window, "%.3f" % active if active else "-",
                                           "%.3f" % first if first else "-"))
    if faults:
        print("%d faults" % len(faults))
        return 1
    print("every window a window, every control named, every change told")
    return 0


@patient
def labels(window):
    """The labels a player reads in a window, with where they stand: (text, x, y, width, height)."""
    found = []

    def walk(node):
        for child in node:
            if child is None or not showing(child):
                continue
            if child.getRole() == pyatspi.ROLE_LABEL and child.name:
                x, y, width, height = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                found.append((child.name, x, y, width, height))
            walk(child)

    walk(window)
    names = [label[0] for label in found]
    return [(shown_text(label[0], names),) + label[1:] for label in found]


def shown_text(name, names):
    """What the screen shows of a label read by that name, among labels of those names: a figure is read
    with its field's or row's name ("Bank Balance: 13500", "Rosebud: 4"); what the screen shows is the
    figure, or the text after the name of the label that names it."""
    head, _, tail = name.rpartition(": ")
    if head and re.fullmatch(r"-?[0-9.]+", tail):
        return tail
    for prefix in (other.rstrip(":") + ": " for other in names):
        if name.startswith(prefix) and name != prefix:
            return name[len(prefix):]
    return name


def column(shown, heading):
    """Of the labels shown, those standing in the column of a heading, below it, top first."""
    heads = [label for label in shown if label[0] == heading]
    if not heads:
        return []
    _, hx, hy, hw, _ = heads[0]
    below = [label for label in shown if label[2] > hy and label[1] < hx + hw and label[1] + label[3] > hx]
    return sorted(below, key=lambda label: label[2])


def under(window, heading):
    """The texts standing in the column of a heading, below it, top first."""
    return [label[0] for label in column(labels(window), heading)]


def on_row(shown, label):
    """Of the labels shown, those on the label's row to its right, left first."""
    _, x, y, width, height = label
    return sorted([other for other in shown if other[1] > x and other is not label and
                   abs((other[2] + other[4] / 2) - (y + height / 2)) < height / 2], key=lambda other: other[1])


def beside(window, caption):
    """The text standing right of a caption on its row, as a player reads a field."""
    shown = labels(window)
    for label in shown:
        if label[0] == caption:
            right = on_row(shown, label)
            return right[0][0] if right else None
    return None


def row_figures(window, club):
    """The figures of a club's row, left to right, as the screen shows them."""
    shown = labels(window)
    for label in shown:
        if label[0] == club:
            figures = []
            for other in on_row(shown, label):
                if not other[0].isdigit():
                    break
                figures.append(other[0])
            return figures
    return []


def score_rows(window):
    """Each club's name and total, as its row of the score table reads: the total under the Total heading,
    and the name nearest on its left on its row that is not a figure."""
    shown = labels(window)
    rows = []
    for total in [label for label in column(shown, "Total") if label[0].isdigit()][:2]:
        _, tx, ty, _, th = total
        beside = [label for label in shown if not label[0].isdigit() and label[1] + label[3] <= tx and
                  abs((label[2] + label[4] / 2) - (ty + th / 2)) < th / 2]
        if beside:
            rows.append((max(beside, key=lambda label: label[1] + label[3])[0], total[0]))
    return rows


@patient
def button(app, name):
    """A shown button of that name in any of the game's windows, or None."""
    def walk(node):
        for child in node:
            if child is None or not showing(child):
                continue
            if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == name:
                return child
            found = walk(child)
            if found is not None:
                return found
        return None

    for window in shown_windows(app):
        found = walk(window)
        if found is not None:
            return found
    return None


@patient
def lists(window):
    """The window's lists by name, each with the entry it shows, read as its text."""
    found = {}

    def walk(node):
        for child in node:
            if child is None:
                continue
            if child.getRole() == pyatspi.ROLE_COMBO_BOX:
                try:
                    found[child.name] = child.queryText().getText(0, -1)
                except NotImplementedError:
                    found[child.name] = None
            else:
                walk(child)

    walk(window)
    return found


@patient
def text_box(window, name):
    """The text in the window's text box of that name, or None."""
    def walk(node):
        for child in node:
            if child is None:
                continue
            if child.getRole() == pyatspi.ROLE_TEXT and child.name.rstrip(":") == name:
                return child.queryText().getText(0, -1)
            found = walk(child)
            if found is not None:
                return found
        return None

    return walk(window)


@patient
def enabled(node):
    return node is not None and node.getState().contains(pyatspi.STATE_ENABLED)


def focus_on(app, names, step, tries=30):
    """Tab until the focus is on a control of one of these names; the one reached, or a fault."""
    for _ in range(tries):
        now = focused(app)
        if now is not None and now.name in names:
            return now
        keys("Tab")
    now = focused(app)
    fault("%s: Tab never reached %s (the focus is on %r)" % (step, names, now.name if now else None))
    raise SystemExit(finish())


def expect_story_heard(step, story):
    """A newspaper story heard as it opens, whole and once: its name, then each of its lines."""
    shown = [text for text, *_ in labels(story)]
    if len(" ".join(shown)) < 40:
        fault("%s: a story with nothing to read (%r)" % (step, shown))
        return
    # Each line by its first words: Orca parts a line at its sentences, and says "..." its own way.
    starts = [" ".join(words(text).split()[:4]) for text in shown if text != story.name]
    expect_heard(step, ["%s dialog %s" % (story.name, starts[0])] + starts[1:])
    expect_heard_once(step, starts[0], telling=story.name)


def answer_messages(app, step):
    """What the game puts before a player between his acts: a message box is read and answered by Enter,
    a newspaper story read and put down by a key. Returns how many there were."""
    answered = 0
    for _ in range(20):
        pump(0.5)
        windows = shown_windows(app)
        alert = [w for w in windows if w.getRole() == pyatspi.ROLE_ALERT]
        story = [w for w in windows if "Local Times" in w.name]
        if not alert and not story:
            return answered
        check(app, step)
        if alert:
            text = " ".join(label.name for label in alert[0]
                            if label is not None and label.getRole() == pyatspi.ROLE_LABEL)
            if not (alert[0].name or text):
                fault("%s: a message box with nothing to read" % step)
            keys("Return")
        else:
            expect_story_heard(step, story[0])
            keys("x")
        answered += 1
        heard_mark()
    fault("%s: the messages never ended" % step)
    return answered


def play_match(app):
    """The player's match, quarter by quarter by Enter: each press tells the quarter's line of commentary,
    each quarter's end tells the score, both as the screen shows them; then Finish by keys."""
    match = match_window(app)
    # What a player heard last of each: a line the screen shows unchanged needs no telling again.
    heard_comment = None
    heard_totals = [None, None]
    heard_figures = {caption: beside(match, caption) for caption in ("Disposals:", "Match Rating (Out of 10):")}
    for quarter, title in enumerate(("QUARTER TIME", "HALF TIME", "THREE-QUARTER TIME", "FULL TIME"), 1):
        step = "quarter %d" % quarter
        focus_on(app, ("Start Match", "Next Quarter"), step)
        told.clear()
        heard_mark()
        keys("Return")
        # The quarter's clock runs its minutes on a timer, which a loaded machine and a sanitized build slow.
        wait_for(step + " ending", lambda: enabled(button(app, "Next Quarter")) or button(app, "Finish"), 120)
        pump(0.5)
        check(app, step)
        text = "\n".join(told)
        comments = under(match, "Comments:")[:1]
        if not comments:
            fault("%s: no commentary to read" % step)
        elif comments[0] != heard_comment and "Comments: " + comments[0] not in text:
            fault("%s: the commentary %r was not told (told: %r)" % (step, comments[0], told))
        heard_comment = comments[0] if comments else None
        rows = score_rows(match)
        if len(rows) != 2:
            fault("%s: the two clubs' points cannot be read (%r)" % (step, rows))
            continue
        # Told once at the quarter's end, each total with its club: not minute by minute, nor nameless.
        lines = text.split("\n")
        if sum(1 for line in lines if " Total: " in line) > 2:
            fault("%s: the score was told more than once (told: %r)" % (step, told))
        for side, (club, total) in enumerate(rows):
            if total != heard_totals[side] and "%s Total: %s" % (club, total) not in lines:
                fault("%s: %s's score %s was not told with its club (told: %r)" % (step, club, total, told))
            heard_totals[side] = total
        # Orca speaks the quarter's end whole: its title, the player's disposals, rating and commentary, then
        # each club's score, the score once.
        spoken = ["MATCH STATISTICS - GAME ONE: " + title]
        for caption in ("Disposals:", "Match Rating (Out of 10):"):
            figure = beside(match, caption)
            if figure != heard_figures.get(caption):
                spoken.append("%s %s" % (caption, figure))
            heard_figures[caption] = figure
        if comments and comments[0] != heard_comment:
            spoken.append("Comments: " + comments[0])
        spoken += ["%s Total: %s" % row for row in rows]
        expect_heard(step, spoken)
        for row in rows:
            expect_heard_once(step, "%s Total: %s" % row)
        print("%s told: %r" % (step, told), flush=True)
        told.clear()
    finish_button = focus_on(app, ("Finish",), "the match's end")
    keys("Return")
    wait_for("the match closed", lambda: not match_window(app))
    print("the match settled: %d messages" % answer_messages(app, "the match settled"), flush=True)
    return finish_button


def match_window(app):
    # Named by its heading first, the week's title: "MATCH STATISTICS - GAME ONE - Veltrick - Match Day".
    found = [w for w in shown_windows(app) if w.name.endswith("Veltrick - Match Day")]
    return found[0] if found else None


def play_round(app, until, step):
    """The round's matches by Enter on Start Next Match until `until` holds; the number played. Each press
    plays a match whose score stands in its row, away from the focus: it must be told. The press that opens
    the player's own match plays nothing there."""
    def score_told():
        return any(any(ch.isdigit() for ch in text) for text in told)

    played = 0
    for _ in range(20):
        if until():
            return played
        focus_on(app, ("Start Next Match",), step)
        told.clear()
        heard_mark()
        keys("Return")
        end = time.time() + 60
        while time.time() < end and not match_window(app) and not score_told():
            pump(0.2)
        if match_window(app):
            continue
        if not score_told():
            fault("%s: a match played and its score not told (told: %r)" % (step, told))
        # Each club's row heard whole, zeros too, as the screen shows it: eight quarter figures and the total.
        round_window = window_named(app, "Match Day")
        clubs = [line.split(": ")[0] for text in told for line in text.split("\n") if ": " in line]
        rows = ["%s: %s" % (club, " ".join(row_figures(round_window, club))) for club in clubs]
        for club, row in zip(clubs, rows):
            if len(row.split(": ")[1].split()) != 9:
                fault("%s: %s's row does not show nine figures (%r)" % (step, club, row))
        expect_heard(step, ["notification " + "\n".join(rows)])
        print("a match played, told: %r" % told, flush=True)
        played += 1
    fault("%s: never ended" % step)
    raise SystemExit(finish())


def close_round(app, played_before):
    """The rest of the round by Enter, its results read off the round's rows, and its Finish, which ends
    the week: the career screen is back, ready for the next."""
    played = played_before + play_round(app, lambda: enabled(button(app, "Finish")), "the round")
    # The player's match is one of the round's eight; wherever it stood, the seven others were played, told.
    if played != 7:
        fault("the round: %d other matches were played, not 7" % played)
    check(app, "the round's results")
    round_window = window_named(app, "Match Day")
    figures = [label[0] for label in labels(round_window) if label[0].isdigit()]
    print("the round's results: %s" % " ".join(figures), flush=True)
    if len(figures) < 16:
        fault("the round's results: %d figures read (%r)" % (len(figures), figures))
    focus_on(app, ("Finish",), "the round's end")
    keys("Return")
    wait_for("the week's close", lambda: not window_named(app, "Match Day"))
    print("the week's close: %d messages" % answer_messages(app, "the week's close"), flush=True)
    check(app, "the next week")
    play = button(app, "PLAY")
    if not window_named(app, "Career") or not enabled(play):
        fault("the next week: the career screen is not back with PLAY enabled")
    now = focused(app)
    if now is None or not now.name:
        fault("the next week: the focus is on nothing named")


def open_dialog(app):
    """Load Career by Enter: the Open dialog heard, on its File name box."""
    focus_on(app, ("Load Career",), "the start screen")
    heard_mark()
    keys("Return")
    wait_for("the Open dialog", lambda: window_named(app, "Open"))
    expect_window_heard("Load Career", "Open", "File name: text")


def load_career_typed(app):
    """Load Career with the career's file name typed in the File name box, and Enter."""
    open_dialog(app)
    type_text("career1.qzs")
    heard_mark()
    keys("Return")
    wait_for("the career typed, loaded", lambda: window_named(app, "Veltrick - Career"))
    expect_window_heard("the career typed, loaded", "Veltrick - Career", "TEAM DETAILS")


def load_career(app, data):
    """Load Career by keys: Qt's Open dialog in the game's folder, read from its File name box to the
    folder it shows and through its list of careers, each file said as Up or Down reaches it; Enter opens
    the one the week saved."""
    # A second career beside the first, so that the list has somewhere to move.
    shutil.copyfile(os.path.join(data, "career1.qzs"), os.path.join(data, "career2.qzs"))
    open_dialog(app)
    check(app, "Load Career")
    # Tab on: the third Tab says the folder the dialog shows, the game's own; the ninth reaches the files,
    # which Orca 43 names as the list, and Orca 48 (with Qt 6.8) by the file in focus, as Up and Down do.
    files = "Files tree" if orca_release() < 48 else "career1.qzs."
    pressed = 0
    for tabs, said in ((3, os.path.realpath(data) + " combo box"), (9, files)):
        while pressed < tabs:
            heard_mark()
            keys("Tab")
            pressed += 1
        expect_heard("Load Career: Tab %d" % tabs, [said])
    for key, name in (("Down", "career2.qzs."), ("Up", "career1.qzs.")):
        heard_mark()
        keys(key)
        # The file's name, then its size, type and date, as the list's columns show them.
        expect_heard("Load Career: %s in the files" % key, [name],
                     patterns=[re.escape(name) + r"\n[0-9.]+ \w+\.\n[^\n]+\.\n[^\n]*\b[0-9]{4}\b"])
    # The file Enter opens is the one Up reached, as the File name box shows it.
    chosen = text_box(window_named(app, "Open"), "File name")
    if chosen != "career1.qzs":
        fault("Load Career: the File name box holds %r, not career1.qzs" % chosen)
    heard_mark()
    keys("Return")
    wait_for("the career loaded", lambda: window_named(app, "Veltrick - Career"))
    check(app, "the career loaded")
    expect_window_heard("the career loaded", "Veltrick - Career", "TEAM DETAILS")


def main():
    # Orca first, as a player has it: the game joins the bus because Orca has said it listens, with no
    # setting of its own.
    end = time.time() + PATIENCE
    while "Screen reader on" not in heard_all():
        if time.time() > end:
            fault("Orca never spoke (it said: %r)" % heard_all())
            return finish()
        pump(0.2)
    folder = tempfile.mkdtemp(prefix="veltrick-reader-")
    for kind in ("object:state-changed:showing", "object:announcement", "object:property-change:accessible-value"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    try:
        app = start_game(folder)
        if app is None:
            return finish()
        check(app, "start")
        heard_mark()
        keys("Return")
        wait_for("the setup screen", lambda: window_named(app, "Setup"))
        check(app, "setup")
        name = focused(app)
        if name is None or name.name != "Name":
            fault("setup: the focus is on %r, not Name" % (name.name if name else None))
        # A player hears the window and the box he is in before he types.
        expect_window_heard("setup: the window opened", "Veltrick - Player Setup", "Name text")
        type_text("Jack Smith")
        # Each text box says its name as Tab reaches it, each list its name and then each entry Up or Down
        # steps to; a player waits to hear one before the next key.
        heard_mark()
        keys("Tab")
        expect_heard("setup: Tab to City", ["City text"])
        type_text("Ballarat")
        keys("Tab")
        type_text("Victoria")
        heard_mark()
        keys("Tab")
        for label, presses in (("Height", 2), ("Weight", 1), ("Favoured Position", 4)):
            if label != "Height":
                heard_mark()
                keys("Tab")
            # The list by its name, and never that name again in its entry's place: a new career's lists
            # show none yet, and Orca 48, given no entry, read the name as one ("Height: combo box Height.").
            said = expect_heard("setup: Tab to " + label, [label])
            if "combo box %s" % label in said:
                fault("setup: Tab to %s: the list's name said as its entry (it said: %r)" % (label, said))
            for _ in range(presses):
                heard_mark()
                keys("Down")
                entry = lists(window_named(app, "Setup")).get(label) or "?"
                expect_heard("setup: Down in " + label, ["notification " + entry])
        keys("Tab")
        told.clear()
        check(app, "setup filled")
        # A list is named by its label and reads the entry it shows apart, as its value.
        shown = lists(window_named(app, "Setup"))
        for label in ("State", "Height", "Weight", "Favoured Position"):
            if label not in shown:
                fault("setup: no list named %s (the lists: %r)" % (label, shown))
        if not (shown.get("Height") or "").isdigit():
            fault("setup: the Height list does not read its entry (%r)" % shown.get("Height"))
        if focused(app) is None or focused(app).name != "Kicking":
            fault("setup: Tab from the position did not reach Kicking")
        heard_mark()
        keys("Right", "Right")
        expect_told("a skill moved", ["Kicking"])
        expect_heard("setup: a skill moved", ["notification Kicking: 3"])
        career = focused(app)
        for _ in range(6):
            heard_mark()
            keys("Tab")
            career = focused(app)
            if career is not None and career.name == "Career File Name":
                break
        expect_heard("setup: Tab to Career File Name", ["Career File Name text"])
        type_text("career1")
        heard_mark()
        keys("Return")
        wait_for("the offers", lambda: window_named(app, "Contract") or window_named(app, "Offer"))
        expect_window_heard("the offers", "Contract Offers", "LOCAL RESERVES CLUB OFFERS")
        check(app, "offers")
        told.clear()
        heard_mark()
        keys("space")
        # The offer picked: the club, then each figure by its column's heading, as the screen shows them.
        expect_told("an offer picked", ["Offer ($): ", "Seasons: "])
        expect_heard("an offer picked", [], patterns=[r"notification [A-Z][A-Za-z ]+ Offer \(\$\): [0-9]+ Seasons: [0-9]+"])
        keys("Tab")
        heard_mark()
        keys("space")
        expect_heard("an offer signed", [], patterns=[r"Team: [A-Z][A-Za-z ]+ Current Contract: [0-9]+ Length: [0-9]+"])
        story = wait_for("the story", lambda: window_named(app, "Local Times"))
        pump(1)
        state = story.getState()
        if not (state.contains(pyatspi.STATE_ACTIVE) and state.contains(pyatspi.STATE_FOCUSED)):
            fault("story: the window does not hold the focus")
        expect_story_heard("story", story)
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
        heard_mark()
        keys("alt+t")
        wait_for("the training centre", lambda: window_named(app, "Training"))
        expect_window_heard("the training centre", "Veltrick - Training Centre", "Kicking")
        check(app, "training")
        for _ in range(12):
            now = focused(app)
            if now is not None and now.getRole() == pyatspi.ROLE_SPIN_BUTTON:
                break
            keys("Tab")
        told.clear()
        heard_mark()
        keys("Up")
        expect_told("a spinner pressed", [now.name if now else "?"])
        expect_heard("a spinner pressed", ["notification Kicking: 1 Balance after purchase: 13500"])
        # Enter buys (OK is the window's default): the career screen's balance, changed away from the focus,
        # is told as the window comes back.
        balance = beside(window_named(app, "Training"), "Balance after purchase:")
        heard_mark()
        keys("Return")
        wait_for("the career screen again", lambda: not window_named(app, "Training"))
        expect_heard("a purchase", ["Veltrick - Career frame"],
                     patterns=[r"notification (\w+: [0-9.]+ )*Bank Balance: %s\b" % re.escape(balance or "?")])
        # The career screen's own letter opens the Training centre as well, and Cancel by Enter closes it.
        heard_mark()
        keys("t")
        wait_for("the training centre by T", lambda: window_named(app, "Training"))
        expect_window_heard("the training centre by T", "Veltrick - Training Centre", "Kicking")
        focus_on(app, ("Cancel",), "the training centre by T")
        heard_mark()
        keys("Return")
        wait_for("the career screen after Cancel", lambda: not window_named(app, "Training"))
        expect_window_heard("the training centre cancelled", "Veltrick - Career", "TEAM DETAILS")
        # PLAY, and the round by Enter: the player's match quarter by quarter, each told.
        keys("shift+Tab")
        heard_mark()
        keys("Return")
        wait_for("the round", lambda: window_named(app, "Match Day"))
        expect_window_heard("the round", "Veltrick - Match Day: Round One", "Start Next Match")
        check(app, "round")
        played = play_round(app, lambda: match_window(app), "the round before the player's match")
        check(app, "match")
        play_match(app)
        close_round(app, played)
        # A second game in the same home takes the career up again by Load Career.
        end_game()
        app = start_game(folder)
        if app is None:
            return finish()
        load_career(app, os.path.join(folder, ".local", "share", "veltrick"))
        # A third takes it up by its file name typed, as a player who knows it does.
        end_game()
        app = start_game(folder)
        if app is None:
            return finish()
        load_career_typed(app)
        return finish()
    finally:
        end_game()


def orca_log_entry(at, text):
    """An entry of Orca's debug file, as Orca 43 writes one, for a text given speech at `at`."""
    return "%s.%06d - SPEECH OUTPUT: '%s'{'established': False}\n" % (
        time.strftime("%H:%M:%S", time.localtime(at)), int(at % 1 * 1e6), text)


def check_replays():
    """The walk's check of itself, with no game and no Orca: a text Orca said before a step's key, which
    speech-dispatcher's generic module passes on again after it (as it does on a loaded machine), passes
    no check of that step; the same text said by Orca after the key does. Exits 0 when both hold."""
    global HEARD
    if GLib is None:
        print("SKIP: no pyatspi for %s (Debian: python3-pyatspi)" % sys.executable)
        return 77
    home = tempfile.mkdtemp(prefix="veltrick-replay-")
    try:
        os.environ["HOME"] = home
        HEARD = os.path.join(home, "heard")
        said = time.time() - 90
        with open(os.path.join(home, "orca.debug"), "w", encoding="utf-8") as log:
            log.write(orca_log_entry(said, "Name text."))
            log.write(orca_log_entry(said + 1, "City text."))
        with open(HEARD, "w", encoding="utf-8") as spoken:
            spoken.write("Name text.\n\nCity text.\n\n")
        heard_mark()
        step_began["key"] = time.time()
        # The replay: the old text written again, after the key, into what speech-dispatcher spoke.
        with open(HEARD, "a", encoding="utf-8") as spoken:
            spoken.write("City text.\n\n")
        print("a replayed text, which must not pass:", flush=True)
        expect_heard("a replayed text", ["City text"], seconds=2)
        replay_passed = not faults
        faults.clear()
        with open(os.path.join(home, "orca.debug"), "a", encoding="utf-8") as log:
            log.write(orca_log_entry(time.time(), "City text."))
        expect_heard("the text said again", ["City text"], seconds=2)
        said_failed = bool(faults)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    if replay_passed:
        print("FAIL: a text said before the step's key and replayed after it passed the step's check")
    if said_failed:
        print("FAIL: a text Orca said after the step's key did not pass the step's check")
    return 1 if replay_passed or said_failed else 0


def on_terminal(path, command):
    """Runs the command on a terminal of its own, what it writes there copied to the file at `path` as it
    comes: Orca writes its debug file a block at a time, holding its last texts back for as long as it
    then says nothing, but a line at a time to a terminal (--debug-file=/dev/tty). Returns its status."""
    child, terminal = pty.fork()
    if child == 0:
        # Its lines as written, with no carriage return put before each line's end.
        settings = termios.tcgetattr(0)
        settings[1] &= ~termios.ONLCR
        termios.tcsetattr(0, termios.TCSANOW, settings)
        try:
            os.execvp(command[0], command)
        finally:
            os._exit(127)
    signal.signal(signal.SIGTERM, lambda *_: os.kill(child, signal.SIGTERM))
    with open(path, "wb", buffering=0) as copy:
        while True:
            try:
                written = os.read(terminal, 65536)
            except InterruptedError:
                continue
            except OSError:  # the terminal is gone with the last that had it open
                break
            if not written:
                break
            copy.write(written)
    _, status = os.waitpid(child, 0)
    return os.waitstatus_to_exitcode(status)


if __name__ == "__main__":
    if sys.argv[1:2] == ["--on-terminal"]:
        sys.exit(on_terminal(sys.argv[2], sys.argv[3:]))
    sys.exit(check_replays() if sys.argv[1:] == ["--replays"] else main())
