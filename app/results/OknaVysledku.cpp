#include "OknaVysledku.h"

#include "TiskTuctu.h"
#include "TiskZadani.h"
#include "dlgKonecTestu.h"
#include "dlgMojeVysledky.h"
#include "dlgVysledkyTridy.h"
#include "frmVysledekRozvahy.h"

#include <QDate>

void OknaVysledku::prehled(const beh::Beh& beh, QWidget* rodic, int procent) {
  frmVysledekRozvahy::ukazModalne(beh, rodic, procent);
}

void OknaVysledku::konecTestu(const beh::Beh& beh, QWidget* rodic, int procent) {
  dlgKonecTestu::ukazModalne(beh, rodic, procent);
}

void OknaVysledku::tiskTuctu(const beh::Beh& beh, QWidget* rodic) {
  TiskTuctu::ukazNahled(TiskTuctu::sestava(beh, QDate::currentDate()), rodic);
}

void OknaVysledku::tiskUlohy(QWidget* rodic, const beh::Beh& beh, bool reseni) {
  TiskZadani::ukazNahled(rodic, beh, reseni);
}

void OknaVysledku::mojeVysledky(QWidget* rodic, int procent, archiv::Uloziste& uloziste,
                                std::function<void(const beh::Beh&, QWidget*)> otevri) {
  dlgMojeVysledky::ukaz(rodic, procent, uloziste, std::move(otevri));
}

void OknaVysledku::vysledkyTridy(QWidget* rodic, int procent, trida::KlientTridy& klient) {
  dlgVysledkyTridy::ukaz(rodic, procent, klient);
}
