#include "TiskVysledku.h"

#include "Castka.h"
#include "Dialogy.h"
#include "Tisk.h"
#include "ui.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace TiskVysledku {

using prehled::KonecnaRozvaha;
using prehled::Prehled;
using prehled::RadekKonce;
using prehled::Seznam;

namespace {

using tisk::Paticka;
// The header of a page, in millimetres.
constexpr double Hlavicka = tisk::Zahlavi;

// A side of a balance sheet or of the statement: the rows and the total.
Tabulka strana(const QString& titulek, const Seznam& s, const QString& celkem) {
  Tabulka t;
  t.sloupce = {titulek, QStringLiteral("Zůstatek")};
  t.vpravo = {false, true};
  for (const prehled::Radek& r : s.radky) {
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
  QStringList radek{popisCelkem, prehled::castkaText(celkem)};
  if (sSpravnymi) radek << prehled::castkaText(spravne);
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
    o.poznamky << prehled::textVyrovnani(k.rozdil());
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
    t.sloupce = prehled::sloupceChyb();
    t.vpravo = {false, false, false, false};
    t.sirky = {28, 22, 22, 28};
    for (const zaznam::OdpovedStudenta& c : p.chyby) {
      t.radky.push_back(prehled::bunkyChyby(c));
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
  o.prazdny = QStringLiteral("Nebyl zaúčtován žádný účetní případ.");
  if (p.denik.isEmpty()) return o;
  Tabulka t;
  t.sloupce = prehled::sloupceDeniku(p.zmenyVRozvaze);
  t.vpravo = {false, false, false, true, false};
  t.sirky = p.zmenyVRozvaze ? QVector<int>{25, 18, 18, 12, 27} : QVector<int>{40, 24, 24, 12};
  for (const zaznam::ZapisDeniku& z : p.denik) {
    t.radky.push_back(prehled::bunkyDeniku(z, p.zmenyVRozvaze));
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

// Escaped, and no amount broken across lines.
QString e(const QString& text) { return castka::bezZalomeni(text).toHtmlEscaped(); }

// Writing the body: which tables to continue on a new page, and where each
// table written comes from.
struct Psani {
  const QVector<Zlom>& zlomy;
  int tabulek = 0;  // tables counted so far
  // Per table written: the table counted and its first row; -1 for a table
  // of a pair side by side.
  QVector<Zlom> mapa;
  bool zlom(int tabulka, int radek) const { return zlomy.contains(Zlom{tabulka, radek}); }
  bool zlomKdekoli(int tabulka) const {
    return std::any_of(zlomy.begin(), zlomy.end(),
                       [&](const Zlom& z) { return z.first == tabulka; });
  }
};

QString htmlTabulky(const Tabulka& t, Psani& psani, bool vedleSebe) {
  const int id = psani.tabulek++;
  QString h;
  if (!t.nadpis.isEmpty()) h += QStringLiteral("<p><b>%1</b></p>").arg(e(t.nadpis));
  const auto zarovnani = [&](int sloupec) {
    return t.vpravo.value(sloupec) ? QStringLiteral(" align=\"right\"") : QString();
  };
  const auto sirka = [&](int sloupec) {
    const int procent = t.sirky.value(sloupec);
    return procent > 0 ? QStringLiteral(" width=\"%1%\"").arg(procent) : QString();
  };
  // The table's start and its header, written again where it goes on.
  const auto zacatek = [&](int radek) {
    psani.mapa.push_back({id, vedleSebe ? -1 : radek});
    const bool novaStrana = !vedleSebe && psani.zlom(id, radek);
    QString z = QStringLiteral(
                    "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                    "style=\"border-collapse: collapse; border-color: #808080; "
                    "border-style: solid;%1\"><thead><tr>")
                    .arg(novaStrana ? QStringLiteral(" page-break-before: always;") : QString());
    for (int c = 0; c < t.sloupce.size(); ++c)
      z += QStringLiteral("<th bgcolor=\"#e4e4e4\"%1%2>%3</th>")
               .arg(zarovnani(c), sirka(c), e(t.sloupce[c]));
    return z + QStringLiteral("</tr></thead>");
  };
  h += zacatek(0);
  for (int r = 0; r < t.radky.size(); ++r) {
    if (r > 0 && !vedleSebe && psani.zlom(id, r)) h += QStringLiteral("</table>") + zacatek(r);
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

QString htmlSestavy(const Sestava& s, Psani& psani) {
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
      // A pair too long for the rest of a page starts on the next one.
      const bool novaStrana =
          psani.zlomKdekoli(psani.tabulek) || psani.zlomKdekoli(psani.tabulek + 1);
      const QString levy = htmlTabulky(o.tabulky[0], psani, true);
      const QString pravy = htmlTabulky(o.tabulky[1], psani, true);
      h +=
          QStringLiteral(
              "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"%1><tr>"
              "<td width=\"49%\" valign=\"top\">%2</td><td width=\"2%\"></td>"
              "<td width=\"49%\" valign=\"top\">%3</td></tr></table>")
              .arg(novaStrana ? QStringLiteral(" style=\"page-break-before: always;\"") : QString(),
                   levy, pravy);
    } else {
      for (const Tabulka& t : o.tabulky) h += htmlTabulky(t, psani, false);
    }
    for (const QString& poznamka : o.poznamky) h += QStringLiteral("<p>%1</p>").arg(e(poznamka));
  }
  return h + QStringLiteral("</body></html>");
}

// Tables that hold no table, in the order of the document.
void tabulky(QTextFrame* ramec, QVector<QTextTable*>& vysledek) {
  for (QTextFrame* dite : ramec->childFrames()) {
    const qsizetype pred = vysledek.size();
    tabulky(dite, vysledek);
    if (auto* t = qobject_cast<QTextTable*>(dite); t && vysledek.size() == pred)
      vysledek.push_back(t);
  }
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

QString html(const Sestava& s, const QVector<Zlom>& zlomy) {
  Psani psani{zlomy, 0, {}};
  return htmlSestavy(s, psani);
}

QVector<QVector<QRectF>> radkyTabulek(const QTextDocument& dokument) {
  QVector<QTextTable*> vsechny;
  tabulky(dokument.rootFrame(), vsechny);
  QAbstractTextDocumentLayout* layout = dokument.documentLayout();
  QVector<QVector<QRectF>> vysledek;
  for (QTextTable* t : vsechny) {
    QVector<QRectF> radky;
    for (int r = 0; r < t->rows(); ++r) {
      QRectF radek;
      for (int c = 0; c < t->columns(); ++c) {
        const QTextTableCell bunka = t->cellAt(r, c);
        for (auto it = bunka.begin(); !it.atEnd(); ++it) {
          if (!it.currentBlock().isValid()) continue;
          const QRectF blok = layout->blockBoundingRect(it.currentBlock());
          radek = radek.isNull() ? blok : radek.united(blok);
        }
      }
      radky.push_back(radek);
    }
    vysledek.push_back(radky);
  }
  return vysledek;
}

namespace {

struct Plocha {
  double sirka, telo;  // of the body under the header, in device pixels
};

Plocha plocha(const QPrinter& printer) {
  const double mm = printer.resolution() / 25.4;
  const QRect stranka = printer.pageLayout().paintRectPixels(printer.resolution());
  return {double(stranka.width()), stranka.height() - Hlavicka * mm - Paticka * mm};
}

}  // namespace

std::unique_ptr<QTextDocument> rozvrhni(QPrinter& printer, const Sestava& s) {
  const Plocha pl = plocha(printer);
  // Laid out for the printer itself, so that sizes in points come out right.
  auto doc = std::make_unique<QTextDocument>();
  doc->documentLayout()->setPaintDevice(&printer);
  doc->setDefaultFont(ui::sansSerif(9));
  doc->setDocumentMargin(0);
  doc->setPageSize(QSizeF(pl.sirka, pl.telo));
  const auto strana = [&](double y) { return int(std::floor(y / pl.telo)); };

  // The layout breaks a page between the lines of a cell: each row found
  // crossing a page puts its table on the next page from that row on, and
  // the body is laid out again.
  QVector<Zlom> zlomy;
  for (;;) {
    Psani psani{zlomy, 0, {}};
    doc->setHtml(htmlSestavy(s, psani));
    const QVector<QVector<QRectF>> radky = radkyTabulek(*doc);
    std::optional<Zlom> zlom;
    for (int k = 0; k < radky.size() && k < psani.mapa.size() && !zlom; ++k) {
      const auto [id, prvni] = psani.mapa[k];
      for (int r = 0; r < radky[k].size(); ++r) {
        const QRectF& radek = radky[k][r];
        if (radek.isNull() || radek.height() >= pl.telo) continue;
        if (strana(radek.top()) == strana(radek.bottom() - 1)) continue;
        // Row 0 is the header: the table goes on from its first row.
        const Zlom z{id, prvni < 0 ? -1 : prvni + std::max(r - 1, 0)};
        if (!zlomy.contains(z)) {
          zlom = z;
          break;
        }
      }
    }
    if (!zlom) break;
    zlomy.push_back(*zlom);
  }
  return doc;
}

void pripravTiskarnu(QPrinter& printer, const Sestava& sestava) {
  tisk::pripravA4(printer, QStringLiteral("%1 - %2").arg(sestava.titulek, sestava.nazevUlohy));
}

int vykresli(QPrinter& printer, const Sestava& sestava) {
  QPainter p;
  if (!p.begin(&printer)) return 0;
  const double mm = printer.resolution() / 25.4;
  const QRect stranka = printer.pageLayout().paintRectPixels(printer.resolution());
  const Plocha pl = plocha(printer);
  const std::unique_ptr<QTextDocument> doc = rozvrhni(printer, sestava);
  const int stran = std::max(1, doc->pageCount());
  std::optional<TiskTuctu::Stranky> tucty;
  if (sestava.tucty) tucty.emplace(printer, p, *sestava.tucty);
  const int celkem = stran + (tucty ? tucty->pocet() : 0);

  for (int i = 0; i < stran; ++i) {
    if (i > 0) printer.newPage();
    tisk::kresliZahlavi(p, pl.sirka, stranka.height(), sestava.titulek, sestava.nazevUlohy,
                        sestava.datum, i + 1, celkem);
    p.save();
    p.translate(0, Hlavicka * mm - i * pl.telo);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.clip = QRectF(0, i * pl.telo, pl.sirka, pl.telo);
    kontext.palette.setColor(QPalette::Text, Qt::black);
    p.setClipRect(kontext.clip);
    doc->documentLayout()->draw(&p, kontext);
    p.restore();
  }
  for (int i = 0; tucty && i < tucty->pocet(); ++i) {
    printer.newPage();
    tucty->kresli(p, i, stran + i + 1, celkem);
  }
  p.end();
  return celkem;
}

void ukazNahled(const Sestava& sestava, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  pripravTiskarnu(printer, sestava);
  dialogy::ukazNahledTisku(
      printer, sestava.titulek, parent,
      [&sestava](QPrinter* tiskarna) { vykresli(*tiskarna, sestava); },
      tisk::nazevPdf(sestava.jmeno, sestava.nazevUlohy, QDateTime::currentDateTime()));
}

}  // namespace TiskVysledku
