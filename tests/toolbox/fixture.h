// A current file with the node-code table filled, for the toolbox tests.
#ifndef TOOLBOX_TEST_FIXTURE_H
#define TOOLBOX_TEST_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "toolbox.h"

class CurrentFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from the allocator state of a fresh process.
    while (Current_Allocated_Data) myfree();
    ExpressionNodeInFreeList = 0;
    expressionFreeNodeList = nullptr;
    InitNodeCodeTable();
    fi = static_cast<file_obj *>(calloc(1, sizeof(file_obj)));
    cur_file = pointer_on_file_proj = fi;
  }
  file_obj *fi = nullptr;
};

// Runs f with stderr captured; returns what it printed.
template <class F> std::string stderr_of(F f) {
  ::testing::internal::CaptureStderr();
  f();
  return ::testing::internal::GetCapturedStderr();
}

#endif
