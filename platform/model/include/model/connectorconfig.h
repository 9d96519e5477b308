#pragma once
// The catalogue of connector kinds per card kind: default frames, size ranges and the
// source size a window on such a connector starts from.

#include <model/model_global.h>
#include <model/modelenums.h>

#include <QList>
#include <QMutex>
#include <QPair>
#include <QSize>
#include <QString>

namespace Model {

// One standard (VESA) resolution a connector offers.
struct s_VESAResolutionRatio
{
    int width = 0;
    int height = 0;
    float rate = 0.0f;
};

struct s_ConnectorInfo
{
    int cardType = 0;
    int connectorType = 0;
    QString name;
    QString iconName;
    QSize frameSize;
    float refreshRate = 0.0f;
    QSize sourceSize;
    QSize inputMinSize;
    QSize inputMaxSize;
    QSize outputMinSize;
    QSize outputMaxSize;
    quint32 maxBand = 0;
    bool hdcpSupported = false;
    int widthStep = 1;
    // The standard resolutions offered for this card and connector kind.
    QList<s_VESAResolutionRatio> standards;

    quint32 getMaxBand() const { return maxBand; }
};

struct s_ResolutionRangeInfo
{
    QSize minSize;
    QSize maxSize;
};

class MODEL_EXPORT ConnectorConfig
{
public:
    static ConnectorConfig* instance();

    bool findConnectorInfo(int cardType, ConnectorType type, s_ConnectorInfo& out) const;
    const s_ConnectorInfo* findConnectorInfo(int cardType, ConnectorType type) const;
    bool findResolutionRangeInfo(ConnectorType type, s_ResolutionRangeInfo& out, bool isInput) const;
    QList<s_ConnectorInfo> connectorInfos() const;

    // A record of the same card kind and connector type is replaced.
    void registerConnectorInfo(const s_ConnectorInfo& info);
    void clear();

private:
    ConnectorConfig() = default;
    mutable QMutex m_mutex;
    QList<s_ConnectorInfo> m_infos;
};

} // namespace Model
