#include <zelkcryptrc2/cryptrc2.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <cstring>
#include <functional>

namespace {

QByteArray pattern(int size, int seed = 7)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed) & 0xFF);
    return bytes;
}

unsigned char *raw(QByteArray &bytes)
{
    return reinterpret_cast<unsigned char *>(bytes.data());
}

// Values with the key of RFC 2268's 128-bit test vector; the vectors are zero.
CryptRc2Values rfcValues()
{
    CryptRc2Values values = CryptRc2Values::defaults();
    values.key = QByteArray::fromHex("88bca90e90875a7f0f79c384627bafb2");
    values.cbcIv = QByteArray(8, '\0');
    return values;
}

} // namespace

TEST(CryptRc2, matchesRfc2268VectorWith128EffectiveBits)
{
    CryptRc2 rc2(rfcValues());
    QByteArray block(8, '\0');
    int length = block.size();
    ASSERT_TRUE(rc2.RC2_ECB_Encrypt(raw(block), length));
    EXPECT_EQ(block.toHex(), QByteArray("2269552ab0f85ca6"));
    ASSERT_TRUE(rc2.RC2_ECB_Decrypt(raw(block), length));
    EXPECT_EQ(block, QByteArray(8, '\0'));
}

TEST(CryptRc2, cbcFromZeroVectorChainsRfcBlocks)
{
    // With a zero vector the first CBC block of zeros is the ECB vector above, and the
    // second block enciphers that ciphertext XOR zero: ECB of the first result.
    CryptRc2 rc2(rfcValues());
    QByteArray buffer(16 + 8, '\0');
    int length = 16;
    ASSERT_TRUE(rc2.RC2_CBC_Encrypt(raw(buffer), length));
    EXPECT_EQ(length, 16);
    EXPECT_EQ(buffer.left(8).toHex(), QByteArray("2269552ab0f85ca6"));
    QByteArray second = buffer.left(8);
    int eight = 8;
    rc2.RC2_ECB_Encrypt(raw(second), eight);
    EXPECT_EQ(buffer.mid(8, 8), second);
    int pad = -1;
    length = 24;
    ASSERT_TRUE(rc2.RC2_CBC_Decrypt(raw(buffer), length, pad));
    EXPECT_EQ(length, 16);
    EXPECT_EQ(pad, 8);
    EXPECT_EQ(buffer.left(16), QByteArray(16, '\0'));
}

// Every padding length from one byte to a whole block comes back off.
TEST(CryptRc2, cbcBufferRoundTripsEachPaddingLength)
{
    CryptRc2 rc2;
    for (int plain = 8; plain <= 16; ++plain) {
        SCOPED_TRACE(plain);
        const int padded = (plain / 8 + 1) * 8;
        QByteArray buffer = pattern(plain) + QByteArray(padded - plain, '\0');
        int length = plain;
        ASSERT_TRUE(rc2.RC2_CBC_Encrypt(raw(buffer), length));
        length = padded;
        int pad = -1;
        ASSERT_TRUE(rc2.RC2_CBC_Decrypt(raw(buffer), length, pad));
        EXPECT_EQ(length, plain);
        EXPECT_EQ(pad, padded - plain);
        EXPECT_EQ(buffer.left(plain), pattern(plain));
    }
}

TEST(CryptRc2, fileFormSizesAndRoundTrip)
{
    struct Case { int plain; int cipher; };
    const Case cases[] = {{2048, 2072}, {1030, 1040}, {5, 8}, {0, 8}, {1024, 1040}, {1023, 1024}, {3000, 3024}};
    CryptRc2 rc2;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.plain);
        const QByteArray plain = pattern(c.plain);
        QByteArray cipher;
        ASSERT_TRUE(rc2.encryptFileForm(plain, &cipher));
        EXPECT_EQ(cipher.size(), c.cipher);
        QByteArray back;
        ASSERT_TRUE(rc2.decryptFileForm(cipher, &back));
        EXPECT_EQ(back, plain);
    }
}

TEST(CryptRc2, fileFormChunksRestartFromTheSameVector)
{
    CryptRc2 rc2;
    const QByteArray chunk = pattern(1024, 3);
    QByteArray cipher;
    ASSERT_TRUE(rc2.encryptFileForm(chunk + pattern(1024, 9) + chunk, &cipher));
    EXPECT_EQ(cipher.mid(0, 1032), cipher.mid(2064, 1032));
    EXPECT_NE(cipher.mid(0, 1032), cipher.mid(1032, 1032));
    // The final chunk of 1030 bytes holds 6 plaintext bytes and 2 padding bytes of 2.
    QByteArray small;
    ASSERT_TRUE(rc2.encryptFileForm(pattern(1030), &small));
    QByteArray tail = small.mid(1032);
    int length = tail.size();
    int pad = 0;
    ASSERT_TRUE(rc2.RC2_CBC_Decrypt(raw(tail), length, pad)); // pad >= 0: all but the last block
    ASSERT_EQ(tail.size(), 8);
    int minus = -1;
    QByteArray again = small.mid(1032);
    length = again.size();
    ASSERT_TRUE(rc2.RC2_CBC_Decrypt(raw(again), length, minus));
    EXPECT_EQ(length, 6);
    EXPECT_EQ(minus, 2);
    EXPECT_EQ(again.left(6), pattern(1030).mid(1024));
}

TEST(CryptRc2, malformedCipherTextIsRefused)
{
    CryptRc2 rc2;
    QByteArray good;
    ASSERT_TRUE(rc2.encryptFileForm(pattern(1030), &good));

    // Final chunks built with a chosen last block: encipher 8 chosen bytes in CBC.
    auto finalBlock = [&](QByteArray plainBlock) {
        QByteArray buffer = plainBlock + QByteArray(8, '\0');
        int length = 8;
        rc2.RC2_CBC_Encrypt(raw(buffer), length); // pads a whole extra block
        return buffer.left(8);                     // the first block only: plainBlock itself
    };
    QByteArray padZero = finalBlock(QByteArray(7, 'a') + char(0));
    QByteArray padNine = finalBlock(QByteArray(7, 'a') + char(9));
    QByteArray unequal = finalBlock(QByteArray("abcdef") + char(1) + char(3));

    const struct { const char *name; QByteArray data; } cases[] = {
        {"empty", QByteArray()},
        {"7-byte final chunk", good.left(1032 + 7)},
        {"no final chunk", good.left(1032)},
        {"final chunk not a multiple of 8", good.left(1032) + good.mid(1032, 4)},
        {"last byte 0", padZero},
        {"last byte 9", padNine},
        {"padding bytes differ", unequal},
        {"wrong values", [&] {
             CryptRc2Values other = CryptRc2Values::defaults();
             other.key[0] = char(other.key[0] ^ 0x01);
             QByteArray c;
             CryptRc2(other).encryptFileForm(pattern(40), &c);
             return c;
         }()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray plain("untouched");
        EXPECT_FALSE(rc2.decryptFileForm(c.data, &plain));
        EXPECT_EQ(plain, QByteArray("untouched"));
    }
}

// Values handed in with a vector that is no whole block encipher and decipher nothing,
// whatever the length of the data.
TEST(CryptRc2, aVectorOfTheWrongSizeDeciphersNothing)
{
    QByteArray longCipher, shortCipher;
    ASSERT_TRUE(CryptRc2().encryptFileForm(pattern(2100), &longCipher));
    ASSERT_TRUE(CryptRc2().encryptFileForm(pattern(20), &shortCipher));
    CryptRc2Values values = CryptRc2Values::defaults();
    values.cbcIv.chop(1);
    CryptRc2 rc2(values);
    // The last case ends in a byte that would pass for padding were it left as it came.
    for (const QByteArray &cipher : {longCipher, shortCipher, shortCipher.left(23) + char(1)}) {
        SCOPED_TRACE(cipher.size());
        QByteArray plain("untouched");
        EXPECT_FALSE(rc2.decryptFileForm(cipher, &plain));
        EXPECT_EQ(plain, QByteArray("untouched"));
    }
    QByteArray cipher("untouched");
    EXPECT_FALSE(rc2.encryptFileForm(pattern(2100), &cipher));
    EXPECT_EQ(cipher, QByteArray("untouched"));

    // Nor is a file written: the failure is not a success with an empty file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("program"));
    QByteArray plain = pattern(100);
    int length = plain.size();
    EXPECT_FALSE(rc2.RC2_CBC_EncryptEx(raw(plain), length, out));
    EXPECT_EQ(length, 100);
    EXPECT_FALSE(QFile::exists(out));
}

// No buffer or a negative length is refused before anything is touched; a length of 0
// is nothing to do, except where a whole block is needed to decipher.
TEST(CryptRc2, bufferOperationsRefuseNoBufferAndNegativeLengths)
{
    CryptRc2 rc2;
    const struct {
        const char *name;
        std::function<bool(unsigned char *, int &)> run;
        bool emptyOk;
    } ops[] = {
        {"ECB encipher", [&](unsigned char *b, int &n) { return rc2.RC2_ECB_Encrypt(b, n); }, true},
        {"ECB decipher", [&](unsigned char *b, int &n) { return rc2.RC2_ECB_Decrypt(b, n); }, true},
        {"CFB encipher", [&](unsigned char *b, int &n) { return rc2.RC2_CFB_Encrypt(b, n); }, true},
        {"CFB decipher", [&](unsigned char *b, int &n) { return rc2.RC2_CFB_Decrypt(b, n); }, true},
        {"CBC encipher", [&](unsigned char *b, int &n) { return rc2.RC2_CBC_Encrypt(b, n); }, true},
        {"CBC decipher, padding checked",
         [&](unsigned char *b, int &n) {
             int pad = -1;
             return rc2.RC2_CBC_Decrypt(b, n, pad);
         },
         false},
        {"CBC decipher, padding kept",
         [&](unsigned char *b, int &n) {
             int pad = 0;
             return rc2.RC2_CBC_Decrypt(b, n, pad);
         },
         false},
    };
    for (const auto &op : ops) {
        SCOPED_TRACE(op.name);
        QByteArray buffer = pattern(24);
        int length = 16;
        EXPECT_FALSE(op.run(nullptr, length));
        length = -5; // not a whole block below nought either
        EXPECT_FALSE(op.run(raw(buffer), length));
        EXPECT_EQ(length, -5);
        length = 0;
        EXPECT_EQ(op.run(raw(buffer), length), op.emptyOk);
        EXPECT_EQ(length, 0);
        EXPECT_EQ(buffer, pattern(24));
    }
    EXPECT_FALSE(rc2.encryptFileForm(pattern(24), nullptr));
    EXPECT_FALSE(rc2.decryptFileForm(pattern(24), nullptr));
}

// Deciphering with the padding checked refuses a last block whose padding bytes do not
// all carry the padding's length, and leaves length and pad as they came.
TEST(CryptRc2, aPaddingWhoseBytesDisagreeIsRefused)
{
    CryptRc2 rc2;
    struct Case
    {
        const char *name;
        QByteArray block;
        bool taken;
        int length;
    };
    const Case cases[] = {
        {"three bytes of 3", QByteArray::fromHex("a1a2a3a4a5030303"), true, 5},
        {"a 3 before the last byte is another", QByteArray::fromHex("a1a2a3a4a5070303"), false, 8},
        {"a 3 behind a 2", QByteArray::fromHex("a1a2a3a4a5030203"), false, 8},
        {"a padding longer than the block", QByteArray::fromHex("0909090909090909"), false, 8},
        {"no padding byte", QByteArray::fromHex("a1a2a3a4a5a6a700"), false, 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Enciphering the block alone gives its own cipher block first; the padding block
        // that follows is left out so the block itself is what gets checked.
        QByteArray buffer = c.block + QByteArray(8, '\0');
        int length = 8;
        ASSERT_TRUE(rc2.RC2_CBC_Encrypt(raw(buffer), length));
        length = 8;
        int pad = -1;
        EXPECT_EQ(rc2.RC2_CBC_Decrypt(raw(buffer), length, pad), c.taken);
        EXPECT_EQ(length, c.length);
        EXPECT_EQ(pad, c.taken ? 3 : -1);
    }
}

TEST(CryptRc2, ecbLeavesTheTailAndCfbRoundTrips)
{
    CryptRc2 rc2;
    QByteArray buffer = pattern(12);
    int length = 12;
    ASSERT_TRUE(rc2.RC2_ECB_Encrypt(raw(buffer), length));
    EXPECT_NE(buffer.left(8), pattern(12).left(8));
    EXPECT_EQ(buffer.mid(8), pattern(12).mid(8));
    EXPECT_EQ(length, 12);

    for (int size : {0, 5, 8, 21}) {
        SCOPED_TRACE(size);
        QByteArray data = pattern(size);
        int n = size;
        ASSERT_TRUE(rc2.RC2_CFB_Encrypt(raw(data), n));
        if (size) {
            EXPECT_NE(data, pattern(size));
        }
        ASSERT_TRUE(rc2.RC2_CFB_Decrypt(raw(data), n));
        EXPECT_EQ(data, pattern(size));
    }
    // 64-bit feedback: the first block is the plaintext XOR the enciphered vector, the
    // same for two texts that share their first 8 bytes, then they differ.
    QByteArray a = pattern(16, 1), b = pattern(16, 1);
    b[12] = char(b[12] ^ 0x40);
    b[15] = char(b[15] ^ 0x01);
    int sixteen = 16;
    rc2.RC2_CFB_Encrypt(raw(a), sixteen);
    rc2.RC2_CFB_Encrypt(raw(b), sixteen);
    EXPECT_EQ(a.left(12), b.left(12));
    EXPECT_NE(a.mid(12), b.mid(12));
}

TEST(CryptRc2, swapHeadUsesRowModulo16AndUndoesItself)
{
    CryptRc2 rc2;
    QByteArray row1 = pattern(10), row17 = pattern(10), row2 = pattern(10);
    rc2.swap_head(raw(row1), 1);
    rc2.swap_head(raw(row17), 17);
    rc2.swap_head(raw(row2), 2);
    EXPECT_EQ(row1, row17);
    EXPECT_NE(row1, row2);
    EXPECT_EQ(row1.mid(8), pattern(10).mid(8));
    rc2.swap_head(raw(row1), 1);
    EXPECT_EQ(row1, pattern(10));

    // No buffer, a row below nought or a table of another size change nothing.
    rc2.swap_head(nullptr, 1);
    rc2.swap_head(raw(row1), -1);
    EXPECT_EQ(row1, pattern(10));
    CryptRc2Values values = CryptRc2Values::defaults();
    values.scrambleTable.chop(8);
    CryptRc2(values).swap_head(raw(row1), 15);
    EXPECT_EQ(row1, pattern(10));
}

TEST(CryptRc2, filesThroughReadFileToEncryptOrDecrypt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plainPath = dir.filePath("plain.bin");
    const QString cipherPath = dir.filePath("program.bin");
    const QString backPath = dir.filePath("program.bin_dn");
    QFile plain(plainPath);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write(pattern(5000));
    plain.close();

    CryptRc2 rc2;
    ASSERT_TRUE(rc2.ReadFileToEncryptOrDecrypt(plainPath, cipherPath, CryptRc2::ENCRYPT, CryptRc2::CBC));
    EXPECT_EQ(QFileInfo(cipherPath).size(), 4 * 1032 + 904 + 8);
    ASSERT_TRUE(rc2.ReadFileToEncryptOrDecrypt(cipherPath, backPath, CryptRc2::DECRYPT, CryptRc2::CBC));
    QFile back(backPath);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), pattern(5000));

    // Buffer-only modes, a missing input, a truncated file and an unwritable output.
    EXPECT_FALSE(rc2.ReadFileToEncryptOrDecrypt(cipherPath, dir.filePath("ecb"), CryptRc2::DECRYPT, CryptRc2::ECB));
    EXPECT_FALSE(rc2.ReadFileToEncryptOrDecrypt(cipherPath, dir.filePath("cfb"), CryptRc2::ENCRYPT, CryptRc2::CFB));
    EXPECT_FALSE(QFile::exists(dir.filePath("ecb")));
    EXPECT_FALSE(rc2.ReadFileToEncryptOrDecrypt(dir.filePath("missing"), backPath, CryptRc2::DECRYPT, CryptRc2::CBC));
    QFile cut(cipherPath);
    ASSERT_TRUE(cut.resize(4 * 1032 + 5));
    EXPECT_FALSE(rc2.ReadFileToEncryptOrDecrypt(cipherPath, dir.filePath("cut_dn"), CryptRc2::DECRYPT, CryptRc2::CBC));
    EXPECT_FALSE(QFile::exists(dir.filePath("cut_dn")));
    EXPECT_FALSE(rc2.ReadFileToEncryptOrDecrypt(plainPath, dir.filePath("no/such/dir/out"), CryptRc2::ENCRYPT, CryptRc2::CBC));
}

// A disk that takes no more bytes is a failure, although the file opened and its buffer
// took the bytes: nothing reached the file.
TEST(CryptRc2, aFullDiskIsNoWrittenFile)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString full = dir.filePath("full"); // a link, so that nothing removes the device itself
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), full));
    CryptRc2 rc2;
    QByteArray cipher;
    ASSERT_TRUE(rc2.encryptFileForm(pattern(100), &cipher));
    QByteArray plain = pattern(100);
    int length = plain.size();
    EXPECT_FALSE(rc2.RC2_CBC_EncryptEx(raw(plain), length, full));
    length = cipher.size();
    EXPECT_FALSE(rc2.RC2_CBC_DecryptEx(raw(cipher), length, full));
    EXPECT_EQ(length, cipher.size());
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/dev/full")));
}

namespace {

QStringList g_warnings;

void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

} // namespace

TEST(CryptRc2Values, settingsOverrideOnlyWellFormedValues)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const CryptRc2Values defaults = CryptRc2Values::defaults();
    // Each malformed value is named in one warning; a value left unset is none.
    qInstallMessageHandler(collectWarning);
    g_warnings.clear();
    {
        QSettings bad(dir.filePath("bad.ini"), QSettings::IniFormat);
        bad.setValue("UpgradeCipher/Key", "zz");
        bad.setValue("UpgradeCipher/CbcIv", QString(15, QLatin1Char('a')));
        bad.setValue("UpgradeCipher/CfbIv", QString(18, QLatin1Char('b')));
        bad.setValue("UpgradeCipher/ScrambleTable", QString(256, QLatin1Char('g')));
        bad.sync();
        const CryptRc2Values values = CryptRc2Values::fromSettings(bad);
        EXPECT_EQ(g_warnings.size(), 4) << g_warnings.join('\n').toStdString();
        g_warnings.clear();
        EXPECT_EQ(values.key, defaults.key);
        EXPECT_EQ(values.cbcIv, defaults.cbcIv);
        EXPECT_EQ(values.cfbIv, defaults.cfbIv);
        EXPECT_EQ(values.scrambleTable, defaults.scrambleTable);
    }
    {
        QSettings good(dir.filePath("good.ini"), QSettings::IniFormat);
        good.setValue("UpgradeCipher/Key", QString(32, QLatin1Char('1')));
        good.setValue("UpgradeCipher/ScrambleTable", QString(256, QLatin1Char('F')));
        good.sync();
        const CryptRc2Values values = CryptRc2Values::fromSettings(good);
        qInstallMessageHandler(nullptr);
        EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join('\n').toStdString();
        EXPECT_EQ(values.key, QByteArray(16, char(0x11)));
        EXPECT_EQ(values.scrambleTable, QByteArray(128, char(0xFF)));
        EXPECT_EQ(values.cbcIv, defaults.cbcIv);
        // A package enciphered with other values does not decipher with these.
        QByteArray cipher;
        ASSERT_TRUE(CryptRc2(values).encryptFileForm(pattern(100), &cipher));
        QByteArray plain;
        EXPECT_FALSE(CryptRc2(defaults).decryptFileForm(cipher, &plain) && plain == pattern(100));
    }
}
