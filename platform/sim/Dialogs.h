#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace platform::sim {

// Records every box in the order it opened. While a box is open, whileOpen runs: the test's
// stand-in for the nested message loop, in which it may pump the loop. Without it the box
// closes at once.
class Dialogs : public platform::Dialogs {
 public:
  struct Box {
    enum class Kind { Message, Error };
    Kind kind = Kind::Message;
    std::string title;
    std::string text;
    bool operator==(const Box&) const = default;
  };

  void ShowMessage(const std::string& title, const std::string& text) override;
  void ShowError(const std::string& title, const std::string& text) override;

  const std::vector<Box>& Boxes() const { return boxes_; }
  // The texts alone, for tests that do not care about kind or title.
  std::vector<std::string> Texts() const;

  std::function<void(const Box&)> whileOpen;

 private:
  void Open(Box box);

  std::vector<Box> boxes_;
};

}  // namespace platform::sim
