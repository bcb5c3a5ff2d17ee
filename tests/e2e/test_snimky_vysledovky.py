"""Pictures of the profit-and-loss page after a loss, for a human to look at:
a small task answered in the journal exercise, its overview opened on
"Výkaz zisku a ztrát k 31. 12.", at 100 % and 200 % (and at 300 % on a
large screen); then the zoomed task list and the task's worksheet in the
print preview. CTest runs it at 1024 × 768 and at 1920 × 1080."""

import re
import subprocess

import kontira_e2e as e2e
from test_keyboard_balance_sheet import select_in_task_list
from test_ucetni_zapisy import (KINDS, EntryLine, focus_on_entry, go_to_page, right_entry,
                                start_as_journal)

TASK = "Ztráta v prvním měsíci"
LINES = [
    "Typ", "T účty",
    "Aktiva", "Pokladna (211)#20000#", "Bankovní účty (221)#50000#",
    "Pasiva", "Základní kapitál (411)#70000#",
    "Výnosy", "Tržby z prodeje služeb (602)#0#",
    "Náklady", "Spotřeba energie (502)#0#",
    "Otázky",
    "Tržba v hotovosti za drobnou opravu 400 Kč.#Pokladna (211)#Tržby z prodeje služeb (602)"
    "#400#400#Peníze v pokladně přibývají, tržba je výnos.",
    "Faktura za elektřinu zaplacena z bankovního účtu 9 700 Kč.#Spotřeba energie (502)"
    "#Bankovní účty (221)#9700#-9700#Energie je náklad, peněz na účtu ubývá.",
]
PAGE = "Výkaz zisku a ztrát k 31. 12."
SUMMARY = "Výnosy celkem %s, náklady celkem %s, ztráta %s" % (
    e2e.shown(400), e2e.shown(9700), e2e.shown(9300))


def screen_width():
    out = subprocess.run(["xdpyinfo"], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"dimensions:\s+(\d+)x", out).group(1))


def answer_all(k, task, kinds):
    window = k.main_window()
    line = EntryLine(k, window)
    focus_on_entry(k, line.md, "MD at the start")
    questions = task["Otázky"]
    for count, question in enumerate(questions, start=1):
        k.find("label", "Otázka číslo %d/%d" % (count, len(questions)), window)
        line.type_entry(*right_entry(kinds, question))
    overview = k.find("dialog", "Přehled", timeout=30)
    go_to_page(k, overview, PAGE)
    k.find("label", SUMMARY, overview)
    return overview


def scenario(k):
    task = e2e.read_task(k.add_task(TASK + ".txt", LINES, catalogue=True))
    kinds = {name: kind for kind in KINDS for name, _ in task[kind]}
    k.start()
    start_as_journal(k, "Uživatelské příklady", TASK)

    zooms = [100, 200] + ([300] if screen_width() >= 1920 else [])
    for i, zoom in enumerate(zooms):
        if i:
            # Practice again, zoomed a step of 25 % per key further.
            k.key("Return")
            k.wait_for(lambda: not k.find_all("alert", "Kontira") and not k.find_all("dialog", "Kontira"),
                       what="the question answered")
            focus_on_entry(k, EntryLine(k, k.main_window()).md, "MD after the restart")
            for _ in range((zoom - zooms[i - 1]) // 25):
                k.key("ctrl+plus")
        overview = answer_all(k, task, kinds)
        k.screenshot("vysledovka-%d" % zoom)
        k.key("Escape")
        k.wait_gone("dialog", "Přehled")
        box, text = k.message_box()
        if "Chcete procvičování opakovat?" not in text:
            raise e2e.E2EError("the end-of-practice question reads %r" % text)
    k.key("Escape")  # no repeat: back to the task list
    # The task list follows the zoom; its worksheet, as the preview shows it.
    task_list = k.task_list()
    k.screenshot("seznam-uloh-%d" % zooms[-1])
    select_in_task_list(k, task_list, TASK)
    k.click(k.find("push button", "Tisk zadání", task_list))
    preview = k.find("dialog", "Pracovní list", timeout=30)
    k.screenshot("pracovni-list")
    k.key("Escape")
    k.wait_gone("dialog", "Pracovní list")
    k.close_task_list()
    k.quit()


if __name__ == "__main__":
    e2e.run(scenario)
