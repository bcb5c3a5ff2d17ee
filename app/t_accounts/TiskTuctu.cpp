#include "TiskTuctu.h"

#include "Castka.h"
#include "Dialogy.h"
#include "ui.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace TiskTuctu {

QString stavNaStrane(const QString& zkratka, beh::DruhUctu druh, int64_t hodnota) {
  if (hodnota == 0) return zkratka + QStringLiteral(" 0");
  const beh::PocatecniZapis strana = beh::pocatecniZapis(druh, hodnota);
  return QStringLiteral("%1 (%2) %3")
      .arg(zkratka, strana.naMD ? QStringLiteral("MD") : QStringLiteral("D"),
           castka::zobraz(strana.castka));
}

Sestava sestava(const beh::Beh& beh, const QDate& datum) {
  Sestava s;
  s.nazevUlohy = beh.NazevUlohy();
  s.datum = datum;
  const QVector<beh::Ucet>& ucty = beh.ucty();
  for (int n = 0; n < ucty.size(); ++n) {
    const beh::StavUctu& stav = beh.knihy()[n];
    Ucet u;
    u.popisek = beh::polozka(beh.uloha(), ucty[n]).Nazev;
    if (stav.pocatek != 0) {
      const beh::PocatecniZapis p = beh::pocatecniZapis(ucty[n].druh, stav.pocatek);
      (p.naMD ? u.zapisyMD : u.zapisyD).push_back({castka::zobraz(p.castka), true});
    }
    for (const int i : stav.zapisy) {
      const zaznam::Zauctovani& z = beh.zaznam().zauctovani[i];
      const int64_t castka = z.castka < 0 ? -int64_t(z.castka) : int64_t(z.castka);
      (z.naMD ? u.zapisyMD : u.zapisyD).push_back({castka::zobraz(castka), false});
    }
    u.obratMD = castka::zobraz(stav.obratMD);
    u.obratD = castka::zobraz(stav.obratD);
    u.pocatecniStav = stavNaStrane(QStringLiteral("PS"), ucty[n].druh, stav.pocatek);
    u.zustatek = stavNaStrane(QStringLiteral("KZ"), ucty[n].druh, beh.zustatek(ucty[n]));
    s.ucty.push_back(u);
  }
  return s;
}

namespace {

// One T account drawn in one cell; a long account is cut into several.
struct Dil {
  const Ucet* ucet = nullptr;
  int od = 0;     // first entry line of this piece
  int radky = 0;  // entry lines in this piece
  bool prvni = true;
  bool posledni = true;
};

struct Umisteni {
  int strana = 0;
  QRectF obdelnik;
  Dil dil;
};

// Measures in device pixels, from the printer's resolution.
struct Miry {
  explicit Miry(const QPrinter& printer, QPainter& painter) {
    const double dpi = printer.resolution();
    mm = dpi / 25.4;
    pismo = ui::sansSerif(9);
    tucne = ui::sansSerif(9, true);
    male = ui::sansSerif(7);
    nadpis = ui::sansSerif(14, true);
    podnadpis = ui::sansSerif(11);
    painter.setFont(pismo);
    radek = painter.fontMetrics().height() * 1.2;
    const QRect stranka = printer.pageLayout().paintRectPixels(printer.resolution());
    sirka = stranka.width();
    vyska = stranka.height();
    mezera = 5 * mm;
    odsazeni = 2 * mm;
    pruh = radek * 1.3;
    hlavicka = 22 * mm;
    paticka = 8 * mm;
    sirkaBunky = (sirka - mezera) / 2;
  }
  double mm;
  QFont pismo, tucne, male, nadpis, podnadpis;
  double radek;
  double sirka, vyska;
  double mezera, odsazeni, pruh, hlavicka, paticka, sirkaBunky;

  double telo() const { return vyska - hlavicka - paticka; }
  // Everything of a cell but its entry lines.
  double pevnaVyska(const Dil& d) const {
    double h = pruh + odsazeni + radek /* MD, D */ + odsazeni + odsazeni;
    if (d.posledni) h += 3 * radek /* PS, turnovers, KZ */ + odsazeni;
    return h;
  }
  double vyskaBunky(const Dil& d) const { return pevnaVyska(d) + std::max(d.radky, 1) * radek; }
};

int pocetRadku(const Ucet& u) { return int(std::max(u.zapisyMD.size(), u.zapisyD.size())); }

QVector<Dil> rozdel(const Sestava& s, const Miry& m) {
  QVector<Dil> dily;
  Dil vzor;
  vzor.posledni = true;
  const int nejvice = std::max(1, int((m.telo() - m.pevnaVyska(vzor)) / m.radek));
  for (const Ucet& u : s.ucty) {
    const int celkem = pocetRadku(u);
    int od = 0;
    do {
      Dil d;
      d.ucet = &u;
      d.od = od;
      d.radky = std::min(nejvice, celkem - od);
      d.prvni = od == 0;
      d.posledni = od + d.radky >= celkem;
      dily.push_back(d);
      od += d.radky;
    } while (od < celkem);
  }
  return dily;
}

QVector<Umisteni> rozmisti(const QVector<Dil>& dily, const Miry& m) {
  QVector<Umisteni> vysledek;
  int strana = 0;
  double y = m.hlavicka;
  for (int i = 0; i < dily.size(); i += 2) {
    double vyskaRadku = m.vyskaBunky(dily[i]);
    if (i + 1 < dily.size()) vyskaRadku = std::max(vyskaRadku, m.vyskaBunky(dily[i + 1]));
    if (y + vyskaRadku > m.hlavicka + m.telo() && y > m.hlavicka) {
      ++strana;
      y = m.hlavicka;
    }
    for (int j = 0; j < 2 && i + j < dily.size(); ++j) {
      const double x = j * (m.sirkaBunky + m.mezera);
      vysledek.push_back({strana, QRectF(x, y, m.sirkaBunky, vyskaRadku), dily[i + j]});
    }
    y += vyskaRadku + m.mezera;
  }
  return vysledek;
}

void kresliHlavicku(QPainter& p, const Sestava& s, const Miry& m, int strana, int stran) {
  p.setPen(Qt::black);
  p.setFont(m.nadpis);
  const QRectF radek1(0, 0, m.sirka, 9 * m.mm);
  p.drawText(radek1, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Výsledek T účtů"));
  p.setFont(m.podnadpis);
  p.drawText(radek1, Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("Datum: %1").arg(s.datum.toString(QStringLiteral("d. M. yyyy"))));
  const QRectF radek2(0, 9 * m.mm, m.sirka, 7 * m.mm);
  p.drawText(radek2, Qt::AlignLeft | Qt::AlignVCenter,
             p.fontMetrics().elidedText(QStringLiteral("Úloha: %1").arg(s.nazevUlohy),
                                        Qt::ElideRight, int(m.sirka)));
  p.setPen(QPen(Qt::black, 0.3 * m.mm));
  p.drawLine(QPointF(0, 17.5 * m.mm), QPointF(m.sirka, 17.5 * m.mm));
  p.setFont(m.male);
  p.setPen(Qt::black);
  p.drawText(QRectF(0, m.vyska - m.paticka, m.sirka, m.paticka), Qt::AlignHCenter | Qt::AlignBottom,
             QStringLiteral("Strana %1 z %2").arg(strana + 1).arg(stran));
}

void kresliUcet(QPainter& p, const QRectF& r, const Dil& d, const Miry& m) {
  const Ucet& u = *d.ucet;
  const double pad = m.odsazeni;
  const double stred = r.left() + r.width() / 2;

  p.setPen(QPen(Qt::black, 0.2 * m.mm));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);

  // Caption on a navy stripe, as on the screen.
  const QRectF pruh(r.left(), r.top(), r.width(), m.pruh);
  p.fillRect(pruh, QColor(0x00, 0x00, 0x80));
  p.setPen(Qt::white);
  const QString popisek = d.prvni ? u.popisek : QStringLiteral("%1 (pokračování)").arg(u.popisek);
  // A long caption gets a smaller font before it is cut short.
  QFont pismoPopisku = m.tucne;
  const int sirkaPopisku = int(pruh.width() - 2 * pad);
  while (pismoPopisku.pointSizeF() > 6 &&
         QFontMetricsF(pismoPopisku, p.device()).horizontalAdvance(popisek) > sirkaPopisku)
    pismoPopisku.setPointSizeF(pismoPopisku.pointSizeF() - 0.5);
  p.setFont(pismoPopisku);
  p.drawText(pruh.adjusted(pad, 0, -pad, 0), Qt::AlignLeft | Qt::AlignVCenter,
             p.fontMetrics().elidedText(popisek, Qt::ElideRight, sirkaPopisku));

  double y = pruh.bottom() + pad;
  p.setPen(Qt::black);
  const QRectF levaPulka(r.left() + pad, y, r.width() / 2 - 2 * pad, m.radek);
  const QRectF pravaPulka(stred + pad, y, r.width() / 2 - 2 * pad, m.radek);
  p.drawText(levaPulka, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("MD"));
  p.drawText(pravaPulka, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("D"));
  y += m.radek;

  // The T: a bar under the headings and a stem between the sides.
  const double konecZapisu = y + pad + std::max(d.radky, 1) * m.radek;
  p.setPen(QPen(Qt::black, 0.5 * m.mm));
  p.drawLine(QPointF(r.left() + pad, y), QPointF(r.right() - pad, y));
  p.drawLine(QPointF(stred, y), QPointF(stred, konecZapisu));
  y += pad;

  auto kresliStranu = [&](const QVector<Zapis>& zapisy, double levy) {
    const QRectF pulka(levy + pad, 0, r.width() / 2 - 2 * pad, m.radek);
    for (int i = 0; i < d.radky; ++i) {
      const int k = d.od + i;
      if (k >= zapisy.size()) break;
      const QRectF radek = pulka.translated(0, y + i * m.radek);
      p.setPen(Qt::black);
      p.setFont(m.pismo);
      p.drawText(radek, Qt::AlignRight | Qt::AlignVCenter, zapisy[k].castka);
      if (zapisy[k].pocatecniStav) {
        p.setPen(Qt::darkGray);
        p.setFont(m.male);
        p.drawText(radek, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PS"));
      }
    }
  };
  kresliStranu(u.zapisyMD, r.left());
  kresliStranu(u.zapisyD, stred);
  y = konecZapisu + pad;

  if (!d.posledni) return;
  p.setPen(QPen(Qt::black, 0.2 * m.mm));
  p.drawLine(QPointF(r.left() + pad, y), QPointF(r.right() - pad, y));
  const auto celaSirka = [&](const QString& nazev, const QString& castka) {
    const QRectF radek(r.left() + pad, y, r.width() - 2 * pad, m.radek);
    p.setFont(m.pismo);
    p.drawText(radek, Qt::AlignLeft | Qt::AlignVCenter, nazev);
    p.setFont(m.tucne);
    p.drawText(radek, Qt::AlignRight | Qt::AlignVCenter, castka);
    y += m.radek;
  };
  p.setPen(Qt::black);
  celaSirka(QStringLiteral("Počáteční stav"), u.pocatecniStav);
  const QRectF obratMD(r.left() + pad, y, r.width() / 2 - 2 * pad, m.radek);
  const QRectF obratD(stred + pad, y, r.width() / 2 - 2 * pad, m.radek);
  p.setFont(m.male);
  p.drawText(obratMD, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Obrat MD"));
  p.drawText(obratD, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Obrat D"));
  p.setFont(m.tucne);
  p.drawText(obratMD, Qt::AlignRight | Qt::AlignVCenter, u.obratMD);
  p.drawText(obratD, Qt::AlignRight | Qt::AlignVCenter, u.obratD);
  y += m.radek;
  celaSirka(QStringLiteral("Konečný zůstatek"), u.zustatek);
}

}  // namespace

void pripravTiskarnu(QPrinter& printer, const Sestava& sestava) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  printer.setDocName(QStringLiteral("Výsledek T účtů - %1").arg(sestava.nazevUlohy));
}

int vykresli(QPrinter& printer, const Sestava& sestava) {
  QPainter p;
  if (!p.begin(&printer)) return 0;
  const Miry m(printer, p);
  const QVector<Dil> dily = rozdel(sestava, m);
  const QVector<Umisteni> umisteni = rozmisti(dily, m);
  const int stran = umisteni.isEmpty() ? 1 : umisteni.last().strana + 1;

  int strana = 0;
  kresliHlavicku(p, sestava, m, 0, stran);
  for (const Umisteni& u : umisteni) {
    while (u.strana > strana) {
      printer.newPage();
      ++strana;
      kresliHlavicku(p, sestava, m, strana, stran);
    }
    kresliUcet(p, u.obdelnik, u.dil, m);
  }
  p.end();
  return stran;
}

void ukazNahled(const Sestava& sestava, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  pripravTiskarnu(printer, sestava);
  dialogy::ukazNahledTisku(printer, QStringLiteral("Výsledek T účtů"), parent,
                           [&sestava](QPrinter* tiskarna) { vykresli(*tiskarna, sestava); });
}

}  // namespace TiskTuctu
