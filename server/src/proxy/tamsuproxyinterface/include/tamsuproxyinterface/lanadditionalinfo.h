#pragma once

#include <QString>

// Network-link details of an equipment record.
struct LanAdditionalInfo
{
    QString m_strCommIP;
    quint32 m_nCommPort = 0;
    QString m_strSubnetMask;
    QString m_strGateway;
};
