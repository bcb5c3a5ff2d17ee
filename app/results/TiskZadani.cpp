#include "TiskZadani.h"

#include "Beh.h"
#include "Dialogy.h"
#include "Tisk.h"
#include "TiskTuctu.h"
#include "ui.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>
#include <optional>

namespace TiskZadani {

Zlomy zlomyTabulky(double volno, double stranka, double hlava, double hlavicka,
                   const QVector<double>& vysky) {
  Zlomy z;
  const double cela = std::accumulate(vysky.begin(), vysky.end(), hlava);
  if (cela <= volno) return z;
  // Whole on a page of its own, when one holds it.
  if (cela <= stranka) {
    z.novaStrana = volno < stranka;
    return z;
  }
  const qsizetype n = vysky.size();
  // Two rows at least under the heading, or the table starts on a new page.
  const double dvaRadky = hlava + vysky.value(0) + vysky.value(1);
  if (n >= 2 ? dvaRadky > volno : hlava + vysky.value(0) > volno) {
    z.novaStrana = volno < stranka;
    volno = stranka;
  }
  double y = hlava;
  for (qsizetype i = 0; i < n; ++i) {
    const bool prvniNaStrane = i == 0 || z.od.contains(int(i));
    if (!prvniNaStrane && y + vysky[i] > volno) {
      z.od << int(i);
      volno = stranka;
      y = hlavicka;
    }
    y += vysky[i];
  }
  // The last row alone on its page: the row before it goes along, when its
  // page keeps two.
  if (!z.od.isEmpty() && z.od.last() == n - 1) {
    const int zacatek = z.od.size() > 1 ? z.od[z.od.size() - 2] : 0;
    const double spolu = hlavicka + vysky[n - 2] + vysky[n - 1];
    if (n - 2 - zacatek >= 2 && spolu <= stranka) z.od.last() = int(n - 2);
  }
  return z;
}

using zadani::List;
using zadani::Oddil;
using zadani::Tabulka;

namespace {

// The measures of a page, in the printer's pixels.
struct Miry {
  double mm = 1;
  double sirka = 0;
  double vyska = 0;
  double hlavicka = 0;  // the title block at the top of each page
  double paticka = 0;   // the page number at the bottom
  double odsazeni = 0;  // inside a cell
  QFont pismo, tucne, nadpis;

  double telo() const { return vyska - paticka; }
};

// A piece of a page: a heading, a table's header row, one of its rows, a note.
struct Kus {
  enum Druh { Nadpis, Hlavicka, Radek, Poznamka } druh = Nadpis;
  const Oddil* oddil = nullptr;
  int radek = -1;  // of the table, or of the notes
  double y = 0;
  double vyska = 0;
};
using Stranka = QVector<Kus>;

QVector<double> okraje(const Tabulka& t, double sirka) {
  QVector<double> x{0};
  int procent = 0;
  for (int c = 0; c < t.sloupce.size(); ++c) {
    procent += t.sirky.value(c);
    x.push_back(sirka * procent / 100.0);
  }
  x.last() = sirka;
  return x;
}

// A number never breaks across lines: "15 000 Kč" keeps its groups and its
// currency together.
QString bezZlomuCisel(const QString& text) {
  static const QRegularExpression mezera(QStringLiteral("(?<=\\d) (?=\\d|Kč)"));
  return QString(text).replace(mezera, QStringLiteral("\u00a0"));
}

double vyskaTextu(const QFont& pismo, const QString& text, double sirka, const QPaintDevice* d) {
  const QFontMetricsF m(pismo, d);
  if (text.isEmpty()) return m.height();
  return m.boundingRect(QRectF(0, 0, sirka, 1e6), Qt::TextWordWrap, text).height();
}

double vyskaRadku(const Tabulka& t, const QStringList& bunky, bool tucne, const Miry& m,
                  const QPaintDevice* d) {
  const QVector<double> x = okraje(t, m.sirka);
  double h = 0;
  for (int c = 0; c < t.sloupce.size(); ++c)
    h = std::max(h, vyskaTextu(tucne ? m.tucne : m.pismo, bezZlomuCisel(bunky.value(c)),
                               x[c + 1] - x[c] - 2 * m.odsazeni, d));
  h += 2 * m.odsazeni;
  // Room for a hand to write an account's name.
  return t.kVyplneni ? std::max(h, 10 * m.mm) : h;
}

// Lays the sheet out page by page (zlomyTabulky): a table that goes on
// repeats its header on the next page; a heading stays with its table, the
// notes with its last row.
QVector<Stranka> rozvrhni(const List& list, const Miry& m, const QPaintDevice* d) {
  QVector<Stranka> stranky(1);
  double y = m.hlavicka;
  const auto novaStranka = [&] {
    stranky.push_back({});
    y = m.hlavicka;
  };
  const auto poloz = [&](Kus k) {
    k.y = y;
    y += k.vyska;
    stranky.last().push_back(k);
  };
  for (const Oddil& o : list.oddily) {
    const Tabulka& t = o.tabulka;
    const double nadpis = QFontMetricsF(m.nadpis, d).height() * 1.8;
    const double hlavicka = vyskaRadku(t, t.sloupce, true, m, d);
    double poznamky = 0;
    for (const QString& poznamka : o.poznamky)
      poznamky += vyskaTextu(m.pismo, poznamka, m.sirka, d) + 2 * m.odsazeni;
    QVector<double> vysky;
    for (int r = 0; r < t.radky.size(); ++r)
      vysky << vyskaRadku(t, t.radky[r], t.tucne.value(r), m, d);
    // The notes stay with the table's last row.
    if (vysky.isEmpty()) vysky << 0;
    vysky.last() += poznamky;
    const Zlomy z =
        zlomyTabulky(m.telo() - y, m.telo() - m.hlavicka, nadpis + hlavicka, hlavicka, vysky);
    if (z.novaStrana && !stranky.last().isEmpty()) novaStranka();
    poloz({Kus::Nadpis, &o, -1, 0, nadpis});
    poloz({Kus::Hlavicka, &o, -1, 0, hlavicka});
    for (int r = 0; r < t.radky.size(); ++r) {
      const double h = vyskaRadku(t, t.radky[r], t.tucne.value(r), m, d);
      if (z.od.contains(r)) {
        novaStranka();
        poloz({Kus::Hlavicka, &o, -1, 0, hlavicka});
      }
      poloz({Kus::Radek, &o, r, 0, h});
    }
    for (int i = 0; i < o.poznamky.size(); ++i) {
      const double h = vyskaTextu(m.pismo, o.poznamky[i], m.sirka, d) + 2 * m.odsazeni;
      if (y + h > m.telo()) novaStranka();
      poloz({Kus::Poznamka, &o, i, 0, h});
    }
  }
  return stranky;
}

void kresliRadek(QPainter& p, const Tabulka& t, const QStringList& bunky, bool hlavicka, bool tucne,
                 double y, double vyska, const Miry& m) {
  const QVector<double> x = okraje(t, m.sirka);
  const QPen mrizka(QColor(0x80, 0x80, 0x80), 0.2 * m.mm);
  p.setFont(hlavicka || tucne ? m.tucne : m.pismo);
  for (int c = 0; c < t.sloupce.size(); ++c) {
    const QRectF bunka(x[c], y, x[c + 1] - x[c], vyska);
    if (hlavicka) p.fillRect(bunka, QColor(0xe4, 0xe4, 0xe4));
    p.setPen(mrizka);
    p.drawRect(bunka);
    p.setPen(Qt::black);
    const Qt::Alignment zarovnani =
        (t.vpravo.value(c) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    p.drawText(bunka.adjusted(m.odsazeni, m.odsazeni, -m.odsazeni, -m.odsazeni),
               int(zarovnani) | Qt::TextWordWrap, bezZlomuCisel(bunky.value(c)));
  }
  if (t.druhaStrana > 0 && t.druhaStrana < x.size()) {
    // The line between the two sides of a balance sheet.
    p.setPen(QPen(Qt::black, 0.6 * m.mm));
    p.drawLine(QPointF(x[t.druhaStrana], y), QPointF(x[t.druhaStrana], y + vyska));
  }
}

}  // namespace

void pripravTiskarnu(QPrinter& printer, const List& list) {
  tisk::pripravA4(printer, QStringLiteral("%1 - %2").arg(list.titulek, list.nazevUlohy));
}

int vykresli(QPrinter& printer, const List& list) {
  QPainter p;
  if (!p.begin(&printer)) return 0;
  Miry m;
  m.mm = printer.resolution() / 25.4;
  const QRect stranka = printer.pageLayout().paintRectPixels(printer.resolution());
  m.sirka = stranka.width();
  m.vyska = stranka.height();
  m.hlavicka = tisk::Zahlavi * m.mm;
  m.paticka = tisk::Paticka * m.mm;
  m.odsazeni = 1.2 * m.mm;
  m.pismo = ui::sansSerif(9);
  m.tucne = ui::sansSerif(9, true);
  m.nadpis = ui::sansSerif(11, true);

  const QVector<Stranka> stranky = rozvrhni(list, m, &printer);
  // The worksheet's empty T accounts on the pages after it.
  const TiskTuctu::Sestava prazdne = TiskTuctu::prazdneUcty(list.nazevUlohy, list.ucty);
  std::optional<TiskTuctu::Stranky> tucty;
  if (!list.reseni && !list.ucty.isEmpty()) tucty.emplace(printer, p, prazdne);
  const int celkem = int(stranky.size()) + (tucty ? tucty->pocet() : 0);
  for (int i = 0; i < stranky.size(); ++i) {
    if (i > 0) printer.newPage();
    // A line for the student's name on a worksheet.
    tisk::kresliZahlavi(
        p, m.sirka, m.vyska, list.titulek,
        list.reseni ? QString() : QStringLiteral("Jméno: ______________________________"),
        list.nazevUlohy, i + 1, celkem);
    for (const Kus& k : stranky[i]) {
      const Tabulka& t = k.oddil->tabulka;
      switch (k.druh) {
        case Kus::Nadpis:
          p.setFont(m.nadpis);
          p.setPen(Qt::black);
          p.drawText(QRectF(0, k.y, m.sirka, k.vyska), Qt::AlignLeft | Qt::AlignBottom,
                     k.oddil->nadpis);
          break;
        case Kus::Hlavicka: kresliRadek(p, t, t.sloupce, true, false, k.y, k.vyska, m); break;
        case Kus::Radek:
          kresliRadek(p, t, t.radky[k.radek], false, t.tucne.value(k.radek), k.y, k.vyska, m);
          break;
        case Kus::Poznamka:
          p.setFont(m.pismo);
          p.setPen(Qt::black);
          p.drawText(QRectF(0, k.y + m.odsazeni, m.sirka, k.vyska), Qt::TextWordWrap,
                     k.oddil->poznamky[k.radek]);
          break;
      }
    }
  }
  for (int i = 0; tucty && i < tucty->pocet(); ++i) {
    printer.newPage();
    tucty->kresli(p, i, int(stranky.size()) + i + 1, celkem);
  }
  p.end();
  return celkem;
}

void ukazNahled(QWidget* rodic, const beh::Beh& beh, bool reseni) {
  const List list = reseni ? zadani::reseni(beh.uloha(), beh.NazevUlohy())
                           : zadani::pracovniList(beh.uloha(), beh.NazevUlohy());
  QPrinter printer(QPrinter::HighResolution);
  pripravTiskarnu(printer, list);
  dialogy::ukazNahledTisku(
      printer, list.titulek, rodic, [&list](QPrinter* tiskarna) { vykresli(*tiskarna, list); },
      tisk::nazevPdf(list.titulek, list.nazevUlohy, QDateTime::currentDateTime()));
}

}  // namespace TiskZadani
