#pragma once
// "Soubor" -> "Třída…": where the class's server is, who logs in, and how
// the connection is encrypted ("Šifrování": none, when possible, or
// encrypted with the server verified by its certificate, the certificate
// authority's file beside it). Everything but the password is remembered
// in the user's settings; the password stays in memory for this session
// (or comes from libpq's password file). "Vyzkoušet spojení" tries the
// fields in the worker and says in the dialog who logged in, or why not.

#include "NastaveniSpojeni.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace trida {
class KlientTridy;
}

class dlgTrida : public QDialog {
  Q_OBJECT
 public:
  // Filled from the client's class (its password too, when one is known).
  dlgTrida(trida::KlientTridy& klient, QWidget* parent = nullptr);

  QLineEdit* txtServer = nullptr;
  QLineEdit* txtPort = nullptr;
  QLineEdit* txtDatabaze = nullptr;
  QLineEdit* txtLogin = nullptr;
  QLineEdit* txtHeslo = nullptr;
  QComboBox* cboSifrovani = nullptr;  // libpq's sslmode as each entry's data
  QLineEdit* txtCertifikat = nullptr;
  QPushButton* cmdCertifikat = nullptr;
  QLabel* lblStav = nullptr;  // the answer of "Vyzkoušet spojení"
  QPushButton* cmdVyzkouset = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdStorno = nullptr;

  // The fields as settings; nothing, after a box said why, when the port is
  // no number from 1 to 65535.
  std::optional<trida::NastaveniSpojeni> nastaveni(bool ohlasit = true) const;
  // Whether the fields name a class at all (all empty: the program sends
  // nowhere).
  bool tridaZadana() const;

  // "Vyzkoušet spojení": the answer shows in lblStav.
  void vyzkousej();
  void accept() override;

 private:
  void ukazCertifikat();
  void vyberCertifikat();

  trida::KlientTridy& klient_;
  int zkouska_ = 0;  // the latest try: an older answer that comes late is dropped
  // A new class's encryption follows its server until one is chosen.
  bool sifrovaniZvoleno_ = false;
};
