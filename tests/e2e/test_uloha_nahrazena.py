"""A task file replaced on disk during a practice run: a second copy of the
program saving it, or a teacher replacing it in a shared folder. The run goes
on with the task as it started, and its results overview shows the books the
run started with and what the student posted to them. The next start of the
task runs the new file."""

import os

import kontira_e2e as e2e
from test_balance_sheet import total_next_to
from test_keyboard_balance_sheet import go_to_item

TASK = "Nahrazena"
FIRST = [
    "Typ", "Změny v rozvaze",
    "Aktiva", "Pokladna (211)#5000#", "Bankovní účty (221)#15000#",
    "Pasiva", "Základní kapitál (411)#20000#",
    "Výnosy", "Náklady", "Otázky",
    "Výběr z bankovního účtu do pokladny#Pokladna (211)#Bankovní účty (221)#3000#-3000#"
    "Peníze v pokladně přibývají, na bankovním účtu ubývají.",
    "Vklad společníka na bankovní účet#Bankovní účty (221)#Základní kapitál (411)#2000#2000#"
    "Peníze na účtu i kapitál rostou.",
]
SECOND = [
    "Typ", "Změny v rozvaze",
    "Aktiva", "Pokladna (211)#9000#", "Bankovní účty (221)#1000#",
    "Pasiva", "Základní kapitál (411)#10000#",
    "Výnosy", "Náklady", "Otázky",
    "Odvod hotovosti na bankovní účet#Bankovní účty (221)#Pokladna (211)#500#-500#"
    "Peníze na účtu přibývají, v pokladně ubývají.",
]


def start_practice(k):
    return k.start_user_task(TASK)


def answer(k, window, task, number):
    question = task["Otázky"][number - 1]
    k.find("label", "Otázka číslo %d/%d" % (number, len(task["Otázky"])), window)
    for account, amount in zip(question["accounts"], question["amounts"]):
        list_name = "Aktiva" if account in dict(task["Aktiva"]) else "Pasiva"
        go_to_item(k, window, list_name, account)
        k.key("Return")
        k.find("dialog", "Otázka?")
        k.key("minus" if amount < 0 else "plus")
        k.wait_gone("dialog", "Otázka?")


def scenario(k):
    path = k.add_task(TASK + ".txt", FIRST, catalogue=True)
    task = e2e.read_task(path)
    k.start()

    window = start_practice(k)
    if total_next_to(k, "Celkem aktiva:", window) != e2e.shown(20000):
        raise e2e.E2EError("the opening assets of the first file")
    answer(k, window, task, 1)
    # The file changes under the running exercise.
    k.add_task(TASK + ".txt", SECOND)
    answer(k, window, task, 2)

    overview = k.find("dialog", "Přehled")
    expected = {"Rozvaha k 1.1": (e2e.shown(20000), e2e.shown(20000)),
                "Rozvaha k 31. 12.": (e2e.shown(22000), e2e.shown(22000))}
    for name, wanted in expected.items():
        k.click(k.find("page tab", name, overview))
        k.wait_for(lambda: (total_next_to(k, "Celkem aktiva:", overview),
                            total_next_to(k, "Celkem pasiva:", overview)) == wanted,
                   what="totals %r on page %r" % (wanted, name))
    k.screenshot("overview-of-the-run-as-started")
    k.click(k.find("push button", "Storno", root=overview))
    k.answer_message("Storno")

    # The next start, from the task list that opens again, loads the file as
    # it is now.
    window = start_practice(k)
    k.find("label", "Otázka číslo 1/1", window)
    k.wait_for(lambda: total_next_to(k, "Celkem aktiva:", window) == e2e.shown(10000),
               what="the opening assets of the new file")
    k.menu("Soubor", "Návrat do menu")
    k.answer_message("Ano")
    k.close_task_list()
    k.quit()


if __name__ == "__main__":
    e2e.run(scenario)
