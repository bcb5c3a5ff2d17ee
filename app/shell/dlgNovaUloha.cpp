#include "dlgNovaUloha.h"

#include "modDeklarace.h"
#include "scripting.h"
#include "ui.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// Loads a task text with the real loader into a model of its own: an
// exercise may be running while a teacher writes a task.
struct CheckResult {
  modDeklarace::Nacteni nacteni;
  QString problem;  // what keeps the loaded task from running
};
CheckResult checkTaskText(const QStringList& lines) {
  CheckResult check;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("uloha.txt"));
  try {
    modDeklarace::souborovySystem().WriteAllLines(path, lines);
  } catch (const scripting::FileError& e) {
    check.nacteni.vysledek = modDeklarace::VysledekChyba;
    check.nacteni.duvod = QString::fromStdString(e.what());
    return check;
  }
  modDeklarace::TaskModel uloha;
  check.nacteni = modDeklarace::nactiUlohu(path, uloha);
  if (check.nacteni.ok())
    check.problem = modDeklarace::zkontrolujProCviceni(uloha, modDeklarace::druhUlohy(uloha));
  return check;
}

}  // namespace

dlgNovaUloha::dlgNovaUloha(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgNovaUloha"));
  setWindowTitle(QStringLiteral("Vytvořit novou úlohu"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(8.25));
  resize(ui::px(9600), ui::px(8400));

  auto* layout = new QVBoxLayout(this);

  auto* lblNazev = new QLabel(QStringLiteral("&Název úlohy:"), this);
  lblNazev->setObjectName(QStringLiteral("lblNazev"));
  lblNazev->setFont(ui::sansSerif(8.25, true));
  txtNazev = new QLineEdit(this);
  txtNazev->setObjectName(QStringLiteral("txtNazev"));
  txtNazev->setAccessibleName(QStringLiteral("Název úlohy"));
  txtNazev->setPlaceholderText(QStringLiteral("například Moje úloha 1"));
  txtNazev->setMaxLength(100);
  lblNazev->setBuddy(txtNazev);

  auto* lblObsah = new QLabel(QStringLiteral("&Text souboru úlohy:"), this);
  lblObsah->setObjectName(QStringLiteral("lblObsah"));
  lblObsah->setFont(ui::sansSerif(8.25, true));
  txtObsah = new QPlainTextEdit(this);
  txtObsah->setObjectName(QStringLiteral("txtObsah"));
  txtObsah->setAccessibleName(QStringLiteral("Text souboru úlohy"));
  txtObsah->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtObsah->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  txtObsah->setPlainText(vzorovyText());
  lblObsah->setBuddy(txtObsah);

  auto* lblNapoveda = new QLabel(
      QStringLiteral(
          "Řádek položky: název#částka#poznámka. Řádek otázky: zadání#první účet#druhý "
          "účet#změna prvního účtu#změna druhého účtu#vysvětlení chyby. Částky jsou celá "
          "čísla bez teček, úbytek se znaménkem minus. Znak # jinde nepoužívejte."),
      this);
  lblNapoveda->setObjectName(QStringLiteral("lblNapoveda"));
  lblNapoveda->setWordWrap(true);

  cmdUlozit = new QPushButton(QStringLiteral("&Uložit"), this);
  cmdUlozit->setObjectName(QStringLiteral("cmdUlozit"));
  cmdUlozit->setDefault(true);
  cmdStorno = new QPushButton(QStringLiteral("&Storno"), this);
  cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(cmdUlozit, QDialogButtonBox::AcceptRole);
  buttons->addButton(cmdStorno, QDialogButtonBox::RejectRole);

  layout->addWidget(lblNazev);
  layout->addWidget(txtNazev);
  layout->addWidget(lblObsah);
  layout->addWidget(txtObsah, 1);
  layout->addWidget(lblNapoveda);
  layout->addWidget(buttons);

  connect(cmdUlozit, &QPushButton::clicked, this, &dlgNovaUloha::cmdUlozit_Click);
  connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);
  txtNazev->setFocus();
}

bool dlgNovaUloha::ukazModalne(QWidget* parent) {
  dlgNovaUloha dialog(parent);
  return ui::execModal(dialog) == QDialog::Accepted;
}

QString dlgNovaUloha::vzorovyText() {
  return QStringLiteral(
      "Typ\n"
      "Změny v rozvaze\n"
      "Aktiva\n"
      "Pokladna (211)#20000#\n"
      "Bankovní účty (221)#150000#\n"
      "Materiál na skladě (112)#30000#\n"
      "Pasiva\n"
      "Základní kapitál (411)#180000#\n"
      "Dodavatelé (321)#20000#\n"
      "Výnosy\n"
      "Náklady\n"
      "Otázky\n"
      "Výběr hotovosti z bankovního účtu do pokladny 10 000 Kč.#Pokladna (211)#Bankovní účty "
      "(221)#10000#-10000#Peněz v pokladně přibývá, proto k položce Pokladna (211) přičtěte. Na "
      "bankovním účtu stejná částka ubývá, proto ji od položky Bankovní účty (221) odečtěte.\n"
      "Úhrada dluhu dodavateli z bankovního účtu 15 000 Kč.#Dodavatelé (321)#Bankovní účty "
      "(221)#-15000#-15000#Dluh vůči dodavateli se zmenšuje, proto od položky Dodavatelé (321) "
      "odečtěte. Peníze z bankovního účtu odcházejí, proto odečtěte i od položky Bankovní účty "
      "(221).");
}

QString dlgNovaUloha::zkontroluj(QString* nazev, QStringList* radky) const {
  QString name = txtNazev->text().trimmed();
  if (name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) name.chop(4);
  name = name.trimmed();
  if (name.isEmpty()) return QStringLiteral("Zadejte název úlohy.");
  if (const QString chyba = modDeklarace::Katalog::chybaNazvu(name); !chyba.isEmpty()) return chyba;

  QString text = txtObsah->toPlainText();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lines = text.split(QLatin1Char('\n'));
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  if (lines.isEmpty()) return QStringLiteral("Text úlohy musí začínat řádkem „Typ“.");
  if (const QString chybi = modDeklarace::Katalog::znakyMimo1250(lines.join(QLatin1Char('\n')));
      !chybi.isEmpty())
    return QStringLiteral("Text úlohy obsahuje znaky, které soubor úlohy neumí uložit: %1")
        .arg(chybi);

  const CheckResult check = checkTaskText(lines);
  if (!check.nacteni.ok()) return check.nacteni.zprava();
  if (!check.problem.isEmpty()) return modDeklarace::ChybnyFormat + u'\n' + check.problem;

  *nazev = name;
  *radky = lines;
  return QString();
}

void dlgNovaUloha::cmdUlozit_Click() {
  QString name;
  QStringList lines;
  const QString problem = zkontroluj(&name, &lines);
  if (!problem.isEmpty()) {
    ui::zprava(problem, ui::Icon::Critical);
    return;
  }
  const QString file = name + QStringLiteral(".txt");
  if (modDeklarace::souborovySystem().FileExists(
          modDeklarace::katalog().cestaUzivatelskeUlohy(file)) &&
      ui::zprava(QStringLiteral("Úloha „%1“ již existuje.\r\nChcete ji přepsat?").arg(name),
                 ui::Icon::Critical, ui::Buttons::YesNo) != ui::Answer::Yes)
    return;
  if (uloz(name, lines)) accept();
}

bool dlgNovaUloha::uloz(const QString& nazev, const QStringList& radky) {
  const modDeklarace::Katalog katalog = modDeklarace::katalog();
  try {
    katalog.zajisti();
    modDeklarace::souborovySystem().WriteAllLines(
        katalog.cestaUzivatelskeUlohy(nazev + QStringLiteral(".txt")), radky);
  } catch (const scripting::FileError& e) {
    ui::zprava(
        QStringLiteral("Úlohu se nepodařilo uložit: %1").arg(QString::fromStdString(e.what())),
        ui::Icon::Critical);
    return false;
  }
  try {
    katalog.pripis(nazev);
  } catch (const scripting::FileError& e) {
    ui::zprava(QStringLiteral("Soubor úlohy je uložen, ale seznam úloh (Ukoly.cfg) se nepodařilo "
                              "doplnit: %1")
                   .arg(QString::fromStdString(e.what())),
               ui::Icon::Critical);
    return false;
  }
  return true;
}
