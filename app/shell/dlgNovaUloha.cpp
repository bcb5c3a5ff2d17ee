#include "dlgNovaUloha.h"

#include "Katalog.h"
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

const QStringList kBuiltInTasks = {QStringLiteral("ZmenyVRozvazeA"),
                                   QStringLiteral("ZmenyVRozvazeB"), QStringLiteral("RozAVyslA")};

const scripting::FileSystemObject& fileSystem() {
  static const scripting::FileSystemObject fallback;
  return modDeklarace::fso ? *modDeklarace::fso : fallback;
}

// Characters of text that Windows-1250 cannot hold, each once.
QString charactersOutside1250(const QString& text) {
  const QString back = scripting::decode1250(scripting::encode1250(text));
  QString missing;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (back.at(i) != text.at(i) && !missing.contains(text.at(i))) missing += text.at(i);
  }
  return missing;
}

// Loads a task text with the real loader, leaving the shared task model as it
// was: an exercise may be running while a teacher writes a task.
struct CheckResult {
  QString result;
  QString reason;
  int questions = 0;
};
CheckResult checkTaskText(const QStringList& lines) {
  CheckResult check;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("uloha.txt"));
  try {
    fileSystem().WriteAllLines(path, lines);
  } catch (const scripting::FileError& e) {
    check.result = modDeklarace::VysledekChyba;
    check.reason = QString::fromStdString(e.what());
    return check;
  }
  const modDeklarace::TaskModel saved = modDeklarace::Uloha;
  check.result = modDeklarace::NactiUlohu(path);
  check.reason = modDeklarace::lastLoadError();
  check.questions = int(modDeklarace::Uloha.SeznamOtazek.size());
  modDeklarace::Uloha = saved;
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
  static const QString forbidden = QStringLiteral("/\\:*?\"<>|#");
  bool plain = katalog::jeProstyNazev(name);
  for (const QChar c : name)
    if (forbidden.contains(c) || c.category() == QChar::Other_Control) plain = false;
  if (!plain)
    return QStringLiteral(
               "Název „%1“ nelze použít jako název souboru: nesmí začínat tečkou, "
               "obsahovat dvě tečky za sebou ani znaky / \\ : * ? \" < > | #.")
        .arg(name);
  if (const QString missing = charactersOutside1250(name); !missing.isEmpty())
    return QStringLiteral("Název úlohy obsahuje znaky, které soubor úlohy neumí uložit: %1")
        .arg(missing);
  for (const QString& builtIn : kBuiltInTasks)
    if (builtIn.compare(name, Qt::CaseInsensitive) == 0)
      return QStringLiteral("Název „%1“ patří vestavěné úloze. Zvolte jiný název.").arg(name);

  QString text = txtObsah->toPlainText();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lines = text.split(QLatin1Char('\n'));
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  if (lines.isEmpty()) return QStringLiteral("Text úlohy musí začínat řádkem „Typ“.");
  if (const QString missing = charactersOutside1250(lines.join(QLatin1Char('\n')));
      !missing.isEmpty())
    return QStringLiteral("Text úlohy obsahuje znaky, které soubor úlohy neumí uložit: %1")
        .arg(missing);

  const CheckResult check = checkTaskText(lines);
  if (check.result.isEmpty()) return QStringLiteral("Text úlohy musí začínat řádkem „Typ“.");
  if (check.result != modDeklarace::VysledekOK)
    return QStringLiteral("Text úlohy není ve správném tvaru: %1.").arg(check.reason);
  if (check.questions == 0)
    return QStringLiteral("Úloha musí mít alespoň jednu otázku (řádky za řádkem „Otázky“).");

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
  if (fileSystem().FileExists(modDeklarace::CestaUlohy(file)) &&
      ui::zprava(QStringLiteral("Úloha „%1“ již existuje.\r\nChcete ji přepsat?").arg(name),
                 ui::Icon::Critical, ui::Buttons::YesNo) != ui::Answer::Yes)
    return;
  if (uloz(name, lines)) accept();
}

bool dlgNovaUloha::uloz(const QString& nazev, const QStringList& radky) {
  const scripting::FileSystemObject& files = fileSystem();
  try {
    files.WriteAllLines(modDeklarace::CestaUlohy(nazev + QStringLiteral(".txt")), radky);
  } catch (const scripting::FileError& e) {
    ui::zprava(
        QStringLiteral("Úlohu se nepodařilo uložit: %1").arg(QString::fromStdString(e.what())),
        ui::Icon::Critical);
    return false;
  }
  // The name goes in before the first empty line, where the list reads it;
  // every other line of the catalogue stays.
  try {
    const QString catalogue = modDeklarace::CestaKatalogu();
    QStringList lines;
    if (files.FileExists(catalogue)) {
      auto stream = files.OpenTextFile(catalogue, scripting::IOMode::ForReading);
      while (!stream->AtEndOfStream()) lines << stream->ReadLine();
      stream->Close();
    }
    qsizetype end = lines.indexOf(QString());
    if (end < 0) end = lines.size();
    if (!lines.mid(0, end).contains(nazev)) {
      lines.insert(end, nazev);
      files.WriteAllLines(catalogue, lines);
    }
  } catch (const scripting::FileError& e) {
    ui::zprava(QStringLiteral("Soubor úlohy je uložen, ale seznam úloh (Ukoly.cfg) se nepodařilo "
                              "doplnit: %1")
                   .arg(QString::fromStdString(e.what())),
               ui::Icon::Critical);
    return false;
  }
  return true;
}
