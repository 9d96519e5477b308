#pragma once
// One media server (key: IP address text and UDP port) with its programs (key within the
// server: the program id). Identity fields and the active program are guarded by one
// mutex, the program list and the programs' shared fields by another; signals are
// emitted after the locks are released.

#include <oskan/mediaprogram.h>

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>

#include <functional>
#include <memory>

namespace Oskan {

class OSKANMEDIA_EXPORT MediaServer : public QObject, public std::enable_shared_from_this<MediaServer>
{
    Q_OBJECT
public:
    MediaServer();
    MediaServer(const QString& hostName, const QString& ipAddress, const QString& softName,
                const QString& softVersion, const unsigned short& softPort);
    ~MediaServer() override;

    QString ipAddress() const;
    QString hostName() const;
    QString softName() const;
    QString softVersion() const;
    quint16 softPort() const;
    bool onlineStatus() const;
    QDateTime lastSeenTime() const;
    int programCount() const;

    void setIpAddress(const QString& value);
    void setHostName(const QString& value);
    void setSoftName(const QString& value);
    void setSoftVersion(const QString& value);
    void setSoftPort(quint16 port);
    void setProgramCount(int count);
    // Emits signalOnlineStatusChanged when the value changes.
    void setOnlineStatus(bool online);
    void updateLastSeenTime();

    bool addMediaProgram(std::shared_ptr<MediaProgram> program);
    void removeMediaProgram(std::weak_ptr<MediaProgram> program);
    void clearMediaProgram();
    void markMediaProgramsStale();
    void removeStaleMediaPrograms();
    std::weak_ptr<MediaProgram> findMediaProgram(const int& id) const;
    bool containsMediaProgram(const int& id) const;
    std::weak_ptr<MediaProgram> findMediaProgramByKey(const unsigned& first, const unsigned& second) const;
    QList<std::shared_ptr<MediaProgram>> mediaProgramList() const;
    QList<std::shared_ptr<MediaProgram>> emptyMediaProgramList();

    std::weak_ptr<MediaProgram> activeMediaProgram() const;
    void setActiveMediaProgram(std::weak_ptr<MediaProgram> program);

    // Runs work with the program mutex held: the one lock under which bindings, colours
    // and the other shared program fields are edited and read (storage holds it while it
    // writes). work must not call back into this server.
    void withProgramsLocked(const std::function<void(const QList<std::shared_ptr<MediaProgram>>&)>& work) const;

    // Entries of the program list in flight: reset when a list request goes out (or the
    // server goes offline), counted by each list entry (tag 129) of this server only.
    void resetProgramListCounter();
    int countProgramListEntry();
    int programListCounter() const;

    QJsonObject toJson() const;
    void fromJson(const QJsonObject& object);

    static void registerMetaTypes();

signals:
    void signalOnlineStatusChanged();
    void signalMediaProgramAdded(std::shared_ptr<Oskan::MediaProgram> program);
    void signalMediaProgramRemoved(std::shared_ptr<Oskan::MediaProgram> program);
    void signalMediaProgramCleared();
    void signalMediaProgramUpdated(std::shared_ptr<Oskan::MediaProgram> program);
    void signalMediaProgramActived();

private:
    mutable QMutex m_fieldMutex;
    QString m_ipAddress;
    QString m_softName;
    QString m_hostName;
    QString m_softVersion;
    bool m_onlineStatus = false;
    quint16 m_softPort = 0;
    QDateTime m_lastSeen;
    int m_programCount = 0;
    int m_listCounter = 0;
    std::weak_ptr<MediaProgram> m_activeProgram;

    mutable QMutex m_mutex;
    QList<std::shared_ptr<MediaProgram>> m_programs;
    bool m_limitLogged = false; // the program limit was reported (under m_mutex)
    QList<std::shared_ptr<MediaProgram>> m_emptyPrograms;
};

} // namespace Oskan

Q_DECLARE_METATYPE(std::shared_ptr<Oskan::MediaServer>)
Q_DECLARE_METATYPE(std::weak_ptr<Oskan::MediaServer>)
