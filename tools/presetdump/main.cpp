// Prints the byte record of every demo preset, and of a few sample presets that show
// the form's rules (an empty preset, one layer at x -10 with a mask and a half
// transparent colour, long and wide names, an AUX layer with the default crop), on
// device protocols 1.0 to 1.3, sixteen bytes a line, with the walker's verdict.
//   presetdump [protocol ...]

#include <demodevice.h>
#include <presetwalker.h>

#include <tarvik/presetcontrol.h>

#include <model/preset.h>

#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void addSamples(Model::Device& device)
{
    using namespace Model;
    device.addPreset(10, Preset::FromPVW)->setPresetName(QStringLiteral("Empty"));

    auto layer = std::make_shared<Layer>();
    layer->setName(QString(11, QChar(0x8a9e)));
    layer->setKeyNo(3);
    layer->setWindowRect(QRect(-10, 20, 640, 360));
    layer->setMaskRect(QRect(2, 3, 10, 20));
    QColor half(10, 20, 30);
    half.setAlphaF(0.5);
    layer->setLayerColor(half);
    PresetScreenElement element;
    element.m_rows = 2;
    element.m_cols = 2;
    element.m_layers.push_back(layer);
    auto one = device.addPreset(11, Preset::FromPVW);
    one->setPresetName(QString(40, QLatin1Char('n')));
    one->initPreset({element});

    auto auxLayer = std::make_shared<AuxLayer>();
    auxLayer->setName(QStringLiteral("AUX sample"));
    auxLayer->setLayerSourceRefrence(device.findScreen(0), AuxLayer::ScreenPGMSource);
    PresetAuxScreenElement auxElement;
    auxElement.m_outputCount = 1;
    auxElement.m_layers.push_back(auxLayer);
    auto withAux = device.addPreset(12, Preset::FromPGM);
    withAux->setPresetName(QString(11, QChar(0x8a9e)));
    withAux->initPreset({element});
    withAux->initAuxParameter({auxElement});
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The demo materials are stored in the picture store; keep them out of the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    QList<double> protocols;
    for (const QString& arg : app.arguments().mid(1))
        protocols.append(arg.toDouble());
    if (protocols.isEmpty())
        protocols = {1.0, 1.1, 1.2, 1.3};

    Model::testing::installDemoCatalogues();
    const auto device = Model::testing::makeDemoDevice();
    addSamples(*device);
    int status = 0;
    for (double protocol : protocols) {
        device->setCommunicationProtocol(protocol);
        for (const auto& preset : device->getPresets()) {
            QByteArray bytes;
            const bool built = Tarvik::PresetControl::presetFullDetail2Binary(preset, bytes);
            const QString verdict = built ? Model::testing::walkPresetBinary(bytes, protocol) : QStringLiteral("not built");
            std::printf("preset %u '%s' protocol %.1f: %d bytes%s%s\n", unsigned(preset->getKeyNo()),
                        qPrintable(preset->getPresetName()), protocol, int(bytes.size()), verdict.isEmpty() ? "" : ", ",
                        qPrintable(verdict));
            for (int i = 0; i < bytes.size(); i += 16)
                std::printf("  %04x  %s\n", unsigned(i), bytes.mid(i, 16).toHex(' ').constData());
            if (!verdict.isEmpty())
                status = 1;
        }
    }
    return status;
}
