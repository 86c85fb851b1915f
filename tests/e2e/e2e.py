#!/usr/bin/python3
"""The built program end to end: started from an unrelated folder under its own
X server, driven with real X input (xdotool key presses and clicks), and read
back through its accessibility interface over AT-SPI: the grid's cell texts,
the step log's lines, the fields and the keys' states. Saves pictures of the
main window in both sizes and of every tool window.

Usage (inside a D-Bus session, for example under dbus-run-session):
    e2e.py ZORVIK SCREENSHOT_DIR
"""

import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 10.0  # seconds for any one thing the program is waited for

# Hands the accessibility events that have come to their listeners; set once
# the bus is there.
pump_events = None


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe until it answers something true; fails naming what was awaited
    and what was last seen."""
    end = time.monotonic() + timeout
    last = None
    while True:
        if pump_events:
            pump_events()
        try:
            last = probe()
        except Exception as e:  # the tree changes while it is walked
            last = e
        if last and not isinstance(last, Exception):
            return last
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}; last seen: {last!r}")
        time.sleep(0.02)


def expect(what, probe, expected, timeout=TIMEOUT):
    """Waits until probe() equals expected."""
    seen = []

    def check():
        seen[:] = [probe()]
        return seen[0] == expected

    try:
        wait_for(what, check, timeout)
    except Failure:
        raise Failure(f"{what}:\n  expected {expected!r}\n  shown    {seen[0] if seen else None!r}") from None


class Processes:
    """The X server, the accessibility bus and the program, each in a process
    group of its own, so that ending one ends what it started too."""

    def __init__(self):
        self.started = []

    def start(self, args, **kw):
        p = subprocess.Popen(args, start_new_session=True, **kw)
        self.started.append(p)
        return p

    def stop_all(self):
        for p in reversed(self.started):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for p in reversed(self.started):
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, signal.SIGKILL)
                p.wait()


def start_x(procs):
    """Xvfb on a free display; it writes the display number to the pipe when ready."""
    r, w = os.pipe()
    procs.start(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-dpi", "96", "-nolisten", "tcp",
                 "-noreset"], pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    # Xvfb writes the number and the line break apart; closing the pipe before
    # the line break has come makes its second write fail, and it exits.
    data = b""
    end = time.monotonic() + TIMEOUT
    while not data.endswith(b"\n"):
        ready, _, _ = select.select([r], [], [], max(0.0, end - time.monotonic()))
        if not ready:
            raise Failure("Xvfb did not start")
        chunk = os.read(r, 32)
        if not chunk:
            break
        data += chunk
    number = data.decode().strip()
    os.close(r)
    if not number:
        raise Failure("Xvfb gave no display")
    return ":" + number


# ---- X input -----------------------------------------------------------------


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def keys(*names):
    xdotool("key", "--delay", "15", *names)


def type_text(text):
    xdotool("type", "--delay", "15", text)


def click_at(x, y):
    xdotool("mousemove", "--sync", str(x), str(y), "click", "1")


# ---- the accessibility tree ----------------------------------------------------


class Events:
    """The focus changes and the text typed or replaced, as a screen reader
    hears them, in their order."""

    def __init__(self, pyatspi):
        self.seen = []
        for kind in ("object:state-changed:focused", "object:text-changed:insert"):
            pyatspi.Registry.registerEventListener(self.record, kind)

    def record(self, event):
        self.seen.append((event.type, event.source, event.detail1, event.any_data))

    def mark(self):
        return len(self.seen)

    def since(self, mark, kind):
        return [(source, detail, data) for (t, source, detail, data) in self.seen[mark:] if t.startswith(kind)]

    def focused_since(self, mark):
        """The objects that got the focus since mark, in their order."""
        return [source for source, detail, _ in self.since(mark, "object:state-changed:focused") if detail == 1]


class Tree:
    def __init__(self, pyatspi, app, events=None):
        self.a = pyatspi
        self.app = app
        self.events = events

    def frames(self):
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    def frame(self, caption):
        for f in self.frames():
            if f is not None and f.name == caption and f.getState().contains(self.a.STATE_SHOWING):
                return f
        return None

    def find(self, root, name, role=None):
        """The first object of that accessible name below root, breadth first;
        tables and lists are not entered."""
        queue = [root]
        while queue:
            o = queue.pop(0)
            if o is None:
                continue
            if o.name == name and (role is None or o.getRole() == role):
                return o
            if o.getRole() in (self.a.ROLE_TABLE, self.a.ROLE_LIST, self.a.ROLE_TABLE_CELL):
                continue
            queue.extend(o.getChildAtIndex(i) for i in range(o.childCount))
        return None

    def get(self, root, name, role=None):
        return wait_for(f"the control {name}", lambda: self.find(root, name, role))

    def enabled(self, o):
        return o.getState().contains(self.a.STATE_ENABLED)

    def focused(self, o):
        return o.getState().contains(self.a.STATE_FOCUSED)

    def text(self, o):
        t = o.queryText()
        return t.getText(0, t.characterCount)

    def extents(self, o):
        e = o.queryComponent().getExtents(self.a.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def click(self, o):
        x, y, w, h = self.extents(o)
        click_at(x + w // 2, y + h // 2)

    def grid(self, table):
        t = table.queryTable()
        return [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]

    def current(self, table, row, col):
        """Whether that cell is the one being typed into: the focus, as the
        last focus event told it, is on the editor that lies over the cell,
        which is named by its cell."""
        got = self.events.focused_since(0)
        if not got:
            return False
        editor = got[-1]
        x, y, w, h = self.extents(self.cell(table, row, col))
        over = table.queryComponent().getAccessibleAtPoint(x + w // 2, y + h // 2, self.a.DESKTOP_COORDS)
        return (editor.getRole() == self.a.ROLE_TEXT and editor.name == f"riadok {row + 1}, stĺpec {col + 1}"
                and self.focused(editor) and over == editor)

    def lines_of(self, o):
        """The text of o line by line, as a screen reader reads it."""
        t = o.queryText()
        lines, offset = [], 0
        while offset < t.characterCount:
            line, start, end = t.getTextAtOffset(offset, self.a.TEXT_BOUNDARY_LINE_START)
            if end <= offset:
                raise Failure(f"no line at offset {offset}: {line!r} {start} {end}")
            lines.append(line.rstrip("\n"))
            offset = end
        return lines

    def cell(self, table, row, col):
        return table.queryTable().getAccessibleAt(row, col)

    def lines(self, lst):
        return [lst.getChildAtIndex(i).name for i in range(lst.childCount)]


# The program's own names of controls ("Button1", "BtnGEM", "UpDown1.Up"),
# which mean nothing to a user.
PROGRAM_NAME = re.compile(r"^(Btn|Button|Edit|Label|RadioButton|UpDown|GroupBox|ComboBox|RichEdit|Image|ListBox|"
                          r"StringGrid|CheckBox|Bevel|MEnu|Npoveda|Form|ClientArea)\w*(\.\w+)*$")


def badly_named(tree, root):
    """The controls below root that a screen reader would announce with no name
    or with a program name; the texts of cells and lines are content, and the
    items of a drop-down list are its values."""
    a = tree.a
    content = {a.ROLE_TABLE_CELL, a.ROLE_LIST_ITEM, a.ROLE_SEPARATOR, a.ROLE_SCROLL_BAR, a.ROLE_TABLE_ROW_HEADER,
               a.ROLE_TABLE_COLUMN_HEADER}
    containers = {a.ROLE_FILLER, a.ROLE_PANEL, a.ROLE_MENU_BAR, a.ROLE_GROUPING}
    wrong = []
    queue = [(root, root.name)]
    while queue:
        o, path = queue.pop(0)
        if o is None:
            continue
        role = o.getRole()
        if role in content:
            continue
        name = o.name or ""
        if (not name.strip() and role not in containers) or PROGRAM_NAME.match(name):
            wrong.append(f"{path} ({o.getRoleName()}): {name!r}")
        if role == a.ROLE_COMBO_BOX:
            continue
        queue.extend((o.getChildAtIndex(i), f"{path}/{name or i}") for i in range(o.childCount))
    return wrong


def check_names(tree, frame):
    wrong = badly_named(tree, frame)
    if wrong:
        raise Failure("controls a screen reader cannot name:\n  " + "\n  ".join(wrong))


def screenshot(tree, frame, path):
    """The window's pixels as the screen shows them, once two pictures in a row
    agree (the window has finished painting)."""
    x, y, w, h = tree.extents(frame)
    grab = ["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", "png:-"]
    previous = []

    def stable():
        now = subprocess.run(grab, check=True, capture_output=True).stdout
        same = previous and previous[0] == now
        previous[:] = [now]
        return same

    wait_for(f"a steady picture of {frame.name}", stable)
    with open(path, "wb") as f:
        f.write(previous[0])


# ---- the scenario ------------------------------------------------------------------

HYPHENS = "-" * 30


def scenario(tree, shots):
    a = tree.a
    main = wait_for("the main window", lambda: tree.frame("Zorvik"))
    # Every control by what a user reads: its caption, its label, or what the
    # picture on it shows.
    grid = tree.get(main, "A", a.ROLE_TABLE)
    log = tree.get(main, "Postup pri výpočte", a.ROLE_LIST)
    shown = {
        "Edit1": ("Stupeň", a.ROLE_TEXT), "Edit2": ("Riadky", a.ROLE_TEXT), "Edit3": ("Stĺpce", a.ROLE_TEXT),
        "EditKonst": ("k", a.ROLE_TEXT), "BtnVelkost": ("Zmenšiť", None), "BtnSpat": ("Späť", None),
        "BtnGEM": ("GEM", None), "BtnJEM": ("JEM", None), "BtnInverzna": ("Inverzná matica", None),
        "BtnKrat": ("x", None), "BtnRovnaSa": ("=", None), "BtnMS": ("MS", None), "BtnMR": ("MR", None),
        "BtnCE": ("CE", None), "UpDown1.Up": ("Stupeň zväčšiť", None), "UpDown1.Down": ("Stupeň zmenšiť", None),
        "UpDown2.Down": ("Riadky zmenšiť", None), "UpDown3.Down": ("Stĺpce zmenšiť", None),
        "UpDown3.Up": ("Stĺpce zväčšiť", None)}
    ctl = {n: tree.get(main, name, role) for n, (name, role) in shown.items()}
    check_names(tree, main)
    client = main.getChildAtIndex(0)

    # The spinners are spin buttons whose value is the count they set; the
    # line drawn across the window is a separator.
    def spin_value(name):
        return tree.get(main, name, a.ROLE_SPIN_BUTTON).queryValue().currentValue

    expect("the spinners' values at start", lambda: [spin_value(n) for n in ("Stupeň", "Riadky", "Stĺpce", "Modulo")],
           [4, 4, 5, 5])
    roles = [client.getChildAtIndex(i).getRole() for i in range(client.childCount)]
    assert roles.count(a.ROLE_SEPARATOR) == 1, "the line across the main window is a separator"

    def shown_grid():
        return tree.grid(grid)

    def shown_log():
        return tree.lines(log)

    def fields():
        return [tree.text(ctl[n]) for n in ("Edit1", "Edit2", "Edit3")]

    # Start: 4 x 5 empty cells, undo and recall disabled.
    expect("the grid at start", shown_grid, [[""] * 5] * 4)
    expect("the count fields at start", fields, ["4", "4", "5"])
    assert not tree.enabled(ctl["BtnSpat"]) and not tree.enabled(ctl["BtnMR"]), "Späť and MR start disabled"
    assert tree.enabled(ctl["BtnGEM"])

    # A click activates the main window (there is no window manager), and the
    # keyboard goes to it from then on.
    tree.click(tree.cell(grid, 0, 0))
    wait_for("the main window active", lambda: main.getState().contains(a.STATE_ACTIVE))

    # 3 x 4 with the row and column spinners.
    tree.click(ctl["UpDown2.Down"])
    expect("rows after one click down (the degree shows the smaller count)", fields, ["3", "3", "5"])
    expect("the spinners' values after it", lambda: [spin_value(n) for n in ("Stupeň", "Riadky")], [3, 3])
    tree.click(ctl["UpDown3.Down"])
    expect("a 3 x 4 matrix", fields, ["3", "3", "4"])
    expect("the 3 x 4 grid", shown_grid, [[""] * 4] * 3)

    def typed_into_focus(mark, row, col):
        """What was typed since mark reached a screen reader as text of the
        object that has the focus, the editor named by its cell."""
        typed = wait_for(f"the text typed into row {row + 1}, column {col + 1}",
                         lambda: tree.events.since(mark, "object:text-changed:insert"))
        focus = tree.events.focused_since(0)[-1]
        elsewhere = [f"{source.getRoleName()} {source.name!r}: {data!r}" for source, _, data in typed if source != focus]
        if elsewhere or focus.name != f"riadok {row + 1}, stĺpec {col + 1}":
            raise Failure(f"typing told to another object than the focus ({focus.getRoleName()} {focus.name!r}): "
                          + "; ".join(elsewhere))

    # The system x + y + z = 6, x + 2y + 3z = 14, x + 4y + 9z = 36, typed with
    # real keys: the right arrow moves to the next cell, Enter commits the last.
    # The third row comes from the unshifted Slovak number row (+ č í š ž),
    # which the key filter turns into digits.
    for row, cells in ((0, ["1", "1", "1", "6"]), (1, ["1", "2", "3", "14"]), (2, ["+", "č", "í", "šž"])):
        tree.click(tree.cell(grid, row, 0))
        wait_for(f"row {row + 1} current", lambda: tree.current(grid, row, 0))
        for i, text in enumerate(cells):
            mark = tree.events.mark()
            type_text(text)
            typed_into_focus(mark, row, i)
            keys("Right" if i < len(cells) - 1 else "Return")
    system = [["1", "1", "1", "6"], ["1", "2", "3", "14"], ["1", "4", "9", "36"]]
    expect("the typed system", shown_grid, system)

    # GEM, clicked.
    tree.click(ctl["BtnGEM"])
    expect("GEM's result", shown_grid, [["1", "1", "1", "6"], ["0", "1", "2", "8"], ["0", "0", "1", "3"]])
    expect("GEM's step log", shown_log, [
        "Úprava matice Gaussovou eliminačnou metódou:",
        HYPHENS,
        "",
        "  K riadku 2 som pripočítal -1 -násobok 1.riadku.",
        "  K riadku 3 som pripočítal -1 -násobok 1.riadku.",
        "",
        "  K riadku 3 som pripočítal -3 -násobok 2.riadku.",
        "",
        "  Riadok 3 som predelil číslom 2.",
        "",
    ])
    assert tree.enabled(ctl["BtnSpat"]), "GEM enables Späť"
    screenshot(tree, main, os.path.join(shots, "main.png"))

    def menu(title, item, caption):
        tree.click(tree.get(main, title, a.ROLE_MENU_ITEM))
        entry = wait_for(f"the menu item {item}", lambda: (
            lambda o: o if o is not None and o.getState().contains(a.STATE_SHOWING) else None)(
            tree.find(main, item, a.ROLE_MENU_ITEM)))
        tree.click(entry)
        return wait_for(f"the window {caption!r}", lambda: tree.frame(caption))

    # The step report as a screen reader reads it, line by line: each step's
    # sentences, then its matrix row by row.
    report = menu("Možnosti", "Postup s maticami...", "Postup s maticami")
    assert report.getRole() == a.ROLE_FRAME, f"the step report is a {report.getRoleName()}"
    # Out of the way of the main window, whose keys are clicked from here on.
    mx, my, mw, _ = tree.extents(main)
    xdotool("search", "--name", "^Postup s maticami$", "windowmove", str(mx + mw + 8), str(my))
    document = tree.get(report, "Postup s maticami", a.ROLE_DOCUMENT_FRAME)
    lines = tree.lines_of(document)
    if lines != tree.text(document).rstrip("\n").split("\n"):
        raise Failure(f"the report's lines are not its text:\n  {lines!r}\n  {tree.text(document)!r}")
    in_order = [
        "riadok 1: 1, 1, 1, 6", "riadok 2: 1, 2, 3, 14", "riadok 3: 1, 4, 9, 36",
        "K riadku 2 som pripočítal -1 -násobok 1.riadku.",
        "K riadku 3 som pripočítal -3 -násobok 2.riadku.", "riadok 3: 0, 0, 2, 6",
        "Riadok 3 som predelil číslom 2.", "riadok 1: 1, 1, 1, 6", "riadok 2: 0, 1, 2, 8", "riadok 3: 0, 0, 1, 3"]
    rest = iter(lines)
    missing = [line for line in in_order if not any(line == seen for seen in rest)]
    if missing:
        raise Failure(f"the report's lines after GEM: {lines!r}; not in order: {missing!r}")
    # A new report is told to a screen reader as the document's new text: GEM
    # once more, on the matrix it has reduced.
    mark = tree.events.mark()
    tree.click(ctl["BtnGEM"])
    told = wait_for("the new report told", lambda: [data for source, _, data in
                                                    tree.events.since(mark, "object:text-changed:insert")
                                                    if source == document])
    if told[-1] != tree.text(document) or in_order[3] in told[-1]:
        raise Failure(f"the report told: {told[-1]!r}; it shows {tree.text(document)!r}")
    expect("GEM's result again", shown_grid, [["1", "1", "1", "6"], ["0", "1", "2", "8"], ["0", "0", "1", "3"]])

    # JEM from the keyboard: the clicked GEM key has the focus, Tab moves it to
    # JEM (next in the Tab order), Space presses it.
    wait_for("the focus on GEM", lambda: tree.focused(ctl["BtnGEM"]))
    # The grid keeps its current cell, but not the focus.
    focused_cells = [(r, c) for r in range(3) for c in range(4) if tree.focused(tree.cell(grid, r, c))]
    assert not focused_cells, f"cells {focused_cells} focused while a key has the focus"
    keys("Tab")
    wait_for("the focus on JEM", lambda: tree.focused(ctl["BtnJEM"]))
    keys("space")
    expect("JEM's result", shown_grid, [["1", "0", "0", "1"], ["0", "1", "0", "2"], ["0", "0", "1", "3"]])
    expect("JEM's step log", shown_log, [
        "Úprava matice Jordanovou eliminačnou metódou:",
        HYPHENS,
        "Úprava na trojuhlníkovú maticu:",
        "",
        "",
        "",
        "",
        "Úprava na jednotkovú maticu:",
        "",
        "  K riadku 2 som pripočítal -2 -násobok 3.riadku.",
        "  K riadku 1 som pripočítal -1 -násobok 3.riadku.",
        "",
        "  K riadku 1 som pripočítal -1 -násobok 2.riadku.",
    ])

    # Späť brings back the matrix JEM read, empties the log, disables itself.
    tree.click(ctl["BtnSpat"])
    expect("the grid after Späť", shown_grid, [["1", "1", "1", "6"], ["0", "1", "2", "8"], ["0", "0", "1", "3"]])
    expect("the log after Späť", shown_log, [])
    wait_for("Späť disabled", lambda: not tree.enabled(ctl["BtnSpat"]))

    # A 2 x 2 inverse: the degree spinner down from 3 gives 2 x 2; the cells
    # keep their texts, two of them are typed over (the down arrow moves).
    tree.click(ctl["UpDown1.Down"])
    expect("a 2 x 2 matrix", fields, ["2", "2", "2"])
    expect("the cells kept", shown_grid, [["1", "1"], ["0", "1"]])
    # Späť, disabled by its own press, handed the focus to the grid, not to
    # the next key: the first cell's editor is open with its text selected.
    wait_for("the first cell current", lambda: tree.current(grid, 0, 0))
    type_text("2")
    keys("Down")
    type_text("1")
    keys("Return")
    expect("the matrix to invert", shown_grid, [["2", "1"], ["1", "1"]])
    tree.click(ctl["BtnInverzna"])
    expect("the inverse", shown_grid, [["1", "-1"], ["-1", "2"]])
    expect("the inverse's step log", shown_log, [
        "Výpočet inverznej matice:",
        HYPHENS,
        "Zadanú štvorcovú maticu som rozšíril",
        "o jednotkovú maticu rovnakého stupňa.",
        "",
        "Pôvodnú ( nerozšírenú ) maticu som pomocou",
        "ERO upravil na trojuholníkový tvar:",
        "",
        "  Prehodil som riadky 2 a 1.",
        "",
        "  K riadku 2 som pripočítal -2 -násobok 1.riadku.",
        "",
        "Nerozšírenú maticu som ďalej pomocou ERO",
        "upravil na jednotkovú maticu:",
        "",
        "",
        "  Riadok 2 som vynásobil číslom -1.",
        "",
        "  K riadku 1 som pripočítal -1 -násobok 2.riadku.",
        HYPHENS,
        "Z jednotkovej matice, ktorá pôvodne",
        "rozširovala zadanú maticu, je teraz inverzná ",
        "matica k zadanej matici.",
    ])

    # "x": the inverse is the first factor; the grid empties for the second,
    # which gets a third column; "=" gives the product.
    tree.click(ctl["BtnKrat"])
    expect("the empty grid for the second factor", shown_grid, [["", ""], ["", ""]])
    prompt = [
        "Násobenie matíc:",
        HYPHENS,
        "Zadajte maticu, ktorou chcete vynásobiť túto",
        "maticu sprava...",
        "",
        "Alebo zrušte výpočet stlačením tlačidla C...",
    ]
    expect("the prompt for the second factor", shown_log, prompt)
    tree.click(ctl["UpDown3.Up"])
    expect("the second factor 2 x 3", fields, ["2", "2", "3"])
    for row, cells in ((0, ["2", "1", "0"]), (1, ["1", "1", "5"])):
        tree.click(tree.cell(grid, row, 0))
        wait_for(f"row {row + 1} current", lambda: tree.current(grid, row, 0))
        for i, text in enumerate(cells):
            type_text(text)
            keys("Right" if i < len(cells) - 1 else "Return")
    expect("the second factor", shown_grid, [["2", "1", "0"], ["1", "1", "5"]])
    tree.click(ctl["BtnRovnaSa"])
    product = [["1", "0", "-5"], ["0", "1", "10"]]
    expect("the product", shown_grid, product)
    expect("the log after =", shown_log, prompt + [HYPHENS, "Hotovo"])

    # MS keeps the product; CE empties the grid; a 3 x 3 grid; MR brings the
    # 2 x 3 product back with its shape and leaves the log as it was.
    tree.click(ctl["BtnMS"])
    wait_for("MR enabled", lambda: tree.enabled(ctl["BtnMR"]))
    tree.click(ctl["BtnCE"])
    expect("the grid after CE", shown_grid, [[""] * 3] * 2)
    tree.click(ctl["UpDown1.Up"])
    expect("a 3 x 3 grid", fields, ["3", "3", "3"])
    tree.click(ctl["BtnMR"])
    expect("the recalled matrix", shown_grid, product)
    expect("the shape of the recalled matrix", fields, ["2", "2", "3"])
    expect("the log after MR", shown_log, prompt + [HYPHENS, "Hotovo"])

    # The small window and back, from the keyboard: Shift+Tab from the grid
    # reaches the window-size key (the step log lies between), Space presses it.
    tree.click(tree.cell(grid, 0, 0))
    wait_for("the first cell current", lambda: tree.current(grid, 0, 0))
    keys("shift+Tab", "shift+Tab")
    wait_for("the focus on the window-size key", lambda: tree.focused(ctl["BtnVelkost"]))
    keys("space")
    expect("the small client area", lambda: tree.extents(client)[2:], (560, 218))
    screenshot(tree, main, os.path.join(shots, "main-small.png"))
    tree.click(ctl["BtnVelkost"])
    expect("the full client area", lambda: tree.extents(client)[2:], (850, 326))

    # Every tool window from the menu, with what it shows at first; each is a
    # window to a screen reader.
    form2 = menu("Možnosti", "Elementárne operácie...", " Elementárne operácie")
    check_names(tree, form2)
    # The two "Vykonať" keys say which operation they do.
    for name in ("Vykonať riadkovú operáciu", "Vykonať stĺpcovú operáciu"):
        tree.get(form2, name, a.ROLE_PUSH_BUTTON)
    expect("A, B and X of the elementary operations",
           lambda: [tree.text(tree.get(form2, n, a.ROLE_TEXT)) for n in ("A", "B", "X")], ["1", "2", "0"])
    expect("the window's client size", lambda: tree.extents(form2)[2:], (352, 248))
    screenshot(tree, form2, os.path.join(shots, "form2.png"))

    gen = menu("Možnosti", "Generovať maticu...", "Generovať maticu")
    check_names(tree, gen)
    expect("the generator's bounds", lambda: [tree.text(tree.get(gen, n, a.ROLE_TEXT)) for n in ("Od", "Do")],
           ["0", "20"])
    expect("the generator's client size", lambda: tree.extents(gen)[2:], (156, 74))
    screenshot(tree, gen, os.path.join(shots, "generovatFrm.png"))

    helpw = menu("Nápoveda", "Návod...", "Nápoveda k programu zorvik")
    check_names(tree, helpw)
    expect("the first Help topic's first lines",
           lambda: tree.text(tree.get(helpw, "Zadávanie matice", a.ROLE_TEXT)).split("\n")[:3],
           ["Zadávanie matice", "", "  1. Nastavte rozmer matice - ak chcete zadať štvorcovú maticu "])
    expect("the Help window's client size", lambda: tree.extents(helpw)[2:], (505, 296))
    screenshot(tree, helpw, os.path.join(shots, "form_napoveda.png"))

    about = menu("Nápoveda", "O programe...", "Zorvik - o programe")
    check_names(tree, about)
    # The web link is a link, and the keyboard reaches it: the window's only
    # stop, it has the focus once the window is active.
    link = wait_for("the About window's link", lambda: next(
        (o for o in (about.getChildAtIndex(i) for i in range(about.childCount)) if o.getRole() == a.ROLE_LINK), None))
    wait_for("the focus on the link", lambda: tree.focused(link))
    roles = {w.name: w.getRoleName() for w in (form2, gen, helpw, about, report)}
    assert set(roles.values()) == {"frame"}, f"the windows' roles: {roles}"
    expect("the About window's client size", lambda: tree.extents(about)[2:], (362, 204))
    screenshot(tree, about, os.path.join(shots, "form_vlastnosti.png"))

    # Koniec ends the program.
    menu_koniec = tree.get(main, "Možnosti", a.ROLE_MENU_ITEM)
    tree.click(menu_koniec)
    entry = wait_for("the menu item Koniec", lambda: (
        lambda o: o if o is not None and o.getState().contains(a.STATE_SHOWING) else None)(
        tree.find(main, "Koniec", a.ROLE_MENU_ITEM)))
    tree.click(entry)


def start_session(procs, home):
    """An X server, a private runtime folder in HOME and the accessibility bus:
    what the program needs to start as on a desktop and be read over AT-SPI.
    Returns the environment to start it with."""
    display = start_x(procs)
    os.environ["DISPLAY"] = display
    runtime = os.path.join(home, "run")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0")
    os.environ["XDG_RUNTIME_DIR"] = runtime
    procs.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return env


def application_of(pyatspi, pid):
    """The application of process pid on the accessibility bus, or None while
    it has not registered yet."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(argv[1])
    shots = os.path.abspath(argv[2])
    os.makedirs(shots, exist_ok=True)
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("no D-Bus session: run me under dbus-run-session", file=sys.stderr)
        return 2

    procs = Processes()
    home = tempfile.mkdtemp(prefix="zorvik-e2e-")
    try:
        env = start_session(procs, home)
        import pyatspi  # after DISPLAY and the bus are there
        from gi.repository import GLib

        def pump():
            context = GLib.MainContext.default()
            while context.pending():
                context.iteration(False)

        global pump_events
        pump_events = pump
        events = Events(pyatspi)

        # From a folder that has nothing of the build in it.
        zorvik = procs.start([program], cwd=home, env=env)

        app = wait_for("the program on the accessibility bus", lambda: application_of(pyatspi, zorvik.pid))
        scenario(Tree(pyatspi, app, events), shots)
        try:
            status = zorvik.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after Koniec") from None
        if status != 0:
            raise Failure(f"the program ended with status {status}")
        print(f"passed; pictures in {shots}")
        return 0
    except (Failure, AssertionError) as e:
        print(f"FAILED: {e}", file=sys.stderr)
        return 1
    finally:
        procs.stop_all()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
