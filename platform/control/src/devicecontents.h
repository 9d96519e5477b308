#pragma once
// What a device answers about itself, read into a fresh model device: the slot-layout
// register (cards by slot position), the document info register and the configuration
// document it holds. Pure functions over bytes the device sent: nothing is trusted.

#include <control/control_global.h>

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>

namespace Model {
class Device;
}

namespace control {
namespace detail {

constexpr quint32 kMaxDocumentSize = 0x01000000;

// Slot position -> card model id of the fitted cards; false, with the reason, for bytes
// that are no slot layout.
CONTROL_EXPORT bool parseSlotLayout(const QByteArray& bytes, QMap<quint8, quint16>& cards, QString& error);

struct DocumentInfo
{
    quint32 length = 0;
    quint32 crc = 0;
    quint32 stores = 0;
};
CONTROL_EXPORT bool parseDocumentInfo(const QByteArray& bytes, DocumentInfo& info, QString& error);

// A device of that model with those cards: slots typed by the model's description,
// connectors from the shipped connector catalogue. Inputs and outputs follow from the
// connectors when the model checks the device.
CONTROL_EXPORT std::shared_ptr<Model::Device> deviceFromCards(quint16 modelId, const QMap<quint8, quint16>& cards);

// The device from its document when the model's description reader takes it and it
// names the model and the cards the device holds; else from its cards. note says why a
// document was not used.
CONTROL_EXPORT std::shared_ptr<Model::Device> deviceFromContents(quint16 modelId, const QMap<quint8, quint16>& cards,
                                                  const QByteArray& document, QString& note);

} // namespace detail
} // namespace control
