// The input page's video refresh as the core drives it, on a shown main window with the
// shipped style sheet: 64 active inputs, each given a fresh 3840x2160 picture before
// every refresh, next to a bare repaint of the same page (see inputvideorefresh.h).

#include "lindorcenterwidget.h"
#include "lindorplugin.h"

#include "../inputvideorefresh.h"

#include <model/connector.h>
#include <model/slot.h>

namespace {

// `n` active inputs, four to a card.
std::shared_ptr<Model::Device> makeDevice(int n)
{
    auto device = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
    device->setName(QStringLiteral("Sixty-four"));
    std::shared_ptr<Model::Slot> slot;
    for (int i = 0; i < n; ++i) {
        if (i % 4 == 0) {
            slot = device->addSlot(i / 4, Model::Slot::InputCard, 0x102);
            slot->setOnline(Model::Slot::Normal);
        }
        auto connector = slot->addConnector();
        connector->setType(Model::CT_HDMI14);
        connector->setActualFrameRate(QSize(3840, 2160));
        connector->setActualRefresh(30.0f);
        connector->setActived(true);
        auto input = Strell::object_container<Model::Input>::create();
        input->setKeyNo(uchar(i));
        input->setName(QStringLiteral("Input %1").arg(i + 1));
        connector->tryUse();
        input->addConnector(slot, connector);
        device->addInput(input);
    }
    inputvideobench::makeReady(*device);
    return device;
}

void inputPageRefreshOf64FreshFrames(benchmark::State& state)
{
    inputvideobench::ShownWindow<Lindor::LindorPlugin> shown(makeDevice(64), "Lindor");
    inputvideobench::timeRefreshes(state, shown.window, *shown.device, shown.plugin->centerPage());
    state.counters["tiles"] = shown.plugin->centerPage()->visibleTiles().size();
}
BENCHMARK(inputPageRefreshOf64FreshFrames)->ArgName("argb")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace

int main(int argc, char** argv)
{
    return inputvideobench::run(argc, argv);
}
