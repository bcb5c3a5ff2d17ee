"""A teacher writes a new task: "Soubor" > "Import dat" > "Vytvořit novou úlohu",
a Czech name typed in, "Uložit"; the task list then offers the task among the
user tasks, and the file and the catalogue in the user's data folder hold it."""

import os

import kontira_e2e as e2e

NAME = "Úloha žáka"


def new_task(k):
    k.start()
    k.close_task_list()
    k.menu("Soubor", "Import dat", "Vytvořit novou úlohu")
    dialog = k.find("dialog", "Vytvořit novou úlohu")
    name_field = k.find("text", "Název úlohy", root=dialog)
    k.click(name_field)
    k.type_text(NAME, into=name_field)
    if k.text(name_field) != NAME:
        raise e2e.E2EError("the name field holds %r" % k.text(name_field))
    k.screenshot("01-new-task")
    k.click(k.find("push button", "Uložit", root=dialog))

    task_list = k.task_list()
    # The list shows the rows of expanded groups only: open the group first.
    k.click(k.find("table cell", "Uživatelské příklady", root=task_list))
    k.key("Right")
    k.find("table cell", NAME, root=task_list)
    k.screenshot("02-task-list")
    path = os.path.join(k.user_tasks, NAME + ".txt")
    if not os.path.isfile(path):
        raise e2e.E2EError("no task file %s" % path)
    with open(path, "rb") as f:
        if not f.read().startswith(b"Typ\r\n"):
            raise e2e.E2EError("the task file is not Windows-1250 text with CR LF")
    if k.read_catalogue() != [NAME]:
        raise e2e.E2EError("catalogue holds %r" % k.read_catalogue())

    k.click(k.find("push button", "Storno", root=task_list))
    k.menu("Soubor", "Konec")
    k.click(k.find("push button", "Zpět", root=k.find("dialog", "O aplikaci")))
    k.expect_exit(0)


if __name__ == "__main__":
    e2e.run(new_task)
