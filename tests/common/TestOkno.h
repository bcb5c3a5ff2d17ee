#pragma once
// A main window for testing an exercise's view without the real one: the
// client area is the form's own size, the menu moments and closings are
// recorded, the task list opens as the program opens it, and the run
// controller is the program's own over the services given.

#include "RizeniBehu.h"
#include "Rozhrani.h"
#include "frmMenu.h"
#include "ui.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

namespace testsupport {

class TestOkno : public IHlavniOkno {
 public:
  explicit TestOkno(const Sluzby& sluzby, ITridaBehu* trida = nullptr)
      : sluzby_(sluzby), rizeni_(*this, sluzby_, trida) {}
  // A view still open goes with the window, as it goes with the main window.
  ~TestOkno() override { delete formular.data(); }

  QPointer<QWidget> formular;  // whose size stands for the client area
  QVector<menu::Okamzik> okamziky;
  int zavrenaCviceni = 0;
  int otevrenychSeznamu = 0;
  QString titulek;
  int procentZvetseni = 100;

  // Starts run b in its view, shown; its end comes back to the task list.
  ICviceni* spust(beh::Beh b) {
    ICviceni* c = rizeni_.spust(std::move(b), [this] { otevriSeznamUloh(); });
    rizeni_.ukaz();
    return c;
  }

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
    ++otevrenychSeznamu;
    frmMenu::ukazModalne(this, uloha);
  }
  void nastavTitulek(const QString& t) override { titulek = t; }
  void umistiCviceni(ICviceni* cviceni) override { formular = cviceni->formular(); }
  void cviceniZavreno(ICviceni*) override { ++zavrenaCviceni; }
  int zvetseni() const override { return procentZvetseni; }
  Volba volba;
  Volba posledniVolba() const override { return volba; }
  void nastavPosledniVolbu(const Volba& v) override { volba = v; }
  TridaTestu trida;  // the class set, if any
  TridaTestu tridaTestu() const override { return trida; }
  const Sluzby& sluzby() const override { return sluzby_; }
  RizeniBehu& rizeni() override { return rizeni_; }

 private:
  Sluzby sluzby_;
  RizeniBehu rizeni_;
};

}  // namespace testsupport
