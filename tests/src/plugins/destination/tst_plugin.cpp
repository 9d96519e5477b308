// The plug-in and its mode: metadata, identity, entering and leaving, and the console
// screen key jump.
#include "destinationfixture.h"

#include "destinationmode.h"
#include "destinationplugin.h"
#include "fenwaldwidget.h"

#include <messagecapture.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QPointer>

#include <gtest/gtest.h>

using Zelk::ExtensionSystem::PluginManager;

// Needs no fixture: QPluginLoader::metaData() reads the JSON embedded in the library file without
// creating the plug-in, so what is tested is the built file named by DESTINATION_PLUGIN_FILE.
TEST(DestinationMetadata, equalsTheContract)
{
    QPluginLoader loader(QStringLiteral(DESTINATION_PLUGIN_FILE));
    const QJsonObject meta = loader.metaData();
    EXPECT_EQ(meta.value("IID").toString(), "Bexwood.KorvoPlugin");
    EXPECT_EQ(meta.value("className").toString(), "DestinationPlugin");
    EXPECT_FALSE(meta.value("debug").toBool());
    QJsonObject data = meta.value("MetaData").toObject();
    // These three keys must exist, but their values are free. Taking them out lets the rest be
    // compared as a whole, so an extra or missing key fails too.
    for (const char* free : {"Vendor", "Copyright", "Url"}) {
        EXPECT_TRUE(data.contains(QLatin1String(free))) << free;
        data.remove(QLatin1String(free));
    }
    // The order of keys does not matter when QJsonObjects are compared, but the order of the
    // Dependencies array does: core, kestrin, configuration.
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "Name": "destination", "Version": "2.1.1", "CompatVersion": "2.1.0", "Required": true,
        "Category": "Strell", "Description": "The destination plugin for the Strell.", "Arguments": [],
        "Dependencies": [{"Name": "core", "Version": "2.1.1"}, {"Name": "kestrin", "Version": "2.1.1"},
                         {"Name": "configuration", "Version": "2.1.1"}]})")
                                     .object();
    EXPECT_EQ(data, expected);
}

TEST_F(DestinationFixture, modeIdentityAndRegistration)
{
    auto* m = m_plugin->mode();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id(), Zelk::Utils::Id("Destination"));
    EXPECT_EQ(m->priority(), 893);
    EXPECT_EQ(m->objectName(), "DestinationModel");
    EXPECT_TRUE(m->hasKestrin());
    EXPECT_TRUE(m->hasDeviceToolBar());
    EXPECT_EQ(m->displayName(), "Screen");
    EXPECT_EQ(m->tooltip(), "Switch to Screen configuration module");
    // Stops the test here on a wrong size, since the lines below index the container. They also
    // fix the order of the icon keys: 0, 2, 1.
    ASSERT_EQ(m->icons().size(), 3u);
    EXPECT_EQ(int(m->icons()[0].first), 0);
    EXPECT_EQ(int(m->icons()[1].first), 2);
    EXPECT_EQ(int(m->icons()[2].first), 1);
    EXPECT_EQ(m_configuration->findMode("Destination"), m);
    EXPECT_EQ(m_plugin->objectName(), "DestinationPlugin");
    EXPECT_FALSE(centre()) << "the centre page is made on the first entry";
}

// The page pointer from the first entry is kept through leaving and compared after the second
// entry: leaving takes the page out of the mode manager but must not delete it.
TEST_F(DestinationFixture, enteringAgainReusesThePageAndLeavingRemovesIt)
{
    enterScreenMode();
    auto* page = centre();
    ASSERT_TRUE(page);
    EXPECT_TRUE(Core::ModeManager::existCenterWidget("Destination.Central"));
    EXPECT_FALSE(page->isLeft());
    leaveScreenMode();
    EXPECT_FALSE(Core::ModeManager::existCenterWidget("Destination.Central"));
    EXPECT_TRUE(page->isLeft());
    enterScreenMode();
    EXPECT_EQ(centre(), page);
    // Counts matches instead of looking for one, so a page added to the pool again on the second
    // entry would give 2 and fail.
    int inPool = 0;
    for (QObject* o : PluginManager::allObjects())
        inPool += o == page;
    EXPECT_EQ(inPool, 1);
}

TEST_F(DestinationFixture, screenKeyJumpsFromAnotherModeOnlyForScreenKeys)
{
    // Starts from another mode, so that finding "Destination" current at the end can only come
    // from the key.
    leaveScreenMode();
    ASSERT_NE(m_configuration->currentMode(), Zelk::Utils::Id("Destination"));
    {
        // 33 is no screen key.
        Model::testing::MessageCapture log;
        emit Core::ICore::instance()->signalECKeyClicked(33);
        // The checks follow settle(), so a switch made during it is caught as well.
        settle();
        EXPECT_NE(m_configuration->currentMode(), Zelk::Utils::Id("Destination"));
        EXPECT_EQ(log.countContaining(QtDebugMsg, "consume time:"), 0);
    }
    {
        // While the application says "Strell", keys are dropped.
        qApp->setProperty("Strell", true);
        emit Core::ICore::instance()->signalECKeyClicked(25);
        // The property sits on the application object and outlasts this block. Left true, it would
        // have key 32 below dropped as well.
        qApp->setProperty("Strell", false);
        EXPECT_NE(m_configuration->currentMode(), Zelk::Utils::Id("Destination"));
    }
    Model::testing::MessageCapture log;
    // Key 32 is bound to none of the demo device's screens.
    emit Core::ICore::instance()->signalECKeyClicked(32);
    settle();
    // Two levels are checked: the top-level mode becomes "Configuration", and within it the
    // current mode becomes "Destination".
    EXPECT_EQ(Core::ModeManager::currentMode(), Zelk::Utils::Id("Configuration"));
    EXPECT_EQ(m_configuration->currentMode(), Zelk::Utils::Id("Destination"));
    EXPECT_TRUE(centre());
    // The text is matched exactly, double spaces included, and a count of 1 means the key caused
    // one switch, not several.
    EXPECT_EQ(log.countContaining(QtDebugMsg, "switch to Destination  from  OtherChild  consume time:"), 1);
}

TEST_F(DestinationFixture, shutdownDeletesThePageAndTheMode)
{
    enterScreenMode();
    // A QPointer turns null when its object is destroyed. With no event processing between
    // aboutToShutdown() and the checks, both objects have to be gone by the time the call returns.
    QPointer<QObject> page = centre();
    QPointer<QObject> mode = m_plugin->mode();
    m_plugin->aboutToShutdown();
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(mode.isNull());
    EXPECT_FALSE(m_configuration->findMode("Destination"));
    delete m_plugin;
    // The pointer is a fixture member, so it is cleared to keep it from dangling after the test
    // body.
    m_plugin = nullptr;
}

// ---- translations ---------------------------------------------------------------------

#include "createscreenwidget.h"

#include <QRadioButton>
#include <QTranslator>

TEST_F(DestinationFixture, theChineseCatalogueTranslatesTheModeAndTheNewScreenDialog)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load("destination_zh_CN", TIVEN_TRANSLATIONS_DIR));
    QTranslator english;
    ASSERT_TRUE(english.load("destination_en", TIVEN_TRANSLATIONS_DIR));
    // Asked directly, without being installed. QTranslator returns an empty string for an entry it
    // lacks, so equality also proves that the English catalogue holds this text.
    EXPECT_EQ(english.translate("Destination::Internal::CreateScreenWidget", "New Screen"), "New Screen");
    QCoreApplication::installTranslator(&chinese);
    m_plugin->mode()->retranslateUi();
    // Built while the translator is installed, because the dialog words itself during
    // construction; the mode already existed and needed retranslateUi() for that.
    Destination::Internal::CreateScreenWidget dialog;
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(m_plugin->mode()->displayName(), QString::fromUtf8("屏幕"));
    EXPECT_EQ(m_plugin->mode()->tooltip(), QString::fromUtf8("切换到屏幕配置模块"));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("新建屏幕"));
    EXPECT_EQ(dialog.regularRadio()->text(), QString::fromUtf8("普通屏幕"));
    // Removing the translator alone left the stored Chinese texts in place, as the checks above
    // show; only this call brings the source text back.
    m_plugin->mode()->retranslateUi();
    EXPECT_EQ(m_plugin->mode()->displayName(), "Screen");
}

#include <zelkactionmanager/actionmanager.h>

#include <QAction>
#include <QToolButton>

// The property button takes the core's property action, whose tool tip words the shortcut
// its own way; the button shows the page's tool tip from the first showing on, and again
// after a language change, when the window has retranslated the action first.
TEST_F(DestinationFixture, thePropertyButtonKeepsThePagesToolTipFromTheStartAndAcrossALanguageChange)
{
    // The core's action as the window registers and words it.
    Zelk::ActionMgr::ActionManager actions;
    QAction popup;
    const auto wordAction = [&popup] {
        popup.setText(QCoreApplication::translate("Core", "Properties"));
        popup.setToolTip(QCoreApplication::translate("Core::Internal::MainWindow", "Property (Ctrl+Q)"));
    };
    wordAction();
    // Registered before the mode is entered, as the button is expected to hold this very action
    // right after entry.
    actions.registerAction(&popup, Zelk::Utils::Id("Korvo.PropertyPopup"), QString());
    enterScreenMode();
    auto* page = centre();
    ASSERT_TRUE(page);
    QToolButton* button = page->buttonDetails();
    ASSERT_EQ(button->defaultAction(), &popup);
    const QString shortcut = QStringLiteral("<span style=\"color: gray; font - size: small\">Ctrl+Q</span>");
    EXPECT_EQ(button->text(), "Properties");
    // Built from the action's text plus the shortcut, not from the action's own tool tip, which
    // would read "Property (Ctrl+Q)".
    EXPECT_EQ(button->toolTip(), "Properties" + shortcut);

    QTranslator core;
    ASSERT_TRUE(core.load("core_zh_CN", TIVEN_TRANSLATIONS_DIR));
    QCoreApplication::installTranslator(&core);
    // Changing the default action makes a QToolButton take over the action's text and tool tip,
    // which overwrites the page's. The language change sent next must therefore come after this
    // call to put the page's tool tip back.
    wordAction();
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers before it returns, so the event can live on the stack and the page
    // handles it while the Chinese translator is still installed.
    QApplication::sendEvent(page, &change);
    QCoreApplication::removeTranslator(&core);
    EXPECT_EQ(popup.toolTip(), QString::fromUtf8("属性 (Ctrl+Q)")) << "the action is worded in Chinese";
    EXPECT_EQ(button->text(), QString::fromUtf8("属性"));
    EXPECT_EQ(button->toolTip(), QString::fromUtf8("属性") + shortcut);
}
