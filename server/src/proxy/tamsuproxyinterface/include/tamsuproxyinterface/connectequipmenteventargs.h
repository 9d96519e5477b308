#pragma once

#include <tamsuproxyinterface/tamsuproxyinterface_global.h>

#include <QMetaType>
#include <QString>

// Names the port of a device being reconnected.
class TAMSUPROXYINTERFACE_EXPORT ConnectEquipmentEventArgs
{
public:
    QString PortNam() const;
    void setPortNam(const QString &portName);

private:
    QString m_strPortName;
};

Q_DECLARE_METATYPE(ConnectEquipmentEventArgs)
