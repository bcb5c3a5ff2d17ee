#include "TiskTuctu.h"

#include "Castka.h"
#include "Dialogy.h"
#include "Tisk.h"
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
  s.jmeno = beh.JmenoStudenta();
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

Sestava prazdneUcty(const QString& nazevUlohy, const QStringList& nazvy) {
  Sestava s;
  s.nazevUlohy = nazevUlohy;
  s.pracovniList = true;
  for (const QString& n : nazvy) {
    Ucet u;
    u.popisek = n;
    u.radkuKVyplneni = 6;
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
  Miry(const QPrinter& printer, QPainter& painter, bool kVyplneni) {
    const double dpi = printer.resolution();
    mm = dpi / 25.4;
    pismo = ui::sansSerif(9);
    tucne = ui::sansSerif(9, true);
    male = ui::sansSerif(7);
    nadpis = ui::sansSerif(14, true);
    podnadpis = ui::sansSerif(11);
    painter.setFont(pismo);
    radek = painter.fontMetrics().height() * 1.2;
    // A hand needs more room than print.
    if (kVyplneni) radek = std::max(radek, 7 * dpi / 25.4);
    const QRect stranka = printer.pageLayout().paintRectPixels(printer.resolution());
    sirka = stranka.width();
    vyska = stranka.height();
    mezera = 5 * mm;
    odsazeni = 2 * mm;
    pruh = radek * 1.3;
    hlavicka = tisk::Zahlavi * mm;
    paticka = tisk::Paticka * mm;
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
  // Accounts to fill by hand take the lines that two rows of them on a page
  // leave: room for many entries.
  const int kVyplneni =
      std::max(1, int(((m.telo() - m.mezera) / 2 - m.pevnaVyska(vzor)) / m.radek - 0.05));
  for (const Ucet& u : s.ucty) {
    const int celkem =
        std::max(pocetRadku(u), u.radkuKVyplneni > 0 ? std::max(u.radkuKVyplneni, kVyplneni) : 0);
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

  // Lines to write on, where the entries are to be filled in by hand.
  if (u.radkuKVyplneni > 0) {
    p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 0.15 * m.mm));
    // The last one would double the rule under the entries.
    for (int i = 1; i < d.radky; ++i) {
      const double ry = y + i * m.radek;
      p.drawLine(QPointF(r.left() + pad, ry), QPointF(stred - pad, ry));
      p.drawLine(QPointF(stred + pad, ry), QPointF(r.right() - pad, ry));
    }
  }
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
  // An empty figure gets a line to write it on.
  const auto doplnit = [&](const QRectF& radek, double od) {
    p.save();
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.15 * m.mm));
    p.drawLine(QPointF(od, radek.bottom() - pad / 2),
               QPointF(radek.right(), radek.bottom() - pad / 2));
    p.restore();
  };
  const auto celaSirka = [&](const QString& nazev, const QString& castka) {
    const QRectF radek(r.left() + pad, y, r.width() - 2 * pad, m.radek);
    p.setFont(m.pismo);
    p.drawText(radek, Qt::AlignLeft | Qt::AlignVCenter, nazev);
    p.setFont(m.tucne);
    p.drawText(radek, Qt::AlignRight | Qt::AlignVCenter, castka);
    if (castka.isEmpty()) doplnit(radek, radek.left() + radek.width() / 2);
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
  for (const auto& [kde, castka] : {std::pair{obratMD, u.obratMD}, std::pair{obratD, u.obratD}})
    if (castka.isEmpty()) doplnit(kde, kde.left() + kde.width() * 0.45);
  y += m.radek;
  celaSirka(QStringLiteral("Konečný zůstatek"), u.zustatek);
}

}  // namespace

struct Stranky::Rozvrh {
  Rozvrh(QPrinter& printer, QPainter& painter, const Sestava& s)
      : m(printer, painter, s.pracovniList), dily(rozdel(s, m)), umisteni(rozmisti(dily, m)) {}
  Miry m;
  QVector<Dil> dily;
  QVector<Umisteni> umisteni;
};

Stranky::Stranky(QPrinter& printer, QPainter& painter, const Sestava& sestava)
    : rozvrh_(std::make_unique<Rozvrh>(printer, painter, sestava)), sestava_(sestava) {}

Stranky::~Stranky() = default;

int Stranky::pocet() const {
  return rozvrh_->umisteni.isEmpty() ? 1 : rozvrh_->umisteni.last().strana + 1;
}

void Stranky::kresli(QPainter& p, int strana, int cislo, int celkem) const {
  const Miry& m = rozvrh_->m;
  if (sestava_.pracovniList)
    tisk::kresliZahlavi(p, m.sirka, m.vyska, QStringLiteral("Pracovní list"),
                        QStringLiteral("Jméno: ______________________________"),
                        sestava_.nazevUlohy, cislo, celkem);
  else
    tisk::kresliZahlavi(p, m.sirka, m.vyska, QStringLiteral("Výsledek T účtů"), sestava_.nazevUlohy,
                        sestava_.datum, cislo, celkem, sestava_.jmeno);
  for (const Umisteni& u : rozvrh_->umisteni)
    if (u.strana == strana) kresliUcet(p, u.obdelnik, u.dil, m);
}

void pripravTiskarnu(QPrinter& printer, const Sestava& sestava) {
  tisk::pripravA4(printer, QStringLiteral("Výsledek T účtů - %1").arg(sestava.nazevUlohy));
}

int vykresli(QPrinter& printer, const Sestava& sestava) {
  QPainter p;
  if (!p.begin(&printer)) return 0;
  const Stranky stranky(printer, p, sestava);
  const int stran = stranky.pocet();
  for (int i = 0; i < stran; ++i) {
    if (i > 0) printer.newPage();
    stranky.kresli(p, i, i + 1, stran);
  }
  p.end();
  return stran;
}

void ukazNahled(const Sestava& sestava, QWidget* parent) {
  // A run without a name (a practice) is printed with the one given now.
  Sestava s = sestava;
  if (s.jmeno.isEmpty()) {
    const std::optional<QString> jmeno = dialogy::zeptejSeNaJmeno(parent);
    if (!jmeno) return;
    s.jmeno = *jmeno;
  }
  QPrinter printer(QPrinter::HighResolution);
  pripravTiskarnu(printer, s);
  dialogy::ukazNahledTisku(
      printer, QStringLiteral("Výsledek T účtů"), parent,
      [&s](QPrinter* tiskarna) { vykresli(*tiskarna, s); },
      tisk::nazevPdf(s.jmeno, s.nazevUlohy, QDateTime::currentDateTime()));
}

}  // namespace TiskTuctu
