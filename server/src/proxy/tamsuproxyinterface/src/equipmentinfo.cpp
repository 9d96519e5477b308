#include <tamsuproxyinterface/equipmentinfo.h>

bool EquipmentInfo::equipmentInfoValid() const
{
    return !m_strDeviceKey.isEmpty();
}
