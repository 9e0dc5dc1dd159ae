#pragma once

#include <string>

#include "platform/Shell.h"

namespace platform {

// The application object: what the program knows of its own file and icon.
class Application {
 public:
  virtual ~Application() = default;
  // The program file's name without its folder, e.g. "showcase".
  virtual std::string ProgramFileName() const = 0;
  virtual IconHandle Icon() const = 0;
};

}  // namespace platform
