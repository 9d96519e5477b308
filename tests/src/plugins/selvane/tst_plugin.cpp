// The plug-in and its mode: metadata, identity, entering and leaving, the pop-up page
// index, and the order of shutdown.
#include "selvanefixture.h"

#include "outputsupplementwidget.h"
#include "selvanecenterwidget.h"
#include "selvanemode.h"
#include "selvaneplugin.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/modemanager.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>

#include <gtest/gtest.h>

using Zelk::ExtensionSystem::PluginManager;

TEST(SelvaneMetadata, equalsTheContract)
{
    // QPluginLoader::metaData() reads the JSON embedded in the library without loading it, so this
    // test needs no fixture and creates no plug-in object.
    QPluginLoader loader(QStringLiteral(SELVANE_PLUGIN_FILE));
    const QJsonObject meta = loader.metaData();
    EXPECT_EQ(meta.value("IID").toString(), "Bexwood.KorvoPlugin");
    EXPECT_EQ(meta.value("className").toString(), "SelvanePlugin");
    QJsonObject data = meta.value("MetaData").toObject();
    // These keys may hold any value or be absent. The comparison below covers the whole object, so
    // every other key must match, and an extra or missing one fails the test.
    for (const char* free : {"Vendor", "Copyright", "Url"})
        data.remove(QLatin1String(free));
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "Name": "selvane", "Version": "2.1.1", "CompatVersion": "2.1.0", "Required": true,
        "Category": "Strell", "License": ["Commercial Usage"],
        "Description": "The output configuration plugin for the Strell.", "Arguments": [],
        "Dependencies": [{"Name": "core", "Version": "2.1.1"}, {"Name": "kestrin", "Version": "2.1.1"},
                         {"Name": "configuration", "Version": "2.1.1"}]})")
                                     .object();
    EXPECT_EQ(data, expected);
}

TEST_F(SelvaneFixture, modeIdentityAndRegistration)
{
    auto* m = mode();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id(), Zelk::Utils::Id("Selvane"));
    EXPECT_EQ(m->priority(), 892);
    EXPECT_EQ(m->objectName(), "SelvaneModel");
    EXPECT_TRUE(m->hasKestrin());
    EXPECT_TRUE(m->hasDeviceToolBar());
    EXPECT_EQ(m->displayName(), "Output");
    EXPECT_EQ(m_configuration->findMode("Selvane"), m);
    EXPECT_EQ(Selvane::SelvanePlugin::instance(), m_plugin);
    EXPECT_FALSE(centre()) << "the centre page is made on the first entry";
}

TEST_F(SelvaneFixture, enteringTwiceAddsThePageOnceAndRefreshesAgain)
{
    enterOutputMode();
    ASSERT_TRUE(centre());
    EXPECT_TRUE(Core::ModeManager::existCenterWidget("Selvane.Central"));
    // The count after the first entry is taken as a baseline because that entry may refresh more
    // than once. Only the second entry is held to exactly one more: 1 must become 2, and 3 must
    // become 4.
    const int refreshes = centre()->refreshCount();
    EXPECT_GE(refreshes, 1);
    auto* page = centre();
    m_configuration->activateMode("Selvane");
    settle();
    EXPECT_EQ(centre(), page);
    EXPECT_EQ(centre()->refreshCount(), refreshes + 1);
    // Counting by pointer catches a second registration of the same page, which would give 2 here
    // while the checks above still passed.
    int inPool = 0;
    for (QObject* o : PluginManager::allObjects())
        if (o == page)
            ++inPool;
    EXPECT_EQ(inPool, 1);
    EXPECT_FALSE(centre()->isLeft());
}

TEST_F(SelvaneFixture, pageIndexAloneCreatesNoSubPage)
{
    // Index 1 is only stored: both page getters stay null. After the change to index 0, the
    // sub-widget is asked for before outputPage() is checked, so keep that order.
    mode()->setPropertyPage(1);
    EXPECT_FALSE(mode()->outputPage());
    EXPECT_FALSE(mode()->vpuPage());
    EXPECT_EQ(mode()->propertyPage(), 1);
    mode()->setPropertyPage(0);
    EXPECT_TRUE(mode()->propertyPopupSubWidget());
    EXPECT_TRUE(mode()->outputPage());
}

TEST_F(SelvaneFixture, shutdownLeavesThePageBeforeRemovingIt)
{
    enterOutputMode();
    auto* page = centre();
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->isLeft());
    // Two flags are needed: leftWhenRemoved stays false both when the page is removed too early
    // and when it is never removed, and removed tells these apart.
    bool leftWhenRemoved = false;
    bool removed = false;
    // The connection ends with the test: later removals must not reach its locals.
    QObject scope;
    QObject::connect(PluginManager::instance(), &PluginManager::aboutToRemoveObject, &scope, [&](QObject* o) {
        if (o == page) {
            removed = true;
            // The left state is sampled inside the signal, while the page still exists. After
            // aboutToShutdown() the page pointer is not dereferenced again, only the two flags are
            // read.
            leftWhenRemoved = page->isLeft();
        }
    });
    m_plugin->aboutToShutdown();
    EXPECT_TRUE(removed);
    EXPECT_TRUE(leftWhenRemoved);
    delete m_plugin;
    // Cleared so that the fixture's member does not keep pointing at the deleted plug-in.
    m_plugin = nullptr;
}

TEST_F(SelvaneFixture, aDeletedPluginIsNoLongerTheInstance)
{
    EXPECT_TRUE(m_plugin->delayedInitialize()) << "the plug-in manager counts a true as work done";
    m_plugin->aboutToShutdown();
    delete m_plugin;
    m_plugin = nullptr;
    EXPECT_EQ(Selvane::SelvanePlugin::instance(), nullptr);
}
