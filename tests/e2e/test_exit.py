"""Start-up and exit: splash, task list, main window, "Soubor" > "Konec", the
about box once, exit code 0. And a program folder without Otazky, or without
the control library: a message, then a non-zero exit code."""

import os
import shutil

import kontira_e2e as e2e


def konec(k):
    k.start()
    k.task_list()
    k.screenshot("01-task-list")
    k.close_task_list()

    window = k.main_window()
    bar = k.find("menu bar", None, window)
    names = [item.name for item in e2e._children(bar)]
    if names[:3] != ["Soubor", "Zobrazení", "Nápověda"]:
        raise e2e.E2EError("menu bar holds %r" % names)
    k.screenshot("02-main-window")

    k.menu("Soubor", "Konec")
    about = k.find("dialog", "O aplikaci")
    k.screenshot("03-about-box")
    k.click(k.find("push button", "Zpět", root=about))
    k.expect_exit(0)


def missing_tasks(k):
    shutil.rmtree(k.otazky)
    k.start()
    box, text = k.message_box()
    if "Otazky" not in text:
        raise e2e.E2EError("the message does not name Otazky: %r" % text)
    k.screenshot("missing-otazky")
    k.click(k.find("push button", "OK", root=box))
    code = k.wait_exit()
    if code == 0:
        raise e2e.E2EError("exit code 0 without Otazky")


def missing_library(k):
    for name in os.listdir(k.folder):
        if name.startswith("libRava"):
            os.remove(os.path.join(k.folder, name))
    k.start()
    box, text = k.message_box(timeout=30)
    if "Rava" not in text:
        raise e2e.E2EError("the message does not name the control library: %r" % text)
    k.screenshot("missing-library")
    k.click(k.find("push button", "OK", root=box))
    if k.wait_exit() == 0:
        raise e2e.E2EError("exit code 0 without the control library")


if __name__ == "__main__":
    e2e.run(konec, missing_tasks, missing_library)
