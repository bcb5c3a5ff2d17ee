#pragma once
// A main window for testing an exercise form without the real one: the
// client area is the form's own size, the menu moments and closings are
// recorded, and the task list opens as the program opens it.

#include "Rozhrani.h"
#include "frmMenu.h"
#include "ui.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

namespace testsupport {

class TestOkno : public IHlavniOkno {
 public:
  QPointer<QWidget> formular;  // whose size stands for the client area
  QVector<menu::Okamzik> okamziky;
  int zavrenaCviceni = 0;
  QString titulek;
  int procentZvetseni = 100;

  QVector<beh::Nastaveni> spoustene;  // every run set up, as the menu heard of it
  void okamzikMenu(menu::Okamzik okamzik, const beh::Nastaveni* spousteny = nullptr) override {
    okamziky << okamzik;
    if (spousteny) spoustene << *spousteny;
  }
  QSize klientTwips() const override {
    return formular ? QSize(ui::twips(formular->width()), ui::twips(formular->height())) : QSize();
  }
  int vnejsiSirkaTwips() const override { return klientTwips().width(); }
  QWidget* rodicDialogu() override { return nullptr; }
  void otevriSeznamUloh(const QString& uloha = QString()) override {
    frmMenu::ukazModalne(this, uloha);
  }
  void nastavTitulek(const QString& t) override { titulek = t; }
  void umistiCviceni(ICviceni* cviceni) override { formular = cviceni->formular(); }
  void cviceniZavreno(ICviceni*) override { ++zavrenaCviceni; }
  int zvetseni() const override { return procentZvetseni; }
  Volba volba;
  Volba posledniVolba() const override { return volba; }
  void nastavPosledniVolbu(const Volba& v) override { volba = v; }
  QVector<beh::Beh> skonceneBehy;  // every run the form said has ended
  void behSkoncil(const beh::Beh& b) override { skonceneBehy << b; }
  TridaTestu trida;  // the class set, if any
  TridaTestu tridaTestu() const override { return trida; }
};

}  // namespace testsupport
