#pragma once

#include <QString>

// Serial-link details of an equipment record.
struct ComAdditionalInfo
{
    QString m_strComName;
    quint32 m_nBaudRate = 0;
};
