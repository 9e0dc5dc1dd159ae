#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/RealWindow.h"

namespace tests::e2e {

// Steps and readings of a whole cycle, as the seller and the end-to-end tests see it.

extern const std::string kSlotsUsed;

// The seller centre's arguments followed by more.
std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more);

// Starts a cycle as the seller does: the period box, "登陆淘宝", then the login page's form.
void StartCycle(RealWindow& window);

bool PaneEndsWith(RealWindow& window, const std::string& message);

// Lets whatever the last page started come in, so that a stray page would show in the pane.
void Settle();

std::vector<std::string> StartingWith(const std::vector<std::string>& messages,
                                      const std::string& head);

// The ids of the items that the messages report as recommended (the id ends each such line).
std::set<std::int64_t> ReportedRecommended(const std::vector<std::string>& messages);

}  // namespace tests::e2e
