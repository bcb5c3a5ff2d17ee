"""Pictures of the exercise "Účetní zápisy" for a human to look at: a few
entries posted, at 100 % and zoomed to 200 %, on the screen the scenario is
given (CTest runs it at 1024 × 768 and at 1920 × 1080)."""

import os

import kontira_e2e as e2e
from test_ucetni_zapisy import (KINDS, PRACTICE_FILE, PRACTICE_GROUP, PRACTICE_TITLE, EntryLine,
                                focus_on_entry, right_entry, start_as_journal)


def scenario(k):
    task = e2e.read_task(os.path.join(k.otazky, PRACTICE_FILE))
    kinds = {name: kind for kind in KINDS for name, _ in task[kind]}
    k.start()
    start_as_journal(k, PRACTICE_GROUP, PRACTICE_TITLE)
    window = k.main_window()
    line = EntryLine(k, window)
    focus_on_entry(k, line.md, "MD at the start")
    questions = task["Otázky"]
    for count, question in enumerate(questions[:3], start=1):
        k.find("label", "Otázka číslo %d/%d" % (count, len(questions)), window)
        line.type_entry(*right_entry(kinds, question))
        line.wait_rows(count)
    k.find("label", "Otázka číslo 4/%d" % len(questions), window)
    k.screenshot("zapisy-100")
    for _ in range(4):  # 125, 150, 175, 200 %
        k.key("ctrl+plus")
    k.screenshot("zapisy-200")
    k.leave_and_quit()


if __name__ == "__main__":
    e2e.run(scenario)
