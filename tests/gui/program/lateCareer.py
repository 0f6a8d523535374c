"""The late career as a screen reader reads it: each season's end that moves a career on, heard by keys.

Run by screenReader.sh, as the first week's walk (screenReader.py) is, whose helpers it shares; argument 1
is the scenario runner. Each of the scripts in late/ arranges a career's last week by its `set` lines and
leaves the grand final played on the round screen; the runner then hands the game over (`--hand-over`) and
this walk plays on by keys as a player who cannot see the screen would: Finish by Enter, then every message
box, story and window the season's end brings, each answered by its key, until the career screen is back.
On the way it opens the draft camp's sessions, the draft's picks, and the contract offers a league move
brings (the career screen's Contract command, Alt+C), and a retirement's career screen.

What Orca says is compared with what each window shows, from the window's own labels rather than a list of
phrases: every text and figure drawn must have been said after the key that opened the window, or be
reached by Orca's own flat review of it (Orca+KP_7 to its top, then KP_9 line by line); a text that changed
on a key (a session's result, a pick) must be said after that key. Only what Orca said after the step's key
counts (screenReader.py's OrcaLog), so nothing said before it passes a check. VELTRICK_LATE names the
seasons' ends to walk ("draft promotion demotion retirement", all of them, by default).
Exits 0 when all held, 1 with the faults.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screenReader as walk  # noqa: E402

pyatspi = walk.pyatspi
SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "late")


def spoken_form(text):
    """A text as compared with speech: its words, lower case, without the signs Orca reads or drops its own
    way ("...", a closing full stop, quotes)."""
    return " ".join(re.sub(r"[^0-9a-z$%'.-]+", " ", text.lower()).replace("...", " ").replace(". ", " ")
                    .rstrip(".").split())


def said_within(text, speech):
    return spoken_form(text) in spoken_form(speech)


@walk.patient
def drawn(window):
    """Every text the window draws, top to bottom and left to right, each as (the name a screen reader is
    given for it, the text the screen shows): each shown label and each shown button's caption. A label's
    name is its text, or a figure's with its field's or row's name before it ("Result: 3.38"); what the
    screen shows is then the figure alone, or what follows the name of the label that names it."""
    found = []

    def walk_tree(node):
        for child in node:
            if child is None or not walk.showing(child):
                continue
            role = child.getRole()
            if role in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON) and child.name.strip():
                x, y, width, height = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                # A label drawn too small to read a line of (the design's dots) shows nothing.
                if height >= 6 and width > 0:
                    found.append((y, x, child.name))
            walk_tree(child)

    walk_tree(window)
    names = [name for _, _, name in found]
    return [(name, walk.shown_text(name, names)) for _, _, name in sorted(found)]


def heard_in(text, speech):
    """A text drawn was said: by its name, or as the screen shows it."""
    name, shown = text
    return said_within(name, speech) or said_within(shown, speech)


def flat_review(step, again=True):
    """Orca's own review of the window, as a player reaches what the opening did not say: its top, then
    line by line until a line comes again. What it said, one text. Orca 43 reviews only the table that
    holds the focus ("blank" in the offers' grid): the player then Tabs out of it and reviews again."""
    if again and walk.focused(walk.APP) is not None and walk.focused(walk.APP).getRole() in (
            pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL):
        walk.keys("Tab")
    walk.heard_mark()
    walk.keys("Insert+KP_Home")
    walk.pump(1)
    last = None
    for _ in range(60):
        before = len(walk.utterances())
        walk.keys("KP_Page_Up")
        end = time.time() + 10
        while time.time() < end and len(walk.utterances()) == before:
            walk.pump(0.1)
        now = walk.utterances()[before:]
        line = " ".join(now)
        if not now or line == last:
            break
        last = line
    reviewed = walk.heard()
    print("%s: Orca's flat review said %r" % (step, reviewed), flush=True)
    return reviewed


def expect_window_whole(step, window, opened_said):
    """Every text the window draws was said as it opened (`opened_said`) or is reached by flat review."""
    texts = drawn(window)
    missing = [text for text in texts if not heard_in(text, opened_said)]
    for review in ("flat review", "flat review again"):
        if missing:
            # A starved Orca may review what it took in last of the window as it opened: a player who
            # hears less than the window holds reviews it once more.
            reviewed = flat_review("%s: %s" % (step, review))
            missing = [text for text in missing if not heard_in(text, reviewed)]
    if missing:
        walk.fault("%s: %r drew %r, which Orca neither said as it opened nor reads in its flat review "
                   "(it said as it opened: %r)" % (step, window.name, missing, opened_said))
    print("%s: %r: %d of its %d texts heard" % (step, window.name, len(texts) - len(missing), len(texts)),
          flush=True)


def heard_when_calm(seconds=60):
    """What Orca said since the step's key, once it has been calm a while."""
    end = time.time() + seconds
    calm, last = time.time(), walk.heard()
    while time.time() < end:
        walk.pump(0.2)
        if walk.heard() != last:
            calm, last = time.time(), walk.heard()
        if last and time.time() - calm > 3:
            break
    return last


def heard_opening(step, window, timed=True):
    """What Orca said since the step's key once it has said the window's name (the first thing it says of a
    window that opens) and been calm a while; a window a key opened is timed by that key (`timed`), before
    Orca is asked or a flat review presses others. A starved Orca, on a machine loaded three times over,
    takes a window's events in late and may drop what it was saying of one to catch up: where it has taken
    in the game's word that the window is active, and then said nothing for a while with the name still
    unsaid, a player asks for the window's title (Orca+KP_Enter), and so does the walk, twice at most, once
    Orca is quiet: Qt waits for Orca only 100 ms before it passes a key on to the game as well, so a key
    pressed while Orca still works through a backlog (the windows the runner drew before it handed the game
    over leave it seconds of events) reaches the game, where KP_Enter presses the button in focus. Where the
    game never told Orca the window was active, no asking passes: that is a fault."""
    name = window.name
    if not name.strip():
        if timed:
            walk.note_timing(step, name)
        return heard_when_calm()
    since = walk.step_began["key"] or walk.step_began["mark"]
    end = time.time() + 120
    calm, last = time.time(), walk.heard()
    asked = 0
    while time.time() < end:
        walk.pump(0.2)
        if walk.heard() != last:
            calm, last = time.time(), walk.heard()
        if said_within(name, last):
            if time.time() - calm > 3:
                if timed and not asked:
                    walk.note_timing(step, name)
                return last
        elif (time.time() - calm > 10 and asked < 2 and walk.orca_quiet_for() > 3 and
              walk.orca_took_active_at(name, since) is not None):
            if timed and not asked:
                walk.note_timing(step, name)
            print("%s: Orca took %r in as active but has not said it (it said %r); asked it by "
                  "Insert+KP_Enter" % (step, name, last), flush=True)
            walk.keys("Insert+KP_Enter")
            asked += 1
            calm = time.time()
    if walk.orca_took_active_at(name, since) is None:
        walk.fault("%s: the game never told Orca that %r was active (Orca said: %r)" % (step, name, last))
    else:
        walk.fault("%s: Orca never said %r, asked %d times (it said: %r)" % (step, name, asked, last))
    return last


def changes_told(step, window, before, key, until=None):
    """Presses the key; every text the window draws that was not drawn before it must be said after it."""
    walk.heard_mark()
    walk.keys(key)
    if until is not None:
        walk.wait_for(step, until, 60)
    said = heard_when_calm()
    after = drawn(window) if walk.showing(window) else []
    names = [name for name, _ in before]
    missing = [text for text in after if text[0] not in names and not heard_in(text, said)]
    if missing:
        walk.fault("%s: %r changed to show %r, not said after the key (it said: %r)" %
                   (step, window.name, missing, said))
    return after


def alert_text(alert):
    return [label.name for label in alert if label is not None and label.getRole() == pyatspi.ROLE_LABEL]


def season_end(step, app, stop, before):
    """The messages, questions, stories and windows the season's end brings after the key pressed in one of
    the windows `before`, each heard whole and put by by its own key, until `stop(windows)` names the
    window to leave up; returns it with what Orca said after the key that brought it. A window up before
    the key is none of them, nor is one a key was pressed in until it has gone or shows something else."""
    previous, previous_texts = None, None
    end = time.time() + 600
    while time.time() < end:
        said = heard_when_calm()
        windows = walk.shown_windows(app)
        found = stop(windows)
        if found is not None:
            return found, heard_opening("%s, %s" % (step, found.name), found)
        active = [w for w in windows if w.getState().contains(pyatspi.STATE_ACTIVE)]
        window = active[0] if active else None
        if window is None or window in before or (window == previous and drawn(window) == previous_texts):
            walk.pump(0.5)
            continue
        where = "%s, %s" % (step, window.name)
        said = heard_opening(where, window)
        walk.check(app, where)
        expect_window_whole(where, window, said)
        previous, previous_texts = window, drawn(window)
        walk.heard_mark()
        if window.getRole() == pyatspi.ROLE_ALERT:
            # A message box's OK, or a question's default.
            walk.keys("Return")
        else:
            # A story, put down by a key; an award window's OK holds its focus.
            walk.keys("x" if any(name in window.name for name in STORIES) else "Return")
    walk.fault("%s: the season's end never came to its window" % step)
    raise SystemExit(walk.finish())


# The newspapers a story is printed in, whose window is named by the paper.
STORIES = ("Local Times", "The Age", "Herald Sun")


def named(windows, part):
    found = [w for w in windows if part in w.name]
    return found[0] if found else None


def start(script, folder):
    """The runner plays the script's lines, then hands the game over on this display; its application on
    the bus (the runner's own process, or the one it runs the script in)."""
    env = dict(os.environ, HOME=folder, TMPDIR=folder, QT_QPA_PLATFORM="xcb")
    for name in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "XDG_DATA_HOME", "XDG_CONFIG_HOME"):
        env.pop(name, None)
    walk.heard_mark()
    walk.GAME = subprocess.Popen([os.path.abspath(sys.argv[1]), "--gui", "--hand-over",
                                  os.path.join(SCRIPTS, script)], cwd=folder, env=env)
    walk.APP = None
    end = time.time() + walk.PATIENCE
    while True:
        app = walk.game_app()
        if app is not None and walk.shown_windows(app):
            walk.APP = app
            return app
        if time.time() > end:
            walk.fault("%s: the game never reached the accessibility bus" % script)
            raise SystemExit(walk.finish())
        walk.pump(0.3)


def finish_season(app, step):
    """Finish on the round screen by Enter, which ends the season."""
    # As a player waits to hear the window before his first key: the round screen the game was handed over
    # on, the active window, said by Orca.
    def round_active():
        found = walk.window_named(app, "Match Day")
        return found is not None and found.getState().contains(pyatspi.STATE_ACTIVE)

    walk.wait_for("%s: the round screen" % step, round_active, 60)
    heard_opening("%s: the round screen" % step, walk.window_named(app, "Match Day"), timed=False)
    walk.focus_on(app, ("Finish",), step)
    before = walk.shown_windows(app)
    walk.heard_mark()
    walk.keys("Return")
    return before


def the_draft():
    app = start("draft.vsc", tempfile.mkdtemp(prefix="veltrick-late-"))
    before = finish_season(app, "the draft")
    camp, said = season_end("the draft: the season's end", app, lambda ws: named(ws, "Draft Camp"), before)
    expect_window_whole("the draft camp", camp, said)
    shown = drawn(camp)
    for session in range(1, 9):
        step = "the draft camp, session %d" % session
        start_button = walk.focus_on(app, ("Begin Camp", "Next Session"), step)
        if not walk.enabled(start_button):
            break
        shown = changes_told("the draft camp, session %d" % session, camp, shown, "Return")
    walk.focus_on(app, ("Go to Draft!",), "the draft camp's end")
    before = walk.shown_windows(app)
    walk.heard_mark()
    walk.keys("Return")
    draft, said = season_end("the draft opening", app,
                             lambda ws: named(ws, "Draft") if not named(ws, "Camp") else None, before)
    expect_window_whole("the draft", draft, said)
    shown = drawn(draft)
    # The first picks heard one by one; the rest pressed on, each once Orca has taken the last, until the
    # pick that takes him (the button's caption becomes Finish), which is heard too.
    for pick in range(1, 120):
        # The pick that takes him brings its message.
        if any(w.getRole() == pyatspi.ROLE_ALERT for w in walk.shown_windows(app)):
            break
        button = walk.focus_on(app, ("Begin Draft", "Next Pick", "Finish"), "the draft, pick %d" % pick)
        if button.name == "Finish":
            break
        walk.heard_mark()
        walk.keys("Return")
        taken = walk.button(app, "Finish") is not None
        if pick <= 3 or taken:
            step = "the draft, pick %d%s" % (pick, " (his)" if taken else "")
            said = heard_when_calm()
            after = drawn(draft)
            names = [name for name, _ in shown]
            missing = [text for text in after if text[0] not in names and not heard_in(text, said)]
            if missing:
                walk.fault("%s: the draft changed to show %r, not said after the key (it said: %r)" %
                           (step, missing, said))
            shown = after
        else:
            shown = drawn(draft)
    walk.end_game()


def a_league_move(script, offers_title):
    app = start(script, tempfile.mkdtemp(prefix="veltrick-late-"))
    step = "a league move (%s)" % script
    before = finish_season(app, step)
    season_end(step + ": the season's end", app, lambda ws: named(ws, "Career") if len(ws) == 1 else None,
               before)
    walk.check(app, step)
    walk.heard_mark()
    walk.keys("alt+c")
    walk.wait_for(step + ": the offers", lambda: walk.window_named(app, "Contract"))
    offers = walk.window_named(app, "Contract")
    said = heard_opening(step + ": the offers", offers)
    if offers_title not in [name for name, _ in drawn(offers)]:
        walk.fault("%s: the offers do not show %r (%r)" % (step, offers_title, drawn(offers)))
    expect_window_whole(step + ": the offers", offers, said)
    walk.end_game()


def retirement():
    app = start("retirement.vsc", tempfile.mkdtemp(prefix="veltrick-late-"))
    before = finish_season(app, "retirement")
    career, said = season_end("retirement: the season's end", app,
                              lambda ws: named(ws, "Career") if len(ws) == 1 else None, before)
    expect_window_whole("retirement: the career screen", career, said)
    walk.end_game()


def orca_listening():
    """Waits for Orca to speak, then hears what the game tells; False, with a fault, where Orca never
    spoke."""
    end = time.time() + walk.PATIENCE
    while "Screen reader on" not in walk.heard_all():
        if time.time() > end:
            walk.fault("Orca never spoke (it said: %r)" % walk.heard_all())
            return False
        walk.pump(0.2)
    for kind in ("object:state-changed:showing", "object:announcement",
                 "object:property-change:accessible-value"):
        pyatspi.Registry.registerEventListener(walk.on_event, kind)
    return True


def main():
    if not orca_listening():
        return walk.finish()
    only = os.environ.get("VELTRICK_LATE", "draft promotion demotion retirement").split()
    try:
        if "draft" in only:
            the_draft()
        if "promotion" in only:
            a_league_move("promotion.vsc", "STATE CLUB OFFERS")
        if "demotion" in only:
            a_league_move("demotion.vsc", "LOCAL FIRSTS CLUB OFFERS")
        if "retirement" in only:
            retirement()
        return walk.finish()
    finally:
        walk.end_game()


if __name__ == "__main__":
    if sys.argv[1:2] == ["--on-terminal"]:
        sys.exit(walk.on_terminal(sys.argv[2], sys.argv[3:]))
    sys.exit(main())
