#include <zelkcryptrc2/cryptrc2.h>

#include "rc2evp.h"

#include <QDebug>
#include <QFile>

#include <openssl/crypto.h>

#include <cstring>
#include <limits>

namespace {

constexpr int kChunkPlain = 1024;
constexpr int kChunkCipher = 1032;
constexpr int kBlock = 8;

} // namespace

CryptRc2::CryptRc2()
    : m_values(CryptRc2Values::systemValues())
{
}

CryptRc2::CryptRc2(const CryptRc2Values &values)
    : m_values(values)
{
}

CryptRc2::~CryptRc2()
{
    // The copies of the values are wiped rather than left in freed memory.
    // (A copy still shared with another object is left to its last owner.)
    for (QByteArray *bytes : {&m_values.key, &m_values.cbcIv, &m_values.cfbIv, &m_values.scrambleTable})
        if (!bytes->isEmpty() && bytes->isDetached())
            OPENSSL_cleanse(bytes->data(), size_t(bytes->size()));
}

bool CryptRc2::RC2_ECB_Encrypt(unsigned char *buffer, int &length)
{
    if (!buffer || length < 0)
        return false;
    Rc2Evp rc2(Rc2Evp::Mode::Ecb, m_values.key, true);
    return rc2.run(buffer, length - length % kBlock);
}

bool CryptRc2::RC2_ECB_Decrypt(unsigned char *buffer, int &length)
{
    if (!buffer || length < 0)
        return false;
    Rc2Evp rc2(Rc2Evp::Mode::Ecb, m_values.key, false);
    return rc2.run(buffer, length - length % kBlock);
}

bool CryptRc2::RC2_CFB_Encrypt(unsigned char *buffer, int &length)
{
    return buffer && length >= 0 && cfb(buffer, length, true);
}

bool CryptRc2::RC2_CFB_Decrypt(unsigned char *buffer, int &length)
{
    return buffer && length >= 0 && cfb(buffer, length, false);
}

bool CryptRc2::cfb(unsigned char *buffer, int length, bool encrypt)
{
    // The register is enciphered in both directions (ECB encipher); the ciphertext of
    // each group is fed back into the front of the register.
    Rc2Evp rc2(Rc2Evp::Mode::Ecb, m_values.key, true);
    if (!rc2.isValid() || m_values.cfbIv.size() != kBlock)
        return false;
    unsigned char reg[kBlock];
    std::memcpy(reg, m_values.cfbIv.constData(), kBlock);
    for (int at = 0; at < length; at += kBlock) {
        const int n = std::min(kBlock, length - at);
        unsigned char stream[kBlock];
        std::memcpy(stream, reg, kBlock);
        if (!rc2.run(stream, kBlock))
            return false;
        unsigned char cipherBytes[kBlock];
        for (int i = 0; i < n; ++i) {
            const unsigned char in = buffer[at + i];
            buffer[at + i] = in ^ stream[i];
            cipherBytes[i] = encrypt ? buffer[at + i] : in;
        }
        std::memcpy(reg, cipherBytes, size_t(n));
    }
    OPENSSL_cleanse(reg, sizeof reg);
    return true;
}

bool CryptRc2::RC2_CBC_Encrypt(unsigned char *buffer, int &length)
{
    if (!buffer || length < 0)
        return false;
    if (length == 0)
        return true;
    const int pad = kBlock - length % kBlock;
    std::memset(buffer + length, pad, size_t(pad));
    Rc2Evp rc2(Rc2Evp::Mode::Cbc, m_values.key, true);
    return rc2.run(buffer, length + pad, m_values.cbcIv);
}

bool CryptRc2::RC2_CBC_Decrypt(unsigned char *buffer, int &length, int &pad)
{
    if (!buffer || length < 0)
        return false;
    Rc2Evp rc2(Rc2Evp::Mode::Cbc, m_values.key, false);
    if (pad >= 0) {
        const int count = length - kBlock + length % kBlock;
        return count >= 0 && count % kBlock == 0 && rc2.run(buffer, count, m_values.cbcIv);
    }
    if (length < kBlock || length % kBlock != 0 || !rc2.run(buffer, length, m_values.cbcIv))
        return false;
    const int v = buffer[length - 1];
    if (v < 1 || v > kBlock)
        return false;
    for (int i = length - v; i < length; ++i)
        if (buffer[i] != v)
            return false;
    length -= v;
    pad = v;
    return true;
}

bool CryptRc2::encryptFileForm(const QByteArray &plain, QByteArray *cipher)
{
    if (!cipher)
        return false;
    const int total = plain.size();
    const int full = total / kChunkPlain;
    const int rest = total % kChunkPlain;
    const int pad = kBlock - rest % kBlock;
    Rc2Evp rc2(Rc2Evp::Mode::Cbc, m_values.key, true);
    if (!rc2.isValid())
        return false;
    QByteArray out(full * kChunkCipher + rest + pad, Qt::Uninitialized);
    auto *dst = reinterpret_cast<unsigned char *>(out.data());
    for (int k = 0; k <= full; ++k) {
        const int n = k < full ? kChunkPlain : rest;
        const int p = k < full ? kBlock : pad;
        unsigned char *chunk = dst + k * kChunkCipher;
        std::memcpy(chunk, plain.constData() + k * kChunkPlain, size_t(n));
        std::memset(chunk + n, p, size_t(p));
        if (!rc2.run(chunk, n + p, m_values.cbcIv))
            return false;
    }
    *cipher = out;
    return true;
}

bool CryptRc2::decryptFileForm(const QByteArray &cipher, QByteArray *plain)
{
    if (!plain)
        return false;
    const int total = cipher.size();
    int full = total / kChunkCipher;
    int last = total - full * kChunkCipher;
    // A final chunk holds 8 to 1024 bytes, so it never reaches a whole 1032.
    if (last < kBlock || last % kBlock != 0)
        return false;
    Rc2Evp rc2(Rc2Evp::Mode::Cbc, m_values.key, false);
    if (!rc2.isValid())
        return false;
    QByteArray out(full * kChunkPlain + last, Qt::Uninitialized);
    auto *dst = reinterpret_cast<unsigned char *>(out.data());
    unsigned char chunk[kChunkCipher];
    for (int k = 0; k < full; ++k) {
        std::memcpy(chunk, cipher.constData() + k * kChunkCipher, kChunkCipher);
        if (!rc2.run(chunk, kChunkPlain, m_values.cbcIv))
            return false;
        std::memcpy(dst + k * kChunkPlain, chunk, kChunkPlain);
    }
    unsigned char *tail = dst + full * kChunkPlain;
    std::memcpy(tail, cipher.constData() + full * kChunkCipher, size_t(last));
    if (!rc2.run(tail, last, m_values.cbcIv))
        return false;
    const int v = tail[last - 1];
    bool padOk = v >= 1 && v <= kBlock;
    for (int i = last - v; padOk && i < last; ++i)
        padOk = tail[i] == v;
    OPENSSL_cleanse(chunk, sizeof chunk);
    if (!padOk)
        return false;
    out.truncate(full * kChunkPlain + last - v);
    *plain = out;
    return true;
}

bool CryptRc2::RC2_CBC_EncryptEx(const unsigned char *buffer, int &length, const QString &outputPath)
{
    if (!buffer || length < 0)
        return false;
    QByteArray cipher;
    if (!encryptFileForm(QByteArray::fromRawData(reinterpret_cast<const char *>(buffer), length), &cipher))
        return false;
    QFile out(outputPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug().noquote() << "CryptRc2::RC2_CBC_EncryptEx file_out:" << outputPath << "    open error";
        return false;
    }
    // The bytes only reach the file with the flush: a full disk fails there.
    const bool written = out.write(cipher) == cipher.size() && out.flush();
    length = cipher.size();
    return written;
}

bool CryptRc2::RC2_CBC_DecryptEx(const unsigned char *buffer, int &length, const QString &outputPath)
{
    if (!buffer || length < 0)
        return false;
    QByteArray plain;
    if (!decryptFileForm(QByteArray::fromRawData(reinterpret_cast<const char *>(buffer), length), &plain)) {
        qWarning().noquote() << "CryptRc2::RC2_CBC_DecryptEx: the data is no enciphered program file (wrong length, padding or values)";
        return false;
    }
    QFile out(outputPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug().noquote() << "CryptRc2::RC2_CBC_DecryptEx file_out:" << outputPath << "    open error";
        return false;
    }
    const qint64 written = out.write(plain);
    const bool flushed = out.flush();
    out.close();
    qDebug().noquote() << "CryptRc2::RC2_CBC_DecryptEx file_out:" << outputPath << "    size:" << written;
    if (written != plain.size() || !flushed) {
        QFile::remove(outputPath);
        return false;
    }
    length = plain.size();
    return true;
}

bool CryptRc2::ReadFileToEncryptOrDecrypt(const QString &inputPath, const QString &outputPath,
                                          CRYPTSTYLE style, CRYPTTYPE type)
{
    QFile in(inputPath);
    if (!in.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "CryptRc2::ReadFileToEncryptOrDecrypt open failed:" << inputPath;
        return false;
    }
    if (in.size() > std::numeric_limits<int>::max() - 2 * kChunkCipher)
        return false;
    int length = int(in.size());
    qDebug().noquote() << "CryptRc2::ReadFileToEncryptOrDecrypt filename_in:" << inputPath << "    size:" << length;
    QByteArray data = in.read(length);
    in.close();
    if (data.size() != length)
        return false;
    auto *buffer = reinterpret_cast<unsigned char *>(data.data());
    if (style == DECRYPT) {
        switch (type) {
        case ECB: RC2_ECB_Decrypt(buffer, length); return false;
        case CFB: RC2_CFB_Decrypt(buffer, length); return false;
        case CBC: return RC2_CBC_DecryptEx(buffer, length, outputPath);
        }
    } else if (style == ENCRYPT) {
        switch (type) {
        case ECB: RC2_ECB_Encrypt(buffer, length); return false;
        case CFB: RC2_CFB_Encrypt(buffer, length); return false;
        case CBC: return RC2_CBC_EncryptEx(buffer, length, outputPath);
        }
    }
    return false;
}

void CryptRc2::swap_head(unsigned char *buffer, int row)
{
    if (!buffer || row < 0 || m_values.scrambleTable.size() != CryptRc2Values::ScrambleRows * CryptRc2Values::ScrambleRowLength)
        return;
    const char *line = m_values.scrambleTable.constData() + (row % CryptRc2Values::ScrambleRows) * CryptRc2Values::ScrambleRowLength;
    for (int i = 0; i < CryptRc2Values::ScrambleRowLength; ++i)
        buffer[i] ^= static_cast<unsigned char>(line[i]);
}
