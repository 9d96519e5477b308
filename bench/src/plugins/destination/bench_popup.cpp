// The screen detail canvas under load, timed next to its baseline in the same run:
// rebuilding a screen of 64 outputs ("show_ms") next to clearing a scene and adding 64
// bare items ("bare_ms"), and a storm of 100 resize events ("storm_ms") next to one
// rebuild ("rebuild_ms"); "ratio" is the first over the second.

#include "destinationfixture.h"
#include "screendetailview.h"

#include <model/connector.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/screen.h>
#include <model/slot.h>

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QResizeEvent>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Each benchmark sets up a Rig, takes its 64-output screen and a shown detail view, then times the
// case and its baseline back to back inside every iteration. The sums go through millis and come
// out as per-round means in the counters. The library's own time covers both halves together, so
// the counters are the figures to compare. The QApplication made in main has to exist before a Rig
// builds its widgets.
double millis(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Lets a benchmark use a test fixture without the test runner: the constructor and destructor
// stand in for the runner's SetUp and TearDown calls, and the empty TestBody is there so the class
// can be instantiated.
class Rig : public DestinationFixture
{
public:
    Rig() { SetUp(); }
    ~Rig() override { TearDown(); }
    void TestBody() override {}

    using DestinationFixture::activate;
    using DestinationFixture::settle;

    // One screen of 8 x 8 outputs on 16 output cards of 4 connectors.
    std::shared_ptr<Model::Screen> bigScreen()
    {
        auto device = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
        device->setName(QStringLiteral("Wall"));
        device->setIPAddress(QStringLiteral("192.168.0.64"));
        auto screen = device->addScreen();
        for (int card = 0; card < 16; ++card) {
            auto slot = device->addSlot(uchar(2 + card), Model::Slot::OutputCard, quint16(0x103));
            slot->setOnline(Model::Slot::Normal);
            for (int i = 0; i < 4; ++i) {
                // Keys run 0 to 63 across the cards: card 3, connector 1 gives key 13, named
                // "Output 14" and placed at row 1, column 5 by the division and remainder below.
                const int key = card * 4 + i;
                auto c = slot->addConnector();
                c->setType(Model::CT_HDMI14);
                auto output = Strell::object_container<Model::Output>::create();
                output->setKeyNo(uchar(key));
                output->setName(QStringLiteral("Output %1").arg(key + 1));
                c->tryUse();
                output->addConnector(slot, c);
                device->addOutput(output);
                output->setOrder(qMakePair(key / 8, key % 8));
                // The screen is given what the device finds under the key, so the device must have
                // the output first.
                screen->addOutput(device->findOutput(uchar(key)));
            }
        }
        screen->setGrid(8, 8);
        // Keeps the device alive after this function returns, for as long as the Rig lives.
        m_wall = device;
        activate(device);
        Model::object_brige::instance()->setActivedScreen(screen);
        return screen;
    }

    // A shown detail view of the usual pop-up size.
    std::unique_ptr<ScreenDetailView> shownView()
    {
        auto view = std::make_unique<ScreenDetailView>();
        view->resize(1100, 700);
        view->show();
        settle();
        return view;
    }

private:
    std::shared_ptr<Model::Device> m_wall;
};

void BM_ShowScreen64(benchmark::State& state)
{
    // Declaration order matters: the view and the screen are destroyed before the rig tears its
    // fixture down.
    Rig rig;
    auto screen = rig.bigScreen();
    const auto view = rig.shownView();
    double shown = 0;
    double bare = 0;
    int rounds = 0;
    QGraphicsScene scene;
    for (auto _ : state) {
        auto start = Clock::now();
        view->showScreen(screen);
        shown += millis(start);

        start = Clock::now();
        // Deleting the previous round's items is part of the baseline; the first round clears an
        // empty scene.
        scene.clear();
        auto* parent = new QGraphicsRectItem(0, 0, 800, 450);
        scene.addItem(parent);
        // Children join the scene through their parent, which the scene owns, so clear() frees
        // them all.
        for (int i = 0; i < 64; ++i)
            new QGraphicsRectItem(0, 0, 100, 56, parent);
        bare += millis(start);
        ++rounds;
    }
    state.counters["show_ms"] = shown / rounds;
    state.counters["bare_ms"] = bare / rounds;
    state.counters["ratio"] = bare > 0 ? shown / bare : 0;
}
BENCHMARK(BM_ShowScreen64)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_ResizeStorm(benchmark::State& state)
{
    Rig rig;
    auto screen = rig.bigScreen();
    const auto view = rig.shownView();
    double storm = 0;
    double rebuild = 0;
    int rounds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < 100; ++i) {
            // Widths go from 1000 to 1099, each event one pixel wider than its old size, so none
            // is a resize to the same size. The view's real geometry stays as it was.
            QResizeEvent event(QSize(1000 + i, 700), QSize(999 + i, 700));
            // sendEvent runs the handler before it returns; work the handler posts for later is
            // not in the storm time, as no event loop runs here.
            QApplication::sendEvent(view.get(), &event);
        }
        storm += millis(start);

        start = Clock::now();
        view->showScreen(screen);
        view->createScaleWidget();
        rebuild += millis(start);
        ++rounds;
    }
    state.counters["storm_ms"] = storm / rounds;
    state.counters["rebuild_ms"] = rebuild / rounds;
    // A ratio near 100 would mean that every event costs a full rebuild; 30 ms against 3 ms gives
    // 10.
    state.counters["ratio"] = rebuild > 0 ? storm / rebuild : 0;
}
BENCHMARK(BM_ResizeStorm)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plug-in when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
