#include "ImportUlohy.h"

#include "Dialogy.h"
#include "modDeklarace.h"
#include "scripting.h"
#include "ui.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

bool stejnySoubor(const QString& a, const QString& b) {
  if (a == b) return true;
  const QString ka = QFileInfo(a).canonicalFilePath();
  return !ka.isEmpty() && ka == QFileInfo(b).canonicalFilePath();
}

}  // namespace

std::optional<QString> importZeSouboru(QWidget* rodic, const modDeklarace::Katalog& katalog,
                                       IVyberSouboru& soubory) {
  using namespace modDeklarace;
  const scripting::FileSystemObject fs;
  QString slozka;
  for (;;) {
    const QString vybrany = soubory.souborKImportu(rodic, slozka);
    if (vybrany.isEmpty()) return std::nullopt;
    slozka = QFileInfo(vybrany).absolutePath();

    // Checked as the exercise will load it, without touching the running task.
    TaskModel uloha;
    const Nacteni nacteni = nactiSouborUlohy(vybrany, uloha, [] { ui::doEvents(); });
    QString problem = nacteni.ok() ? QString() : nacteni.zprava();
    if (problem.isEmpty()) {
      if (const QString p = zkontrolujProCviceni(uloha, druhUlohy(uloha)); !p.isEmpty())
        problem = ChybnyFormat + u'\n' + p;
    }
    if (!problem.isEmpty()) {
      ui::zprava(problem, ui::Icon::Critical);
      continue;
    }
    // Books that do not balance run, but teach a wrong figure: the teacher decides.
    if (const QString n = zpravaNevyrovnanosti(uloha, druhUlohy(uloha)); !n.isEmpty()) {
      if (ui::zprava(n + QStringLiteral(" Přesto importovat?"), ui::Icon::Exclamation,
                     ui::Buttons::YesNoDefaultNo) != ui::Answer::Yes)
        continue;
    }

    const QString titulek = QFileInfo(vybrany).fileName();
    const QString nazev = Katalog::nazevZTitulku(titulek);
    if (jeVestavenySoubor(titulek) || jeVestavenySoubor(nazev + QStringLiteral(".txt"))) {
      ui::zprava(QStringLiteral("Soubor %1 je vestavěná úloha programu a nelze jej nahradit. "
                                "Přejmenujte prosím svůj soubor.")
                     .arg(titulek),
                 ui::Icon::Critical);
      continue;
    }
    if (const QString chyba = Katalog::chybaNazvu(nazev); !chyba.isEmpty()) {
      ui::zprava(QStringLiteral("Soubor %1 nelze přidat do seznamu úloh. %2\nPřejmenujte prosím "
                                "soubor.")
                     .arg(titulek, ui::veta(chyba)),
                 ui::Icon::Critical);
      continue;
    }

    try {
      // File names compare without regard to letter case: never over the
      // file of another listed task.
      if (const QString jiny = katalog.jinyVlastnik(nazev); !jiny.isEmpty()) {
        ui::zprava(QStringLiteral("Soubor %1 nelze přidat do seznamu úloh: úloha „%2“ už v něm je "
                                  "a soubory úloh se velikostí písmen nerozlišují. Přejmenujte "
                                  "prosím soubor.")
                       .arg(titulek, jiny),
                   ui::Icon::Critical);
        continue;
      }
      katalog.zajisti();
      // Always the file the listed name starts, "ULOHA.TXT" as "ULOHA.txt".
      const QString cil = katalog.cilUlohy(nazev);
      if (fs.FileExists(cil)) {
        const ui::Answer odpoved =
            ui::zprava(QStringLiteral("Soubor ") + QFileInfo(cil).fileName() +
                           QStringLiteral(" již existuje") + QStringLiteral("\r\n") +
                           QStringLiteral("Chcete jej přepsat?"),
                       ui::Icon::Critical, ui::Buttons::OkCancel);
        if (odpoved != ui::Answer::Ok) continue;
        if (!stejnySoubor(vybrany, cil)) fs.CopyFile(vybrany, cil, true);
      } else {
        fs.CopyFile(vybrany, cil, true);
      }
      if (katalog.jeUveden(nazev)) return std::nullopt;
      katalog.pripis(nazev);
    } catch (const scripting::FileError& e) {
      ui::zprava(QStringLiteral("Došlo k chybě při otevírání souboru\n\n%1")
                     .arg(ui::veta(QString::fromStdString(e.what()))),
                 ui::Icon::Critical);
      return std::nullopt;
    }
    return nazev;
  }
}
