#pragma once
// The prober thread: broadcasts a discovery request every probe period to the discovery
// ports of every local IPv4 network, and marks servers offline that have been silent for
// longer than the offline limit.

#include <oskan/dwworkerthread.h>

#include <QDateTime>
#include <QHostAddress>
#include <QList>

#include <memory>

namespace Oskan {

class OSKANMEDIA_EXPORT DwMediaServerProber : public DwWorkerThread,
                                             public std::enable_shared_from_this<DwMediaServerProber>
{
    Q_OBJECT
public:
    static std::shared_ptr<DwMediaServerProber> instance();
    ~DwMediaServerProber() override;

    void sendMediaServerDiscoveryPackage();
    // Broadcast addresses of every IPv4 address entry other than 127.0.0.1, in interface
    // order; an address that occurs twice is returned twice.
    QList<QHostAddress> getBroadcastAddresses() const;
    // Marks offline every server whose last-seen time is more than the limit from now.
    void checkOfflineServers(const QDateTime& now);

protected:
    void run() override;

private:
    DwMediaServerProber();
};

} // namespace Oskan
