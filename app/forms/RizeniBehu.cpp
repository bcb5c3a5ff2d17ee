#include "RizeniBehu.h"

#include "KonecBehu.h"
#include "Uloziste.h"
#include "ui.h"

#include <QWidget>

RizeniBehu::RizeniBehu(IHlavniOkno& okno, const Sluzby& sluzby, ITridaBehu* trida)
    : okno_(okno), sluzby_(sluzby), trida_(trida) {}

ICviceni* RizeniBehu::spust(beh::Beh beh, std::function<void()> navrat) {
  // One run at a time: a view still open goes first.
  zavriPohled();
  ++generace_;
  beh_ = std::move(beh);
  konci_ = false;
  ICviceni* p = sluzby_.pohledy ? sluzby_.pohledy->vytvor(&okno_, *this) : nullptr;
  if (!p) return nullptr;
  pohled_ = p;
  formular_ = p->formular();
  navrat_ = std::move(navrat);
  okno_.umistiCviceni(p);
  return p;
}

void RizeniBehu::ukaz() {
  if (ICviceni* p = pohled()) p->formular()->show();
}

ICviceni* RizeniBehu::pohled() const { return formular_ ? pohled_ : nullptr; }

void RizeniBehu::skoncil() {
  if (konci_ || !pohled() || beh_.bezi()) return;
  konci_ = true;
  uloz(beh_);
  // The steps show this run whatever happens to the open one meanwhile; they
  // stop when the run is left or another one starts while a step is on screen.
  const beh::Beh konecny = beh_;
  const int generace = generace_;
  const auto jeTentyz = [&] { return generace_ == generace; };
  const QVector<zaznam::OdpovedStudenta>& odpovedi = konecny.zaznam().odpovedi;
  const bool dokoncena = !odpovedi.isEmpty() && odpovedi.last().spravne;
  for (const konec::Krok krok :
       konec::kroky(konecny.DruhCviceni(), konecny.Zkouseni(), dokoncena)) {
    QWidget* rodic = okno_.rodicDialogu();
    const int procent = okno_.zvetseni();
    switch (krok) {
      case konec::Krok::Prehled:
        // The view repaints before and after the modal overview.
        ui::doEvents();
        if (sluzby_.okna) sluzby_.okna->prehled(konecny, rodic, procent);
        ui::doEvents();
        break;
      case konec::Krok::KonecTestu:
        if (sluzby_.okna) sluzby_.okna->konecTestu(konecny, rodic, procent);
        break;
      case konec::Krok::ZpravaDokonceno:
        ui::zprava(QStringLiteral("Zkoušení bylo dokončeno"), ui::Icon::Information,
                   ui::Buttons::Ok);
        break;
      case konec::Krok::OtazkaOpakovat:
        if (ui::zprava(QStringLiteral("Test ") + konecny.NazevUlohy() +
                           QStringLiteral(" byl dokončen. Chcete procvičování opakovat?"),
                       ui::Icon::Exclamation, ui::Buttons::OkCancel) == ui::Answer::Ok &&
            jeTentyz()) {
          opakuj();
          return;
        }
        break;
      case konec::Krok::OtazkaTisk:
        if (ui::zprava(QStringLiteral("Test %1 byl dokončen. Chcete vytisknout výsledek T účtů?")
                           .arg(konecny.NazevUlohy()),
                       ui::Icon::Exclamation, ui::Buttons::OkCancel) == ui::Answer::Ok &&
            sluzby_.okna)
          sluzby_.okna->tiskTuctu(konecny, rodic);
        break;
      case konec::Krok::ZavritPohled: zavriPohled(); break;
      case konec::Krok::Navrat: {
        konci_ = false;
        const std::function<void()> navrat = std::move(navrat_);
        navrat_ = {};
        if (navrat) navrat();
        return;
      }
    }
    // The run was left or the program ended while a step was on screen.
    if (!jeTentyz()) return;
  }
  konci_ = false;
}

void RizeniBehu::opakuj() {
  konci_ = false;
  ICviceni* p = pohled();
  if (!p) return;
  ++generace_;
  beh_ = beh_.znovu();
  p->nakresli();
  // A new run starts at its first control, not where the last one ended.
  p->fokusNaZacatek();
}

void RizeniBehu::restart() {
  ICviceni* p = pohled();
  if (!p) return;
  ulozNedokonceny();
  ++generace_;
  beh_ = beh_.znovu();
  konci_ = false;
  p->nakresli();
}

void RizeniBehu::navrat() {
  ++generace_;
  konci_ = false;
  ulozNedokonceny();
  zavriPohled();
  const std::function<void()> navrat = std::move(navrat_);
  navrat_ = {};
  if (navrat) navrat();
}

void RizeniBehu::ukonci() {
  ++generace_;
  konci_ = false;
  ulozNedokonceny();
  zavriPohled();
  navrat_ = {};
}

void RizeniBehu::ukazUlozeny(const beh::Beh& beh, QWidget* rodic) {
  if (sluzby_.okna) sluzby_.okna->prehled(beh, rodic, okno_.zvetseni());
}

void RizeniBehu::zavriPohled() {
  ICviceni* p = pohled();
  pohled_ = nullptr;
  formular_ = nullptr;
  if (!p) return;
  okno_.cviceniZavreno(p);
  p->zahod();
}

void RizeniBehu::ulozNedokonceny() {
  if (pohled() && beh_.Zkouseni() && beh_.bezi()) uloz(beh_);
}

void RizeniBehu::uloz(const beh::Beh& beh) {
  QString chyba;
  if (archiv::Uloziste* u = sluzby_.uloziste) {
    archiv::UlozenyBeh ulozeny = archiv::zBehu(beh, QDateTime::currentDateTime());
    // A test waits in the results until the class has it.
    const QString trida = trida_ && beh.Zkouseni() ? trida_->klicTridy() : QString();
    if (!trida.isEmpty()) ulozeny.trida = trida;
    const bool ulozen = u->uloz(ulozeny).has_value();
    for (const QString& o : u->vezmiOznameni()) ui::zprava(o, ui::Icon::Exclamation);
    if (ulozen) {
      if (!trida.isEmpty()) trida_->predej(beh.id());
      return;
    }
    chyba = u->chyba();
  } else {
    chyba = sluzby_.chybaUloziste;
  }
  // The run goes on to its overview all the same.
  ui::zprava(
      QStringLiteral("Výsledek se nepodařilo uložit do Mých výsledků.\n%1").arg(ui::veta(chyba)),
      ui::Icon::Critical);
}
