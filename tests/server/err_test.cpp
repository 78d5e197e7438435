#include "server_state.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

// A socket error ends the process with a failure status, after the system's
// text on standard error and the error number on fpout.
TEST(Err, EndsWithFailureAndReports) {
    char path[] = "/tmp/err_test.XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    EXPECT_EXIT(
        {
            fpout = fdopen(fd, "w");
            errno = ECONNRESET;
            err("recv");
        },
        testing::ExitedWithCode(1), std::string("recv: ") + std::strerror(ECONNRESET));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Error no :" + std::to_string(ECONNRESET) + "\n");
    close(fd);
    unlink(path);
}
