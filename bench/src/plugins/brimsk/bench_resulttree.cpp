// The self-test result tree for 20 cards of 25 readings, next to as many plain tree
// items in the same iteration; "rows" counts the rows built, "ratio" is the tree's time
// over the plain items' time.

#include <brimsk/brimskwidget.h>

#include <demodevice.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double milli(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

void resultTree(benchmark::State& state)
{
    auto device = Model::testing::makeDemoDevice();
    Model::DeviceList::instance()->append(device);
    Model::object_brige::instance()->setActiveDevice(device);
    Brimsk::Internal::BrimskWidget page;
    s_DeviceDiagnostics record;
    for (int card = 0; card < 20; ++card) {
        s_EachmodleData board;
        board.slotId = card % 2; // input card slots of the demo device
        for (int code = 0; code < 25; ++code) {
            s_Sections reading;
            reading.code = code;
            reading.value = QByteArray::number(code * 1.5);
            reading.state = 1;
            board.sections.push_back(reading);
        }
        record.inputCard.push_back(board);
    }
    page.setRecord(record);
    QTreeWidget plain;
    double tree = 0;
    double baseline = 0;
    int rows = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        page.rebuildTree();
        tree += milli(start);
        rows = page.tree()->topLevelItemCount() * 26;

        const auto second = Clock::now();
        plain.clear();
        for (int card = 0; card < 20; ++card) {
            auto* root = new QTreeWidgetItem(&plain, {QStringLiteral("card"), QStringLiteral("v"), QStringLiteral("true")});
            for (int code = 0; code < 25; ++code)
                new QTreeWidgetItem(root, {QStringLiteral("name"), QStringLiteral("v"), QStringLiteral("true")});
        }
        baseline += milli(second);
    }
    state.counters["rows"] = rows;
    state.counters["tree_ms"] = tree / double(state.iterations());
    state.counters["plain_ms"] = baseline / double(state.iterations());
    state.counters["ratio"] = tree / baseline;
}
BENCHMARK(resultTree)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Model::testing::installDemoCatalogues();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
