"""Shared helpers for the end-to-end scenarios of Kontira.

Each scenario is a plain script ``tests/e2e/test_<something>.py``. CTest runs it as

    xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- /usr/bin/python3 test_x.py

with ``KONTIRA_BIN_DIR`` set to the built program's folder (Bilanko, libRava.so,
its class registry, Otazky). The scenario drives the real program as a user
does: it finds widgets through the accessibility tree (AT-SPI, pyatspi) by role
and accessible name, clicks them with xdotool at their place on the screen,
types keys, and takes screenshots.

Every run has its own home, data and settings folders in a temporary directory
(``HOME``, ``XDG_DATA_HOME``, ``XDG_CONFIG_HOME``), never the real ones: the
user's tasks and the catalogue are in ``k.user_tasks``
(``$XDG_DATA_HOME/Kontira/Otazky``), the built-in tasks in ``k.otazky``. With
``prefix``, a run starts an installed copy (``<prefix>/bin/kontira``, found as
the command ``kontira``) instead of a copy of the build tree.

A scenario looks like this::

    import kontira_e2e as e2e

    def scenario(k):
        k.start()                       # a copy of the program folder, started
        k.close_task_list()             # the list opens after the splash
        k.menu("Soubor", "Konec")       # click through the menu bar
        about = k.find("dialog", "O aplikaci")
        k.click(k.find("push button", "Zpět", root=about))
        k.expect_exit(0)

    if __name__ == "__main__":
        e2e.run(scenario)            # or run(first, second, ...): one program each

Conventions:

* ``role`` is an AT-SPI role name as ``acc.getRoleName()`` gives it ("push button",
  "menu item", "menu", "frame", "dialog", "alert", "tree", "tree item",
  "table cell", "label", "text", ...), or None for any role.
* ``name`` is the accessible name: a str (exact match), a compiled regular
  expression (``re.search``), a callable taking the name, or None for any name.
  Qt gives buttons and menu items their text without the "&" access-key mark.
* Every wait polls with a time bound (``timeout`` seconds) and fails with a
  clear message and a dump of the accessibility tree; nothing sleeps blindly.
* When a scenario fails, ``run`` saves a screenshot, the accessibility tree and
  the program's output in the artifacts folder (``KONTIRA_E2E_ARTIFACTS``, by
  default ``<bin>/../e2e-artifacts``), one sub-folder per scenario.
* A tree view shows up as a "tree" whose rows are "table cell"s, and only the
  rows of expanded groups are there: click a group's row and press "Right".
* Typing letters outside ASCII (Czech names): ``k.type_text(text, into=field)``
  checks that each letter arrived in the field and sends it again if not.
* Keyboard-only scenarios press keys with ``k.key`` and wait, before each
  press, for the widget that should take it to have the focus
  (``k.focused(role, root)``, ``k.is_focused(acc)``): a key sent too early
  lands in the window that had the focus before.
* Use ``k.dump()`` while writing a scenario to see what the tree holds.
"""

import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import time
import traceback

import pyatspi

DEFAULT_TIMEOUT = 15.0
POLL_INTERVAL = 0.1


class E2EError(AssertionError):
    """A scenario step that did not happen in time, or a wrong outcome."""


def _bin_dir():
    folder = os.environ.get("KONTIRA_BIN_DIR")
    if not folder or not os.path.isfile(os.path.join(folder, "Bilanko")):
        raise E2EError("KONTIRA_BIN_DIR must name the built program's folder (with Bilanko)")
    return folder


def _name_matches(pattern, name):
    if pattern is None:
        return True
    if isinstance(pattern, str):
        return name == pattern
    if isinstance(pattern, re.Pattern):
        return pattern.search(name or "") is not None
    return bool(pattern(name))


def _role_matches(role, acc):
    if role is None:
        return True
    if isinstance(role, str):
        return acc.getRoleName() == role
    return acc.getRole() == role


def _is_showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def _children(acc):
    try:
        count = acc.childCount
    except Exception:
        return []
    result = []
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            result.append(child)
    return result


def describe(acc):
    """One line about an accessible: role, name, states of interest."""
    try:
        flags = []
        state = acc.getState()
        for label, st in (("showing", pyatspi.STATE_SHOWING), ("enabled", pyatspi.STATE_ENABLED),
                          ("focused", pyatspi.STATE_FOCUSED), ("selected", pyatspi.STATE_SELECTED),
                          ("checked", pyatspi.STATE_CHECKED)):
            if state.contains(st):
                flags.append(label)
        return "[%s] %r (%s)" % (acc.getRoleName(), acc.name, ", ".join(flags))
    except Exception as error:  # a widget that went away while we looked
        return "<gone: %s>" % error



def read_task(path):
    """Items ([name, amount] by section) and questions of a task file: enough
    of the format for a scenario to know the right answers."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp1250").splitlines()
    sections = {"Aktiva": [], "Pasiva": [], "Výnosy": [], "Náklady": [], "Otázky": []}
    current = None
    for line in lines:
        if line in sections:
            current = line
        elif current == "Otázky":
            if not line:
                break
            fields = line.split("#")
            sections[current].append({"text": fields[0], "accounts": fields[1:3],
                                      "amounts": [int(fields[3]), int(fields[4])],
                                      "why": fields[5]})
        elif current:
            name, amount = line.split("#")[:2]
            sections[current].append([name, int(amount)])
    return sections


def item_row(account):
    """A name pattern for the item row of an account in the balance-sheet
    exercise's lists, whose cells say the name and the balance
    ("Pokladna (211): 25.000")."""
    prefix = account + ": "
    return lambda name: name == account or (name or "").startswith(prefix)


def right_side_is_md(kinds, account, amount):
    """The T-account side a change is posted on: assets and costs grow on MD,
    liabilities and revenues on D; kinds maps each item to its section."""
    grows_on_md = kinds[account] in ("Aktiva", "Náklady")
    return grows_on_md == (amount >= 0)


def shown(amount):
    """An amount as the program shows a balance: dots between groups of three."""
    text = "{:,}".format(abs(amount)).replace(",", ".")
    return (" - " + text) if amount < 0 else text

class Kontira:
    """One run of the program: a temporary copy of the built program's folder,
    or the installed copy under prefix, with its own home and data folders."""

    def __init__(self, name="scenario", prefix=None):
        self.name = name
        self.prefix = prefix
        self._temp = tempfile.TemporaryDirectory(prefix="kontira-e2e-")
        self.home = os.path.join(self._temp.name, "home")
        self.data_home = os.path.join(self._temp.name, "data")
        self.config_home = os.path.join(self._temp.name, "config")
        self.user_tasks = os.path.join(self.data_home, "Kontira", "Otazky")
        os.makedirs(self.home)
        self.process = None
        self._log_path = os.path.join(self._temp.name, "program.log")
        self._log = None
        self._app = None
        if prefix:
            self.folder = os.path.join(prefix, "bin")
            self.otazky = os.path.join(prefix, "share", "kontira", "Otazky")
            self.command = "kontira"
            artifacts = os.path.join(tempfile.gettempdir(), "kontira-e2e-artifacts")
        else:
            self.bin_dir = _bin_dir()
            self.folder = os.path.join(self._temp.name, "program")
            self.otazky = os.path.join(self.folder, "Otazky")
            self.command = os.path.join(self.folder, "Bilanko")
            artifacts = os.path.join(os.path.dirname(os.path.abspath(self.bin_dir)),
                                     "e2e-artifacts")
            self._copy_program()
        self.artifacts = os.path.join(os.environ.get("KONTIRA_E2E_ARTIFACTS") or artifacts, name)

    # ---- set-up ---------------------------------------------------------------

    def _copy_program(self):
        """Copies Bilanko, the control library, its registry and Otazky."""
        os.makedirs(self.folder)
        for entry in os.listdir(self.bin_dir):
            source = os.path.join(self.bin_dir, entry)
            if entry == "Otazky" and os.path.isdir(source):
                shutil.copytree(source, self.otazky)
                continue
            if not os.path.isfile(source):
                continue
            executable = os.stat(source).st_mode & stat.S_IXUSR
            library = ".so" in entry
            # Other executables in the folder (tools, benchmarks) are not the program's.
            if entry == "Bilanko" or library or not executable:
                shutil.copy2(source, os.path.join(self.folder, entry))

    def add_task(self, file_name, lines, catalogue=False):
        """Writes a user task file into the user's Otazky: lines of text,
        Windows-1250, CR LF. With catalogue=True its name (without ".txt") is
        appended to the user's Ukoly.cfg."""
        os.makedirs(self.user_tasks, exist_ok=True)
        data = "".join(line + "\r\n" for line in lines).encode("cp1250")
        with open(os.path.join(self.user_tasks, file_name), "wb") as f:
            f.write(data)
        if catalogue:
            with open(os.path.join(self.user_tasks, "Ukoly.cfg"), "ab") as f:
                f.write((file_name[:-4] if file_name.endswith(".txt") else file_name).encode("cp1250") + b"\r\n")
        return os.path.join(self.user_tasks, file_name)

    def read_catalogue(self):
        """The lines of the user's Ukoly.cfg, decoded from Windows-1250."""
        with open(os.path.join(self.user_tasks, "Ukoly.cfg"), "rb") as f:
            return f.read().decode("cp1250").splitlines()

    def start(self, env=None):
        """Starts the program with the accessibility bridge on, its home, data
        and settings folders in the run's temporary directory. env adds
        variables; a value of None removes one."""
        environment = dict(os.environ)
        environment.update({
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "QT_QPA_PLATFORM": "xcb",
            "NO_AT_BRIDGE": "0",
            "HOME": self.home,
            "XDG_DATA_HOME": self.data_home,
            "XDG_CONFIG_HOME": self.config_home,
        })
        environment.pop("QT_QPA_PLATFORMTHEME", None)
        if self.prefix:
            environment["PATH"] = os.path.join(self.prefix, "bin") + os.pathsep + environment.get("PATH", "")
        for key, value in (env or {}).items():
            if value is None:
                environment.pop(key, None)
            else:
                environment[key] = value
        self._wait_for_display()
        # A program started again is another application on the bus.
        self._app = None
        # The X server can refuse a client that comes at the very moment it
        # starts; such a start fails within a second and is tried again.
        for attempt in range(3):
            self._log = open(self._log_path, "wb")
            # An installed program starts in the user's home, as from a menu.
            self.process = subprocess.Popen([self.command],
                                            cwd=self.home if self.prefix else self.folder,
                                            env=environment,
                                            stdout=self._log, stderr=subprocess.STDOUT)
            try:
                self.process.wait(timeout=1.5)
            except subprocess.TimeoutExpired:
                return self.process
            if "could not connect to display" not in self.program_output() or attempt == 2:
                return self.process
            self._log.close()
            time.sleep(1)
        return self.process

    @staticmethod
    def _wait_for_display(timeout=15):
        """Waits until the X server of DISPLAY answers."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if subprocess.run(["xdpyinfo"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=10).returncode == 0:
                return
            time.sleep(0.2)

    def stop(self):
        """Ends the program if it still runs, and removes the temporary folder."""
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                pass
        if self._log:
            self._log.close()
            self._log = None
        self._temp.cleanup()

    def program_output(self):
        """What the program wrote to stdout and stderr so far."""
        if self._log:
            self._log.flush()
        try:
            with open(self._log_path, "rb") as f:
                return f.read().decode("utf-8", "replace")
        except OSError:
            return ""

    # ---- waiting ---------------------------------------------------------------

    def wait_for(self, predicate, timeout=DEFAULT_TIMEOUT, what="a condition"):
        """Polls predicate() until it returns something true; returns that value."""
        deadline = time.monotonic() + timeout
        while True:
            self._check_running(what)
            try:
                value = predicate()
            except Exception:
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise E2EError("timed out after %.0f s waiting for %s" % (timeout, what))
            time.sleep(POLL_INTERVAL)

    def _check_running(self, what):
        if self.process is not None and self.process.poll() is not None:
            raise E2EError("the program ended (exit code %s) while waiting for %s"
                           % (self.process.returncode, what))

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """Waits for the program to end; returns its exit code."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise E2EError("the program did not end within %.0f s" % timeout)

    def expect_exit(self, code=0, timeout=DEFAULT_TIMEOUT):
        """Waits for the program to end and checks its exit code."""
        actual = self.wait_exit(timeout)
        if actual != code:
            raise E2EError("exit code %s, expected %s" % (actual, code))

    # ---- the accessibility tree --------------------------------------------------

    def app(self, timeout=DEFAULT_TIMEOUT):
        """The program's accessible application (found by its process id)."""
        def lookup():
            desktop = pyatspi.Registry.getDesktop(0)
            for candidate in _children(desktop):
                try:
                    if candidate.get_process_id() == self.process.pid:
                        return candidate
                except Exception:
                    continue
            return None
        if self._app is None:
            self._app = self.wait_for(lookup, timeout, "the program on the accessibility bus")
        return self._app

    def _refresh(self, root):
        try:
            root.clear_cache()
        except Exception:
            pass

    def find_all(self, role=None, name=None, root=None, showing=True):
        """Every match under root (the application by default), without waiting."""
        root = root or self.app()
        self._refresh(root)
        found = []
        stack = [root]
        while stack:
            acc = stack.pop()
            for child in _children(acc):
                if showing and not _is_showing(child):
                    # A hidden widget hides its subtree too (but menus and the
                    # application's windows are listed separately).
                    continue
                try:
                    if _role_matches(role, child) and _name_matches(name, child.name):
                        found.append(child)
                except Exception:
                    continue
                stack.append(child)
        return found

    def find(self, role=None, name=None, root=None, timeout=DEFAULT_TIMEOUT, showing=True):
        """The first match under root, waiting for it to appear."""
        what = "%s %r" % (role or "widget", name if not hasattr(name, "pattern") else name.pattern)
        try:
            return self.wait_for(lambda: (self.find_all(role, name, root, showing) or [None])[0],
                                 timeout, what)
        except E2EError as error:
            raise E2EError("%s\n%s" % (error, self.dump(root))) from None

    def wait_gone(self, role=None, name=None, root=None, timeout=DEFAULT_TIMEOUT):
        """Waits until nothing showing matches any more."""
        self.wait_for(lambda: not self.find_all(role, name, root, True), timeout,
                      "%s %r to go away" % (role or "widget", name))

    def dump(self, root=None, depth=0, limit=400):
        """The accessibility tree under root as indented text (for diagnostics)."""
        lines = []
        try:
            root = root or self.app(timeout=2)
        except E2EError as error:
            return "(no accessibility tree: %s)" % error

        def walk(acc, level):
            if len(lines) >= limit:
                return
            lines.append("  " * level + describe(acc))
            for child in _children(acc):
                walk(child, level + 1)
        walk(root, depth)
        return "\n".join(lines)

    def text(self, acc):
        """The text of a label, text field or cell, else its accessible name."""
        try:
            t = acc.queryText()
            return t.getText(0, t.characterCount)
        except Exception:
            return acc.name

    def is_enabled(self, acc):
        return acc.getState().contains(pyatspi.STATE_ENABLED)

    def is_focused(self, acc):
        try:
            return acc.getState().contains(pyatspi.STATE_FOCUSED)
        except Exception:
            return False

    def focused(self, role=None, root=None):
        """Every showing widget under root (the application by default) with
        the focused state, in the tree's order; with role, those of that role.
        Qt marks a list's current row focused even while the list is not, so
        look for the row inside the list that is."""
        root = root or self.app()
        self._refresh(root)
        found = []

        def walk(acc):
            for child in _children(acc):
                if not _is_showing(child):
                    continue
                if self.is_focused(child) and _role_matches(role, child):
                    found.append(child)
                walk(child)
        walk(root)
        return found

    def is_selected(self, acc):
        return acc.getState().contains(pyatspi.STATE_SELECTED)

    def extents(self, acc):
        """(x, y, width, height) of a widget on the screen."""
        box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    # ---- input ----------------------------------------------------------------------

    def _xdotool(self, *args):
        # Bounded: a stuck xdotool must fail the scenario, not hang it.
        subprocess.run(["xdotool"] + [str(a) for a in args], check=True, timeout=20)

    def click_at(self, x, y, button=1, repeat=1):
        # No --sync: it waits for a motion event that may never come when the
        # pointer is already there, and has hung runs.
        self._xdotool("mousemove", x, y)
        time.sleep(0.05)
        self._xdotool("click", "--repeat", repeat, "--delay", 80, button)

    def click(self, acc, button=1):
        """Clicks the middle of a widget, as a user does."""
        x, y, w, h = self.extents(acc)
        if w <= 0 or h <= 0:
            raise E2EError("cannot click %s: it has no place on the screen" % describe(acc))
        self.click_at(x + w // 2, y + h // 2, button)

    def double_click(self, acc):
        """Presses once, then double-clicks the middle of a widget (list rows)."""
        x, y, w, h = self.extents(acc)
        self.click_at(x + w // 2, y + h // 2)
        time.sleep(0.3)  # so the two clicks below are not a triple click
        self.click_at(x + w // 2, y + h // 2, repeat=2)

    def key(self, *keys):
        """Presses keys as xdotool names them: "Escape", "Return", "ctrl+m", "F2"."""
        self._xdotool("key", "--clearmodifiers", *keys)

    def _send_character(self, c):
        if ord(c) < 128:
            self._xdotool("type", "--clearmodifiers", c)
        elif c.isupper():
            # xdotool would map an upper-case letter it lacks in lower case:
            # Shift with the letter's Unicode key gives the capital.
            self._xdotool("key", "--clearmodifiers", "shift+U%04X" % ord(c.lower()))
        else:
            self._xdotool("key", "--clearmodifiers", "U%04X" % ord(c))

    def type_text(self, text, into=None):
        """Types text into the focused widget.

        Letters outside ASCII have no key in the virtual keyboard; xdotool maps
        one for the moment, and the program may see that too late and drop the
        letter. Given the text field as into, each character is checked to have
        arrived and sent again if it did not; without it, typing is best effort."""
        if into is None:
            self._xdotool("type", "--clearmodifiers", "--delay", 30, text)
            return
        for c in text:
            before = self.text(into)
            for _attempt in range(4):
                self._send_character(c)
                try:
                    self.wait_for(lambda: self.text(into) != before, 2.0, "the letter %r" % c)
                    break
                except E2EError:
                    continue
            else:
                raise E2EError("the letter %r did not arrive in %s" % (c, describe(into)))

    # ---- the program's windows ---------------------------------------------------------

    def main_window(self, timeout=30.0):
        """The main window: a frame named "Kontira..." with the menu bar."""
        def lookup():
            for frame in self.find_all("frame", re.compile(r"^Kontira")):
                if self.find_all("menu bar", None, frame):
                    return frame
            return None
        return self.wait_for(lookup, timeout, "the main window")

    def task_list(self, timeout=30.0):
        """The task list dialog ("Seznam úkolů"); after start-up it follows the splash."""
        return self.find("dialog", "Seznam úkolů", timeout=timeout)

    def close_task_list(self, timeout=30.0):
        """Closes the task list with its "Storno" button and waits until it is gone."""
        dialog = self.task_list(timeout)
        self.click(self.find("push button", "Storno", root=dialog))
        self.wait_gone("dialog", "Seznam úkolů")

    def menu(self, *path):
        """Clicks through the menu: menu("Soubor", "Import dat", "Ze souboru ...")."""
        window = self.main_window()
        bar = self.find("menu bar", None, window)
        item = self.find(None, path[0], bar)
        self.click(item)
        for step in path[1:]:
            item = self.wait_for(lambda: self._menu_entry(step), DEFAULT_TIMEOUT,
                                 "menu item %r" % step)
            self.click(item)

    def _menu_entry(self, name):
        for role in ("menu item", "menu"):
            for acc in self.find_all(role, name):
                x, y, w, h = self.extents(acc)
                if w > 0 and h > 0:
                    return acc
        return None

    def message_box(self, timeout=DEFAULT_TIMEOUT):
        """The open "Kontira" message box and its text: (accessible, text)."""
        def lookup():
            for role in ("alert", "dialog"):
                for box in self.find_all(role, "Kontira"):
                    return box
            return None
        box = self.wait_for(lookup, timeout, "a message box titled Kontira")
        texts = [self.text(label) for label in self.find_all("label", None, box)]
        return box, "\n".join(t for t in texts if t)

    def answer_message(self, button, timeout=DEFAULT_TIMEOUT):
        """Presses a button ("OK", "Storno", "Ano", "Ne") of the open message box;
        returns the box's text."""
        box, text = self.message_box(timeout)
        self.click(self.find("push button", button, box))
        return text

    def start_user_task(self, title):
        """Starts the user's task title for practice from the task list (its
        group "Uživatelské příklady" opened when closed); returns the main window."""
        task_list = self.task_list()
        if not self.find_all("table cell", title, task_list):
            self.click(self.find("table cell", "Uživatelské příklady", task_list))
            self.key("Right")
        self.click(self.find("table cell", title, task_list))
        self.click(self.find("push button", "OK", root=task_list))
        self.wait_gone("dialog", "Seznam úkolů")
        return self.main_window()

    def leave_and_quit(self):
        """"Soubor" → "Návrat do menu" confirmed, the task list closed, and quit."""
        self.menu("Soubor", "Návrat do menu")
        self.answer_message("Ano")
        self.close_task_list()
        self.quit()

    def quit(self):
        """"Soubor" → "Konec", "Zpět" in the about box, and the program ends with 0."""
        self.menu("Soubor", "Konec")
        about = self.find("dialog", "O aplikaci")
        self.click(self.find("push button", "Zpět", root=about))
        self.expect_exit(0)

    # ---- the T-account board ------------------------------------------------------

    def board_viewport(self, window):
        """The board's visible area: of everything named "T účty" (the form
        carries the name too) the smallest, so that a button under the question
        panel does not count as in view on a small screen."""
        def area(acc):
            _, _, w, h = self.extents(acc)
            return w * h
        return min(self.find_all(None, "T účty", window) or [self.find(None, "T účty", window)],
                   key=area)

    def side_button(self, window, account, md):
        """The "+ MD" or "+ D" button of the T account named after the account,
        scrolled into the board's viewport with the mouse when it is not in view."""
        caption = "+ MD" if md else "+ D"

        def lookup():
            for acc in self.find_all(None, account, window):
                if acc.getRoleName() == "label":
                    continue  # the caption's own label carries the name too
                buttons = self.find_all("push button", caption, acc, showing=False)
                if buttons:
                    return buttons[0]
            return None
        button = self.wait_for(lookup, what="the %r button of %r" % (caption, account))
        vx, vy, vw, vh = self.extents(self.board_viewport(window))
        for _ in range(40):
            x, y, w, h = self.extents(button)
            if vy <= y and y + h <= vy + vh:
                return button
            sx, sy, sw, sh = self.extents(self.find("scroll bar", "Posun T účtů", window))
            # A click in the track below or above the thumb moves a page.
            self.click_at(sx + sw // 2, sy + sh - 25 if y + h > vy + vh else sy + 25)
        raise E2EError("cannot scroll the %r button of %r into view" % (caption, account))

    # ---- screenshots --------------------------------------------------------------------

    def screenshot(self, name):
        """Saves the whole screen as <artifacts>/<name>.png and returns the path."""
        os.makedirs(self.artifacts, exist_ok=True)
        path = os.path.join(self.artifacts, name + ".png")
        subprocess.run(["import", "-window", "root", path], check=True)
        return path


def run(*scenarios, name=None, prefix=None):
    """Runs each scenario(k) with a fresh Kontira, one after the other; exits 0
    when all pass, 1 at the first failure (with its screenshot, tree and output).
    With prefix, each runs the program installed there."""
    script = name or os.path.splitext(os.path.basename(sys.argv[0]))[0]
    for scenario in scenarios:
        label = script if len(scenarios) == 1 else "%s-%s" % (script, scenario.__name__)
        k = Kontira(label, prefix=prefix)
        try:
            scenario(k)
        except Exception:
            traceback.print_exc()
            try:
                print("screenshot:", k.screenshot("failure"))
            except Exception as error:
                print("no screenshot:", error)
            try:
                os.makedirs(k.artifacts, exist_ok=True)
                with open(os.path.join(k.artifacts, "failure-tree.txt"), "w") as f:
                    f.write(k.dump())
            except Exception:
                pass
            print("---- program output ----")
            print(k.program_output())
            k.stop()
            sys.exit(1)
        k.stop()
        print("PASS", label)
    sys.exit(0)
