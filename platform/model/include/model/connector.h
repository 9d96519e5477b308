/*
 * Holds the state of one connector and tells listeners when it changes. Configured values go
 * through change(), which emits signal_ModelChanged, while the frame, rate and active state being
 * received have setters of their own and a separate signal. An input or output claims the
 * connector with tryUse and gives it back with unuse.
 */
#pragma once
// One connector of a card: its type, capacity and work mode, the frame it is
// configured for, the frame it currently receives, and whether an input or output
// claims it.

#include <model/cardconnector.h>
#include <model/modelenums.h>

#include <QObject>
#include <QSize>

#include <memory>

namespace Model {

class Slot;

// QObject has to stay the first base class, as moc requires. shared_from_this works only once a
// shared_ptr owns the connector, so it cannot be used in the constructor.
class MODEL_EXPORT Connector : public QObject, public std::enable_shared_from_this<Connector>
{
    Q_OBJECT
public:
    enum ParameterType { FrameRate = 0, RefreshRate = 1, Type = 2, Enabled = 3 };

    explicit Connector(QObject* parent = nullptr);
    ~Connector() override;

    uchar getPosition() const { return m_position; }
    void setPosition(uchar position) { change(m_position, position); }
    uchar getNumber() const { return m_number; }
    void setNumber(uchar number) { change(m_number, number); }
    ConnectorType getType() const { return m_type; }
    void setType(ConnectorType type) { change(m_type, type); }
    uchar getInterfaceId() const { return m_interfaceId; }
    void setInterfaceId(uchar id) { change(m_interfaceId, id); }

    // Null when no slot was set or the slot no longer exists, so check the result before use.
    std::shared_ptr<Slot> getParent() const { return m_parent.lock(); }
    // Unlike the setters around it, this one emits no signal.
    void setParent(const std::weak_ptr<Slot>& slot) { m_parent = slot; }

    CapacityMode getCapacityMode() const { return m_capacityMode; }
    void setCapacityMode(CapacityMode mode) { change(m_capacityMode, mode); }
    WorkMode getWorkMode() const { return m_workMode; }
    void setWorkMode(WorkMode mode) { change(m_workMode, mode); }
    uint getMargin() const { return m_margin; }
    void setMargin(uint margin) { change(m_margin, margin); }
    int getPrintKeyNo() const { return m_printKeyNo; }
    void setPrintKeyNo(int keyNo) { change(m_printKeyNo, keyNo); }
    bool getVisible() const { return m_visible; }
    void setVisible(bool visible) { change(m_visible, visible); }

    // The connector's current values in the card's record form.
    s_CardConnector getCardConnector() const;

    bool IsEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { change(m_enabled, enabled); }
    bool used() const { return m_used; }
    // Claims the connector for one input or output; false when it is used or disabled.
    bool tryUse();
    void unuse();

    // Despite the name, this is the configured frame size in pixels; the rate is in
    // getRefreshRate.
    QSize getFrameRate() const { return m_frameSize; }
    void setFrameRate(const QSize& size) { change(m_frameSize, size); }
    float getRefreshRate() const { return m_refreshRate; }
    void setRefreshRate(float rate) { change(m_refreshRate, rate); }

    QSize getActualFrameRate() const { return m_actualSize; }
    void setActualFrameRate(const QSize& size);
    float getActualRefreshRate() const { return m_actualRate; }
    void setActualRefresh(float rate);
    bool isActived() const { return m_actived; }
    void setActived(bool actived);

    int getStatus() const { return m_status; }
    void setStatus(int status) { change(m_status, status); }
    int getLossSourceCnt() const { return m_lossSourceCount; }
    void setLossSourceCnt(int count) { change(m_lossSourceCount, count); }

signals:
    void signal_ModelChanged();
    void signal_connectorSignalChanged();

private:
    // Emits after assignIfChanged returns true. T is deduced from both arguments, so they must
    // have exactly the same type: change(m_margin, 5) would not compile, as 5 is an int and the
    // field a uint.
    template<class T>
    void change(T& field, const T& value)
    {
        if (assignIfChanged(field, value))
            emit signal_ModelChanged();
    }
    void signalChanged();

    uchar m_position = 0;
    uchar m_number = 0;
    ConnectorType m_type = CT_None;
    uchar m_interfaceId = 0;
    // A weak reference, so the connector never keeps its slot alive.
    std::weak_ptr<Slot> m_parent;
    CapacityMode m_capacityMode = SL;
    WorkMode m_workMode = WM_Default;
    uint m_margin = 0;
    int m_printKeyNo = 0;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_used = false;
    // A default QSize is -1 by -1, so isValid() is false until a size is set; the same holds for
    // m_actualSize.
    QSize m_frameSize;
    float m_refreshRate = 0.0f;
    QSize m_actualSize;
    float m_actualRate = 0.0f;
    bool m_actived = false;
    int m_status = 0;
    int m_lossSourceCount = 0;
};

} // namespace Model

Q_DECLARE_METATYPE(Model::Connector::ParameterType)
