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
        ASSERT_TRUE(startupReached(console));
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
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front(), "oled|128|#");
        // Every channel is restated; a lit one's off command of the start-up sequence may
        // have given way to its on command while both waited to be written.
        for (const QByteArray& command : startupCommands()) {
            if (command != "led|25|0|0|0#" && command != "led|26|1|0|0#") {
                EXPECT_TRUE(contains(sent, command)) << command.constData();
            }
        }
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
        ASSERT_TRUE(startupReached(console));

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

// A timer takes the smallest id no armed timer holds; a fired or cancelled timer gives
// its id back, and ids stop at 4095.
TEST(ConsoleTimers, IdsAreTheSmallestFreeAndComeBackOnceATimerFiredOrWasCancelled)
{
    inFreshProcess([] {
        auto* manager = Gulvar::CommandManager::instance();
        int calls = 0;
        EXPECT_EQ(manager->timer([&] { ++calls; }, 10), 0u);
        EXPECT_EQ(manager->timer([&] { calls += 10; }, 10), 1u);
        EXPECT_EQ(manager->timer([&] { calls += 100; }, 30), 2u) << "0 and 1 are armed";
        manager->cancelTimer(0);
        const unsigned reused = manager->timer([&] { calls += 1000; }, 60000);
        EXPECT_EQ(reused, 0u) << "a cancelled id is free again";
        manager->cancelTimer(1);
        manager->cancelTimer(1);
        manager->cancelTimer(9999);
        EXPECT_EQ(manager->pendingTimerCount(), 2u);
        ASSERT_TRUE(waitUntil([&] { return manager->pendingTimerCount() == 1; }, 2000));
        EXPECT_EQ(calls, 100) << "cancelled timers do not call back";
        EXPECT_EQ(manager->timer([] {}, 60000), 1u);
        EXPECT_EQ(manager->timer([] {}, 60000), 2u) << "the fired timer's id is free again";
        // The timer that holds 0 now is the one that cancel stops, not the one before.
        manager->cancelTimer(0);
        EXPECT_EQ(calls, 100);
        EXPECT_EQ(manager->pendingTimerCount(), 2u);

        // Timers may be started from another thread; they call back on the GUI thread.
        std::atomic<bool> onGui{false};
        std::thread other([&] {
            manager->timer([&] { onGui = QThread::currentThread() == qApp->thread(); }, 5);
        });
        other.join();
        EXPECT_TRUE(waitUntil([&] { return onGui.load(); }, 2000));

        manager->setManualClock(true);
        unsigned last = 0;
        for (int i = 0; i < 4100; ++i)
            last = std::max(last, manager->timer([] {}, 1000));
        EXPECT_EQ(last, 4095u) << "ids never pass 4095";
        manager->advanceClock(1000);
        EXPECT_EQ(manager->timer([] {}, 1000), 0u) << "fired test-clock timers give their ids back";
    });
}

namespace {
std::atomic<int> g_threadWarnings{0};
void countThreadWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg && text.contains(QLatin1String("another thread")))
        ++g_threadWarnings;
}
} // namespace

// A timer runs on the GUI thread; cancelling it from another thread hands the stop to
// the GUI thread (Qt timers must not be stopped elsewhere), and it never calls back.
TEST(ConsoleTimers, ACancelFromAnotherThreadStopsTheTimerOnItsOwnThread)
{
    inFreshProcess([] {
        auto* manager = Gulvar::CommandManager::instance();
        g_threadWarnings = 0;
        const auto previous = qInstallMessageHandler(countThreadWarnings);
        std::atomic<int> calls{0};
        const unsigned id = manager->timer([&] { calls += 1; }, 20);
        std::thread other([&] { manager->cancelTimer(id); });
        other.join();
        EXPECT_EQ(manager->pendingTimerCount(), 0u);
        // A later timer that fires shows the cancelled one had its turn to fire.
        manager->timer([&] { calls += 10; }, 60);
        EXPECT_TRUE(waitUntil([&] { return calls.load() >= 10; }, 2000));
        EXPECT_EQ(calls.load(), 10) << "the cancelled timer did not call back";
        EXPECT_EQ(g_threadWarnings.load(), 0);
        qInstallMessageHandler(previous);
    });
}
