"""A practice run of "A Změny v rozvaze" from the task list: every question
answered by double-clicking the list rows and pressing "Přičíst" or
"Odečíst", one wrong answer with its explanation, then the results overview
with its totals and pages, and back to the task list.

Screenshots of the exercise mid-run and of every page of the overview are
saved in the artifacts folder at whatever size the screen has."""

import os
import subprocess
import time

import kontira_e2e as e2e

TASK_TITLE = "A Změny v rozvaze"
TASK_FILE = "ZmenyVRozvazeA.txt"



def total_next_to(k, caption, root):
    """The total label that shares its bar with a caption such as "Celkem aktiva:"."""
    for bar in k.find_all("filler", None, root):
        labels = [c for c in e2e._children(bar) if c.getRoleName() == "label"]
        names = [k.text(label) for label in labels]
        if caption in names and len(labels) == 2:
            return names[1 - names.index(caption)]
    raise e2e.E2EError("no total next to %r\n%s" % (caption, k.dump(root)))


def click_at(x, y, button=1, repeat=1):
    """Moves the pointer and clicks. The move does not wait for the pointer to
    get there (xdotool's --sync can wait for ever when it is there already);
    the server handles the click after the move all the same."""
    subprocess.run([str(a) for a in ("xdotool", "mousemove", x, y, "click", "--repeat", repeat,
                                     "--delay", 80, button)], check=True, timeout=20)


def double_click(k, acc):
    """Presses a list row, then double-clicks it."""
    x, y, w, h = k.extents(acc)
    click_at(x + w // 2, y + h // 2)
    time.sleep(0.3)  # so that the next two clicks are not a triple click
    click_at(x + w // 2, y + h // 2, repeat=2)


def row_cell(k, lists, account):
    """The first-column cell of an account's item row, scrolled into view."""
    for tree in lists:
        cells = k.find_all("table cell", e2e.item_row(account), tree, showing=False)
        if not cells:
            continue
        cell = cells[0]
        x, y, w, h = k.extents(tree)
        for _ in range(40):
            cx, cy, cw, ch = k.extents(cell)
            if k.find_all("table cell", e2e.item_row(account), tree) and y + 15 <= cy and cy + ch <= y + h:
                return cell
            # Wheel over the list towards the row.
            click_at(x + w // 2, y + h // 2, button=5 if cy > y + h // 2 else 4)
        raise e2e.E2EError("cannot scroll %r into view" % account)
    raise e2e.E2EError("no row %r" % account)


def answer(k, lists, account, subtract):
    double_click(k, row_cell(k, lists, account))
    question = k.find("dialog", "Otázka?")
    k.click(k.find("push button", "Odečíst" if subtract else "Přičíst", root=question))
    k.wait_gone("dialog", "Otázka?")


def scenario(k):
    task = e2e.read_task(os.path.join(k.otazky, TASK_FILE))
    questions = task["Otázky"]
    n = len(questions)
    k.start()

    task_list = k.task_list()
    k.click(k.find(None, TASK_TITLE, root=task_list))
    k.click(k.find("push button", "OK", root=task_list))
    k.wait_gone("dialog", "Seznam úkolů")

    window = k.main_window()
    lists = [k.find("tree", "Aktiva", window), k.find("tree", "Pasiva", window)]
    balances = {name: amount for name, amount in task["Aktiva"] + task["Pasiva"]}
    assets = [name for name, _ in task["Aktiva"]]
    liabilities = [name for name, _ in task["Pasiva"]]
    opening_assets = sum(balances[a] for a in assets)
    opening_liabilities = sum(balances[p] for p in liabilities)
    if total_next_to(k, "Celkem aktiva:", window) != e2e.shown(opening_assets):
        raise e2e.E2EError("opening assets total")

    for number, question in enumerate(questions, start=1):
        k.find("label", "Otázka číslo %d/%d" % (number, n), window)
        k.find("label", question["text"], window)
        for step in range(2):
            account = question["accounts"][step]
            amount = question["amounts"][step]
            if number == 1 and step == 0:
                # One wrong answer: the explanation opens and the question stays.
                answer(k, lists, account, subtract=amount > 0)
                explanation = k.find("dialog", "Chyba")
                # The explanation label is named "Popis chyby" and describes the text.
                k.wait_for(lambda: any(question["why"] in (k.text(label), label.description)
                                       for label in k.find_all("label", None, explanation)),
                           what="the explanation of question 1")
                k.screenshot("exercise-explanation")
                k.click(k.find("push button", "Pokračovat", root=explanation))
                k.wait_gone("dialog", "Chyba")
                k.find("label", "Otázka číslo 1/%d" % n, window)
            if number < n or step == 0:
                answer(k, lists, account, subtract=amount < 0)
                balances[account] += amount
            else:
                # The last posting ends the run; the overview opens.
                double_click(k, row_cell(k, lists, account))
                question_box = k.find("dialog", "Otázka?")
                k.click(k.find("push button", "Odečíst" if amount < 0 else "Přičíst", root=question_box))
                balances[account] += amount
        if number < n:
            k.find("label", "Otázka číslo %d/%d" % (number + 1, n), window)
            assets_total = total_next_to(k, "Celkem aktiva:", window)
            liabilities_total = total_next_to(k, "Celkem pasiva:", window)
            if (assets_total, liabilities_total) != (e2e.shown(sum(balances[a] for a in assets)),
                                                     e2e.shown(sum(balances[p] for p in liabilities))):
                raise e2e.E2EError("totals after question %d: %s / %s" % (number, assets_total, liabilities_total))
        if number == n // 2:
            k.screenshot("exercise-mid-run")

    overview = k.find("dialog", "Přehled")
    tabs = {name: k.find("page tab", name, overview)
            for name in ("Rozvaha k 1.1", "Rozvaha k 31. 12.")}
    expected = {
        "Rozvaha k 1.1": (e2e.shown(opening_assets), e2e.shown(opening_liabilities)),
        "Rozvaha k 31. 12.": (e2e.shown(sum(balances[a] for a in assets)),
                              e2e.shown(sum(balances[p] for p in liabilities))),
    }
    for number, name in enumerate(("Rozvaha k 1.1", "Rozvaha k 31. 12.", "Rozvaha k 1.1"), start=1):
        k.click(tabs[name])
        wanted = expected[name]
        k.wait_for(lambda: (total_next_to(k, "Celkem aktiva:", overview),
                            total_next_to(k, "Celkem pasiva:", overview)) == wanted,
                   what="totals %r on page %r" % (wanted, name))
        if number < 3:
            k.screenshot("overview-%d" % number)
    k.click(k.find("push button", "Storno", root=overview))

    text = k.answer_message("Storno")
    if "Test %s byl dokončen. Chcete procvičování opakovat?" % TASK_TITLE not in text:
        raise e2e.E2EError("end-of-practice question reads %r" % text)
    k.close_task_list()
    k.wait_gone("tree", "Aktiva")

    k.quit()


if __name__ == "__main__":
    e2e.run(scenario)
