#pragma once

#include <QIcon>

#include "platform/Application.h"

namespace platform::qt {

// The program's file name and its icon, which it also gives every window of the program.
class QtApplication : public platform::Application {
 public:
  QtApplication();
  std::string ProgramFileName() const override;
  IconHandle Icon() const override { return reinterpret_cast<IconHandle>(&icon_); }
  const QIcon& ProgramIcon() const { return icon_; }

 private:
  QIcon icon_;
};

}  // namespace platform::qt
