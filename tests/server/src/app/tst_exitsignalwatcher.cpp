// SIGTERM and SIGINT arrive as a Qt signal on the thread of the watcher.
#include "exitsignalwatcher.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <csignal>

namespace {

TEST(ExitSignalWatcher, turnsTermAndIntIntoOneSignalEach)
{
    ExitSignalWatcher watcher;
    ASSERT_TRUE(watcher.isWatching());
    QSignalSpy spy(&watcher, &ExitSignalWatcher::signal_exitRequested);
    ::raise(SIGTERM);
    ASSERT_TRUE(spy.wait(20000));
    ::raise(SIGINT);
    ASSERT_TRUE(spy.count() == 2 || spy.wait(20000));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), SIGTERM);
    EXPECT_EQ(spy.at(1).at(0).toInt(), SIGINT);
}

TEST(ExitSignalWatcher, oneWatcherAtATimeAndHandlersRestored)
{
    struct sigaction before
    {
    };
    ::sigaction(SIGTERM, nullptr, &before);
    {
        ExitSignalWatcher first;
        ExitSignalWatcher second;
        EXPECT_TRUE(first.isWatching());
        EXPECT_FALSE(second.isWatching());
    }
    struct sigaction after
    {
    };
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    ExitSignalWatcher again;
    EXPECT_TRUE(again.isWatching());
}

} // namespace
