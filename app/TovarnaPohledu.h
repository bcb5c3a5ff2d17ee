#pragma once
// The views of the three exercises, built for the run's exercise kind.

#include "Rozhrani.h"

class TovarnaPohledu : public ITovarnaPohledu {
 public:
  ICviceni* vytvor(IHlavniOkno* okno, RizeniBehu& rizeni) override;
};
