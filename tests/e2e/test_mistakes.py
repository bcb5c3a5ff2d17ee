"""A test run of "A Využití účtu Výsledek hospodaření" on the T-account board
with two wrong answers that break different rules, and what the student then
learns from the results overview:

* question 1 (a cost of 25 000 with the material it uses): "+ D" on the cost
  breaks "Náklady se zapisují na stranu MD"; the test moves on, nothing posted;
* question 3 (a cash sale of services, 18 000): the cash is posted right, then
  "+ MD" on the revenue breaks "Výnosy se zapisují na stranu D", leaving a
  half-posted transaction;
* every other question is answered right.

The page "Chyby" lists both mistakes and the rules, the page "Deník" the
transactions posted (question 3 with one side only, question 1 not at all),
and the closing balance sheet shows the correct balances beside the student's,
marks the rows that differ for a screen reader, and says the student's books
are 18 000 off. The end-of-test dialog names the student given before the
test and offers the printout.

Hand-computed figures (task RozAVyslA.txt): the material ends at 75 000 instead
of 50 000 (question 1 never posted); the profit is 80 000 instead of 73 000
(revenues 160 000 instead of 178 000, costs 80 000 instead of 105 000); the
assets exceed the liabilities and the profit by the 18 000 of cash whose
revenue was never posted.

Screenshots of the pre-test dialog, the three pages, the end-of-test dialog
and the print preview are saved in the artifacts folder."""

import os
import re

import kontira_e2e as e2e

TASK_TITLE = "A Využití účtu Výsledek hospodaření"
TASK_FILE = "RozAVyslA.txt"
GROUP_TITLE = "III. Rozvahové a výsledkové účty"
STUDENT = "Jana Nováková"
DIFFERS = "liší se od správného zůstatku"


def scenario(k):
    task = e2e.read_task(os.path.join(k.otazky, TASK_FILE))
    kinds = {name: kind for kind in ("Aktiva", "Pasiva", "Výnosy", "Náklady")
             for name, _ in task[kind]}
    questions = task["Otázky"]
    n = len(questions)
    k.start()

    task_list = k.task_list()
    k.click(k.find("table cell", GROUP_TITLE, root=task_list))
    k.key("Right")
    k.click(k.find(None, TASK_TITLE, root=task_list))
    k.click(k.find("push button", "Zkoušet", root=task_list))
    before_test = k.find("dialog", "Zkoušení")
    name_field = k.find("text", "Jméno", root=before_test)
    k.click(name_field)
    k.type_text(STUDENT, into=name_field)
    k.screenshot("before-test-name")
    k.click(k.find("push button", "Spustit test", root=before_test))
    k.wait_gone("dialog", "Seznam úkolů")

    window = k.main_window()
    k.find(None, "T účty", window)

    def press(account, md):
        k.click(k.side_button(window, account, md))

    for number, question in enumerate(questions, start=1):
        k.find("label", "Otázka číslo %d/%d" % (number, n), window)
        accounts, amounts = question["accounts"], question["amounts"]
        if number == 1:
            # The cost on the credit side: counted, the next question follows.
            press(accounts[0], md=False)
        elif number == 3:
            press(accounts[0], e2e.right_side_is_md(kinds, accounts[0], amounts[0]))
            press(accounts[1], md=True)  # the revenue on the debit side
        else:
            for account, amount in zip(accounts, amounts):
                press(account, e2e.right_side_is_md(kinds, account, amount))
        if number < n:
            k.find("label", "Otázka číslo %d/%d" % (number + 1, n), window)

    overview = k.find("dialog", "Přehled", timeout=30)

    # The mistakes, in order, with the rules broken.
    k.click(k.find("page tab", "Chyby", overview))
    mistakes = k.find("tree", "Chyby", overview)
    # Every row's cells, scrolled into view or not.
    # Amounts are kept on one line by no-break characters; compared as read.
    plain = lambda text: text.replace("\u00a0", " ").replace("\u2060", "")
    cells = lambda tree: [plain(k.text(c))
                          for c in k.find_all("table cell", None, tree, showing=False)]
    expected_mistakes = [
        "1. " + questions[0]["text"], "Spotřeba materiálu (501): + D",
        "Spotřeba materiálu (501): + MD", "Náklady se zapisují na stranu MD",
        "3. " + questions[2]["text"], "Tržby z prodeje služeb (602): + MD",
        "Tržby z prodeje služeb (602): + D", "Výnosy se zapisují na stranu D",
    ]
    k.wait_for(lambda: cells(mistakes) == expected_mistakes,
               what="the two mistakes in the list Chyby (it shows %r)" % cells(mistakes))
    by_rule = k.find("tree", "Chyby podle pravidel", overview)
    k.wait_for(lambda: cells(by_rule) == ["Náklady se zapisují na stranu MD", "1",
                                          "Výnosy se zapisují na stranu D", "1"],
               what="the mistakes by rule (it shows %r)" % cells(by_rule))
    k.screenshot("overview-mistakes")

    # The journal: question 1 never posted, question 3 with its debit only.
    k.click(k.find("page tab", "Deník", overview))
    journal = k.find("tree", "Deník", overview)
    entries = k.wait_for(lambda: cells(journal), what="the journal's rows")
    # Each row: the question, MD, D, the amount.
    rows = [entries[i:i + 4] for i in range(0, len(entries), 4)]
    if len(rows) != n - 1 or any(len(r) != 4 for r in rows):
        raise e2e.E2EError("the journal should list %d transactions: %r" % (n - 1, rows))
    for wanted in (["2. " + questions[1]["text"], "Odběratelé (311)",
                    "Tržby za vlastní výrobky (601)", "90.000"],
                   ["3. " + questions[2]["text"], "Pokladna (211)", "(nezaúčtováno)", "18.000"]):
        if wanted not in rows:
            raise e2e.E2EError("the journal lacks %r: %r" % (wanted, rows))
    if not any(r[1:] == ["Materiál na skladě (112)", "Dodavatelé (321)", "15.000"] for r in rows):
        raise e2e.E2EError("the journal lacks the purchase of material: %r" % rows)
    if any(e.startswith("1. ") for e in entries):
        raise e2e.E2EError("question 1 was never posted, yet it is in the journal: %r" % entries)
    k.screenshot("overview-journal")

    # The closing balance sheet beside the correct one.
    k.click(k.find("page tab", "Rozvaha k 31. 12.", overview))
    assets = k.find("tree", "Aktiva k 31. 12.", overview)
    liabilities = k.find("tree", "Pasiva k 31. 12.", overview)
    k.find("table cell", "Materiál na skladě (112), " + DIFFERS, assets)
    k.find("table cell", "Zisk, " + DIFFERS, liabilities)
    k.find("table cell", "Pokladna (211)", assets)  # the same in both books: not marked
    for tree, figures in ((assets, ("75.000", "50.000")), (liabilities, ("80.000", "73.000"))):
        shown = cells(tree)
        if not all(f in shown for f in figures):
            raise e2e.E2EError("the closing list lacks %r: %r" % (figures, shown))
    k.find("label", "Vaše konečná rozvaha není vyrovnaná: aktiva jsou o 18.000 vyšší než pasiva.",
           overview)
    k.screenshot("overview-closing")
    k.click(k.find("push button", "Storno", root=overview))

    def end_of_test():
        for dialog in k.find_all("dialog", "Kontira"):
            texts = [k.text(label) for label in k.find_all("label", None, dialog)]
            if "Výsledek testu" in texts:
                return dialog, texts
        return None
    dialog, texts = k.wait_for(end_of_test, what="the end-of-test dialog")
    for expected in ("Jméno:", STUDENT, "Chybně zodpovězeno:", "2"):
        if expected not in texts:
            raise e2e.E2EError("the end-of-test dialog lacks %r: %r" % (expected, texts))
    k.screenshot("end-of-test")

    # The printout's preview, closed again without printing.
    k.click(k.find("push button", "Tisk", root=dialog))
    preview = k.find("dialog", re.compile(r"^Výsledek testu"), timeout=30)
    k.screenshot("print-preview")
    k.key("Escape")
    k.wait_gone("dialog", re.compile(r"^Výsledek testu"))
    k.click(k.find("push button", "Zavřít", root=dialog))

    k.close_task_list()
    k.quit()


if __name__ == "__main__":
    e2e.run(scenario)
