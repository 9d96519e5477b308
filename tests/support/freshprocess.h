#pragma once

// For tests of state that lives once per process (singletons, counters, start-up flags):
// the body runs in a newly started copy of this test program that runs nothing but the
// current test, so the test gives the same result in any order, shuffled or repeated
// with other tests in one process (--gtest_shuffle, --gtest_repeat).
//
// Every assertion inside the body is collected in the child and printed on its error
// output; the test fails when the child reports a failure, crashes or hangs up.
// Call it once per test.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include <unistd.h>

namespace TivenTest {
namespace detail {

[[noreturn]] inline void runAndExit(const std::function<void()>& body)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
        body();
    }
    int failures = 0;
    for (int i = 0; i < results.size(); ++i) {
        const ::testing::TestPartResult& result = results.GetTestPartResult(i);
        if (!result.failed())
            continue;
        ++failures;
        std::fprintf(stderr, "%s:%d: Failure\n%s\n", result.file_name() ? result.file_name() : "?",
                     result.line_number(), result.message());
    }
    if (failures == 0)
        std::fprintf(stderr, "fresh process: all checks passed\n");
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(failures == 0 ? 0 : 1);
}

} // namespace detail

inline void inFreshProcess(const std::function<void()>& body)
{
    // "threadsafe" starts the child by executing the program again (not a bare fork), so
    // none of the state the earlier tests of this process left behind reaches it.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(detail::runAndExit(body), ::testing::ExitedWithCode(0), "all checks passed")
        << "the checks above ran in a freshly started copy of the test program";
    GTEST_FLAG_SET(death_test_style, style);
}

} // namespace TivenTest
