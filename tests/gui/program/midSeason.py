"""The screens of a season's middle as a screen reader reads them, heard by keys.

Run by screenReader.sh, as the late career's walk (lateCareer.py) is, whose machinery it shares; argument
1 is the scenario runner. late/mid_season.vsc arranges a rookie's twelfth round, played on the round
screen, with awards won at every level, figures in the records and money in the bank; the runner hands
the game over, and this walk plays on by keys as a player who cannot see the screen would: Finish by
Enter, the sponsors' message, the Sponsorship window with a marker pressed and an offer taken, then from
the career screen Records and each level's Awards, Training, the Store and Health, each cancelled, and
About; from the team screen Fixture and Results with its next round, About, and the ladder.

Every window is held to the late career's check (every text and figure it draws said as it opens, or
reached by Orca's flat review), and to what a sighted player reads there: each figure with the name the
screen gives it ("Most Goals: 2", "Jumper Sponsor: Bob's Bakery", "Balance after purchase: 72950"), a
marker said as a button a player presses, an offer with its sum, the records' Awards buttons by their
level with the focus back on the one pressed as its window closes, the fixture's next round told row by row
and match by match, the ladder's rows each with its headings. Only what Orca said after the step's key counts.
Exits 0 when all held, 1 with the faults.
"""

import os
import re
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lateCareer as late  # noqa: E402
import screenReader as walk  # noqa: E402

pyatspi = walk.pyatspi


def spoken_words(text):
    """A text as compared with speech, with a space at each end: a figure matches only whole ("Most Goals:
    2" is not in "Most Goals: 25")."""
    return " %s " % late.spoken_form(text)


def said_whole(text, speech):
    return spoken_words(text) in spoken_words(speech)


def expect_said(step, texts, speech):
    """Each text said word for word in what Orca said."""
    missing = [text for text in texts if not said_whole(text, speech)]
    if missing:
        walk.fault("%s: Orca did not say %r (it said: %r)" % (step, missing, speech))


def figures_named(window):
    """The names of the figures the window draws, each as a screen reader is given it ("Goals Local
    Reserves: 9"): every label that shows a figure."""
    return [name for name, shown in late.drawn(window) if re.fullmatch(r"-?[0-9.]+", shown)]


def expect_figures_named(step, window, opened_said):
    """Every figure drawn said with its name, as the window opened or by flat review: the late career's
    check takes a bare "9" said anywhere for the figure, which is not how a player knows what it counts."""
    bare = [name for name in figures_named(window) if re.fullmatch(r"-?[0-9.]+", name)]
    if bare:
        walk.fault("%s: the figures %r are read bare, with nothing that names them" % (step, bare))
    missing = [name for name in figures_named(window) if not said_whole(name, opened_said)]
    if missing:
        reviewed = late.flat_review(step + ": flat review of its figures")
        missing = [name for name in missing if not said_whole(name, reviewed) and
                   not said_whole(line_of(window, name), reviewed)]
    if missing:
        walk.fault("%s: the figures %r were not said with their names" % (step, missing))


def line_of(window, name):
    """What flat review reads of a figure's line: the caption that names it, then the figure."""
    shown = dict(late.drawn(window)).get(name, "")
    return name[:-len(shown)].rstrip() + " " + shown if shown and name.endswith(shown) else name


def opened_by(app, step, key, part):
    """Presses the key, which opens a window whose name holds `part`; the window, checked whole, and what
    Orca said of it."""
    walk.heard_mark()
    walk.keys(key)
    window = walk.wait_for(step, lambda: active_named(app, part), 60)
    said = late.heard_opening(step, window)
    walk.check(app, step)
    late.expect_window_whole(step, window, said)
    expect_figures_named(step, window, said)
    return window, said


def active_named(app, part):
    found = walk.window_named(app, part)
    return found if found is not None and found.getState().contains(pyatspi.STATE_ACTIVE) else None


def tab_to(app, step, wanted, tries=30):
    """Tab until the focus is on a control `wanted` takes; whether a Tab was needed, or None with a fault
    (the walk goes on to what it can still reach)."""
    for tab in range(tries):
        now = walk.focused(app)
        if now is not None and wanted(now):
            return tab > 0
        walk.heard_mark()
        walk.keys("Tab")
    now = walk.focused(app)
    walk.fault("%s: Tab never reached it (the focus is on %r)" % (step, now.name if now else None))
    return None


def closed_by(app, step, window_part, names):
    """Tab to one of the buttons `names` and press Enter on it; the window closes."""
    if tab_to(app, step, lambda node: node.name in names) is None:
        raise SystemExit(walk.finish())
    walk.heard_mark()
    walk.keys("Return")
    walk.wait_for(step + ": closed", lambda: not walk.window_named(app, window_part), 60)


# The roles Orca says of a button a player presses, by at-spi2-core's release: "push button" on Debian 12,
# "button" on Debian 13.
BUTTON = r"(?:push )?button"


def the_sponsors(app):
    before = late.finish_season(app, "the sponsors")

    def sponsorship_up(windows):
        up = late.named(windows, "Sponsorship")
        alert = any(w.getRole() == pyatspi.ROLE_ALERT for w in windows)
        return up if up is not None and not alert and up.getState().contains(pyatspi.STATE_ACTIVE) else None

    sponsorship, said = late.season_end("the twelfth round's close", app, sponsorship_up, before)
    step = "the Sponsorship window"
    walk.check(app, step)
    late.expect_window_whole(step, sponsorship, said)
    expect_figures_named(step, sponsorship, said)
    places = ("Major Sponsor:", "Jumper Sponsor:", "Shorts Sponsor:", "Boots Sponsor:", "Socks Sponsor:")
    sponsors = {place: walk.beside(sponsorship, place) for place in places}
    remaining = walk.beside(sponsorship, "Matches Remaining:")
    if None in sponsors.values() or remaining != "12":
        walk.fault("%s: the window does not show five sponsors and 12 matches remaining (%r, %r)" %
                   (step, sponsors, remaining))
    # The five places and the count, said as the window opens: they are what it is for.
    expect_said(step + " opening", ["%s %s" % (place, sponsors[place]) for place in places] +
                ["Matches Remaining: %s" % remaining], said)
    # A marker is a button, named with its place and sponsor; Enter presses it and opens its offers.
    jumper = "Jumper Sponsor: %s" % sponsors["Jumper Sponsor:"]
    if tab_to(app, step + ": the jumper's marker", lambda node: node.name == jumper) is None:
        closed_by(app, step, "Sponsorship", ("Close",))
        return
    marker = walk.focused(app)
    if marker.getRole() != pyatspi.ROLE_PUSH_BUTTON:
        walk.fault("%s: the jumper's marker is a %s, not a button" % (step, marker.getRoleName()))
    walk.expect_heard(step + ": Tab to the jumper's marker", [],
                      patterns=[re.escape(jumper) + r"\.?\s+" + BUTTON])
    offers, said = opened_by(app, "the jumper's offers", "Return", "Jumper")
    # The offer in focus, a radio button with its sum; Down moves to the next, said so too.
    offer = r"[A-Z][A-Za-z' .-]+ Offers \(\$\): [0-9]+\.?"
    if not re.search(offer + r"\s+(selected\s+)?radio button", said):
        walk.fault("the jumper's offers: the offer in focus was not said with its sum (it said: %r)" % said)
    walk.heard_mark()
    walk.keys("Down")
    picked = walk.focused(app)
    if picked is None or picked.getRole() != pyatspi.ROLE_RADIO_BUTTON:
        walk.fault("the jumper's offers: Down left the offers (the focus is on %r)" % (picked and picked.name))
        raise SystemExit(walk.finish())
    walk.expect_heard("the jumper's offers: Down", [picked.name])
    # Enter takes it (OK is the window's default): the place on the Sponsorship window shows the sponsor
    # picked, which is said as the window comes back.
    shown = late.drawn(sponsorship)
    after = late.changes_told("the jumper's offer taken", sponsorship, shown, "Return",
                              until=lambda: not walk.window_named(app, "Jumper"))
    taken = picked.name.split(" Offers ")[0]
    if walk.beside(sponsorship, "Jumper Sponsor:") != taken:
        walk.fault("the jumper's offer taken: the window shows %r for the jumper, not %r (%r)" %
                   (walk.beside(sponsorship, "Jumper Sponsor:"), taken, after))
    closed_by(app, "the Sponsorship window", "Sponsorship", ("Close",))


def records(app):
    _, opened_said = opened_by(app, "Records", "alt+r", "Records")
    levels = ("Local Reserves", "Local Firsts", "State", "AFL")
    # Each level's Awards button says its level; its window, opened by Enter and closed by its OK, gives
    # the focus back to it.
    for level in levels:
        name = "%s Awards" % level
        step = "Records: %s" % name
        pattern = re.escape(name) + r"\.?\s+" + BUTTON
        tabbed = tab_to(app, step, lambda node: node.name == name)
        if tabbed is None:
            continue
        if tabbed:
            walk.expect_heard(step, [], patterns=[pattern])
        elif not re.search(pattern, opened_said):
            # The window opened on it: said then.
            walk.fault("%s: the window opened on it without saying it (it said: %r)" % (step, opened_said))
        awards, said = opened_by(app, step + " opened", "Return", name)
        if level == "Local Reserves":
            expect_said(step, ["Most Goals: 2", "Best Rookie: 1"], said + "\n" + walk.heard())
        walk.heard_mark()
        walk.keys("Return")
        walk.wait_for(step + " closed", lambda: not walk.window_named(app, name), 60)
        end = time.time() + 30
        while time.time() < end and (walk.focused(app) is None or walk.focused(app).name != name):
            walk.pump(0.2)
        now = walk.focused(app)
        if now is None or now.name != name:
            walk.fault("%s: the focus is back on %r, not on its button" % (step, now and now.name))
        else:
            walk.expect_heard(step + ": back on its button", [name])
    closed_by(app, "Records' OK", "Records", ("OK",))


def purchases(app):
    """Training, the Store and Health: each opens saying both balances, and Cancel closes it."""
    for key, part in (("alt+t", "Training"), ("alt+s", "Store"), ("alt+h", "Health")):
        window, said = opened_by(app, part, key, part)
        balance = walk.beside(window, "Balance before purchase:")
        expect_said(part, ["Balance before purchase: %s" % balance, "Balance after purchase: %s" % balance],
                    said)
        closed_by(app, part + ": Cancel", part, ("Cancel",))


def ordinal(place):
    return "%d%s" % (place, "th" if 10 <= place % 100 <= 20 else {1: "st", 2: "nd", 3: "rd"}.get(place % 10, "th"))


def about(app, where):
    """About, by Alt+A, heard whole, and closed by its OK."""
    step = "About, from %s" % where
    opened_by(app, step, "alt+a", "About")
    closed_by(app, step, "About", ("OK",))


def named_rows(window):
    """Each row of figures a label names, as the screen shows it ("Rosebud: 0 0 0 0 0 0 0 0 0"), down each
    column of rows and then the next: the fixture's two sides of a match one after the other."""
    shown = walk.labels(window)
    rows = []
    for label in shown:
        if re.fullmatch(r"-?[0-9.]+", label[0]):
            continue
        figures = []
        for other in walk.on_row(shown, label):
            if not re.fullmatch(r"-?[0-9.]+", other[0]):
                break
            figures.append(other[0])
        if len(figures) >= 2:
            rows.append((label[1], label[2], "%s: %s" % (label[0], " ".join(figures))))
    return [text for _, _, text in sorted(rows)]


def fixture(app):
    """Fixture and Results from the team screen, heard whole; Right on its Round bar shows the next round,
    whose rows are told each whole and match by match, as a sighted player reads who plays whom."""
    results, _ = opened_by(app, "Fixture and Results", "alt+f", "Results")
    step = "Fixture and Results: Right on Round"
    if tab_to(app, step, lambda node: node.getRole() == pyatspi.ROLE_SCROLL_BAR) is None:
        raise SystemExit(walk.finish())
    late.changes_told(step, results, late.drawn(results), "Right")
    said = spoken_words(walk.heard())
    rows = named_rows(results)
    if len(rows) != 16:
        walk.fault("%s: the window shows %d named rows of figures, not the 16 clubs' (%r)" % (step, len(rows), rows))
    places = [said.find(spoken_words(row)) for row in rows]
    if -1 in places or places != sorted(places):
        walk.fault("%s: the rows %r were not told each whole and in this order (it said: %r)" % (step, rows, said))
    closed_by(app, "Fixture and Results", "Results", ("OK",))


def ladder(app):
    """The ladder from the team screen: its rows, which only a table holds, each said whole with the
    column headings, the first as the window opens and the others as Down reaches them."""
    ladder_window, said = opened_by(app, "the ladder", "alt+l", "Ladder")
    grid = [node for node in ladder_nodes(ladder_window) if node.getRole() == pyatspi.ROLE_TABLE]
    if not grid:
        walk.fault("the ladder: no table to read")
        raise SystemExit(walk.finish())
    table = grid[0].queryTable()
    headings = [shown(table, 0, col) for col in range(table.nColumns)]

    def row_read(row):
        """The row as a sighted player reads across it: its place, then each figure under its heading."""
        return ", ".join([ordinal(row)] + ["%s %s" % (heading, shown(table, row, col))
                                           for col, heading in enumerate(headings) if col > 0])

    expect_said("the ladder opening", [row_read(1)], said)
    # Down until the last club, each row said as the focus reaches it.
    heard_rows = {1}
    for _ in range(table.nRows + 3):
        walk.heard_mark()
        walk.keys("Down")
        row = focused_row(app, table)
        if row is None:
            walk.fault("the ladder: Down left the table")
            break
        walk.expect_heard("the ladder: Down to row %d" % row, [row_read(row)])
        heard_rows.add(row)
        if row == table.nRows - 1:
            break
    print("the ladder: rows %r said as the focus reached them" % sorted(heard_rows), flush=True)
    unheard = sorted(set(range(1, table.nRows)) - heard_rows)
    if unheard:
        walk.fault("the ladder: the rows %r were never reached by Down" % unheard)
    walk.heard_mark()
    walk.keys("Return")
    walk.wait_for("the ladder closed", lambda: not walk.window_named(app, "Ladder"), 60)
    walk.focus_on(app, ("CAREER DETAILS",), "the team screen again")
    walk.keys("Return")
    walk.wait_for("the career screen again", lambda: active_named(app, "Career"), 60)


@walk.patient
def shown(table, row, col):
    """A cell's text as the grid draws it (its name may say more: a row's first cell reads the row)."""
    cell = table.getAccessibleAt(row, col)
    try:
        return cell.queryText().getText(0, -1)
    except NotImplementedError:
        return cell.name


@walk.patient
def focused_row(app, table):
    """The row of the table's cell in focus, where the focus is in the table: the table holds the focus, and
    its current cell says it is focused."""
    now = walk.focused(app)
    if now is None or now.getRole() not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL):
        print("the focus is on %s %r" % (now and now.getRoleName(), now and now.name), flush=True)
        return None
    for row in range(table.nRows):
        for col in range(table.nColumns):
            if table.getAccessibleAt(row, col).getState().contains(pyatspi.STATE_FOCUSED):
                return row
    print("no cell of the table says it holds the focus", flush=True)
    return None


def ladder_nodes(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from ladder_nodes(child)


def main():
    if not late.orca_listening():
        return walk.finish()
    try:
        app = late.start("mid_season.vsc", tempfile.mkdtemp(prefix="veltrick-mid-"))
        the_sponsors(app)
        walk.wait_for("the career screen", lambda: active_named(app, "Career"), 60)
        records(app)
        purchases(app)
        about(app, "the career screen")
        walk.focus_on(app, ("TEAM DETAILS",), "the team screen")
        opened_by(app, "the team screen", "Return", "Team")
        fixture(app)
        about(app, "the team screen")
        ladder(app)
        return walk.finish()
    finally:
        walk.end_game()


if __name__ == "__main__":
    if sys.argv[1:2] == ["--on-terminal"]:
        sys.exit(walk.on_terminal(sys.argv[2], sys.argv[3:]))
    sys.exit(main())
