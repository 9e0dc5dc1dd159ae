#pragma once

#include <string>

#include "showcase/Hosts.h"
#include "tests/qt/LocalSite.h"

namespace tests::qt {

// The maker's site on the loopback address with a notice that names this edition, so the
// program starts without the new-edition message.
class MakerSite {
 public:
  MakerSite();
  showcase::Hosts Hosts() const;

  LocalSite site;
};

}  // namespace tests::qt
