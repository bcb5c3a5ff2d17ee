"""Every run is kept: two tests and a practice run of a user task on the
T-account board, then "Zobrazení" → "Moje výsledky" lists the three runs,
newest first, with their scores and marks, beside the charts of the tests'
success and of the rules broken.

* test 1: both questions right: 2 z 2 (100 %), mark 1;
* test 2: question 1 answered on the wrong side (the test moves on), question
  2 right: 1 z 2 (50 %), one mistake (Chyby), mark 3;
* practice: both right: 2 z 2 (100 %), no mark.

A screenshot of the window with its charts is saved in the artifacts folder."""

import kontira_e2e as e2e

TASK = "Banka"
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
    "Vklad hotovosti na účet 5 000 Kč.#Bankovní účty (221)#Pokladna (211)#5000#-5000#-",
]
USER_GROUP = "Uživatelské příklady"
STUDENT = "Jana Nováková"
# The right presses of each question: (account, "+ MD"?).
RIGHT = [[("Pokladna (211)", True), ("Bankovní účty (221)", False)],
         [("Bankovní účty (221)", True), ("Pokladna (211)", False)]]


def start(k, test, name=None):
    """Starts the task from the task list, as a test or for practice."""
    task_list = k.task_list()
    if not k.find_all("table cell", TASK, task_list):
        k.click(k.find("table cell", USER_GROUP, task_list))
        k.key("Right")
    k.click(k.find("table cell", TASK, task_list))
    button = k.find("push button", "Zkoušet" if test else "OK", root=task_list)
    k.wait_for(lambda: k.is_enabled(button), what="%s to be enabled" % button.name)
    k.click(button)
    if test:
        before_test = k.find("dialog", "Zkoušení")
        if name:
            field = k.find("text", "Jméno", root=before_test)
            k.click(field)
            k.type_text(name, into=field)
        k.click(k.find("push button", "Spustit test", root=before_test))
    k.wait_gone("dialog", "Seznam úkolů")
    window = k.main_window()
    k.find(None, "T účty", window)
    return window


def answer(k, window, wrong_first=False):
    for number, presses in enumerate(RIGHT, start=1):
        k.find("label", "Otázka číslo %d/2" % number, window)
        if number == 1 and wrong_first:
            account, md = presses[0]
            k.click(k.side_button(window, account, not md))
            continue
        for account, md in presses:
            k.click(k.side_button(window, account, md))


def finish_test(k):
    overview = k.find("dialog", "Přehled", timeout=30)
    k.click(k.find("push button", "Storno", root=overview))

    def end_of_test():
        for dialog in k.find_all("dialog", "Kontira"):
            if "Výsledek testu" in [k.text(label) for label in k.find_all("label", None, dialog)]:
                return dialog
        return None
    dialog = k.wait_for(end_of_test, what="the end-of-test dialog")
    k.click(k.find("push button", "Zavřít", root=dialog))


def scenario(k):
    k.add_task(TASK + ".txt", TASK_LINES, catalogue=True)
    k.start()

    window = start(k, test=True, name=STUDENT)
    answer(k, window)
    finish_test(k)

    window = start(k, test=True)  # the name is offered again
    answer(k, window, wrong_first=True)
    finish_test(k)

    window = start(k, test=False)
    answer(k, window)
    overview = k.find("dialog", "Přehled", timeout=30)
    k.click(k.find("push button", "Storno", root=overview))
    text = k.answer_message("Storno")
    if "Chcete vytisknout výsledek T účtů?" not in text:
        raise e2e.E2EError("end-of-practice question reads %r" % text)
    k.close_task_list()

    k.menu("Zobrazení", "Moje výsledky")
    dialog = k.find("dialog", "Moje výsledky")
    table = k.find("table", "Výsledky", dialog)
    k.find(None, "Úspěšnost v testech", dialog)
    k.find(None, "Chyby podle pravidel", dialog)

    # Správně, then Chyby (the wrong answers), then the mark.
    expected = [
        ["", TASK, "T účty", "Procvičování", "2 z 2 (100 %)", "0", ""],  # practice asks no name
        [STUDENT, TASK, "T účty", "Test", "1 z 2 (50 %)", "1", "3"],
        [STUDENT, TASK, "T účty", "Test", "2 z 2 (100 %)", "0", "1"],
    ]

    def rows():
        cells = [k.text(c) for c in k.find_all("table cell", None, table, showing=False)]
        # Eight columns, the date first: the rest is compared.
        return [cells[i + 1:i + 8] for i in range(0, len(cells), 8)]
    k.wait_for(lambda: rows() == expected,
               what="the three runs in Moje výsledky (it shows %r)" % rows())
    k.screenshot("moje-vysledky")
    k.click(k.find("push button", "Zavřít", root=dialog))
    k.wait_gone("dialog", "Moje výsledky")
    k.quit()


if __name__ == "__main__":
    e2e.run(scenario)
