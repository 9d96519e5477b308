// Any bytes as what a device answers about itself: the first 260 as its card layout, the
// next 16 as its document information, the rest as its document. The desktop builds a
// device from them, or refuses them, and never trusts a value.
#include "devicecontents.h"

#include <model/device.h>

#include <QByteArray>
#include <QMap>
#include <QtGlobal>

#include <cstdint>

namespace {
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

// Qt 5's JSON parser loses memory on some malformed texts (see the model fuzzer).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt5Core.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = [] {
        qInstallMessageHandler(&quiet);
        QString note;
        control::detail::deviceFromContents(0x7506, {}, QByteArray("{\"modelId\":29958}"), note);
        return true;
    }();
    (void)prepared;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QMap<quint8, quint16> cards;
    QString error;
    if (!control::detail::parseSlotLayout(bytes.left(260), cards, error))
        cards.clear();
    control::detail::DocumentInfo info;
    (void)control::detail::parseDocumentInfo(bytes.mid(260, 16), info, error);
    QString note;
    const auto device = control::detail::deviceFromContents(0x7506, cards, bytes.mid(276), note);
    if (!device)
        __builtin_trap();
    (void)device->serailize();
    return 0;
}
