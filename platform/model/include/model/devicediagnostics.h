#pragma once
// A device's self-test result: readings grouped by board (main control, ARM control,
// input cards, output cards, other). Plain values, copied whole.

#include <QByteArray>
#include <QVector>

namespace Model {

// One reading; a state of 0 is abnormal, any other value normal.
struct s_Sections
{
    qint32 code = 0;
    QByteArray value;
    QByteArray max;
    QByteArray min;
    qint32 state = 0;
};

// One board or card, with its readings in the device's order.
struct s_EachmodleData
{
    qint32 slotId = 0;
    qint32 modelId = 0;
    QVector<s_Sections> sections;
};

struct s_DeviceDiagnostics
{
    qint32 deviceId = 0;
    QVector<s_EachmodleData> mainControl;
    QVector<s_EachmodleData> ARMControl;
    QVector<s_EachmodleData> inputCard;
    QVector<s_EachmodleData> outputCard;
    QVector<s_EachmodleData> otherInfo;
};

} // namespace Model

// The same record under the names the self-test pages use without the namespace.
using Model::s_DeviceDiagnostics;
using Model::s_EachmodleData;
using Model::s_Sections;
