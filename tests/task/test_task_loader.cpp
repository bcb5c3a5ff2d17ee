// The task loader and the checks before an exercise runs.

#include "KontrolaEditoru.h"
#include "NavrhVysvetleni.h"
#include "TextUlohy.h"
#include "UpravyUlohy.h"
#include "modDeklarace.h"
#include "scripting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace modDeklarace;

namespace {

// The smallest task of the accepted form.
QStringList minimalTask() {
  return {QStringLiteral("Typ"),
          QStringLiteral("Aktiva"),
          QStringLiteral("Pokladna#5000#"),
          QStringLiteral("Bankovní účet#15000#běžný"),
          QStringLiteral("Pasiva"),
          QStringLiteral("Základní kapitál#20000#"),
          QStringLiteral("Výnosy"),
          QStringLiteral("Náklady"),
          QStringLiteral("Otázky"),
          QStringLiteral("Výběr z bankovního účtu do pokladny#Pokladna#Bankovní účet#3000#-3000#"
                         "Peníze v pokladně přibývají, na bankovním účtu ubývají.")};
}

QStringList edited(QStringList lines, int index, const QString& line) {
  lines[index] = line;
  return lines;
}
QStringList inserted(QStringList lines, int index, const QString& line) {
  lines.insert(index, line);
  return lines;
}
QStringList appended(QStringList lines, const QStringList& more) { return lines + more; }

enum class Form { Cp1250CrLf, Cp1250Lf, Utf8BomCrLf, Cp1250NoFinalEnd };

QByteArray fileBytes(const QStringList& lines, Form form) {
  const QString eol = form == Form::Cp1250Lf ? QStringLiteral("\n") : QStringLiteral("\r\n");
  QString text = lines.join(eol);
  if (form != Form::Cp1250NoFinalEnd) text += eol;
  if (form == Form::Utf8BomCrLf) return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
  return scripting::encode1250(text);
}

// The task a load fills, and why the last load was refused.
TaskModel Uloha;
QString posledniChyba;
VysledekNacteni NactiUlohu(const QString& cesta) {
  const Nacteni n = nactiSouborUlohy(cesta, Uloha);
  posledniChyba = n.duvod;
  return n.vysledek;
}
QString lastLoadError() { return posledniChyba; }
void resetState() {
  Uloha = TaskModel();
  posledniChyba.clear();
}

struct Counts {
  int aktiva, pasiva, vynosy, naklady, otazky;
  bool operator==(const Counts&) const = default;
};
Counts counts() {
  return {int(Uloha.SeznamAktiv.size()), int(Uloha.SeznamPasiv.size()),
          int(Uloha.SeznamVynosu.size()), int(Uloha.SeznamNakladu.size()),
          int(Uloha.SeznamOtazek.size())};
}

}  // namespace

Q_DECLARE_METATYPE(Form)

namespace QTest {
template <>
char* toString(const Counts& c) {
  return qstrdup(QStringLiteral("A%1 P%2 V%3 N%4 Q%5")
                     .arg(c.aktiva)
                     .arg(c.pasiva)
                     .arg(c.vynosy)
                     .arg(c.naklady)
                     .arg(c.otazky)
                     .toLatin1()
                     .constData());
}
}  // namespace QTest

class TestTaskLoader : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  scripting::FileSystemObject fso_;

  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(QStringLiteral("Otazky/") + name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write");
    f.write(bytes);
    return path;
  }
  // One folder for the built-in and the user tasks.
  Katalog katalog() const {
    const QString otazky = dir_.filePath(QStringLiteral("Otazky"));
    return Katalog({otazky, otazky});
  }
  QString writeTask(const QString& name, const QStringList& lines, Form form = Form::Cp1250CrLf) {
    return write(name, fileBytes(lines, form));
  }

 private slots:
  void initTestCase() { QDir(dir_.path()).mkpath(QStringLiteral("Otazky")); }
  void init() { resetState(); }

  // The codec in memory: the bytes the writer gives read back as the same
  // task, and are those of a task file (Windows-1250, CR LF).
  void roundTripInMemory_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("minimal") << minimalTask();
    QTest::newRow("a type line, notes, revenues and costs")
        << QStringList{"Typ",
                       "T účty",
                       "Aktiva",
                       "Pokladna (211)#10000#hotovost",
                       "Pasiva",
                       "Základní kapitál (411)#10000#",
                       "Výnosy",
                       "Tržby za služby (602)#0#",
                       "Náklady",
                       "Spotřeba energie (502)#0#",
                       "Otázky",
                       "Tržba#Pokladna (211)#Tržby za služby (602)#500#500#Pravidlo: MD a D.",
                       "Energie#Spotřeba energie (502)#Pokladna (211)#200#-200#"};
  }
  void roundTripInMemory() {
    QFETCH(QStringList, lines);
    TaskModel model;
    QVERIFY(nactiUlohu(fileBytes(lines, Form::Utf8BomCrLf), model).ok());
    const QByteArray bajty = bajtyUlohy(ulohaEditoru(model));
    QCOMPARE(bajty, fileBytes(lines, Form::Cp1250CrLf));
    TaskModel znovu;
    QVERIFY(nactiUlohu(bajty, znovu).ok());
    QCOMPARE(ulohaEditoru(znovu), ulohaEditoru(model));
  }

  void loadsTheMinimalTask_data() {
    QTest::addColumn<Form>("form");
    QTest::newRow("Windows-1250, CR LF") << Form::Cp1250CrLf;
    QTest::newRow("Windows-1250, LF") << Form::Cp1250Lf;
    QTest::newRow("UTF-8 with mark") << Form::Utf8BomCrLf;
    QTest::newRow("no line end at the end") << Form::Cp1250NoFinalEnd;
  }
  void loadsTheMinimalTask() {
    QFETCH(Form, form);
    QCOMPARE(NactiUlohu(writeTask("a.txt", minimalTask(), form)), VysledekNacteni::OK);
    QCOMPARE(counts(), (Counts{2, 1, 0, 0, 1}));
    QCOMPARE(Uloha.TypUlohy, QString());
    const PolozkaUlohy& ucet = Uloha.SeznamAktiv[1];
    QCOMPARE(ucet.Nazev, QStringLiteral("Bankovní účet"));
    QCOMPARE(ucet.CastkaText, QStringLiteral("15000"));
    QCOMPARE(ucet.Castka, 15000);
    QCOMPARE(ucet.Doplnek, QStringLiteral("běžný"));
    QCOMPARE(Uloha.SeznamPasiv[0].Nazev, QStringLiteral("Základní kapitál"));
    QCOMPARE(Uloha.SeznamPasiv[0].Doplnek, QString());
    const Otazka& q = Uloha.SeznamOtazek[0];
    QCOMPARE(q.Zadani, QStringLiteral("Výběr z bankovního účtu do pokladny"));
    QCOMPARE(q.Ucty[1], QStringLiteral("Pokladna"));
    QCOMPARE(q.Ucty[2], QStringLiteral("Bankovní účet"));
    QCOMPARE(q.Castka[1], QStringLiteral("3000"));
    QCOMPARE(q.Castka[2], QStringLiteral("-3000"));
    QCOMPARE(q.PopisChyby,
             QStringLiteral("Peníze v pokladně přibývají, na bankovním účtu ubývají."));
    QCOMPARE(lastLoadError(), QString());
  }

  void results_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<VysledekNacteni>("result");
    QTest::addColumn<Counts>("expected");
    const QStringList t = minimalTask();
    const Counts ok{2, 1, 0, 0, 1};
    const QString q2 = QStringLiteral("Druhá#Pokladna#Bankovní účet#1#-1#x");
    const VysledekNacteni error = VysledekNacteni::Chyba;
    // After a failure, _ marks the section being read: its content is not defined.
    constexpr int _ = -1;
    const Counts inAssets{_, 0, 0, 0, 0};

    QTest::newRow("first line in other case")
        << edited(t, 0, "typ") << VysledekNacteni::NeniUloha << Counts{};
    QTest::newRow("blank before Typ")
        << edited(t, 0, " Typ") << VysledekNacteni::NeniUloha << Counts{};
    QTest::newRow("empty first line") << edited(t, 0, "") << VysledekNacteni::NeniUloha << Counts{};
    QTest::newRow("type line then Aktiva")
        << inserted(t, 1, "Rozvaha") << VysledekNacteni::OK << ok;
    // The line after a type line must be "Aktiva": an item there would be lost.
    QTest::newRow("type line then an item: refused")
        << edited(t, 1, "Rozvaha") << error << Counts{};
    QTest::newRow("no items, no questions") << QStringList{"Typ",
                                                           "Aktiva",
                                                           "Pasiva",
                                                           QStringLiteral("Výnosy"),
                                                           QStringLiteral("Náklady"),
                                                           QStringLiteral("Otázky")}
                                            << VysledekNacteni::OK << Counts{};
    QTest::newRow("revenues and costs")
        << inserted(inserted(t, 8, QStringLiteral("Spotřeba#0#")), 7, QStringLiteral("Tržby#0#"))
        << VysledekNacteni::OK << Counts{2, 1, 1, 1, 1};
    // Blank lines among the questions are skipped: nothing after them is lost.
    QTest::newRow("empty line right after Otázky")
        << inserted(t, 9, "") << VysledekNacteni::OK << ok;
    QTest::newRow("empty line between questions")
        << appended(t, {"", q2}) << VysledekNacteni::OK << Counts{2, 1, 0, 0, 2};
    QTest::newRow("blanks between questions, empty lines at the end")
        << appended(t, {" \t", q2, "", ""}) << VysledekNacteni::OK << Counts{2, 1, 0, 0, 2};
    QTest::newRow("a line after an empty line is a question")
        << appended(t, {"", q2, "anything#at all"}) << error << Counts{2, 1, 0, 0, _};
    QTest::newRow("two questions")
        << appended(t, {q2}) << VysledekNacteni::OK << Counts{2, 1, 0, 0, 2};
    QTest::newRow("empty line in an item section")
        << inserted(t, 3, "") << error << Counts{_, 0, 0, 0, 0};
    QTest::newRow("blank line in an item section")
        << inserted(t, 3, "  ") << error << Counts{_, 0, 0, 0, 0};
    QTest::newRow("amount with blanks")
        << edited(t, 2, "Pokladna# 5000 #") << VysledekNacteni::OK << ok;
    QTest::newRow("negative amount") << edited(t, 2, "Pokladna#-300#") << VysledekNacteni::OK << ok;
    QTest::newRow("smallest amount")
        << edited(t, 2, "Pokladna#-2147483648#") << VysledekNacteni::OK << ok;
    QTest::newRow("thousands dot") << edited(t, 2, "Pokladna#20.000#") << error << inAssets;
    QTest::newRow("letters") << edited(t, 2, "Pokladna#pět#") << error << inAssets;
    QTest::newRow("empty amount") << edited(t, 2, "Pokladna##") << error << inAssets;
    QTest::newRow("above the range") << edited(t, 2, "Pokladna#2147483648#") << error << inAssets;
    QTest::newRow("error in the liabilities")
        << edited(t, 5, QStringLiteral("Základní kapitál#x#")) << error << Counts{2, _, 0, 0, 0};
    // Every line is split on its own: a wrong number of fields fails the load.
    QTest::newRow("item with two fields") << edited(t, 2, "Pokladna#5000") << error << inAssets;
    QTest::newRow("item with four fields") << edited(t, 2, "Pokladna#5000##") << error << inAssets;
    QTest::newRow("question with five fields")
        << appended(t, {"Text#Pokladna#Bankovní účet#1#-1"}) << error << Counts{2, 1, 0, 0, _};
    QTest::newRow("'#' inside a question text")
        << appended(t, {"Text # more#Pokladna#Bankovní účet#1#-1#x"}) << error
        << Counts{2, 1, 0, 0, _};
    QTest::newRow("file ends before Otázky") << t.mid(0, 8) << error << Counts{2, 1, 0, _, 0};
    QTest::newRow("misspelt keyword") << edited(t, 6, "Vynosy") << error << Counts{2, _, 0, 0, 0};
    QTest::newRow("keyword with a blank after it") << edited(t, 4, "Pasiva ") << error << inAssets;
    QTest::newRow("only Typ") << QStringList{"Typ"} << error << Counts{};
    QTest::newRow("item line over 32767 characters")
        << edited(t, 2, "Pokladna#5000#" + QString(32767 - 13, u'x')) << error << inAssets;
    QTest::newRow("question line of 32767 characters")
        << appended(t, {q2 + QString(32767 - q2.size(), u'x')}) << VysledekNacteni::OK
        << Counts{2, 1, 0, 0, 2};
    QTest::newRow("question line over 32767 characters")
        << appended(t, {q2 + QString(32768 - q2.size(), u'x')}) << error << Counts{2, 1, 0, 0, _};
    QTest::newRow("long type line is not split")
        << inserted(t, 1, QString(40000, u't')) << VysledekNacteni::OK << ok;
  }
  void results() {
    QFETCH(QStringList, lines);
    QFETCH(VysledekNacteni, result);
    QFETCH(Counts, expected);
    QCOMPARE(NactiUlohu(writeTask("r.txt", lines)), result);
    if (result != VysledekNacteni::OK) QVERIFY(!lastLoadError().isEmpty());
    Counts c = counts();
    for (auto field :
         {&Counts::aktiva, &Counts::pasiva, &Counts::vynosy, &Counts::naklady, &Counts::otazky})
      if (expected.*field < 0) c.*field = -1;
    QCOMPARE(c, expected);
  }

  // A refused file says where and what: the line and the fault.
  void refusalsNameThePlace_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("reason");
    const QStringList t = minimalTask();
    const auto question = [](const QString& accounts, const QString& amounts) {
      return QStringLiteral("Výběr#%1#%2#Peníze.").arg(accounts, amounts);
    };
    QTest::newRow("not a task") << edited(t, 0, "Dopis")
                                << "Řádek 1: první řádek souboru úlohy musí být „Typ“.";
    QTest::newRow("item with two fields")
        << edited(t, 2, "Pokladna#5000")
        << "Řádek 3: položka musí mít 3 pole oddělená znakem #, má jich 2.";
    QTest::newRow("item amount with a currency")
        << edited(t, 3, "Bankovní účet#15000 Kč#")
        << "Řádek 4: počáteční stav „15000 Kč“ není celé číslo. Napište ho bez teček a mezer, "
           "například 20000.";
    QTest::newRow("item amount out of range")
        << edited(t, 3, "Bankovní účet#2147483648#")
        << "Řádek 4: počáteční stav „2147483648“ je mimo povolený rozsah (od -2147483648 do "
           "2147483647).";
    QTest::newRow("item without an amount")
        << edited(t, 3, "Bankovní účet# #")
        << "Řádek 4: položka nemá počáteční stav. Napište částku celým číslem, například 0.";
    QTest::newRow("type line then an item")
        << edited(t, 1, "T účty")
        << "Řádek 3: za řádkem s druhem cvičení musí následovat řádek „Aktiva“.";
    QTest::newRow("empty line among the items")
        << inserted(t, 4, "") << "Řádek 5: prázdný řádek mezi položkami. Smažte ho.";
    QTest::newRow("file ends before Otázky")
        << t.mid(0, 8) << "Úloha končí na řádku 8, chybí řádek „Otázky“.";
    QTest::newRow("question with five fields")
        << edited(t, 9, "Výběr#Pokladna#Bankovní účet#3000#-3000")
        << "Řádek 10: otázka musí mít 6 polí oddělených znakem #, má jich 5.";
    QTest::newRow("question amount with a currency")
        << edited(t, 9, question("Pokladna#Bankovní účet", "2000 Kč#-2000"))
        << "Řádek 10: změna „2000 Kč“ není celé číslo. Napište ji bez teček a mezer, úbytek se "
           "znaménkem minus, například -3000.";
    QTest::newRow("question amount with a thousands dot")
        << edited(t, 9, question("Pokladna#Bankovní účet", "2000#-2.000"))
        << "Řádek 10: změna „-2.000“ není celé číslo. Napište ji bez teček a mezer, úbytek se "
           "znaménkem minus, například -3000.";
    QTest::newRow("question amount the T account cannot take")
        << edited(t, 9, question("Pokladna#Bankovní účet", "2147483647#-2147483648"))
        << "Řádek 10: změna „-2147483648“ je mimo povolený rozsah (nejvýše 2147483647 v kladném "
           "i záporném smyslu).";
    QTest::newRow("question without a change")
        << edited(t, 9, question("Pokladna#Bankovní účet", "#-3000"))
        << "Řádek 10: chybí změna prvního účtu. Napište ji celým číslem: přírůstek kladným, "
           "úbytek záporným (se znaménkem minus).";
    QTest::newRow("question account not an item")
        << edited(t, 9, question("Pokladna#Úvěr", "3000#-3000"))
        << "Řádek 10: účet „Úvěr“ není mezi položkami úlohy.";
    QTest::newRow("question without its first account")
        << edited(t, 9, question("#Pokladna", "3000#-3000")) << "Řádek 10: chybí první účet.";
    QTest::newRow("item with a trailing blank")
        << edited(t, 2, "Pokladna #5000#")
        << "Řádek 10: účet „Pokladna“ není mezi položkami úlohy. Položka „Pokladna “ se od "
           "něj liší mezerou na začátku nebo na konci.";
    QTest::newRow("second question") << appended(t, {question("Pokladna#Banka", "1#-1")})
                                     << "Řádek 11: účet „Banka“ není mezi položkami úlohy.";
    QTest::newRow("a question after empty lines")
        << appended(t, {"", "", question("Pokladna#Banka", "1#-1")})
        << "Řádek 13: účet „Banka“ není mezi položkami úlohy.";
  }
  void refusalsNameThePlace() {
    QFETCH(QStringList, lines);
    QFETCH(QString, reason);
    TaskModel model;
    const Nacteni n = nactiSouborUlohy(writeTask("refused.txt", lines), model);
    QVERIFY(!n.ok());
    QCOMPARE(n.duvod, reason);
    QCOMPARE(n.zprava(), QStringLiteral("Soubor neobsahuje správný formát textu\n") + reason);
  }

  // The checks a loaded task must pass to run as an exercise.
  void exerciseChecks_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Cviceni>("kind");
    QTest::addColumn<QString>("problem");
    const QStringList t = minimalTask();
    const QStringList withRevenue =
        appended(inserted(t, 7, "Tržby#0#"), {"Tržba#Pokladna#Tržby#500#500#Výnos."});
    QTest::newRow("runs") << t << Cviceni::Rozvaha << "";
    QTest::newRow("revenue on the board") << withRevenue << Cviceni::Tucty << "";
    QTest::newRow("revenue in the balance sheet")
        << withRevenue << Cviceni::Rozvaha
        << "Řádek 12: účet „Tržby“ je mezi výnosy, cvičení „Změny v rozvaze“ ukazuje jen aktiva a "
           "pasiva. Vyberte jiný účet, nebo zvolte druh cvičení „T účty“.";
    QTest::newRow("revenue in the balance sheet, after an empty line")
        << appended(inserted(t, 7, "Tržby#0#"), {"", "Tržba#Pokladna#Tržby#500#500#Výnos."})
        << Cviceni::Rozvaha
        << "Řádek 13: účet „Tržby“ je mezi výnosy, cvičení „Změny v rozvaze“ ukazuje jen aktiva a "
           "pasiva. Vyberte jiný účet, nebo zvolte druh cvičení „T účty“.";
    QTest::newRow("no questions") << t.mid(0, 9) << Cviceni::Tucty << "Úloha nemá žádnou otázku.";
    QTest::newRow("assets beyond the range")
        << edited(t, 3, "Bankovní účet#2147483647#") << Cviceni::Rozvaha
        << "Součet počátečních stavů aktiv (2147488647) přesahuje rozsah částek (od "
           "-2147483648 do 2147483647). Zmenšete počáteční stavy.";
  }
  void exerciseChecks() {
    QFETCH(QStringList, lines);
    QFETCH(Cviceni, kind);
    QFETCH(QString, problem);
    TaskModel model;
    QVERIFY(nactiSouborUlohy(writeTask("checked.txt", lines), model).ok());
    QCOMPARE(zkontrolujProCviceni(model, kind), problem);
  }

  // The question counter is 16 bits: a longer task loads but does not run.
  void moreQuestionsThanTheCounterHolds() {
    QStringList lines = minimalTask();
    for (int i = 1; i < NejvicOtazek + 1; ++i) lines << lines.last();
    TaskModel model;
    QVERIFY(nactiSouborUlohy(writeTask("long.txt", lines), model).ok());
    QCOMPARE(model.SeznamOtazek.size(), NejvicOtazek + 1);
    QCOMPARE(zkontrolujProCviceni(model, Cviceni::Rozvaha),
             QStringLiteral("Úloha má 32768 otázek, cvičení jich umí položit nejvýše 32767."));
    QCOMPARE(zkontrolujProCviceni(model, Cviceni::Tucty),
             QStringLiteral("Úloha má 32768 otázek, cvičení jich umí položit nejvýše 32767."));
    model.SeznamOtazek.removeLast();
    QCOMPARE(zkontrolujProCviceni(model, Cviceni::Tucty), QString());
  }

  // Which exercise a task without a known type line runs.
  void exerciseKind_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("revenues");
    QTest::addColumn<Cviceni>("kind");
    QTest::newRow("T účty") << "T účty" << false << Cviceni::Tucty;
    QTest::newRow("Změny v rozvaze") << "Změny v rozvaze" << true << Cviceni::Rozvaha;
    QTest::newRow("other, balance sheet only") << "Jiný" << false << Cviceni::Rozvaha;
    QTest::newRow("none, with revenues") << "" << true << Cviceni::Tucty;
  }
  void exerciseKind() {
    QFETCH(QString, type);
    QFETCH(bool, revenues);
    QFETCH(Cviceni, kind);
    TaskModel model;
    model.TypUlohy = type;
    if (revenues) model.SeznamVynosu.resize(1);
    QCOMPARE(druhUlohy(model), kind);
  }

  // The fields of a question share memory; each must still behave as a string
  // of its own, before and after the model is replaced.
  void fieldsAreIndependentStrings() {
    const QString longText(20000, u'd');  // longer than one shared block
    const QStringList lines = appended(
        minimalTask(),
        {"Druhá#Pokladna#Bankovní účet#1#-1#" + longText, "Třetí#Bankovní účet#Pokladna#2#-2#"});
    QCOMPARE(NactiUlohu(writeTask("f.txt", lines)), VysledekNacteni::OK);
    QCOMPARE(Uloha.SeznamOtazek.size(), 3);
    for (const Otazka& q : Uloha.SeznamOtazek)
      for (const QString* field :
           {&q.Zadani, &q.Ucty[1], &q.Ucty[2], &q.Castka[1], &q.Castka[2], &q.PopisChyby})
        QCOMPARE(field->utf16()[field->size()], u'\0');  // terminated where the text ends
    QCOMPARE(Uloha.SeznamOtazek[1].PopisChyby, longText);
    QCOMPARE(Uloha.SeznamOtazek[2].Zadani, QStringLiteral("Třetí"));
    QCOMPARE(Uloha.SeznamOtazek[2].PopisChyby, QString());

    const QString kept = Uloha.SeznamOtazek[0].Ucty[2];
    Otazka& q = Uloha.SeznamOtazek[0];
    q.Ucty[1] += QStringLiteral(" navíc");
    q.Zadani.replace(0, 1, QStringLiteral("X"));
    QCOMPARE(q.Ucty[1], QStringLiteral("Pokladna navíc"));
    QCOMPARE(q.Ucty[2], QStringLiteral("Bankovní účet"));
    QVERIFY(q.Zadani.startsWith(QStringLiteral("Xýběr")));
    QCOMPARE(q.Castka[1], QStringLiteral("3000"));

    QCOMPARE(NactiUlohu(writeTask("g.txt", minimalTask())), VysledekNacteni::OK);
    resetState();
    QCOMPARE(kept, QStringLiteral("Bankovní účet"));  // outlives the model it came from
  }

  // Window events run while a large file loads; whatever they do with the
  // questions read so far must be safe (copies made and dropped at once).
  void eventsDuringALoad() {
    QStringList lines = minimalTask().mid(0, 9);
    for (int i = 0; i < 60000; ++i)
      lines << QStringLiteral("Otázka %1#Pokladna#Bankovní účet#%1#-%1#Vysvětlení %1").arg(i);
    const QString path = writeTask("velka.txt", lines);
    int ticks = 0;
    int progress = 0;
    QTimer copier;
    QObject::connect(&copier, &QTimer::timeout, [&] {
      ++ticks;
      if (Uloha.SeznamOtazek.isEmpty()) return;
      QStringList copies;
      for (const Otazka& q : Uloha.SeznamOtazek.mid(0, 50)) copies << q.Zadani << q.PopisChyby;
      copies << Uloha.SeznamOtazek.last().Ucty[2];
    });
    copier.start(0);
    // No time slice: the events run every few lines, however fast the machine.
    const Nacteni n = nactiSouborUlohy(
        path, Uloha,
        [&] {
          ++progress;
          QCoreApplication::processEvents();
        },
        std::chrono::milliseconds(0));
    copier.stop();
    QVERIFY(n.ok());
    QVERIFY(progress > 100);
    QVERIFY(ticks > 0);
    QCOMPARE(Uloha.SeznamOtazek.size(), 60000);
    QCOMPARE(Uloha.SeznamOtazek[59999].PopisChyby, QStringLiteral("Vysvětlení 59999"));
    QCOMPARE(Uloha.SeznamOtazek[0].Castka[2], QStringLiteral("-0"));
    resetState();  // every field let go of exactly once
  }

  // A U+FEFF at the start of a field is text: the loader keeps it as the
  // text reader does (found by fuzzing: the two read such a file differently).
  void markInsideFieldsIsText_data() {
    QTest::addColumn<bool>("mark");
    QTest::newRow("UTF-8 without a mark") << false;
    QTest::newRow("UTF-8 with a mark") << true;
  }
  void markInsideFieldsIsText() {
    QFETCH(bool, mark);
    const QString zwnbsp(QChar(0xFEFF));
    const QStringList lines =
        edited(edited(minimalTask(), 2, zwnbsp + "Pokladna#5000#" + zwnbsp + "pozn"), 9,
               zwnbsp + "Výběr#" + zwnbsp + "Pokladna#Bankovní účet#3000#-3000#x");
    const QByteArray bytes = (mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) +
                             lines.join(QStringLiteral("\r\n")).toUtf8();
    TaskModel model;
    QVERIFY(nactiSouborUlohy(write("mark.txt", bytes), model).ok());
    QCOMPARE(model.SeznamAktiv[0].Nazev, zwnbsp + "Pokladna");
    QCOMPARE(model.SeznamAktiv[0].Doplnek, zwnbsp + "pozn");
    QCOMPARE(model.SeznamOtazek[0].Zadani, zwnbsp + "Výběr");
    QCOMPARE(model.SeznamOtazek[0].Ucty[1], zwnbsp + "Pokladna");
    QCOMPARE(scripting::decodeFileText(bytes).split(QStringLiteral("\r\n")), lines);
  }

  void keepsBlanksAndSign() {
    QCOMPARE(NactiUlohu(writeTask("b.txt", edited(edited(minimalTask(), 2, "Pokladna# 5000 #"), 3,
                                                  "Bankovní účet#-300#"))),
             VysledekNacteni::OK);
    QCOMPARE(Uloha.SeznamAktiv[0].CastkaText, QStringLiteral(" 5000 "));
    QCOMPARE(Uloha.SeznamAktiv[0].Castka, 5000);
    QCOMPARE(Uloha.SeznamAktiv[1].Castka, -300);
  }

  void typeLine() {
    QCOMPARE(NactiUlohu(writeTask("t.txt", inserted(minimalTask(), 1, "Rozvaha"))),
             VysledekNacteni::OK);
    QCOMPARE(Uloha.TypUlohy, QStringLiteral("Rozvaha"));
    QCOMPARE(Uloha.SeznamAktiv[0].Nazev, QStringLiteral("Pokladna"));
    // A later file without a type line leaves no type behind.
    QCOMPARE(NactiUlohu(writeTask("u.txt", minimalTask())), VysledekNacteni::OK);
    QCOMPARE(Uloha.TypUlohy, QString());
  }

  void sectionsReplacedInFileOrder() {
    const QString big = writeTask(
        "big.txt", appended(inserted(minimalTask(), 4, "Zboží#7#"), {"Q2#Pokladna#Zboží#1#-1#x"}));
    QCOMPARE(NactiUlohu(big), VysledekNacteni::OK);
    QCOMPARE(counts(), (Counts{3, 1, 0, 0, 2}));
    // Fails in the liabilities: the assets are the new ones, the questions the old ones.
    const QStringList failing = edited(edited(minimalTask(), 2, "Nová#1#"), 5, "Kapitál#x#");
    QCOMPARE(NactiUlohu(writeTask("fail.txt", failing)), VysledekNacteni::Chyba);
    QCOMPARE(Uloha.SeznamAktiv.size(), 2);
    QCOMPARE(Uloha.SeznamAktiv[0].Nazev, QStringLiteral("Nová"));
    QCOMPARE(Uloha.SeznamOtazek.size(), 2);
    // A smaller task after a bigger one keeps nothing of it.
    QCOMPARE(NactiUlohu(big), VysledekNacteni::OK);
    QCOMPARE(NactiUlohu(writeTask("small.txt", minimalTask())), VysledekNacteni::OK);
    QCOMPARE(counts(), (Counts{2, 1, 0, 0, 1}));
    QCOMPARE(Uloha.SeznamAktiv[1].Nazev, QStringLiteral("Bankovní účet"));
  }

  void sameFileTwiceGivesTheSameModel() {
    const QString path = writeTask("twice.txt", minimalTask());
    QCOMPARE(NactiUlohu(path), VysledekNacteni::OK);
    Uloha.SeznamAktiv[0].Castka = 1;  // an exercise posted something
    QCOMPARE(NactiUlohu(path), VysledekNacteni::OK);
    QCOMPARE(Uloha.SeznamAktiv[0].Castka, 5000);
    QCOMPARE(counts(), (Counts{2, 1, 0, 0, 1}));
  }

  void leavesTheModelAlone_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<VysledekNacteni>("result");
    QTest::newRow("missing file") << "missing.txt" << VysledekNacteni::Chyba;
    QTest::newRow("a folder") << "folder" << VysledekNacteni::Chyba;
    QTest::newRow("empty file") << "empty.txt" << VysledekNacteni::Chyba;
    QTest::newRow("not a task") << "letter.txt" << VysledekNacteni::NeniUloha;
  }
  void leavesTheModelAlone() {
    QFETCH(QString, name);
    QFETCH(VysledekNacteni, result);
    QDir(dir_.path()).mkpath(QStringLiteral("Otazky/folder"));
    write("empty.txt", {});
    write("letter.txt", "Dear Sir\r\nAktiva\r\n");
    QCOMPARE(NactiUlohu(writeTask("m.txt", minimalTask())), VysledekNacteni::OK);
    QCOMPARE(NactiUlohu(katalog().cestaUlohy(name)), result);
    QCOMPARE(counts(), (Counts{2, 1, 0, 0, 1}));
  }

  // The loader and the editor's text reader on the same file: both take it
  // as the same task, or both refuse it for the same reason at the same
  // line. CR LF, LF and a CR alone each end a line in both.
  void readersAgree_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("questions");  // -1: refused
    QTest::addColumn<QString>("reason");
    const QString t = minimalTask().join(u'\n') + u'\n';
    const QString q2 = QStringLiteral("Druhá#Pokladna#Bankovní účet#1#-1#x\n");
    const auto cp = [](const QString& text) { return scripting::encode1250(text); };
    const auto eol = [&](const char* end) {
      QString text = t + q2;
      return cp(text.replace(u'\n', QString::fromLatin1(end)));
    };
    QTest::newRow("a blank line, then a line of one field")
        << cp("Typ\nAktiva\nPasiva\nVýnosy\nNáklady\nOtázky\n\nr") << -1
        << "Řádek 8: otázka musí mít 6 polí oddělených znakem #, má jich 1.";
    QTest::newRow("a blank line between two groups of questions") << cp(t + "\n" + q2) << 2 << "";
    QTest::newRow("blank lines before, between and after")
        << cp(t.chopped(1) + "\n\n\n" + q2 + "\n \n") << 2 << "";
    QTest::newRow("CR LF") << eol("\r\n") << 2 << "";
    QTest::newRow("LF") << eol("\n") << 2 << "";
    QTest::newRow("CR alone") << eol("\r") << 2 << "";
    QTest::newRow("mixed line ends") << cp(t + q2).replace("\nPasiva\n", "\rPasiva\r\n") << 2 << "";
    QTest::newRow("no line end after the last question") << cp(t + q2.chopped(1)) << 2 << "";
    QTest::newRow("a CR at the very end") << cp(t + q2.chopped(1) + u'\r') << 2 << "";
    // One conversion of the line ends too many: a CR alone before each CR LF.
    QTest::newRow("CR CR LF") << eol("\r\r\n") << -1
                              << "Řádek 4: prázdný řádek mezi položkami. Smažte ho.";
    QTest::newRow("a CR inside a question")
        << cp(t + q2).replace("#x\n", "#x\rvíc\n") << -1
        << "Řádek 12: otázka musí mít 6 polí oddělených znakem #, má jich 1.";
    QTest::newRow("a CR inside an item")
        << cp(t).replace("Pokladna#5000#", "Pokladna#50\r00#") << -1
        << "Řádek 3: položka musí mít 3 pole oddělená znakem #, má jich 2.";
    QTest::newRow("UTF-8 with CR alone")
        << QString(t + q2).replace(u'\n', u'\r').toUtf8() << 2 << "";
  }
  void readersAgree() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, questions);
    QFETCH(QString, reason);
    // The loader reads the bytes; the editor opens them as it opens a file
    // (its text page holds the lines the loader read).
    TaskModel model;
    const Nacteni n = nactiUlohu(bytes, model);
    const StavEditoru stav = stavTextu(QStringLiteral("Úloha"), textSouboru(bytes));
    const RozborTextu r = rozeberText(stav.text);
    if (questions < 0) {
      QVERIFY(!n.ok());
      QCOMPARE(n.duvod, reason);
      QVERIFY(!stav.textPlatny);
      QVERIFY(!r.uloha);
      QCOMPARE(r.duvod, reason);
      return;
    }
    QVERIFY(stav.textPlatny);
    QVERIFY2(n.ok(), qPrintable(n.duvod));
    QCOMPARE(model.SeznamOtazek.size(), questions);
    QVERIFY2(r.uloha, qPrintable(r.duvod));
    QCOMPARE(*r.uloha, ulohaEditoru(model));
    QCOMPARE(model.SeznamOtazek.last().PopisChyby, QStringLiteral("x"));
  }

  // A question's line, for messages that name it, with blank lines among
  // the questions.
  void linesOfQuestions() {
    const QStringList lines = appended(minimalTask(), {"", "", "Q2#Pokladna#Bankovní účet#1#-1#",
                                                       "Q3#Pokladna#Bankovní účet#1#-1#", " ",
                                                       "Q4#Pokladna#Bankovní účet#1#-1#", ""});
    TaskModel model;
    QVERIFY(nactiSouborUlohy(writeTask("lines.txt", lines), model).ok());
    QCOMPARE(model.SeznamOtazek.size(), 4);
    const QList<int> expected = {10, 13, 14, 16};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(model.radekOtazky(i), expected[i]);
      QVERIFY(lines[expected[i] - 1].startsWith(model.SeznamOtazek[i].Zadani + u'#'));
    }
  }

  // Loading what the writer wrote gives the same task, for every built-in
  // task, and the editor's text reader reads the written text the same.
  void roundTripOfBuiltInTasks_data() {
    QTest::addColumn<QString>("soubor");
    for (const SkupinaUloh& skupina : vestaveneSkupiny())
      for (const VestavenaUloha& u : skupina.ulohy) QTest::newRow(qPrintable(u.soubor)) << u.soubor;
  }
  void roundTripOfBuiltInTasks() {
    QFETCH(QString, soubor);
    TaskModel puvodni;
    const QString cesta = qEnvironmentVariable("KONTIRA_SOURCE_DIR") + "/app/Otazky/" + soubor;
    QVERIFY2(nactiSouborUlohy(cesta, puvodni).ok(), qPrintable(cesta));
    const QStringList radky = radkyUlohy(ulohaEditoru(puvodni));
    const QString kopie = dir_.filePath(QStringLiteral("Otazky/kopie.txt"));
    fso_.WriteAllLines(kopie, radky);
    TaskModel znovu;
    const Nacteni n = nactiSouborUlohy(kopie, znovu);
    QVERIFY2(n.ok(), qPrintable(n.duvod));
    QCOMPARE(znovu.TypUlohy, puvodni.TypUlohy);
    QCOMPARE(ulohaEditoru(znovu), ulohaEditoru(puvodni));
    for (const DruhUctu druh : OddilyPolozek)
      for (int i = 0; i < seznam(puvodni, druh).size(); ++i)
        QCOMPARE(seznam(znovu, druh)[i].Castka, seznam(puvodni, druh)[i].Castka);
    QCOMPARE(druhUlohy(znovu), druhUlohy(puvodni));
    QCOMPARE(zkontrolujProCviceni(znovu, druhUlohy(znovu)), QString());
    const RozborTextu r = rozeberText(radky.join(QStringLiteral("\r\n")));
    QVERIFY2(r.uloha, qPrintable(r.duvod));
    QCOMPARE(*r.uloha, ulohaEditoru(puvodni));
  }

  // Amounts at the ends of the 32-bit range: a task the controls could not
  // follow through a run (in a test any part of the changes may be posted)
  // does not start, and the message names the item or the question.
  void amountsAtTheLimit_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Cviceni>("kind");
    QTest::addColumn<QString>("problem");  // empty: it runs
    const auto task = [](const QString& typ, const QStringList& aktiva, const QStringList& pasiva,
                         const QStringList& otazky) {
      return QStringList{"Typ", typ, "Aktiva"} + aktiva + QStringList{"Pasiva"} + pasiva +
             QStringList{"Výnosy", "Náklady", "Otázky"} + otazky;
    };
    const QString max = QStringLiteral("2147483647");
    const QString min = QStringLiteral("-2147483648");
    const Cviceni T = Cviceni::Tucty, R = Cviceni::Rozvaha;
    QTest::newRow("T: an opening of the smallest amount")
        << task("T účty", {"Banka#" + min + "#", "Pokladna#0#"}, {},
                {"Výběr#Pokladna#Banka#1#-1#x"})
        << T
        << "Počáteční stav -2147483648 položky „Banka“ se na T účet nevejde: strana D udrží "
           "nejvýše 2147483647. Zmenšete počáteční stav.";
    QTest::newRow("T: the largest opening, then a question of 1")
        << task("T účty", {"Banka#" + max + "#", "Pokladna#1#"}, {},
                {"Vklad#Banka#Pokladna#1#-1#x"})
        << T
        << "Řádek 10: touto změnou může součet strany MD T účtu „Banka“ dosáhnout 2147483648, "
           "účet udrží nejvýše 2147483647. Zmenšete počáteční stavy nebo změny.";
    QTest::newRow("T: decreases add up on the other side")
        << task("T účty", {"Banka#0#", "Pokladna#0#"}, {},
                {"A#Pokladna#Banka#" + max + "#-" + max + "#x", "B#Banka#Pokladna#-1#1#x"})
        << T
        << "Řádek 11: touto změnou může součet strany D T účtu „Banka“ dosáhnout 2147483648, "
           "účet udrží nejvýše 2147483647. Zmenšete počáteční stavy nebo změny.";
    QTest::newRow("T: the largest side total runs")
        << task("T účty", {"Banka#" + QString::number(2147483647 - 1) + "#", "Pokladna#1#"}, {},
                {"Vklad#Banka#Pokladna#1#-1#x"})
        << T << "";
    QTest::newRow("balance sheet: the largest opening, then a question of 1")
        << task("Změny v rozvaze", {"Banka#" + max + "#", "Pokladna#-1#"}, {},
                {"Vklad#Banka#Pokladna#1#-1#x"})
        << R
        << "Řádek 10: touto změnou může zůstatek položky „Banka“ dosáhnout 2147483648, "
           "cvičení udrží nejvýše 2147483647. Zmenšete počáteční stavy nebo změny.";
    // Half posted in a test: one item grows, the other need not shrink.
    QTest::newRow("balance sheet: a total reached by half a question")
        << task("Změny v rozvaze", {"Banka#" + max + "#", "Pokladna#0#"}, {},
                {"Přesun#Pokladna#Banka#1#-1#x"})
        << R
        << "Řádek 10: touto změnou může součet aktiv dosáhnout 2147483648, cvičení udrží "
           "nejvýše 2147483647. Zmenšete počáteční stavy nebo změny.";
    QTest::newRow("balance sheet: a balance falls below the range")
        << task("Změny v rozvaze", {"Banka#0#"}, {"Úvěr#" + min + "#"},
                {"Splátka#Banka#Úvěr#-1#-1#x"})
        << R
        << "Řádek 10: touto změnou může zůstatek položky „Úvěr“ klesnout na -2147483649, "
           "cvičení udrží nejméně -2147483648. Zmenšete počáteční stavy nebo změny.";
    QTest::newRow("balance sheet: the smallest opening runs")
        << task("Změny v rozvaze", {"Banka#0#"}, {"Úvěr#" + min + "#"},
                {"Splátka#Banka#Úvěr#1#1#x"})
        << R << "";
  }
  void amountsAtTheLimit() {
    QFETCH(QStringList, lines);
    QFETCH(Cviceni, kind);
    QFETCH(QString, problem);
    TaskModel model;
    const Nacteni n = nactiSouborUlohy(writeTask("limit.txt", lines), model);
    QVERIFY2(n.ok(), qPrintable(n.duvod));
    QCOMPARE(druhUlohy(model), kind);
    QCOMPARE(zkontrolujProCviceni(model, kind), problem);
    // The editor refuses the same task with the same words. Tasks at the
    // limits need not balance; the editor's errors for that are left aside.
    QVector<Nalez> nalezy = zkontrolujUlohu(model);
    nalezy.removeIf([&](const Nalez& x) {
      return x.zavaznost == Zavaznost::Chyba &&
             (x.misto == Misto{Oddil::Rozvaha} ||
              (x.misto.oddil == Oddil::Otazky && x.misto.sloupec < 0 &&
               x.text.contains(QStringLiteral("vyrovnan"))));
    });
    QCOMPARE(maChybu(nalezy), !problem.isEmpty());
    if (problem.isEmpty()) return;
    const QString text = problem.startsWith(QStringLiteral("Řádek "))
                             ? problem.mid(problem.indexOf(QStringLiteral(": ")) + 2)
                             : problem;
    QVERIFY2(std::any_of(nalezy.begin(), nalezy.end(),
                         [&](const Nalez& x) { return x.text == velkymPismenem(text); }),
             qPrintable(textNalezu(nalezy.value(0))));
  }

  void checksBeforeAnExercise_data() {
    QTest::addColumn<QStringList>("lines");  // empty: no file
    QTest::addColumn<Cviceni>("kind");
    QTest::addColumn<QString>("problem");  // part of the message; empty: it runs
    QStringList many = minimalTask();
    for (int i = 0; i < 24; ++i) many.insert(3, QStringLiteral("Účet %1#1#").arg(i));  // 27 items
    QTest::newRow("runs") << minimalTask() << Cviceni::Rozvaha << "";
    QTest::newRow("runs on the board") << minimalTask() << Cviceni::Tucty << "";
    QTest::newRow("missing") << QStringList{} << Cviceni::Rozvaha << "neexistuje";
    QTest::newRow("not a task") << QStringList{"Dopis"} << Cviceni::Tucty << "Typ";
    QTest::newRow("does not load")
        << edited(minimalTask(), 2, "Pokladna#20.000#") << Cviceni::Rozvaha
        << "Soubor neobsahuje správný formát textu\nŘádek 3: počáteční stav „20.000“ není celé "
           "číslo.";
    QTest::newRow("no questions") << minimalTask().mid(0, 9) << Cviceni::Rozvaha
                                  << "Úloha nemá žádnou otázku.";
    QTest::newRow("27 items on the board") << many << Cviceni::Tucty << "26";
    QTest::newRow("27 items in the balance sheet") << many << Cviceni::Rozvaha << "";
  }
  void checksBeforeAnExercise() {
    QFETCH(QStringList, lines);
    QFETCH(Cviceni, kind);
    QFETCH(QString, problem);
    QFile::remove(katalog().cestaUlohy("ex.txt"));
    if (!lines.isEmpty()) writeTask("ex.txt", lines);
    beh::Nastaveni nastaveni;
    nastaveni.cviceni = kind;
    nastaveni.soubor = QStringLiteral("ex.txt");
    const Spusteni s = spustBeh(nastaveni, katalog());
    QCOMPARE(s.beh.has_value(), problem.isEmpty());
    const QString message = s.chyba;
    if (problem.isEmpty()) {
      QCOMPARE(message, QString());
    } else {
      QVERIFY2(message.contains(QStringLiteral("„ex.txt“")), qPrintable(message));
      QVERIFY2(message.contains(problem), qPrintable(message));
    }
  }

  void findsTheCatalogueWhateverItsCase() {
    const QString otazky = dir_.filePath(QStringLiteral("Otazky"));
    QCOMPARE(katalog().cesta(), otazky + QStringLiteral("/Ukoly.cfg"));
    write("ukoly.CFG", {});
    QCOMPARE(katalog().cesta(), otazky + QStringLiteral("/ukoly.CFG"));
    QFile::remove(otazky + QStringLiteral("/ukoly.CFG"));
    QCOMPARE(katalog().cestaUlohy("a.txt"), otazky + QStringLiteral("/a.txt"));
  }
};

QTEST_GUILESS_MAIN(TestTaskLoader)
#include "test_task_loader.moc"
