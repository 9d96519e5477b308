// The plug-in manager's bookkeeping around the life cycle: which libraries it reads when
// folders overlap or change, the order of plug-ins from several folders, and the calls
// that must happen only once.
#include "pluginmanagerfixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

using namespace Zelk::ExtensionSystem;
using ExtensionSystemTest::log;
using ExtensionSystemTest::namesFor;

namespace {

constexpr int kWaitMs = 10000;

} // namespace

class PluginManagerGaps : public PluginManagerFixture
{
};

// A library found twice (the same folder named again, or a sub-folder of a named folder)
// is read once; reading new folders replaces what was read before.
TEST_F(PluginManagerGaps, eachLibraryIsReadOnceAndNewFoldersReplaceTheOldOnes)
{
    const QString order = caseFolder("order");
    PluginManager::setPluginPaths({order, order + "/sub", order});
    EXPECT_EQ(specNames(), QStringList({"alpha", "beta", "core", "delta", "epsilon", "gamma"}));
    EXPECT_FALSE(PluginManager::hasError()) << PluginManager::allErrors().join('\n').toStdString();

    PluginManager::setPluginPaths({caseFolder("chain")});
    EXPECT_EQ(specNames(), QStringList({"first", "second", "third"}));
    EXPECT_EQ(PluginManager::pluginPaths(), QStringList({caseFolder("chain")}));
}

// Plug-ins of several folders are ordered together: a plug-in starts after every plug-in
// it needs, however it sorts by name, and shuts down before them.
TEST_F(PluginManagerGaps, pluginsOfSeveralFoldersStartAfterWhatTheyNeed)
{
    PluginManager::setPluginPaths({caseFolder("chain"), caseFolder("order")});
    ASSERT_FALSE(PluginManager::hasError()) << PluginManager::allErrors().join('\n').toStdString();
    PluginManager::loadPlugins();

    const QStringList started{"core", "alpha", "beta", "delta", "gamma", "third", "second", "first"};
    EXPECT_EQ(namesFor("initialize"), started);
    QStringList stopping = started;
    std::reverse(stopping.begin(), stopping.end());
    EXPECT_EQ(namesFor("extensionsInitialized"), stopping);
    m_manager->shutdown();
    EXPECT_EQ(namesFor("aboutToShutdown"), stopping);
}

// Loading happens once: a second call neither reruns a plug-in nor rereads the folders,
// and once plug-ins are loaded the folders cannot change under them.
TEST_F(PluginManagerGaps, pluginsLoadOnceAndTheirFoldersStayWhileLoaded)
{
    ASSERT_TRUE(readCase("chain"));
    PluginManager::loadPlugins();
    ASSERT_EQ(namesFor("initialize"), QStringList({"third", "second", "first"}));
    const QVector<PluginSpec *> loaded = PluginManager::plugins();

    WarningCatcher warnings;
    PluginManager::loadPlugins();
    PluginManager::setPluginPaths({caseFolder("order")});
    EXPECT_EQ(namesFor("initialize").size(), 3);
    EXPECT_EQ(PluginManager::plugins(), loaded);
    for (const PluginSpec *plugin : loaded) {
        EXPECT_EQ(plugin->state(), PluginSpec::Running) << plugin->name().toStdString();
    }
    EXPECT_TRUE(warnings.all().contains("loaded only once")) << warnings.all().toStdString();
    EXPECT_TRUE(warnings.all().contains("cannot change")) << warnings.all().toStdString();
}

// After a shutdown nothing starts again.
TEST_F(PluginManagerGaps, nothingLoadsAfterAShutdown)
{
    ASSERT_TRUE(readCase("chain"));
    m_manager->shutdown();
    EXPECT_TRUE(PluginManager::isShuttingDown());
    WarningCatcher warnings;
    PluginManager::loadPlugins();
    EXPECT_TRUE(namesFor("initialize").isEmpty()) << log().join('\n').toStdString();
    for (const PluginSpec *plugin : PluginManager::plugins()) {
        EXPECT_EQ(plugin->plugin(), nullptr) << plugin->name().toStdString();
    }
}

// With no plug-in to start, the start-up is still announced, once.
TEST_F(PluginManagerGaps, anEmptyFolderStillAnnouncesTheEndOfStartUp)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    QSignalSpy done(m_manager.get(), &PluginManager::initializationDone);
    PluginManager::setPluginPaths({empty.path()});
    EXPECT_TRUE(PluginManager::plugins().isEmpty());
    PluginManager::loadPlugins();
    ASSERT_TRUE(done.count() == 1 || done.wait(kWaitMs));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(done.count(), 1);
    EXPECT_FALSE(PluginManager::hasError());
}

// early needs middle, which needs a plug-in of a cycle; early sorts before them all. No
// plug-in that needs the cycle, however far down, is ever created.
TEST_F(PluginManagerGaps, aPluginThatNeedsACycleThroughAnotherIsNeverCreated)
{
    ASSERT_TRUE(readCase("cyclechain"));
    ASSERT_TRUE(findPlugin("loopa")->hasError());
    ASSERT_FALSE(findPlugin("early")->hasError());
    PluginManager::loadPlugins();

    for (const char *name : {"early", "middle", "loopa", "loopb"}) {
        const PluginSpec *plugin = findPlugin(name);
        EXPECT_TRUE(plugin->hasError()) << name;
        EXPECT_EQ(plugin->state(), PluginSpec::Resolved) << name;
        EXPECT_EQ(plugin->plugin(), nullptr) << name;
    }
    EXPECT_TRUE(findPlugin("early")->errorString().startsWith(
        "Cannot load plugin because dependency failed to load: middle(1.0.0)\n"))
        << findPlugin("early")->errorString().toStdString();
    m_manager->shutdown();
    EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();
}

// The shutdown runs once: a second call (the manager's destructor makes one after the
// application's own) neither stops a plug-in again nor looks at objects still pooled,
// whose plug-ins' libraries are gone by then.
TEST_F(PluginManagerGaps, aSecondShutdownDoesNothing)
{
    ASSERT_TRUE(readCase("shutdown"));
    PluginManager::loadPlugins();
    PluginManager::setShutdownTimeout(300);
    {
        WarningCatcher warnings;
        m_manager->shutdown();
        ASSERT_TRUE(warnings.all().contains("\"leaver.left\"")) << warnings.all().toStdString();
    }
    const int stops = namesFor("aboutToShutdown").size();
    ASSERT_EQ(PluginManager::allObjects().size(), 1);

    WarningCatcher warnings;
    m_manager->shutdown();
    EXPECT_EQ(namesFor("aboutToShutdown").size(), stops);
    EXPECT_TRUE(warnings.all().isEmpty()) << warnings.all().toStdString();

    QObject *left = PluginManager::allObjects().first();
    PluginManager::removeObject(left);
    delete left;
}
