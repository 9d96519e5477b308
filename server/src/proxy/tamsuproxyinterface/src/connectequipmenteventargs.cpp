#include <tamsuproxyinterface/connectequipmenteventargs.h>

QString ConnectEquipmentEventArgs::PortNam() const { return m_strPortName; }
void ConnectEquipmentEventArgs::setPortNam(const QString &portName) { m_strPortName = portName; }
