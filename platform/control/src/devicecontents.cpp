/*
 * Turns the bytes a device sends about itself into a model device. The two parsers check the
 * fixed-size registers and give the fitted cards and the length and checksum of the stored
 * document. deviceFromContents then prefers that document, but only if it agrees with the model id
 * and the cards. Otherwise deviceFromCards builds the device from the cards and the shipped
 * catalogues. The functions keep nothing between calls; failures come back as text.
 */
#include "devicecontents.h"

#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace control {
namespace detail {

namespace {

// Lowest byte first: 10 02 00 00 (hex) gives 0x210, which is 528. The caller must have checked
// that four bytes stand at that place.
quint32 le32(const QByteArray& bytes, int at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= quint32(quint8(bytes[at + i])) << (8 * i);
    return v;
}

Model::Slot::Type slotTypeAt(const Model::s_DeviceConfig* config, int pos)
{
    if (!config)
        return Model::Slot::Other;
    // The end is exclusive: start 2 with count 3 covers positions 2, 3 and 4, and a count of 0
    // covers none. The ranges are tried in order, so the first match decides.
    const auto in = [pos](int start, int count) { return pos >= start && pos < start + count; };
    if (in(config->inputSlotStart, config->inputSlotCount))
        return Model::Slot::InputCard;
    if (in(config->outputSlotStart, config->outputSlotCount))
        return Model::Slot::OutputCard;
    if (in(config->mvrSlotStart, config->mvrSlotCount))
        return Model::Slot::MVRCard;
    if (in(config->auxSlotStart, config->auxSlotCount))
        return Model::Slot::AuxOutputCard;
    if (in(config->expansionSlotStart, config->expansionSlotCount))
        return Model::Slot::Expansion;
    return Model::Slot::Other;
}

void addConnectors(const std::shared_ptr<Model::Slot>& slot, const Model::s_SubCard& card)
{
    const auto infos = card.getPostionForConnectorInfo();
    const auto records = card.getCardConnector();
    // The position infos decide which connectors exist; the card's records only refine them. A
    // position without a record still gets a connector, with the defaults below.
    for (auto it = infos.cbegin(); it != infos.cend(); ++it) {
        const bool known = records.contains(it.key());
        const Model::s_CardConnector record = records.value(it.key());
        const auto type = Model::ConnectorType(it.value().connectorType);
        auto connector = slot->addConnector();
        connector->setParent(slot);
        connector->setPosition(it.key());
        connector->setType(type);
        connector->setInterfaceId(it.key());
        connector->setNumber(it.key());
        connector->setCapacityMode(known ? Model::CapacityMode(record.capacityMode) : Model::InvalidCapacity);
        connector->setWorkMode(known ? Model::WorkMode(record.workMode) : Model::WM_Default);
        connector->setMargin(known ? record.margin : 0u);
        connector->setPrintKeyNo(known ? record.printKeyNo : it.key());
        connector->setVisible(known ? record.visible : true);
        Model::s_ConnectorInfo info;
        // Without a catalogue entry for this type the rates stay as the connector was made.
        if (Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardSlotConnector, type, info)) {
            connector->setFrameRate(info.frameSize);
            connector->setRefreshRate(info.refreshRate);
        }
    }
}

} // namespace

bool parseSlotLayout(const QByteArray& bytes, QMap<quint8, quint16>& cards, QString& error)
{
    cards.clear();
    // Four bytes of header: two letters, the version 1 and the number of entries. The size is
    // tested first, so the bytes may be indexed.
    if (bytes.size() < 4 || bytes[0] != 'K' || bytes[1] != 'S' || bytes[2] != 1) {
        error = QStringLiteral("the device's card layout is unreadable");
        return false;
    }
    const int count = quint8(bytes[3]);
    // Two entries need 4 + 8 = 12 bytes. More bytes than that are accepted, as the register has a
    // fixed size.
    if (count > 64 || bytes.size() < 4 + 4 * count) {
        error = QStringLiteral("the device's card layout names %1 cards").arg(count);
        return false;
    }
    // A slot named empty and then fitted is as contradictory as the other way round. An
    // empty slot named twice still says the same and is taken.
    quint64 emptySlots = 0;
    for (int i = 0; i < count; ++i) {
        const int at = 4 + 4 * i;
        const quint8 pos = quint8(bytes[at]);
        const quint8 status = quint8(bytes[at + 1]);
        const quint16 card = quint16(quint8(bytes[at + 2]) | (quint8(bytes[at + 3]) << 8));
        // The test against 64 must come first: it keeps the shift within the 64 bits of
        // emptySlots. On failure cards may already hold earlier entries, so it counts only when
        // the result is true.
        if (pos >= 64 || cards.contains(pos) || (status == 1 && (emptySlots >> pos & 1u))) {
            error = QStringLiteral("the device's card layout names slot %1 wrongly").arg(pos);
            return false;
        }
        if (status == 1)
            cards.insert(pos, card);
        else
            emptySlots |= quint64(1) << pos;
    }
    return true;
}

bool parseDocumentInfo(const QByteArray& bytes, DocumentInfo& info, QString& error)
{
    if (bytes.size() < 16 || bytes[0] != 'K' || bytes[1] != 'D' || bytes[2] != 1) {
        error = QStringLiteral("the device's document information is unreadable");
        return false;
    }
    info.length = le32(bytes, 4);
    info.crc = le32(bytes, 8);
    info.stores = le32(bytes, 12);
    // Exactly 16 MiB is still allowed. The fields are already filled when a larger length is
    // refused, so info counts only on true.
    if (info.length > kMaxDocumentSize) {
        error = QStringLiteral("the device names a document of %1 bytes").arg(info.length);
        return false;
    }
    return true;
}

std::shared_ptr<Model::Device> deviceFromCards(quint16 modelId, const QMap<quint8, quint16>& cards)
{
    auto device = std::make_shared<Model::Device>(modelId);
    const Model::s_DeviceConfig* config = Model::DeviceConfigManager::instance()->findDeviceConfigByID(modelId);
    for (auto it = cards.cbegin(); it != cards.cend(); ++it) {
        auto slot = device->addSlot(it.key(), slotTypeAt(config, it.key()), it.value());
        if (!slot)
            continue;
        // A card the catalogue does not know keeps its slot but gets no connectors.
        slot->setParent(device);
        slot->setOnline(Model::Slot::Normal);
        if (const Model::s_SubCard* card = Model::ConnectorConfig::instance()->findSubCardByModelId(it.value()))
            addConnectors(slot, *card);
    }
    return device;
}

std::shared_ptr<Model::Device> deviceFromContents(quint16 modelId, const QMap<quint8, quint16>& cards,
                                                  const QByteArray& document, QString& note)
{
    if (!document.isEmpty()) {
        QJsonParseError parse{};
        const QJsonDocument json = QJsonDocument::fromJson(document, &parse);
        QString reason;
        std::shared_ptr<Model::Device> device;
        if (parse.error != QJsonParseError::NoError || !json.isObject())
            reason = QStringLiteral("it is not a JSON object (%1)").arg(parse.errorString());
        else
            device = Model::Device::fromDescription(json.object(), reason);
        // Each check runs only while a device exists, and any reason set so far, the reader's own
        // included, rules the document out.
        if (device && device->getModelID() != modelId)
            reason = QStringLiteral("it describes model %1").arg(device->getModelID(), 4, 16, QLatin1Char('0'));
        if (device && reason.isEmpty()) {
            // Both maps are sorted by position, so the order of slots in the document does not
            // matter; a missing, extra or different card does.
            QMap<quint8, quint16> held;
            for (const auto& slot : device->getSlots())
                held.insert(quint8(slot->getPos()), slot->getModelId());
            if (held != cards)
                reason = QStringLiteral("it names other cards than the device holds");
        }
        if (device && reason.isEmpty())
            return device;
        note = QStringLiteral("the device's document was not used: %1").arg(reason);
    }
    // Also the way for an empty document, in which case note is left untouched.
    return deviceFromCards(modelId, cards);
}

} // namespace detail
} // namespace control
