#pragma once

#include <zelkcryptrc2/cryptrc2values.h>
#include <zelkcryptrc2/zelkcryptrc2_global.h>

#include <QByteArray>
#include <QString>

// RC2 (RFC 2268, 16-byte key, 128 effective key bits) over buffers in ECB, CFB and CBC
// and over whole program files in the chunked CBC file form:
//
//   every 1024 plaintext bytes -> one 1032-byte chunk: RC2-CBC from the CBC vector of
//   the 1024 bytes followed by 8 padding bytes of value 8;
//   the last r = L mod 1024 bytes -> a final chunk of r + p bytes, p = 8 - r mod 8,
//   padded with p bytes of value p (8 to 1024 bytes; always present).
//
// There is no header and no checksum. Every chunk restarts from the same vector, so
// chunks can be deciphered independently. Deciphering refuses data that does not have
// this form (see RC2_CBC_Decrypt).
//
// Lengths are int and buffers are processed in place. The cipher values come from
// CryptRc2Values (the system settings by default) and never leave the object.
class ZELKCRYPTRC2_EXPORT CryptRc2
{
public:
    enum CRYPTSTYLE { ENCRYPT = 0, DECRYPT = 1 };
    enum CRYPTTYPE { ECB = 0, CFB = 1, CBC = 2 };

    // Cipher values from the system settings.
    CryptRc2();
    explicit CryptRc2(const CryptRc2Values &values);
    ~CryptRc2();
    CryptRc2(const CryptRc2 &other) = default;
    CryptRc2 &operator=(const CryptRc2 &other) = default;

    // Every whole 8-byte block; the last length mod 8 bytes stay as they are.
    bool RC2_ECB_Encrypt(unsigned char *buffer, int &length);
    bool RC2_ECB_Decrypt(unsigned char *buffer, int &length);
    // 64-bit cipher feedback over all bytes from the CFB vector; no padding.
    bool RC2_CFB_Encrypt(unsigned char *buffer, int &length);
    bool RC2_CFB_Decrypt(unsigned char *buffer, int &length);
    // Length 0: nothing. Otherwise pads with p = 8 - length mod 8 bytes of value p after
    // the data (the buffer needs room for them) and enciphers length + p bytes from the
    // CBC vector; length stays unchanged.
    bool RC2_CBC_Encrypt(unsigned char *buffer, int &length);
    // pad < 0: deciphers all length bytes, checks the padding (length a non-zero
    // multiple of 8, last byte v of 1 to 8, the last v bytes all equal to v), sets
    // length to length - v and pad to v; false without change of length or pad when
    // the form is wrong. pad >= 0: deciphers the first length - 8 + length mod 8 bytes
    // (for a multiple of 8, all but the last 8), length and pad unchanged.
    bool RC2_CBC_Decrypt(unsigned char *buffer, int &length, int &pad);

    // The file form of the buffer's `length` bytes, written to outputPath; length
    // becomes the enciphered length. False when the file cannot be written.
    bool RC2_CBC_EncryptEx(const unsigned char *buffer, int &length, const QString &outputPath);
    // Deciphers the file form in the buffer and writes the plaintext to outputPath;
    // length becomes the plaintext length. False when the data has not the file form
    // (nothing is written then) or the file cannot be written.
    bool RC2_CBC_DecryptEx(const unsigned char *buffer, int &length, const QString &outputPath);

    // The file form in memory (both false for a malformed input or no RC2).
    bool encryptFileForm(const QByteArray &plain, QByteArray *cipher);
    bool decryptFileForm(const QByteArray &cipher, QByteArray *plain);

    // Reads inputPath and applies style and type. Only CBC writes an output file (the
    // file form); ECB and CFB process the buffer only and give false.
    bool ReadFileToEncryptOrDecrypt(const QString &inputPath, const QString &outputPath,
                                    CRYPTSTYLE style, CRYPTTYPE type);

    // XORs the first 8 bytes of the buffer with row (row mod 16) of the scramble table.
    void swap_head(unsigned char *buffer, int row);

private:
    bool cfb(unsigned char *buffer, int length, bool encrypt);

    CryptRc2Values m_values;
};
