#pragma once
// Register and file transfers to one device through the device-server client, each
// synchronous on the calling thread: the package goes out, the caller waits on a
// condition variable that the client's completion (a direct connection, on the client's
// callback thread) signals, bounded by the package's time-out. No event loop runs.
// Packages are deleted a while after their completion, never by a caller that stopped
// waiting: the client may still be completing them.

#include <control/control_global.h>
#include <control/controlenum.h>

#include <QByteArray>
#include <QString>

class PemoServerMessageProxy;

namespace control {
namespace detail {

struct CONTROL_EXPORT LinkResult
{
    bool sent = false;      // the client took the package
    bool noLink = false;    // the client, connected to its server, knew no link to the device
    bool completed = false; // its completion arrived in time
    bool success = false;
    int commResult = 0;
    int packageResult = 0;
    QByteArray data;
    QString message;

    // The library's code for a transfer that did not succeed.
    ControlEnum::enum_ErrorCode errorCode() const;
    QString errorText() const;
};

class CONTROL_EXPORT DeviceLink
{
public:
    static constexpr int kPackageTimeoutMs = 3000;
    static constexpr int kFileTimeoutMs = 20000;

    DeviceLink(PemoServerMessageProxy* client, const QString& deviceKey) : m_client(client), m_deviceKey(deviceKey) {}

    LinkResult writeRegister(quint32 address, const QByteArray& bytes, int timeoutMs = kPackageTimeoutMs);
    LinkResult readRegister(quint32 address, int length, int timeoutMs = kPackageTimeoutMs);
    // Through a temporary file of this process.
    LinkResult writeFile(quint32 address, const QByteArray& bytes, int timeoutMs = kFileTimeoutMs);
    LinkResult readFile(quint32 address, int length, int timeoutMs = kFileTimeoutMs);

private:
    LinkResult checked(LinkResult result) const;

    PemoServerMessageProxy* m_client;
    QString m_deviceKey;
};

} // namespace detail
} // namespace control
