"""A class on a PostgreSQL 15 server that speaks TLS, end to end:

1. a certificate authority and the server's certificate (for 127.0.0.1) are
   made with openssl in a temporary folder, and a second authority that
   signed nothing of the server's; a throw-away server starts with the
   certificate and takes encrypted connections only over TCP;
2. the student sets the class in "Soubor" → "Třída…" with "Šifrování" →
   "Šifrovat a ověřit server" and the authority's file: the connection is
   tried in the dialog, and a test taken goes to the class ("Výsledek byl
   odeslán do třídy"; kontira-trida vysledky shows it);
3. with the other authority's file the dialog's try is refused, in Czech:
   the server did not prove itself.

Screenshots of both tries go to the artifacts folder."""

import csv
import io
import os
import subprocess
import tempfile

import kontira_e2e as e2e
from test_historie import TASK, TASK_LINES, USER_GROUP, answer, finish_test
from test_trida import SENT, Server, kontira_trida, set_field, status

STUDENT = ("novakj", "Jan Novák")
ENCRYPTION = "Šifrovat a ověřit server"


def openssl(folder, *args):
    subprocess.run(["openssl"] + list(args), cwd=folder, check=True, timeout=60,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def make_certificates(folder):
    """The authority, the server's key and certificate signed by it for
    127.0.0.1, and another authority: the files' paths."""
    openssl(folder, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
            "-keyout", "ca.key", "-out", "ca.crt", "-subj", "/CN=Kontira test CA")
    openssl(folder, "req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key",
            "-out", "server.csr", "-subj", "/CN=127.0.0.1")
    with open(os.path.join(folder, "san.ext"), "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n")
    openssl(folder, "x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
            "-CAcreateserial", "-out", "server.crt", "-days", "2", "-extfile", "san.ext")
    openssl(folder, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
            "-keyout", "jina.key", "-out", "jina-ca.crt", "-subj", "/CN=Jina autorita")
    return os.path.join(folder, "ca.crt"), os.path.join(folder, "jina-ca.crt")


def try_class(k, db, port, password, ca_file, expected, screenshot):
    """"Soubor" → "Třída…" as the student, encrypted and verified by the
    authority in ca_file; "Vyzkoušet spojení" says expected; the label's
    text."""
    k.menu("Soubor", "Třída…")
    dialog = k.find("dialog", "Třída")
    set_field(k, dialog, "Server", "127.0.0.1")
    set_field(k, dialog, "Port", port)
    set_field(k, dialog, "Databáze", db)
    set_field(k, dialog, "Přihlašovací jméno", STUDENT[0])
    set_field(k, dialog, "Heslo", password, password=True)
    # From the password to "Šifrování" (on Linux a combo box tells the bridge
    # its current entry as its name; the dialog has this one), its last entry.
    k.key("Tab")
    combo = k.wait_for(lambda: k.find_all("combo box", None, dialog), what="Šifrování")[0]
    k.wait_for(lambda: k.is_focused(combo), what="the focus on Šifrování")
    k.key("End")
    # Only the last entry, "Šifrovat a ověřit server", takes a CA file.
    field = k.find("text", "Certifikát CA", root=dialog)
    k.wait_for(lambda: k.is_enabled(field), what="%r chosen: the CA file's field enabled"
               % ENCRYPTION)
    set_field(k, dialog, "Certifikát CA", ca_file)
    k.click(k.find("push button", "Vyzkoušet spojení", root=dialog))
    found = k.wait_for(lambda: [k.text(l) for l in k.find_all("label", None, dialog)
                                if expected in k.text(l)],
                       timeout=30, what="%r in the dialog" % expected)
    k.screenshot(screenshot)
    return dialog, found[0]


def main():
    folder = tempfile.TemporaryDirectory(prefix="kontira-e2e-tls-")
    ca, wrong_ca = make_certificates(folder.name)
    os.environ["KONTIRA_PG_SSL_DIR"] = folder.name
    try:
        with Server() as server:
            db = "trida_tls"
            server.createdb(db)
            uri = server.admin_uri(db)
            kontira_trida("--db", uri, "init")
            password = kontira_trida("--db", uri, "pridej-studenta",
                                     *STUDENT).strip().splitlines()[-1]

            def encrypted(k):
                k.add_task(TASK + ".txt", TASK_LINES, catalogue=True)
                k.start()
                k.close_task_list()
                dialog, _ = try_class(k, db, server.port, password, ca, "Spojení funguje",
                                      "sifrovani-overeno")
                k.click(k.find("push button", "OK", root=dialog))
                k.wait_gone("dialog", "Třída")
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
                k.wait_for(lambda: k.text(name) == STUDENT[1],
                           what="the server's name before the test")
                k.click(k.find("push button", "Spustit test", root=before))
                k.wait_gone("dialog", "Seznam úkolů")
                answer(k, k.main_window())
                finish_test(k)
                k.wait_for(lambda: SENT in status(k), timeout=30,
                           what="%r in the status bar (it shows %r)" % (SENT, status(k)))
                k.close_task_list()
                k.quit()
                rows = list(csv.reader(io.StringIO(kontira_trida(
                    "--db", uri, "vysledky", "--csv").lstrip("\ufeff")), delimiter=";"))
                if len(rows) != 2 or STUDENT[0] not in rows[1] or rows[1][-1] != "":
                    raise e2e.E2EError("vysledky --csv shows %r" % rows)

            def wrong_authority(k):
                k.start()
                k.close_task_list()
                dialog, text = try_class(k, db, server.port, password, wrong_ca,
                                         "Nelze se připojit", "sifrovani-jina-autorita")
                if "neprokázal certifikátem" not in text:
                    raise e2e.E2EError("the refusal does not say why in Czech: %r" % text)
                k.click(k.find("push button", "Storno", root=dialog))
                k.wait_gone("dialog", "Třída")
                k.quit()

            try:
                e2e.run(encrypted, wrong_authority)
            except SystemExit as done:
                return done.code
    finally:
        os.environ.pop("KONTIRA_PG_SSL_DIR", None)
        folder.cleanup()
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
