#pragma once

#include <tamsuproxypackage/bexenum.h>
#include <tamsuproxypackage/tamsuproxypackage_global.h>

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>

namespace TAMSUPROXY_LINUX_CLIENT {
// Declared only: a package carries an opaque, non-owned pointer to one.
class PackageTimerOut;
}

class PackageBasePri;

// Base of every request package the desktop side hands to the device-server client.
// A package describes one request to one device register range (device key, frame
// addresses, read or write, time-out) and, once answered, holds the result triple
// and message. It can turn its fields into a binary and a comma-separated text form
// and back, and read them from a raw device reply frame.
//
// Ownership: the sender creates the package and keeps it alive until
// CompleteRequestEvent (or the failed send) hands it back; clear() disconnects and
// deletes it. A package is not thread-safe in itself.
class TAMSUPROXYPACKAGE_EXPORT PackageBase : public QObject
{
    Q_OBJECT
public:
    // Defaults only; the serial number stays 0.
    PackageBase();
    // Both full constructors draw a new serial number from makeSerialNum().
    PackageBase(QString deviceKey, uchar ackCode, uchar scrAddr, uchar desAddr, uchar deviceType,
                uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                BexEnum::ReadWriteCode readWriteCode, uchar reserved2, int timeout, QString tag,
                BexEnum::CommResults commResult, bool isRegisterAddrSelfIncreasing);
    PackageBase(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType, uchar portAddr,
                ushort scanBoardAddr, ushort highAddr, ushort lowAddr, uchar reserved2, int timeout,
                QString tag, BexEnum::CommResults commResult,
                BexEnum::ClientPackageType clientPackageType, BexEnum::ReadWriteCode readWriteCode,
                bool isRegisterAddrSelfIncreasing);
    // Copies every field of the private data (serial number, user token and timer
    // pointer included) but neither the message nor the server connection key, and no
    // signal connections.
    PackageBase(const PackageBase &other);
    PackageBase &operator=(const PackageBase &other);
    ~PackageBase() override;

    bool operator<(const PackageBase &other) const;

    // Next process-wide serial number: 2, 3, ... 10000000, then 1 again. Shared by
    // packages, combination packages and requests without a package; thread-safe.
    static quint64 makeSerialNum();

    // Success exactly when communication result 1, package result 0, acknowledge 0.
    bool isPackageSuccess() const;
    bool partSendComplete(int index) const;

    QString getSeverConnectionKey() const;
    void setServerConnectionKey(const QString &key);
    QString getMsg() const;
    void setMsg(QString msg);

    uint getAckCode() const;
    void setAckCode(uint ackCode);
    uchar getScrAddr() const;
    void setScrAddr(char scrAddr);
    ushort getDesAddr() const;
    void setDesAddr(char desAddr);
    int getDeviceType() const;
    void setDeviceType(int deviceType);
    uchar getPortAddr() const;
    void setPortAddr(char portAddr);
    ushort getHighAddr() const;
    void setHighAddr(ushort highAddr);
    ushort getLowAddr() const;
    void setLowAddr(ushort lowAddr);
    BexEnum::ReadWriteCode getReadWriteCode() const;
    void setReadWriteCode(BexEnum::ReadWriteCode readWriteCode);
    // Stored as 16 bits.
    int getScanBoardAddr() const;
    void setScanBoardAddr(int scanBoardAddr);
    int getReserved2() const;
    void setReserved2(int reserved2);
    QString getDeviceKey() const;
    void setDeviceKey(QString deviceKey);
    int getMaxPartSize() const;
    void setMaxPartSize(int maxPartSize);
    int getPartCount() const;
    void setPartCount(int partCount);
    int getCurPartIndex() const;
    void setCurPartIndex(int curPartIndex);
    quint64 getSerialNum() const;
    void setSerialNum(quint64 serialNum);
    QString getTag() const;
    void setTag(QString tag);
    QString getTagProto() const;
    void setTagProto(QString tagProto);
    void *getUserToken() const;
    void setUserToken(void *userToken);
    int getTimeout() const;
    void setTimeout(int timeout);
    BexEnum::ClientPackageType getClientPackageType() const;
    void setClientPackageType(BexEnum::ClientPackageType clientPackageType);
    bool getSubcribeHardware();
    void setSubcribeHardware(bool subcribeHardware);
    bool getIsRegisterAddrSelfIncreasing() const;
    void setIsRegisterAddrSelfIncreasing(bool selfIncreasing);
    BexEnum::CommResults getCommResult() const;
    void setCommResult(BexEnum::CommResults commResult);
    BexEnum::PackageResults getPackResult() const;
    void setPackResult(BexEnum::PackageResults packResult);
    TAMSUPROXY_LINUX_CLIENT::PackageTimerOut *getTimeOutTimer() const;
    void setTimeOutTimer(TAMSUPROXY_LINUX_CLIENT::PackageTimerOut *timer);

    // Little-endian byte utilities shared by the encodings. None of them throws or
    // touches bytes outside the arrays it is given.
    static bool ArrayCopy(QByteArray sourceArray, int sourceIndex, QByteArray *targetArray,
                          int targetIndex, int length);
    static int GetVauleFromBytes(QByteArray bytes, int index, int count, int *nextIndex);
    static bool SetBytesFromInt(QByteArray *bytes, int index, int count, int value, int *nextIndex);
    static void calcRevise(QByteArray bytes, int start, int count, int *sum);
    // Device-frame checksum test of the frame of `length` bytes at `start`.
    static bool ReviseOk(QByteArray bytes, int start, int length);
    // Disconnects CompleteRequestEvent and BeginRequestEvent, then deletes the package.
    static void clear(PackageBase *package);

    virtual int getDataLength() const;
    virtual QByteArray data() const;
    virtual void setData(const QByteArray &bytes);
    virtual void setPackageDataLength(int length);
    virtual int getPackageDataLength() const;
    // Binary forms.
    virtual QByteArray MackPackageRequest();
    virtual bool UnPackageRequest(QByteArray bytes, int start, int *consumed);
    virtual QByteArray MackPackageReply(bool longForm);
    virtual bool UnPackageReply(QByteArray bytes, int start, int *consumed, bool *longForm);
    virtual void AppendDataToPackage(bool flag, QByteArray *bytes);
    virtual bool ParseDataFromPackage(bool flag, QByteArray bytes, int start, int *consumed);
    // Text forms.
    virtual QString makePackageReply();
    virtual QString makePackageRequest();
    virtual bool unPackageReply(void *buffer, int length);
    virtual bool unPackageReply(QString text);
    virtual bool unPackageRequest(QString text);

protected:
    virtual bool unPackage(QString text);

public:
    // Reads the base fields out of a raw device reply frame (0xAA 0x55 ...).
    virtual bool unBasePackageReply_Linux(QByteArray frame);

protected:
    virtual QString makePackage();

public:
    bool unPackage(void *buffer, int length);

signals:
    void BeginRequestEvent(void *sender, PackageBase *args);
    // Progress of a multi-frame request; the package's fields hold the progress state.
    void signal_requestProcessEvent(void *sender, PackageBase *pack);
    // The final results, message and data are in the package.
    void CompleteRequestEvent(void *sender, PackageBase *args);

private:
    static QString GetCommResultsToStr(BexEnum::CommResults result);
    static BexEnum::CommResults GetCommResults(QString text);
    static QString GetPackageResultsToStr(BexEnum::PackageResults result);
    static BexEnum::PackageResults GetPackageResultsStr(QString text);

    PackageBasePri *m_pPackageBasePri = nullptr;
    QString m_strServerConnectionKey;
    QString m_strMsg;

    // The last serial number handed out.
    static std::atomic<quint64> SERIALNUM;
};
