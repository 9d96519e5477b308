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
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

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

// Sets TMPDIR to a new folder under the present one for the copy, and removes the folder
// with what the copy left in it once the copy ended: the copy ends with _exit, which runs
// no destructor, so its test's temporary folders would stay.
class FreshTemporaryFolder
{
public:
    FreshTemporaryFolder()
    {
        const char* present = std::getenv("TMPDIR");
        if (present)
            m_saved = present;
        std::string pattern = (present && *present ? std::string(present) : std::string("/tmp")) + "/fresh-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        m_folder = pattern;
        ::setenv("TMPDIR", m_folder.c_str(), 1);
    }
    ~FreshTemporaryFolder()
    {
        if (m_folder.empty())
            return;
        if (m_saved)
            ::setenv("TMPDIR", m_saved->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    FreshTemporaryFolder(const FreshTemporaryFolder&) = delete;
    FreshTemporaryFolder& operator=(const FreshTemporaryFolder&) = delete;

private:
    std::string m_folder;
    std::optional<std::string> m_saved;
};

inline void inFreshProcess(const std::function<void()>& body)
{
    // "threadsafe" starts the child by executing the program again (not a bare fork), so
    // none of the state the earlier tests of this process left behind reaches it.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    {
        const FreshTemporaryFolder temporary;
        EXPECT_EXIT(detail::runAndExit(body), ::testing::ExitedWithCode(0), "all checks passed")
            << "the checks above ran in a freshly started copy of the test program";
    }
    GTEST_FLAG_SET(death_test_style, style);
}

} // namespace TivenTest
