#pragma once
// Where the device server and the cache of online devices live. The core sets both
// before the first server start.

#include <control/control_global.h>

#include <QString>

class PemoServerMessageProxy;

class CONTROL_EXPORT ControlConfig
{
public:
    static ControlConfig* instance();

    // The server executable; a null text lets the client use its default path.
    void setConfigureWindowsOrMacServer(const QString& path);
    QString serverPath() const;
    // The "DevicesOfOnline" folder: <folder>/<IP>/<IP>.json per device read.
    void setOnlineBraskelFilePath(const QString& dir);
    QString onlineDeviceFolder() const;

    // The device-server client the server half talks to; null (the default) means the
    // process-wide InstanceServer client. Tests point it at a client of their own.
    void setServerProxy(PemoServerMessageProxy* proxy);

private:
    ControlConfig() = default;
};
