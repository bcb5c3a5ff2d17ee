"""A teacher builds a task in the editor: "Soubor" > "Import dat" > "Vytvořit
novou úlohu" opens "Úloha" with a small example; a question is added in the
"Otázky" table, the check warns that the books would not balance after it,
the teacher mends the change, names the task and saves it. Closing the editor
opens the task list with the new task selected; the teacher runs it and
answers its first question, goes back, and edits the task through "Upravit",
letting the editor suggest the new question's explanation.

Screenshots of the warning, the task list and the run are saved in the
artifacts folder."""

import os
import re
import time

import kontira_e2e as e2e

NAME = "Úloha učitele"
QUESTION = "Nakup materialu v hotovosti 4000 Kc."
WARNING = re.compile(r"Otázka 4: Po této otázce nebude rozvaha vyrovnaná")
EXPLANATION = ("Aktiv přibývá, proto k položce Materiál na skladě (112) částku přičtěte. "
               "Aktiv ubývá, proto od položky Pokladna (211) částku odečtěte.")


def findings(k, dialog):
    """The lines of the "Kontrola úlohy" list."""
    check = k.find("list", "Kontrola úlohy", root=dialog)
    return [item.name for item in k.find_all("list item", None, check)]


def wait_finding(k, dialog, pattern, present=True):
    what = "%s %r in the check list" % ("the finding" if present else "no finding",
                                        pattern.pattern)
    return k.wait_for(lambda: any(pattern.search(f) for f in findings(k, dialog)) == present
                      or None, what=what)


def cell(k, table, row, column):
    """A table cell by its row and column (from 0), through the table interface."""
    return table.queryTable().getAccessibleAt(row, column)


def type_into_cell(k, keys):
    """Typing starts the edit of the current cell; Enter commits it."""
    k.type_text(keys)
    k.key("Return")


def answer(k, window, account, subtract):
    """Double-clicks an item row of the balance-sheet exercise and answers."""
    row = k.find("table cell", e2e.item_row(account), root=window)
    k.double_click(row)
    question = k.find("dialog", "Otázka?")
    k.click(k.find("push button", "Odečíst" if subtract else "Přičíst", root=question))
    k.wait_gone("dialog", "Otázka?")


def scenario(k):
    k.start()
    k.close_task_list()

    # ---- A new task, built in the tables ----
    k.menu("Soubor", "Import dat", "Vytvořit novou úlohu")
    dialog = k.find("dialog", "Úloha")
    k.click(k.find("page tab", "Otázky", root=dialog))
    questions = k.find("table", "Otázky", root=dialog)
    k.wait_for(lambda: questions.queryTable().nRows == 3, what="the example's three questions")
    # The new row goes under the selected one: select the last, then add.
    k.click(cell(k, questions, 2, 1))
    k.click(k.find("push button", "Přidat řádek", root=dialog))
    k.wait_for(lambda: questions.queryTable().nRows == 4, what="a fourth question")
    type_into_cell(k, QUESTION)
    for keys in ("Mat", "4000", "Pok", "4000"):
        k.key("Right")
        type_into_cell(k, keys)
    k.wait_for(lambda: k.text(cell(k, questions, 3, 3)) == "Pokladna (211)",
               what="the second account chosen from the items")
    if k.text(cell(k, questions, 3, 1)) != "Materiál na skladě (112)":
        raise e2e.E2EError("the first account is %r" % k.text(cell(k, questions, 3, 1)))

    # Both changes positive: the books would not balance.
    wait_finding(k, dialog, WARNING)
    k.screenshot("01-warning")
    k.key("F2")
    k.key("ctrl+a", "minus")
    type_into_cell(k, "4000")
    wait_finding(k, dialog, WARNING, present=False)

    name_field = k.find("text", "Název úlohy", root=dialog)
    k.click(name_field)
    k.type_text(NAME, into=name_field)
    save = k.find("push button", "Uložit", root=dialog)
    k.wait_for(lambda: k.is_enabled(save), what="Uložit enabled")
    k.click(save)
    path = os.path.join(k.user_tasks, NAME + ".txt")
    k.wait_for(lambda: os.path.isfile(path), what="the task file")
    k.click(k.find("push button", "Zavřít", root=dialog))
    k.wait_gone("dialog", "Úloha")

    # ---- The task list, the new task selected; a run of it ----
    task_list = k.task_list()
    row = k.find("table cell", NAME, root=task_list)
    k.wait_for(lambda: k.is_selected(row), what="the new task selected")
    k.screenshot("02-task-list")
    task = e2e.read_task(path)
    if [q["text"] for q in task["Otázky"]][-1] != QUESTION or task["Otázky"][-1]["amounts"] != [
            4000, -4000]:
        raise e2e.E2EError("the saved questions are %r" % task["Otázky"])
    if k.read_catalogue() != [NAME]:
        raise e2e.E2EError("catalogue holds %r" % k.read_catalogue())
    k.click(k.find("push button", "OK", root=task_list))
    k.wait_gone("dialog", "Seznam úkolů")
    window = k.wait_for(lambda: (k.find_all("frame", "Kontira - " + NAME) or [None])[0],
                        what="the main window titled after the task")
    first = task["Otázky"][0]
    k.find(None, first["text"], root=window)
    for account, amount in zip(first["accounts"], first["amounts"]):
        answer(k, window, account, amount < 0)
    k.find(None, re.compile(r"Otázka číslo 2/4"), root=window)
    k.screenshot("03-run")
    k.menu("Soubor", "Návrat do menu")
    k.answer_message("Ano")
    k.close_task_list()

    # ---- "Upravit" ----
    k.menu("Soubor", "Upravit")
    chooser = k.find("dialog", "Upravit úlohu")
    k.find("list item", NAME, root=chooser)
    k.click(k.find("push button", "OK", root=chooser))
    dialog = k.find("dialog", "Úloha")
    if k.text(k.find("text", "Název úlohy", root=dialog)) != NAME:
        raise e2e.E2EError("the editor holds another task")
    k.click(k.find("page tab", "Otázky", root=dialog))
    questions = k.find("table", "Otázky", root=dialog)
    k.wait_for(lambda: questions.queryTable().nRows == 4, what="the four questions")
    k.click(cell(k, questions, 3, 5))
    k.click(k.find("push button", "Navrhnout vysvětlení", root=dialog))
    k.wait_for(lambda: k.text(cell(k, questions, 3, 5)) == EXPLANATION, what="the explanation")
    k.click(k.find("push button", "Uložit", root=dialog))
    k.wait_for(lambda: e2e.read_task(path)["Otázky"][-1]["why"] == EXPLANATION,
               what="the explanation saved")
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(b"Typ\r\nZm\xecny v rozvaze\r\nAktiva\r\n") or b"\n" in data.replace(
            b"\r\n", b""):
        raise e2e.E2EError("the task file is not Windows-1250 text with CR LF")
    k.click(k.find("push button", "Zavřít", root=dialog))
    task_list = k.task_list()
    k.click(k.find("push button", "Storno", root=task_list))
    k.wait_gone("dialog", "Seznam úkolů")

    k.quit()


if __name__ == "__main__":
    e2e.run(scenario)
