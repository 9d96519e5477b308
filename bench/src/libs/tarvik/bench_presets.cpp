// The preset binary at 1, 32 and 255 layers and for 128 presets in a row, next to a
// plain copy of as many bytes; the under-monitor label per call and for 255 windows,
// next to one QPainter text draw of the same text.

#include "benchpaired.h"

#include <demodevice.h>

#include <tarvik/mvritemcontrol.h>
#include <tarvik/presetcontrol.h>

#include <model/preset.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstring>

namespace {

using namespace Model;
using tarvikbench::paired;

// Built on the first call, which comes from inside a benchmark, after main() has installed the
// catalogues. All cases share this device, so the presets they add accumulate on it.
std::shared_ptr<Device>& device()
{
    static auto d = [] {
        auto dev = Model::testing::makeDemoDevice();
        dev->setCommunicationProtocol(1.3);
        return dev;
    }();
    return d;
}

std::shared_ptr<Preset> presetWith(int layers)
{
    // The modulo keeps the key below 250: 32 layers give key 32, and 255 give key 5. Calls with
    // the same layer count pass the same key.
    auto preset = device()->addPreset(uchar(layers % 250), Preset::FromPVW);
    preset->setPresetName(QStringLiteral("Bench preset"));
    PresetScreenElement e;
    e.m_rows = 2;
    e.m_cols = 2;
    // Each layer has its own name and a window shifted by one pixel, so the encoder gets distinct
    // data for each.
    for (int i = 0; i < layers; ++i) {
        auto layer = std::make_shared<Layer>();
        layer->setName(QStringLiteral("Layer %1").arg(i));
        layer->setWindowRect(QRect(i, i, 640, 360));
        e.m_layers.push_back(layer);
    }
    preset->initPreset({e});
    return preset;
}

// A copy of as many bytes as the binary holds.
void copyOf(int bytes)
{
    static QByteArray source(64 * 1024, 'x');
    QByteArray target(bytes, Qt::Uninitialized);
    std::memcpy(target.data(), source.constData(), size_t(bytes));
    benchmark::DoNotOptimize(target.data());
}

void presetBinary(benchmark::State& state)
{
    const auto preset = presetWith(int(state.range(0)));
    QByteArray out;
    // Encoded once before timing, because the baseline needs to know how many bytes to copy.
    Tarvik::PresetControl::presetFullDetail2Binary(preset, out);
    const int size = out.size();
    paired(state, [&] { copyOf(size); },
           [&] { benchmark::DoNotOptimize(Tarvik::PresetControl::presetFullDetail2Binary(preset, out)); });
    state.counters["bytes"] = size;
}
BENCHMARK(presetBinary)->Arg(1)->Arg(32)->Arg(255)->Unit(benchmark::kMicrosecond);

void presetsInARow(benchmark::State& state)
{
    // All 128 presets are built and encoded once before the loop, which yields the byte total for
    // the baseline. The buffer is reused, so the sum holds only as long as each call replaces its
    // contents instead of appending.
    std::vector<std::shared_ptr<Preset>> presets;
    for (int i = 0; i < 128; ++i)
        presets.push_back(presetWith(8));
    QByteArray out;
    int total = 0;
    for (const auto& p : presets) {
        Tarvik::PresetControl::presetFullDetail2Binary(p, out);
        total += out.size();
    }
    paired(state, [&] { copyOf(total); }, [&] {
        for (const auto& p : presets)
            benchmark::DoNotOptimize(Tarvik::PresetControl::presetFullDetail2Binary(p, out));
    });
}
BENCHMARK(presetsInARow)->Unit(benchmark::kMicrosecond);

// The image is static, so its allocation is paid on the first call only; setting up the font,
// clearing the image and opening the painter are part of every call.
void painterText()
{
    static QImage image(492, 32, QImage::Format_ARGB32_Premultiplied);
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Courier New"));
    font.setPixelSize(24);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 492, 32), Qt::AlignCenter, QStringLiteral("Camera 12"));
}

void umdLabel(benchmark::State& state)
{
    const int windows = int(state.range(0));
    // The baseline is one text draw whatever the window count, so with 255 windows the ratio
    // compares 255 labels with a single draw; divide by 255 for the cost per label.
    paired(state, painterText, [&] {
        for (int i = 0; i < windows; ++i) {
            Tarvik::UMDLabel label;
            benchmark::DoNotOptimize(Tarvik::MVRItemControl::renderUMD(QSize(400, 300), QStringLiteral("Camera 12"), label));
        }
    });
}
BENCHMARK(umdLabel)->Arg(1)->Arg(255)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvikbench::runBenchmarks(argc, argv);
}
