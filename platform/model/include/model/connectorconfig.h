#pragma once
// The catalogue of connector kinds per card kind: default frames, size ranges and the
// source size a window on such a connector starts from.

#include <model/cardconnector.h>
#include <model/model_global.h>
#include <model/modelenums.h>

#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QSize>
#include <QString>
#include <QVector>

#include <map>
#include <tuple>
#include <vector>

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
    // The largest and smallest timing the connector carries, each with its rate.
    QSize maxResolution;
    float maxRate = 0.0f;
    QSize minResolution;
    float minRate = 0.0f;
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

// One sub-card of a catalogue.
struct s_SubCardEntry
{
    quint16 modelId = 0;
    bool enabled = true;
};
using s_InputCard = s_SubCardEntry;
using s_OutputCard = s_SubCardEntry;
using s_AuxCard = s_SubCardEntry;

// A capacity group of a device model; byte 0 is the group id.
struct s_CapacityGroup
{
    quint8 id = 0;
    quint16 position = 0;
};

// The end of one capacity group of a sub-card, in pixels from the card's near edge.
struct s_CapacityGroupPos
{
    quint16 position = 0;
};

// A sub-card model: its capacity groups and where each connector sits on it.
struct s_SubCard
{
    quint16 modelId = 0;
    QString name;
    QVector<s_CapacityGroupPos> capacityGroups;
    // Connector index -> the card's connector record (offset, type) and its kind.
    QMap<quint8, s_CardConnector> cardConnectors;
    QMap<quint8, s_ConnectorInfo> connectorInfos;
    bool switchable = false;
    bool showCapacity = false;
    // Capacity enum -> label; "SL", "DL" and "4K" for 0, 1 and 2 when missing.
    QMap<quint8, QString> capacityNames;

    QMap<quint8, s_CardConnector> getCardConnector() const { return cardConnectors; }
    QMap<quint8, s_ConnectorInfo> getPostionForConnectorInfo() const { return connectorInfos; }
};

// A capacity mode a switchable sub-card offers in one capacity group.
struct s_Capacity
{
    QString name;
    quint8 id = 0;
};

// A connector group of one capacity mode; isDefault is 1 on the group a mode starts with.
struct s_ConnectorGroup
{
    QString name;
    quint8 id = 0;
    quint8 isDefault = 0;
};

class MODEL_EXPORT ConnectorConfig
{
public:
    static ConnectorConfig* instance();

    bool findConnectorInfo(int cardType, ConnectorType type, s_ConnectorInfo& out) const;
    const s_ConnectorInfo* findConnectorInfo(int cardType, ConnectorType type) const;
    bool findResolutionRangeInfo(ConnectorType type, s_ResolutionRangeInfo& out, bool isInput) const;
    QList<s_ConnectorInfo> connectorInfos() const;

    // The four sub-card catalogues.
    enum SubCardKind { InputSubCards = 0, OutputSubCards = 1, ExpansionSubCards = 2, AuxSubCards = 3 };
    QList<s_SubCardEntry> inputSubCards() const { return subCards(InputSubCards); }
    QList<s_SubCardEntry> outputSubCards() const { return subCards(OutputSubCards); }
    QList<s_SubCardEntry> expansionSubCards() const { return subCards(ExpansionSubCards); }
    QList<s_SubCardEntry> auxCards() const { return subCards(AuxSubCards); }
    QList<s_SubCardEntry> subCards(SubCardKind kind) const;
    void registerSubCard(SubCardKind kind, const s_SubCardEntry& card);

    // Capacity groups and the card connectors of a device model per capacity group, slot
    // capacity and connector group; empty when the catalogue has none.
    std::vector<s_CapacityGroup> getCapacityGroup(quint16 modelId) const;
    QMap<uchar, s_CardConnector> getSubCardCardConnectors(quint16 modelId, quint8 groupId, quint8 slotCapacity,
                                                          quint8 currentConnectorGroup) const;
    void registerCapacityGroup(quint16 modelId, const s_CapacityGroup& group);
    void registerCardConnectors(quint16 modelId, quint8 groupId, quint8 slotCapacity, quint8 connectorGroup,
                                const QMap<uchar, s_CardConnector>& connectors);

    // A record of the same card kind and connector type is replaced.
    void registerConnectorInfo(const s_ConnectorInfo& info);
    void clear();

    // Sub-card models (clear() empties them too).
    bool isSubCardSwitch(quint16 modelId) const;
    // Null when the catalogue has no such sub-card; valid until the next register or clear.
    const s_SubCard* findSubCardByModelId(quint16 modelId) const;
    bool isShowConnectorCapacity(quint16 modelId) const;
    QString getCapacityStr(quint16 modelId, quint8 capacityEnum) const;
    void registerSubCardModel(const s_SubCard& card);

private:
    ConnectorConfig() = default;
    mutable QMutex m_mutex;
    QList<s_ConnectorInfo> m_infos;
    QList<s_SubCardEntry> m_subCards[4];
    std::map<quint16, std::vector<s_CapacityGroup>> m_capacityGroups;
    std::map<std::tuple<quint16, quint8, quint8, quint8>, QMap<uchar, s_CardConnector>> m_cardConnectors;
    std::map<quint16, s_SubCard> m_subCardModels;
public:
    // Reads the catalogue file: "Connector" records and "SubCard" entries. A file with a
    // bad value is refused whole, with the place and the reason in err.
    bool readConfig(const QString& file, QString& err);

public:
    // Switchable sub-cards: the capacity modes of a capacity group and the connector
    // groups of one of its modes, keyed by id; empty when the catalogue has none.
    QMap<uchar, s_Capacity> getSubCardCapacitys(quint16 modelId, quint8 groupId) const;
    QMap<uchar, s_ConnectorGroup> getSubCardConnectorGroup(quint16 modelId, quint8 groupId,
                                                           quint8 capacityMode) const;
    // A record with the same id is replaced.
    void registerSubCardCapacity(quint16 modelId, quint8 groupId, const s_Capacity& mode);
    void registerSubCardConnectorGroup(quint16 modelId, quint8 groupId, quint8 capacityMode,
                                       const s_ConnectorGroup& group);

private:
    std::map<std::pair<quint16, quint8>, QMap<uchar, s_Capacity>> m_subCardCapacitys;
    std::map<std::tuple<quint16, quint8, quint8>, QMap<uchar, s_ConnectorGroup>> m_subCardConnectorGroups;

public:
    // Which device models take a sub-card, and in which slot list of their description
    // (the catalogue's "devices" and "slots"). The device descriptions get their sub-card
    // lists from these records when either file is read.
    enum SlotList { InputSlots = 0, OutputSlots = 1, MvrSlots = 2, ExpansionSlots = 3, AuxSlots = 4 };
    struct s_SubCardFit
    {
        quint16 deviceModelId = 0;
        SlotList slotList = InputSlots;
        quint16 cardModelId = 0;
        bool enabled = true;
        QString cardName;
    };
    QList<s_SubCardFit> subCardFits(quint16 deviceModelId) const;
    void registerSubCardFit(const s_SubCardFit& fit);

private:
    QList<s_SubCardFit> m_subCardFits;
};

} // namespace Model
