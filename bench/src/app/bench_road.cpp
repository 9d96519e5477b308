// Records per operator action on the road through the real executables (Tiven with the
// road driver, its KorvoServer and two emulated devices, as in the road's test): for each
// action, the records its device received for it (document stores and reads left out)
// next to the number of objects those records change, the baseline of the same run
// (goal: equal, one record per changed object). Needs root (a network of its own) and
// xvfb-run; prints why it skips otherwise.
#include "roadrun.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

namespace emu = tiventest::emulator;

struct Group
{
    const char* name;
    QStringList steps;
};

// The road's steps that make up each action.
const Group kGroups[] = {
    {"add a device", {"added"}},
    {"make a screen of two outputs", {"screen-dialog", "screen-outputs", "screen"}},
    {"drop two inputs on PVW", {"pvw", "pvw-second"}},
    {"take", {"take"}},
    {"recall a preset", {"preset-recalled"}},
};

struct Figures
{
    int records = 0;
    int objects = 0;
};

// Records that change the device (reads left out) and the objects they name.
Figures figuresOf(const QJsonArray& records)
{
    Figures f;
    QSet<QString> objects;
    for (const QJsonValue& value : records) {
        const QJsonObject record = value.toObject();
        if (record.value(QStringLiteral("kind")).toString() == QLatin1String("Query"))
            continue;
        ++f.records;
        for (const QJsonValue& op : record.value(QStringLiteral("operations")).toArray())
            for (const QJsonValue& object : op.toObject().value(QStringLiteral("objects")).toArray())
                objects.insert(QString::fromUtf8(QJsonDocument(object.toObject()).toJson(QJsonDocument::Compact)));
    }
    f.objects = objects.size();
    return f;
}

void BM_RecordsPerAction(benchmark::State& state)
{
    tiventest::RoadRun road;
    const QString skip = road.prepare();
    if (!skip.isEmpty()) {
        state.SkipWithError(skip.toUtf8().constData());
        return;
    }
    if (!road.startEmulator()) {
        state.SkipWithError("the device emulator did not start");
        return;
    }
    for (auto _ : state) {
        const QString out = road.m_install->path(QStringLiteral("tmp/road"));
        const tiventest::TivenRun run = road.walk(out, QStringLiteral("first"));
        const QString active = tiventest::RoadRun::values(run.report, QStringLiteral("active")).value(0);
        const QJsonObject device = emu::deviceAt(road.deviceState(), active);
        if (!run.finished || active.isEmpty() || device.isEmpty()) {
            state.SkipWithError("the road did not come to its end");
            return;
        }
        const QList<emu::Action> actions = emu::actionsOf(run.report, emu::commandsOf(device), active);
        std::printf("%-32s %8s %8s %8s\n", "action", "records", "objects", "ratio");
        for (const Group& group : kGroups) {
            QJsonArray records;
            for (const QString& step : group.steps)
                for (const QJsonValue& record : emu::actionNamed(actions, step).records)
                    records.append(record);
            const Figures f = figuresOf(records);
            std::printf("%-32s %8d %8d %8.2f\n", group.name, f.records, f.objects,
                        f.objects ? double(f.records) / f.objects : 0.0);
            // TIVEN_BENCH_RECORDS=1 lists each action's records, to see which ones repeat.
            if (qEnvironmentVariableIntValue("TIVEN_BENCH_RECORDS") == 1)
                for (const QJsonValue& record : records)
                    std::printf("    %s\n", QJsonDocument(record.toObject()).toJson(QJsonDocument::Compact).constData());
            state.counters[std::string(group.name) + " records"] = f.records;
            state.counters[std::string(group.name) + " objects"] = f.objects;
        }
        std::fflush(stdout);
    }
}

} // namespace

BENCHMARK(BM_RecordsPerAction)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
