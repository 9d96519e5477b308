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

void ConnectorConfig::clear()
{
    QMutexLocker lock(&m_mutex);
    m_infos.clear();
}

} // namespace Model
