// One take tick of the ageing test on a device of 8 screens (2 by 2) with four inputs
// under test, every device request answered after 5, 20 or 50 ms; next to it, in the
// same iteration, as many bare requests at the same latency. "requests" is the tick's
// request count, "ratio" the tick's time over the bare requests' time.

#include <vorrel/ageingtest.h>

#include <control/callrecorder.h>
#include <control/testing/script.h>
#include <demodevice.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/devicecontroler.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double milli(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

std::shared_ptr<Model::Device> eightScreenDevice()
{
    auto device = Model::testing::makeDemoDevice();
    const auto timing = device->findOutput(0).data()->getFrameTiming();
    for (int pos = 5; pos < 11; ++pos) {
        auto slot = device->addSlot(pos, Model::Slot::OutputCard, 0x103);
        for (int i = 0; i < 4; ++i) {
            auto connector = slot->addConnector();
            auto output = Strell::object_container<Model::Output>::create();
            output->setKeyNo(uchar(20 + pos * 4 + i));
            output->setName(QStringLiteral("Output %1-%2").arg(pos).arg(i + 1));
            output->setFrameTiming(timing);
            connector->tryUse();
            output->addConnector(slot, connector);
            device->addOutput(output);
        }
    }
    device->setMVREnabled(true);
    return device;
}

void ageingTick(benchmark::State& state)
{
    const int latency = int(state.range(0));
    const auto device = eightScreenDevice();
    Model::object_brige::instance()->setActiveDevice(device);
    Vorrel::Internal::AgeingTest page;
    control::testing::Script script;
    double tick = 0;
    double bare = 0;
    int requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        script.reset();
        page.resetPage();
        page.findChild<QPushButton*>("pushButton_config")->click();
        script.when(control::testing::Match()).delay(latency, false);
        control::CallRecorder::instance()->clear();
        state.ResumeTiming();

        const auto start = Clock::now();
        page.slot_take();
        tick += milli(start);
        requests = control::CallRecorder::instance()->size();

        const auto baseline = Clock::now();
        Tarvik::DeviceControler controler(device);
        for (int i = 0; i < requests; ++i)
            controler.getSourceTestResult();
        bare += milli(baseline);
    }
    state.counters["screens"] = double(device->getScreens().size());
    state.counters["requests"] = requests;
    state.counters["tick_ms"] = tick / double(state.iterations());
    state.counters["bare_ms"] = bare / double(state.iterations());
    state.counters["ratio"] = tick / bare;
}
BENCHMARK(ageingTick)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);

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
    control::CallRecorder::instance()->setCapacity(100000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
