#include <tamsuproxypackage/specialpackagerequest.h>

#include "packagecodec.h"

SpecialPackageRequest::SpecialPackageRequest()
{
    setSerialNum(makeSerialNum());
}

SpecialPackageRequest::SpecialPackageRequest(int specialId, int specialFlagEndTimeOut)
    : SpecialPackageRequest()
{
    m_nSpecialId = specialId;
    m_nSpecialFlagEndTimeOut = specialFlagEndTimeOut;
    setTimeout(0);
}

SpecialPackageRequest::SpecialPackageRequest(int specialId, int specialFlagEndTimeOut,
                                             QString deviceKey, bool isEnabledDeviceHeartBeat)
    : SpecialPackageRequest(specialId, specialFlagEndTimeOut)
{
    setDeviceKey(deviceKey);
    m_bIsEnabledDeviceHeartBeat = isEnabledDeviceHeartBeat;
}

SpecialPackageRequest::SpecialPackageRequest(const SpecialPackageRequest &) = default;

// Moves copy, like the copy operations.
SpecialPackageRequest::SpecialPackageRequest(SpecialPackageRequest &&other)
    : SpecialPackageRequest(static_cast<const SpecialPackageRequest &>(other))
{
}

SpecialPackageRequest &SpecialPackageRequest::operator=(const SpecialPackageRequest &) = default;

SpecialPackageRequest &SpecialPackageRequest::operator=(SpecialPackageRequest &&other)
{
    return *this = static_cast<const SpecialPackageRequest &>(other);
}


int SpecialPackageRequest::id() const { return m_nSpecialId; }
void SpecialPackageRequest::setId(int id) { m_nSpecialId = id; }
QString SpecialPackageRequest::strData() const { return m_strData; }
void SpecialPackageRequest::setStrData(const QString &data) { m_strData = data; }
int SpecialPackageRequest::specialFlagEndTimeOut() const { return m_nSpecialFlagEndTimeOut; }

void SpecialPackageRequest::setSpecialFlagEndTimeOut(const int &timeout)
{
    m_nSpecialFlagEndTimeOut = timeout;
}

bool SpecialPackageRequest::getEnabledSpecialPackForAllPort() const
{
    return m_bEnabledSpecialPackForAllPort;
}

void SpecialPackageRequest::setEnabledSpecialPackForAllPort(const bool &forAllPorts)
{
    m_bEnabledSpecialPackForAllPort = forAllPorts;
}

bool SpecialPackageRequest::getIsEnabledDeviceHeartBeat() const
{
    return m_bIsEnabledDeviceHeartBeat;
}

void SpecialPackageRequest::setIsEnabledDeviceHeartBeat(const bool &enabled)
{
    m_bIsEnabledDeviceHeartBeat = enabled;
}

bool SpecialPackageRequest::unPackage(QString text)
{
    const QStringList fields = PackageCodec::splitFields(text);
    if (fields.size() < m_nFieldCount)
        return false;
    m_nSpecialId = fields.at(0).toInt();
    setTimeout(int(fields.at(1).toUInt()));
    m_strData = fields.at(2);
    return true;
}

QString SpecialPackageRequest::makePackage()
{
    return QString::number(m_nSpecialId) + QLatin1Char(',') + QString::number(uint(getTimeout()))
        + QLatin1Char(',') + m_strData;
}
