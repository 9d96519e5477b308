// Soft assertions: a warning line instead of an abort, each text only once per process.

#include <zelkutils/softassert.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Gathers the warnings that writeAssertLocation sends to the Qt message handler and compares the
// whole list, in order, after repeated, distinct, null and concurrent calls. The list has no lock
// of its own, so the four threads count on one single call getting through to the handler.
QStringList s_warnings;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        s_warnings.append(message);
}

TEST(SoftAssert, eachTextIsWrittenOnceEvenFromManyThreads)
{
    s_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&collect);
    for (int i = 0; i < 3; ++i)
        Zelk::Utils::writeAssertLocation("\"index >= 0\" in a repeated check");
    Zelk::Utils::writeAssertLocation("\"mode\" in another check");
    Zelk::Utils::writeAssertLocation(nullptr);
    // A null text is written as the bare prefix, and the second null counts as a repeat.
    Zelk::Utils::writeAssertLocation(nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([] { Zelk::Utils::writeAssertLocation("\"thread\" in a shared check"); });
    // Joined before the old handler returns, so no late warning misses the list.
    for (std::thread &thread : threads)
        thread.join();
    qInstallMessageHandler(previous);

    EXPECT_EQ(s_warnings, (QStringList{"SOFT ASSERT: \"index >= 0\" in a repeated check",
                                       "SOFT ASSERT: \"mode\" in another check", "SOFT ASSERT: ",
                                       "SOFT ASSERT: \"thread\" in a shared check"}));
}

} // namespace
