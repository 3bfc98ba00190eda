// A fixture for tests that save pictures: the writable directory is a fresh temporary one while a
// test runs, and no frame work (captures, saves waiting for the next frame) is carried into or out
// of a test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>

#include "base/ref.h"
#include "base/task_queue.h"
#include "render/frame_hooks.h"
#include "resources/file_locations.h"

namespace eng::test {

class FrameWorkTest : public ::testing::Test {
 protected:
  // `name` tells the temporary directories of one test file apart: "/tmp/qm-<name>-XXXXXX".
  explicit FrameWorkTest(std::string name) : name_(std::move(name)) {}

  void SetUp() override {
    std::string tmpl = "/tmp/qm-" + name_ + "-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    previous_ = writableDir();
    setWritableDir(dir_.string());
    discardFrameWork();
    TaskQueue::main().runPending();
  }
  void TearDown() override {
    discardFrameWork();
    TaskQueue::main().runPending();
    AutoreleasePool::current().drain();
    setWritableDir(previous_);
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path dir_;
  std::string previous_;

 private:
  std::string name_;
};

}  // namespace eng::test
