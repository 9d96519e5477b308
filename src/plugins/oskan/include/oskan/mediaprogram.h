#pragma once
// One program of a media server, and the console binding of that program: a program is
// a command item whose (page, key) pairs bind it to preset keys and whose OLED text is
// its name. Its LED colour is blue from construction on.
//
// The program's own fields are guarded by its own mutex, so any thread may read them.
// The command item part (bindings, colour, OLED text, copies of the item) is edited and
// read under the owning server's program mutex (MediaServer::withProgramsLocked), which
// storage holds while it writes.

#include <oskan/oskanmedia_global.h>

#include <model/eccommanditem.h>

#include <QMetaType>
#include <QMutex>
#include <QObject>

#include <memory>

namespace Oskan {

class OSKANMEDIA_EXPORT MediaProgram : public QObject,
                                      public Model::ECCommandItem,
                                      public std::enable_shared_from_this<MediaProgram>
{
    Q_OBJECT
public:
    MediaProgram();
    MediaProgram(const QString& name, const int& id, const int& index, bool isEmpty);
    ~MediaProgram() override;

    // Stores the values; emits signalProgNameUpdated first when the name differs.
    void update(const QString& name, const unsigned& id, const int& index, bool isEmpty);
    // The same without the signal; true when the name changed.
    bool applyUpdate(const QString& name, unsigned id, unsigned index, bool isEmpty);

    QString progName() const;
    unsigned int progId() const;
    unsigned int progIndex() const;
    bool isEmpty() const;
    QString strServerIp() const;
    quint16 serverPort() const;
    bool isRefreshed() const;
    QString getOledText() const override;

    void setProgName(const QString& name);
    void setStrServerIp(const QString& ip);
    void setProgId(unsigned int id);
    void setProgIndex(unsigned int index);
    void setIsEmpty(bool isEmpty);
    void setServerPort(quint16 port);
    void setRefreshed(bool refreshed);

    QJsonObject serailize() const override;
    void unserailize(const QJsonObject& object) override;

signals:
    void signalProgNameUpdated();

private:
    mutable QMutex m_mutex;
    QString m_progName;
    unsigned int m_progId = 0;
    unsigned int m_progIndex = 0;
    bool m_isEmpty = true;
    QString m_strServerIp;
    quint16 m_serverPort = 0;
    bool m_refreshed = false;
};

} // namespace Oskan

Q_DECLARE_METATYPE(std::shared_ptr<Oskan::MediaProgram>)
Q_DECLARE_METATYPE(std::weak_ptr<Oskan::MediaProgram>)
