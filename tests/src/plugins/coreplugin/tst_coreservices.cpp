// The core services in process: folders, the remembered device, the status-bar colours,
// the signals through which the waiting dialog and operator state travel, the screens,
// the progress texts, the plug-in manager's hooks and what is left once the window is gone.
#include "mainwindow.h"

#include <coreplugin/icore.h>

#include <control/controlstruct.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QScreen>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using Core::ICore;
using Zelk::ExtensionSystem::PluginManager;

namespace {

// User and system settings in a temporary folder and a main window, which makes the
// services object.
class CoreServices : public ::testing::Test
{
protected:
    // gtest makes a fresh fixture for each test, so this runs before every body. Both settings
    // objects are handed to the plug-in manager before the window is built and initialised, so the
    // window starts with the temporary settings. A failed ASSERT here skips the test body, but
    // TearDown still runs; the null defaults of the pointers keep its deletes harmless.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_user = new QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat);
        m_system = new QSettings(m_dir.filePath("system.ini"), QSettings::IniFormat);
        PluginManager::setSettings(m_user);
        PluginManager::setGlobalSettings(m_system);
        // Message boxes get Ok at once. With nobody at the keyboard, a modal box would otherwise
        // hold up the run.
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return int(QMessageBox::Ok); });
        m_window = new Core::Internal::MainWindow;
        ASSERT_TRUE(m_window->init(nullptr));
    }
    // The order matters: the window goes first, while its settings still exist, and the manager's
    // pointers are cleared before the settings objects are deleted, so it is never left holding a
    // dangling pointer.
    void TearDown() override
    {
        delete m_window;
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        PluginManager::setSettings(nullptr);
        PluginManager::setGlobalSettings(nullptr);
        delete m_user;
        delete m_system;
    }
    // The expected user folder lies beside user.ini in the temporary folder. This only composes
    // the name and creates nothing, so tests can use it to check whether the services made the
    // folder.
    QString user() const { return m_dir.path() + "/Tiven"; }

    // Members are destroyed in reverse order, so the manager outlives the temporary folder. The
    // raw pointers below are released in TearDown, before either of them goes.
    PluginManager m_manager;
    QTemporaryDir m_dir;
    QSettings* m_user = nullptr;
    QSettings* m_system = nullptr;
    Core::Internal::MainWindow* m_window = nullptr;
};

} // namespace

TEST_F(CoreServices, installationAndUserFolders)
{
    // The share folder is a sibling of the one holding the executable: /opt/x/bin gives
    // /opt/x/share. cleanPath resolves the "..", which is needed because the paths are compared as
    // text.
    const QString share = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share");
    // The services are called while this table is being filled, so all the paths have been asked
    // for before the first comparison, and the folder check after the loop sees the result of
    // those calls.
    const struct
    {
        const char* name;
        QString path;
        QString expected;
    } cases[] = {
        {"documentation", ICore::documentationPath(), share + "/doc"},
        {"libexec", ICore::libexecPath(), QDir::cleanPath(QCoreApplication::applicationDirPath())},
        {"config", ICore::configResourcePath(), share + "/config"},
        {"templates", ICore::templatesResourcePath(), share + "/templates"},
        {"EDID templates", ICore::EDIDTemplatesResourcePath(), share + "/templates/edid"},
        {"alpha maps", ICore::alphaMapTemplatesResourcePath(), share + "/templates/alphamap"},
        {"user templates", ICore::userTemplatesResourcePath(), user() + "/templates"},
        {"user EDID", ICore::userEDIDTemplatesResourcePath(), user() + "/templates/edid"},
        {"online devices", ICore::onlineDeviceConfigFilePath(), user() + "/DevicesOfOnline"},
        {"extract", ICore::ExtractJsonPath(), user() + "/Extract"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.path, c.expected) << c.name;
    EXPECT_TRUE(QFileInfo(user()).isDir()) << "the user folder is made on demand";

    // One EDID folder per connector type, the number right after "edid", made on demand.
    const QString edid3 = ICore::userEDIDTemplatesResourcePath(3);
    EXPECT_EQ(edid3, user() + "/templates/edid3");
    // isDir is false for a missing path as well as for a plain file, so this shows that asking for
    // the path created the folder.
    EXPECT_TRUE(QFileInfo(edid3).isDir());
}

// A user folder that cannot be made is still named (with a warning); an EDID folder that
// cannot be made gives a null path.
TEST_F(CoreServices, foldersThatCannotBeMade)
{
    // A plain file takes the name the folder needs, so creating the folder must fail. Nothing may
    // have made the folder before this point, or opening the file would fail and the ASSERT would
    // end the test.
    QFile blocker(user());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(ICore::userResourcePath(), user());
    // isNull is stricter than isEmpty: a path that is merely empty, but not null, would fail here.
    EXPECT_TRUE(ICore::userEDIDTemplatesResourcePath(7).isNull());
}

TEST_F(CoreServices, theLastActivatedDeviceIsFoundByItsExactAddress)
{
    // A missing setting reads as an empty string, which could compare equal to the address of a
    // device that has none. Such a device is listed here to rule out that match.
    auto unnamed = std::make_shared<Model::Device>();
    Model::DeviceList::instance()->append(unnamed);
    EXPECT_TRUE(ICore::lastActivatedDevice().expired()) << "nothing stored matches no device, not even one without address";
    // The device list is one shared instance that outlives the fixture, so each device added here
    // is taken out again before the test ends.
    Model::DeviceList::instance()->remove(unnamed);
    auto device = std::make_shared<Model::Device>();
    device->setIPAddress(QStringLiteral("192.168.0.10"));
    ICore::setLastActivatedDevice(device);
    EXPECT_EQ(m_user->value("Devices/lastDeivceIP").toString(), "192.168.0.10");
    // The result is a weak pointer. The local variable still keeps the device alive, so an expired
    // result means that the lookup found nothing, not that the device was freed.
    EXPECT_TRUE(ICore::lastActivatedDevice().expired()) << "not in the device list";

    // This device is listed ahead of the wanted one and its address differs only in the last
    // digit, so a lookup that returned the first entry would be caught.
    auto other = std::make_shared<Model::Device>();
    other->setIPAddress(QStringLiteral("192.168.0.11"));
    Model::DeviceList::instance()->append(other);
    Model::DeviceList::instance()->append(device);
    EXPECT_EQ(ICore::lastActivatedDevice().lock(), device);

    m_user->setValue("Devices/lastDeivceIP", "192.168.0.1");
    EXPECT_TRUE(ICore::lastActivatedDevice().expired()) << "a prefix is no match";

    // A null device empties the stored address but keeps the key, and the lookup must then answer
    // as it does when nothing was ever stored.
    ICore::setLastActivatedDevice(nullptr);
    EXPECT_TRUE(m_user->contains("Devices/lastDeivceIP"));
    EXPECT_TRUE(m_user->value("Devices/lastDeivceIP").toString().isEmpty());
    EXPECT_TRUE(ICore::lastActivatedDevice().expired());
    Model::DeviceList::instance()->remove(device);
    Model::DeviceList::instance()->remove(other);
}

TEST_F(CoreServices, statusBarMessagesInTheirColours)
{
    QStatusBar* bar = ICore::statusBar();
    ASSERT_NE(bar, nullptr);
    const struct
    {
        void (*show)(const QString&, int);
        const char* text;
        QColor colour;
    } cases[] = {
        {&ICore::showNormalStatusBarMsg, "ready", Qt::white},
        {&ICore::showWarningStatusBarMsg, "careful", Qt::yellow},
        {&ICore::showErrorStatusBarMsg, "broken", Qt::red},
    };
    for (const auto& c : cases) {
        // A time of 0 keeps the message until another replaces it, so the checks below can't lose
        // it to a timer.
        c.show(QString::fromLatin1(c.text), 0);
        EXPECT_EQ(bar->currentMessage(), c.text);
        // A palette holds a separate colour for each group. Setting only the active one would let
        // the text change colour as soon as the window lost the focus.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            EXPECT_EQ(bar->palette().color(group, QPalette::WindowText), c.colour) << c.text << " " << group;
        EXPECT_TRUE(bar->autoFillBackground());
    }
}

TEST_F(CoreServices, waitingDialogOperatorAndMouseEffectTravelAsSignals)
{
    // The spy keeps signal arguments as QVariant, so the enum has to be known to the meta-type
    // system before the operator signal is recorded.
    qRegisterMetaType<ICore::OperatorDeviceType>();
    ICore* core = ICore::instance();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(ICore::mainWindow(), m_window);
    QSignalSpy shown(core, &ICore::waitingDialogShowed);
    QSignalSpy blank(core, &ICore::blankWaitingDialogShowed);
    QSignalSpy hidden(core, &ICore::waitingDialogHided);
    QSignalSpy operatorChanged(core, &ICore::signal_OperatorChanged);
    QSignalSpy mouse(core, &ICore::mouseEffectChanged);

    QWidget parent;
    ICore::showWaitingDialog(QStringLiteral("Reading"), &parent);
    ICore::showBlankWaitingDialog(QStringLiteral("Saving"), 250, &parent);
    ICore::hideWaitingDialog();
    // The count is asserted before at(0) is used, because indexing an empty list would abort the
    // whole run instead of failing one test.
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), "Reading");
    EXPECT_EQ(shown.at(0).at(1).value<QWidget*>(), &parent);
    ASSERT_EQ(blank.count(), 1);
    EXPECT_EQ(blank.at(0).at(0).toString(), "Saving");
    EXPECT_EQ(blank.at(0).at(1).toInt(), 250);
    EXPECT_EQ(blank.at(0).at(2).value<QWidget*>(), &parent);
    EXPECT_EQ(hidden.count(), 1);

    EXPECT_EQ(core->operatorDeviceType(), ICore::NoOperation);
    // The static call announces the change by signal, and the window answers by storing type and
    // content in the services object. The checks run without an event loop in between, so this
    // round trip must be complete when the call returns.
    ICore::setOperatorType(ICore::ExportOperation, QStringLiteral("show.zip"));
    ASSERT_EQ(operatorChanged.count(), 1);
    EXPECT_EQ(operatorChanged.at(0).at(0).value<ICore::OperatorDeviceType>(), ICore::ExportOperation);
    EXPECT_EQ(operatorChanged.at(0).at(1).toString(), "show.zip");
    EXPECT_EQ(core->operatorDeviceType(), ICore::ExportOperation) << "the window stores it back";
    EXPECT_EQ(core->operatcontent(), "show.zip");
    ICore::setOperatorType(ICore::NoOperation, QString());

    ICore::setMouseEffectEnabel(false);
    ICore::setMouseEffectEnabel(true);
    ASSERT_EQ(mouse.count(), 2);
    EXPECT_FALSE(mouse.at(0).at(0).toBool());
    EXPECT_TRUE(mouse.at(1).at(0).toBool());
}

// The capture and picture-loading operation types give their texts; others none.
TEST_F(CoreServices, progressTextsByOperationType)
{
    auto device = std::make_shared<Model::Device>();
    // The device's configuration has to allow progress texts, and the device has to be the active
    // one, for the texts expected below.
    device->deviceConfig().progressTextsAllowed = true;
    Model::object_brige::instance()->setActiveDevice(device);
    QSignalSpy texts(ICore::instance(), &ICore::updateOperatorProcess);
    // One progress record of the type; texts then holds what it showed.
    const auto report = [&texts](int type, int percent) {
        texts.clear();
        ControlStruct::ST_OperationRes result;
        result.m_nOperType = type;
        result.m_nPercent = percent;
        // The slot is called directly, so the spy already holds the outcome when the lambda
        // returns. Clearing it first means that each count covers one record only.
        ICore::instance()->slot_transferProgress(result);
    };
    const struct
    {
        int type;
        const char* text;
    } cases[] = {
        {17, "Picture loading,Progress: 7%"},     {310, "Picture loading,Progress: 7%"},
        {75, "Capturing pictures,Progress: 7%"}, {105, "Capturing pictures,Progress: 7%"},
        {0, nullptr},                             {302, nullptr},
    };
    for (const auto& c : cases) {
        report(c.type, 7);
        // A null text marks a type that must emit nothing at all; an empty text sent by signal
        // would also fail.
        if (!c.text) {
            EXPECT_EQ(texts.count(), 0) << c.type;
            continue;
        }
        ASSERT_EQ(texts.count(), 1) << c.type;
        EXPECT_EQ(texts.at(0).at(0).toString(), c.text) << c.type;
    }
    ICore::instance()->setOperatorDeviceType(ICore::ExportOperation);
    report(75, 9);
    ASSERT_EQ(texts.count(), 1);
    EXPECT_EQ(texts.at(0).at(0).toString(), "Capturing pictures,Progress: 9%") << "captures ignore the operator type";
    // A picture transfer during an import or export names what is being carried.
    ICore::instance()->setOperatContent(QStringLiteral("show.zip"));
    // With an export running and "show.zip" as its content, 9 percent gives "Picture
    // loading[show.zip]: 9%". The bracketed name takes the place of the ",Progress" wording used
    // when no operation is set.
    report(301, 9);
    ASSERT_EQ(texts.count(), 1);
    EXPECT_EQ(texts.at(0).at(0).toString(), "Picture loading[show.zip]: 9%");
    ICore::instance()->setOperatorDeviceType(ICore::NoOperation);
    ICore::instance()->setOperatContent(QString());

    // The hub is shared between tests, so this both checks the case without a device and leaves no
    // active device behind.
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    report(75, 9);
    EXPECT_EQ(texts.count(), 0) << "no active device, no text";
}

TEST_F(CoreServices, screensAndTexts)
{
    EXPECT_EQ(ICore::primaryScreenIndex(), 0);
    // The index is expected to be 1, and the width below 1920, even though extended mode is
    // reported as off.
    EXPECT_EQ(ICore::firstAuxiliaryScreenIndex(), 1) << "next to a primary screen at index 0";
    EXPECT_EQ(ICore::firstAuxiliaryScreenRect().width(), 1920);
    EXPECT_EQ(ICore::primaryScreenRect(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_FALSE(ICore::isScreenExtendedMode());

    EXPECT_EQ(ICore::revisionText(), "\"62075\"");
    const QString info = ICore::systemInformation();
    // Only the two ends of the text are fixed: the plug-in manager's part opens it, and version,
    // build and revision close it. Whatever stands between them is left open.
    EXPECT_TRUE(info.startsWith(PluginManager::systemInformation() + "\n"));
    EXPECT_TRUE(info.endsWith("\nV2.1.1 Tiven \n" + ICore::buildCompatibilityString() + "\nFrom revision \"62075\"\n"))
        << info.toStdString();
    EXPECT_TRUE(ICore::buildCompatibilityString().startsWith("Based on Qt " + QString::fromLatin1(qVersion()) + " ("));
    // The pointer size is in bytes, so 8 gives "64 bit)" and 4 gives "32 bit)".
    EXPECT_TRUE(ICore::buildCompatibilityString().endsWith(QStringLiteral(", %1 bit)").arg(QT_POINTER_SIZE * 8)));
    EXPECT_EQ(ICore::msgShowOptionsDialog(), "Configure...");
    EXPECT_EQ(ICore::msgShowOptionsDialogToolTip(), "Open Options dialog.");
    EXPECT_FALSE(ICore::showOptionsDialog(QStringLiteral("any")));
    EXPECT_FALSE(ICore::showWarningWithOptions(QStringLiteral("t"), QStringLiteral("x")));
}

// The modal dialog comes first as the parent of new dialogs, the main window last.
TEST_F(CoreServices, dialogParentPrefersTheModalDialog)
{
    // Window activation depends on the platform, so the fallback to the main window is checked
    // only when no window is active.
    if (!QApplication::activeWindow()) {
        EXPECT_EQ(ICore::dialogParent(), m_window);
    }
    QDialog modal(m_window);
    modal.setModal(true);
    // show returns at once, where exec would block the test. The modal flag has to be set before
    // it, since a change on a visible window has no effect until it is shown again.
    modal.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    EXPECT_EQ(ICore::dialogParent(), &modal);
    // The modal dialog has to be gone before the next case, as it would still be preferred to the
    // active window.
    modal.hide();
    ICore::raiseWindow(nullptr);

    QWidget other;
    other.resize(200, 100);
    other.show();
    ICore::raiseWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(ICore::dialogParent(), &other) << "then the active window";
}

// Raising a widget of another window brings that window to the front and activates it,
// not the main window.
TEST_F(CoreServices, raisingAWidgetActivatesItsOwnWindow)
{
    QWidget behind;
    QWidget front;
    auto* child = new QWidget(&behind);
    for (QWidget* window : {&behind, &front}) {
        window->resize(200, 100);
        window->show();
    }
    // The other window must really be active first; otherwise the final check could pass without
    // the raise having done anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&front));
    // The child is not a window itself, so its top-level window has to be found and activated in
    // its place.
    ICore::raiseWindow(child);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&behind));
    EXPECT_EQ(QApplication::activeWindow(), &behind);
}

// Without user settings the language and device services answer empty and store nothing.
TEST_F(CoreServices, withoutUserSettingsNothingIsStored)
{
    // Only the manager loses its settings. The object itself stays alive, so the last check can
    // look into it for a value written by mistake.
    PluginManager::setSettings(nullptr);
    ICore::setOverrideLanguage(QStringLiteral("de"));
    EXPECT_TRUE(ICore::overrideLanguage().isEmpty());
    ICore::setLastActivatedDevice(std::make_shared<Model::Device>());
    EXPECT_TRUE(ICore::lastActivatedDevice().expired());
    EXPECT_NE(m_user->value("General/OverrideLanguage").toString(), "de");
}

// Settings are written once every plug-in has started; the end of a test run closes the
// core and ends the event loop with the number of failures.
TEST_F(CoreServices, thePluginManagersHooks)
{
    QSignalSpy saving(ICore::instance(), &ICore::saveSettingsRequested);
    QSignalSpy closing(ICore::instance(), &ICore::coreAboutToClose);
    m_user->setValue("Probe/user", 1);
    m_system->setValue("Probe/system", 2);
    emit m_manager.initializationDone();
    EXPECT_EQ(saving.count(), 1);
    EXPECT_EQ(QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat).value("Probe/user").toInt(), 1);
    EXPECT_EQ(QSettings(m_dir.filePath("system.ini"), QSettings::IniFormat).value("Probe/system").toInt(), 2);

    QEventLoop loop;
    // The signal is sent from inside the running loop, because an exit requested before exec would
    // have no effect. Three failures must come back as the loop's result 3.
    QTimer::singleShot(0, &m_manager, [this] { emit m_manager.testsFinished(3); });
    // If nothing ends the loop, it gives up after 30 seconds with -1, so the test fails instead of
    // hanging. The loop is the timer's context, so a late shot can't reach a destroyed loop.
    QTimer::singleShot(30000, &loop, [&loop] { loop.exit(-1); });
    EXPECT_EQ(loop.exec(), 3);
    EXPECT_EQ(closing.count(), 1);
}

TEST_F(CoreServices, theWindowsListsAndStates)
{
    ICore::appendAboutInformation(QStringLiteral("Plug-in A 1.0"));
    ICore::appendAboutInformation(QStringLiteral("Plug-in B 2.0"));
    EXPECT_EQ(ICore::additionalAboutInformation(), QStringList({"Plug-in A 1.0", "Plug-in B 2.0"}));
    EXPECT_FALSE(ICore::getReadDeviceDataStatusOf());
    EXPECT_FALSE(ICore::instance()->getReadDeviceDataStatus());

    int asked = 0;
    // One listener that returns false is enough to refuse the close; the counter shows that it was
    // asked exactly once.
    ICore::addPreCloseListener([&asked] {
        ++asked;
        return false;
    });
    m_window->show();
    EXPECT_FALSE(m_window->close()) << "a listener refused";
    EXPECT_EQ(asked, 1);
}

// Without the window the services answer empty and ignore requests.
TEST_F(CoreServices, nothingIsLeftOnceTheWindowHasGone)
{
    delete m_window;
    // TearDown deletes this pointer again, which is harmless only because it is null by then.
    m_window = nullptr;
    EXPECT_EQ(ICore::instance(), nullptr);
    EXPECT_EQ(ICore::mainWindow(), nullptr);
    EXPECT_EQ(ICore::statusBar(), nullptr);
    // This call and the requests after it have no result to compare; the test is that they return
    // without a window to act on.
    ICore::showErrorStatusBarMsg(QStringLiteral("nobody sees this"), 0);
    ICore::showWaitingDialog(QStringLiteral("nobody"));
    ICore::hideWaitingDialog();
    ICore::setOperatorType(ICore::ImportOperation, QString());
    ICore::appendAboutInformation(QStringLiteral("lost"));
    EXPECT_TRUE(ICore::additionalAboutInformation().isEmpty());
    EXPECT_FALSE(ICore::getReadDeviceDataStatusOf());
    EXPECT_EQ(ICore::notAddedDeviceNumber(), 0);
    ICore::saveSettings();
}
