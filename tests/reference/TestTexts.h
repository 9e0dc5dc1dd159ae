#pragma once

#include <string>
#include <vector>

namespace tests::reference {

struct NamedText {
  std::string name;
  std::string text;
};

// The texts the differential tests read: the simulated seller centre's pages of both lists
// (none, one, a few and sixty rows, and real size) and every file of the fuzz corpora.
std::vector<NamedText> TestTexts();

}  // namespace tests::reference
