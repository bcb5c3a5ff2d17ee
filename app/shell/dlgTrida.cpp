#include "dlgTrida.h"

#include "KlientTridy.h"
#include "ui.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

dlgTrida::dlgTrida(trida::KlientTridy& klient, QWidget* parent) : QDialog(parent), klient_(klient) {
  setObjectName(QStringLiteral("dlgTrida"));
  setWindowTitle(QStringLiteral("Třída"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(8.25));

  auto* uvod = new QLabel(
      QStringLiteral("Testy se po skončení odesílají do třídy na serveru školy. Údaje dostanete "
                     "od učitele nebo správce. Heslo se nikam neukládá: program si ho pamatuje "
                     "jen do svého ukončení, nebo ho vezme ze souboru hesel (~/.pgpass). "
                     "Prázdná pole serveru, databáze a jména: program do žádné třídy neodesílá. "
                     "K serveru mimo tento počítač patří „Šifrovat a ověřit server“ se souborem "
                     "certifikátu CA od správce."),
      this);
  uvod->setObjectName(QStringLiteral("lblUvod"));
  uvod->setWordWrap(true);

  const trida::NastaveniSpojeni& n = klient.spojeni();
  auto* formular = new QFormLayout;
  const auto pole = [&](const char* jmeno, const QString& popis, const QString& pristupne,
                        const QString& text) {
    auto* e = new QLineEdit(text, this);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setAccessibleName(pristupne);
    auto* l = new QLabel(popis, this);
    l->setBuddy(e);
    formular->addRow(l, e);
    return e;
  };
  txtServer = pole("txtServer", QStringLiteral("&Server:"), QStringLiteral("Server"), n.server);
  txtServer->setPlaceholderText(QStringLiteral("např. server.skola.cz"));
  txtPort = pole("txtPort", QStringLiteral("&Port:"), QStringLiteral("Port"),
                 n.port > 0 ? QString::number(n.port) : QString());
  txtPort->setPlaceholderText(QStringLiteral("5432"));
  txtPort->setMaxLength(5);
  txtDatabaze =
      pole("txtDatabaze", QStringLiteral("&Databáze:"), QStringLiteral("Databáze"), n.databaze);
  txtDatabaze->setPlaceholderText(QStringLiteral("např. trida4a"));
  txtLogin = pole("txtLogin", QStringLiteral("Přihlašovací &jméno:"),
                  QStringLiteral("Přihlašovací jméno"), n.login);
  txtHeslo = pole("txtHeslo", QStringLiteral("&Heslo:"), QStringLiteral("Heslo"), n.heslo);
  txtHeslo->setEchoMode(QLineEdit::Password);
  txtHeslo->setPlaceholderText(QStringLiteral("ze souboru hesel, je-li tam"));

  cboSifrovani = new QComboBox(this);
  cboSifrovani->setObjectName(QStringLiteral("cboSifrovani"));
  cboSifrovani->setAccessibleName(QStringLiteral("Šifrování"));
  cboSifrovani->addItem(QStringLiteral("Bez šifrování"), trida::BEZ_SIFROVANI);
  cboSifrovani->addItem(QStringLiteral("Šifrovat, je-li to možné"), trida::SIFROVAT_JE_LI_TO_MOZNE);
  cboSifrovani->addItem(QStringLiteral("Šifrovat a ověřit server"), trida::SIFROVAT_A_OVERIT);
  // A class set before the choice existed was reached as libpq reaches a
  // server by itself: encrypted when possible.
  const bool novaTrida = n.server.isEmpty() && n.databaze.isEmpty() && n.login.isEmpty();
  QString rezim = n.sifrovani;
  if (rezim.isEmpty())
    rezim = novaTrida ? trida::vychoziSifrovani(n.server) : trida::SIFROVAT_JE_LI_TO_MOZNE;
  if (cboSifrovani->findData(rezim) < 0) cboSifrovani->addItem(rezim, rezim);
  cboSifrovani->setCurrentIndex(cboSifrovani->findData(rezim));
  sifrovaniZvoleno_ = !n.sifrovani.isEmpty() || !novaTrida;
  auto* popisSifrovani = new QLabel(QStringLiteral("Ši&frování:"), this);
  popisSifrovani->setBuddy(cboSifrovani);
  formular->addRow(popisSifrovani, cboSifrovani);

  txtCertifikat = new QLineEdit(n.certifikatCA, this);
  txtCertifikat->setObjectName(QStringLiteral("txtCertifikat"));
  txtCertifikat->setAccessibleName(QStringLiteral("Certifikát CA"));
  txtCertifikat->setPlaceholderText(QStringLiteral("soubor od správce, např. skola-ca.crt"));
  cmdCertifikat = new QPushButton(QStringLiteral("Vy&brat…"), this);
  cmdCertifikat->setObjectName(QStringLiteral("cmdCertifikat"));
  cmdCertifikat->setAccessibleName(QStringLiteral("Vybrat certifikát CA"));
  cmdCertifikat->setAutoDefault(false);
  auto* certifikat = new QHBoxLayout;
  certifikat->addWidget(txtCertifikat, 1);
  certifikat->addWidget(cmdCertifikat);
  auto* popisCertifikatu = new QLabel(QStringLiteral("Certifikát &CA:"), this);
  popisCertifikatu->setBuddy(txtCertifikat);
  formular->addRow(popisCertifikatu, certifikat);

  lblStav = new QLabel(this);
  lblStav->setObjectName(QStringLiteral("lblStav"));
  lblStav->setWordWrap(true);
  // Names and reasons from the server are text, never markup.
  lblStav->setTextFormat(Qt::PlainText);
  lblStav->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblStav->setMinimumHeight(ui::px(600));
  lblStav->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  cmdVyzkouset = new QPushButton(QStringLiteral("&Vyzkoušet spojení"), this);
  cmdVyzkouset->setObjectName(QStringLiteral("cmdVyzkouset"));
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
  cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(cmdVyzkouset);
  tlacitka->addStretch();
  tlacitka->addWidget(cmdOK);
  tlacitka->addWidget(cmdStorno);

  auto* hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(ui::px(240), ui::px(240), ui::px(240), ui::px(240));
  hlavni->setSpacing(ui::px(150));
  hlavni->addWidget(uvod);
  hlavni->addLayout(formular);
  hlavni->addWidget(lblStav);
  hlavni->addLayout(tlacitka);
  setMinimumWidth(ui::px(6600));

  connect(cmdVyzkouset, &QPushButton::clicked, this, &dlgTrida::vyzkousej);
  connect(cboSifrovani, &QComboBox::activated, this, [this] { sifrovaniZvoleno_ = true; });
  connect(cboSifrovani, &QComboBox::currentIndexChanged, this, &dlgTrida::ukazCertifikat);
  connect(cmdCertifikat, &QPushButton::clicked, this, &dlgTrida::vyberCertifikat);
  connect(txtServer, &QLineEdit::textEdited, this, [this](const QString& server) {
    if (sifrovaniZvoleno_) return;
    cboSifrovani->setCurrentIndex(cboSifrovani->findData(trida::vychoziSifrovani(server)));
  });
  ukazCertifikat();
  connect(cmdOK, &QPushButton::clicked, this, &dlgTrida::accept);
  connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<trida::NastaveniSpojeni> dlgTrida::nastaveni(bool ohlasit) const {
  trida::NastaveniSpojeni n = klient_.spojeni();
  n.server = txtServer->text().trimmed();
  n.databaze = txtDatabaze->text().trimmed();
  n.login = txtLogin->text().trimmed();
  n.heslo = txtHeslo->text();
  n.volby.clear();
  n.sifrovani = cboSifrovani->currentData().toString();
  // The certificate authority's file matters where the server is verified.
  n.certifikatCA =
      n.sifrovani == trida::SIFROVAT_A_OVERIT ? txtCertifikat->text().trimmed() : QString();
  if (n.certifikatCA.contains(QLatin1Char(';'))) {
    if (ohlasit)
      ui::zprava(QStringLiteral("Cesta k certifikátu CA nesmí obsahovat středník."),
                 ui::Icon::Critical);
    return std::nullopt;
  }
  if (!n.certifikatCA.isEmpty() && !QFileInfo(n.certifikatCA).isFile()) {
    if (ohlasit)
      ui::zprava(QStringLiteral("Soubor certifikátu CA „%1“ neexistuje.").arg(n.certifikatCA),
                 ui::Icon::Critical);
    return std::nullopt;
  }
  const QString port = txtPort->text().trimmed();
  n.port = 0;
  if (!port.isEmpty()) {
    bool ok = false;
    const int p = port.toInt(&ok);
    if (!ok || p < 1 || p > 65535) {
      if (ohlasit)
        ui::zprava(
            QStringLiteral("Port musí být číslo od 1 do 65535, nebo prázdný (výchozí 5432)."),
            ui::Icon::Critical);
      return std::nullopt;
    }
    n.port = p;
  }
  return n;
}

bool dlgTrida::tridaZadana() const {
  return !txtServer->text().trimmed().isEmpty() || !txtDatabaze->text().trimmed().isEmpty() ||
         !txtLogin->text().trimmed().isEmpty();
}

void dlgTrida::vyzkousej() {
  const auto n = nastaveni();
  if (!n) return;
  const int zkouska = ++zkouska_;
  lblStav->setText(QStringLiteral("Zkouším spojení s %1…").arg(trida::popisSpojeni(*n)));
  cmdVyzkouset->setEnabled(false);
  klient_.sTridou<trida::Prihlaseni>(
      *n, this,
      [](trida::Trida& t, trida::Chyba& chyba) -> trida::Prihlaseni {
        const auto p = t.prihlaseni();
        if (!p) {
          chyba = t.chyba();
          return {};
        }
        return *p;
      },
      [this, zkouska](std::optional<trida::Prihlaseni> p, trida::Chyba chyba) {
        if (zkouska != zkouska_) return;
        cmdVyzkouset->setEnabled(true);
        if (chyba.jeChyba() || !p) {
          lblStav->setText(ui::veta(chyba.text));
          return;
        }
        const QString role = p->ucitel ? QStringLiteral("učitel") : QStringLiteral("student");
        lblStav->setText(
            p->jmeno.isEmpty()
                ? QStringLiteral("Spojení funguje: přihlášen %1 (%2).").arg(p->login, role)
                : QStringLiteral("Spojení funguje: přihlášen %1 (%2), %3.")
                      .arg(p->jmeno, p->login, role));
      });
}

void dlgTrida::ukazCertifikat() {
  const bool overit = cboSifrovani->currentData().toString() == trida::SIFROVAT_A_OVERIT;
  txtCertifikat->setEnabled(overit);
  cmdCertifikat->setEnabled(overit);
}

void dlgTrida::vyberCertifikat() {
  QFileDialog d(this, QStringLiteral("Certifikát certifikační autority"));
  d.setObjectName(QStringLiteral("dlgCertifikat"));
  d.setFileMode(QFileDialog::ExistingFile);
  d.setNameFilters(
      {QStringLiteral("Certifikáty (*.crt *.pem *.cer)"), QStringLiteral("Všechny soubory (*)")});
  if (!txtCertifikat->text().trimmed().isEmpty()) d.selectFile(txtCertifikat->text().trimmed());
  if (ui::execModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
  txtCertifikat->setText(d.selectedFiles().front());
}

void dlgTrida::accept() {
  if (!nastaveni()) return;
  QDialog::accept();
}
