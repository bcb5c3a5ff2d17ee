#include "ImportUlohy.h"

#include "Dialogy.h"
#include "modDeklarace.h"
#include "scripting.h"
#include "ui.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

VyberSouboru& vyberSouboruHook() {
  static VyberSouboru hook;
  return hook;
}

QString otevriSoubor(QWidget* rodic, const QString& slozka) {
  if (vyberSouboruHook()) return vyberSouboruHook()();
  return dialogy::vyberSouborUlohy(rodic, QStringLiteral("CommonDialog1"),
                                   QStringLiteral("Otevřít"), QFileDialog::AcceptOpen, slozka);
}

bool stejnySoubor(const QString& a, const QString& b) {
  if (a == b) return true;
  const QString ka = QFileInfo(a).canonicalFilePath();
  return !ka.isEmpty() && ka == QFileInfo(b).canonicalFilePath();
}

}  // namespace

void nastavVyberSouboru(VyberSouboru vyber) { vyberSouboruHook() = std::move(vyber); }

std::optional<QString> importZeSouboru(QWidget* rodic) {
  using namespace modDeklarace;
  const scripting::FileSystemObject& fs = souborovySystem();
  const Katalog katalog = modDeklarace::katalog();
  QString slozka;
  for (;;) {
    const QString vybrany = otevriSoubor(rodic, slozka);
    if (vybrany.isEmpty()) return std::nullopt;
    slozka = QFileInfo(vybrany).absolutePath();

    // Checked as the exercise will load it, without touching the running task.
    TaskModel uloha;
    const Nacteni nacteni = nactiUlohu(vybrany, uloha, [] { ui::doEvents(); });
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
      katalog.zajisti();
      // Always the file the listed name starts, "ULOHA.TXT" as "ULOHA.txt".
      const QString cil = katalog.cestaUzivatelskeUlohy(nazev + QStringLiteral(".txt"));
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
