#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace tests::support {

// The application is made only when tests run, so that listing them needs no display.
class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[9] = "qt_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

}  // namespace tests::support
