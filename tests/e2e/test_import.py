"""Import and deletion of a user task: "Import dat" > "Ze souboru ...", a task
file from a folder outside the program, its node under "Uživatelské příklady",
"Vymazat", and the user's Otazky and catalogue afterwards (in the user's data
folder; nothing goes beside the program)."""

import os
import tempfile

import kontira_e2e as e2e

TASK_NAME = "Moje_uloha"
TASK_LINES = [
    "Typ",
    "Změny v rozvaze",
    "Aktiva",
    "Pokladna (211)#5000#",
    "Bankovní účty (221)#15000#",
    "Pasiva",
    "Základní kapitál (411)#20000#",
    "Výnosy",
    "Náklady",
    "Otázky",
    "Výběr z bankovního účtu do pokladny 3 000 Kč.#Pokladna (211)#Bankovní účty (221)#3000#-3000#"
    "Peníze v pokladně přibývají, na bankovním účtu ubývají.",
]


def write_task(folder):
    path = os.path.join(folder, TASK_NAME + ".txt")
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in TASK_LINES).encode("cp1250"))
    return path


def choose_file(k, path):
    """Types the path into the file-open dialog and opens it."""
    dialog = k.find("dialog", "Otevřít", timeout=20)
    k.screenshot("02-file-dialog")
    fields = [f for f in k.find_all("text", None, dialog) if k.is_enabled(f)]
    if not fields:
        raise e2e.E2EError("the file dialog has no file name field\n" + k.dump(dialog))
    k.click(fields[-1])
    k.key("ctrl+a")
    k.type_text(path)
    k.key("Return")

    def closed():
        if not k.find_all("dialog", "Otevřít"):
            return True
        k.key("Return")  # the first Return may only have taken a completion
        return False
    k.wait_for(closed, 15, "the file dialog to close")


def user_group(k, task_list):
    return k.find(None, "Uživatelské příklady", root=task_list)


def scenario(k):
    source = tempfile.mkdtemp(prefix="kontira-import-")
    task_path = write_task(source)

    k.start()
    k.close_task_list()
    k.menu("Soubor", "Import dat", "Ze souboru ...")
    choose_file(k, task_path)

    # The import copies the file, lists it and opens the task list.
    task_list = k.task_list()
    copied = os.path.join(k.user_tasks, TASK_NAME + ".txt")
    with open(copied, "rb") as f, open(task_path, "rb") as g:
        if f.read() != g.read():
            raise e2e.E2EError("the task file in the user's Otazky differs from the imported one")
    if os.path.exists(os.path.join(k.otazky, TASK_NAME + ".txt")):
        raise e2e.E2EError("the import wrote beside the program")
    if k.read_catalogue() != [TASK_NAME]:
        raise e2e.E2EError("catalogue after the import: %r" % k.read_catalogue())

    group = user_group(k, task_list)
    k.click(group)
    k.key("Right")  # open the group
    node = k.find(None, TASK_NAME, root=task_list)
    k.click(node)
    delete = k.find("push button", "Vymazat", root=task_list)
    k.wait_for(lambda: k.is_enabled(delete), 10, "Vymazat to be enabled")
    k.screenshot("03-user-task-selected")
    k.click(delete)

    question = k.answer_message("OK")
    if "Opravdu chcete smazat cvičení " + TASK_NAME + "?" not in question:
        raise e2e.E2EError("unexpected question: %r" % question)

    k.wait_gone(None, "Uživatelské příklady", root=task_list)
    k.screenshot("04-after-delete")
    if os.path.exists(copied):
        raise e2e.E2EError("the task file is still in the user's Otazky")
    if k.read_catalogue() != []:
        raise e2e.E2EError("catalogue after the deletion: %r" % k.read_catalogue())
    if not os.path.exists(task_path):
        raise e2e.E2EError("the user's own file was touched")
    for built_in in ("ZmenyVRozvazeA.txt", "ZmenyVRozvazeB.txt", "RozAVyslA.txt"):
        if not os.path.exists(os.path.join(k.otazky, built_in)):
            raise e2e.E2EError("built-in task %s is gone" % built_in)

    k.click(k.find("push button", "Storno", root=task_list))
    k.wait_gone("dialog", "Seznam úkolů")
    k.quit()


if __name__ == "__main__":
    e2e.run(scenario)
