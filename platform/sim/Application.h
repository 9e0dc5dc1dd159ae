/*
 * A simulated application with a fixed icon handle and a program file name that tests may set;
 * until they do, the name is "showcase".
 */
#pragma once

#include <string>
#include <utility>

#include "platform/Application.h"

namespace platform::sim {

class Application : public platform::Application {
 public:
  static constexpr platform::IconHandle kIcon = 0x1C0;

  std::string ProgramFileName() const override { return programFileName_; }
  platform::IconHandle Icon() const override { return kIcon; }
  void SetProgramFileName(std::string name) { programFileName_ = std::move(name); }

 private:
  std::string programFileName_ = "showcase";
};

}  // namespace platform::sim
