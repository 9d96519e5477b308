/*
 * Each function returning int gives back 0 without reading its arguments or writing its reference
 * parameters, so callers keep whatever values they passed in; closeSupplement() does nothing.
 */
#include <gulvar/consolesystem.h>

int restartConsel()
{
    return 0;
}

int getNetStatus(const QString&)
{
    return 0;
}

int getCurrentDeviceIp(const QString&, QString&, QString&, QString&, int&)
{
    return 0;
}

int setCurrentDeviceIp(const QString&, const QString&, const QString&, const char*)
{
    return 0;
}

int getEthMode(const QString&, int&)
{
    return 0;
}

int setEthMode(const QString&, int)
{
    return 0;
}

int getBrightness(const QString&)
{
    return 0;
}

int setBrightness(const QString&)
{
    return 0;
}

int getDate(QString&)
{
    return 0;
}

int getTime(QString&)
{
    return 0;
}

int setDate(const QString&)
{
    return 0;
}

int setTime(const QString&)
{
    return 0;
}

void closeSupplement() {}
