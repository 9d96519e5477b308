#pragma once

#include <QString>

// USB-link details of an equipment record.
struct UsbAdditionalInfo
{
    QString m_strUsbCommName;
};
