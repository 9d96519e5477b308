#pragma once
// One card slot of a device with its connectors, status and VPU bindings.

#include <model/cardconnector.h>
#include <model/modelenums.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace Model {

class Connector;
class Device;

class MODEL_EXPORT Slot : public QObject, public std::enable_shared_from_this<Slot>
{
    Q_OBJECT
public:
    enum Type { None = 0, Expansion = 1, InputCard = 2, OutputCard = 3, Other = 4, MVRCard = 5, AuxOutputCard = 6 };
    enum SlotStatusType { Offline = 0, Normal = 1 };
    enum ParameterType { SwitchInfos = 0, FullDetail = 1 };

    // Connector switch record: (0, slot position, connector position, connector type,
    // capacity mode, work mode).
    struct SwitchInfo
    {
        quint8 b0 = 0;
        quint8 slotPos = 0;
        quint8 connPos = 0;
        quint8 connType = 0;
        quint8 capacityMode = 0;
        quint8 workMode = 0;
    };

    explicit Slot(QObject* parent = nullptr);
    ~Slot() override;

    std::shared_ptr<Device> parent() const { return m_device.lock(); }
    void setParent(const std::weak_ptr<Device>& device) { m_device = device; }

    uchar getPos() const { return m_pos; }
    void setPos(uchar pos) { change(m_pos, pos); }
    Type getType() const { return m_type; }
    void setType(Type type) { change(m_type, type); }
    quint16 getModelId() const { return m_modelId; }
    void setModelId(quint16 id) { change(m_modelId, id); }

    SlotStatusType getOnline() const { return m_online; }
    void setOnline(SlotStatusType status);
    QString getSlotErrorDescription() const { return m_errorDescription; }
    void setSlotErrorDescription(const QString& text) { change(m_errorDescription, text); }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { change(m_selected, selected); }

    QList<std::shared_ptr<Connector>> getConnectors() const { return m_connectors; }
    // By position, else by connector number.
    std::shared_ptr<Connector> getConnector(int pos) const;
    std::shared_ptr<Connector> addConnector();
    // Takes back a connector this slot held before (a device merge keeps it).
    void adoptConnector(const std::shared_ptr<Connector>& connector);
    bool removeConnector(const std::shared_ptr<Connector>& connector);

    bool isVPU() const { return m_isVPU; }
    void setVPU(bool vpu) { change(m_isVPU, vpu); }
    std::vector<std::shared_ptr<Slot>> getVPUs() const;
    void addVPU(const std::weak_ptr<Slot>& slot);
    void removeVPU(const std::weak_ptr<Slot>& slot);

    // The connector group chosen for one capacity group of the card (0 when none was).
    quint8 getCurrentConnectorGroup(quint8 groupId) const { return m_connectorGroups.value(groupId, 0); }
    void setCurrentConnectorGroup(quint8 groupId, quint8 group) { m_connectorGroups.insert(groupId, group); }

    quint8 getSlotCapacityEnum() const { return m_capacityEnum; }
    void setSlotCapacityEnum(quint8 value) { change(m_capacityEnum, value); }

    // Known type and unique connector positions.
    bool checkData() const;

signals:
    void signal_ModelChanged();
    void signal_onlineChanged();

private:
    template<class T>
    void change(T& field, const T& value)
    {
        if (assignIfChanged(field, value))
            emit signal_ModelChanged();
    }

    std::weak_ptr<Device> m_device;
    uchar m_pos = 0;
    Type m_type = None;
    quint16 m_modelId = 0;
    SlotStatusType m_online = Offline;
    QString m_errorDescription;
    bool m_selected = false;
    QList<std::shared_ptr<Connector>> m_connectors;
    bool m_isVPU = false;
    std::vector<std::weak_ptr<Slot>> m_vpus;
    quint8 m_capacityEnum = 0;
    QHash<quint8, quint8> m_connectorGroups;
public:
    // The connectors as the device panel draws them, by connector position: the sub-card
    // catalogue's record (offset, capacity) with this slot's live type, signal and status.
    QMap<quint8, s_CardConnector> getCardConnectors() const;

};

} // namespace Model

Q_DECLARE_METATYPE(Model::Slot::SwitchInfo)
Q_DECLARE_METATYPE(Model::Slot::Type)
