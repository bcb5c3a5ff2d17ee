"""A test run of "A Využití účtu Výsledek hospodaření" on the T-account board:
every question answered by pressing "+ MD" or "+ D" on the T accounts, one
of them wrongly (the test moves on at once), then the results overview with
the profit, the end-of-test dialog counting the one wrong answer, and back
to the task list.

Screenshots of the board mid-run, of the overview's profit-and-loss page and
of the end-of-test dialog are saved in the artifacts folder."""

import os

import kontira_e2e as e2e

TASK_TITLE = "A Využití účtu Výsledek hospodaření"
TASK_FILE = "RozAVyslA.txt"
GROUP_TITLE = "III. Rozvahové a výsledkové účty"
WRONG_QUESTION = 3


def scenario(k):
    task = e2e.read_task(os.path.join(k.otazky, TASK_FILE))
    kinds = {name: kind for kind in ("Aktiva", "Pasiva", "Výnosy", "Náklady") for name, _ in task[kind]}
    questions = task["Otázky"]
    n = len(questions)
    k.start()

    task_list = k.task_list()
    # The task sits in the group "III. Rozvahové a výsledkové účty": open it.
    k.click(k.find("table cell", GROUP_TITLE, root=task_list))
    k.key("Right")
    k.click(k.find(None, TASK_TITLE, root=task_list))
    k.click(k.find("push button", "Zkoušet", root=task_list))
    before_test = k.find("dialog", "Zkoušení")
    k.click(k.find("push button", "Spustit test", root=before_test))
    # No name: the test starts once the student says so.
    k.answer_message("Ano")
    k.wait_gone("dialog", "Seznam úkolů")

    window = k.main_window()
    k.find(None, "T účty", window)
    revenues = costs = 0
    for number, question in enumerate(questions, start=1):
        k.find("label", "Otázka číslo %d/%d" % (number, n), window)
        k.find("label", question["text"], window)
        if number == WRONG_QUESTION:
            # The first account's other side: counted, and the next question follows.
            account, amount = question["accounts"][0], question["amounts"][0]
            k.click(k.side_button(window, account, not e2e.right_side_is_md(kinds, account, amount)))
            if number < n:
                k.find("label", "Otázka číslo %d/%d" % (number + 1, n), window)
            continue
        for account, amount in zip(question["accounts"], question["amounts"]):
            k.click(k.side_button(window, account, e2e.right_side_is_md(kinds, account, amount)))
            if kinds[account] == "Výnosy":
                revenues += amount
            elif kinds[account] == "Náklady":
                costs += amount
        if number == n // 2:
            k.screenshot("board-mid-run")

    overview = k.find("dialog", "Přehled", timeout=30)
    k.click(k.find("page tab", "Výkaz zisku a ztrát k 31. 12.", overview))
    profit = e2e.shown(revenues - costs)
    k.wait_for(lambda: k.find_all("table cell", "Zisk", overview) and k.find_all("table cell", profit, overview),
               what="the profit %s in the overview" % profit)
    k.screenshot("overview-profit")
    k.click(k.find("push button", "Storno", root=overview))

    def end_of_test():
        for dialog in k.find_all("dialog", "Kontira"):
            texts = [k.text(label) for label in k.find_all("label", None, dialog)]
            if "Výsledek testu" in texts:
                return dialog, texts
        return None
    dialog, texts = k.wait_for(end_of_test, what="the end-of-test dialog")
    for expected in ("Chybně zodpovězeno:", "1", str(n), str(n - 1)):
        if expected not in texts:
            raise e2e.E2EError("the end-of-test dialog lacks %r: %r" % (expected, texts))
    k.screenshot("end-of-test")
    k.click(k.find("push button", "Zavřít", root=dialog))

    # The board closes and the task list opens again.
    k.close_task_list()
    k.wait_gone(None, "T účty")
    k.quit()


if __name__ == "__main__":
    e2e.run(scenario)
