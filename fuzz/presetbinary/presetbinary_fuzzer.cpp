// Builds a preset from the input, writes its binary and walks it: the length must be
// the one the header's counts give, every name valid UTF-8, and a preset whose counts
// do not fit their byte must be refused. AddressSanitizer watches every write.

#include <presetwalker.h>

#include <tarvik/presetcontrol.h>

#include <model/device.h>
#include <model/preset.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>

#include <cstdlib>
#include <limits>

namespace {

// Turns the input into a device with one preset of screens, layers and aux screens, hands it to
// presetFullDetail2Binary and compares the outcome with a prediction made here. The helpers and
// the main function draw from one FuzzedDataProvider, so the order of the draws decides which
// bytes become which field; moving a draw changes what a saved input means. Layer totals kept
// while building decide whether the writer has to accept the preset.
QString nameFrom(FuzzedDataProvider& in)
{
    // Takes at most 64 bytes. fromUtf8 puts U+FFFD in place of malformed sequences, so a name can
    // grow when written as UTF-8: one bad byte becomes three.
    const std::string bytes = in.ConsumeRandomLengthString(64);
    return QString::fromUtf8(bytes.data(), int(bytes.size()));
}

// Any position whose far edge (position + size - 1) still fits an int, as QRect keeps it.
QRect rectFrom(FuzzedDataProvider& in)
{
    // QRect stores the far edge as position + size - 1. The lowest position with size -5000 gives
    // min + 5001 - 5000 - 1 = min, and the highest with size 70000 gives max - 1, so neither end
    // overflows.
    constexpr int low = std::numeric_limits<int>::min() + 5001;
    constexpr int high = std::numeric_limits<int>::max() - 70000;
    const int x = in.ConsumeIntegralInRange(low, high);
    const int y = in.ConsumeIntegralInRange(low, high);
    return QRect(x, y, in.ConsumeIntegralInRange(-5000, 70000), in.ConsumeIntegralInRange(-5000, 70000));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // QCoreApplication keeps references to argc and argv, so they must live as long as the static
    // app.
    static int argc = 1;
    static char name[] = "presetbinary_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    FuzzedDataProvider in(data, size);
    auto device = std::make_shared<Model::Device>();
    device->setId(in.ConsumeIntegral<uchar>());
    const double protocol = in.PickValueInArray({1.0, 1.1, 1.2, 1.3, 0.9, 1.25, 2.0});
    device->setCommunicationProtocol(protocol);
    auto preset = device->addPreset(in.ConsumeIntegral<quint16>(),
                                    Model::Preset::PresetType(in.ConsumeIntegralInRange(0, 2)));
    preset->setPresetName(nameFrom(in));

    int layerTotal = 0;
    int auxLayerTotal = 0;
    QList<Model::PresetScreenElement> screens;
    const int screenCount = in.ConsumeIntegralInRange(0, 4);
    for (int s = 0; s < screenCount; ++s) {
        Model::PresetScreenElement e;
        e.m_keyNo = in.ConsumeIntegral<uchar>();
        e.m_rows = in.ConsumeIntegral<int>();
        e.m_cols = in.ConsumeIntegral<int>();
        e.m_frame = QSize(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
        e.m_pvwLogoPos = QPoint(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
        // One or two screens reach at most 180 layers, but three can reach 270 and four 360, so
        // totals fall on both sides of the 255 limit.
        const int layers = in.ConsumeIntegralInRange(0, 90);
        for (int l = 0; l < layers; ++l) {
            auto layer = std::make_shared<Model::Layer>();
            layer->setName(nameFrom(in));
            layer->setKeyNo(in.ConsumeIntegral<uchar>());
            layer->setWindowRect(rectFrom(in));
            layer->setMaskRect(rectFrom(in));
            layer->setZOrder(in.ConsumeIntegral<int>());
            e.m_layers.push_back(layer);
        }
        layerTotal += layers;
        screens.append(e);
    }
    preset->initPreset(screens);
    QList<Model::PresetAuxScreenElement> auxScreens;
    const int auxCount = in.ConsumeIntegralInRange(0, 3);
    for (int a = 0; a < auxCount; ++a) {
        Model::PresetAuxScreenElement e;
        e.m_keyNo = in.ConsumeIntegral<uchar>();
        e.m_outputCount = in.ConsumeIntegral<uchar>();
        // Two aux screens can already reach 260 layers and three 390, which passes 255 as well.
        const int layers = in.ConsumeIntegralInRange(0, 130);
        for (int l = 0; l < layers; ++l) {
            auto layer = std::make_shared<Model::AuxLayer>();
            layer->setName(nameFrom(in));
            layer->setWindowRect(rectFrom(in));
            layer->setSourceId(in.ConsumeIntegral<uchar>());
            e.m_layers.push_back(layer);
        }
        auxLayerTotal += layers;
        auxScreens.append(e);
    }
    preset->initAuxParameter(auxScreens);

    QByteArray out("untouched");
    const bool built = Tarvik::PresetControl::presetFullDetail2Binary(preset, out);
    // Aux layers count towards the limit only from protocol 1.2 on: with 260 of them and 10 normal
    // layers, a preset must be built at 1.1 and refused at 1.2.
    const bool auxCounted = protocol >= 1.2;
    const bool fits = layerTotal <= 255 && (!auxCounted || auxLayerTotal <= 255);
    if (built != fits)
        std::abort();
    // A refused preset must leave the caller's array as it was, which the starting text makes
    // visible.
    if (!built) {
        if (out != "untouched")
            std::abort();
        return 0;
    }
    // The walker gets the same protocol value as the device, and any text it returns counts as a
    // failure.
    if (!Model::testing::walkPresetBinary(out, protocol).isEmpty())
        std::abort();
    return 0;
}
