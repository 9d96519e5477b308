// The panel lock's password handling beyond the plain check: the entry is never shown,
// logged or written anywhere, and the stored digests are read as an installation may
// write them (either slot alone, any hex case, blanks around the value).
#include "lockscreendialog.h"

#include <gulvar/commandmanager.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Core::Internal;
namespace ZW = Zelk::Widgets;

namespace {

QStringList g_messages;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

// Every message written while it lives, whatever its level.
class MessageRecorder
{
public:
    MessageRecorder() : m_previous(qInstallMessageHandler(recordMessage)) { g_messages.clear(); }
    ~MessageRecorder() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous;
};

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toLower() : QByteArray();
}

} // namespace

// The typed password shows as bullets and goes to no message and no settings file, be it
// wrong or right.
TEST(LockPasswordEntry, IsNeitherShownNorLoggedNorStored)
{
    Zelk::ExtensionSystem::PluginManager manager;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString systemPath = dir.filePath("system.ini");
    const QString userPath = dir.filePath("user.ini");
    QSettings system(systemPath, QSettings::IniFormat);
    QSettings user(userPath, QSettings::IniFormat);
    LockPrimaryScreenDialog::storeUnlockPasswords(&system, QStringLiteral("unlockit"), QStringLiteral("korvo"));
    Zelk::ExtensionSystem::PluginManager::setGlobalSettings(&system);
    Zelk::ExtensionSystem::PluginManager::setSettings(&user);
    ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Ok); });
    ZW::testing::clearRecordedBoxes();

    {
        MessageRecorder recorder;
        QWidget parent;
        parent.resize(400, 300);
        parent.show();
        auto* dialog = new LockPrimaryScreenDialog(&parent);
        dialog->setRetryDelay(0);
        Gulvar::CommandManager::instance()->setLockPanel(true);
        dialog->show();
        QLineEdit* edit = dialog->passwordEdit();
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);

        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("wrongpass"));
        EXPECT_FALSE(edit->displayText().contains(QStringLiteral("wrongpass")));
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
        EXPECT_FALSE(ZW::testing::recordedBoxes().first().text.contains(QStringLiteral("wrongpass")));

        QTest::keyClicks(edit, QStringLiteral("unlockit"));
        EXPECT_FALSE(edit->displayText().contains(QStringLiteral("unlockit")));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(Gulvar::CommandManager::instance()->getLockPanel());
        delete dialog;

        for (const QString& message : qAsConst(g_messages)) {
            EXPECT_FALSE(message.contains(QStringLiteral("wrongpass"), Qt::CaseInsensitive)) << message.toStdString();
            EXPECT_FALSE(message.contains(QStringLiteral("unlockit"), Qt::CaseInsensitive)) << message.toStdString();
        }
    }
    system.sync();
    user.sync();
    for (const QString& path : {systemPath, userPath}) {
        const QByteArray stored = fileContents(path);
        EXPECT_FALSE(stored.contains("wrongpass")) << path.toStdString();
        EXPECT_FALSE(stored.contains("unlockit")) << path.toStdString();
    }

    ZW::testing::setAutoAnswer(nullptr);
    Zelk::ExtensionSystem::PluginManager::setSettings(nullptr);
    Zelk::ExtensionSystem::PluginManager::setGlobalSettings(nullptr);
}

// A digest line as an installation may write it by hand: in either slot alone, in upper-
// case hexadecimal, with blanks around it, with nothing before its colon (no salt). A
// line cut short or with another salt unlocks nothing and does not count as installed.
TEST(LockStoredDigests, AreReadAsAnInstallationWritesThem)
{
    const QByteArray line = LockPrimaryScreenDialog::digestLine(QStringLiteral("secretpw"));
    ASSERT_EQ(line.size(), 32 + 1 + 64);
    QByteArray otherSalt = line;
    otherSalt[0] = otherSalt[0] == '0' ? '1' : '0';
    const struct
    {
        const char* what;
        const char* key;
        QString value;
        bool installed;
        bool unlocks;
    } cases[] = {
        {"first slot", "LockScreen/UnlockDigest1", QString::fromLatin1(line), true, true},
        {"second slot alone", "LockScreen/UnlockDigest2", QString::fromLatin1(line), true, true},
        {"upper-case hex", "LockScreen/UnlockDigest1", QString::fromLatin1(line.toUpper()), true, true},
        {"blanks around", "LockScreen/UnlockDigest2", QStringLiteral("  ") + QString::fromLatin1(line) + QStringLiteral(" "), true, true},
        {"cut short", "LockScreen/UnlockDigest1", QString::fromLatin1(line.left(line.size() - 1)), false, false},
        {"another salt", "LockScreen/UnlockDigest2", QString::fromLatin1(otherSalt), true, false},
        {"empty salt", "LockScreen/UnlockDigest1",
         QLatin1Char(':') + QString::fromLatin1(LockPrimaryScreenDialog::unlockDigest(QByteArray(), "secretpw")), true,
         true},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSettings settings(dir.filePath(QStringLiteral("s%1.ini").arg(n++)), QSettings::IniFormat);
        settings.setValue(QLatin1String(c.key), c.value);
        EXPECT_EQ(LockPrimaryScreenDialog::hasUnlockDigests(&settings), c.installed);
        EXPECT_EQ(LockPrimaryScreenDialog::isUnlockPassword(QStringLiteral("SecretPW"), &settings), c.unlocks);
        EXPECT_FALSE(LockPrimaryScreenDialog::isUnlockPassword(QStringLiteral("secretp"), &settings));
    }

    // The older form: a bare digest with the salt kept apart, in upper case.
    QSettings shared(dir.filePath("shared.ini"), QSettings::IniFormat);
    shared.setValue("LockScreen/Salt", QString::fromLatin1(line.left(32).toUpper()));
    shared.setValue("LockScreen/UnlockDigest1", QString::fromLatin1(line.mid(33).toUpper()));
    EXPECT_TRUE(LockPrimaryScreenDialog::hasUnlockDigests(&shared));
    EXPECT_TRUE(LockPrimaryScreenDialog::isUnlockPassword(QStringLiteral("secretpw"), &shared));
    // Provisioning anew drops the shared salt: the new lines carry their own.
    LockPrimaryScreenDialog::storeUnlockPasswords(&shared, QStringLiteral("abcdefgh"), QStringLiteral("vwxyz"));
    EXPECT_FALSE(shared.contains("LockScreen/Salt"));
    EXPECT_TRUE(LockPrimaryScreenDialog::isUnlockPassword(QStringLiteral("vwxyz"), &shared));
    EXPECT_FALSE(LockPrimaryScreenDialog::isUnlockPassword(QStringLiteral("secretpw"), &shared));
}
