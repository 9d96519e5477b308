/*
 * Three blocking transfers feed one result: the card layout is read and parsed first, then the
 * document information, then the document that this information sizes and checksums. A transfer or
 * parse that fails ends the read with a code and a text and no device. The model device is built
 * last, once both parts are known to be good, and is handed back for the caller to merge. Since
 * each transfer waits on the calling thread, this belongs on a thread that may block.
 */
#include "devicereader.h"

#include "commandrecord.h"
#include "devicecontents.h"
#include "devicelink.h"

#include <model/device.h>

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcControl)

namespace control {
namespace detail {

namespace {

// Leaves the device null and the cards empty, so a caller must look at the code before it uses
// either.
DeviceRead failed(ControlEnum::enum_ErrorCode code, const QString& error)
{
    DeviceRead read;
    read.code = code;
    read.error = error;
    return read;
}

} // namespace

DeviceRead readDevice(PemoServerMessageProxy* client, const ControlStruct::ST_DeviceBaseInfo& record,
                      const std::function<void(int)>& stepDone)
{
    DeviceLink link(client, record.m_strDeviceString);
    const LinkResult layout = link.readRegister(kSlotLayoutRegister, kSlotLayoutSize);
    if (!layout.success)
        return failed(layout.errorCode(), QStringLiteral("The device's cards could not be read: %1").arg(layout.errorText()));
    QMap<quint8, quint16> cards;
    QString error;
    if (!parseSlotLayout(layout.data, cards, error))
        return failed(ControlEnum::EC_DeviceReadFailed, error);
    if (stepDone)
        stepDone(1);

    // A store between reading the information and the document changes both: read again.
    QByteArray document;
    // Two attempts at most. A checksum mismatch on the first reads the information again too,
    // because the old length and checksum may belong to a document that has since been replaced; a
    // mismatch on the second is an error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const LinkResult infoRead = link.readRegister(kDocumentInfoRegister, kDocumentInfoSize);
        if (!infoRead.success)
            return failed(infoRead.errorCode(),
                          QStringLiteral("The device's document could not be read: %1").arg(infoRead.errorText()));
        DocumentInfo info;
        if (!parseDocumentInfo(infoRead.data, info, error))
            return failed(ControlEnum::EC_DeviceReadFailed, error);
        // Counted on the first attempt alone, so a second attempt does not report step 2 twice.
        if (attempt == 0 && stepDone)
            stepDone(2);
        // Length zero means the device holds no document, which is a success. The clearing matters
        // on the second attempt, where the mismatched bytes of the first would otherwise still be
        // here.
        if (info.length == 0) {
            document.clear();
            break;
        }
        const LinkResult documentRead = link.readFile(kDocumentArea, int(info.length));
        if (!documentRead.success)
            return failed(documentRead.errorCode(),
                          QStringLiteral("The device's document could not be read: %1").arg(documentRead.errorText()));
        document = documentRead.data;
        if (crc32(document) == info.crc)
            break;
        if (attempt == 1)
            return failed(ControlEnum::EC_DeviceReadFailed, QStringLiteral("The device's document does not match its checksum"));
    }
    if (stepDone)
        stepDone(3);

    QString note;
    DeviceRead read;
    read.cards = cards;
    read.hasDocument = !document.isEmpty();
    read.device = deviceFromContents(quint16(record.m_nModelId), cards, document, note);
    if (!note.isEmpty())
        qCWarning(lcControl).noquote() << "[control]" << record.m_strIPAddress << note;
    return read;
}

} // namespace detail
} // namespace control
