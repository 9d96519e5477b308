/*
 * Points OpenSSL at a module folder that does not exist, then checks that three cipher calls each
 * return false and that together they log a single message naming the legacy provider.
 */
#include <zelkcryptrc2/cryptrc2.h>

#include <gtest/gtest.h>

#include <QStringList>

namespace {

QStringList g_messages;

void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

} // namespace

TEST(CryptRc2WithoutLegacyProvider, decipheringFailsWithOneClearLog)
{
    // Comes before any CryptRc2 exists, because OpenSSL looks this path up when a provider is
    // loaded.
    qputenv("OPENSSL_MODULES", "/nonexistent-openssl-modules");
    qInstallMessageHandler(capture);
    CryptRc2 rc2;
    QByteArray cipher(16, 'x');
    QByteArray plain;
    EXPECT_FALSE(rc2.decryptFileForm(cipher, &plain));
    EXPECT_FALSE(rc2.encryptFileForm(QByteArray("abc"), &cipher));
    QByteArray block(8, '\0');
    int length = 8;
    EXPECT_FALSE(rc2.RC2_ECB_Encrypt(reinterpret_cast<unsigned char *>(block.data()), length));
    qInstallMessageHandler(nullptr);
    EXPECT_EQ(g_messages.filter(QStringLiteral("legacy provider")).size(), 1) << g_messages.join('\n').toStdString();
}
