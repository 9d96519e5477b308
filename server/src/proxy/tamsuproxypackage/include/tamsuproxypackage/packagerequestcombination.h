#pragma once

#include <tamsuproxypackage/tamsuproxypackage_global.h>

#include <QObject>
#include <QString>

#include <list>

class PackageBase;

// Groups request packages to one device that the server handles as one combination
// request. Only a container: it does not own its members (neither its destructor nor
// its decoder deletes them); the members keep their own serial numbers.
class TAMSUPROXYPACKAGE_EXPORT PackageRequestCombination : public QObject
{
    Q_OBJECT
public:
    PackageRequestCombination();
    // Draws its serial number from the packages' counter.
    PackageRequestCombination(int timeout, const QString &deviceKey);
    // Copies share the member pointers.
    PackageRequestCombination(const PackageRequestCombination &other);
    PackageRequestCombination &operator=(const PackageRequestCombination &other);
    ~PackageRequestCombination() override;

    std::list<PackageBase *> packageList() const;
    // Appends a member (not taken over); a null pointer is ignored.
    void appendPackage(PackageBase *package);
    QString getDeviceKey() const;
    int getTimeout() const;
    quint64 getSerialNum() const;

    // Whether the combination can be sent; logs the reason when it cannot.
    bool makeCombinationPackageRequest();
    // Replaces the member list by new packages decoded from "kind^text|kind^text...".
    // The new members belong to the caller (also those left after a failure).
    bool unCombinationPackageRequest(const QString &text);

private:
    void setSerialNum(quint64 serialNum);

    std::list<PackageBase *> m_packageList;
    QString m_strDeviceKey;
    qint32 m_nTimeout = 0;
    quint64 m_nSerialNum = 0;
};
