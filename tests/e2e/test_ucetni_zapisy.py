"""The exercise "Účetní zápisy" with the keyboard alone, in one run of the
program: no mouse click anywhere.

Practice on a T-account task ("B Změny v rozvaze na T účty"): the task is
picked in the task list with the arrow keys, the check box "Účetní zápisy"
ticked with its access key and the task started with Enter. The keyboard
starts in "MD"; each question is answered by typing the number of the MD
account, Tab, the number of the D account and Enter. The first question is
answered with the sides swapped first: the explanation dialog describes
itself with the question's explanation and "Strany MD a D jsou prohozené",
Enter closes it, Escape clears the entry line and the right entry follows.
The "Deník" table grows by a row per question. The overview's last page,
"Obratová předvaha", lists every account and says the sums of MD and D are
equal; the closing question and the task list are closed with the keyboard.

A test on a balance-sheet task ("A Změny v rozvaze"): the task list opens
with the check box still ticked; "Zkoušet" by its access key, the student's
name and Enter start the test. Question 2 gets a swapped entry: no
explanation, the next question follows, and the journal holds the entry as
the student wrote it. The overview's "Chyby" page lists the mistake, the
trial balance still balances (a swapped entry moves both sides alike), and
the end-of-test dialog scores one question wrong.

Screenshots of the exercise, the explanation, the trial balance and the
end-of-test dialog are saved in the artifacts folder."""

import os
import re

import pyatspi

import kontira_e2e as e2e
from test_keyboard_balance_sheet import focus_on, label_pairs, select_in_task_list

PRACTICE_TITLE = "B Změny v rozvaze na T účty"
PRACTICE_FILE = "ZmenyVRozvazeB.txt"
PRACTICE_GROUP = "II. Změny v rozvaze na T účty"
TEST_TITLE = "A Změny v rozvaze"
TEST_FILE = "ZmenyVRozvazeA.txt"
STUDENT = "Petr Novák"
KINDS = ("Aktiva", "Pasiva", "Výnosy", "Náklady")
SWAPPED = "Strany MD a D jsou prohozené"
BALANCED = "Předvaha je vyrovnaná: součty stran MD a D se rovnají."


def number(account):
    """The account's number as its name holds it: "Pokladna (211)" -> "211"."""
    return re.search(r"\((\d+)\)", account).group(1)


def right_entry(kinds, question):
    """(MD account, D account) of a question, by the side rules."""
    (a, b), (ca, cb) = question["accounts"], question["amounts"]
    return (a, b) if e2e.right_side_is_md(kinds, a, ca) else (b, a)


def has_focus(k, acc):
    """The widget or a part of it (a combo box's text field) has the focus."""
    return k.is_focused(acc) or any(k.is_focused(c) for c in e2e._children(acc))


def journal_rows(k, table):
    """The rows of the "Deník" table, each as its five cells' texts."""
    cells = [k.text(c) for c in e2e._children(table) if c.getRoleName() == "table cell"]
    return [cells[i:i + 5] for i in range(0, len(cells), 5)]


class EntryLine:
    """The exercise's entry line and journal, found by their accessible names."""

    def __init__(self, k, window):
        self.k = k
        self.window = window
        self.md = k.find("combo box", "MD", window)
        self.d = k.find("combo box", "D", window)
        self.amount = k.find("text", "Částka", window)
        self.journal = k.find("table", "Deník", window)

    def type_entry(self, md, d):
        """Types the two accounts' numbers, Tab between them, and Enter."""
        k = self.k
        focus_on_entry(k, self.md, "MD")
        k.type_text(number(md))
        k.key("Tab")
        k.wait_for(lambda: has_focus(k, self.d), what="the focus on D")
        # Leaving MD shows the account's whole name.
        k.wait_for(lambda: self.texts(self.md) == [md], what="MD to show %r" % md)
        k.type_text(number(d))
        k.key("Return")

    def texts(self, combo):
        """What the combo box's text field holds (a list of one text)."""
        return [self.k.text(c) for c in e2e._children(combo) if c.getRoleName() == "text"]

    def wait_rows(self, count):
        return self.k.wait_for(lambda: len(journal_rows(self.k, self.journal)) == count
                               and journal_rows(self.k, self.journal),
                               what="%d rows in the journal" % count)


def focus_on_entry(k, combo, what):
    k.wait_for(lambda: has_focus(k, combo), what="the focus on " + what)


def go_to_page(k, overview, name):
    """Right along the overview's page tabs until the page name is the current one."""
    tabs = k.find("page tab list", None, overview)
    focus_on(k, tabs, "the overview's pages")
    for _ in range(8):
        if [t for t in k.find_all("page tab", name, tabs) if k.is_focused(t)]:
            return
        before = [t.name for t in k.find_all("page tab", None, tabs) if k.is_focused(t)]
        k.key("Right")
        k.wait_for(lambda: [t.name for t in k.find_all("page tab", None, tabs)
                            if k.is_focused(t)] != before, what="Right to change the page")
    raise e2e.E2EError("no page %r in the overview" % name)


def check_trial_balance(k, overview, accounts):
    """The page "Obratová předvaha": a row per account, the sum row, the line."""
    go_to_page(k, overview, "Obratová předvaha")
    tree = k.find("tree", "Obratová předvaha", overview)
    first = [c.name for c in e2e._children(tree) if c.getRoleName() == "table cell"][::7]
    if first != accounts + ["Celkem"]:
        raise e2e.E2EError("the trial balance lists %r" % first)
    k.find("label", BALANCED, overview)


def practice(k, window, task):
    kinds = {name: kind for kind in KINDS for name, _ in task[kind]}
    questions = task["Otázky"]
    n = len(questions)
    line = EntryLine(k, window)
    focus_on_entry(k, line.md, "MD at the start")
    k.screenshot("exercise")

    for count, question in enumerate(questions, start=1):
        k.find("label", "Otázka číslo %d/%d" % (count, n), window)
        k.find("label", question["text"], window)
        md, d = right_entry(kinds, question)
        if count == 1:
            line.type_entry(d, md)
            explanation = k.find("dialog", "Chyba")
            description = explanation.description
            if question["why"] not in description or SWAPPED not in description:
                raise e2e.E2EError("the explanation dialog describes itself as %r" % description)
            k.find("label", SWAPPED, explanation)
            focus_on(k, k.find("push button", "Pokračovat", explanation), "Pokračovat")
            k.screenshot("explanation")
            k.key("Return")
            k.wait_gone("dialog", "Chyba")
            focus_on_entry(k, line.md, "MD after the explanation")
            k.key("Escape")
            k.wait_for(lambda: line.texts(line.md) == [""] and line.texts(line.d) == [""],
                       what="Escape to clear the entry line")
            if journal_rows(k, line.journal):
                raise e2e.E2EError("a wrong entry in practice reached the journal")
        line.type_entry(md, d)
        if count < n:
            rows = line.wait_rows(count)
            expected = [str(count), question["text"], None, md, d]
            if [c if e is not None else None for c, e in zip(rows[-1], expected)] != expected:
                raise e2e.E2EError("the journal's row %d reads %r" % (count, rows[-1]))
            k.find("label", "Otázka číslo %d/%d" % (count + 1, n), window)

    overview = k.find("dialog", "Přehled", timeout=30)
    check_trial_balance(k, overview, [name for kind in KINDS for name, _ in task[kind]])
    k.screenshot("trial-balance")
    k.key("Escape")
    k.wait_gone("dialog", "Přehled")
    box, text = k.message_box()
    if "Chcete procvičování opakovat?" not in text:
        raise e2e.E2EError("the end-of-practice question reads %r" % text)
    k.key("Escape")  # no repeat: back to the task list


def test_run(k, window, task):
    kinds = {name: kind for kind in KINDS for name, _ in task[kind]}
    questions = task["Otázky"]
    n = len(questions)
    line = EntryLine(k, window)
    wrong = None
    for count, question in enumerate(questions, start=1):
        k.find("label", "Otázka číslo %d/%d" % (count, n), window)
        md, d = right_entry(kinds, question)
        if count == 2:
            wrong = (d, md)
            line.type_entry(d, md)
        else:
            line.type_entry(md, d)
        if count < n:
            k.find("label", "Otázka číslo %d/%d" % (count + 1, n), window)
            if count == 2:
                row = line.wait_rows(2)[-1]
                if row[3:] != [d, md]:
                    raise e2e.E2EError("the swapped entry stands in the journal as %r" % row)

    overview = k.find("dialog", "Přehled", timeout=30)
    go_to_page(k, overview, "Chyby")
    mistakes = k.find("tree", "Chyby", overview)
    written = "MD %s / D %s" % wrong
    k.wait_for(lambda: k.find_all("table cell", written, mistakes)
               and k.find_all("table cell", SWAPPED, mistakes),
               what="the swapped entry and its rule on the page Chyby")
    check_trial_balance(k, overview, [name for kind in KINDS for name, _ in task[kind]])
    k.key("Escape")
    k.wait_gone("dialog", "Přehled")

    def end_of_test():
        for dialog in k.find_all("dialog", "Kontira"):
            if k.find_all("label", "Výsledek testu", dialog):
                return dialog
        return None
    dialog = k.wait_for(end_of_test, what="the end-of-test dialog")
    figures = label_pairs(k, dialog)
    share = 1000 * (n - 1) // n
    expected = {"Jméno:": STUDENT, "Úloha:": TEST_TITLE, "Počet otázek:": str(n),
                "Zodpovězeno správně:": str(n - 1), "Chybně zodpovězeno:": "1",
                "Úspěšnost:": "%d,%d %%" % (share // 10, share % 10) if share % 10
                else "%d %%" % (share // 10),
                "Známka:": "1" if share >= 900 else "2"}
    if figures != expected:
        raise e2e.E2EError("the end-of-test dialog shows %r, expected %r" % (figures, expected))
    k.screenshot("end-of-test")
    focus_on(k, k.find("push button", "Zavřít", dialog), "Zavřít")
    k.key("Return")
    k.wait_for(lambda: not end_of_test(), what="the end-of-test dialog to close")


def select_as_journal(k, group, title):
    """In the open task list, from the keyboard: the task title of the group
    selected, "Účetní zápisy" ticked (when it is not yet); returns the list."""
    task_list = k.task_list()
    select_in_task_list(k, task_list, group)
    k.key("Right")
    k.find("table cell", title, task_list)
    select_in_task_list(k, task_list, title)
    box = k.find("check box", "Účetní zápisy", task_list)
    if not box.getState().contains(pyatspi.STATE_CHECKED):
        k.key("alt+p")
        k.wait_for(lambda: box.getState().contains(pyatspi.STATE_CHECKED),
                   what="Účetní zápisy ticked")
    return task_list


def start_as_journal(k, group, title):
    """The task title of the group as journal entries, started for practice
    from the keyboard."""
    select_as_journal(k, group, title)
    k.key("Return")
    k.wait_gone("dialog", "Seznam úkolů")


def scenario(k):
    k.start()
    start_as_journal(k, PRACTICE_GROUP, PRACTICE_TITLE)
    window = k.main_window()
    k.wait_for(lambda: window.name == "Kontira - " + PRACTICE_TITLE, what="the window's title")
    practice(k, window, e2e.read_task(os.path.join(k.otazky, PRACTICE_FILE)))

    # The list again, the choice kept.
    task_list = k.task_list()
    box = k.find("check box", "Účetní zápisy", task_list)
    if not box.getState().contains(pyatspi.STATE_CHECKED):
        raise e2e.E2EError("the task list forgot Účetní zápisy")
    select_in_task_list(k, task_list, TEST_TITLE)
    k.key("alt+z")
    before_test = k.find("dialog", "Zkoušení")
    name_field = k.find("text", "Jméno", before_test)
    focus_on(k, name_field, "the name field")
    k.type_text(STUDENT, into=name_field)
    k.key("Return")
    k.wait_gone("dialog", "Seznam úkolů")
    window = k.main_window()
    k.wait_for(lambda: window.name == "Kontira - " + TEST_TITLE, what="the window's title")
    test_run(k, window, e2e.read_task(os.path.join(k.otazky, TEST_FILE)))

    task_list = k.task_list()
    focus_on(k, k.find("tree", "Seznam úkolů", task_list), "the task list after the test")
    k.key("Escape")
    k.wait_gone("dialog", "Seznam úkolů")


if __name__ == "__main__":
    e2e.run(scenario)
