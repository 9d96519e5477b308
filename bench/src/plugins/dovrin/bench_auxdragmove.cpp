// An input dragged over the PVW canvas of an AUX screen with 4, 8 and 16 outputs and 8
// PVW layers: one dragMoveEvent (a resource check per output), timed next to one
// CheckOperationResources on the first output in the same iteration; "ratio" is the
// case's time over the baseline's.

#include "auxgraphics.h"
#include "screenoperatewidget.h"

#include <control/callrecorder.h>
#include <demodevice.h>
#include <model/auxlayer.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <tarvik/resourcechecks.h>

#include <QApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// The benchmark builds an AUX screen on a demo device, puts an operating panel over it and feeds
// the panel's PVW scene synthetic drag events, so no mouse or real drag is involved. Each
// iteration times one delivered move and then one direct check with the same input key. The active
// device is shared through a singleton, so it is set before the panel is made and cleared at the
// end of each run. The demo catalogues are installed in main before any run starts.
double micro(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

void dragMove(benchmark::State& state)
{
    const int outputs = int(state.range(0));
    auto device = Model::testing::makeDemoDevice();
    Model::object_brige::instance()->setActiveDevice(device);
    auto aux = device->addAuxScreen();
    // The new outputs all take the timing of the demo device's output 0, so they differ only in
    // key and position.
    const auto timing = device->findOutput(0).data()->getFrameTiming();
    for (int i = 0; i < outputs; ++i) {
        auto output = Strell::object_container<Model::Output>::create();
        output->setKeyNo(uchar(100 + i));
        output->setFrameTiming(timing);
        // Outputs stand side by side without gaps; with 4 of them the last starts at 5760 and the
        // mosaic set below is 7680 wide.
        output->setOrgPoint(QPoint(i * 1920, 0));
        aux->addOutput(device->addOutput(output));
    }
    aux->setScreenMosaicRect(QRect(0, 0, outputs * 1920, 1080));
    for (int l = 0; l < 8; ++l) {
        auto layer = std::make_shared<Model::AuxLayer>();
        layer->setKeyNo(uchar(l));
        // Layers are shifted by 240, so they overlap: the last spans 1680 to 3600, and all eight
        // cover the strip from 1680 to 1920.
        layer->setWindowRect(QRect(l * 240, 0, 1920, 1080));
        aux->bind2PVW(layer);
    }
    Dovrin::Internal::ScreenOperateWidget panel(aux);
    // The panel is never shown, so its view is sized by hand and the output rectangles are laid
    // out explicitly before outputRect() is read for the drop position.
    panel.pvwView()->resize(1000, 500);
    panel.initOutputRects(panel.pvwView());
    Dovrin::Internal::AuxGraphicsScene* scene = panel.pvwScene();
    QMimeData data;
    data.setData(QStringLiteral("application/tiven.input.keyno"), "0");
    const QPointF pos = scene->outputRect().center();
    {
        // One untimed enter event goes ahead of the moves, as in a real drag.
        QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
        enter.setMimeData(&data);
        enter.setScenePos(pos);
        QApplication::sendEvent(scene, &enter);
    }
    const auto firstOutput = aux->getOutputs().front();
    const auto input = device->findInput(0);
    double move = 0;
    double check = 0;
    for (auto _ : state) {
        // A fresh event for each iteration keeps the accepted state of the last one from carrying
        // over; building it stays outside the timing.
        QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDragMove);
        event.setMimeData(&data);
        event.setScenePos(pos);
        auto start = Clock::now();
        QApplication::sendEvent(scene, &event);
        move += micro(start);
        start = Clock::now();
        // DoNotOptimize keeps the otherwise unused result, and with it the check, from being
        // optimised away.
        benchmark::DoNotOptimize(CheckOperationResources(std::weak_ptr<Model::AuxScreen>(aux), firstOutput,
                                                         QRectF(0, 0, 1920, 1080), Model::AuxLayer::InputSource,
                                                         Model::AuxLayer::PVWScene, input,
                                                         std::weak_ptr<Model::Screen>(),
                                                         std::weak_ptr<Model::AuxLayer>()));
        check += micro(start);
    }
    const double n = double(state.iterations());
    state.counters["dragmove_us"] = move / n;
    state.counters["check_us"] = check / n;
    // If a move cost nothing but one such check per output, this would be near the output count,
    // about 8 for the middle case.
    state.counters["ratio"] = move / check;
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
}
// With no fixed iteration count the library may call the function several times per argument while
// it settles on one, repeating the whole setup each time.
BENCHMARK(dragMove)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // A platform chosen in the environment is kept; offscreen is only the default.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, so the folder outlasts the QApplication and is removed at program exit.
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    // Drops Qt's log messages, so that printing them does not add to the measured times.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Model::testing::installDemoCatalogues();
    control::CallRecorder::instance()->setCapacity(64);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
