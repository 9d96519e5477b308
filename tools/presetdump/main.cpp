// Prints the byte record of every demo preset on device protocols 1.0 to 1.3, sixteen
// bytes a line, with the walker's verdict.
//   presetdump [protocol ...]

#include <demodevice.h>
#include <presetwalker.h>

#include <tarvik/presetcontrol.h>

#include <model/preset.h>

#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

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
