#pragma once
// The program's services for a test, built as main.cpp builds them over a
// ProgramFolder: the real result windows and exercise views, the results
// database in the folder's data folder, a class client set to no class, file
// choosers that answer what the test says, and an end that is recorded.

#include "KlientTridy.h"
#include "OknaVysledku.h"
#include "Rozhrani.h"
#include "TestSupport.h"
#include "TovarnaPohledu.h"
#include "Uloziste.h"

#include <QList>
#include <functional>
#include <memory>

namespace testsupport {

// File choosers answered by the test; none answered: cancelled.
class TestVyberSouboru : public IVyberSouboru {
 public:
  std::function<QString()> kImportu;
  std::function<QString(const QString& navrh)> exportu;
  QString souborKImportu(QWidget*, const QString&) override {
    return kImportu ? kImportu() : QString();
  }
  QString souborExportu(QWidget*, const QString& navrh) override {
    return exportu ? exportu(navrh) : QString();
  }
};

class SluzbyTestu {
 public:
  // databaze: the results database opened as the program opens it (at
  // cestaDatabaze when given), what it says shown in boxes; without it the
  // services have none (and say why).
  explicit SluzbyTestu(const ProgramFolder& folder, bool databaze = true,
                       const QString& cestaDatabaze = QString())
      : SluzbyTestu(folder.slozky(), databaze, cestaDatabaze) {}
  explicit SluzbyTestu(const modDeklarace::SlozkyUloh& slozky, bool databaze = true,
                       const QString& cestaDatabaze = QString()) {
    sluzby.katalog = modDeklarace::Katalog(slozky);
    if (databaze) {
      QStringList oznameni;
      uloziste_ = archiv::Uloziste::otevri(
          cestaDatabaze.isEmpty() ? archiv::cestaDatabaze(slozky.uzivatelske) : cestaDatabaze,
          sluzby.chybaUloziste, oznameni);
      for (const QString& o : oznameni) ui::zprava(o, ui::Icon::Exclamation);
    } else {
      sluzby.chybaUloziste = QStringLiteral("Databáze v tomto testu není.");
    }
    sluzby.uloziste = uloziste_.get();
    klient_ = std::make_unique<trida::KlientTridy>([this] { return uloziste_.get(); });
    sluzby.trida = klient_.get();
    sluzby.okna = &okna_;
    sluzby.pohledy = &pohledy_;
    sluzby.soubory = &soubory;
    sluzby.ukonci = [this](int kod) { konce << kod; };
  }
  // The client first: it waits for its worker, which reads the database.
  ~SluzbyTestu() { klient_.reset(); }

  Sluzby sluzby;
  TestVyberSouboru soubory;
  QList<int> konce;  // the exit codes the program ended with
  archiv::Uloziste* uloziste() const { return uloziste_.get(); }
  trida::KlientTridy& klient() { return *klient_; }

 private:
  std::unique_ptr<archiv::Uloziste> uloziste_;
  std::unique_ptr<trida::KlientTridy> klient_;
  OknaVysledku okna_;
  TovarnaPohledu pohledy_;
};

}  // namespace testsupport
