// Rebuild of the tray's device table (a label and a button per row) for 50 and 500
// ports. The counter vs_model_only is the rebuild time over the time of filling a bare
// item model with the same texts, measured in the same run.

#include "devicetableinfowidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

Map_UIDeviceInfo makeTable(int rows, int variant)
{
    Map_UIDeviceInfo map;
    for (int i = 0; i < rows; ++i) {
        ST_UIDeviceInfo &info =
            map["127.0." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 2) + ":5200@Win_HOST_221"];
        info.m_strEquipType = "7506";
        info.m_nStatus = (i + variant) % 3;
        info.m_cascadeList.assign(static_cast<std::size_t>(1 + i % 4), std::string(1, '\x06'));
    }
    return map;
}

double modelOnlySeconds(const Map_UIDeviceInfo &map)
{
    const auto start = Clock::now();
    QStandardItemModel model(0, 6);
    for (const auto &entry : map) {
        model.appendRow({new QStandardItem(QStringLiteral(" ")), new QStandardItem(QString::fromStdString(entry.first)),
                         new QStandardItem(QString::fromStdString(entry.second.m_strEquipType)),
                         new QStandardItem(QString::number(entry.second.m_cascadeList.size())),
                         new QStandardItem(QStringLiteral("Complete")), new QStandardItem(QStringLiteral(" "))});
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_TableRebuild(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    // Two tables that differ, so that every update is a rebuild.
    const Map_UIDeviceInfo tables[2] = {makeTable(rows, 0), makeTable(rows, 1)};
    DeviceTableInfoWidget table;
    double baseline = 0;
    constexpr int kBaselineRounds = 5;
    for (int i = 0; i < kBaselineRounds; ++i)
        baseline += modelOnlySeconds(tables[0]) / kBaselineRounds;

    int turn = 0;
    double rebuild = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        table.slot_updateDeviceTableWidget(tables[turn++ % 2], false);
        // The previous rows' widgets go with the events of the GUI thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rebuild += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["vs_model_only"] = rebuild / static_cast<double>(state.iterations()) / baseline;
}
BENCHMARK(BM_TableRebuild)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_UnchangedTable(benchmark::State &state)
{
    DeviceTableInfoWidget table;
    table.slot_updateDeviceTableWidget(makeTable(static_cast<int>(state.range(0)), 0), false);
    for (auto _ : state)
        table.slot_updateDeviceTableWidget(Map_UIDeviceInfo(), true);
}
BENCHMARK(BM_UnchangedTable)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
