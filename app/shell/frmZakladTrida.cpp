// The main window's part of the class: the menu items "Třída…" and
// "Výsledky třídy", the status bar's word on sending, and the password
// asked for once a session.

#include "Dialogy.h"
#include "KlientTridy.h"
#include "ProstyText.h"
#include "UzivatelskaNastaveni.h"
#include "dlgTrida.h"
#include "frmZaklad.h"
#include "ui.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QStatusBar>

void frmZaklad::pripravTridu() {
  connect(trida_, &trida::KlientTridy::prihlaseniZjisteno, this, &frmZaklad::prihlaseniTridy);
  connect(trida_, &trida::KlientTridy::odeslani, this, &frmZaklad::odeslaniDoTridy);
  connect(trida_, &trida::KlientTridy::potrebaHesla, this,
          [this] { dialogy::chranene([this] { zeptejSeNaHeslo(); }); });
  QSettings s = uzivatelskaNastaveni();
  const trida::NastaveniTridy t = trida::nactiNastaveniTridy(s);
  trida_->nastav(t.spojeni, t.nastavena);
  tridaTestu_ = {t.nastavena, t.jmeno.isEmpty() ? t.spojeni.login : t.jmeno, t.stupnice};
  if (t.nastavena) ukazStavTridy(QString());
}

IHlavniOkno::TridaTestu frmZaklad::tridaTestu() const { return tridaTestu_; }

QString frmZaklad::klicTridy() const {
  return trida_->nastavena() ? trida::klicTridy(trida_->spojeni()) : QString();
}

void frmZaklad::predej(const QUuid&) {
  // The client sends every test that waits for its class.
  odesliCekajiciVysledky();
}

void frmZaklad::odesliCekajiciVysledky() {
  if (!trida_->nastavena()) return;
  ukazStavTridy(QString());
  trida_->odesliCekajici();
}

QString frmZaklad::stavTridy() const { return lblStavTridy_ ? lblStavTridy_->text() : QString(); }

void frmZaklad::ukazStavTridy(const QString& text) {
  if (!lblStavTridy_) {
    lblStavTridy_ = new QLabel(this);
    lblStavTridy_->setObjectName(QStringLiteral("lblStavTridy"));
    lblStavTridy_->setTextFormat(Qt::PlainText);
    statusBar()->setObjectName(QStringLiteral("stavovyRadek"));
    statusBar()->addWidget(lblStavTridy_, 1);
  }
  // The bar stands only while a class is set: without one the exercises
  // keep the whole window.
  statusBar()->setVisible(trida_->nastavena());
  lblStavTridy_->setText(text);
  lblStavTridy_->setToolTip(QString());
  lblStavTridy_->setAccessibleName(text.isEmpty() ? QStringLiteral("Stav třídy") : text);
}

void frmZaklad::prihlaseniTridy(const trida::Prihlaseni& p) {
  QSettings s = uzivatelskaNastaveni();
  trida::ulozPrihlaseni(s, p);
  tridaTestu_.jmeno = p.jmeno.isEmpty() ? p.login : p.jmeno;
  tridaTestu_.stupnice = p.stupnice;
  miVysledkyTridy->setEnabled(p.ucitel);
}

void frmZaklad::odeslaniDoTridy(bool odeslano, const trida::VysledekOdeslani& v) {
  // A round with nothing to send only learned who is logged in.
  if (v.cekajicich == 0) return;
  // A refused result is no waiting one: it says so, with the server's
  // reason, until the settings change.
  if (!v.odmitnute.isEmpty()) {
    ukazStavTridy(trida::TEXT_ODMITNUTO);
    lblStavTridy_->setToolTip(prostyText::tip(ui::veta(v.odmitnute.back().second)));
    return;
  }
  ukazStavTridy(odeslano ? trida::TEXT_ODESLANO : trida::TEXT_CEKA);
  if (!odeslano) lblStavTridy_->setToolTip(prostyText::tip(ui::veta(v.chyba.text)));
}

void frmZaklad::zeptejSeNaHeslo() {
  QInputDialog d(this);
  d.setObjectName(QStringLiteral("dlgHesloTridy"));
  d.setWindowTitle(QStringLiteral("Kontira"));
  d.setLabelText(QStringLiteral("Výsledek čeká na odeslání do třídy %1.\nZadejte heslo:")
                     .arg(trida::popisSpojeni(trida_->spojeni())));
  d.setTextEchoMode(QLineEdit::Password);
  d.setOkButtonText(QStringLiteral("OK"));
  d.setCancelButtonText(QStringLiteral("Storno"));
  if (ui::execModal(d) != QDialog::Accepted || d.textValue().isEmpty()) return;
  trida_->nastavHeslo(d.textValue());
  odesliCekajiciVysledky();
}

void frmZaklad::NastavTridu() {
  dlgTrida d(*trida_, this);
  dialogy::zvetsiDialog(&d, zvetseni_ / 100.0);
  if (ui::execModal(d) != QDialog::Accepted) return;
  const std::optional<trida::NastaveniSpojeni> n = d.nastaveni(false);
  if (!n) return;
  const bool nastavena = d.tridaZadana();
  const bool jina = trida::klicTridy(*n) != trida::klicTridy(trida_->spojeni());
  QSettings s = uzivatelskaNastaveni();
  trida::ulozNastaveniTridy(s, *n, nastavena);
  trida_->nastav(*n, nastavena);
  tridaTestu_.nastavena = nastavena;
  if (jina) {
    // Until this class's server says otherwise.
    tridaTestu_.jmeno = n->login;
    tridaTestu_.stupnice = {};
    miVysledkyTridy->setEnabled(false);
  }
  if (!nastavena) miVysledkyTridy->setEnabled(false);
  ukazStavTridy(QString());
  odesliCekajiciVysledky();
}

void frmZaklad::VysledkyTridy() {
  if (!trida_->prihlaseni() || !trida_->prihlaseni()->ucitel) return;
  sluzby_.okna->vysledkyTridy(this, zvetseni_, *trida_);
}
