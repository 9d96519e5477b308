// Any bytes as a device description file: parsed as the serializer parses one, then read
// by the device. A description that is taken must write itself out as one that is taken
// again.
#include <model/device.h>

#include <QJsonDocument>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

// Qt 5's JSON parser loses memory on some malformed texts. Qt is built without frame
// pointers, so such a loss shows only Qt frames: those are left out. What the model itself
// allocates (with `new` in its own code) is still looked at.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt5Core.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first reading creates the catalogues and Qt's own lazily made tables, which
    // live to the end: do it once before the inputs, so they are not taken for leaks.
    static const bool prepared = [] {
        qInstallMessageHandler(&quiet);
        QString ignored;
        Model::Device::fromDescription(
            QJsonDocument::fromJson(R"({"screens":[{"keyNo":0,"layers":[{"defaultColor":"#ff102030"}]}]})").object(),
            ignored);
        return true;
    }();
    (void)prepared;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return 0;
    QString reason;
    const auto device = Model::Device::fromDescription(document.object(), reason);
    if (!device)
        return 0;
    QString again;
    if (!Model::Device::fromDescription(device->serailize(), again)) {
        qInstallMessageHandler(nullptr);
        qFatal("an accepted description wrote one that is refused: %s", qPrintable(again));
    }
    return 0;
}
