#include <model/connectorconfig.h>

#include <QMutexLocker>

namespace Model {

ConnectorConfig* ConnectorConfig::instance()
{
    static ConnectorConfig config;
    return &config;
}

bool ConnectorConfig::findConnectorInfo(int cardType, ConnectorType type, s_ConnectorInfo& out) const
{
    const s_ConnectorInfo* info = findConnectorInfo(cardType, type);
    if (!info)
        return false;
    out = *info;
    return true;
}

const s_ConnectorInfo* ConnectorConfig::findConnectorInfo(int cardType, ConnectorType type) const
{
    QMutexLocker lock(&m_mutex);
    for (const auto& info : m_infos)
        if (info.cardType == cardType && info.connectorType == int(type))
            return &info;
    return nullptr;
}

bool ConnectorConfig::findResolutionRangeInfo(ConnectorType type, s_ResolutionRangeInfo& out, bool isInput) const
{
    QMutexLocker lock(&m_mutex);
    for (const auto& info : m_infos)
        if (info.connectorType == int(type)) {
            out.minSize = isInput ? info.inputMinSize : info.outputMinSize;
            out.maxSize = isInput ? info.inputMaxSize : info.outputMaxSize;
            return true;
        }
    return false;
}

QList<s_ConnectorInfo> ConnectorConfig::connectorInfos() const
{
    QMutexLocker lock(&m_mutex);
    return m_infos;
}

void ConnectorConfig::registerConnectorInfo(const s_ConnectorInfo& info)
{
    QMutexLocker lock(&m_mutex);
    for (auto& existing : m_infos)
        if (existing.cardType == info.cardType && existing.connectorType == info.connectorType) {
            existing = info;
            return;
        }
    m_infos.append(info);
}

QList<s_SubCardEntry> ConnectorConfig::subCards(SubCardKind kind) const
{
    QMutexLocker lock(&m_mutex);
    return m_subCards[int(kind) & 3];
}

void ConnectorConfig::registerSubCard(SubCardKind kind, const s_SubCardEntry& card)
{
    QMutexLocker lock(&m_mutex);
    m_subCards[int(kind) & 3].append(card);
}

std::vector<s_CapacityGroup> ConnectorConfig::getCapacityGroup(quint16 modelId) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_capacityGroups.find(modelId);
    return it == m_capacityGroups.end() ? std::vector<s_CapacityGroup>() : it->second;
}

QMap<uchar, s_CardConnector> ConnectorConfig::getSubCardCardConnectors(quint16 modelId, quint8 groupId,
                                                                       quint8 slotCapacity,
                                                                       quint8 currentConnectorGroup) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_cardConnectors.find(std::make_tuple(modelId, groupId, slotCapacity, currentConnectorGroup));
    return it == m_cardConnectors.end() ? QMap<uchar, s_CardConnector>() : it->second;
}

void ConnectorConfig::registerCapacityGroup(quint16 modelId, const s_CapacityGroup& group)
{
    QMutexLocker lock(&m_mutex);
    m_capacityGroups[modelId].push_back(group);
}

void ConnectorConfig::registerCardConnectors(quint16 modelId, quint8 groupId, quint8 slotCapacity,
                                             quint8 connectorGroup, const QMap<uchar, s_CardConnector>& connectors)
{
    QMutexLocker lock(&m_mutex);
    m_cardConnectors[std::make_tuple(modelId, groupId, slotCapacity, connectorGroup)] = connectors;
}

void ConnectorConfig::clear()
{
    QMutexLocker lock(&m_mutex);
    m_infos.clear();
    for (auto& list : m_subCards)
        list.clear();
    m_capacityGroups.clear();
    m_cardConnectors.clear();
    m_subCardModels.clear();
    m_subCardCapacitys.clear();
    m_subCardConnectorGroups.clear();
    m_subCardFits.clear();
}

bool ConnectorConfig::isSubCardSwitch(quint16 modelId) const
{
    const s_SubCard* card = findSubCardByModelId(modelId);
    return card && card->switchable;
}

const s_SubCard* ConnectorConfig::findSubCardByModelId(quint16 modelId) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_subCardModels.find(modelId);
    return it == m_subCardModels.end() ? nullptr : &it->second;
}

bool ConnectorConfig::isShowConnectorCapacity(quint16 modelId) const
{
    const s_SubCard* card = findSubCardByModelId(modelId);
    return card && card->showCapacity;
}

QString ConnectorConfig::getCapacityStr(quint16 modelId, quint8 capacityEnum) const
{
    const s_SubCard* card = findSubCardByModelId(modelId);
    if (card && card->capacityNames.contains(capacityEnum))
        return card->capacityNames.value(capacityEnum);
    switch (capacityEnum) {
    case SL:
        return QStringLiteral("SL");
    case DL:
        return QStringLiteral("DL");
    case K4:
        return QStringLiteral("4K");
    default:
        return QString();
    }
}

void ConnectorConfig::registerSubCardModel(const s_SubCard& card)
{
    QMutexLocker lock(&m_mutex);
    m_subCardModels[card.modelId] = card;
}

QMap<uchar, s_Capacity> ConnectorConfig::getSubCardCapacitys(quint16 modelId, quint8 groupId) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_subCardCapacitys.find(std::make_pair(modelId, groupId));
    return it == m_subCardCapacitys.end() ? QMap<uchar, s_Capacity>() : it->second;
}

QMap<uchar, s_ConnectorGroup> ConnectorConfig::getSubCardConnectorGroup(quint16 modelId, quint8 groupId,
                                                                        quint8 capacityMode) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_subCardConnectorGroups.find(std::make_tuple(modelId, groupId, capacityMode));
    return it == m_subCardConnectorGroups.end() ? QMap<uchar, s_ConnectorGroup>() : it->second;
}

void ConnectorConfig::registerSubCardCapacity(quint16 modelId, quint8 groupId, const s_Capacity& mode)
{
    QMutexLocker lock(&m_mutex);
    m_subCardCapacitys[std::make_pair(modelId, groupId)].insert(mode.id, mode);
}

void ConnectorConfig::registerSubCardConnectorGroup(quint16 modelId, quint8 groupId, quint8 capacityMode,
                                                    const s_ConnectorGroup& group)
{
    QMutexLocker lock(&m_mutex);
    m_subCardConnectorGroups[std::make_tuple(modelId, groupId, capacityMode)].insert(group.id, group);
}

QList<ConnectorConfig::s_SubCardFit> ConnectorConfig::subCardFits(quint16 deviceModelId) const
{
    QMutexLocker lock(&m_mutex);
    QList<s_SubCardFit> out;
    for (const s_SubCardFit& fit : m_subCardFits)
        if (fit.deviceModelId == deviceModelId)
            out.append(fit);
    return out;
}

void ConnectorConfig::registerSubCardFit(const s_SubCardFit& fit)
{
    QMutexLocker lock(&m_mutex);
    for (s_SubCardFit& existing : m_subCardFits)
        if (existing.deviceModelId == fit.deviceModelId && existing.slotList == fit.slotList
            && existing.cardModelId == fit.cardModelId) {
            existing = fit;
            return;
        }
    m_subCardFits.append(fit);
}

} // namespace Model
