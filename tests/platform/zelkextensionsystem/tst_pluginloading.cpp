// Plug-ins found on disk and run: discovery by interface id, life-cycle order, bad
// plug-ins, enabled state, shutdown, and commands handed over from a second start.
#include "pluginmanagerfixture.h"

#include <QBuffer>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <algorithm>

using namespace Zelk::ExtensionSystem;
using ExtensionSystemTest::log;
using ExtensionSystemTest::namesFor;

namespace {

// Upper bound for a wait on initializationDone. The wait ends as soon as the signal arrives, so
// the full time is spent only when a test is about to fail.
constexpr int kWaitMs = 10000;

// Takes the list by value and turns that copy round, so the caller's list keeps its order and can
// serve for both directions.
QStringList reversed(QStringList list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

} // namespace

// Adds nothing to the fixture and only gives these tests a suite name of their own; m_manager,
// m_settings, readCase and findPlugin come from the base.
class PluginLoading : public PluginManagerFixture
{
};

TEST_F(PluginLoading, discoversPluginsOfTheInterfaceIdInEveryFolderBelow)
{
    ASSERT_TRUE(readCase("order"));
    // wrongiid carries another interface id; delta and epsilon lie in a sub-folder.
    EXPECT_EQ(specNames(), QStringList({"alpha", "beta", "core", "delta", "epsilon", "gamma"}));
    EXPECT_FALSE(PluginManager::hasError()) << PluginManager::allErrors().join('\n').toStdString();

    const PluginSpec *alpha = findPlugin("alpha");
    // Reading a folder also resolves the dependencies, so a plug-in is already Resolved here
    // although loadPlugins has not been called.
    EXPECT_EQ(alpha->state(), PluginSpec::Resolved);
    EXPECT_EQ(alpha->location(), caseFolder("order"));
    // The lib prefix and the .so suffix tie this check to platforms that name shared libraries
    // that way, such as Linux.
    EXPECT_EQ(alpha->filePath(), caseFolder("order") + "/libalpha.so");
    EXPECT_EQ(findPlugin("delta")->location(), caseFolder("order") + "/sub");
    EXPECT_EQ(findPlugin("beta")->description(), "Beta test\nplug-in");
    EXPECT_TRUE(findPlugin("core")->isRequired());
    EXPECT_EQ(findPlugin("core")->copyright(), "(C) test core");

    const auto betaDependencies = findPlugin("beta")->dependencySpecs();
    EXPECT_EQ(betaDependencies.size(), 2);
    // The key holds the version asked for. value() yields a null pointer for a key that is not
    // there, so a dependency recorded differently fails the comparison.
    EXPECT_EQ(betaDependencies.value(PluginDependency{"alpha", "1.0.0", PluginDependency::Required}), findPlugin("alpha"));
    EXPECT_EQ(betaDependencies.value(PluginDependency{"core", "1.1", PluginDependency::Required}), findPlugin("core"));
    // A missing optional dependency is no error.
    EXPECT_EQ(findPlugin("gamma")->dependencySpecs().size(), 1);
    EXPECT_FALSE(findPlugin("gamma")->hasError());
}

TEST_F(PluginLoading, lifeCycleRunsInDependencyOrderAndShutdownInReverse)
{
    // The spy has to exist before loadPlugins, or an announcement made during loading would be
    // missed.
    QSignalSpy done(m_manager.get(), &PluginManager::initializationDone);
    ASSERT_TRUE(readCase("order", {"-alphaflag", "file1"}));
    PluginManager::loadPlugins();

    // What a plug-in needs comes first: beta needs alpha and core, so it follows both, and core
    // leads although alpha sorts before it by name. epsilon is missing because it is off by
    // default.
    const QStringList loadOrder{"core", "alpha", "beta", "delta", "gamma"};
    EXPECT_EQ(namesFor("initialize"), loadOrder);
    // The second round runs backwards, so a plug-in is told that the extensions are ready before
    // the plug-ins it depends on are told.
    EXPECT_EQ(namesFor("extensionsInitialized"), reversed(loadOrder));
    // The core's extensionsInitialized runs last, after every plug-in registered its objects.
    EXPECT_TRUE(log().contains("core:objects:alpha.object gamma.object")) << log().join('\n').toStdString();
    // Plug-in options go to their plug-in only; positional arguments go to every plug-in.
    EXPECT_TRUE(log().contains("alpha:initialize:-alphaflag file1"));
    // The match is on a whole log entry, so this also proves that -alphaflag was not passed on to
    // beta.
    EXPECT_TRUE(log().contains("beta:initialize:file1"));
    for (const QString &name : loadOrder) {
        EXPECT_EQ(findPlugin(name)->state(), PluginSpec::Running) << name.toStdString();
        EXPECT_NE(findPlugin(name)->plugin(), nullptr);
    }
    EXPECT_EQ(findPlugin("epsilon")->plugin(), nullptr); // disabled by default

    // QSignalSpy::wait looks for a new emission only. Without the count check first, a signal that
    // had already arrived would make the wait run into its time limit.
    ASSERT_TRUE(done.count() == 1 || done.wait(kWaitMs));
    // Checked only after the announcement, because the delayed calls are made before it and may
    // still be outstanding when loadPlugins returns.
    EXPECT_EQ(namesFor("delayedInitialize"), reversed(loadOrder));
    // The delayed round ends there: initialisation is announced once and nothing reruns.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    // Ten more rounds of the event loop have run by now, so a repeated announcement that was still
    // queued would raise the count to 2.
    EXPECT_EQ(done.count(), 1);

    m_manager->shutdown();
    EXPECT_TRUE(PluginManager::isShuttingDown());
    EXPECT_EQ(namesFor("aboutToShutdown"), reversed(loadOrder));
    // Deletion follows the same reverse order, so a plug-in object is gone before the ones it
    // depends on.
    EXPECT_EQ(namesFor("destroyed"), reversed(loadOrder));
    // gamma shuts down asynchronously: the manager waited for it.
    ASSERT_TRUE(log().contains("gamma:shutdownFinished"));
    // indexOf gives -1 for a missing entry, which would pass as smaller than any position. The
    // assertion above rules that out, so this compares two real places in the log.
    EXPECT_LT(log().indexOf("gamma:shutdownFinished"), log().indexOf("gamma:destroyed"));
    // The descriptions outlive the plug-in objects they created, so their state can still be read
    // after the shutdown.
    for (const QString &name : loadOrder)
        EXPECT_EQ(findPlugin(name)->state(), PluginSpec::Deleted) << name.toStdString();
    // alpha.object and gamma.object were in the pool while the plug-ins ran; both have to be out
    // of it by the end of the shutdown.
    EXPECT_TRUE(PluginManager::allObjects().isEmpty());

    m_manager->shutdown(); // a second call does nothing
    // The log keeps growing, so a repeated round would show ten entries here instead of five.
    EXPECT_EQ(namesFor("aboutToShutdown").size(), loadOrder.size());
}

TEST_F(PluginLoading, badPluginsAreInErrorAndTheOthersRun)
{
    // A successful read does not mean that the plug-ins are good: descriptions with errors are
    // kept and listed, and each carries its own error.
    ASSERT_TRUE(readCase("errors"));
    // The plain library and the garbage file are no plug-ins at all.
    EXPECT_EQ(specNames(), QStringList({"aftercycle", "afterfail", "core", "cyclea", "cycleb", "failinit", "malformed",
                                        "needsmissing", "notiplugin", "throwinit", "tooold"}));

    // Both members of the cycle report this same text. It names the first plug-in again at the end
    // to show where the loop closes.
    const QString cycle = "Circular dependency detected:\ncyclea(1.0.0) depends on\ncycleb(1.0.0) depends on\ncyclea(1.0.0)";
    struct Case
    {
        const char *name;
        // Empty means no error is expected at this stage; the first loop derives the expected
        // hasError from it as well.
        QString errorBeforeLoading;
        QString errorAfterLoading;
        // The last stage reached before the failure: Invalid for an unreadable description, Read
        // when a dependency was not found, Resolved when no plug-in object came about, Loaded when
        // initialisation failed or was skipped.
        PluginSpec::State stateAfterLoading;
    };
    // Errors travel along the dependencies with their reason attached. aftercycle starts without
    // an error and ends with the cycle text of cyclea after "Reason: ". It stays Resolved because
    // cyclea never loads, while afterfail gets as far as Loaded because failinit loads and fails
    // only when it is initialised.
    const Case cases[] = {
        {"core", "", "", PluginSpec::Running},
        {"needsmissing", "Could not resolve dependency 'nothere(1.0)'", "Could not resolve dependency 'nothere(1.0)'",
         PluginSpec::Read},
        {"tooold", "Could not resolve dependency 'core(2.0.0)'", "Could not resolve dependency 'core(2.0.0)'",
         PluginSpec::Read},
        {"cyclea", cycle, cycle, PluginSpec::Resolved},
        {"cycleb", cycle, cycle, PluginSpec::Resolved},
        {"aftercycle", "", "Cannot load plugin because dependency failed to load: cyclea(1.0.0)\nReason: " + cycle,
         PluginSpec::Resolved},
        {"malformed", "Value \"one.two\" for key \"Version\" has invalid format",
         "Value \"one.two\" for key \"Version\" has invalid format", PluginSpec::Invalid},
        {"notiplugin", "", "Plugin is not valid (does not derive from IPlugin)", PluginSpec::Resolved},
        {"failinit", "", "Plugin initialization failed: failinit refused to start", PluginSpec::Loaded},
        {"afterfail", "",
         "Cannot load plugin because dependency failed to load: failinit(1.0.0)\n"
         "Reason: Plugin initialization failed: failinit refused to start",
         PluginSpec::Loaded},
        {"throwinit", "", "Plugin initialization failed: boom", PluginSpec::Loaded},
    };
    // First pass, before any library is loaded: only faults that show in the descriptions and
    // their dependencies may be reported yet.
    for (const Case &c : cases) {
        EXPECT_EQ(findPlugin(c.name)->hasError(), !c.errorBeforeLoading.isEmpty()) << c.name;
        EXPECT_EQ(findPlugin(c.name)->errorString().toStdString(), c.errorBeforeLoading.toStdString()) << c.name;
    }

    PluginManager::loadPlugins();
    for (const Case &c : cases) {
        // Errors known before loading have to come through it unchanged, so needsmissing expects
        // the same text in both passes.
        EXPECT_EQ(findPlugin(c.name)->errorString().toStdString(), c.errorAfterLoading.toStdString()) << c.name;
        EXPECT_EQ(findPlugin(c.name)->state(), c.stateAfterLoading) << c.name;
    }
    // A plug-in whose dependency failed is never initialised.
    EXPECT_FALSE(namesFor("initialize").contains("afterfail"));
    // The round after initialize reaches only plug-ins whose initialisation succeeded, which here
    // leaves core.
    EXPECT_EQ(namesFor("extensionsInitialized"), QStringList({"core"}));
    EXPECT_TRUE(PluginManager::hasError());
    // Eleven descriptions were read and core alone has no error, which leaves ten. Each entry is
    // the plug-in's name, a colon and its error text.
    EXPECT_EQ(PluginManager::allErrors().size(), 10);
    EXPECT_TRUE(PluginManager::allErrors().contains("tooold: Could not resolve dependency 'core(2.0.0)'"));

    m_manager->shutdown();
    // Only core was running, so only core is told to stop; the failed plug-ins go straight to
    // deletion.
    EXPECT_EQ(namesFor("aboutToShutdown"), QStringList({"core"}));
    // Failed plug-ins that were created are still deleted.
    EXPECT_EQ(namesFor("destroyed"), QStringList({"throwinit", "afterfail", "failinit", "core"}));
}

TEST_F(PluginLoading, enabledStateFollowsSettingsAndCommandLine)
{
    struct Case
    {
        // Written to Plugins/Ignored: plug-ins switched off by the user.
        QStringList ignored;
        // Written to Plugins/ForceEnabled: plug-ins switched on although they are off by default,
        // such as epsilon.
        QStringList forceEnabled;
        QStringList args;
        // Names in the order in which plugins() lists them, since the lists are compared element
        // by element.
        QStringList effectivelyEnabled;
    };
    // The command line wins over the settings. In the last case gamma is ignored, yet -load all
    // brings it back and switches on epsilon too. With -noload all, core stays because it is
    // required, and adding -load gamma gives core and gamma.
    const Case cases[] = {
        {{}, {}, {}, {"alpha", "beta", "core", "delta", "gamma"}},
        // beta needs alpha, so it goes too while its own setting stays on.
        {{"alpha"}, {}, {}, {"core", "delta", "gamma"}},
        {{}, {"epsilon"}, {}, {"alpha", "beta", "core", "delta", "epsilon", "gamma"}},
        // A required plug-in cannot be switched off.
        {{"core"}, {}, {}, {"alpha", "beta", "core", "delta", "gamma"}},
        {{}, {}, {"-noload", "all"}, {"core"}},
        {{}, {}, {"-noload", "all", "-load", "gamma"}, {"core", "gamma"}},
        {{}, {}, {"-load", "epsilon", "-noload", "delta"}, {"alpha", "beta", "core", "epsilon", "gamma"}},
        {{"gamma"}, {}, {"-load", "all"}, {"alpha", "beta", "core", "delta", "epsilon", "gamma"}},
    };
    // One manager reads the same folder again for every case. That works because nothing is loaded
    // in between; once plug-ins are loaded, their folders can no longer change.
    for (const Case &c : cases) {
        const std::string label = (c.ignored + c.forceEnabled + c.args).join(' ').toStdString();
        // The settings have to be written before readCase, which applies them while it reads the
        // plug-ins.
        m_settings->setValue("Plugins/Ignored", c.ignored);
        m_settings->setValue("Plugins/ForceEnabled", c.forceEnabled);
        QString error;
        ASSERT_TRUE(readCase("order", c.args, &error)) << error.toStdString();
        QStringList enabled;
        for (const PluginSpec *s : PluginManager::plugins()) {
            if (s->isEffectivelyEnabled())
                enabled.append(s->name());
        }
        EXPECT_EQ(enabled, c.effectivelyEnabled) << label << " gave " << enabled.join(' ').toStdString();
    }
    // Still the last case: gamma is listed as ignored, but -load all is expected to turn on this
    // flag as well as the effective state.
    EXPECT_TRUE(findPlugin("gamma")->isEnabledBySettings());
}

TEST_F(PluginLoading, disabledPluginsAndTheirDependentsAreNotLoaded)
{
    m_settings->setValue("Plugins/Ignored", QStringList{"alpha"});
    ASSERT_TRUE(readCase("order"));
    EXPECT_FALSE(findPlugin("alpha")->isEnabledBySettings());
    EXPECT_TRUE(findPlugin("beta")->isEnabledBySettings());
    // beta's own setting stays on; it is off in effect only because it needs alpha. Keeping the
    // two apart lets beta return once alpha is enabled again.
    EXPECT_FALSE(findPlugin("beta")->isEffectivelyEnabled());
    PluginManager::loadPlugins();
    EXPECT_EQ(namesFor("initialize"), QStringList({"core", "delta", "gamma"}));
    for (const char *name : {"alpha", "beta"}) {
        // Being disabled is not a failure: the plug-in stays at Resolved with no object created
        // and no error set.
        EXPECT_EQ(findPlugin(name)->state(), PluginSpec::Resolved) << name;
        EXPECT_EQ(findPlugin(name)->plugin(), nullptr) << name;
        EXPECT_FALSE(findPlugin(name)->hasError()) << name;
    }
}

// Each plug-in of the chain comes before the one it needs by name: switching off the
// end switches off every plug-in that needs it, however far up the chain.
TEST_F(PluginLoading, switchingOffTheEndOfAChainSwitchesOffEveryPluginThatNeedsIt)
{
    QString error;
    // first needs second and second needs third, so the switch has to travel two steps. A single
    // pass in name order would look at first while second still seemed enabled.
    ASSERT_TRUE(readCase("chain", {"-noload", "third"}, &error)) << error.toStdString();
    for (const char *name : {"first", "second", "third"})
        EXPECT_FALSE(findPlugin(name)->isEffectivelyEnabled()) << name;
    PluginManager::loadPlugins();
    EXPECT_TRUE(namesFor("initialize").isEmpty()) << namesFor("initialize").join(' ').toStdString();
    EXPECT_FALSE(PluginManager::hasError());
}

TEST_F(PluginLoading, shutdownWaitsBoundedForAsynchronousPluginsAndReportsLeftovers)
{
    ASSERT_TRUE(readCase("shutdown"));
    PluginManager::loadPlugins();
    // All three plug-ins have to be running, or the shutdown below would have nothing to wait for.
    ASSERT_EQ(namesFor("extensionsInitialized").size(), 3);
    // Set before the shutdown, since it limits the wait for hang, which never reports that it is
    // done. async has to finish within the same limit.
    PluginManager::setShutdownTimeout(300);

    // Created only now, so that it holds the warnings of the shutdown and none from loading.
    WarningCatcher warnings;
    m_manager->shutdown();
    // hang is deleted in its turn even though it did not finish; running out of time ends the
    // wait, not the clean-up.
    EXPECT_EQ(namesFor("destroyed"), QStringList({"leaver", "hang", "async"}));
    ASSERT_TRUE(log().contains("async:shutdownFinished"));
    EXPECT_LT(log().indexOf("async:shutdownFinished"), log().indexOf("async:destroyed"));
    EXPECT_TRUE(warnings.all().contains("hang did not finish its shutdown")) << warnings.all().toStdString();
    // The object left in the pool is named; the one that died with its plug-in is gone.
    EXPECT_TRUE(warnings.all().contains("\"leaver.left\"")) << warnings.all().toStdString();
    EXPECT_FALSE(warnings.all().contains("leaver.dropped")) << warnings.all().toStdString();

    const QVector<QObject *> left = PluginManager::allObjects();
    ASSERT_EQ(left.size(), 1);
    // The pool does not delete what is left in it, so the test does. The object is taken out
    // first, so that the pool never holds a pointer to a deleted object.
    PluginManager::removeObject(left.first());
    delete left.first();
}

// Starts every test with the plug-ins of the order case running, as a first start would leave
// them, and with an open connection to hand over.
class RemoteArguments : public PluginManagerFixture
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only the overriding method, so the base set-up has to be called by
        // hand, before the manager is used.
        PluginManagerFixture::SetUp();
        // A fatal failure here leaves SetUp at once and keeps GoogleTest from running the test
        // body. The options differ from those of the second starts, so any mix-up would show in
        // the log.
        ASSERT_TRUE(readCase("order", {"-alphaparam", "v1", "file1"}));
        PluginManager::loadPlugins();
        m_connection.open(QIODevice::ReadWrite);
    }

    // The argument text of a second start with these options and arguments.
    QString secondStart(const QStringList &args)
    {
        // The second start is played in the same process: parsing replaces the arguments held by
        // the manager, and those are then serialised. EXPECT is used because the ASSERT macros
        // cannot stand in a function that returns a value.
        EXPECT_TRUE(PluginManager::parseOptions(QStringList{"prog"} + args, {}, nullptr, nullptr));
        return PluginManager::serializedArguments();
    }

    // Owned by the fixture, so the manager may close it but must not delete it.
    QBuffer m_connection;
};

TEST_F(RemoteArguments, reachEveryRunningPluginAndCloseTheConnectionAtOnce)
{
    const QString text = secondStart({"-alphaflag", "a.txt", "b.txt"});
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
    EXPECT_EQ(json.value("workingDirectory").toString(), QDir::currentPath());

    m_manager->remoteArguments(text, &m_connection);
    // The tail of a log entry: working directory, then positional arguments. Options stand before
    // the first bar, so alpha's entry has -alphaflag there and the others have nothing.
    const QString context = "|" + QDir::currentPath() + "|a.txt b.txt";
    EXPECT_TRUE(log().contains("alpha:remote:-alphaflag" + context)) << log().join('\n').toStdString();
    for (const char *name : {"core", "beta", "delta", "gamma"})
        EXPECT_TRUE(log().contains(QString(name) + ":remote:" + context)) << name;
    EXPECT_EQ(namesFor("remote"), QStringList({"core", "alpha", "beta", "delta", "gamma"}));
    // No plug-in returned an object to wait for, so the connection is closed before
    // remoteArguments returns.
    EXPECT_FALSE(m_connection.isOpen());
}

TEST_F(RemoteArguments, connectionStaysOpenUntilTheReturnedObjectIsDestroyed)
{
    // The argument keep-open makes gamma return an object, a child of the plug-in named
    // gamma.remote, and the connection stays open for as long as that object lives.
    m_manager->remoteArguments(secondStart({"keep-open"}), &m_connection);
    EXPECT_TRUE(m_connection.isOpen());
    QObject *answer = findPlugin("gamma")->plugin()->findChild<QObject *>("gamma.remote");
    ASSERT_NE(answer, nullptr);
    // Deleting a QObject emits destroyed directly, so the connection is expected to be closed on
    // the next line without a run of the event loop.
    delete answer;
    EXPECT_FALSE(m_connection.isOpen());
}

TEST_F(RemoteArguments, connectionClosesOnlyOnceEveryReturnedObjectIsDestroyed)
{
    // Plain keep-open is answered by gamma and keep-open:alpha by alpha, so two objects hold the
    // connection. After the first deletion one is left and it stays open; the second deletion
    // closes it.
    m_manager->remoteArguments(secondStart({"keep-open", "keep-open:alpha"}), &m_connection);
    QObject *gamma = findPlugin("gamma")->plugin()->findChild<QObject *>("gamma.remote");
    QObject *alpha = findPlugin("alpha")->plugin()->findChild<QObject *>("alpha.remote");
    ASSERT_NE(gamma, nullptr);
    ASSERT_NE(alpha, nullptr);
    delete gamma;
    EXPECT_TRUE(m_connection.isOpen());
    delete alpha;
    EXPECT_FALSE(m_connection.isOpen());
}

TEST_F(RemoteArguments, missingVanishedOrMalformedConnectionsAreSafe)
{
    // Without a connection there is nothing to close, but all five running plug-ins still receive
    // the arguments.
    m_manager->remoteArguments(secondStart({"x"}), nullptr);
    EXPECT_EQ(namesFor("remote").size(), 5);

    {
        auto *vanishing = new QBuffer;
        vanishing->open(QIODevice::ReadWrite);
        m_manager->remoteArguments(secondStart({"keep-open"}), vanishing);
        // The order matters: the connection goes first, then the answer that was to close it. The
        // manager must notice that the buffer is gone and not touch it when the answer is
        // destroyed.
        delete vanishing;
        delete findPlugin("gamma")->plugin()->findChild<QObject *>("gamma.remote");
    }

    WarningCatcher warnings;
    // The calls above have logged remote entries already; without clearing them the check for an
    // empty list could not hold.
    ExtensionSystemTest::clearLog();
    m_manager->remoteArguments("not json at all", &m_connection);
    EXPECT_TRUE(namesFor("remote").isEmpty());
    // Text that cannot be read reaches no plug-in, but the connection is still closed, so the
    // other side is not left waiting.
    EXPECT_FALSE(m_connection.isOpen());
    EXPECT_TRUE(warnings.all().contains("malformed")) << warnings.all().toStdString();

    // An answer still pending at shutdown: the connection is closed with the manager.
    QBuffer pending;
    pending.open(QIODevice::ReadWrite);
    m_manager->remoteArguments(secondStart({"keep-open"}), &pending);
    EXPECT_TRUE(pending.isOpen());
    // Destroys the manager while gamma's answer is still pending. The buffer is a local variable
    // and outlives it, so its state can be read afterwards.
    m_manager.reset();
    EXPECT_FALSE(pending.isOpen());
}
