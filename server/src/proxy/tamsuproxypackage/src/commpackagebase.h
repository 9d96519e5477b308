#pragma once

#include <QByteArray>
#include <QObject>

// One device frame cut out of a received byte stream, with the result of its checksum
// test. Kept inside the library; nothing outside it depends on this class.
class CommPackageBase : public QObject
{
    Q_OBJECT
public:
    CommPackageBase() = default;
    // The `length` bytes of `stream` at `start` (fewer when the stream ends first);
    // communication result 1 when their checksum holds, else 2.
    CommPackageBase(QByteArray stream, int start, int length);
    CommPackageBase(const CommPackageBase &other);
    CommPackageBase &operator=(const CommPackageBase &other);

    virtual int makeRequest(QByteArray bytes);
    virtual int parseReply(QByteArray bytes);
    virtual void calcRevise(QByteArray bytes, int start, int count, int *sum);
    virtual bool ReviseOk(QByteArray bytes, int start, int length);

    QByteArray requestBytes() const;
    void setRequestBytes(const QByteArray &bytes);
    int requestLength() const;
    void setRequestLength(int length);
    QByteArray frameBytes() const;
    void setFrameBytes(const QByteArray &bytes);
    int frameLength() const;
    void setFrameLength(int length);
    int commResult() const;
    void setCommResult(int result);
    qint64 userValue() const;
    void setUserValue(qint64 value);

private:
    void copyFields(const CommPackageBase &other);

    QByteArray m_requestBytes;
    qint32 m_nRequestLength = 0;
    QByteArray m_frameBytes;
    qint32 m_nFrameLength = 0;
    qint32 m_nCommResult = 1;
    qint64 m_nUserValue = 0;
};
