#pragma once

#include <tamsuproxyinterface/tamsuproxyinterface_global.h>

#include <QMetaType>

// Event code passed by value with the proxy's signals:
// 4 all server connections dropped, 9 server process running, 10 not running,
// 11 reconnecting all devices finished, 13 equipment table changed,
// 15 reconnecting all devices began (the default).
class TAMSUPROXYINTERFACE_EXPORT EventArgs
{
public:
    EventArgs() = default;
    explicit EventArgs(int eventCode);

    int eventCode() const;
    void setEventCode(int eventCode);
    operator int() const { return m_nEventCode; }

private:
    qint32 m_nEventCode = 15;
};

Q_DECLARE_METATYPE(EventArgs)
