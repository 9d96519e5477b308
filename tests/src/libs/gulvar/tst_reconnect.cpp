#include "consolefixture.h"

#include <freshprocess.h>

#include <QThread>

#include <atomic>
#include <thread>

using namespace gulvartest;
using TivenTest::ConsoleDouble;
using TivenTest::inFreshProcess;
using TivenTest::waitUntil;

namespace {

bool contains(const std::vector<QByteArray>& sent, const QByteArray& command)
{
    return std::find(sent.begin(), sent.end(), command) != sent.end();
}

unsigned short unusedPort()
{
    ConsoleDouble probe;
    return probe.port();
}

} // namespace

TEST(ConsoleReconnect, KeysAndTimersOutliveTheConsoleAndTheLampsAreRestated)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        startConsoleLayer(console.port(), dir);
        auto* manager = Gulvar::CommandManager::instance();
        ASSERT_TRUE(waitUntil([&] { return console.commands().size() >= 417; }, 5000));
        LED::setLedRed(25, true, false);
        LED::setOLEDText(1, "Cam 1");
        sentUntilMarker(console);

        console.dropClient();
        ASSERT_TRUE(waitUntil([&] { return !manager->isConsoleConnected(); }, 3000));
        console.setRefusing(true);
        console.clearReceived();

        // Emulated keys and timers go on without the console.
        keyLog().clear();
        manager->dispatcher(2);
        EXPECT_EQ(keyLog().size(), 1u);
        bool fired = false;
        manager->timer([&] { fired = true; }, 20);
        EXPECT_TRUE(waitUntil([&] { return fired; }, 2000));
        LED::setLedBlue(26, false, false);

        console.setRefusing(false);
        ASSERT_TRUE(waitUntil([&] { return manager->isConsoleConnected() && console.connected(); }, 3000));
        ASSERT_TRUE(console.waitForCommand("led|26|1|1|0#", 5000));
        const auto sent = sentUntilMarker(console);
        const auto startup = startupCommands();
        ASSERT_GE(sent.size(), startup.size());
        EXPECT_EQ(std::vector<QByteArray>(sent.begin(), sent.begin() + long(startup.size())), startup);
        EXPECT_TRUE(contains(sent, "led|25|0|1|1#")) << "lit channels come back with their blink flag";
        EXPECT_TRUE(contains(sent, "oled|58|Cam 1#"));
        EXPECT_TRUE(contains(sent, "oled|52|Page 1#")) << "page labels too";

        keyLog().clear();
        console.sendCode(3);
        EXPECT_TRUE(waitUntil([] { return keyLog().size() == 1; }, 3000)) << "key codes are read again";
    });
}

TEST(ConsoleReconnect, NoConsoleAtStartLoadsAnywayAndConnectsLater)
{
    inFreshProcess([] {
        const unsigned short port = unusedPort();
        QTemporaryDir dir;
        const Commands c = startConsoleLayer(port, dir);
        auto* manager = Gulvar::CommandManager::instance();
        EXPECT_FALSE(manager->isConsoleConnected());
        EXPECT_EQ(manager->command("rec"), c.rec) << "commands are registered without a console";
        keyLog().clear();
        manager->dispatcher(4);
        EXPECT_EQ(keyLog().size(), 1u);

        ConsoleDouble console(port);
        ASSERT_TRUE(waitUntil([&] { return manager->isConsoleConnected(); }, 3000));
        ASSERT_TRUE(console.waitForCommand("oled|51|Page 1#", 5000));
        const auto sent = sentUntilMarker(console);
        EXPECT_EQ(sent.front(), "oled|128|#");
        EXPECT_TRUE(contains(sent, "oled|52|Page 1#"));
    });
}

TEST(ConsoleTimers, IdsGrowAndFinishedTimersAreForgotten)
{
    inFreshProcess([] {
        auto* manager = Gulvar::CommandManager::instance();
        int calls = 0;
        const unsigned a = manager->timer([&] { ++calls; }, 10);
        const unsigned b = manager->timer([&] { calls += 10; }, 10);
        const unsigned c = manager->timer([&] { calls += 100; }, 30);
        EXPECT_LT(a, b);
        EXPECT_LT(b, c);
        manager->cancelTimer(b);
        manager->cancelTimer(b);
        manager->cancelTimer(9999);
        EXPECT_EQ(manager->pendingTimerCount(), 2u);
        ASSERT_TRUE(waitUntil([&] { return manager->pendingTimerCount() == 0; }, 2000));
        EXPECT_EQ(calls, 101) << "a cancelled timer does not call back";
        const unsigned d = manager->timer([] {}, 1000);
        EXPECT_GT(d, c) << "ids are not reused";

        // Timers may be started from another thread; they call back on the GUI thread.
        std::atomic<bool> onGui{false};
        std::thread other([&] {
            manager->timer([&] { onGui = QThread::currentThread() == qApp->thread(); }, 5);
        });
        other.join();
        EXPECT_TRUE(waitUntil([&] { return onGui.load(); }, 2000));
    });
}
