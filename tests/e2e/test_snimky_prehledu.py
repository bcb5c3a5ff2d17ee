"""Pictures of what a teacher checked, for a human to look at: the task list
with the line under it, the T-account board with its marks (PS, Obrat, KZ),
the results overview of a test with mistakes on its closing balance sheet,
its mistakes and its trial balance, at 100 % and (reopened from "Moje
výsledky") at 200 %, and the worksheet's page of empty T accounts in the
print preview, whose zoom reads in Czech. CTest runs it at 1024 × 768 and at
1920 × 1080.

The task has long names, each with its account number: the overview opens
with the room the screen gives it, every tab's title whole."""

import os
import re

import kontira_e2e as e2e

TASK = "Dlouhé názvy účtů"
STUDENT = "Jana Nováková"
LINES = [
    "Typ", "T účty",
    "Aktiva",
    "Pokladna (211)#20000#",
    "Bankovní účty (221)#300000#",
    "Odběratelé (311)#45000#",
    "Poskytnuté provozní zálohy na dodávky materiálu (314)#12000#",
    "Materiál na skladě (112)#30000#",
    "Pasiva",
    "Základní kapitál (411)#250000#",
    "Krátkodobé bankovní úvěry (231)#100000#",
    "Nerozdělený zisk minulých let (428)#57000#",
    "Výnosy",
    "Tržby z prodeje vlastních výrobků a služeb (601)#0#",
    "Náklady",
    "Spotřeba materiálu a energie ve výrobě (501)#0#",
    "Otázky",
    "Výběr z banky do pokladny 10 000 Kč.#Pokladna (211)#Bankovní účty (221)#10000#-10000#"
    "Peníze v pokladně přibývají, na účtu ubývají.",
    "Odběratel zaplatil fakturu 15 000 Kč na účet.#Bankovní účty (221)#Odběratelé (311)#15000#"
    "-15000#Peníze na účtu přibývají, pohledávka zaniká.",
    "Splátka úvěru z účtu 20 000 Kč.#Krátkodobé bankovní úvěry (231)#Bankovní účty (221)#"
    "-20000#-20000#Dluh i peníze ubývají.",
    "Spotřeba materiálu ve výrobě 8 000 Kč.#Spotřeba materiálu a energie ve výrobě (501)#"
    "Materiál na skladě (112)#8000#-8000#Náklad roste, materiálu ubývá.",
    "Tržba za výrobky na účet 30 000 Kč.#Bankovní účty (221)#"
    "Tržby z prodeje vlastních výrobků a služeb (601)#30000#30000#Peníze i výnos přibývají.",
]
TABS = ["Rozvaha k 1.1", "Rozvaha k 31. 12.", "Výkaz zisku a ztrát k 31. 12.", "Chyby",
        "Deník", "Obratová předvaha"]


def select_task(k, task_list):
    if not k.find_all("table cell", TASK, task_list):
        k.click(k.find("table cell", "Uživatelské příklady", task_list))
        k.key("Right")
    k.click(k.find("table cell", TASK, task_list))
    questions = len([line for line in LINES[LINES.index("Otázky") + 1:]])
    return k.find("label", "T účty, %d účetních případů" % questions, task_list)


def overview_pictures(k, overview, zoom):
    for tab in TABS:
        k.find("page tab", tab, overview)
    for tab, tree, picture in (("Rozvaha k 31. 12.", "Aktiva k 31. 12.", "konec"),
                               ("Chyby", "Chyby", "chyby"),
                               ("Obratová předvaha", "Obratová předvaha", "predvaha")):
        k.click(k.find("page tab", tab, overview))
        k.find("tree", tree, overview)  # its page shown
        k.screenshot("prehled-%s-%d" % (picture, zoom))
    k.click(k.find("push button", "Storno", root=overview))
    k.wait_gone("dialog", "Přehled")


def run_test(k):
    """A test on the board, its second question answered wrong."""
    task = e2e.read_task(os.path.join(k.user_tasks, TASK + ".txt"))
    kinds = {name: kind for kind in ("Aktiva", "Pasiva", "Výnosy", "Náklady")
             for name, _ in task[kind]}
    questions = task["Otázky"]
    task_list = k.task_list()
    select_task(k, task_list)
    k.screenshot("seznam-uloh-100")
    k.click(k.find("push button", "Zkoušet", root=task_list))
    before_test = k.find("dialog", "Zkoušení")
    name_field = k.find("text", "Jméno", root=before_test)
    k.click(name_field)
    k.type_text(STUDENT, into=name_field)
    k.click(k.find("push button", "Spustit test", root=before_test))
    k.wait_gone("dialog", "Seznam úkolů")

    window = k.main_window()
    n = len(questions)
    for number, question in enumerate(questions, start=1):
        k.find("label", "Otázka číslo %d/%d" % (number, n), window)
        if number == n:
            k.screenshot("tabule-100")
        accounts, amounts = question["accounts"], question["amounts"]
        if number == 2:
            # The bank on the wrong side: a mistake, the next question follows.
            k.click(k.side_button(window, accounts[0],
                                  not e2e.right_side_is_md(kinds, accounts[0], amounts[0])))
        else:
            for account, amount in zip(accounts, amounts):
                k.click(k.side_button(window, account,
                                      e2e.right_side_is_md(kinds, account, amount)))
    overview_pictures(k, k.find("dialog", "Přehled", timeout=30), 100)

    def end_of_test():
        for dialog in k.find_all("dialog", "Kontira"):
            if "Výsledek testu" in [k.text(label) for label in k.find_all("label", None, dialog)]:
                return dialog
        return None
    dialog = k.wait_for(end_of_test, what="the end-of-test dialog")
    k.click(k.find("push button", "Zavřít", root=dialog))


def worksheet(k):
    """The worksheet's last page, its empty T accounts, in the preview."""
    task_list = k.task_list()
    select_task(k, task_list)
    k.click(k.find("push button", "Tisk zadání", task_list))
    preview = k.find("dialog", "Pracovní list", timeout=30)
    # The zoom box is named by what it shows: a decimal comma, a blank, "%".
    k.find("combo box", re.compile(r"^\d+,\d %$"), preview)
    k.click(k.find("push button", "Poslední strana", preview))
    k.screenshot("pracovni-list-tucty")
    k.key("Escape")
    k.wait_gone("dialog", "Pracovní list")
    k.close_task_list()


def at_200(k):
    """The same test's overview at 200 %, reopened from Moje výsledky; the
    task list at 200 %."""
    for _ in range(4):
        k.menu("Zobrazení", "Zvětšit")
    k.menu("Zobrazení", "Moje výsledky")
    results = k.find("dialog", "Moje výsledky")
    k.screenshot("moje-vysledky-200")
    k.click(k.find("push button", "Otevřít přehled", root=results))
    overview_pictures(k, k.find("dialog", "Přehled", timeout=30), 200)
    k.click(k.find("push button", "Zavřít", root=results))
    k.wait_gone("dialog", "Moje výsledky")
    k.menu("Soubor", "Návrat do menu")
    task_list = k.task_list()
    select_task(k, task_list)
    k.screenshot("seznam-uloh-200")
    k.close_task_list()


def scenario(k):
    k.add_task(TASK + ".txt", LINES, catalogue=True)
    k.start()
    run_test(k)
    worksheet(k)
    at_200(k)
    k.quit()


if __name__ == "__main__":
    e2e.run(scenario)
