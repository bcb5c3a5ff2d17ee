#include "ImportUlohy.h"

#include "Katalog.h"
#include "frmMenu.h"
#include "frmZaklad.h"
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

QString otevriSoubor(const QString& slozka) {
  if (vyberSouboruHook()) return vyberSouboruHook()();
  QFileDialog dialog(frmZaklad::instance());
  dialog.setObjectName(QStringLiteral("CommonDialog1"));
  dialog.setWindowTitle(QStringLiteral("Otevřít"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(QStringLiteral("Textové soubor (*.txt)"));
  if (!slozka.isEmpty()) dialog.setDirectory(slozka);
  if (ui::execModal(dialog) != QDialog::Accepted) return {};
  const QStringList soubory = dialog.selectedFiles();
  return soubory.isEmpty() ? QString() : soubory.first();
}

bool stejnySoubor(const QString& a, const QString& b) {
  if (a == b) return true;
  const QString ka = QFileInfo(a).canonicalFilePath();
  return !ka.isEmpty() && ka == QFileInfo(b).canonicalFilePath();
}

// The catalogue is single-byte text: a name it cannot hold would list a task
// whose file is never found.
bool lzeZapsatDoKatalogu(const QString& nazev) {
  return scripting::decode1250(scripting::encode1250(nazev)) == nazev;
}

}  // namespace

void nastavVyberSouboru(VyberSouboru vyber) { vyberSouboruHook() = std::move(vyber); }

void importZeSouboru() {
  using namespace modDeklarace;
  static const scripting::FileSystemObject vlastni;
  const scripting::FileSystemObject& fs = fso ? *fso : vlastni;
  QString slozka;
  for (;;) {
    const QString vybrany = otevriSoubor(slozka);
    if (vybrany.isEmpty()) return;
    slozka = QFileInfo(vybrany).absolutePath();

    if (NactiUlohu(vybrany) != VysledekOK) {
      ui::zprava(QStringLiteral("Soubor neobsahuje správný formát textu"), ui::Icon::Critical);
      continue;
    }

    const QString titulek = QFileInfo(vybrany).fileName();
    if (!lzeZapsatDoKatalogu(titulek)) {
      ui::zprava(QStringLiteral("Název souboru %1 obsahuje znaky, které seznam úloh neumí uložit. "
                                "Přejmenujte prosím soubor.")
                     .arg(titulek),
                 ui::Icon::Critical);
      continue;
    }

    if (katalog::jeVestavenaUloha(titulek)) {
      ui::zprava(QStringLiteral("Soubor %1 je vestavěná úloha programu a nelze jej nahradit. "
                                "Přejmenujte prosím svůj soubor.")
                     .arg(titulek),
                 ui::Icon::Critical);
      continue;
    }

    try {
      const QString cil = SlozkaOtazek() + titulek;
      if (fs.FileExists(cil)) {
        const ui::Answer odpoved =
            ui::zprava(QStringLiteral("Soubor ") + titulek + QStringLiteral(" již existuje") +
                           QStringLiteral("\r\n") + QStringLiteral("Chcete jej přepsat?"),
                       ui::Icon::Critical, ui::Buttons::OkCancel);
        if (odpoved != ui::Answer::Ok) continue;
        if (!stejnySoubor(vybrany, cil)) fs.CopyFile(vybrany, cil, true);
      } else {
        fs.CopyFile(vybrany, cil, true);
      }

      const QString cestaKatalogu = CestaKatalogu();
      if (!fs.FileExists(cestaKatalogu))
        throw scripting::FileError(QStringLiteral("Katalog chybí: ") + cestaKatalogu);
      if (katalog::jeUveden(cestaKatalogu, titulek)) return;
      katalog::pripisNazev(cestaKatalogu, katalog::nazevZTitulku(titulek));
    } catch (const scripting::FileError&) {
      ui::zprava(QStringLiteral("Došlo k chybě při otevírání souboru"), ui::Icon::Critical);
      return;
    }
    frmMenu::ukazModalne();
    return;
  }
}
