#include "consolefixture.h"

#include <freshprocess.h>
#include <QElapsedTimer>

#include <limits>
#include <thread>

using namespace gulvartest;
using TivenTest::ConsoleDouble;
using TivenTest::inFreshProcess;
using TivenTest::waitUntil;

using Sent = std::vector<QByteArray>;

namespace {

// Drops the console's link, waits for the manager to connect again and returns what the
// console received from then on, up to a marker sent once `last` arrived.
bool sentAfterReconnect(ConsoleDouble& console, const QByteArray& last, Sent* sent)
{
    auto* manager = Gulvar::CommandManager::instance();
    console.dropClient();
    if (!waitUntil([&] { return !manager->isConsoleConnected(); }, 3000))
        return false;
    console.clearReceived();
    if (!waitUntil([&] { return manager->isConsoleConnected() && console.connected(); }, 3000)
        || !console.waitForCommand(last, 5000))
        return false;
    *sent = sentUntilMarker(console);
    return true;
}

} // namespace

TEST(ConsoleLeds, OnlyChangesReachTheConsole)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        startConsoleLayer(console.port(), dir);
        ASSERT_TRUE(startupReached(console));
        size_t mark = sentUntilMarker(console).size() + 1;
        const auto step = [&](const std::function<void()>& body) {
            body();
            Sent sent = sentUntilMarker(console, mark);
            mark = console.commands().size();
            return sent;
        };

        struct Row
        {
            const char* name;
            std::function<void()> body;
            Sent expected;
        };
        const Row rows[] = {
            {"green on with blink", [] { EXPECT_TRUE(LED::setLedGreen(24, true, false)); }, {"led|24|2|1|1#"}},
            {"same colour again sends nothing", [] { EXPECT_TRUE(LED::setLedGreen(24, false, false)); }, {}},
            {"off", [] { EXPECT_TRUE(LED::turnOffLed(24, false)); }, {"led|24|2|0|0#"}},
            {"yellow", [] { LED::setLedYellow(30, false, false); }, {"led|30|0|1|0#", "led|30|2|1|0#"}},
            {"yellow to purple", [] { LED::setLedPurple(30, false, false); }, {"led|30|2|0|0#", "led|30|1|1|0#"}},
            {"purple to red", [] { EXPECT_TRUE(LED::setLedRed(30, false, false)); }, {"led|30|1|0|0#"}},
            {"label", [] { EXPECT_TRUE(LED::setOLEDText(1, "Cam 1")); }, {"oled|58|Cam 1#"}},
            {"same label", [] { EXPECT_TRUE(LED::setOLEDText(1, "Cam 1")); }, {}},
            {"clear", [] { EXPECT_TRUE(LED::clearOLEDText(1)); }, {"oled|58|#"}},
            {"clear an empty label", [] { EXPECT_TRUE(LED::clearOLEDText(1)); }, {}},
            {"key 82 has no OLED", [] { EXPECT_FALSE(LED::setOLEDText(82, "x")); EXPECT_FALSE(LED::clearOLEDText(82)); }, {}},
            {"key 139 is not cached", [] { LED::setLedRed(139, false, false); },
             {"led|139|1|0|0#", "led|139|2|0|0#", "led|139|0|1|0#"}},
            {"so the same colour sends every step again", [] { LED::setLedRed(139, false, false); },
             {"led|139|1|0|0#", "led|139|2|0|0#", "led|139|0|1|0#"}},
            {"OLED 52 directly", [] { Gulvar::CommandManager::instance()->turnonOLED(52, "Page 1", 0, 0); },
             {"oled|52|Page 1#"}},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(step(row.body), row.expected);
        }
        bool framing = false;
        console.commands(&framing);
        EXPECT_TRUE(framing);
        const QByteArray bytes = console.received();
        EXPECT_NE(bytes.indexOf(QByteArray("led|24|2|0|0#") + QByteArray(115, '\0')), -1);

        // Composite colours read back from the channel cache.
        EXPECT_EQ(LED::getLedColor(30), Model::Led_Red);
        LED::setLedYellow(31, false, false);
        EXPECT_EQ(LED::getLedColor(31), Model::Led_Yellow);
        LED::setLedPurple(31, false, false);
        EXPECT_EQ(LED::getLedColor(31), Model::Led_Purple);
        LED::setLedState(31, 0, false);
        LED::setLedState(31, 2, true);
        EXPECT_EQ(LED::getLedColor(31), Model::Led_White) << "blue and green read as unlit";
        EXPECT_TRUE(LED::isLedState(31, 1, true));
        EXPECT_FALSE(LED::isLedState(139, 0, false));
        EXPECT_EQ(LED::getLedColor(139), Model::Led_White);
        EXPECT_EQ(LED::oledIndex(80), 0);
        EXPECT_EQ(LED::oledIndex(84), -1);
        EXPECT_EQ(Gulvar::CommandManager::instance()->getOledTextCache(83), "Page 1");
    });
}

// A burst of lamp and label changes (a page key held down sends thousands) does not pile
// up behind the 1 ms pause after each LED command: a command not yet written gives way to
// the next one for the same lamp channel or OLED, so the console is soon at the last state.
TEST(ConsoleLeds, ABurstKeepsOnlyTheLastCommandOfEachLampChannelAndLabel)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        startConsoleLayer(console.port(), dir);
        ASSERT_TRUE(startupReached(console));
        const size_t mark = sentUntilMarker(console).size() + 1;
        auto* manager = Gulvar::CommandManager::instance();
        const int burst = 20000;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < burst; ++i) {
            if (i % 2)
                manager->ctrlLED(5, Model::Led_Red, false, false);
            else
                manager->turnoffLED(5, Model::Led_Red, false, false);
            manager->ctrlLED(6, Model::Led_Green, true, false);
            manager->turnonOLED(58, QStringLiteral("n%1").arg(i), 0, 0);
        }
        const qint64 burstMs = clock.elapsed();
        const Sent sent = sentUntilMarker(console, mark);
        Sent lamp5, lamp6, label;
        for (const QByteArray& command : sent) {
            if (command.startsWith("led|5|0|"))
                lamp5.push_back(command);
            else if (command.startsWith("led|6|2|"))
                lamp6.push_back(command);
            else if (command.startsWith("oled|58|"))
                label.push_back(command);
        }
        ASSERT_FALSE(lamp5.empty());
        ASSERT_FALSE(label.empty());
        EXPECT_EQ(lamp5.back(), "led|5|0|1|0#") << "the last state of the channel";
        EXPECT_EQ(label.back(), QByteArray("oled|58|n") + QByteArray::number(burst - 1) + "#");
        // Each command merged away is one the console never waits for; of 3 x 20,000 only
        // those that found their channel's command already on the wire remain. Each turn of
        // the wire writes at most the three channels' commands, two of them LED commands
        // with their 1 ms pause: however long the burst took (a sanitizer build slows it
        // far more than the wire), no more than about one command per ms of it and the
        // last three leave.
        EXPECT_LT(lamp5.size() + lamp6.size() + label.size(), size_t(2 * burstMs + 10)) << burstMs << " ms";
    });
}

// The pause after an LED command also holds for a command sent once the first one has
// gone out and the queue is empty: the next command leaves 1 ms after the first at the
// earliest, however soon it is sent.
TEST(ConsoleLeds, ACommandSentJustAfterAnLedCommandWaitsForItsPause)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        startConsoleLayer(console.port(), dir);
        ASSERT_TRUE(startupReached(console));
        sentUntilMarker(console);
        auto* manager = Gulvar::CommandManager::instance();
        const auto arrivedAfter = [&](size_t count) {
            QElapsedTimer limit;
            limit.start();
            while (console.commands().size() <= count && limit.elapsed() < 5000)
                std::this_thread::yield();
            return console.commands().size() > count;
        };
        qint64 shortestNs = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 20; ++i) {
            const size_t before = console.commands().size();
            QElapsedTimer clock;
            clock.start();
            manager->ctrlLED(5, Model::Led_Red, false, false);
            ASSERT_TRUE(arrivedAfter(before));
            manager->turnoffLED(5, Model::Led_Red, false, false);
            ASSERT_TRUE(arrivedAfter(before + 1));
            shortestNs = std::min(shortestNs, clock.nsecsElapsed());
        }
        EXPECT_GE(shortestNs, 1000000) << "the second command left before the first one's pause ended";
    });
}

TEST(ConsoleLeds, WithoutALinkRequestsFail)
{
    inFreshProcess([] {
        auto* manager = Gulvar::CommandManager::instance();
        EXPECT_FALSE(manager->ctrlLED(1, Model::Led_Red, false, false));
        EXPECT_FALSE(manager->turnoffOLED(1));
        EXPECT_FALSE(manager->dvi0Signaled());
        EXPECT_TRUE(manager->setTbarLed(3));
    });
}

// A colour function reports a failure only when it sent a command and the link refused
// it; when the cache already holds the state nothing is sent and it reports success. The
// composite colours and the all-off report success either way.
TEST(ConsoleLeds, AFailedSendIsReportedOnlyWhenSomethingWasSent)
{
    inFreshProcess([] {
        LED::initLeds(); // no link: the caches are filled, every command fails
        const struct
        {
            const char* name;
            std::function<bool()> call;
            bool expected;
        } rows[] = {
            {"red", [] { return LED::setLedRed(25, false, false); }, false},
            {"red again", [] { return LED::setLedRed(25, true, false); }, true},
            {"blue", [] { return LED::setLedBlue(26, false, false); }, false},
            {"green", [] { return LED::setLedGreen(27, false, false); }, false},
            {"green again", [] { return LED::setLedGreen(27, false, false); }, true},
            {"yellow", [] { return LED::setLedYellow(28, false, false); }, true},
            {"purple", [] { return LED::setLedPurple(29, false, false); }, true},
            {"red off", [] { return LED::turnOffRed(25, false); }, false},
            {"red off again", [] { return LED::turnOffRed(25, false); }, true},
            {"blue off", [] { return LED::turnOffBlue(26, false); }, false},
            {"green off", [] { return LED::turnOffGreen(27, false); }, false},
            {"red and green off", [] { return LED::turnOffRedGreen(28, false); }, false},
            {"red and blue off", [] { return LED::turnOffRedBlue(29, false); }, false},
            {"red and blue off again", [] { return LED::turnOffRedBlue(29, false); }, true},
            {"blue to turn off", [] { return LED::setLedBlue(30, false, false); }, false},
            {"all off of a lit key", [] { return LED::turnOffLed(30, false); }, true},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(row.call(), row.expected);
        }
        for (unsigned key : {25u, 26u, 27u, 28u, 29u, 30u})
            EXPECT_EQ(LED::getLedColor(key), Model::Led_White) << key;

        // Channels are 0 to 2; other numbers neither read as any state nor change one.
        LED::setLedGreen(31, false, false);
        EXPECT_TRUE(LED::isLedState(31, 2, true));
        EXPECT_TRUE(LED::isLedState(31, 0, false));
        for (int channel : {-1, 3}) {
            EXPECT_FALSE(LED::isLedState(31, channel, true)) << channel;
            EXPECT_FALSE(LED::isLedState(31, channel, false)) << channel;
            LED::setLedState(31, channel, true);
        }
        EXPECT_EQ(LED::getLedColor(31), Model::Led_Green);
        EXPECT_EQ(LED::getLedColor(32), Model::Led_White);
        // The cache takes every channel; all three lit read as unlit.
        LED::setLedState(31, 0, true);
        EXPECT_EQ(LED::getLedColor(31), Model::Led_Yellow);
        LED::setLedState(31, 1, true);
        EXPECT_EQ(LED::getLedColor(31), Model::Led_White);
        LED::setLedState(31, 2, false);
        EXPECT_EQ(LED::getLedColor(31), Model::Led_Purple);
    });
}

// The partial off functions switch only their channels, in their order, and leave the
// other channels lit.
TEST(ConsoleLeds, PartialOffSwitchesOnlyItsChannels)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        startConsoleLayer(console.port(), dir);
        ASSERT_TRUE(startupReached(console));
        LED::setLedYellow(40, false, false);
        LED::setLedPurple(41, false, false);
        LED::setLedYellow(42, false, false);
        LED::setLedPurple(43, false, false);
        LED::setLedBlue(44, false, false);
        size_t mark = sentUntilMarker(console).size() + 1;
        const struct
        {
            const char* name;
            unsigned key;
            std::function<bool()> body;
            Sent expected;
            Model::QzLedColor after;
        } rows[] = {
            {"red and green off a yellow key", 40, [] { return LED::turnOffRedGreen(40, false); },
             {"led|40|2|0|0#", "led|40|0|0|0#"}, Model::Led_White},
            {"red and blue off a purple key", 41, [] { return LED::turnOffRedBlue(41, false); },
             {"led|41|0|0|0#", "led|41|1|0|0#"}, Model::Led_White},
            {"red off a yellow key leaves green", 42, [] { return LED::turnOffRed(42, false); }, {"led|42|0|0|0#"},
             Model::Led_Green},
            {"green off it", 42, [] { return LED::turnOffGreen(42, false); }, {"led|42|2|0|0#"}, Model::Led_White},
            {"blue off a purple key leaves red", 43, [] { return LED::turnOffBlue(43, false); }, {"led|43|1|0|0#"},
             Model::Led_Red},
            {"red and green off a blue key", 44, [] { return LED::turnOffRedGreen(44, false); }, {}, Model::Led_Blue},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_TRUE(row.body());
            EXPECT_EQ(sentUntilMarker(console, mark), row.expected);
            mark = console.commands().size();
            EXPECT_EQ(LED::getLedColor(row.key), row.after);
        }
    });
}

// A console that connects again gets back each lit channel with the blink flag it last
// received for it, and every label, also that of OLED 0; cleared labels stay dark.
TEST(ConsoleLeds, AReconnectedConsoleGetsEveryLitChannelAndLabelBack)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        startConsoleLayer(console.port(), dir);
        ASSERT_TRUE(startupReached(console));
        LED::setLedPurple(27, true, false);
        LED::setLedRed(27, false, false); // red stays on with its blink; blue goes off
        LED::setLedYellow(28, false, false);
        LED::setLedGreen(28, true, false); // green was on already: no blink sent
        EXPECT_TRUE(LED::setOLEDText(80, "Zero"));
        EXPECT_TRUE(LED::setOLEDText(2, "Two"));
        EXPECT_TRUE(LED::clearOLEDText(2));
        sentUntilMarker(console);

        Sent sent;
        ASSERT_TRUE(sentAfterReconnect(console, "oled|0|Zero#", &sent));
        const auto count = [&](const char* command) {
            return std::count(sent.begin(), sent.end(), QByteArray(command));
        };
        EXPECT_EQ(count("led|27|0|1|1#"), 1);
        EXPECT_EQ(count("led|27|1|1|1#"), 0);
        EXPECT_EQ(count("led|28|2|1|0#"), 1);
        EXPECT_EQ(count("led|28|0|1|0#"), 0);
        EXPECT_EQ(count("oled|0|Zero#"), 1);
        EXPECT_EQ(count("oled|59|#"), 0);
        EXPECT_EQ(count("oled|59|Two#"), 0);
    });
}

// What a reconnected console receives is the start-up sequence, then each lit channel and
// label once, and nothing else: no channel beyond the three of a key, no lamp of a key
// that is dark.
TEST(ConsoleLeds, AReconnectedConsoleGetsOnlyTheStartUpAndWhatIsLit)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        startConsoleLayer(console.port(), dir);
        ASSERT_TRUE(startupReached(console));
        // Many lit keys of every colour, so that each key's cached channels are read.
        std::vector<QByteArray> lit;
        for (unsigned key : LED::consoleKeys()) {
            switch (key % 4) {
            case 0:
                LED::setLedYellow(key, false, false);
                lit.push_back("led|" + QByteArray::number(key) + "|0|1|0#");
                lit.push_back("led|" + QByteArray::number(key) + "|2|1|0#");
                break;
            case 1:
                LED::setLedBlue(key, true, false);
                lit.push_back("led|" + QByteArray::number(key) + "|1|1|1#");
                break;
            case 2:
                LED::setLedPurple(key, false, false);
                lit.push_back("led|" + QByteArray::number(key) + "|0|1|0#");
                lit.push_back("led|" + QByteArray::number(key) + "|1|1|0#");
                break;
            default:
                break; // dark
            }
        }
        EXPECT_TRUE(LED::setOLEDText(3, "Three"));
        // The labels: ours and the page labels the manager shows.
        for (unsigned key : LED::consoleKeys()) {
            if (LED::oledIndex(key) >= 0 && !LED::getOLEDText(key).isEmpty())
                lit.push_back("oled|" + QByteArray::number(LED::oledIndex(key)) + "|" + LED::getOLEDText(key).toUtf8()
                              + "#");
        }
        sentUntilMarker(console);

        Sent sent;
        ASSERT_TRUE(sentAfterReconnect(console, "oled|54|Three#", &sent));
        const Sent startup = startupCommands();
        for (const QByteArray& command : lit) {
            EXPECT_EQ(std::count(sent.begin(), sent.end(), command), 1) << command.constData();
        }
        for (const QByteArray& command : sent) {
            const bool known = std::find(lit.begin(), lit.end(), command) != lit.end()
                               || std::find(startup.begin(), startup.end(), command) != startup.end();
            EXPECT_TRUE(known) << command.constData();
        }
    });
}
