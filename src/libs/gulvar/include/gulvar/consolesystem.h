#pragma once
// System calls that a console running the application on its own hardware would use
// for its network, clock, brightness and restart settings. Here they do nothing and
// report success (0); out-parameters stay as they were.

#include <gulvar/gulvar_global.h>

#include <QString>

GULVAR_EXPORT int restartConsel();
GULVAR_EXPORT int getNetStatus(const QString& interfaceName);
GULVAR_EXPORT int getCurrentDeviceIp(const QString& interfaceName, QString& ip, QString& mask, QString& gateway,
                                     int& mode);
GULVAR_EXPORT int setCurrentDeviceIp(const QString& ip, const QString& mask, const QString& gateway,
                                     const char* interfaceName);
GULVAR_EXPORT int getEthMode(const QString& interfaceName, int& mode);
GULVAR_EXPORT int setEthMode(const QString& interfaceName, int mode);
GULVAR_EXPORT int getBrightness(const QString& setting);
GULVAR_EXPORT int setBrightness(const QString& value);
GULVAR_EXPORT int getDate(QString& date);
GULVAR_EXPORT int getTime(QString& time);
GULVAR_EXPORT int setDate(const QString& date);
GULVAR_EXPORT int setTime(const QString& time);
GULVAR_EXPORT void closeSupplement();
