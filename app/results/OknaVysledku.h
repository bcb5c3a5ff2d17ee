#pragma once
// The result windows and printouts as the program's service: the overview,
// the end-of-test dialog, the T accounts' printout, the worksheet and its key,
// "Moje výsledky" and the teacher's "Výsledky třídy".

#include "Rozhrani.h"

class OknaVysledku : public IOknaVysledku {
 public:
  void prehled(const beh::Beh& beh, QWidget* rodic, int procent) override;
  void konecTestu(const beh::Beh& beh, QWidget* rodic, int procent) override;
  void tiskTuctu(const beh::Beh& beh, QWidget* rodic) override;
  void tiskUlohy(QWidget* rodic, const beh::Beh& beh, bool reseni) override;
  void mojeVysledky(QWidget* rodic, int procent, archiv::Uloziste& uloziste,
                    std::function<void(const beh::Beh&, QWidget*)> otevri) override;
  void vysledkyTridy(QWidget* rodic, int procent, trida::KlientTridy& klient) override;
};
