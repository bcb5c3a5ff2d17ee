"""A test run of "A Změny v rozvaze" with the keyboard alone, from the
program's start to its end: no mouse click anywhere.

The task list takes the arrow keys and the access key of "Zkoušet"; the
name goes into the pre-test dialog and Enter starts the test. In the
exercise the arrow keys move along the AKTIVA and PASIVA lists, Tab and
Shift+Tab between them, and Enter on an item's row answers it as a
double-click does. The add-or-subtract question is answered with Enter on
its focused button, with Tab and Enter, and with "+" and "-". Every answer
is right (read from the task file); after each the focus is back on the list
and the row says the item's new balance. The end-of-test dialog shows all
questions answered right; it, the overview, the closing message and the
task list are closed with the keyboard.

Screenshots of the add-or-subtract question and of the end-of-test dialog
are saved in the artifacts folder."""

import os

import kontira_e2e as e2e

TASK_TITLE = "A Změny v rozvaze"
TASK_FILE = "ZmenyVRozvazeA.txt"
STUDENT = "Eva Dvořáková"


def focus_on(k, acc, what):
    """Waits until acc has the focus: the next key goes to it."""
    k.wait_for(lambda: k.is_focused(acc), what="the focus on " + what)


def rows(tree):
    """The first cell of each row of a report list, in order."""
    children = e2e._children(tree)
    columns = sum(1 for c in children if c.getRoleName() == "table column header") or 1
    cells = [c for c in children if c.getRoleName() == "table cell"]
    return cells[::columns]


def current_row(k, tree):
    """The index of the row the keyboard stands on in a list that has the focus."""
    def lookup():
        for i, cell in enumerate(rows(tree)):
            if k.is_focused(cell):
                return [i]
        return None
    return k.wait_for(lookup, what="the current row of %r" % tree.name)[0]


def press_to_move(k, tree, key, here):
    """Presses key and waits for the current row to leave here."""
    k.key(key)
    k.wait_for(lambda: current_row(k, tree) != here, what="%s to move off row %d" % (key, here))


def select_in_task_list(k, task_list, name):
    """Moves along the task list until the row named name has the focus. The
    list opens on the last task started, so the row may lie above."""
    tree = k.find("tree", "Seznam úkolů", task_list)
    focus_on(k, tree, "the task list")
    for _ in range(60):
        here = current_row(k, tree)
        names = [row.name for row in rows(tree)]
        if names[here] == name:
            return
        up = name in names and names.index(name) < here
        press_to_move(k, tree, "Up" if up else "Down", here)
    raise e2e.E2EError("no row %r in the task list" % name)


def focused_list(k, window):
    lists = [t for t in k.focused("tree", window) if t.name in ("Aktiva", "Pasiva")]
    return lists[0] if lists else None


def go_to_item(k, window, list_name, account):
    """Tab or Shift+Tab to the list, then Up or Down to the account's row."""
    here = k.wait_for(lambda: focused_list(k, window), what="the focus in a list")
    if here.name != list_name:
        k.key("Tab" if list_name == "Pasiva" else "shift+Tab")
        k.wait_for(lambda: (focused_list(k, window) or here).name == list_name,
                   what="the focus on the list %s" % list_name)
    tree = focused_list(k, window)
    matches = e2e.item_row(account)
    target = [i for i, cell in enumerate(rows(tree)) if matches(cell.name)]
    if len(target) != 1:
        raise e2e.E2EError("the list %s has no single row for %r" % (list_name, account))
    target = target[0]
    for _ in range(80):
        i = current_row(k, tree)
        if i == target:
            return tree
        press_to_move(k, tree, "Down" if target > i else "Up", i)
    raise e2e.E2EError("the keyboard did not reach the row of %r" % account)


def label_pairs(k, dialog):
    """Caption -> value of a dialog's form: the value is the label to the
    caption's right on the same line."""
    labels = [(k.text(label), k.extents(label)) for label in k.find_all("label", None, dialog)]
    pairs = {}
    for caption, (x, y, w, h) in labels:
        if not caption.endswith(":"):
            continue
        beside = [(bx, text) for text, (bx, by, bw, bh) in labels
                  if bx > x + w // 2 and abs((by + bh // 2) - (y + h // 2)) < h]
        if beside:
            pairs[caption] = min(beside)[1]
    return pairs


def scenario(k):
    task = e2e.read_task(os.path.join(k.otazky, TASK_FILE))
    questions = task["Otázky"]
    n = len(questions)
    side = {name: kind for kind in ("Aktiva", "Pasiva") for name, _ in task[kind]}
    balances = {name: amount for name, amount in task["Aktiva"] + task["Pasiva"]}
    k.start()

    task_list = k.task_list()
    select_in_task_list(k, task_list, TASK_TITLE)
    zkouset = k.find("push button", "Zkoušet", task_list)
    k.wait_for(lambda: k.is_enabled(zkouset), what="Zkoušet enabled")
    k.key("alt+z")
    before_test = k.find("dialog", "Zkoušení")
    name_field = k.find("text", "Jméno", before_test)
    focus_on(k, name_field, "the name field")
    k.type_text(STUDENT, into=name_field)
    k.key("Return")
    k.wait_gone("dialog", "Zkoušení")
    k.wait_gone("dialog", "Seznam úkolů")

    window = k.main_window()
    focus_on(k, k.find("tree", "Aktiva", window), "the assets list when the test starts")

    for number, question in enumerate(questions, start=1):
        k.find("label", "Otázka číslo %d/%d" % (number, n), window)
        for step in range(2):
            account, amount = question["accounts"][step], question["amounts"][step]
            tree = go_to_item(k, window, side[account], account)
            k.key("Return")
            dialog = k.find("dialog", "Otázka?")
            # The question names the row Enter was pressed on.
            k.find("label", "Chcete částku %s na účet %s přičíst nebo odečíst?"
                   % (e2e.shown(abs(amount)), account), dialog)
            plus = k.find("push button", "Přičíst", dialog)
            focus_on(k, plus, "Přičíst")
            if number == 1 and step == 0:
                if amount < 0:
                    raise e2e.E2EError("the task's first posting is meant to be an addition")
                k.screenshot("add-or-subtract")
                k.key("Return")
            elif number == 1 and step == 1:
                if amount > 0:
                    raise e2e.E2EError("the task's second posting is meant to be a subtraction")
                k.key("Tab")
                focus_on(k, k.find("push button", "Odečíst", dialog), "Odečíst")
                k.key("Return")
            else:
                k.key("plus" if amount > 0 else "minus")
            balances[account] += amount
            if number == n and step == 1:
                break  # the overview follows
            k.wait_gone("dialog", "Otázka?")
            focus_on(k, tree, "the list %s after the question" % side[account])
            # What a screen reader says of the row: the name and the new balance.
            k.wait_for(lambda: rows(tree)[current_row(k, tree)].name
                       == "%s: %s" % (account, e2e.shown(balances[account])),
                       what="the row of %r to say %s" % (account, e2e.shown(balances[account])))

    overview = k.find("dialog", "Přehled", timeout=30)
    focus_on(k, k.find("page tab list", None, overview), "the overview's pages")
    k.key("Escape")
    k.wait_gone("dialog", "Přehled")

    def end_of_test():
        for dialog in k.find_all("dialog", "Kontira"):
            if k.find_all("label", "Výsledek testu", dialog):
                return dialog
        return None
    dialog = k.wait_for(end_of_test, what="the end-of-test dialog")
    figures = label_pairs(k, dialog)
    expected = {"Jméno:": STUDENT, "Úloha:": TASK_TITLE, "Počet otázek:": str(n),
                "Zodpovězeno správně:": str(n), "Chybně zodpovězeno:": "0",
                "Úspěšnost:": "100 %", "Známka:": "1"}
    if figures != expected:
        raise e2e.E2EError("the end-of-test dialog shows %r, expected %r" % (figures, expected))
    k.screenshot("end-of-test")
    focus_on(k, k.find("push button", "Zavřít", dialog), "Zavřít")
    k.key("Return")
    k.wait_for(lambda: not end_of_test(), what="the end-of-test dialog to close")

    box, text = k.message_box()
    if "Zkoušení bylo dokončeno" not in text:
        raise e2e.E2EError("the closing message reads %r" % text)
    focus_on(k, k.find("push button", "OK", box), "OK of the closing message")
    k.key("Return")

    # The task list is back, with the keyboard in it, and Esc closes it.
    task_list = k.task_list()
    focus_on(k, k.find("tree", "Seznam úkolů", task_list), "the task list after the test")
    k.key("Escape")
    k.wait_gone("dialog", "Seznam úkolů")
    k.wait_gone("tree", "Aktiva")
    # Nothing in the empty main window takes the keyboard now: under Xvfb no
    # window manager hands the focus back to it, so the run ends here.


if __name__ == "__main__":
    e2e.run(scenario)
