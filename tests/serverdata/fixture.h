// Helpers shared by the server data tests.
#ifndef SERVERDATA_FIXTURE_H
#define SERVERDATA_FIXTURE_H

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "server_vars.h"

// Registers through the explicit form; name and scope are NUL-terminated.
inline int reg(int type, void *data, const char *name, const char *scope,
               std::vector<int> lower = {}, std::vector<int> upper = {}, int isDistributed = 0,
               int attributes = 0, int *index = nullptr) {
  int dummy = -99;
  return register_variable(type, index ? index : &dummy, data, name, strlen(name),
                           (int)lower.size(), scope, strlen(scope), attributes, isDistributed,
                           lower.data(), upper.data());
}

class TableTest : public ::testing::Test {
protected:
  void SetUp() override { reset_var_table(); }
};

#endif
