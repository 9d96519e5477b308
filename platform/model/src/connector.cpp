/*
 * Holds the state of one connector and emits change signals when its use or its measured signal
 * changes, while getCardConnector() returns a snapshot of its settings.
 */
#include <model/connector.h>

namespace Model {

Connector::Connector(QObject* parent) : QObject(parent) {}

Connector::~Connector() = default;

s_CardConnector Connector::getCardConnector() const
{
    s_CardConnector card;
    card.connectorType = qint32(m_type);
    card.number = m_number;
    card.position = m_position;
    card.capacityMode = quint8(m_capacityMode);
    card.workMode = quint8(m_workMode);
    card.enabled = m_enabled;
    card.margin = m_margin;
    card.printKeyNo = m_printKeyNo;
    card.visible = m_visible;
    return card;
}

// False means taken or disabled; a successful call is undone by unuse().
bool Connector::tryUse()
{
    if (m_used || !m_enabled)
        return false;
    m_used = true;
    emit signal_ModelChanged();
    return true;
}

void Connector::unuse()
{
    if (!m_used)
        return;
    m_used = false;
    emit signal_ModelChanged();
}

// Emits the specific signal before the general one; the setters below call it only when
// assignIfChanged reports a change.
void Connector::signalChanged()
{
    emit signal_connectorSignalChanged();
    emit signal_ModelChanged();
}

void Connector::setActualFrameRate(const QSize& size)
{
    if (assignIfChanged(m_actualSize, size))
        signalChanged();
}

void Connector::setActualRefresh(float rate)
{
    if (assignIfChanged(m_actualRate, rate))
        signalChanged();
}

void Connector::setActived(bool actived)
{
    if (assignIfChanged(m_actived, actived))
        signalChanged();
}

} // namespace Model
