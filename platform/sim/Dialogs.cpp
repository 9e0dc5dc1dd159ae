#include "platform/sim/Dialogs.h"

namespace platform::sim {

void Dialogs::ShowMessage(const std::string& title, const std::string& text) {
  Open({Box::Kind::Message, title, text});
}

void Dialogs::ShowError(const std::string& title, const std::string& text) {
  Open({Box::Kind::Error, title, text});
}

std::vector<std::string> Dialogs::Texts() const {
  std::vector<std::string> texts;
  for (const Box& box : boxes_) texts.push_back(box.text);
  return texts;
}

void Dialogs::Open(Box box) {
  boxes_.push_back(box);
  // A copy: a box opened from inside the hook appends to boxes_.
  if (whileOpen) whileOpen(box);
}

}  // namespace platform::sim
