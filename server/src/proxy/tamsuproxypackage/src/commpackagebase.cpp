#include "commpackagebase.h"

#include <tamsuproxypackage/packagebase.h>

CommPackageBase::CommPackageBase(QByteArray stream, int start, int length)
    : m_frameBytes(start >= 0 && length > 0 ? stream.mid(start, length) : QByteArray()),
      m_nFrameLength(length),
      m_nCommResult(ReviseOk(stream, start, length) ? 1 : 2)
{
}

CommPackageBase::CommPackageBase(const CommPackageBase &other) : QObject(nullptr)
{
    copyFields(other);
}

CommPackageBase &CommPackageBase::operator=(const CommPackageBase &other)
{
    copyFields(other);
    return *this;
}

void CommPackageBase::copyFields(const CommPackageBase &other)
{
    m_requestBytes = other.m_requestBytes;
    m_nRequestLength = other.m_nRequestLength;
    m_frameBytes = other.m_frameBytes;
    m_nFrameLength = other.m_nFrameLength;
    m_nCommResult = other.m_nCommResult;
    m_nUserValue = other.m_nUserValue;
}

int CommPackageBase::makeRequest(QByteArray) { return 0; }
int CommPackageBase::parseReply(QByteArray) { return 0; }

void CommPackageBase::calcRevise(QByteArray bytes, int start, int count, int *sum)
{
    PackageBase::calcRevise(bytes, start, count, sum);
}

bool CommPackageBase::ReviseOk(QByteArray bytes, int start, int length)
{
    return PackageBase::ReviseOk(bytes, start, length);
}

QByteArray CommPackageBase::requestBytes() const { return m_requestBytes; }
void CommPackageBase::setRequestBytes(const QByteArray &bytes) { m_requestBytes = bytes; }
int CommPackageBase::requestLength() const { return m_nRequestLength; }
void CommPackageBase::setRequestLength(int length) { m_nRequestLength = length; }
QByteArray CommPackageBase::frameBytes() const { return m_frameBytes; }
void CommPackageBase::setFrameBytes(const QByteArray &bytes) { m_frameBytes = bytes; }
int CommPackageBase::frameLength() const { return m_nFrameLength; }
void CommPackageBase::setFrameLength(int length) { m_nFrameLength = length; }
int CommPackageBase::commResult() const { return m_nCommResult; }
void CommPackageBase::setCommResult(int result) { m_nCommResult = result; }
qint64 CommPackageBase::userValue() const { return m_nUserValue; }
void CommPackageBase::setUserValue(qint64 value) { m_nUserValue = value; }
