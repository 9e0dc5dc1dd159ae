#pragma once

#include <random>
#include <string>

namespace tests::qt {

// Random documents full of what the two mark-up readers could see differently: entities, blanks,
// quotes and non-ASCII text in values and texts, names in any case, void, raw-text and foreign
// elements, comments, and a script that changes the document after its load in ways that only
// scripts can (a comment or a script text holding its own end, properties, namespaced names).
struct TrickyDocument {
  std::string html;    // UTF-8
  std::string script;  // run in the page once it is loaded
};

TrickyDocument MakeTrickyDocument(std::mt19937& random);

}  // namespace tests::qt
