// One end of a run for every exercise: each run, finished or left, practice
// or test, in the balance sheet, on the T-account board and in the journal,
// is kept exactly once with its exercise, mode, name and score, and a test
// is handed to the class exactly once. The runs are answered through the
// exercises' own views, as a student answers them.

#include "RizeniBehu.h"
#include "TestOkno.h"
#include "TestSluzby.h"
#include "TestSupport.h"
#include "UlohaBanka.h"
#include "frmRubLic.h"
#include "frmZapisy.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using modDeklarace::Cviceni;

namespace {

// The class a test goes to, counting what it is handed.
class TridaSeznam : public ITridaBehu {
 public:
  QString klicTridy() const override { return QStringLiteral("jana@trida4a"); }
  void predej(const QUuid& beh) override { predane << beh; }
  QVector<QUuid> predane;
};

// An answer: the account and, on the board and in the balance sheet, the
// side or the sign; in the journal the pair of accounts.
struct Odpoved {
  QString ucet;
  bool plus = true;   // "+ MD" on the board, "Přičíst" in the balance sheet
  QString druhyUcet;  // the journal: the D account
};

// The right answers to UlohaBanka, and one wrong answer for its first
// question, in each exercise.
QVector<Odpoved> spravneOdpovedi(Cviceni c) {
  if (c == Cviceni::Zapisy)
    return {{"211", true, "221"}, {"211", true, "411"}, {"221", true, "211"}};
  QVector<Odpoved> v;
  for (const auto& [ucet, naMD] : testsupport::SpravneStiskyBanky) {
    // The balance sheet: cash and the bank grow on MD, the capital on D.
    const bool plus = c == Cviceni::Tucty ? naMD : (ucet.contains("411") ? !naMD : naMD);
    v.push_back({ucet, plus, {}});
  }
  return v;
}
Odpoved spatna(Cviceni c) {
  return c == Cviceni::Zapisy ? Odpoved{"321", true, "221"}
                              : Odpoved{testsupport::NetknutyUcet, true, {}};
}

}  // namespace

class TstKonecBehu : public QObject {
  Q_OBJECT

  // Gives the view one answer, as the student gives it.
  void odpovez(QWidget* form, Cviceni c, const Odpoved& o, testsupport::Modals& modals) {
    if (c == Cviceni::Zapisy) {
      auto* f = static_cast<frmZapisy*>(form);
      f->cboMD->setEditText(o.ucet);
      f->cboD->setEditText(o.druhyUcet);
      f->cmdZauctovat->click();
      return;
    }
    if (c == Cviceni::Tucty) {
      for (automation::HostedControl* h : form->findChildren<automation::HostedControl*>()) {
        if (!h->widget() || h->widget()->accessibleName() != o.ucet) continue;
        for (QPushButton* b : h->widget()->findChildren<QPushButton*>())
          if (b->text() == (o.plus ? "+ MD" : "+ D")) return QTest::mouseClick(b, Qt::LeftButton);
      }
      QFAIL(qPrintable("no T account " + o.ucet));
    }
    modals.handlers["frmRubLic"] = [plus = o.plus](QDialog& d) {
      d.findChild<QPushButton*>(plus ? "cmdPlus" : "cmdMinus")->click();
      return d.result();
    };
    for (QTreeWidget* s : form->findChildren<QTreeWidget*>())
      for (int i = 0; i < s->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = s->topLevelItem(i);
        if (item->text(0) != o.ucet || item->text(1) == " ") continue;
        s->scrollToItem(item);
        const QPoint p = s->visualItemRect(item).center();
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, p);
        return;
      }
    QFAIL(qPrintable("no item " + o.ucet));
  }

 private slots:
  void jedenKonec_data() {
    QTest::addColumn<Cviceni>("cviceni");
    QTest::addColumn<bool>("test");
    QTest::addColumn<QString>("odchod");  // "": the run ends; "navrat", "restart", "konec"
    QTest::addColumn<int>("ulozeno");     // runs kept
    QTest::addColumn<int>("spravne");     // questions answered right, as kept
    for (const Cviceni c : {Cviceni::Rozvaha, Cviceni::Tucty, Cviceni::Zapisy}) {
      const QString n = modDeklarace::nazevCviceni(c);
      // A test with one wrong answer: two of three.
      QTest::addRow("%s, test to its end", qPrintable(n)) << c << true << "" << 1 << 2;
      QTest::addRow("%s, practice to its end", qPrintable(n)) << c << false << "" << 1 << 3;
      QTest::addRow("%s, test left by Návrat do menu", qPrintable(n))
          << c << true << "navrat" << 1 << 1;
      QTest::addRow("%s, test left by Restart", qPrintable(n)) << c << true << "restart" << 1 << 1;
      QTest::addRow("%s, test left as the program ends", qPrintable(n))
          << c << true << "konec" << 1 << 1;
      QTest::addRow("%s, practice left", qPrintable(n)) << c << false << "navrat" << 0 << 0;
    }
  }
  void jedenKonec() {
    QFETCH(Cviceni, cviceni);
    QFETCH(bool, test);
    QFETCH(QString, odchod);
    QFETCH(int, ulozeno);
    QFETCH(int, spravne);

    testsupport::ProgramFolder folder;
    testsupport::writeFile(folder.userTask("uloha.txt"),
                           testsupport::taskBytes(testsupport::UlohaBanka));
    testsupport::Messages messages;  // the end's questions answered Cancel: no repeat
    testsupport::Modals modals;
    testsupport::SluzbyTestu sluzby(folder);
    TridaSeznam trida;
    testsupport::TestOkno okno(sluzby.sluzby, &trida);
    ICviceni* c = okno.spust(
        testsupport::spustBeh("uloha.txt", cviceni, test, test ? "Jana Nováková" : "", "Banka"));
    QVERIFY(c);
    QPointer<QWidget> form = c->formular();
    form->resize(1024, 740);
    const QUuid id = okno.rizeni().beh().id();

    const QVector<Odpoved> odpovedi = spravneOdpovedi(cviceni);
    if (odchod.isEmpty()) {
      // The test fails its first question; practice explains and goes on.
      if (test) odpovez(form, cviceni, spatna(cviceni), modals);
      for (int i = test ? (cviceni == Cviceni::Zapisy ? 1 : 2) : 0; i < odpovedi.size(); ++i)
        odpovez(form, cviceni, odpovedi[i], modals);
      QCOMPARE(modals.seen.count("frmVysledekRozvahy"), 1);
      QCOMPARE(modals.seen.count("dlgKonecTestu"), test ? 1 : 0);
      QCOMPARE(okno.otevrenychSeznamu, 1);
    } else {
      // The first question answered, then the run is left.
      for (int i = 0; i < (cviceni == Cviceni::Zapisy ? 1 : 2); ++i)
        odpovez(form, cviceni, odpovedi[i], modals);
      if (odchod == "navrat") okno.rizeni().navrat();
      if (odchod == "restart") okno.rizeni().restart();
      if (odchod == "konec") okno.rizeni().ukonci();
      QCOMPARE(modals.seen.count("frmVysledekRozvahy"), 0);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QVector<archiv::RadekVysledku> radky = sluzby.uloziste()->vysledky().value();
    QCOMPARE(radky.size(), ulozeno);
    // A test goes to the class once, practice never.
    QCOMPARE(trida.predane, test ? QVector<QUuid>{id} : QVector<QUuid>{});
    if (!ulozeno) return;
    const archiv::RadekVysledku& r = radky[0];
    QCOMPARE(r.id, id);
    QCOMPARE(r.cviceni, cviceni);
    QCOMPARE(r.test, test);
    QCOMPARE(r.jmeno, test ? QStringLiteral("Jana Nováková") : QString());
    QCOMPARE(r.uloha, QStringLiteral("Banka"));
    QCOMPARE(r.dokonceno, odchod.isEmpty());
    QCOMPARE(r.spravne, spravne);
    QCOMPARE(r.pocetOtazek, 3);
    const archiv::UlozenyBeh ulozeny = sluzby.uloziste()->nacti(id).value();
    QCOMPARE(ulozeny.trida, test ? trida.klicTridy() : QString());
    // After a restart the new run is open, and nothing more was kept.
    QCOMPARE(okno.rizeni().pohled() != nullptr, odchod == "restart");
  }
};

QTEST_MAIN(TstKonecBehu)
#include "tst_konec_behu.moc"
