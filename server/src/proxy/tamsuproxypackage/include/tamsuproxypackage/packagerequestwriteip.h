#pragma once

#include <tamsuproxypackage/packagerequestwritedata.h>

// Writes a new network address to a device. The address is not part of any package
// encoding; it travels only in the RPC request.
class TAMSUPROXYPACKAGE_EXPORT PackageRequestWriteIP : public PackageRequestWriteData
{
    Q_OBJECT
public:
    // The constructors of PackageRequestWriteData; the address stays empty until
    // setIPAddress.
    using PackageRequestWriteData::PackageRequestWriteData;
    PackageRequestWriteIP();
    PackageRequestWriteIP(const PackageRequestWriteIP &other);
    PackageRequestWriteIP &operator=(const PackageRequestWriteIP &other);

    QString getIPAddress() const;
    void setIPAddress(QString ipAddress);

private:
    QString m_strIPAddress;
};
