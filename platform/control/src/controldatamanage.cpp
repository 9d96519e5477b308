/*
 * Answers questions about known devices straight from DeviceInfoStore and keeps no state of its
 * own.
 */
#include "deviceinfostore.h"

#include <control/controldatamanage.h>

using control::detail::DeviceInfoStore;

bool ControlDataManage::findDeviceBaseInfo(const QString& ip, const QString& sn, ControlStruct::ST_DeviceBaseInfo& out)
{
    return DeviceInfoStore::instance().find(ip, sn, out);
}

bool ControlDataManage::getCurrentDeviceBaseInfo(ControlStruct::ST_DeviceBaseInfo& out)
{
    return DeviceInfoStore::instance().current(out);
}

int ControlDataManage::getDevicesCount()
{
    int count = 0;
    // The map holds lists, so their lengths are summed: lists of 2 and 3 records give 5, not 2.
    for (const auto& list : DeviceInfoStore::instance().devices())
        count += list.size();
    return count;
}

QMap<QString, QList<ControlStruct::ST_DeviceBaseInfo>> ControlDataManage::getDeviceInfoMap()
{
    return DeviceInfoStore::instance().devices();
}
