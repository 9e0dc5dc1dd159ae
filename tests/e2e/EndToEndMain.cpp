#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <cstdlib>
#include <string>

#include "tests/support/QtEnvironment.h"

namespace tests::e2e {
namespace {

// The offscreen platform that runs the window here says what a desktop would do instead.
bool FromTheOffscreenPlatform(const QString& message) {
  return message.startsWith("This plugin does not support");
}

// Anything Qt warns of while the program runs is a fault of the program.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || FromTheOffscreenPlatform(message)) return;
  ADD_FAILURE() << "Qt: " << message.toStdString();
}

// What Qt would take itself, with a warning, when the session names none.
void EnsureRuntimeDirectory() {
  if (std::getenv("XDG_RUNTIME_DIR")) return;
  const std::string directory = "/tmp/runtime-" + std::to_string(getuid());
  mkdir(directory.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", directory.c_str(), 0);
}

}  // namespace
}  // namespace tests::e2e

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  tests::e2e::EnsureRuntimeDirectory();
  qInstallMessageHandler(tests::e2e::FailOnWarning);
  testing::AddGlobalTestEnvironment(new tests::support::QtEnvironment);
  return RUN_ALL_TESTS();
}
