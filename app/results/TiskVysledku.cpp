#include "TiskVysledku.h"

#include "Dialogy.h"

#include "ui.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <algorithm>

namespace TiskVysledku {

using vysledek::KonecnaRozvaha;
using vysledek::Prehled;
using vysledek::RadekKonce;
using vysledek::Seznam;

namespace {

// A side of a balance sheet or of the statement: the rows and the total.
Tabulka strana(const QString& titulek, const Seznam& s, const QString& celkem) {
  Tabulka t;
  t.sloupce = {titulek, QStringLiteral("Zůstatek")};
  t.vpravo = {false, true};
  for (const vysledek::Radek& r : s.radky) {
    t.radky.push_back({r.nazev, r.castka});
    t.tucne.push_back(false);
  }
  t.radky.push_back({celkem, s.celkemText()});
  t.tucne.push_back(true);
  return t;
}

Tabulka stranaKonce(const QString& titulek, const QVector<RadekKonce>& radky, qint64 celkem,
                    qint64 spravne, const QString& popisCelkem, bool sSpravnymi) {
  Tabulka t;
  t.sloupce = {titulek, QStringLiteral("Zůstatek")};
  t.vpravo = {false, true};
  if (sSpravnymi) {
    t.sloupce << QStringLiteral("Správně");
    t.vpravo << true;
  }
  for (const RadekKonce& r : radky) {
    QStringList radek{r.nazev, r.vaseText};
    if (sSpravnymi) radek << r.spravneText;
    t.radky.push_back(radek);
    t.tucne.push_back(sSpravnymi && r.lisiSe());
  }
  QStringList radek{popisCelkem, vysledek::castkaText(celkem)};
  if (sSpravnymi) radek << vysledek::castkaText(spravne);
  t.radky.push_back(radek);
  t.tucne.push_back(true);
  return t;
}

Oddil konec(const Prehled& p) {
  Oddil o;
  o.nadpis = QStringLiteral("Rozvaha k 31. 12.");
  const KonecnaRozvaha& k = p.konec;
  o.tabulky = {stranaKonce(QStringLiteral("AKTIVA"), k.aktiva, k.celkemAktiv, k.spravneAktiv,
                           QStringLiteral("Celkem aktiva"), p.sSpravnymi),
               stranaKonce(QStringLiteral("PASIVA"), k.pasiva, k.celkemPasiv, k.spravnePasiv,
                           QStringLiteral("Celkem pasiva"), p.sSpravnymi)};
  if (p.sSpravnymi) {
    o.poznamky << vysledek::textVyrovnani(k.rozdil());
    const auto lisiSe = [](const QVector<RadekKonce>& r) {
      return std::any_of(r.begin(), r.end(), [](const RadekKonce& x) { return x.lisiSe(); });
    };
    if (lisiSe(k.aktiva) || lisiSe(k.pasiva))
      o.poznamky << QStringLiteral(
          "Tučně jsou položky, jejichž zůstatek se liší od správného zůstatku (sloupec Správně).");
  }
  return o;
}

QVector<Oddil> chyby(const Prehled& p) {
  Oddil seznam;
  seznam.nadpis = QStringLiteral("Chyby");
  seznam.prazdny = QStringLiteral("Žádná chybná odpověď.");
  if (!p.chyby.isEmpty()) {
    Tabulka t;
    t.sloupce = {QStringLiteral("Otázka"), QStringLiteral("Vaše odpověď"),
                 QStringLiteral("Správně"), QStringLiteral("Pravidlo")};
    t.vpravo = {false, false, false, false};
    t.sirky = {28, 22, 22, 28};
    for (const zaznam::OdpovedStudenta& c : p.chyby) {
      t.radky.push_back({vysledek::textOtazky(c.otazka, c.zadani), c.vaseOdpoved(),
                         c.spravnaOdpoved, c.pravidlo});
      t.tucne.push_back(false);
    }
    seznam.tabulky = {t};
  }
  if (p.chybyPodlePravidel.isEmpty()) return {seznam};
  Oddil pravidla;
  pravidla.nadpis = QStringLiteral("Chyby podle pravidel");
  Tabulka t;
  t.sloupce = {QStringLiteral("Pravidlo"), QStringLiteral("Počet")};
  t.vpravo = {false, true};
  t.sirky = {88, 12};
  for (const zaznam::PocetChyb& c : p.chybyPodlePravidel) {
    t.radky.push_back({c.pravidlo, QString::number(c.pocet)});
    t.tucne.push_back(false);
  }
  pravidla.tabulky = {t};
  return {seznam, pravidla};
}

Oddil denik(const Prehled& p) {
  Oddil o;
  o.nadpis = QStringLiteral("Deník");
  o.prazdny = QStringLiteral("Nebyla zaúčtována žádná transakce.");
  if (p.denik.isEmpty()) return o;
  Tabulka t;
  t.sloupce = {QStringLiteral("Otázka"), QStringLiteral("Zápis")};
  t.vpravo = {false, false};
  t.sirky = {45, 55};
  if (p.zmenyVRozvaze) {
    t.sloupce << QStringLiteral("Změny v rozvaze");
    t.vpravo << false;
    t.sirky = {34, 33, 33};
  }
  for (const zaznam::ZapisDeniku& z : p.denik) {
    QStringList radek{vysledek::textOtazky(z.otazka, z.zadani), z.zapis};
    if (p.zmenyVRozvaze) radek << z.zmeny;
    t.radky.push_back(radek);
    t.tucne.push_back(false);
  }
  o.tabulky = {t};
  return o;
}

Oddil predvahy(const Prehled& p) {
  Oddil o;
  o.nadpis = QStringLiteral("Obratová předvaha");
  Tabulka t;
  t.sloupce = predvaha::sloupce();
  t.vpravo = {false, true, true, true, true, true, true};
  t.sirky = {28, 12, 12, 12, 12, 12, 12};
  for (const predvaha::Radek& r : p.predvaha.radky) {
    t.radky.push_back(predvaha::bunky(r));
    t.tucne.push_back(false);
  }
  t.radky.push_back(predvaha::bunky(p.predvaha.soucet, true));
  t.tucne.push_back(true);
  o.tabulky = {t};
  o.poznamky << predvaha::textVyrovnani(p.predvaha);
  return o;
}

QString e(const QString& text) { return text.toHtmlEscaped(); }

QString htmlTabulky(const Tabulka& t) {
  QString h;
  if (!t.nadpis.isEmpty()) h += QStringLiteral("<p><b>%1</b></p>").arg(e(t.nadpis));
  h += QStringLiteral(
      "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
      "style=\"border-collapse: collapse; border-color: #808080; border-style: solid;\">");
  const auto zarovnani = [&](int sloupec) {
    return t.vpravo.value(sloupec) ? QStringLiteral(" align=\"right\"") : QString();
  };
  const auto sirka = [&](int sloupec) {
    const int procent = t.sirky.value(sloupec);
    return procent > 0 ? QStringLiteral(" width=\"%1%\"").arg(procent) : QString();
  };
  h += QStringLiteral("<thead><tr>");
  for (int c = 0; c < t.sloupce.size(); ++c)
    h += QStringLiteral("<th bgcolor=\"#e4e4e4\"%1%2>%3</th>")
             .arg(zarovnani(c), sirka(c), e(t.sloupce[c]));
  h += QStringLiteral("</tr></thead>");
  for (int r = 0; r < t.radky.size(); ++r) {
    const bool tucne = t.tucne.value(r);
    h += QStringLiteral("<tr>");
    for (int c = 0; c < t.sloupce.size(); ++c) {
      const QString text = e(t.radky[r].value(c));
      h += QStringLiteral("<td%1>%2</td>")
               .arg(zarovnani(c), tucne ? QStringLiteral("<b>%1</b>").arg(text) : text);
    }
    h += QStringLiteral("</tr>");
  }
  return h + QStringLiteral("</table>");
}

}  // namespace

Sestava sestavaTestu(const Prehled& p, const QString& nazevUlohy, const QDate& datum,
                     const QVector<std::pair<QString, QString>>& udaje) {
  Sestava s;
  s.titulek = QStringLiteral("Výsledek testu");
  s.nazevUlohy = nazevUlohy;
  s.datum = datum;
  s.udaje = udaje;
  s.oddily = chyby(p);
  s.oddily << konec(p);
  return s;
}

Sestava sestavaPrehledu(const Prehled& p, const QString& nazevUlohy, const QDate& datum) {
  Sestava s;
  s.titulek = QStringLiteral("Přehled výsledků");
  s.nazevUlohy = nazevUlohy;
  s.datum = datum;
  Oddil pocatek;
  pocatek.nadpis = QStringLiteral("Rozvaha k 1.1");
  pocatek.tabulky = {
      strana(QStringLiteral("AKTIVA"), p.aktivaPocatek, QStringLiteral("Celkem aktiva")),
      strana(QStringLiteral("PASIVA"), p.pasivaPocatek, QStringLiteral("Celkem pasiva"))};
  s.oddily << pocatek << konec(p);
  if (p.maVykaz) {
    Oddil vykaz;
    vykaz.nadpis = QStringLiteral("Výkaz zisku a ztrát k 31. 12.");
    vykaz.tabulky = {strana(QStringLiteral("NÁKLADY"), p.naklady, QStringLiteral("Součet:")),
                     strana(QStringLiteral("VÝNOSY"), p.vynosy, QStringLiteral("Součet:"))};
    vykaz.poznamky << p.vykazCelkem;
    s.oddily << vykaz;
  }
  if (!p.chyby.isEmpty()) s.oddily << chyby(p);
  s.oddily << denik(p) << predvahy(p);
  return s;
}

QString html(const Sestava& s) {
  QString h = QStringLiteral("<html><body>");
  if (!s.udaje.isEmpty()) {
    h += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    for (const auto& [popis, hodnota] : s.udaje)
      h += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td></tr>").arg(e(popis), e(hodnota));
    h += QStringLiteral("</table>");
  }
  for (const Oddil& o : s.oddily) {
    h +=
        QStringLiteral("<h3 style=\"font-size: 11pt; margin-top: 14px;\">%1</h3>").arg(e(o.nadpis));
    if (o.tabulky.isEmpty() && !o.prazdny.isEmpty())
      h += QStringLiteral("<p>%1</p>").arg(e(o.prazdny));
    if (o.tabulky.size() == 2) {
      h += QStringLiteral(
               "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
               "<td width=\"49%\" valign=\"top\">%1</td><td width=\"2%\"></td>"
               "<td width=\"49%\" valign=\"top\">%2</td></tr></table>")
               .arg(htmlTabulky(o.tabulky[0]), htmlTabulky(o.tabulky[1]));
    } else {
      for (const Tabulka& t : o.tabulky) h += htmlTabulky(t);
    }
    for (const QString& poznamka : o.poznamky) h += QStringLiteral("<p>%1</p>").arg(e(poznamka));
  }
  return h + QStringLiteral("</body></html>");
}

void pripravTiskarnu(QPrinter& printer, const Sestava& sestava) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  printer.setDocName(QStringLiteral("%1 - %2").arg(sestava.titulek, sestava.nazevUlohy));
}

int vykresli(QPrinter& printer, const Sestava& sestava) {
  QPainter p;
  if (!p.begin(&printer)) return 0;
  const double mm = printer.resolution() / 25.4;
  const QRect stranka = printer.pageLayout().paintRectPixels(printer.resolution());
  const double sirka = stranka.width();
  const double hlavicka = 20 * mm;
  const double paticka = 8 * mm;
  const double telo = stranka.height() - hlavicka - paticka;

  // Laid out for the printer itself, so that sizes in points come out right.
  QTextDocument doc;
  doc.documentLayout()->setPaintDevice(&printer);
  doc.setDefaultFont(ui::sansSerif(9));
  doc.setDocumentMargin(0);
  doc.setPageSize(QSizeF(sirka, telo));
  doc.setHtml(html(sestava));
  const int stran = std::max(1, doc.pageCount());

  const QFont nadpis = ui::sansSerif(14, true);
  const QFont podnadpis = ui::sansSerif(11);
  const QFont male = ui::sansSerif(7);
  for (int i = 0; i < stran; ++i) {
    if (i > 0) printer.newPage();
    p.setPen(Qt::black);
    p.setFont(nadpis);
    const QRectF radek1(0, 0, sirka, 9 * mm);
    p.drawText(radek1, Qt::AlignLeft | Qt::AlignVCenter, sestava.titulek);
    p.setFont(podnadpis);
    p.drawText(
        radek1, Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("Datum: %1").arg(sestava.datum.toString(QStringLiteral("d. M. yyyy"))));
    const QRectF radek2(0, 9 * mm, sirka, 7 * mm);
    p.drawText(radek2, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(QStringLiteral("Úloha: %1").arg(sestava.nazevUlohy),
                                          Qt::ElideRight, int(sirka)));
    p.setPen(QPen(Qt::black, 0.3 * mm));
    p.drawLine(QPointF(0, 17.5 * mm), QPointF(sirka, 17.5 * mm));
    p.setPen(Qt::black);
    p.setFont(male);
    p.drawText(QRectF(0, stranka.height() - paticka, sirka, paticka),
               Qt::AlignHCenter | Qt::AlignBottom,
               QStringLiteral("Strana %1 z %2").arg(i + 1).arg(stran));

    p.save();
    p.translate(0, hlavicka - i * telo);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.clip = QRectF(0, i * telo, sirka, telo);
    kontext.palette.setColor(QPalette::Text, Qt::black);
    p.setClipRect(kontext.clip);
    doc.documentLayout()->draw(&p, kontext);
    p.restore();
  }
  p.end();
  return stran;
}

void ukazNahled(const Sestava& sestava, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  pripravTiskarnu(printer, sestava);
  dialogy::ukazNahledTisku(printer, sestava.titulek, parent,
                           [&sestava](QPrinter* tiskarna) { vykresli(*tiskarna, sestava); });
}

}  // namespace TiskVysledku
