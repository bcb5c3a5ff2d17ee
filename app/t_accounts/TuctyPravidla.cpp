#include "TuctyPravidla.h"

#include <limits>

namespace tucty {

using modDeklarace::TaskModel;

std::optional<int32_t> konecnyZustatek(DruhUctu druh, int64_t soucetMD, int64_t soucetD) {
  const int64_t z = beh::zustatekZeStran(druh, soucetMD, soucetD);
  if (z < std::numeric_limits<int32_t>::min() || z > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return int32_t(z);
}

}  // namespace tucty
