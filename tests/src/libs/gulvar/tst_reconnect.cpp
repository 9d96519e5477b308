#include "consolefixture.h"

#include <freshprocess.h>

#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Test programs run side by side; a link in another one may reach this console double
// when both use the same port one after the other. It must not take this link's place.
TEST(ConsoleReconnect, AConnectionFromAnotherProcessLeavesTheLinkInPlace)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        startConsoleLayer(console.port(), dir);
        ASSERT_TRUE(waitUntil([&] { return console.commands().size() >= 417; }, 5000));

        int hold[2];
        ASSERT_EQ(::pipe(hold), 0);
        const pid_t other = ::fork();
        ASSERT_GE(other, 0);
        if (other == 0) {
            // The other process connects and keeps its connection until the pipe closes.
            ::close(hold[1]);
            const int s = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            addr.sin_port = htons(console.port());
            (void)!::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            char byte;
            (void)!::read(hold[0], &byte, 1);
            ::_exit(0);
        }
        ::close(hold[0]);
        EXPECT_TRUE(waitUntil([&] { return console.foreignConnections() == 1; }, 3000));
        ::close(hold[1]);
        ::waitpid(other, nullptr, 0);

        const size_t from = console.commands().size();
        LED::setLedRed(25, false, false);
        EXPECT_EQ(sentUntilMarker(console, from), std::vector<QByteArray>{"led|25|0|1|0#"})
            << "the same connection goes on; nothing is restated";
        EXPECT_EQ(console.connections(), 1);
        EXPECT_TRUE(Gulvar::CommandManager::instance()->isConsoleConnected());
    });
}

TEST(ConsoleReconnect, NoConsoleAtStartLoadsAnywayAndConnectsLater)
{
    inFreshProcess([] {
        // The port is held, not listened on, until the console appears: no test running
        // beside this one can take it meanwhile.
        ConsoleDouble console(0, false);
        const unsigned short port = console.port();
        QTemporaryDir dir;
        const Commands c = startConsoleLayer(port, dir);
        auto* manager = Gulvar::CommandManager::instance();
        EXPECT_FALSE(manager->isConsoleConnected());
        EXPECT_EQ(manager->command("rec"), c.rec) << "commands are registered without a console";
        keyLog().clear();
        manager->dispatcher(4);
        EXPECT_EQ(keyLog().size(), 1u);

        console.startListening();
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
