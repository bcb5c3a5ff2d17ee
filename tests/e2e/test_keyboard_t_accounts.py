"""A practice run of "B Změny v rozvaze na T účty" with the keyboard alone:
no mouse click anywhere.

The task is picked in the task list with the arrow keys (Right opens its
group) and started with Enter; the first account's "+ MD" then has the focus.
The board is zoomed in with Ctrl++ until it needs its scroll bar. Every
posting moves the focus with the arrow keys along the board's grid to the
right account's "+ MD" or "+ D" (the focused button always in view: the
board scrolls along) and presses it with Space or Enter. The first question
gets one deliberate wrong answer first: the explanation dialog describes
itself with the question's explanation, Enter closes it, and the focus is
back on the button pressed. The overview follows: its pages are switched
with the arrow keys (the closing balance sheet's totals and the mistake on
"Chyby" checked), and it, the printout question and the task list are
closed with the keyboard.

Screenshots of the zoomed board, the explanation and the overview's mistakes
page are saved in the artifacts folder."""

import os

import kontira_e2e as e2e
from test_keyboard_balance_sheet import focus_on, select_in_task_list

TASK_TITLE = "B Změny v rozvaze na T účty"
TASK_FILE = "ZmenyVRozvazeB.txt"
GROUP_TITLE = "II. Změny v rozvaze na T účty"
KINDS = ("Aktiva", "Pasiva", "Výnosy", "Náklady")


class Board:
    """The T accounts of the board by name, and their "+ MD"/"+ D" buttons."""

    def __init__(self, k, window, names):
        self.k = k
        self.window = window
        self.accounts = {}
        self.buttons = {}
        for name in names:
            account = k.wait_for(lambda: self._account(name), what="the T account %r" % name)
            self.accounts[name] = account
            for md, caption in ((True, "+ MD"), (False, "+ D")):
                self.buttons[(name, md)] = k.find("push button", caption, account)

    def _account(self, name):
        for acc in self.k.find_all(None, name, self.window):
            if acc.getRoleName() != "label" and self.k.find_all("push button", "+ MD", acc):
                return acc
        return None

    def focus(self):
        """(account, md) of the side button with the focus, or None."""
        for key, button in self.buttons.items():
            if self.k.is_focused(button):
                return key
        return None

    def wait_focus(self):
        return self.k.wait_for(self.focus, what="the focus on a side button of the board")

    def viewport(self):
        return self.k.board_viewport(self.window)

    def in_view(self, key):
        vx, vy, vw, vh = self.k.extents(self.viewport())
        x, y, w, h = self.k.extents(self.buttons[key])
        return vx <= x and x + w <= vx + vw and vy <= y and y + h <= vy + vh

    def move_to(self, target):
        """Arrow keys from the focused button to target, along the grid: up or
        down while the target's account is on another row, then left or right.
        After every key the button with the focus must be in view."""
        for _ in range(60):
            here = self.wait_focus()
            if here == target:
                return
            _, hy, _, hh = self.k.extents(self.accounts[here[0]])
            _, ty, _, _ = self.k.extents(self.accounts[target[0]])
            if abs(ty - hy) > hh // 2:
                key = "Down" if ty > hy else "Up"
            else:
                hx = self.k.extents(self.buttons[here])[0]
                tx = self.k.extents(self.buttons[target])[0]
                key = "Right" if tx > hx else "Left"
            self.k.key(key)
            moved = self.k.wait_for(lambda: self.focus() not in (None, here),
                                    what="%s to move the focus off %r" % (key, here))
            self.k.wait_for(lambda: self.in_view(self.focus()),
                            what="the board to scroll %r into view" % (moved,))
        raise e2e.E2EError("the arrow keys did not reach %r" % (target,))

    def press(self, target, key):
        """Moves to target and presses it with key ("space" or "Return")."""
        self.move_to(target)
        self.k.key(key)


def start_practice(k, title, group):
    """Picks a task in a closed group of the task list with the keyboard and
    starts it for practice with Enter."""
    task_list = k.task_list()
    select_in_task_list(k, task_list, group)
    k.key("Right")
    k.find("table cell", title, task_list)
    select_in_task_list(k, task_list, title)
    ok = k.find("push button", "OK", task_list)
    k.wait_for(lambda: k.is_enabled(ok), what="OK enabled")
    k.key("Return")
    k.wait_gone("dialog", "Seznam úkolů")


def board_order(task):
    return [name for kind in KINDS for name, _ in task[kind]]


def scenario(k):
    task = e2e.read_task(os.path.join(k.otazky, TASK_FILE))
    kinds = {name: kind for kind in KINDS for name, _ in task[kind]}
    questions = task["Otázky"]
    n = len(questions)
    balances = {name: amount for kind in KINDS for name, amount in task[kind]}
    k.start()
    start_practice(k, TASK_TITLE, GROUP_TITLE)

    window = k.main_window()
    order = board_order(task)
    board = Board(k, window, order)
    first = (order[0], True)
    k.wait_for(lambda: board.focus() == first, what="the focus on %r's + MD at the start" % order[0])

    # Zoomed in until the board scrolls: the keyboard must bring what it
    # reaches into view.
    scroll_bar = lambda: k.find_all("scroll bar", "Posun T účtů", window)
    for _ in range(6):
        if scroll_bar():
            break
        width = k.extents(board.accounts[order[0]])[2]
        k.key("ctrl+plus")
        k.wait_for(lambda: k.extents(board.accounts[order[0]])[2] > width, what="the board to grow")
    if not scroll_bar():
        raise e2e.E2EError("the zoomed board never needed its scroll bar")
    k.wait_for(lambda: board.focus() == first, what="the focus to stay on the board after the zoom")
    k.screenshot("board-zoomed")

    for number, question in enumerate(questions, start=1):
        k.find("label", "Otázka číslo %d/%d" % (number, n), window)
        k.find("label", question["text"], window)
        if number == 1:
            account, amount = question["accounts"][0], question["amounts"][0]
            wrong = (account, not e2e.right_side_is_md(kinds, account, amount))
            board.press(wrong, "Return")
            explanation = k.find("dialog", "Chyba")
            if explanation.description != question["why"]:
                raise e2e.E2EError("the explanation dialog describes itself as %r"
                                   % explanation.description)
            focus_on(k, k.find("push button", "Pokračovat", explanation), "Pokračovat")
            k.screenshot("explanation")
            k.key("Return")
            k.wait_gone("dialog", "Chyba")
            k.wait_for(lambda: board.focus() == wrong,
                       what="the focus back on %r after the explanation" % (wrong,))
        for step, (account, amount) in enumerate(zip(question["accounts"], question["amounts"])):
            board.press((account, e2e.right_side_is_md(kinds, account, amount)),
                        "space" if (number + step) % 2 else "Return")
            balances[account] += amount
        if number < n:
            k.find("label", "Otázka číslo %d/%d" % (number + 1, n), window)

    overview = k.find("dialog", "Přehled", timeout=30)
    tabs = k.find("page tab list", None, overview)
    focus_on(k, tabs, "the overview's pages")

    def shows(name):
        # Qt marks the current tab focused (not selected).
        k.wait_for(lambda: [t for t in k.find_all("page tab", name, tabs) if k.is_focused(t)],
                   what="the page %r to be the current one" % name)

    def total(caption):
        for bar in k.find_all("filler", None, overview):
            labels = [k.text(c) for c in e2e._children(bar) if c.getRoleName() == "label"]
            if caption in labels and len(labels) == 2:
                return labels[1 - labels.index(caption)]
        return None

    k.key("Right")
    shows("Rozvaha k 31. 12.")
    closing = {kind: e2e.shown(sum(balances[name] for name, _ in task[kind]))
               for kind in ("Aktiva", "Pasiva")}
    k.wait_for(lambda: (total("Celkem aktiva:"), total("Celkem pasiva:"))
               == (closing["Aktiva"], closing["Pasiva"]),
               what="the closing totals %r" % closing)

    k.key("Right")
    shows("Chyby")
    mistakes = k.find("tree", "Chyby", overview)
    wrong_answer = "%s: %s" % (wrong[0], "+ MD" if wrong[1] else "+ D")
    k.wait_for(lambda: k.find_all("table cell", wrong_answer, mistakes),
               what="the wrong answer %r on the page Chyby" % wrong_answer)
    k.screenshot("overview-mistakes")
    # Enter on the page tabs presses the default button, "Storno".
    k.key("Return")
    k.wait_gone("dialog", "Přehled")

    box, text = k.message_box()
    if "Chcete vytisknout výsledek T účtů?" not in text:
        raise e2e.E2EError("the end-of-practice question reads %r" % text)
    focus_on(k, k.find("push button", "OK", box), "OK of the printout question")
    k.key("Escape")  # no printout

    task_list = k.task_list()
    focus_on(k, k.find("tree", "Seznam úkolů", task_list), "the task list after the practice")
    k.key("Escape")
    k.wait_gone("dialog", "Seznam úkolů")
    k.wait_gone(None, "T účty")


if __name__ == "__main__":
    e2e.run(scenario)
