// The AUX page's video refresh as the core drives it, on a shown main window with the
// shipped style sheet: 64 active inputs in the page's source list, each given a fresh
// 3840x2160 picture before every refresh, next to a bare repaint of the same page (see
// inputvideorefresh.h).

#include "dovrincenterwidget.h"
#include "dovrinplugin.h"

#include "../inputvideorefresh.h"

namespace {

void auxPageRefreshOf64FreshFrames(benchmark::State& state)
{
    inputvideobench::ShownWindow<Dovrin::DovrinPlugin> shown(inputvideobench::deviceWithActiveInputs(64), "Configuration");
    shown.configuration->activateMode("Dovrin");
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    auto* page = shown.plugin->centralWidget();
    if (!page) {
        state.SkipWithError("the AUX page was not made");
        return;
    }
    inputvideobench::timeRefreshes(state, shown.window, *shown.device, page);
}
BENCHMARK(auxPageRefreshOf64FreshFrames)->ArgName("argb")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace

int main(int argc, char** argv)
{
    return inputvideobench::run(argc, argv);
}
