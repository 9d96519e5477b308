#pragma once

#include <tamsuproxypackage/packagebase.h>

// Switches a device port into a client's special mode (start) or out of it (end);
// which of the two is chosen by the send operation, not by the package. Only the text
// form is its own (id, time-out, free text); the binary form is PackageBase's.
class TAMSUPROXYPACKAGE_EXPORT SpecialPackageRequest : public PackageBase
{
    Q_OBJECT
public:
    // Draws a serial number (unlike PackageBase's default constructor).
    SpecialPackageRequest();
    // The package time-out becomes 0. The end-flag time-out is in milliseconds.
    SpecialPackageRequest(int specialId, int specialFlagEndTimeOut);
    SpecialPackageRequest(int specialId, int specialFlagEndTimeOut, QString deviceKey,
                          bool isEnabledDeviceHeartBeat);
    SpecialPackageRequest(const SpecialPackageRequest &other);
    SpecialPackageRequest(SpecialPackageRequest &&other);
    SpecialPackageRequest &operator=(const SpecialPackageRequest &other);
    SpecialPackageRequest &operator=(SpecialPackageRequest &&other);

    int id() const;
    void setId(int id);
    QString strData() const;
    void setStrData(const QString &data);
    int specialFlagEndTimeOut() const;
    void setSpecialFlagEndTimeOut(const int &timeout);
    bool getEnabledSpecialPackForAllPort() const;
    void setEnabledSpecialPackForAllPort(const bool &forAllPorts);
    bool getIsEnabledDeviceHeartBeat() const;
    void setIsEnabledDeviceHeartBeat(const bool &enabled);

protected:
    bool unPackage(QString text) override;
    QString makePackage() override;

private:
    qint32 m_nFieldCount = 3;
    qint32 m_nSpecialId = 0;
    QString m_strData;
    qint32 m_nSpecialFlagEndTimeOut = 3600000;
    bool m_bEnabledSpecialPackForAllPort = false;
    bool m_bIsEnabledDeviceHeartBeat = false;
};
