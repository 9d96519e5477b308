// The widget library's hot paths, each timed next to its baseline in the same
// iteration; the "ratio" counter is the case's time over the baseline's.
//  - input tiles: a 100x66 tile painted from fresh 1920x1080 / 3840x2160 frames for
//    16 to 64 inputs, next to painting the cached scaled frame;
//  - strip rebuild: 128 content buttons next to 16 (linear growth gives about 8);
//  - the screen strip of 32 screens with both buses, next to 64 bare generatePixmap calls;
//  - theming a 200 KB sheet, next to one regular-expression scan of it.

#include <demodevice.h>

#include <korvowidgets/navisliderframe.h>
#include <korvowidgets/screenlistwidget.h>
#include <korvowidgets/theming.h>
#include <korvowidgets/videopreviewwidget.h>

#include <korvores/korvores.h>
#include <korvoutils/theme.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>
#include <model/objectbrige.h>
#include <tarvik/screencontrol.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegExp>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// A single-colour picture whose hue depends on the seed: seed 1 gives hue 37 and seed 10 gives 370
// % 360 = 10. Neighbouring tiles thus get clearly different frames.
QPixmap frame(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 37 % 360, 200, 200));
    return QPixmap::fromImage(image);
}

// Paints n tiles; "fresh" gives every tile a new frame first (as the echo video does).
void inputTiles(benchmark::State& state)
{
    const int n = int(state.range(0));
    // The second argument is a switch, not a size: 0 selects 1920x1080 and 1 selects 3840x2160.
    const QSize source = state.range(1) ? QSize(3840, 2160) : QSize(1920, 1080);
    // Widgets cannot be copied or moved, so the vector holds pointers, which also delete the tiles
    // when the benchmark ends.
    std::vector<std::unique_ptr<Korvo::Widgets::VideoPreviewWidget>> tiles;
    std::vector<QPixmap> frames;
    for (int i = 0; i < n; ++i) {
        tiles.push_back(std::make_unique<Korvo::Widgets::VideoPreviewWidget>());
        tiles.back()->resize(100, 66);
        frames.push_back(frame(source, i));
    }
    QImage target(100, 66, QImage::Format_ARGB32_Premultiplied);
    double fresh = 0, cached = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < n; ++i) {
            // The copy is a separate pixmap with its own identity, so the tile cannot recognise it
            // as the frame it already scaled. The time of the copy counts towards the fresh case.
            tiles[size_t(i)]->setVideoFrame(frames[size_t(i)].copy());
            tiles[size_t(i)]->render(&target);
        }
        fresh += seconds(t0);
        t0 = Clock::now();
        // No new frame is set here, so the tiles paint again from what the first loop left in
        // them; the order of the two loops matters.
        for (int i = 0; i < n; ++i)
            tiles[size_t(i)]->render(&target);
        cached += seconds(t0);
    }
    state.counters["ratio"] = fresh / cached;
    // The time for one pass over all n tiles, not for a single tile.
    state.counters["ms_per_refresh"] = 1000.0 * fresh / double(state.iterations());
}
// Three tile counts times two frame sizes make six runs; {64, 1}, for example, is 64 tiles fed
// with 3840x2160 frames.
BENCHMARK(inputTiles)->ArgsProduct({{16, 32, 64}, {0, 1}})->Unit(benchmark::kMillisecond);

void rebuild(Korvo::Widgets::NaviSliderFrame& strip, int n)
{
    // The strips are reused, so clearing first makes each rebuild end with exactly n buttons. From
    // the second iteration on, the measured time includes removing the n buttons of the previous
    // one.
    strip.clear();
    for (int i = 0; i < n; ++i) {
        // The pointer is handed to the strip and not kept or deleted here.
        auto* b = new Korvo::Widgets::NaviSliderContentButton;
        b->setCheckable(true);
        b->setFixedSize(249, 68);
        strip.addContentButton(b);
    }
}

void stripRebuild(benchmark::State& state)
{
    // Both strips live outside the loop, so their own construction is not timed, just the
    // rebuilding of their content.
    Korvo::Widgets::NaviSliderFrame small, large;
    small.setOrientation(Qt::Vertical);
    large.setOrientation(Qt::Vertical);
    double tSmall = 0, tLarge = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        rebuild(small, 16);
        tSmall += seconds(t0);
        t0 = Clock::now();
        rebuild(large, 128);
        tLarge += seconds(t0);
    }
    state.counters["ratio"] = tLarge / tSmall;
}
BENCHMARK(stripRebuild)->Unit(benchmark::kMillisecond);

// Builds a device with one output and four preview layers per screen; 32 screens give 32 outputs
// and 128 layers. All outputs hang on connectors of a single slot.
std::shared_ptr<Model::Device> screensDevice(int screens)
{
    auto device = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
    device->deviceConfig().rowLayoutPanel = true;
    auto slot = device->addSlot(2, Model::Slot::OutputCard, 0x103);
    slot->setOnline(Model::Slot::Normal);
    for (int s = 0; s < screens; ++s) {
        auto connector = slot->addConnector();
        auto output = Strell::object_container<Model::Output>::create();
        // The cast limits distinct output keys to 256 screens; the benchmark uses 0 to 31.
        output->setKeyNo(uchar(s));
        connector->tryUse();
        output->addConnector(slot, connector);
        // The screen is given the reference that addOutput returns, not the local output, so it is
        // tied to the output as the device registered it.
        const auto ref = device->addOutput(output);
        auto screen = device->addScreen();
        screen->addOutput(ref);
        screen->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
        for (int l = 0; l < 4; ++l) {
            auto layer = screen->addLayer();
            layer->setKeyNo(uchar(l));
            // Layers step right and down but stay inside the 1920x1080 screen: the last, l = 3,
            // starts at (600, 300) and ends at 1560 across and 840 down.
            layer->setWindowRect(QRect(l * 200, l * 100, 960, 540));
            screen->bind2PVW(layer);
        }
    }
    return device;
}

void screenStrip(benchmark::State& state)
{
    const auto device = screensDevice(32);
    // The list is never handed a device, so the active one has to be set before its items are
    // built.
    Model::object_brige::instance()->setActiveDevice(device);
    Korvo::Widgets::ScreenListWidget list(nullptr);
    // Preview entries are switched on so that the strip covers both buses, as the baseline does
    // with its two pixmaps per screen.
    list.setSupportScreenTypeFlag(Korvo::Widgets::ScreenListWidget::PVWType, true);
    double strip = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        list.initListWidgetItem();
        strip += seconds(t0);
        t0 = Clock::now();
        for (const auto& screen : device->getScreens()) {
            // The control is built inside the timed part, once per screen, and the results are
            // thrown away; DoNotOptimize keeps the calls from being dropped.
            Tarvik::ScreenControl control(screen);
            benchmark::DoNotOptimize(control.generatePixmap(Model::ScreenBase::TargetPGM));
            benchmark::DoNotOptimize(control.generatePixmap(Model::ScreenBase::TargetPVW));
        }
        bare += seconds(t0);
    }
    // Reported so that a strip with fewer entries than expected shows up, instead of passing for a
    // faster one.
    state.counters["entries"] = list.itemCount();
    state.counters["ratio"] = strip / bare;
}
BENCHMARK(screenStrip)->Unit(benchmark::kMillisecond);

void theming(benchmark::State& state)
{
    // Each block holds two colour names and one image name, so both replacement passes have work
    // throughout the sheet.
    QString block = QString::fromUtf8(
        "QToolButton[NaviButtonTop=\"true\"] { color: tivenTheme.color.TextColorNormal; "
        "image: url(tivenTheme.image.icon_arrow_up_normal); background: tivenTheme.color.BackgroundColorPanel; }\n");
    QString sheet;
    // Whole blocks are appended until the sheet reaches at least 204,800 characters, so no rule is
    // cut off in the middle.
    while (sheet.size() < 200 * 1024)
        sheet += block;
    // Built once outside the loop, so the baseline measures scanning and not the construction of
    // the pattern.
    QRegExp colour("tivenTheme.color\\.(\\w+);");
    double themed = 0, scan = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // Colours are replaced first and images in that result. The sheet itself is not modified,
        // so each iteration starts from the same text.
        benchmark::DoNotOptimize(
            Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(sheet)));
        themed += seconds(t0);
        t0 = Clock::now();
        int count = 0;
        // Moving on by the matched length restarts the search behind the last hit; without that
        // step the loop would find the same hit forever. Each block adds two to the count.
        for (int pos = 0; (pos = colour.indexIn(sheet, pos)) != -1; pos += colour.matchedLength())
            ++count;
        benchmark::DoNotOptimize(count);
        scan += seconds(t0);
    }
    state.counters["ratio"] = themed / scan;
}
BENCHMARK(theming)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Korvo::Resources::initialize();
    auto* theme = new Korvo::Utils::Theme(QStringLiteral("dark"));
    QSettings ini(Korvo::Utils::Theme::defaultThemeFile(), QSettings::IniFormat);
    theme->readSettings(ini);
    Korvo::Utils::Theme::setKorvoTheme(theme);
    // The catalogues are installed before the benchmarks run, as screensDevice creates its device
    // from the demo model id.
    Model::testing::installDemoCatalogues();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
