// Canvas editing hot paths on a screen of 16 and of 64 outputs with 32 PVW layers, each
// timed next to its baseline in the same iteration; "ratio" is the case's time over the
// baseline's.
//  - slot_layerMoving for a step that crosses into another output (every output
//    rectangle checked), next to a step that stays on the same outputs;
//  - removing one PVW layer while four screen widgets listen to each other's resource
//    reports, next to one CheckPresetOperationResources of that screen.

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
#include <tarvik/resourcechecks.h>
#include <tarvik/screencontrol.h>

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace {

using Clock = std::chrono::steady_clock;

// The result stays a double, so fractions of a microsecond are kept when many short spans are
// summed.
double micro(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

// Members are destroyed in reverse order: the widgets go first, while the screens, the manager and
// the device they were built on are still held here.
struct Rig
{
    std::shared_ptr<Model::Device> device = Model::testing::makeDemoDevice();
    std::shared_ptr<Model::LayerVideoManager> manager = std::make_shared<Model::LayerVideoManager>();
    std::vector<std::shared_ptr<Model::Screen>> screens;
    std::vector<std::unique_ptr<ScreenOperateWidget>> widgets;
    // It runs on from one addScreen call to the next, so screens of 16 outputs start at 100, then
    // at 116, and so on.
    int nextOutput = 100;

    std::shared_ptr<Model::Screen> addScreen(int outputs, int layers)
    {
        // The output count has to be a square number: 16 gives 4 and 64 gives 8, but 12 would give
        // 3 and leave a fourth row outside the grid.
        const int side = int(std::lround(std::sqrt(double(outputs))));
        auto screen = device->addScreen();
        // New outputs borrow the timing of output 0, which the demo device therefore has to
        // contain.
        const auto timing = device->findOutput(0).data()->getFrameTiming();
        screen->setGrid(side, side);
        for (int i = 0; i < outputs; ++i) {
            auto output = Strell::object_container<Model::Output>::create();
            output->setKeyNo(uchar(nextOutput++));
            output->setFrameTiming(timing);
            // The order pair is (row, column) while the point below is (x, y). With a side of 4,
            // output 6 gets order (1, 2) and origin (3840, 1080).
            output->setOrder(qMakePair(i / side, i % side));
            output->setOrgPoint(QPoint((i % side) * 1920, (i / side) * 1080));
            screen->addOutput(device->addOutput(output));
        }
        screen->setScreenMosaicRect(QRect(0, 0, side * 1920, side * 1080));
        // The step of 1700x900 is smaller than an output, so neighbouring windows overlap. With a
        // side of 4, layer 6 lies at (3400, 900) and reaches into four outputs; the pattern
        // repeats after 16 layers, so layer 17 covers layer 1.
        for (int i = 0; i < layers; ++i) {
            auto layer = screen->addLayer();
            layer->setKeyNo(uchar(i));
            layer->setZOrder(i);
            // The first layer sits inside the first output; the others spread out.
            layer->setWindowRect(i == 0 ? QRect(100, 100, 600, 400)
                                        : QRect((i % side) * 1700, (i / side % side) * 900, 1920, 1080));
            layer->setLayerSource(device->findInput(uchar(i % 4)));
            screen->bind2PVW(layer);
        }
        screens.push_back(screen);
        return screen;
    }

    // The rig owns the widget. The returned pointer stays valid when more widgets are added,
    // because growing the vector moves the owning pointers and not the widgets.
    ScreenOperateWidget* addWidget(const std::shared_ptr<Model::Screen>& screen)
    {
        widgets.push_back(std::make_unique<ScreenOperateWidget>(screen, manager));
        ScreenOperateWidget* w = widgets.back().get();
        w->resize(1200, 800);
        w->show();
        // Handles the events that showing the widget leaves pending, so that they do not fall into
        // the timed part.
        QApplication::processEvents();
        return w;
    }

    // As the page does: one widget's report makes every other widget re-check both buses.
    void listenToEachOther()
    {
        // Connects just the widgets that exist at this moment, so it has to follow the last
        // addWidget; a second call would double the connections. The lambda keeps `this`, so the
        // rig must stay where it is.
        for (auto& from : widgets)
            QObject::connect(from.get(), &ScreenOperateWidget::signal_resourceChanged, from.get(),
                             [this](ScreenOperateWidget* sender) {
                                 for (auto& other : widgets) {
                                     // The sender is left out, so with four widgets one report
                                     // leads to six checks: three widgets, two buses.
                                     if (other.get() == sender)
                                         continue;
                                     other->updateResourceState(ScreenOperateWidget::PVW, false);
                                     other->updateResourceState(ScreenOperateWidget::PGM, false);
                                 }
                             });
    }

    Rig()
    {
        Model::object_brige::instance()->setActiveDevice(device);
        device->setDeviceOnlineFlag(true);
    }
};

// Both targets are worked out once from the item's starting position, so they do not drift as the
// iterations go on.
void layerMovingAcrossOutputs(benchmark::State& state)
{
    Rig rig;
    auto screen = rig.addScreen(int(state.range(0)), 32);
    ScreenOperateWidget* w = rig.addWidget(screen);
    // The offsets below count on this being the 600x400 layer at (100, 100): 10 to the right and
    // down keeps it in the first output, 1920 to the right puts it at x 2020, in the second.
    const auto layer = screen->getPVWLayers().front();
    Fenwald::LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    const QPointF inside = item->pos() + w->pvwTranslation().map2Panel(QPointF(10, 10));
    const QPointF across = item->pos() + w->pvwTranslation().map2Panel(QPointF(1920, 0));
    double crossing = 0, staying = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        w->slot_layerMoving(item, across, Model::Layer::PVWScene);
        crossing += micro(t0);
        t0 = Clock::now();
        w->slot_layerMoving(item, inside, Model::Layer::PVWScene);
        staying += micro(t0);
    }
    const double n = double(state.iterations());
    state.counters["crossing_us"] = crossing / n;
    state.counters["inside_us"] = staying / n;
    state.counters["ratio"] = crossing / staying;
}
BENCHMARK(layerMovingAcrossOutputs)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

void pvwRemovalWithFourWidgets(benchmark::State& state)
{
    Rig rig;
    for (int i = 0; i < 4; ++i)
        rig.addWidget(rig.addScreen(int(state.range(0)), 32));
    rig.listenToEachOther();
    const auto screen = rig.screens.front();
    double removal = 0, check = 0;
    for (auto _ : state) {
        // This copy keeps hold of the layer while it is off the bus, until it is bound again
        // below.
        const auto layer = screen->getPVWLayers().back();
        auto t0 = Clock::now();
        screen->removeFromPVW(layer);
        removal += micro(t0);
        t0 = Clock::now();
        // The baseline runs after the removal, so it checks the screen with the 31 layers that are
        // left.
        benchmark::DoNotOptimize(
            CheckPresetOperationResources(rig.device->getScreens(), {{screen, screen->getPVWLayers()}}));
        check += micro(t0);
        // Binding the layer again, outside the timed spans, gives the next removal 32 layers too.
        // Without it, 50 iterations would run out of layers.
        screen->bind2PVW(layer);
        control::CallRecorder::instance()->clear();
    }
    const double n = double(state.iterations());
    state.counters["removal_us"] = removal / n;
    state.counters["check_us"] = check / n;
    state.counters["ratio"] = removal / check;
}
BENCHMARK(pvwRemovalWithFourWidgets)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when QApplication is constructed, so this comes first; a value already
    // set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    // Qt's messages are dropped, so that printing them does not add to the timings.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Model::testing::installDemoCatalogues();
    control::CallRecorder::instance()->setCapacity(64);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
