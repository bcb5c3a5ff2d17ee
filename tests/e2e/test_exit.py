"""Start-up and exit: splash, main window, task list, "Soubor" > "Konec",
the about box once, exit code 0."""

import kontira_e2e as e2e


def scenario(k):
    k.start()
    k.task_list()
    k.screenshot("01-task-list")
    k.close_task_list()

    window = k.main_window()
    bar = k.find("menu bar", None, window)
    names = [item.name for item in e2e._children(bar)]
    if names[:2] != ["Soubor", "Nápověda"]:
        raise e2e.E2EError("menu bar holds %r" % names)
    k.screenshot("02-main-window")

    k.menu("Soubor", "Konec")
    about = k.find("dialog", "O aplikaci")
    k.screenshot("03-about-box")
    k.click(k.find("push button", "Zpět", root=about))
    k.expect_exit(0)


if __name__ == "__main__":
    e2e.run(scenario)
