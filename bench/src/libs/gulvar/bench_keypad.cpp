// A 32-key page refresh of the console layer against a local console double: the
// GUI-thread time of a refresh that changes every key's colour and label, next to a
// refresh of the unchanged page in the same iteration, and the bytes each puts on the
// console link (the unchanged page sends none).

#include <consoledouble.h>

#include <gulvar/command.h>
#include <gulvar/commandmanager.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// The page's 32 keys, used both as the command's key list and as the source of its items, so the
// two cannot drift apart.
const QList<unsigned> kKeys = {40, 39, 38, 37, 36, 35, 34, 33, 8,  7,  6,  5,  4,  3,  2,  1,
                               73, 74, 75, 76, 77, 78, 79, 80, 72, 71, 70, 69, 68, 67, 66, 65};

// A command whose page content depends on flip alone. Two refreshes with the same flip describe an
// identical page, which is what makes the second one in an iteration the unchanged case.
class PageCommand : public Gulvar::Command
{
public:
    // This name must equal the processor attribute in the keypad map that main writes, and the
    // range there, 87-88, matches pageKeys.
    QString entry() override { return QStringLiteral("page"); }
    bool keyPressed(unsigned, unsigned) override { return false; }
    bool keyReleased(unsigned, unsigned) override { return false; }
    void createConnections() override {}
    std::pair<unsigned, unsigned> pageKeys() override { return {87, 88}; }
    unsigned maxPage() override { return 4; }
    QList<unsigned> keyPadLists() override { return kKeys; }
    // Builds a fresh list of 32 items on each call. For key 40, flip set gives a red LED and the
    // label "PGM 40"; flip clear gives blue and "PVW 40". One flip therefore changes both colour
    // and label on all the keys.
    QList<Model::ECCommandItem> updateList() override
    {
        QList<Model::ECCommandItem> items;
        for (unsigned key : kKeys) {
            Model::ECCommandItem item;
            item.setECKeyPageNo(QPair<unsigned, unsigned>(0, key));
            item.setLedColor(flip ? Model::Led_Red : Model::Led_Blue);
            item.setOledText(QStringLiteral("%1 %2").arg(flip ? "PGM" : "PVW").arg(key));
            items.append(item);
        }
        return items;
    }
    bool flip = false;
};

// Points at a local of main, so it is valid just while main runs; main sets it before the first
// bytesUntilMarker call.
TivenTest::ConsoleDouble* g_console = nullptr;
PageCommand* g_command = nullptr;
unsigned g_marker = 120;

// Bytes that reach the console until a marker sent after them arrives.
qint64 bytesUntilMarker()
{
    const qint64 before = g_console->received().size();
    // Marker numbers cycle from 120 to 127 and then start over, so consecutive markers differ and
    // one cannot be taken for the one before it.
    const unsigned oled = 120 + (g_marker++ % 8);
    Gulvar::CommandManager::instance()->turnoffOLED(oled);
    // The expected command is the text padded with zero bytes to 128: "oled|120|#" has 10
    // characters, so 118 zeros follow. Testing the end of the stream works because the marker is
    // sent last.
    const QByteArray text = QByteArray("oled|") + QByteArray::number(oled) + "|#";
    TivenTest::waitUntil([&] { return g_console->received().endsWith(text + QByteArray(128 - text.size(), '\0')); },
                         10000);
    // The marker's own 128 bytes are subtracted, so an unchanged page comes out as 0. Clearing the
    // buffer afterwards keeps it from growing over the iterations.
    const qint64 sent = g_console->received().size() - before - 128;
    g_console->clearReceived();
    return sent;
}

void BM_PageRefreshVsUnchangedPage(benchmark::State& state)
{
    auto* manager = Gulvar::CommandManager::instance();
    double changedUs = 0, unchangedUs = 0;
    qint64 changedBytes = 0, unchangedBytes = 0;
    for (auto _ : state) {
        // Flipped once per iteration, ahead of the first refresh; the second refresh must see the
        // same value or it would no longer be the unchanged case.
        g_command->flip = !g_command->flip;
        const auto t0 = Clock::now();
        manager->updateKeyPad(g_command, false);
        const auto t1 = Clock::now();
        // Waiting for the link is kept out of the framework's time. The wait also has to finish
        // before the second refresh starts, or late bytes of the changed page would be counted as
        // bytes of the unchanged one.
        state.PauseTiming();
        changedBytes += bytesUntilMarker();
        state.ResumeTiming();
        const auto t2 = Clock::now();
        manager->updateKeyPad(g_command, false);
        const auto t3 = Clock::now();
        state.PauseTiming();
        unchangedBytes += bytesUntilMarker();
        state.ResumeTiming();
        changedUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
        unchangedUs += std::chrono::duration<double, std::micro>(t3 - t2).count();
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["changed_us"] = changedUs / n;
    state.counters["unchanged_us"] = unchangedUs / n;
    // Compares total times, and falls back to 0 if the unchanged refreshes took no measurable
    // time.
    state.counters["ratio"] = unchangedUs > 0 ? changedUs / unchangedUs : 0;
    state.counters["changed_bytes"] = double(changedBytes) / n;
    state.counters["unchanged_bytes"] = double(unchangedBytes) / n;
}
BENCHMARK(BM_PageRefreshVsUnchangedPage)->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Created before the manager is configured, since the port number passed to setConsolePort
    // comes from it.
    TivenTest::ConsoleDouble console;
    g_console = &console;
    QTemporaryDir dir;
    QFile map(dir.path() + "/keypad_config.xml");
    map.open(QIODevice::WriteOnly);
    map.write("<entrys><entry range=\"87-88\" processor=\"page\"/></entrys>");
    // Closing flushes the buffered text to disk, so loadConfig, which opens the file by name,
    // finds the whole map.
    map.close();
    auto* manager = Gulvar::CommandManager::instance();
    g_command = new PageCommand;
    // The callback captures nothing and reads the global when it is called, so g_command is
    // assigned first.
    manager->addCommandRegister([] { Gulvar::CommandManager::instance()->regsiter(g_command); });
    manager->setConsolePort(console.port());
    manager->loadConfig(map.fileName());
    manager->run();
    // Without this wait, start-up bytes still on their way could be counted in the first changed
    // refresh.
    bytesUntilMarker(); // the start-up commands

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
