// The screen operation widget's canvas rebuilds on a screen of 16 outputs (4 x 4) with 32
// layers per bus, each timed next to its baseline in the same run; "ratio" is the
// case's time over the baseline's.
//  - updatePVW after 100 rebuilds, next to the first rebuild; "connections" counts the
//    widget's layer connections afterwards (it must equal the count after one);
//  - initOutputRects for one view size, next to setSceneRect plus 32 setPos on the items.

#include "pvmpanelview.h"
#include "screenoperatewidget.h"

#include <control/callrecorder.h>
#include <demodevice.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>
#include <model/device.h>
#include <model/layervideomanager.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/screen.h>

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double micro(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

struct Rig
{
    std::shared_ptr<Model::Device> device = Model::testing::makeDemoDevice();
    std::shared_ptr<Model::Screen> screen = device->addScreen();
    std::shared_ptr<Model::LayerVideoManager> manager = std::make_shared<Model::LayerVideoManager>();
    std::unique_ptr<ScreenOperateWidget> widget;

    Rig()
    {
        Model::object_brige::instance()->setActiveDevice(device);
        const auto timing = device->findOutput(0).data()->getFrameTiming();
        screen->setGrid(4, 4);
        for (int i = 0; i < 16; ++i) {
            auto output = Strell::object_container<Model::Output>::create();
            output->setKeyNo(uchar(100 + i));
            output->setName(QStringLiteral("Output %1").arg(i + 1));
            output->setFrameTiming(timing);
            output->setOrder(qMakePair(i / 4, i % 4));
            output->setOrgPoint(QPoint((i % 4) * 1920, (i / 4) * 1080));
            screen->addOutput(device->addOutput(output));
        }
        screen->setScreenMosaicRect(QRect(0, 0, 4 * 1920, 4 * 1080));
        for (int i = 0; i < 32; ++i) {
            auto layer = screen->addLayer();
            layer->setKeyNo(uchar(i));
            layer->setZOrder(i);
            layer->setWindowRect(QRect((i % 8) * 900, (i / 8) * 1000, 1920, 1080));
            layer->setLayerSource(device->findInput(uchar(i % 4)));
            layer->setSceneType(Model::Layer::PVWScene);
            screen->bind2PVW(layer);
        }
        widget = std::make_unique<ScreenOperateWidget>(screen, manager);
        widget->resize(1200, 800);
        widget->show();
        QApplication::processEvents();
    }
};

void updatePVWAfterHundred(benchmark::State& state)
{
    Rig rig;
    double first = 0, later = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        rig.widget->updatePVW();
        first += micro(t0);
        for (int i = 0; i < 100; ++i)
            rig.widget->updatePVW();
        t0 = Clock::now();
        rig.widget->updatePVW();
        later += micro(t0);
        control::CallRecorder::instance()->clear();
    }
    state.counters["rebuild_us"] = later / double(state.iterations());
    state.counters["first_us"] = first / double(state.iterations());
    state.counters["ratio"] = later / first;
    state.counters["connections"] = rig.widget->layerConnectionCount();
}
BENCHMARK(updatePVWAfterHundred)->Unit(benchmark::kMillisecond)->Iterations(3);

void initOutputRectsPerResize(benchmark::State& state)
{
    Rig rig;
    auto panel = rig.widget->pvwPanel();
    const QRectF scene = panel->m_scene->sceneRect();
    double layout = 0, baseline = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        rig.widget->initOutputRects(rig.widget->pvwView(), panel);
        layout += micro(t0);
        t0 = Clock::now();
        panel->setSceneRect(scene.adjusted(0, 0, 1, 1));
        panel->setSceneRect(scene);
        for (Fenwald::LayerItemWidget* item : panel->getItems())
            item->setPos(item->pos() + QPointF(0.5, 0));
        baseline += micro(t0);
        control::CallRecorder::instance()->clear();
    }
    state.counters["layout_us"] = layout / double(state.iterations());
    state.counters["baseline_us"] = baseline / double(state.iterations());
    state.counters["ratio"] = layout / baseline;
}
BENCHMARK(initOutputRectsPerResize)->Unit(benchmark::kMicrosecond);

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
