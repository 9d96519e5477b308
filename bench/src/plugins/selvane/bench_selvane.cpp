// The output pages under load, each case timed next to its baseline in the same run.
//  - An output burst on 64 outputs (every output removed and made again, as a VPU Apply
//    or a multiviewer switch does): "refreshes" counts the centre page rebuilds it caused,
//    "stall_ms" the GUI time until the page is current again, next to "full_ms", one
//    full rebuild of the page; "ratio" is stall over full.
//  - A VPU Apply on the same 64 outputs (the last card's resource dragged onto the first
//    card, applied, then Clear): "rebuilds" counts the VPU view and centre page rebuilds,
//    "stall_ms" the GUI time of both clicks until the view is current, next to "full_ms",
//    one rebuild of the VPU view; "ratio" is stall over full.
//  - A gamma drag from 25 to 400 with a device that takes 20 ms a request: "requests"
//    sent and "longest_ms", the longest single event-loop stall, next to "one_ms", one
//    request; "ratio" is the longest stall over one request.

#include "outputsupplementcolor.h"
#include "outputsupplementwidget.h"
#include "selvanecenterwidget.h"
#include "selvanefixture.h"
#include "selvanemode.h"
#include "vpusettingwidget.h"
#include "vpusupplement.h"

#include <control/callrecorder.h>
#include <jastro/jastro.h>
#include <jastro/slotitem.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/output.h>
#include <model/slot.h>

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double millis(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

class Rig : public SelvaneFixture
{
public:
    Rig() { SetUp(); }
    ~Rig() override { TearDown(); }
    void TestBody() override {}

    using SelvaneFixture::centre;
    using SelvaneFixture::enterOutputMode;
    using SelvaneFixture::mode;
    using SelvaneFixture::select;
    using SelvaneFixture::settle;
    using SelvaneFixture::window;
    using SelvaneFixture::activate;

    // 64 outputs on 16 output cards of 4 connectors.
    std::shared_ptr<Model::Device> wide()
    {
        auto device = makeOutputDevice({});
        timing = Model::testing::makeDemoDevice()->findOutput(0).data()->getFrameTiming();
        for (int card = 0; card < 16; ++card) {
            auto slot = card == 0 ? device->getSlot(2) : device->addSlot(5 + card, Model::Slot::OutputCard, 0x103);
            slot->setOnline(Model::Slot::Normal);
            for (int c = 0; c < 4; ++c)
                slot->addConnector()->setType(Model::CT_HDMI14);
        }
        addOutputs(*device);
        return device;
    }
    void addOutputs(Model::Device& device)
    {
        int key = 0;
        for (const auto& slot : device.getSlots())
            for (const auto& c : slot->getConnectors()) {
                auto output = Strell::object_container<Model::Output>::create();
                output->setKeyNo(uchar(key));
                output->setName(QStringLiteral("Output %1").arg(++key));
                output->setFrameTiming(timing);
                output->addConnector(slot, c);
                device.addOutput(output);
            }
    }
    Zelk::VESA::s_DMTSchemaData timing;
};

// The stall of a burst next to one full rebuild, with the rebuilds it caused.
void reportStall(benchmark::State& state, const Model::Device& device, const char* countName, int count,
                 double stall, double full)
{
    state.counters["outputs"] = double(device.getOutputs().size());
    state.counters[countName] = count;
    state.counters["stall_ms"] = stall;
    state.counters["full_ms"] = full;
    state.counters["ratio"] = full > 0 ? stall / full : 0;
}

void BM_OutputBurst(benchmark::State& state)
{
    Rig rig;
    auto device = rig.wide();
    rig.activate(device);
    rig.enterOutputMode();
    double stall = 0, full = 0;
    int refreshes = 0;
    for (auto _ : state) {
        const int before = rig.centre()->refreshCount();
        const auto start = Clock::now();
        for (const auto& ref : device->getOutputs())
            device->removeOutput(ref);
        rig.addOutputs(*device);
        QApplication::processEvents();
        stall = millis(start);
        refreshes = rig.centre()->refreshCount() - before;

        const auto baseline = Clock::now();
        rig.centre()->enterWindow();
        QApplication::processEvents();
        full = millis(baseline);
    }
    reportStall(state, *device, "refreshes", refreshes, stall, full);
}
BENCHMARK(BM_OutputBurst)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_VpuApply(benchmark::State& state)
{
    Rig rig;
    auto device = rig.wide();
    // Every connector holds its output, so that Clear gives back only the VPU's.
    for (const auto& slot : device->getSlots())
        for (const auto& c : slot->getConnectors())
            c->tryUse();
    rig.activate(device);
    rig.enterOutputMode();
    rig.mode()->setPropertyPage(1);
    auto* page = qobject_cast<Selvane::Internal::VPUSupplement*>(rig.mode()->propertyPopupSubWidget());
    Core::PropertyPopupPlaceHolder frame(false, rig.window());
    frame.resize(page->propertyPopupSize());
    frame.fireCurrentModeChanged(rig.mode(), nullptr);
    frame.show();
    page->enterWindow();
    VPUSettingWidget* form = page->content();
    const auto waitForRebuild = [form](int count) {
        for (int i = 0; i < 2000 && form->rebuildCount() < count; ++i)
            QTest::qWait(1);
    };
    waitForRebuild(1);
    const auto click = [form](const char* name) { form->findChild<QPushButton*>(QLatin1String(name))->click(); };
    double stall = 0, full = 0;
    int rebuilds = 0;
    for (auto _ : state) {
        const QList<SlotItem*> columns = form->resourceView()->getSlots();
        SlotItem* from = columns.first();
        SlotItem* to = columns.last();
        ResourcesItem* item = from->getItems().first();
        from->removeItem(item);
        to->bindItem(item);
        const int viewBefore = form->rebuildCount();
        const int centreBefore = rig.centre()->refreshCount();
        const auto start = Clock::now();
        click("buttonApply");
        waitForRebuild(viewBefore + 1);
        click("buttonClear");
        waitForRebuild(viewBefore + 2);
        QApplication::processEvents();
        stall = millis(start);
        rebuilds = form->rebuildCount() - viewBefore + rig.centre()->refreshCount() - centreBefore;

        const auto baseline = Clock::now();
        form->resourceView()->initResource();
        full = millis(baseline);
    }
    reportStall(state, *device, "rebuilds", rebuilds, stall, full);
}
BENCHMARK(BM_VpuApply)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GammaDrag(benchmark::State& state)
{
    Rig rig;
    rig.enterOutputMode();
    rig.select({6});
    rig.mode()->setPropertyPage(0);
    auto* popup = qobject_cast<Selvane::Internal::OutputSupplementWidget*>(rig.mode()->propertyPopupSubWidget());
    Core::PropertyPopupPlaceHolder frame(false, rig.window());
    frame.fireCurrentModeChanged(rig.mode(), nullptr);
    frame.show();
    popup->enterWindow();
    QTest::qWait(10);
    popup->tabBar()->setCurrentIndex(2);
    rig.settle();
    auto* color = qobject_cast<Selvane::Internal::OutputSupplementColor*>(popup->page(2));
    QSlider* slider = color->gammaSlider()->findChild<QSlider*>();
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>&, QString&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return true;
    });
    double longest = 0, one = 0;
    int requests = 0;
    for (auto _ : state) {
        slider->setValue(25);
        control::CallRecorder::instance()->clear();
        for (int v = 26; v <= 400; ++v) {
            const auto step = Clock::now();
            slider->setValue(v);
            QApplication::processEvents();
            longest = std::max(longest, millis(step));
        }
        requests = control::CallRecorder::instance()->size();
        const auto baseline = Clock::now();
        color->slot_GarmmaRgbValueChanged(100);
        one = millis(baseline);
    }
    control::CallRecorder::instance()->resetHandler();
    state.counters["requests"] = requests;
    state.counters["longest_ms"] = longest;
    state.counters["one_ms"] = one;
    state.counters["ratio"] = one > 0 ? longest / one : 0;
}
BENCHMARK(BM_GammaDrag)->Unit(benchmark::kMillisecond)->Iterations(1);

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
