#pragma once
// The card's description of one of its connectors, as a sub-card catalogue gives it and
// as a connector reports it back (getCardConnector).

#include <QtGlobal>

namespace Model {

struct s_CardConnector
{
    qint32 connectorType = 0;
    quint8 number = 0;
    quint8 position = 0;
    // 255: the connector has no valid capacity.
    quint8 capacityMode = 0;
    quint8 capacityDisabled = 0;
    // 1: the connector cannot carry an output.
    quint8 workMode = 0;
    bool enabled = true;
    quint32 margin = 0;
    int printKeyNo = 0;
    bool visible = true;
    // Live state drawn by the device panel: an input signal is present, the status word
    // (bit 2 highlighted, bit 8 dimmed) and whether the connector is fitted at all.
    bool signal = false;
    quint32 status = 0;
    bool present = true;
};

} // namespace Model
