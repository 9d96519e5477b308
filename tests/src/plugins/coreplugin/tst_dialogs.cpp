// The panel lock dialogs (password check, unlock, keys, key picture, the main window's
// lock hook) and the device table dialog (rows from the equipment table, table contents,
// tooltips).
#include "devicetableinfodialog.h"
#include <shippedtheme.h>
#include "lockscreendialog.h"
#include "mainwindow.h"
#include "testoutput.h"

#include <coreplugin/propertypopupplaceholder.h>
#include <coreplugin/propertypopupsubwidget.h>

#include <coreplugin/icore.h>
#include <gulvar/commandmanager.h>
#include <tamsuproxyinterface/equipmentinfo.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QElapsedTimer>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace Core::Internal;
namespace ZW = Zelk::Widgets;

namespace {

// Writes the widget's current look as a PNG under the coreplugin test output. Only the success of
// the save is checked; the picture is not compared with a reference, so a changed look does not
// fail a test.
void savePicture(QWidget* widget, const char* name)
{
    EXPECT_TRUE(widget->grab().save(tiventest::testOutputFile(QStringLiteral("coreplugin"), QLatin1String(name) + ".png")));
}

// Gives each test a freshly shown lock dialog over a plain parent, with "unlockit" and "korvo"
// installed in a temporary settings file. The command manager's lock flag, the recorded boxes and
// the auto answer are reached through static or singleton calls and outlive a test, so SetUp sets
// them anew each time.
class LockDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        // Warning boxes are answered with Ok from code, since no user is there to close them.
        ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Ok); });
        ZW::testing::clearRecordedBoxes();
        ASSERT_TRUE(m_dir.isValid());
        m_system = new QSettings(m_dir.filePath("system.ini"), QSettings::IniFormat);
        // The passwords are stored and the settings handed to the plugin manager before any entry
        // is made, because without installed digests no entry unlocks.
        LockPrimaryScreenDialog::storeUnlockPasswords(m_system, QStringLiteral("unlockit"), QStringLiteral("korvo"));
        Zelk::ExtensionSystem::PluginManager::setGlobalSettings(m_system);
        m_parent.resize(800, 500);
        m_parent.show();
        m_dialog = new LockPrimaryScreenDialog(&m_parent);
        m_dialog->setFixedSize(800, 500);
        // With no delay, tests that make several entries in a row get each one checked. The delay
        // test sets its own value.
        m_dialog->setRetryDelay(0);
        // The flag has to be on before the entry, otherwise the later check that an unlock turned
        // it off would prove nothing.
        Gulvar::CommandManager::instance()->setLockPanel(true);
        m_dialog->show();
    }
    // Runs even when an assertion in SetUp failed; the pointers start as null, so deleting them is
    // then harmless. The dialog goes before its parent, which is a member and dies later, and the
    // manager lets go of the settings before they are deleted so that it keeps no dangling
    // pointer.
    void TearDown() override
    {
        delete m_dialog;
        ZW::testing::setAutoAnswer(nullptr);
        Zelk::ExtensionSystem::PluginManager::setGlobalSettings(nullptr);
        delete m_system;
    }
    // Replaces whatever the field holds and presses the button, so the entry takes the same path
    // as a user's click and not a direct call of the password check.
    void enter(const QString& text)
    {
        m_dialog->passwordEdit()->setText(text);
        m_dialog->lockButton()->click();
    }

    // Declared first, so it is built before the other members and destroyed after them. SetUp and
    // TearDown can therefore use the plugin manager throughout.
    Zelk::ExtensionSystem::PluginManager m_manager;
    // Removed together with its files when the fixture is destroyed, which is after TearDown has
    // deleted the settings object that writes into it.
    QTemporaryDir m_dir;
    QSettings* m_system = nullptr;
    QWidget m_parent;
    LockPrimaryScreenDialog* m_dialog = nullptr;
};

} // namespace

// The installed passwords unlock in any letter case and with surrounding blanks.
TEST_F(LockDialog, CorrectPasswordUnlocksInAnyCaseAndWithBlanks)
{
    // The second entry becomes "unlockit" once blanks and the tab are trimmed and the case is
    // folded; the third matches the other installed password.
    for (const QString& entry : {QStringLiteral("unlockit"), QStringLiteral("  UnLockIT \t"), QStringLiteral("KORVO")}) {
        SCOPED_TRACE(entry.toStdString());
        // The pass before this one unlocked and hid the dialog, so the lock is put back for each
        // entry.
        Gulvar::CommandManager::instance()->setLockPanel(true);
        m_dialog->show();
        ASSERT_TRUE(m_dialog->isVisible());
        enter(entry);
        EXPECT_FALSE(m_dialog->isVisible());
        EXPECT_FALSE(Gulvar::CommandManager::instance()->getLockPanel());
    }
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
}

// A refused entry must leave everything locked: exactly one warning, an empty field, the dialog
// still shown and the flag still set.
TEST_F(LockDialog, WrongOrEmptyEntryWarnsClearsAndStaysLocked)
{
    savePicture(m_dialog, "lockprimaryscreendialog");
    // Nothing at all, only blanks, one letter too many and one letter too few. The last two show
    // that neither a longer text beginning with a password nor the beginning of a password is
    // enough.
    for (const QString& entry : {QString(), QStringLiteral("   "), QStringLiteral("unlockitx"), QStringLiteral("korv")}) {
        SCOPED_TRACE(entry.toStdString());
        // Cleared in each pass, so that the count of one below belongs to this entry alone.
        ZW::testing::clearRecordedBoxes();
        enter(entry);
        // A fatal check, because first() must not be called on an empty list.
        ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
        EXPECT_EQ(ZW::testing::recordedBoxes().first().title, QStringLiteral("Remind"));
        EXPECT_EQ(ZW::testing::recordedBoxes().first().text, QStringLiteral("The password is wrong, please enter it again!"));
        EXPECT_TRUE(m_dialog->passwordEdit()->text().isEmpty());
        EXPECT_TRUE(m_dialog->isVisible());
        EXPECT_TRUE(Gulvar::CommandManager::instance()->getLockPanel());
    }
}

TEST_F(LockDialog, EnterChecksEscapeIsIgnored)
{
    m_dialog->passwordEdit()->setFocus();
    // A plain QDialog is rejected and hidden by Escape; the lock dialog has to swallow the key.
    QTest::keyClick(m_dialog, Qt::Key_Escape);
    EXPECT_TRUE(m_dialog->isVisible());
    QTest::keyClicks(m_dialog->passwordEdit(), QStringLiteral("wrong"));
    QTest::keyClick(m_dialog->passwordEdit(), Qt::Key_Return);
    EXPECT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_TRUE(m_dialog->isVisible());
    // keyClicks adds to the text already there. This entry works only because the refused one
    // cleared the field; otherwise the field would hold "wrongunlockit".
    QTest::keyClicks(m_dialog->passwordEdit(), QStringLiteral("unlockit"));
    QTest::keyClick(m_dialog->passwordEdit(), Qt::Key_Return);
    EXPECT_FALSE(m_dialog->isVisible());
}

// Closing the dialog any other way keeps the panel locked; after a wrong entry even the
// right one is not checked until a second has passed.
TEST_F(LockDialog, ClosingKeepsTheLockAndAWrongEntryDelaysTheNextTry)
{
    // close() sends a close event, which the dialog must refuse while the panel is locked.
    m_dialog->close();
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_TRUE(Gulvar::CommandManager::instance()->getLockPanel());

    // The delay is read at each try: an hour's delay keeps the try right after the wrong
    // entry unchecked however slowly the machine gets there, then the second applies.
    m_dialog->setRetryDelay(3600 * 1000);
    QElapsedTimer clock;
    // Started before the wrong entry, so the time measured at the unlock includes the whole delay
    // and the lower bound of 1000 ms below cannot fail through rounding at the start.
    clock.start();
    enter(QStringLiteral("wrong"));
    enter(QStringLiteral("unlockit"));
    EXPECT_TRUE(m_dialog->isVisible()) << "the try right after a wrong entry is not checked";
    m_dialog->setRetryDelay(1000);
    // The user tries again until the delay is over.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            // Called over and over while waiting. Tries made too early must not restart the delay,
            // or this quick polling would keep pushing the unlock away until the 30 seconds run
            // out.
            enter(QStringLiteral("unlockit"));
            return !m_dialog->isVisible();
        },
        30000));
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_FALSE(Gulvar::CommandManager::instance()->getLockPanel());
    // The one box belongs to the wrong entry. Right entries refused for coming too early raise no
    // warning.
    EXPECT_EQ(ZW::testing::recordedBoxes().size(), 1);
}

// Once unlocked, the same dialog shown again for a new lock is closed by a right entry only.
TEST_F(LockDialog, ADialogShownAgainAfterAnUnlockKeepsTheNewLockWhenClosed)
{
    enter(QStringLiteral("unlockit"));
    ASSERT_FALSE(m_dialog->isVisible());
    Gulvar::CommandManager::instance()->setLockPanel(true);
    m_dialog->show();
    // If the dialog still held its accepted state from the first unlock, this close would go
    // through and lift the new lock.
    m_dialog->close();
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_TRUE(Gulvar::CommandManager::instance()->getLockPanel());
}

TEST_F(LockDialog, HoverOverPasswordFrameSwitchesKeyPicture)
{
    const QImage normal = QIcon(QStringLiteral(":/darkstyle/icon_lock_key_normal.png")).pixmap(35, 35).toImage();
    const QImage focus = QIcon(QStringLiteral(":/darkstyle/icon_lock_key_focus.png")).pixmap(35, 35).toImage();
    // If the pictures could not be loaded, both images would be null and equal, and the
    // comparisons below would tell nothing apart.
    ASSERT_NE(normal, focus);
    // Renders the icon at the same 35 by 35 size as the two references, so that the images can be
    // compared by content.
    auto shown = [this] { return m_dialog->keyButton()->icon().pixmap(35, 35).toImage(); };
    EXPECT_EQ(shown(), normal);
    QEvent enterEvent(QEvent::Enter);
    // Sent straight to the frame, so the result does not depend on where the real mouse pointer
    // is.
    QApplication::sendEvent(m_dialog->passwordFrame(), &enterEvent);
    EXPECT_EQ(shown(), focus);
    QEvent leaveEvent(QEvent::Leave);
    QApplication::sendEvent(m_dialog->passwordFrame(), &leaveEvent);
    EXPECT_EQ(shown(), normal);
    // A click in the field lights the picture too, although the last event before it was a leave
    // that turned it off.
    QTest::mouseClick(m_dialog->passwordEdit(), Qt::LeftButton);
    EXPECT_EQ(shown(), focus);
}

// The field itself lights the key picture as the frame does; the key picture's own enter
// and leave (it lies inside the frame) change nothing.
TEST_F(LockDialog, OnlyTheFrameAndTheFieldSwitchTheKeyPicture)
{
    const QImage normal = QIcon(QStringLiteral(":/darkstyle/icon_lock_key_normal.png")).pixmap(35, 35).toImage();
    const QImage focus = QIcon(QStringLiteral(":/darkstyle/icon_lock_key_focus.png")).pixmap(35, 35).toImage();
    QWidget* const field = m_dialog->passwordEdit();
    QWidget* const key = m_dialog->keyButton();
    // The steps run in order on one dialog, and each expected look builds on the step before.
    // Leaving the key picture expects it lit because entering the field lit it; entering the key
    // picture expects it unlit because leaving the field put it out.
    const struct
    {
        const char* what;
        QWidget* target;
        QEvent::Type type;
        bool lit;
    } steps[] = {
        {"entering the field", field, QEvent::Enter, true},
        {"leaving the key picture", key, QEvent::Leave, true},
        {"leaving the field", field, QEvent::Leave, false},
        {"entering the key picture", key, QEvent::Enter, false},
        {"entering the frame", m_dialog->passwordFrame(), QEvent::Enter, true},
    };
    for (const auto& step : steps) {
        QEvent event(step.type);
        QApplication::sendEvent(step.target, &event);
        EXPECT_EQ(m_dialog->keyButton()->icon().pixmap(35, 35).toImage(), step.lit ? focus : normal) << step.what;
    }
}

// Passwords set by the installation replace the defaults and are kept only as digests.
TEST(LockPasswords, StoredAsSaltedDigests)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings settings(dir.filePath("system.ini"), QSettings::IniFormat);
    // Nothing is built in: without installed digests no entry unlocks.
    EXPECT_FALSE(LockPrimaryScreenDialog::hasUnlockDigests(&settings));
    EXPECT_FALSE(LockPrimaryScreenDialog::isUnlockPassword(QStringLiteral("unlockit"), &settings));
    // Null settings count as having no password installed.
    EXPECT_FALSE(LockPrimaryScreenDialog::isUnlockPassword(QStringLiteral("unlockit"), nullptr));
    EXPECT_FALSE(LockPrimaryScreenDialog::isUnlockPassword(QString(), &settings));

    LockPrimaryScreenDialog::storeUnlockPasswords(&settings, QStringLiteral("abcdefgh"), QStringLiteral("Vwxyz"));
    // Forces the values to disk, as the file itself is read next.
    settings.sync();
    QFile file(dir.filePath("system.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Lower-cased so that the searches find a plain password in whatever case it might have been
    // written.
    const QByteArray stored = file.readAll().toLower();
    EXPECT_FALSE(stored.contains("abcdefgh"));
    EXPECT_FALSE(stored.contains("vwxyz"));

    // Stored in lower case and entered in upper case, while the next password is stored with a
    // capital and entered without. Both must match, so case is folded when storing as well as when
    // checking.
    EXPECT_TRUE(LockPrimaryScreenDialog::isUnlockPassword(QStringLiteral("ABCDEFGH"), &settings));
    EXPECT_TRUE(LockPrimaryScreenDialog::isUnlockPassword(QStringLiteral("vwxyz"), &settings));
    EXPECT_FALSE(LockPrimaryScreenDialog::isUnlockPassword(QStringLiteral("unlockit"), &settings));
    EXPECT_FALSE(LockPrimaryScreenDialog::isUnlockPassword(QString(), &settings));

    // A second provisioning picks a new salt: equal passwords give different digests.
    QSettings other(dir.filePath("other.ini"), QSettings::IniFormat);
    LockPrimaryScreenDialog::storeUnlockPasswords(&other, QStringLiteral("abcdefgh"), QStringLiteral("vwxyz"));
    // Both values come from the same password "abcdefgh", so only the salt can make them differ.
    EXPECT_NE(other.value("LockScreen/UnlockDigest1"), settings.value("LockScreen/UnlockDigest1"));

    // Each digest carries its own salt; the older form with a shared salt still reads.
    const QString line = QString::fromLatin1(LockPrimaryScreenDialog::digestLine(QStringLiteral(" SecretPW ")));
    // The line holds 32 characters of salt, one separator and 64 characters of digest, 97 in all.
    // The digest therefore starts at position 33.
    ASSERT_EQ(line.size(), 32 + 1 + 64);
    const QString salt = line.left(32);
    // The digest is computed here from the already trimmed and lower-cased "secretpw", which shows
    // that digestLine brings " SecretPW " to that form first. The salt goes in as its text
    // characters.
    EXPECT_EQ(line.mid(33), QString::fromLatin1(LockPrimaryScreenDialog::unlockDigest(salt.toLatin1(), "secretpw")));
    QSettings shared(dir.filePath("shared.ini"), QSettings::IniFormat);
    shared.setValue("LockScreen/Salt", salt);
    // In the shared form the digest stands alone, without salt or separator. Only the second entry
    // is set, so a missing first one must not stop the check.
    shared.setValue("LockScreen/UnlockDigest2", line.mid(33));
    EXPECT_TRUE(LockPrimaryScreenDialog::isUnlockPassword(QStringLiteral("SECRETPW"), &shared));
}

TEST(LockAuxiliaryDialog, ShowsTheMainScreenHint)
{
    LockAuxiliaryScreenDialog dialog;
    dialog.show();
    // An empty widget would give an empty picture that cannot be saved, so a size is set for the
    // picture below.
    if (dialog.size().isEmpty())  // no auxiliary screen here
        dialog.setFixedSize(640, 400);
    EXPECT_EQ(dialog.messageLabel()->text(),
              QStringLiteral("Please enter the correct password into the system on the main screen."));
    EXPECT_EQ(dialog.pos(), QPoint(0, 0));
    savePicture(&dialog, "lockauxiliaryscreendialog");
}

// A console panel lock shows the window's lock dialog once, on the main screen alone, and
// reuses it.
TEST(LockHook, ConsoleLockShowsTheDialogOnce)
{
    Zelk::ExtensionSystem::PluginManager manager;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings settings(dir.filePath("user.ini"), QSettings::IniFormat);
    // User and system settings are both in place before the window is created and initialised, and
    // are taken away again only after it is deleted.
    Zelk::ExtensionSystem::PluginManager::setSettings(&settings);
    QSettings system(dir.filePath("system.ini"), QSettings::IniFormat);
    LockPrimaryScreenDialog::storeUnlockPasswords(&system, QStringLiteral("unlockit"), QStringLiteral("korvo"));
    Zelk::ExtensionSystem::PluginManager::setGlobalSettings(&system);
    auto* window = new MainWindow;
    ASSERT_TRUE(window->init(nullptr));
    window->show();
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    // Emitted directly in place of a real console. An unlock with no dialog open must not create
    // one; the dialog comes with the first lock.
    emit console->signalScreenLocked(false);
    EXPECT_EQ(window->lockDialog(), nullptr);
    emit console->signalScreenLocked(true);
    LockPrimaryScreenDialog* dialog = window->lockDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    // The desktop is not extended over a second screen: no second screen's dialog.
    EXPECT_EQ(dialog->auxiliaryDialog(), nullptr);
    emit console->signalScreenLocked(true);
    // The same pointer shows that a repeated lock neither replaces the open dialog nor stacks a
    // second one on it.
    EXPECT_EQ(window->lockDialog(), dialog);
    // The lock is remembered for the next start until it is lifted.
    EXPECT_TRUE(settings.value("lockpanel").toBool());
    dialog->passwordEdit()->setText(QStringLiteral("unlockit"));
    dialog->lockButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(console->getLockPanel());
    // The unlock went through the dialog only, so this shows that lifting the lock there also
    // updates the stored value.
    EXPECT_FALSE(settings.value("lockpanel").toBool()) << "the next start would be locked";
    delete window;
    Zelk::ExtensionSystem::PluginManager::setSettings(nullptr);
    Zelk::ExtensionSystem::PluginManager::setGlobalSettings(nullptr);
}

// Without an installed unlock password the panel is not locked, and the request says why.
TEST(LockHook, WithoutAnInstalledPasswordThePanelIsNotLocked)
{
    Zelk::ExtensionSystem::PluginManager manager;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings settings(dir.filePath("user.ini"), QSettings::IniFormat);
    QSettings system(dir.filePath("system.ini"), QSettings::IniFormat);
    Zelk::ExtensionSystem::PluginManager::setSettings(&settings);
    Zelk::ExtensionSystem::PluginManager::setGlobalSettings(&system);
    auto* window = new MainWindow;
    ASSERT_TRUE(window->init(nullptr));
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    // Switched on first, so that finding it off below shows the refused request reset it.
    console->setLockPanel(true);
    emit console->signalScreenLocked(true);
    EXPECT_EQ(window->lockDialog(), nullptr);
    EXPECT_FALSE(console->getLockPanel());
    // A value that was never written reads as false too, so this holds whether the key is absent
    // or stored as false.
    EXPECT_FALSE(settings.value("lockpanel").toBool());
    EXPECT_EQ(Core::ICore::statusBar()->currentMessage(), "The panel cannot be locked: no unlock password is installed.");
    delete window;
    Zelk::ExtensionSystem::PluginManager::setSettings(nullptr);
    Zelk::ExtensionSystem::PluginManager::setGlobalSettings(nullptr);
}

// ---- Property pop-up ----

// A page lending only its content: the pop-up shows no navigation column for it.
TEST(PropertyPopup, withoutADeviceOrANavigationTheTitleIsEmptyAndTheNavigationHidden)
{
    tiventest::useShippedTheme();
    Core::PropertyPopupPlaceHolder frame(false, nullptr);
    Core::EmptyPropertyPopupSubWidget page;
    EXPECT_TRUE(page.propertyPopupTitle().isEmpty());
    frame.resize(600, 400);
    frame.fireCurrentModeChanged(nullptr, nullptr);
    frame.show();
    auto* navigation = frame.findChild<QWidget*>(QStringLiteral("PropertyPopupNavigation"));
    ASSERT_NE(navigation, nullptr);
    // Checked after the frame is shown, because a child of a hidden parent is never visible and
    // the check would pass for any page.
    EXPECT_FALSE(navigation->isVisible());
    EXPECT_FALSE(navigation->property("NavigationHolder").toBool());
    savePicture(&frame, "propertypopup_empty");
}

// ---- Device table ----

namespace {

// Builds a table entry with just the fields these tests need; each number in members becomes one
// cascaded device with that module code.
EquipmentInfo record(const QString& key, const QString& port, int status, std::initializer_list<int> members)
{
    EquipmentInfo info;
    info.m_strDeviceKey = key;
    info.m_strLinkPortDesc = port;
    info.m_nDeviceLinkStatus = status;
    for (int type : members) {
        EquipmentInfo member;
        // The field has 16 signed bits: 0xfff0 is kept as -16, and turning it back into text has
        // to give "fff0" again.
        member.m_moduleID = qint16(type);
        info.m_cascadeList.push_back(member);
    }
    return info;
}

} // namespace

TEST(DeviceTable, RowsFromTheEquipmentTable)
{
    // QMap is walked in key order, so "c" is met after "a" and its COM3 row replaces the earlier
    // one.
    QMap<QString, EquipmentInfo> table;
    table.insert("a", record("a", "COM3", 2, {0x1a2, 0x0f}));
    table.insert("b", record("b", "192.168.0.10", 1, {}));
    table.insert("c", record("c", "COM3", 7, {0x0ab}));     // same port as "a", later: wins
    table.insert("d", record("", "USB1", 2, {1}));          // no device key: skipped
    table.insert("e", record("e", "", 2, {1}));             // no port: skipped
    table.insert("f", record("f", "USB2", -1, {0xfff0}));   // code above 0x7fff stays positive

    DeviceListUI::Map_UIDeviceInfo map;
    DeviceTableInfoDialog::fillMapUIDeviceInfo(table, map);
    // The result is keyed and sorted by port text: digits come before letters, and "C" before "U".
    ASSERT_EQ(map.keys(), QStringList({"192.168.0.10", "COM3", "USB2"}));
    EXPECT_EQ(map["COM3"].strEquipType, "ab");
    EXPECT_EQ(map["COM3"].listDevice.size(), 1);
    // The record's status was 7. Status 1 and 2 are taken over as they are, while 7 here and -1
    // for USB2 end up as 0.
    EXPECT_EQ(map["COM3"].nLinkStatus, 0);
    EXPECT_EQ(map["192.168.0.10"].strEquipType, "");
    EXPECT_EQ(map["192.168.0.10"].listDevice.size(), 0);
    EXPECT_EQ(map["192.168.0.10"].nLinkStatus, 1);
    EXPECT_EQ(map["USB2"].strEquipType, "fff0");
    EXPECT_EQ(map["USB2"].nLinkStatus, 0);

    map.clear();
    table.remove("c");
    DeviceTableInfoDialog::fillMapUIDeviceInfo(table, map);
    // With "c" gone, COM3 comes from "a", whose codes are 0x1a2 and 0x0f. The type shown is the
    // last one, in hex without leading zeros, while the count of 2 covers both.
    EXPECT_EQ(map["COM3"].strEquipType, "f");
    EXPECT_EQ(map["COM3"].listDevice.size(), 2);
    EXPECT_EQ(map["COM3"].nLinkStatus, 2);
}

TEST(DeviceTable, TableShowsEachRowWithItsOwnStatus)
{
    tiventest::useShippedTheme();
    DeviceTableInfoDialog dialog;
    EXPECT_EQ(dialog.size(), QSize(580, 360));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_TRUE(dialog.serverButton()->text().startsWith("Server "));
    QStandardItemModel* model = dialog.model();
    ASSERT_EQ(model->columnCount(), 6);
    EXPECT_EQ(model->horizontalHeaderItem(2)->text(), "EquipType");

    DeviceListUI::Map_UIDeviceInfo map;
    map.insert("COM3", {"1a2", 2, {"1a2", "1a2"}});
    map.insert("192.168.0.10", {"", 0, {}});
    dialog.slot_updateDeviceTableWidget(map, false);
    ASSERT_EQ(model->rowCount(), 2);
    // Rows follow the map's key order and not the order of insertion, so the address added second
    // is row 0.
    EXPECT_EQ(model->item(0, 1)->text(), "192.168.0.10");
    EXPECT_EQ(model->item(0, 2)->text(), "");
    EXPECT_EQ(model->item(0, 3)->text(), "0");
    EXPECT_EQ(model->item(0, 4)->text(), "Connecting");
    // The number column shows the length of the device list, here two entries, and not the status,
    // which also happens to be 2.
    EXPECT_EQ(model->item(1, 3)->text(), "2");
    EXPECT_EQ(model->item(1, 4)->text(), "Complete");
    auto* button = qobject_cast<QPushButton*>(dialog.tableView()->indexWidget(model->index(1, 5)));
    ASSERT_NE(button, nullptr);
    // The button carries its link and row as properties, so both have to match the row it sits in.
    EXPECT_EQ(button->property("devicekey").toString(), "COM3");
    EXPECT_EQ(button->property("rowIndex").toInt(), 1);
    EXPECT_NE(qobject_cast<QLabel*>(dialog.tableView()->indexWidget(model->index(0, 0))), nullptr);
    EXPECT_EQ(dialog.tableView()->columnWidth(1), 138);

    dialog.show();
    // Checked after show(), since before it no button of the dialog would count as visible.
    EXPECT_FALSE(dialog.okButton()->isVisible());
    EXPECT_FALSE(dialog.cancelButton()->isVisible());
    savePicture(&dialog, "devicetableinfodialog");

    // With true as the second argument the empty map does not clear the table: both rows stay, and
    // row 0 goes from "Connecting" to "Complete".
    dialog.slot_updateDeviceTableWidget({}, true);
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->item(0, 4)->text(), "Complete");
}

TEST(DeviceTable, TooltipOnlyForTextColumns)
{
    DeviceTableInfoDialog dialog;
    DeviceListUI::Map_UIDeviceInfo map;
    map.insert("COM3", {"1a2", 2, {"1a2"}});
    dialog.slot_updateDeviceTableWidget(map, false);
    dialog.show();
    // Columns 1 to 4 show their text; the picture and button columns hide any tooltip.
    const struct
    {
        int column;
        const char* tip;
    } cases[] = {{0, nullptr}, {1, "COM3"}, {2, "1a2"}, {3, "1"}, {4, "Complete"}, {5, nullptr}};
    for (const auto& c : cases) {
        // Brings up the tooltip of column 2 first, so that columns 0 and 5 have one to hide.
        dialog.slot_tableWidgetEntered(dialog.model()->index(0, 2));
        dialog.slot_tableWidgetEntered(dialog.model()->index(0, c.column));
        if (c.tip) {
            EXPECT_TRUE(QToolTip::isVisible()) << c.column;
            EXPECT_EQ(QToolTip::text(), c.tip) << c.column;
        } else {
            // Qt may hide a tooltip a moment after being asked, so the test waits instead of
            // checking at once.
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000)) << c.column;
        }
    }
}

// A Reconnect press asks for its link and shows the server's list again (none here, as no
// server runs); a button without a link, or a call that no button sent, changes nothing.
TEST(DeviceTable, ReconnectRefreshesOnlyForAButtonWithALink)
{
    tiventest::useShippedTheme();
    for (const char* key : {"", "COM3"}) {
        DeviceTableInfoDialog dialog;
        DeviceListUI::Map_UIDeviceInfo map;
        map.insert(key, {"1a2", 2, {"1a2"}});
        dialog.slot_updateDeviceTableWidget(map, false);
        // Called directly and not through a signal, so the slot has no sender; the row count below
        // must still be 1.
        dialog.slot_OnBtnClicked();
        ASSERT_EQ(dialog.model()->rowCount(), 1) << key;
        auto* button = qobject_cast<QPushButton*>(dialog.tableView()->indexWidget(dialog.model()->index(0, 5)));
        ASSERT_NE(button, nullptr) << key;
        button->click();
        // For "COM3" the press replaces the table with the server's empty list, leaving 0 rows.
        // For the empty key nothing is asked for and the row stays.
        EXPECT_EQ(dialog.model()->rowCount(), *key ? 0 : 1) << key;
    }
}
