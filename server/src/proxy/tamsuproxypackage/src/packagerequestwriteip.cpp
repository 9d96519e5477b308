#include <tamsuproxypackage/packagerequestwriteip.h>

PackageRequestWriteIP::PackageRequestWriteIP() = default;
PackageRequestWriteIP::PackageRequestWriteIP(const PackageRequestWriteIP &) = default;
PackageRequestWriteIP &PackageRequestWriteIP::operator=(const PackageRequestWriteIP &) = default;

QString PackageRequestWriteIP::getIPAddress() const { return m_strIPAddress; }
void PackageRequestWriteIP::setIPAddress(QString ipAddress) { m_strIPAddress = ipAddress; }
