"""The installed program as a student meets it: the command "kontira" of an
installed tree (a prefix filled by "cmake --install", or the package's
contents unpacked into a root), the three built-in tasks in the task list, a
task imported into the user's data folder, run to its overview, deleted, and
the end through "Konec".

    xvfb-run -a dbus-run-session -- /usr/bin/python3 test_installed.py PREFIX [--home-data]

PREFIX holds bin/kontira. With --home-data XDG_DATA_HOME is unset, so the
user's tasks go to ~/.local/share/Kontira/Otazky (of the run's own home).
scripts/test-install.sh runs it (CTest does not: it needs an installed tree)
and checks that the installed tree is byte for byte the same afterwards."""

import os
import sys
import tempfile

import kontira_e2e as e2e
import test_balance_sheet
import test_import

BUILT_IN = {
    "I. Změny v rozvaze": "A Změny v rozvaze",
    "II. Změny v rozvaze na T účty": "B Změny v rozvaze na T účty",
    "III. Rozvahové a výsledkové účty": "A Využití účtu Výsledek hospodaření",
}
TASK_NAME = test_import.TASK_NAME
USER_GROUP = "Uživatelské příklady"
# The user's tasks under ~/.local/share rather than in an XDG_DATA_HOME.
HOME_DATA = "--home-data" in sys.argv[2:]


def open_group(k, task_list, group):
    """Opens a group of the task list (its rows appear only then)."""
    if not k.find_all("table cell", group, task_list):
        raise e2e.E2EError("no group %r\n%s" % (group, k.dump(task_list)))
    k.click(k.find("table cell", group, task_list))
    k.key("Right")


def built_in_tasks(k, task_list):
    for group, task in BUILT_IN.items():
        if not k.find_all("table cell", task, task_list):
            open_group(k, task_list, group)
        k.find("table cell", task, task_list)


def run_user_task(k, task_list):
    """Starts the imported task for practice and answers its one question."""
    open_group(k, task_list, USER_GROUP)
    k.click(k.find("table cell", TASK_NAME, task_list))
    ok = k.find("push button", "OK", root=task_list)
    k.wait_for(lambda: k.is_enabled(ok), 10, "OK to be enabled")
    k.click(ok)
    k.wait_gone("dialog", "Seznam úkolů")

    window = k.main_window()
    lists = [k.find("tree", "Aktiva", window), k.find("tree", "Pasiva", window)]
    k.find("label", "Otázka číslo 1/1", window)
    test_balance_sheet.answer(k, lists, "Pokladna (211)", subtract=False)
    k.screenshot("03-exercise")
    # The second posting ends the run and opens the overview.
    test_balance_sheet.double_click(k, test_balance_sheet.row_cell(k, lists, "Bankovní účty (221)"))
    question = k.find("dialog", "Otázka?")
    k.click(k.find("push button", "Odečíst", root=question))
    overview = k.find("dialog", "Přehled")
    k.screenshot("04-overview")
    k.click(k.find("push button", "Storno", root=overview))
    text = k.answer_message("Storno")
    if "Chcete procvičování opakovat?" not in text:
        raise e2e.E2EError("end-of-practice question reads %r" % text)


def scenario(k):
    source = tempfile.mkdtemp(prefix="kontira-import-")
    task_path = test_import.write_task(source)
    if HOME_DATA:
        k.user_tasks = os.path.join(k.home, ".local", "share", "Kontira", "Otazky")
    copied = os.path.join(k.user_tasks, TASK_NAME + ".txt")

    k.start(env={"XDG_DATA_HOME": None} if HOME_DATA else None)
    task_list = k.task_list()
    built_in_tasks(k, task_list)
    k.screenshot("01-task-list")
    k.close_task_list()
    k.screenshot("02-main-window")

    # Import: the file lands in the user's data folder, the list offers it.
    k.menu("Soubor", "Import dat", "Ze souboru ...")
    test_import.choose_file(k, task_path)
    task_list = k.task_list()
    with open(copied, "rb") as f, open(task_path, "rb") as g:
        if f.read() != g.read():
            raise e2e.E2EError("the imported task in %s differs from its source" % copied)
    if k.read_catalogue() != [TASK_NAME]:
        raise e2e.E2EError("catalogue after the import: %r" % k.read_catalogue())

    # Run it from the task list; after the run the list opens again.
    run_user_task(k, task_list)

    # Delete it.
    task_list = k.task_list()
    open_group(k, task_list, USER_GROUP)
    k.click(k.find("table cell", TASK_NAME, task_list))
    delete = k.find("push button", "Vymazat", root=task_list)
    k.wait_for(lambda: k.is_enabled(delete), 10, "Vymazat to be enabled")
    k.click(delete)
    question = k.answer_message("OK")
    if "Opravdu chcete smazat cvičení " + TASK_NAME + "?" not in question:
        raise e2e.E2EError("unexpected question: %r" % question)
    k.wait_gone(None, USER_GROUP, root=task_list)
    if os.path.exists(copied):
        raise e2e.E2EError("the deleted task is still in %s" % k.user_tasks)
    if k.read_catalogue() != []:
        raise e2e.E2EError("catalogue after the deletion: %r" % k.read_catalogue())

    k.click(k.find("push button", "Storno", root=task_list))
    k.wait_gone("dialog", "Seznam úkolů")
    k.quit()


if __name__ == "__main__":
    if len(sys.argv) < 2 or not os.path.isfile(os.path.join(sys.argv[1], "bin", "kontira")):
        sys.exit("usage: test_installed.py PREFIX [--home-data]  (PREFIX/bin/kontira)")
    prefix = os.path.abspath(sys.argv[1])
    e2e.run(scenario, name="installed-" + ("home-data" if HOME_DATA else "xdg-data"),
            prefix=prefix)
