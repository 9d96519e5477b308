// The input page's video refresh as the core drives it, on a shown main window with the
// shipped style sheet: 64 active inputs, each given a fresh 3840x2160 picture before
// every refresh, next to a bare repaint of the same page (see inputvideorefresh.h).

#include "lindorcenterwidget.h"
#include "lindorplugin.h"

#include "../inputvideorefresh.h"

namespace {

void inputPageRefreshOf64FreshFrames(benchmark::State& state)
{
    inputvideobench::ShownWindow<Lindor::LindorPlugin> shown(inputvideobench::deviceWithActiveInputs(64), "Lindor");
    inputvideobench::timeRefreshes(state, shown.window, *shown.device, shown.plugin->centerPage());
    state.counters["tiles"] = shown.plugin->centerPage()->visibleTiles().size();
}
BENCHMARK(inputPageRefreshOf64FreshFrames)->ArgName("argb")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace

int main(int argc, char** argv)
{
    return inputvideobench::run(argc, argv);
}
