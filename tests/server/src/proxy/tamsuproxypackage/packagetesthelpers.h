// Shared helpers of the package tests: hex literals, device reply frames and a capture
// of Qt log messages.
#pragma once

#include <tamsuproxypackage/packagebase.h>

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Reply frame 0xAA 0x55 with the given header bytes 2 to 15, a length field, the data
// and a correct checksum (or a wrong one when asked).
inline QByteArray replyFrame(const QByteArray &header14, int lengthField, const QByteArray &data,
                             bool goodChecksum = true)
{
    QByteArray frame = hex("AA 55") + header14;
    frame.append(char(lengthField & 0xFF)).append(char((lengthField >> 8) & 0xFF));
    frame.append(data);
    int sum = 0;
    PackageBase::calcRevise(frame, 2, frame.size() - 2, &sum);
    if (!goodChecksum)
        sum += 1;
    frame.append(char(sum & 0xFF)).append(char((sum >> 8) & 0xFF));
    return frame;
}

// Collects the Qt log messages written while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        std::lock_guard<std::mutex> lock(mutex());
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        std::lock_guard<std::mutex> lock(mutex());
        current() = nullptr;
    }
    QStringList messages(QtMsgType type) const
    {
        std::lock_guard<std::mutex> lock(mutex());
        QStringList out;
        for (const auto &entry : m_entries) {
            if (entry.first == type)
                out << entry.second;
        }
        return out;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        std::lock_guard<std::mutex> lock(mutex());
        if (current())
            current()->m_entries.append({type, message});
    }
    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }
    static LogCapture *&current()
    {
        static LogCapture *c = nullptr;
        return c;
    }

    QtMessageHandler m_previous = nullptr;
    QList<QPair<QtMsgType, QString>> m_entries;
};
