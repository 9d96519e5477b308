// The programming page's input tiles refreshed as the core drives them, on a shown main
// window with the shipped style sheet: the demo device grown to 64 active inputs, each
// given a fresh 3840x2160 picture before every refresh, the Input tab current, next to
// a bare repaint of the same page (see inputvideorefresh.h).

#include "fenwaldwidget.h"
#include "fenwaldwidgetform.h"
#include "programmingplugin.h"

#include "../inputvideorefresh.h"

#include <korvoutils/flickrframe.h>
#include <model/connector.h>
#include <model/slot.h>

#include <QElapsedTimer>
#include <QTabWidget>

namespace {

// The demo device with input cards added until it has `n` inputs, all active.
std::shared_ptr<Model::Device> makeDevice(int n)
{
    auto device = Model::testing::makeDemoDevice();
    int pos = 10;
    std::shared_ptr<Model::Slot> slot;
    while (device->getInputs().size() < n) {
        if (!slot || slot->getConnectors().size() == 4) {
            slot = device->addSlot(pos++, Model::Slot::InputCard, 0x102);
            slot->setOnline(Model::Slot::Normal);
        }
        auto connector = slot->addConnector();
        connector->setType(Model::CT_HDMI14);
        auto input = Strell::object_container<Model::Input>::create();
        input->setKeyNo(uchar(device->getInputs().size()));
        input->setName(QStringLiteral("Input %1").arg(device->getInputs().size() + 1));
        connector->tryUse();
        input->addConnector(slot, connector);
        device->addInput(input);
    }
    for (const auto& input : device->getInputs())
        for (const auto& connector : input->getConnectors()) {
            connector->setActualFrameRate(QSize(3840, 2160));
            connector->setActualRefresh(30.0f);
            connector->setActived(true);
        }
    inputvideobench::makeReady(*device);
    return device;
}

void inputTilesRefreshOf64FreshFrames(benchmark::State& state)
{
    inputvideobench::ShownWindow<Programming::ProgrammingPlugin> shown(makeDevice(64), "Programming");
    Programming::Internal::FenwaldWidget* page = shown.plugin->centerWidget();
    Ui::FenwaldWidget* ui = page->form();
    ui->tabWidget->setCurrentWidget(ui->Input);
    // The tiles are filled a moment after the page is entered.
    QElapsedTimer clock;
    clock.start();
    while (ui->frameInput->items().size() < 64 && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    inputvideobench::timeRefreshes(state, shown.window, *shown.device, page);
    state.counters["tiles"] = ui->frameInput->items().size();
}
BENCHMARK(inputTilesRefreshOf64FreshFrames)->ArgName("argb")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace

int main(int argc, char** argv)
{
    return inputvideobench::run(argc, argv);
}
