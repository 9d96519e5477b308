#pragma once
// The registry of media servers: the process-wide list of servers (no two with the same
// IP address text and port), the active server, and the signals that tell the pages
// about every change. Create it on the GUI thread before the transport threads start.
//
// Servers and programs signal the registry directly on the thread that changed them
// (the decoder, prober, loader or GUI thread); the registry re-emits, and receivers on
// other threads get its signals queued.

#include <oskan/mediaserver.h>

#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>

#include <memory>

namespace Oskan {

class OSKANMEDIA_EXPORT MediaServerList : public QObject
{
    Q_OBJECT
public:
    static MediaServerList* instance();

    int mediaServerCount() const;
    std::shared_ptr<MediaServer> mediaServerAt(const int& index) const;
    std::shared_ptr<MediaServer> findMediaServer(const QString& ipAddress, const unsigned short& port) const;
    bool containsMediaServer(const QString& ipAddress, const unsigned short& port) const;
    int indexOfMediaServer(std::weak_ptr<MediaServer> server) const;
    QList<std::shared_ptr<MediaServer>> mediaServers() const;

    bool addMediaServer(std::shared_ptr<MediaServer> server);
    void removeMediaServer(const QString& ipAddress, const unsigned short& port);
    void removeMediaServer(std::weak_ptr<MediaServer> server);
    void clearMediaServer();

    std::weak_ptr<MediaServer> activeMediaServer() const;
    void setActiveMediaServer(std::weak_ptr<MediaServer> server);

    QJsonObject toJson() const;
    void fromJson(const QJsonObject& object);

    // Queues a take (tag 131) of its active program to every server that has one.
    bool getTBarChangedRequest();
    // Queues a program-list request to the server and starts its list count afresh.
    void requestProgramList(const std::shared_ptr<MediaServer>& server);
    // Asks the console layer to refresh the preset keys of "MixPresetCommand".
    void requestKeyPadUpdate(bool notify);

signals:
    void signalMediaServerAdded(std::shared_ptr<Oskan::MediaServer> pMediaServer);
    void signalMediaServerRemoved(std::shared_ptr<Oskan::MediaServer> pMediaServer);
    void signalMediaServerOnlineStatusChanged(std::weak_ptr<Oskan::MediaServer> pMediaServer);
    void signalMediaServerActived();
    void signalMediaProgramAdded(std::weak_ptr<Oskan::MediaServer> pMediaServer,
                                 std::shared_ptr<Oskan::MediaProgram> pMediaProgram);
    void signalMediaProgramRemoved(std::weak_ptr<Oskan::MediaServer> pMediaServer,
                                   std::shared_ptr<Oskan::MediaProgram> pMediaProgram);
    void signalMediaProgramCleared(std::weak_ptr<Oskan::MediaServer> pMediaServer);
    void signalMediaProgramUpdated(std::weak_ptr<Oskan::MediaServer> pMediaServer,
                                   std::shared_ptr<Oskan::MediaProgram> pMediaProgram);
    void signalMediaProgramActived(std::weak_ptr<Oskan::MediaServer> pMediaServer);
    void signalUpdatePanelText(std::weak_ptr<Oskan::MediaProgram> pMediaProgram);
    // The console layer's preset keys should be refreshed (updateKeyPad of
    // "MixPresetCommand" with notify); the plug-in connects this to the console layer.
    void signalKeyPadUpdateRequested(bool notify);

public slots:
    // What servers and programs tell the registry, re-emitted as the registry's signals.
    // The registry connects them itself when a server or program is added; they are
    // called on the thread that made the change, so they name their sender explicitly.
    void slotProgNameUpdated(std::weak_ptr<Oskan::MediaProgram> program);
    void slotMediaServerOnlineStatusChanged(std::weak_ptr<Oskan::MediaServer> server);
    void slotMediaProgramAdded(std::weak_ptr<Oskan::MediaServer> server, std::shared_ptr<Oskan::MediaProgram> program);
    void slotMediaProgramRemoved(std::weak_ptr<Oskan::MediaServer> server,
                                 std::shared_ptr<Oskan::MediaProgram> program);
    void slotMediaProgramCleared(std::weak_ptr<Oskan::MediaServer> server);
    void slotMediaProgramUpdated(std::weak_ptr<Oskan::MediaServer> server,
                                 std::shared_ptr<Oskan::MediaProgram> program);
    void slotMediaProgramActived(std::weak_ptr<Oskan::MediaServer> server);

private:
    MediaServerList();

    mutable QMutex m_mutex;
    QList<std::shared_ptr<MediaServer>> m_servers;
    std::weak_ptr<MediaServer> m_activeServer;
    // The refusal beyond the server limit is logged once.
    bool m_limitLogged = false;
};

} // namespace Oskan
