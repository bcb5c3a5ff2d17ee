"""A class on a real PostgreSQL 15 server, end to end:

1. a throw-away server is started (scripts/pg-test-server.sh, a temporary
   folder, a free port of 127.0.0.1) and stopped at the end, also on failure;
   the class is set up with kontira-trida: init, a student, a teacher;
2. the program is set up through "Soubor" → "Třída…" as the student (the
   connection tried in the dialog), and the fields are remembered without the
   password;
3. the student takes a test: the pre-test dialog shows the server's name,
   the status bar says "Výsledek byl odeslán do třídy", and
   kontira-trida vysledky --csv shows the run;
4. the teacher's login sees it in "Zobrazení" → "Výsledky třídy".

Screenshots of "Třída…" and "Výsledky třídy" (the screen is 1024 × 768) go
to the artifacts folder."""

import csv
import io
import os
import subprocess
import tempfile
import urllib.parse

import kontira_e2e as e2e

# The task, its right answers and the steps of a test, as the history's
# scenario takes them.
from test_historie import TASK, TASK_LINES, USER_GROUP, answer, finish_test

STUDENT = ("novakj", "Jan Novák")
TEACHER = ("malae", "Eva Malá")
SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
SENT = "Výsledek byl odeslán do třídy"


class Server:
    """A PostgreSQL test server of its own, in a temporary folder."""

    def __init__(self):
        self._state = tempfile.TemporaryDirectory(prefix="kontira-e2e-pg-")
        self.values = {}

    def __enter__(self):
        script = os.path.join(SCRIPTS, "pg-test-server.sh")
        try:
            subprocess.run([script, "start", self._state.name], check=True, timeout=180)
            with open(os.path.join(self._state.name, "server.env")) as f:
                for line in f:
                    key, _, value = line.strip().partition("=")
                    self.values[key] = value
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        subprocess.run([os.path.join(SCRIPTS, "pg-test-server.sh"), "stop", self._state.name],
                       timeout=120)
        self._state.cleanup()
        return False

    @property
    def port(self):
        return self.values["KONTIRA_PG_PORT"]

    def createdb(self, name):
        subprocess.run([os.path.join(self.values["KONTIRA_PG_BINDIR"], "createdb"),
                        "-h", self.values["KONTIRA_PG_HOST"], "-p", self.port,
                        "-U", self.values["KONTIRA_PG_ADMIN"], name], check=True, timeout=60)

    def admin_uri(self, db):
        return "postgresql:///%s?host=%s&port=%s&user=%s" % (
            db, urllib.parse.quote(self.values["KONTIRA_PG_HOST"], safe=""), self.port,
            self.values["KONTIRA_PG_ADMIN"])

    def login_uri(self, login, db):
        return "postgresql://%s@127.0.0.1:%s/%s" % (login, self.port, db)


def kontira_trida(*args, password=None):
    """Runs kontira-trida from the build; its output, or a failure."""
    env = dict(os.environ)
    for key in ("PGHOST", "PGPORT", "PGDATABASE", "PGUSER", "PGPASSWORD", "PGSERVICE"):
        env.pop(key, None)
    env["PGPASSFILE"] = "/nonexistent"
    if password:
        env["PGPASSWORD"] = password
    done = subprocess.run([os.path.join(e2e._bin_dir(), "kontira-trida")] + list(args), env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    if done.returncode != 0:
        raise e2e.E2EError("kontira-trida %s: %s" % (" ".join(args), done.stderr.decode()))
    return done.stdout.decode("utf-8")


def set_field(k, dialog, name, value, password=False):
    field = k.find("password text" if password else "text", name, root=dialog)
    k.click(field)
    k.key("ctrl+a", "BackSpace")
    # A password field shows no text to check; a password is plain ASCII.
    k.type_text(value, into=None if password else field)


def set_class(k, db, port, login, password, screenshot=None):
    """"Soubor" → "Třída…": fills the fields, tries the connection, OK."""
    k.menu("Soubor", "Třída…")
    dialog = k.find("dialog", "Třída")
    set_field(k, dialog, "Server", "127.0.0.1")
    set_field(k, dialog, "Port", port)
    set_field(k, dialog, "Databáze", db)
    set_field(k, dialog, "Přihlašovací jméno", login)
    set_field(k, dialog, "Heslo", password, password=True)
    k.click(k.find("push button", "Vyzkoušet spojení", root=dialog))
    k.wait_for(lambda: [l for l in k.find_all("label", None, dialog)
                        if "Spojení funguje" in k.text(l)],
               timeout=30, what="the connection tried in the dialog")
    if screenshot:
        k.screenshot(screenshot)
    k.click(k.find("push button", "OK", root=dialog))
    k.wait_gone("dialog", "Třída")


def status(k):
    return [k.text(l) for l in k.find_all("label", None, k.main_window())]


def student(k, server, db, password):
    k.add_task(TASK + ".txt", TASK_LINES, catalogue=True)
    k.start()
    k.close_task_list()
    set_class(k, db, server.port, STUDENT[0], password, screenshot="trida")
    # The name comes from the server, and cannot be changed before a test.
    k.menu("Soubor", "Návrat do menu")
    task_list = k.task_list()
    k.click(k.find("table cell", USER_GROUP, task_list))
    k.key("Right")
    k.click(k.find("table cell", TASK, task_list))
    button = k.find("push button", "Zkoušet", root=task_list)
    k.wait_for(lambda: k.is_enabled(button), what="Zkoušet to be enabled")
    k.click(button)
    before = k.find("dialog", "Zkoušení")
    name = k.find("text", "Jméno", root=before)
    k.wait_for(lambda: k.text(name) == STUDENT[1], what="the server's name before the test")
    states = name.getState()
    if not states.contains(e2e.pyatspi.STATE_READ_ONLY):
        raise e2e.E2EError("the name from the server can be changed (%s)" % e2e.describe(name))
    k.click(k.find("push button", "Spustit test", root=before))
    k.wait_gone("dialog", "Seznam úkolů")
    # The first question on the wrong side: the class has a mistake to show.
    answer(k, k.main_window(), wrong_first=True)
    finish_test(k)
    k.wait_for(lambda: SENT in status(k), timeout=30,
               what="%r in the status bar (it shows %r)" % (SENT, status(k)))
    k.close_task_list()

    # Remembered without the password.
    config = ""
    for folder, _, files in os.walk(k.config_home):
        for f in files:
            with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as text:
                config += text.read()
    if db not in config or password in config:
        raise e2e.E2EError("the settings hold %r" % config)
    k.quit()


def teacher(k, server, db, password):
    k.start()
    k.close_task_list()
    set_class(k, db, server.port, TEACHER[0], password)
    window = k.main_window()
    bar = k.find("menu bar", None, window)
    k.click(k.find(None, "Zobrazení", bar))
    item = k.wait_for(lambda: k._menu_entry("Výsledky třídy"), what="Výsledky třídy")
    k.wait_for(lambda: k.is_enabled(item), timeout=30, what="Výsledky třídy to be enabled")
    k.click(item)
    dialog = k.find("dialog", "Výsledky třídy")
    table = k.find("table", "Výsledky třídy", dialog)

    def cells():
        return [k.text(c) for c in k.find_all("table cell", None, table, showing=False)]
    k.wait_for(lambda: "3 (50 %)" in cells() and STUDENT[1] in cells(), timeout=30,
               what="the student's test in the table (it shows %r)" % cells())
    k.find(None, "Chyby třídy podle pravidel", dialog)
    questions = k.find(None, "Nejčastěji chybné otázky", dialog)
    k.wait_for(lambda: [c for c in k.find_all("table cell", None, questions)
                        if "otázka 1" in k.text(c)],
               what="the first question among those most often answered wrong")
    k.screenshot("vysledky-tridy")
    k.click(k.find("push button", "Zavřít", root=dialog))
    k.wait_gone("dialog", "Výsledky třídy")
    k.quit()


def main():
    with Server() as server:
        db = "trida4a"
        server.createdb(db)
        uri = server.admin_uri(db)
        kontira_trida("--db", uri, "init")
        student_password = kontira_trida(
            "--db", uri, "pridej-studenta", *STUDENT).strip().splitlines()[-1]
        teacher_password = kontira_trida(
            "--db", uri, "pridej-ucitele", *TEACHER).strip().splitlines()[-1]

        def scenario_student(k):
            student(k, server, db, student_password)
            rows = list(csv.reader(io.StringIO(kontira_trida(
                "--db", server.login_uri(TEACHER[0], db), "vysledky", "--csv",
                password=teacher_password).lstrip("\ufeff")), delimiter=";"))
            if len(rows) != 2 or STUDENT[0] not in rows[1] or TASK not in rows[1]:
                raise e2e.E2EError("vysledky --csv shows %r" % rows)

        def scenario_teacher(k):
            teacher(k, server, db, teacher_password)

        try:
            e2e.run(scenario_student, scenario_teacher)
        except SystemExit as done:
            return done.code
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
