// The input page's hot paths, each timed next to its baseline in the same run; "ratio"
// is the case's time over the baseline's.
//  - one echo refresh of 16, 64 and 128 tiles (each copies its input's latest frame and
//    repaints), next to one frame copy; "per_tile" is the ratio over the tile count;
//  - a tile rebuild for 255 inputs (key 255 means "no input"), next to one for 64:
//    linear growth gives about 4.

#include "inputitempushbutton.h"
#include "lindorcenterwidget.h"

#include <control/callrecorder.h>
#include <demodevice.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/slot.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Lindor::Internal::InputItemPushButton;
using Lindor::Internal::LindorCenterWidget;

double micro(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

// Inputs 0..n-1, active, four connectors to a card, each with a 320x180 echo picture.
std::shared_ptr<Model::Device> makeDevice(int n, quint8 firstKey = 0)
{
    auto device = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(qRgb(40, 90, 160));
    std::shared_ptr<Model::Slot> slot;
    for (int i = 0; i < n; ++i) {
        if (i % 4 == 0) {
            slot = device->addSlot(i / 4, Model::Slot::InputCard, 0x102);
            slot->setOnline(Model::Slot::Normal);
        }
        auto connector = slot->addConnector();
        connector->setType(Model::CT_HDMI14);
        connector->setActualFrameRate(QSize(1920, 1080));
        connector->setActualRefresh(60.0f);
        connector->setActived(true);
        auto input = Strell::object_container<Model::Input>::create();
        input->setKeyNo(uchar(firstKey + i));
        input->setName(QStringLiteral("Input %1").arg(i + 1));
        connector->tryUse();
        input->addConnector(slot, connector);
        input->setPixmap(picture);
        device->addInput(input);
    }
    device->setDeviceOnlineFlag(true);
    device->setDeviceStatus(1);
    return device;
}

void echoRefresh(benchmark::State& state)
{
    const int n = int(state.range(0));
    auto device = makeDevice(n);
    Model::DeviceList::instance()->append(device);
    Model::object_brige::instance()->setActiveDevice(device);
    std::vector<std::unique_ptr<InputItemPushButton>> tiles;
    for (int i = 0; i < n; ++i) {
        tiles.push_back(std::make_unique<InputItemPushButton>());
        tiles.back()->setInput(0, uchar(i));
    }
    const QImage frame = device->findInput(0)->getPixmap();
    double refresh = 0, copy = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (auto& tile : tiles)
            tile->updateInputVideo();
        refresh += micro(t0);
        t0 = Clock::now();
        QPixmap one = QPixmap::fromImage(frame);
        benchmark::DoNotOptimize(one);
        copy += micro(t0);
    }
    state.counters["refresh_us"] = refresh / double(state.iterations());
    state.counters["copy_us"] = copy / double(state.iterations());
    state.counters["ratio"] = refresh / copy;
    state.counters["per_tile"] = refresh / copy / n;
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    Model::DeviceList::instance()->clear();
}
BENCHMARK(echoRefresh)->Arg(16)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

// One rebuild of the page's tiles after the active device changed between two devices of
// n inputs each (every tile shows another input afterwards).
double rebuild(LindorCenterWidget& page, const std::shared_ptr<Model::Device>& device)
{
    Model::object_brige::instance()->setActiveDevice(device);
    page.leaveWindow();
    const auto t0 = Clock::now();
    page.enterWindow();
    QCoreApplication::processEvents();
    return micro(t0);
}

void tileRebuild(benchmark::State& state)
{
    LindorCenterWidget small;
    LindorCenterWidget large;
    const auto a64 = makeDevice(64), b64 = makeDevice(64);
    const auto a256 = makeDevice(255), b256 = makeDevice(255);
    for (const auto& d : {a64, b64, a256, b256})
        Model::DeviceList::instance()->append(d);
    // Tiles exist before timing: the pool grows once.
    rebuild(small, a64);
    rebuild(large, a256);
    double t64 = 0, t256 = 0;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        t64 += rebuild(small, flip ? b64 : a64);
        t256 += rebuild(large, flip ? b256 : a256);
        control::CallRecorder::instance()->clear();
    }
    state.counters["rebuild64_us"] = t64 / double(state.iterations());
    state.counters["rebuild255_us"] = t256 / double(state.iterations());
    state.counters["ratio"] = t256 / t64;
    state.counters["tiles255"] = large.visibleTiles().size();
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    Model::DeviceList::instance()->clear();
}
BENCHMARK(tileRebuild)->Unit(benchmark::kMillisecond)->Iterations(6);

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
    control::CallRecorder::instance()->setCapacity(64);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
