#pragma once
// The unlock digests of the panel lock: "<salt>:<digest>" in hexadecimal, the digest
// being the SHA-256 of the salt, ':' and the trimmed lower-case password. Shared by the
// lock dialog and the tool that prints a digest line for an installation.

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QString>

namespace Core {
namespace LockDigest {

inline QByteArray digest(const QByteArray& salt, const QString& password)
{
    return QCryptographicHash::hash(salt + ':' + password.toLower().toUtf8(), QCryptographicHash::Sha256).toHex();
}

// A fresh random salt with the digest of the password.
inline QByteArray line(const QString& password)
{
    QByteArray raw(16, '\0');
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(raw.data()),
                                         reinterpret_cast<quint32*>(raw.data() + raw.size()));
    const QByteArray salt = raw.toHex();
    return salt + ':' + digest(salt, password.trimmed());
}

} // namespace LockDigest
} // namespace Core
