#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/slot.h>

#include <QSet>

#include <algorithm>

namespace Model {

Slot::Slot(QObject* parent) : QObject(parent) {}

Slot::~Slot() = default;

void Slot::setOnline(SlotStatusType status)
{
    if (!assignIfChanged(m_online, status))
        return;
    emit signal_onlineChanged();
    emit signal_ModelChanged();
}

std::shared_ptr<Connector> Slot::getConnector(int pos) const
{
    for (const auto& c : m_connectors)
        if (c && c->getPosition() == pos)
            return c;
    for (const auto& c : m_connectors)
        if (c && c->getNumber() == pos)
            return c;
    return {};
}

std::shared_ptr<Connector> Slot::addConnector()
{
    auto connector = std::make_shared<Connector>();
    connector->setPosition(uchar(m_connectors.size()));
    connector->setNumber(uchar(m_connectors.size()));
    connector->setParent(weak_from_this());
    m_connectors.append(connector);
    emit signal_ModelChanged();
    return connector;
}

void Slot::adoptConnector(const std::shared_ptr<Connector>& connector)
{
    if (!connector || m_connectors.contains(connector))
        return;
    connector->setParent(weak_from_this());
    m_connectors.append(connector);
    emit signal_ModelChanged();
}

bool Slot::removeConnector(const std::shared_ptr<Connector>& connector)
{
    if (!m_connectors.removeOne(connector))
        return false;
    emit signal_ModelChanged();
    return true;
}

std::vector<std::shared_ptr<Slot>> Slot::getVPUs() const
{
    std::vector<std::shared_ptr<Slot>> result;
    for (const auto& w : m_vpus)
        if (auto s = w.lock())
            result.push_back(s);
    return result;
}

void Slot::addVPU(const std::weak_ptr<Slot>& slot)
{
    auto s = slot.lock();
    if (!s)
        return;
    for (const auto& w : m_vpus)
        if (w.lock() == s)
            return;
    m_vpus.push_back(slot);
    emit signal_ModelChanged();
}

void Slot::removeVPU(const std::weak_ptr<Slot>& slot)
{
    auto s = slot.lock();
    const auto before = m_vpus.size();
    m_vpus.erase(std::remove_if(m_vpus.begin(), m_vpus.end(),
                                [&](const std::weak_ptr<Slot>& w) { return w.expired() || w.lock() == s; }),
                 m_vpus.end());
    if (m_vpus.size() != before)
        emit signal_ModelChanged();
}

bool Slot::checkData() const
{
    if (m_type < None || m_type > AuxOutputCard)
        return false;
    QSet<int> positions;
    for (const auto& c : m_connectors) {
        if (!c || positions.contains(c->getPosition()))
            return false;
        positions.insert(c->getPosition());
    }
    return true;
}

} // namespace Model

namespace Model {

QMap<quint8, s_CardConnector> Slot::getCardConnectors() const
{
    const s_SubCard* card = ConnectorConfig::instance()->findSubCardByModelId(m_modelId);
    QMap<quint8, s_CardConnector> result;
    // A card without a catalogue entry stacks its connectors 56 pixels apart.
    constexpr quint32 kDefaultPitch = 56;
    for (const auto& c : m_connectors) {
        if (!c)
            continue;
        const quint8 key = c->getPosition();
        s_CardConnector record;
        if (card && card->cardConnectors.contains(key)) {
            record = card->cardConnectors.value(key);
        } else {
            record.margin = kDefaultPitch * key;
            record.capacityMode = SL;
        }
        record.connectorType = c->getType();
        record.position = key;
        record.number = c->getNumber();
        record.signal = c->isActived();
        record.status = quint32(c->getStatus());
        record.present = true;
        result.insert(key, record);
    }
    return result;
}

} // namespace Model
