"""Five runs in a row in one start of the program, the two exercise kinds
alternating, each left through "Návrat do menu": T accounts, the balance
sheet, T accounts, the balance sheet, T accounts.

A screen reader must find every run's exercise whole, however many exercise
windows came and went before it: the question in its announcement and every
account, each T account of the board (with its "+ MD" and "+ D") or each item
row of the assets and liabilities lists. The first question of each run is
answered right, so every run has something on its books when it is left.

Run with KONTIRA_E2E_REPEAT=n to go through the whole scenario n times, one
program after the other."""

import os
import re

import pyatspi

import kontira_e2e as e2e
from test_keyboard_t_accounts import KINDS, Board, board_order, start_practice

RUNS = [
    ("B Změny v rozvaze na T účty", "ZmenyVRozvazeB.txt", "II. Změny v rozvaze na T účty"),
    ("A Změny v rozvaze", "ZmenyVRozvazeA.txt", "I. Změny v rozvaze"),
] * 2 + [("B Změny v rozvaze na T účty", "ZmenyVRozvazeB.txt", "II. Změny v rozvaze na T účty")]
ANNOUNCEMENT = re.compile(r"^Otázka číslo \d+/\d+\. ")


def announced(k, window):
    for acc in k.find_all(None, ANNOUNCEMENT, window):
        if acc.getRole() in (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_ALERT):
            return acc.name
    return None


def check_question(k, window, task, number=1):
    question = task["Otázky"][number - 1]
    expected = "Otázka číslo %d/%d. %s" % (number, len(task["Otázky"]), question["text"])
    k.wait_for(lambda: announced(k, window) == expected,
               what="the announcement %r (it says %r)" % (expected, announced(k, window)))


def t_accounts_run(k, window, task):
    order = board_order(task)
    # Every T account found by its name, with both side buttons.
    board = Board(k, window, order)
    board.wait_focus()
    kinds = {name: kind for kind in KINDS for name, _ in task[kind]}
    question = task["Otázky"][0]
    for account, amount in zip(question["accounts"], question["amounts"]):
        board.press((account, e2e.right_side_is_md(kinds, account, amount)), "space")


def balance_sheet_run(k, window, task):
    for list_name, kind in (("Aktiva", "Aktiva"), ("Pasiva", "Pasiva")):
        tree = k.find("tree", list_name, window)
        def rows_named():
            return {cell.name for cell in k.find_all("table cell", None, tree, showing=False)}
        for name, _ in task[kind]:
            matches = e2e.item_row(name)
            k.wait_for(lambda: any(matches(n) for n in rows_named()),
                       what="the row of %r in the list %s" % (name, list_name))
    # The first question answered right with the keyboard: Enter on the item,
    # "+" or "-" in the add-or-subtract question.
    from test_keyboard_balance_sheet import go_to_item
    question = task["Otázky"][0]
    for account, amount in zip(question["accounts"], question["amounts"]):
        list_name = "Aktiva" if account in dict(task["Aktiva"]) else "Pasiva"
        go_to_item(k, window, list_name, account)
        k.key("Return")
        k.find("dialog", "Otázka?")
        k.key("minus" if amount < 0 else "plus")
        k.wait_gone("dialog", "Otázka?")


def back_to_the_task_list(k):
    k.menu("Soubor", "Návrat do menu")
    k.answer_message("Ano")
    k.task_list()


def scenario(k):
    k.start()
    for i, (title, file_name, group) in enumerate(RUNS, start=1):
        task = e2e.read_task(os.path.join(k.otazky, file_name))
        start_practice(k, title, group)
        window = k.main_window()
        k.wait_for(lambda: window.name == "Kontira - " + title, what="the title of run %d" % i)
        check_question(k, window, task)
        if "T účty" in group:
            t_accounts_run(k, window, task)
        else:
            balance_sheet_run(k, window, task)
        check_question(k, window, task, 2)
        k.screenshot("run-%d" % i)
        back_to_the_task_list(k)
    k.close_task_list()
    k.quit()


if __name__ == "__main__":
    repeat = int(os.environ.get("KONTIRA_E2E_REPEAT", "1"))
    e2e.run(*([scenario] * repeat))
