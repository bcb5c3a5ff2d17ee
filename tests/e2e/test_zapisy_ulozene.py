"""Runs of the journal exercise ("Účetní zápisy") are kept like every other
run, each in a program started afresh:

* a test of a user task of three questions, the first answered with its
  sides swapped: the overview and the end-of-test dialog, then the program
  ends;
* the program again: the same task for practice, every entry right, then
  "Zobrazení" → "Moje výsledky" lists both runs, the test with the student's
  name and 2 of 3, the practice run with 3 of 3.

Everything is typed from the keyboard as a student types it; a screenshot of
"Moje výsledky" is saved in the artifacts folder."""

import kontira_e2e as e2e
from test_ucetni_zapisy import EntryLine, select_as_journal

TASK = "Banka"
USER_GROUP = "Uživatelské příklady"
STUDENT = "Jana Nováková"
TASK_LINES = [
    "Typ",
    "T účty",
    "Aktiva",
    "Pokladna (211)#10000#",
    "Bankovní účty (221)#50000#",
    "Pasiva",
    "Základní kapitál (411)#60000#",
    "Výnosy",
    "Náklady",
    "Otázky",
    "Výběr z banky do pokladny 20 000 Kč.#Pokladna (211)#Bankovní účty (221)#20000#-20000#-",
    "Vklad společníka do pokladny 8 000 Kč.#Pokladna (211)#Základní kapitál (411)#8000#8000#-",
    "Vklad hotovosti na účet 5 000 Kč.#Bankovní účty (221)#Pokladna (211)#5000#-5000#-",
]
# The right entry of each question: (MD, D).
ENTRIES = [("Pokladna (211)", "Bankovní účty (221)"),
           ("Pokladna (211)", "Základní kapitál (411)"),
           ("Bankovní účty (221)", "Pokladna (211)")]


def open_as_journal(k, test):
    """The user task from the task list as journal entries: "OK", or
    "Zkoušet" with the student's name."""
    select_as_journal(k, USER_GROUP, TASK)
    if test:
        k.key("alt+z")
        before_test = k.find("dialog", "Zkoušení")
        field = k.find("text", "Jméno", before_test)
        k.wait_for(lambda: k.is_focused(field), what="the focus in the name")
        k.type_text(STUDENT)
    k.key("Return")
    k.wait_gone("dialog", "Seznam úkolů")
    return k.main_window()


def answer(k, window, swapped_first):
    line = EntryLine(k, window)
    for count, (md, d) in enumerate(ENTRIES, start=1):
        k.find("label", "Otázka číslo %d/%d" % (count, len(ENTRIES)), window)
        if count == 1 and swapped_first:
            line.type_entry(d, md)  # a test counts it and goes on
        else:
            line.type_entry(md, d)


def end_of_test(k):
    k.find("dialog", "Přehled", timeout=30)
    k.key("Escape")
    k.wait_gone("dialog", "Přehled")

    def dialog():
        for d in k.find_all("dialog", "Kontira"):
            if "Výsledek testu" in [k.text(label) for label in k.find_all("label", None, d)]:
                return d
        return None
    k.wait_for(dialog, what="the end-of-test dialog")
    k.key("Escape")
    k.wait_for(lambda: not dialog(), what="the end-of-test dialog to close")


def contains_in_order(row, expected):
    """Every expected text stands in the row's cells, in this order (a text
    ending in "…" as the start of a cell)."""
    i = 0
    for cell in row:
        if i < len(expected):
            e = expected[i]
            if cell == e or (e.endswith("…") and cell.startswith(e[:-1])):
                i += 1
    return i == len(expected)


def scenario(k):
    k.add_task(TASK + ".txt", TASK_LINES, catalogue=True)

    # A test, and the program ends.
    k.start()
    window = open_as_journal(k, test=True)
    answer(k, window, swapped_first=True)
    end_of_test(k)
    k.close_task_list()
    k.quit()

    # Practice in a program started afresh, then Moje výsledky.
    k.start()
    window = open_as_journal(k, test=False)
    answer(k, window, swapped_first=False)
    k.find("dialog", "Přehled", timeout=30)
    k.key("Escape")
    k.wait_gone("dialog", "Přehled")
    _, text = k.message_box()
    if "Chcete procvičování opakovat?" not in text:
        raise e2e.E2EError("the end-of-practice question reads %r" % text)
    k.key("Escape")
    k.close_task_list()

    k.menu("Zobrazení", "Moje výsledky")
    dialog = k.find("dialog", "Moje výsledky")
    table = k.find("table", "Výsledky", dialog)
    columns = table.queryTable().nColumns

    def rows():
        cells = [k.text(c) for c in k.find_all("table cell", None, table, showing=False)]
        return [cells[i:i + columns] for i in range(0, len(cells), columns)]
    practice = [TASK, "Účetní zápisy", "Procvičování", "3 z 3…"]
    test = [STUDENT, TASK, "Účetní zápisy", "Test", "2 z 3…"]

    def listed():
        r = rows()
        return len(r) == 2 and contains_in_order(r[0], practice) and contains_in_order(r[1], test)
    k.wait_for(listed, what="both journal runs in Moje výsledky (it shows %r)" % rows())
    k.screenshot("moje-vysledky")
    k.click(k.find("push button", "Zavřít", root=dialog))
    k.wait_gone("dialog", "Moje výsledky")
    k.quit()


if __name__ == "__main__":
    e2e.run(scenario)
