#include "pemoservertransfer/finddevicerequestdata.h"

#include <tuple>

bool FindDeviceRequestData::operator==(const FindDeviceRequestData& other) const
{
    return strClientKey == other.strClientKey && nRequestType == other.nRequestType;
}

bool FindDeviceRequestData::operator<(const FindDeviceRequestData& other) const
{
    return std::tie(strClientKey, nRequestType) < std::tie(other.strClientKey, other.nRequestType);
}
