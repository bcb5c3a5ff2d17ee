"""What a screen reader learns from the T-account board of "B Změny v rozvaze
na T účty", read from the accessibility tree as Orca reads it.

* Every question is announced: the notification "Otázka číslo q/N. <text>"
  shows anew with each question, and a screen reader listening on the bus
  gets that notification's event.
* Every T account describes itself with its name, both side totals and its
  balance ("Pokladna (211): MD 35.000, D 0, zůstatek 35.000"); its "+ MD" and
  "+ D" buttons, where the keyboard stands, say the same. The figures are
  computed here from the task file: the opening balances plus the postings.

The first questions are answered right with the keyboard, as a screen-reader
user does. A screenshot of the board after them is saved in the artifacts
folder."""

import os
import re

import pyatspi
from gi.repository import GLib

import kontira_e2e as e2e
from test_keyboard_t_accounts import KINDS, Board, board_order, start_practice

TASK_TITLE = "B Změny v rozvaze na T účty"
TASK_FILE = "ZmenyVRozvazeB.txt"
GROUP_TITLE = "II. Změny v rozvaze na T účty"
QUESTIONS_ANSWERED = 4
ANNOUNCEMENT = re.compile(r"^Otázka číslo \d+/\d+\. ")


def amount_text(value):
    """An amount as an account's description says it: dots between groups
    of three, a minus sign without a blank."""
    return ("-" if value < 0 else "") + "{:,}".format(abs(value)).replace(",", ".")


class Listener:
    """What a screen reader hears of the question announcements: the names of
    notifications that started showing or were renamed."""

    TYPES = ("object:state-changed:showing", "object:property-change:accessible-name")

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self._on_event, *self.TYPES)

    def _on_event(self, event):
        try:
            if event.source.getRole() not in (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_ALERT):
                return
            if event.type.startswith("object:state-changed") and not event.detail1:
                return
            name = event.any_data if isinstance(event.any_data, str) else event.source.name
            self.heard.append(name)
        except Exception:
            pass  # a widget that went away meanwhile

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return self.heard

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._on_event, *self.TYPES)


def scenario(k):
    task = e2e.read_task(os.path.join(k.otazky, TASK_FILE))
    kinds = {name: kind for kind in KINDS for name, _ in task[kind]}
    questions = task["Otázky"]
    n = len(questions)
    # Side totals, the opening balance on the side where the account grows.
    totals = {name: {True: 0, False: 0} for name in kinds}
    for kind in KINDS:
        for name, amount in task[kind]:
            grows_on_md = kind in ("Aktiva", "Náklady")
            totals[name][grows_on_md == (amount >= 0)] += abs(amount)

    def description(name):
        md, d = totals[name][True], totals[name][False]
        balance = md - d if kinds[name] in ("Aktiva", "Náklady") else d - md
        return "%s: MD %s, D %s, zůstatek %s" % (name, amount_text(md), amount_text(d),
                                                amount_text(balance))

    listener = Listener()
    try:
        k.start()
        start_practice(k, TASK_TITLE, GROUP_TITLE)
        window = k.main_window()
        order = board_order(task)
        board = Board(k, window, order)
        board.wait_focus()

        def announcement():
            for acc in k.find_all(None, ANNOUNCEMENT, window):
                if acc.getRole() in (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_ALERT):
                    return acc
            return None

        def check_descriptions(after):
            wanted = {name: description(name) for name in order}
            said = lambda: {name: {board.accounts[name].description,
                                   board.buttons[(name, True)].description,
                                   board.buttons[(name, False)].description}
                            for name in order}
            try:
                k.wait_for(lambda: said() == {name: {text} for name, text in wanted.items()},
                           what="every T account to describe itself right " + after)
            except e2e.E2EError:
                wrong = {name: texts for name, texts in said().items() if texts != {wanted[name]}}
                raise e2e.E2EError("after %s these T accounts say %r, expected %r"
                                   % (after, wrong, {name: wanted[name] for name in wrong}))

        check_descriptions("at the start")
        for number, question in enumerate(questions[:QUESTIONS_ANSWERED], start=1):
            expected = "Otázka číslo %d/%d. %s" % (number, n, question["text"])
            notification = k.wait_for(announcement, what="the question announcement")
            k.wait_for(lambda: notification.name == expected,
                       what="the announcement %r (it says %r)" % (expected, notification.name))
            k.wait_for(lambda: expected in listener.pump(),
                       what="a screen reader to hear %r (it heard %r)" % (expected, listener.heard))
            for account, amount in zip(question["accounts"], question["amounts"]):
                md = e2e.right_side_is_md(kinds, account, amount)
                board.press((account, md), "space")
                totals[account][md] += abs(amount)
                # Where the keyboard stands, the account's new figures are read.
                k.wait_for(lambda: board.buttons[(account, md)].description == description(account),
                           what="the focused button to say %r" % description(account))
            if number % 2 == 0:
                check_descriptions("question %d" % number)
        k.screenshot("board-after-postings")

        following = "Otázka číslo %d/%d. %s" % (QUESTIONS_ANSWERED + 1, n,
                                                questions[QUESTIONS_ANSWERED]["text"])
        k.wait_for(lambda: announcement().name == following, what="the announcement %r" % following)
        k.wait_for(lambda: following in listener.pump(), what="a screen reader to hear %r" % following)
        # One announcement for each question, in order, nothing else.
        heard = list(dict.fromkeys(listener.heard))
        wanted = ["Otázka číslo %d/%d. %s" % (i, n, q["text"])
                  for i, q in enumerate(questions[:QUESTIONS_ANSWERED + 1], start=1)]
        if heard != wanted:
            raise e2e.E2EError("the announcements heard: %r, expected %r" % (heard, wanted))
    finally:
        listener.close()


if __name__ == "__main__":
    e2e.run(scenario)
