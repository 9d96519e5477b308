// The screen page under load, timed next to its baseline in the same run: entering the
// page with 16 screens holding 64 outputs ("entry_ms") next to adding as many bare items
// to a scene ("bare_ms"); "ratio" is entry over bare. The new-screen dialog's answer to one
// drag move ("move_us") next to a bare items(point) query of its scene ("query_us"), and
// restyling 64 output tiles ("restyle_ms") next to creating them ("create_ms").

#include "createscreenwidget.h"
#include "destinationfixture.h"
#include "fenwaldwidget.h"
#include "flickoutputitem.h"

#include <fenwald/panel.h>

#include <model/connector.h>
#include <model/device.h>
#include <model/output.h>
#include <model/screen.h>
#include <model/slot.h>

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double millis(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

class Rig : public DestinationFixture
{
public:
    Rig() { SetUp(); }
    ~Rig() override { TearDown(); }
    void TestBody() override {}

    using DestinationFixture::activate;
    using DestinationFixture::centre;
    using DestinationFixture::enterScreenMode;
    using DestinationFixture::leaveScreenMode;
    using DestinationFixture::settle;

    // 16 screens of 2 x 2 outputs on 16 output cards of 4 connectors.
    std::shared_ptr<Model::Device> wide()
    {
        auto device = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
        device->setName(QStringLiteral("Wide"));
        device->setIPAddress(QStringLiteral("192.168.0.64"));
        for (int card = 0; card < 16; ++card) {
            auto slot = device->addSlot(uchar(2 + card), Model::Slot::OutputCard, quint16(0x103));
            slot->setOnline(Model::Slot::Normal);
            auto screen = device->addScreen();
            screen->setRect(QRect(card * 40, card * 20, 384, 216));
            for (int i = 0; i < 4; ++i) {
                auto c = slot->addConnector();
                c->setType(Model::CT_HDMI14);
                auto output = Strell::object_container<Model::Output>::create();
                output->setKeyNo(uchar(card * 4 + i));
                output->setName(QStringLiteral("Output %1").arg(card * 4 + i + 1));
                c->tryUse();
                output->addConnector(slot, c);
                device->addOutput(output);
                output->setOrder(qMakePair(i / 2, i % 2));
                screen->addOutput(device->findOutput(uchar(card * 4 + i)));
            }
            screen->setGrid(2, 2);
        }
        return device;
    }
};

void BM_PageEntry(benchmark::State& state)
{
    Rig rig;
    auto device = rig.wide();
    rig.activate(device);
    rig.enterScreenMode();
    double entry = 0;
    double bare = 0;
    int rounds = 0;
    for (auto _ : state) {
        rig.leaveScreenMode();
        auto start = Clock::now();
        rig.enterScreenMode();
        entry += millis(start);
        benchmark::DoNotOptimize(rig.centre()->screenItems().size());

        QGraphicsScene scene;
        start = Clock::now();
        for (int i = 0; i < 16 + 64; ++i)
            scene.addItem(new QGraphicsRectItem(0, 0, 192, 108));
        rig.settle();
        bare += millis(start);
        ++rounds;
    }
    state.counters["entry_ms"] = entry / rounds;
    state.counters["bare_ms"] = bare / rounds;
    state.counters["ratio"] = bare > 0 ? entry / bare : 0;
}
BENCHMARK(BM_PageEntry)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_DialogDragMove(benchmark::State& state)
{
    Rig rig;
    auto device = rig.wide();
    // The last screen gives its four outputs back, so they can be dragged.
    auto last = device->getScreens().back();
    QStringList freeNames;
    for (const auto& output : last->getOutputs())
        freeNames << output->getName();
    device->removeScreen(last);
    last.reset();
    rig.activate(device);
    rig.enterScreenMode();
    Destination::Internal::CreateScreenWidget dialog(rig.centre());
    dialog.show();
    // The demo model allows fewer regular screens than the rig holds; the kind is forced.
    dialog.setScreenType(0);
    dialog.setGrid(2, 2);
    dialog.slot_outputDropped(freeNames[0], dialog.cellCentre(0, 0));
    const QPointF target = dialog.cellCentre(1, 1);
    QGraphicsScene* scene = dialog.panel()->scene();
    if (dialog.placedOutputs().size() != 1 || !dialog.slot_outputDragMove(freeNames[1], target)) {
        state.SkipWithError("the dragged output is not accepted");
        return;
    }
    double move = 0;
    double query = 0;
    int rounds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(dialog.slot_outputDragMove(freeNames[1], target));
        move += millis(start);
        start = Clock::now();
        benchmark::DoNotOptimize(scene->items(target).size());
        query += millis(start);
        ++rounds;
    }
    state.counters["move_us"] = 1000 * move / rounds;
    state.counters["query_us"] = 1000 * query / rounds;
    state.counters["ratio"] = query > 0 ? move / query : 0;
    dialog.reject();
}
BENCHMARK(BM_DialogDragMove)->Iterations(2000);

void BM_TileRestyle(benchmark::State& state)
{
    Rig rig;
    auto device = rig.wide();
    std::vector<Model::Output*> outputs;
    for (const auto& output : device->getOutputs())
        outputs.push_back(output.get());
    double restyle = 0;
    double create = 0;
    int rounds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        std::vector<std::unique_ptr<flickOutputItem>> tiles;
        for (Model::Output* output : outputs)
            tiles.emplace_back(new flickOutputItem(output));
        create += millis(start);
        start = Clock::now();
        for (auto& tile : tiles)
            tile->updateAvailability();
        restyle += millis(start);
        ++rounds;
    }
    state.counters["create_ms"] = create / rounds;
    state.counters["restyle_ms"] = restyle / rounds;
    state.counters["ratio"] = create > 0 ? restyle / create : 0;
}
BENCHMARK(BM_TileRestyle)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
