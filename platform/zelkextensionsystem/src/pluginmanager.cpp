/*
 * Finds plug-in libraries, orders them by dependency and drives them from loading to deletion.
 * Control runs from readPluginPaths, which reads metadata, resolves dependencies, reports cycles
 * and applies the settings, through option parsing to loadPlugins, then to delayed initialization
 * from a timer and at last to shutdown. The static calls find their data through s_instance, the
 * manager constructed last. pluginSpecs holds what was read, by name; loadedOrder holds what was
 * loaded, dependencies first, so backward walks meet dependents first. The object pool is guarded
 * by listLock.
 */
#include "pluginmanager_p.h"

#include "optionsparser.h"
#include "pluginspec_p.h"
#include "remotecommandcloser.h"

#include <zelkextensionsystem/iplugin.h>
#include <zelkextensionsystem/pluginspec.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QSysInfo>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace Zelk::ExtensionSystem {

namespace {

PluginManager *s_instance = nullptr;

const char kIgnoredKey[] = "Plugins/Ignored";
const char kForceEnabledKey[] = "Plugins/ForceEnabled";
// Stands for the whole list after -load and -noload, so a plug-in of this very name could not be
// addressed alone.
const char kAllPlugins[] = "all";

// Keys of the argument text handed from a second start to the running instance.
const char kWorkingDirectoryKey[] = "workingDirectory";
const char kPluginOptionsKey[] = "pluginOptions";
const char kArgumentsKey[] = "arguments";

QString nameAndVersion(const PluginSpec *pluginSpec)
{
    return QStringLiteral("%1(%2)").arg(pluginSpec->name(), pluginSpec->version());
}

// One option line: the option (and parameter) indented, the description starting at
// its column, on the next line when the option does not leave room for it.
void formatOption(QTextStream &str, const QString &option, const QString &parameter, const QString &description,
                  int optionIndentation, int descriptionIndentation)
{
    QString text = QString(optionIndentation, QLatin1Char(' ')) + option;
    if (!parameter.isEmpty())
        text += QStringLiteral(" <%1>").arg(parameter);
    str << text;
    // With indentation 2 and column 20, "-load <plugin>" makes 2 + 5 + 9 = 16 characters, so 4
    // blanks follow. A text of exactly 20 already moves the description to the next line, as no
    // blank would separate the two.
    if (text.size() < descriptionIndentation)
        str << QString(descriptionIndentation - text.size(), QLatin1Char(' '));
    else
        str << '\n' << QString(descriptionIndentation, QLatin1Char(' '));
    str << description << '\n';
}

void profile(bool enabled, const PluginSpec *pluginSpec, const char *phase, const QElapsedTimer &timer)
{
    if (enabled)
        qDebug("Profiling: %s %s %lld ms", qPrintable(pluginSpec->name()), phase, timer.elapsed());
}

} // namespace

// ---- PluginManagerPrivate

PluginManagerPrivate *PluginManagerPrivate::current()
{
    // Null while there is no manager, which is why the static calls test the result before using
    // it.
    return s_instance ? s_instance->d.get() : nullptr;
}

PluginManagerPrivate::PluginManagerPrivate(PluginManager *manager)
    : q(manager)
{
    // Single shot without delay: each shot serves one plug-in and starts the next, so the event
    // loop can handle other events in between.
    delayedInitializeTimer.setSingleShot(true);
    delayedInitializeTimer.setInterval(0);
    QObject::connect(&delayedInitializeTimer, &QTimer::timeout, q, [this] { nextDelayedInitialize(); });
}

PluginManagerPrivate::~PluginManagerPrivate()
{
    // pluginSpecs owns the descriptions; loadedOrder and the delayed queue only point to them.
    qDeleteAll(pluginSpecs);
}

void PluginManagerPrivate::readPluginPaths()
{
    // loadedOrder points at the descriptions deleted below, so replacing them after loading would
    // leave dangling pointers.
    if (!loadedOrder.isEmpty()) {
        qWarning("PluginManager: the plug-in paths cannot change once plug-ins are loaded");
        return;
    }
    qDeleteAll(pluginSpecs);
    pluginSpecs.clear();

    QStringList files;
    QSet<QString> seen;
    for (const QString &path : qAsConst(pluginPaths)) {
        QDirIterator it(path, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!QLibrary::isLibrary(file))
                continue;
            // With links resolved, a library that is reachable under two names or through
            // overlapping folders is read once. The result is empty for a broken link, which is
            // skipped as well.
            const QString canonical = QFileInfo(file).canonicalFilePath();
            if (canonical.isEmpty() || seen.contains(canonical))
                continue;
            seen.insert(canonical);
            files.append(file);
        }
    }
    // The directory iterator promises no order. Sorting the paths makes the result repeatable, and
    // the stable sort below keeps path order among plug-ins of the same name.
    files.sort();

    for (const QString &file : qAsConst(files)) {
        auto *pluginSpec = new PluginSpec;
        // When read returns false the file leaves no entry, so it appears neither in plugins() nor
        // in allErrors().
        if (pluginSpec->d->read(file, pluginIID))
            pluginSpecs.append(pluginSpec);
        else
            delete pluginSpec;
    }
    std::stable_sort(pluginSpecs.begin(), pluginSpecs.end(), [](const PluginSpec *a, const PluginSpec *b) {
        return a->name() < b->name();
    });

    // The order matters: the cycle search follows the links set by resolveDependencies, and
    // applySettings spreads the disabled state along them.
    resolveDependencies();
    detectCycles();
    applySettings();
    emit q->pluginsChanged();
}

void PluginManagerPrivate::resolveDependencies()
{
    for (PluginSpec *pluginSpec : qAsConst(pluginSpecs)) {
        PluginSpecPrivate *sd = pluginSpec->d.get();
        if (sd->state != PluginSpec::Read || sd->hasError)
            continue;
        QStringList errors;
        for (const PluginDependency &dependency : qAsConst(sd->dependencies)) {
            // The first provider in list order, that is by name, is taken. A missing optional
            // dependency is simply left out of dependencySpecs, so it holds nothing up later.
            const auto provider = std::find_if(pluginSpecs.cbegin(), pluginSpecs.cend(), [&](const PluginSpec *other) {
                return other->d->provides(dependency.name, dependency.version);
            });
            if (provider != pluginSpecs.cend())
                sd->dependencySpecs.insert(dependency, *provider);
            else if (dependency.type == PluginDependency::Required)
                errors.append(QCoreApplication::translate("PluginManager", "Could not resolve dependency '%1(%2)'").arg(dependency.name, dependency.version));
        }
        // Missing dependencies are gathered first, so that one message names them together. A
        // plug-in with an error stays at Read and is therefore passed over by loadPlugins.
        if (errors.isEmpty())
            sd->state = PluginSpec::Resolved;
        else
            sd->reportError(errors.join(QLatin1Char('\n')));
    }
}

// Depth-first walk with three marks: a link to a plug-in on the current path closes a cycle, one
// to a finished plug-in does not. If A needs B, B needs C and C needs B, the path is A, B, C and
// the link back to B gives the cycle B, C. A only leads to it and gets no message here;
// checkDependencies stops it later if it requires B.
void PluginManagerPrivate::detectCycles()
{
    enum Mark { Unvisited, OnPath, Done };
    QHash<PluginSpec *, Mark> marks;
    QVector<PluginSpec *> path;
    QSet<PluginSpec *> reported;

    std::function<void(PluginSpec *)> visit = [&](PluginSpec *pluginSpec) {
        marks.insert(pluginSpec, OnPath);
        path.append(pluginSpec);
        // The list keeps the order of the metadata, while the hash has no fixed one, so the
        // reported chain stays the same from run to run.
        for (const PluginDependency &dependency : qAsConst(pluginSpec->d->dependencies)) {
            PluginSpec *next = pluginSpec->d->dependencySpecs.value(dependency);
            if (!next)
                continue;
            const Mark mark = marks.value(next, Unvisited);
            if (mark == Unvisited) {
                visit(next);
            } else if (mark == OnPath) {
                // A plug-in marked OnPath is in path, so indexOf finds it; mid then drops those
                // that merely lead to the cycle.
                const QVector<PluginSpec *> cycle = path.mid(path.indexOf(next));
                QStringList chain;
                for (const PluginSpec *member : cycle)
                    chain.append(nameAndVersion(member));
                // The start is named again at the end to close the chain, as in B, C, B.
                chain.append(nameAndVersion(next));
                const QString message =
                    QCoreApplication::translate("PluginManager", "Circular dependency detected:") + QLatin1Char('\n') + chain.join(QCoreApplication::translate("PluginManager", " depends on\n"));
                for (PluginSpec *member : cycle) {
                    // A plug-in that lies on two cycles keeps the message of the first one found.
                    if (reported.contains(member))
                        continue;
                    reported.insert(member);
                    member->d->reportError(message);
                }
            }
        }
        // The path and the OnPath mark end together; a plug-in left on the path would turn a
        // second, harmless way to it into a cycle.
        path.removeLast();
        marks.insert(pluginSpec, Done);
    };

    for (PluginSpec *pluginSpec : qAsConst(pluginSpecs)) {
        if (pluginSpec->d->state != PluginSpec::Invalid && marks.value(pluginSpec, Unvisited) == Unvisited)
            visit(pluginSpec);
    }
}

// Required beats both lists. A plug-in that is off by default needs an entry in the force-enabled
// list, and the others are on unless ignored. Without settings both lists are empty and the
// defaults hold. This overwrites enabledBySettings, which is also where -load and -noload leave
// their choice.
void PluginManagerPrivate::applySettings()
{
    const QStringList ignored = settings ? settings->value(QLatin1String(kIgnoredKey)).toStringList() : QStringList();
    const QStringList forced =
        settings ? settings->value(QLatin1String(kForceEnabledKey)).toStringList() : QStringList();
    for (PluginSpec *pluginSpec : qAsConst(pluginSpecs)) {
        PluginSpecPrivate *sd = pluginSpec->d.get();
        if (sd->required)
            sd->enabledBySettings = true;
        else if (sd->disabledByDefault)
            sd->enabledBySettings = forced.contains(sd->name);
        else
            sd->enabledBySettings = !ignored.contains(sd->name);
    }
    updateEffectivelyEnabled();
}

void PluginManagerPrivate::updateEffectivelyEnabled()
{
    // Starting again from the settings lets a plug-in come back once its dependency has been
    // enabled again.
    for (PluginSpec *pluginSpec : qAsConst(pluginSpecs))
        pluginSpec->d->effectivelyEnabled = pluginSpec->d->enabledBySettings;
    // Disabling spreads to dependents until nothing changes; this also ends on cycles.
    bool changed = true;
    while (changed) {
        changed = false;
        for (PluginSpec *pluginSpec : qAsConst(pluginSpecs)) {
            PluginSpecPrivate *sd = pluginSpec->d.get();
            if (!sd->effectivelyEnabled)
                continue;
            for (auto it = sd->dependencySpecs.cbegin(); it != sd->dependencySpecs.cend(); ++it) {
                // With A disabled, B requiring A and C requiring B, B falls and then C, in the
                // same round or the next, and a round without changes ends the loop. A plug-in
                // only falls here, never rises, so the rounds are limited. Optional dependencies
                // do not pull a plug-in down.
                if (it.key().type == PluginDependency::Required && !it.value()->d->effectivelyEnabled) {
                    sd->effectivelyEnabled = false;
                    changed = true;
                    break;
                }
            }
        }
    }
}

// Works out the loading order without changing any plug-in. Disabled plug-ins and plug-ins in
// error are queued too, and loadPlugins passes over them.
QVector<PluginSpec *> PluginManagerPrivate::loadQueue() const
{
    QVector<PluginSpec *> candidates;
    for (PluginSpec *pluginSpec : pluginSpecs) {
        if (pluginSpec->d->state != PluginSpec::Invalid)
            candidates.append(pluginSpec);
    }
    const QSet<PluginSpec *> candidateSet(candidates.cbegin(), candidates.cend());

    // Repeatedly take the first plug-in (by name) whose dependencies are all placed.
    QVector<PluginSpec *> queue;
    QSet<PluginSpec *> placed;
    // Each round searches from the start, so ties go by name. With A needing C and B free, A has
    // to wait, B is placed, then C, and at last A: the queue is B, C, A.
    while (queue.size() < candidates.size()) {
        PluginSpec *ready = nullptr;
        for (PluginSpec *pluginSpec : qAsConst(candidates)) {
            if (placed.contains(pluginSpec))
                continue;
            const auto &dependencies = pluginSpec->d->dependencySpecs;
            // A dependency outside the candidates will never be placed, so it counts as settled;
            // waiting for it would block the plug-in. Optional dependencies that were found shape
            // the order just like required ones.
            const bool allPlaced = std::all_of(dependencies.cbegin(), dependencies.cend(), [&](PluginSpec *dependency) {
                return placed.contains(dependency) || !candidateSet.contains(dependency);
            });
            if (allPlaced) {
                ready = pluginSpec;
                break;
            }
        }
        if (!ready) {
            // Only cycles and the plug-ins that need them are left. A cycle member is in
            // error and never loads: placing it lets the others follow in dependency
            // order, so that each sees its dependency's failure before it is loaded.
            const auto cycleMember = std::find_if(candidates.cbegin(), candidates.cend(), [&](PluginSpec *pluginSpec) {
                return !placed.contains(pluginSpec) && pluginSpec->hasError();
            });
            // Without a plug-in in error to break the deadlock, the rest follows in name order, so
            // that the loop ends and the queue is complete.
            if (cycleMember == candidates.cend()) {
                for (PluginSpec *pluginSpec : qAsConst(candidates)) {
                    if (!placed.contains(pluginSpec))
                        queue.append(pluginSpec);
                }
                break;
            }
            ready = *cycleMember;
        }
        placed.insert(ready);
        queue.append(ready);
    }
    return queue;
}

// Passes a failure on to the dependent. The dependency's error text becomes part of the new one,
// so in a chain of three the last plug-in still names the first cause. loadPlugins asks before
// loading and again before initializing, since a dependency may fail in between. The failure of an
// optional dependency is no obstacle.
bool PluginManagerPrivate::checkDependencies(PluginSpec *pluginSpec)
{
    PluginSpecPrivate *sd = pluginSpec->d.get();
    for (auto it = sd->dependencySpecs.cbegin(); it != sd->dependencySpecs.cend(); ++it) {
        const PluginSpec *dependency = it.value();
        if (it.key().type != PluginDependency::Required || !dependency->hasError())
            continue;
        sd->reportError(QCoreApplication::translate("PluginManager", "Cannot load plugin because dependency failed to load: %1(%2)\nReason: %3")
                            .arg(dependency->name(), dependency->version(), dependency->errorString()));
        return false;
    }
    return true;
}

// Runs three passes, each over all plug-ins before the next begins: load the libraries, initialize
// with dependencies first, then extensionsInitialized with dependents first. The state decides who
// takes part, so a plug-in that got stuck in one pass is left out of the next.
void PluginManagerPrivate::loadPlugins()
{
    if (!loadedOrder.isEmpty() || shuttingDown) {
        qWarning("PluginManager: plug-ins are loaded only once");
        return;
    }
    const QVector<PluginSpec *> queue = loadQueue();
    QElapsedTimer timer;

    for (PluginSpec *pluginSpec : queue) {
        // A disabled plug-in is passed over without an error. The state test also keeps out
        // plug-ins whose dependencies were not resolved.
        if (!pluginSpec->isEffectivelyEnabled() || pluginSpec->hasError() || pluginSpec->state() != PluginSpec::Resolved)
            continue;
        if (!checkDependencies(pluginSpec))
            continue;
        timer.start();
        // Only a library that was loaded enters loadedOrder, the list that the later passes and
        // the shutdown walk.
        if (pluginSpec->d->loadLibrary())
            loadedOrder.append(pluginSpec);
        profile(profiling, pluginSpec, "load", timer);
    }

    for (PluginSpec *pluginSpec : qAsConst(loadedOrder)) {
        // A dependency stands earlier in loadedOrder, so an error from its initialization is
        // already visible when its dependent is checked here.
        if (pluginSpec->state() != PluginSpec::Loaded || pluginSpec->hasError() || !checkDependencies(pluginSpec))
            continue;
        timer.start();
        pluginSpec->d->initializePlugin(initializeArguments(pluginSpec));
        profile(profiling, pluginSpec, "initialize", timer);
    }

    // Dependents first, so that a plug-in sees every object its dependents registered.
    for (auto it = loadedOrder.crbegin(); it != loadedOrder.crend(); ++it) {
        PluginSpec *pluginSpec = *it;
        if (pluginSpec->state() != PluginSpec::Initialized)
            continue;
        timer.start();
        pluginSpec->d->initializeExtensions();
        profile(profiling, pluginSpec, "extensionsInitialized", timer);
    }

    startDelayedInitialize();
    emit q->pluginsChanged();
}

void PluginManagerPrivate::startDelayedInitialize()
{
    delayedInitializeQueue.clear();
    // Dependents come first here as well, and only plug-ins that reached Running are queued.
    for (auto it = loadedOrder.crbegin(); it != loadedOrder.crend(); ++it) {
        if ((*it)->state() == PluginSpec::Running)
            delayedInitializeQueue.append(*it);
    }
    // Started even with an empty queue, so that initializationDone still comes, and from the event
    // loop rather than from inside loadPlugins.
    delayedInitializeTimer.start();
}

void PluginManagerPrivate::nextDelayedInitialize()
{
    if (!delayedInitializeQueue.isEmpty()) {
        PluginSpec *pluginSpec = delayedInitializeQueue.takeFirst();
        QElapsedTimer timer;
        timer.start();
        pluginSpec->d->delayedInitialize();
        profile(profiling, pluginSpec, "delayedInitialize", timer);
    }
    // Three queued plug-ins take three shots, and initializationDone follows the last one within
    // the same shot.
    if (delayedInitializeQueue.isEmpty())
        emit q->initializationDone();
    else
        delayedInitializeTimer.start();
}

// Packs the parsed command line into compact JSON for remoteArguments, which reads the same three
// keys. The working directory travels along because relative paths among the arguments refer to
// the sender's folder. A plug-in without options is left out, and the reader takes a missing entry
// as an empty list.
QString PluginManagerPrivate::serializedArguments() const
{
    QJsonObject pluginOptions;
    for (const PluginSpec *pluginSpec : pluginSpecs) {
        if (!pluginSpec->arguments().isEmpty())
            pluginOptions.insert(pluginSpec->name(), QJsonArray::fromStringList(pluginSpec->arguments()));
    }
    QJsonObject root;
    root.insert(QLatin1String(kWorkingDirectoryKey), QDir::currentPath());
    root.insert(QLatin1String(kPluginOptionsKey), pluginOptions);
    root.insert(QLatin1String(kArgumentsKey), QJsonArray::fromStringList(arguments));
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

void PluginManagerPrivate::remoteArguments(const QString &serialized, QObject *socket)
{
    const QJsonDocument document = QJsonDocument::fromJson(serialized.toUtf8());
    // Text that is not valid JSON gives a null document, so this one test covers syntax errors and
    // a wrong top-level type. During shutdown the request is dropped without a warning.
    if (!document.isObject() || shuttingDown) {
        if (!document.isObject())
            qWarning("PluginManager: ignoring a malformed argument text from another instance");
        RemoteCommandCloser::closeConnection(socket);
        return;
    }
    const QJsonObject root = document.object();
    const QString workingDirectory = root.value(QLatin1String(kWorkingDirectoryKey)).toString();
    const QJsonObject pluginOptions = root.value(QLatin1String(kPluginOptionsKey)).toObject();
    QStringList positional;
    for (const QJsonValue &value : root.value(QLatin1String(kArgumentsKey)).toArray())
        positional.append(value.toString());

    QVector<QObject *> waitFor;
    // Each running plug-in is called, even without options of its own, because the positional
    // arguments are meant for all of them.
    for (PluginSpec *pluginSpec : qAsConst(loadedOrder)) {
        if (pluginSpec->state() != PluginSpec::Running)
            continue;
        QStringList options;
        for (const QJsonValue &value : pluginOptions.value(pluginSpec->name()).toArray())
            options.append(value.toString());
        QObject *result = pluginSpec->plugin()->remoteCommand(options, workingDirectory, positional);
        // Two plug-ins may return the same object, which is then waited for once.
        if (result && !waitFor.contains(result))
            waitFor.append(result);
    }
    // With nothing to wait for, the connection is closed at once; otherwise a RemoteCommandCloser
    // gets the socket together with the objects.
    if (waitFor.isEmpty())
        RemoteCommandCloser::closeConnection(socket);
    else
        new RemoteCommandCloser(socket, waitFor, q);
}

// Stops the plug-ins with dependents first, waits a limited time for those that finish later, then
// deletes the plug-ins and unloads their libraries. A call after a completed shutdown does
// nothing.
void PluginManagerPrivate::shutdown()
{
    if (shutdownDone)
        return;
    shuttingDown = true;
    // The wait below runs an event loop in which this timer could fire and start delayed work in a
    // plug-in that has already been stopped.
    delayedInitializeTimer.stop();
    delayedInitializeQueue.clear();

    QEventLoop loop;
    // The two sets are separate because a report may arrive before stop returns. If B reports from
    // inside the call, it enters finished first and waiting afterwards, and still counts as done.
    QSet<IPlugin *> waiting;
    QSet<IPlugin *> finished;
    const auto allFinished = [&] {
        return std::all_of(waiting.cbegin(), waiting.cend(), [&](IPlugin *p) { return finished.contains(p); });
    };
    for (auto it = loadedOrder.crbegin(); it != loadedOrder.crend(); ++it) {
        PluginSpec *pluginSpec = *it;
        // Plug-ins that never got through initialize are not asked to stop, but deleteAllPlugins
        // still covers them.
        if (pluginSpec->state() != PluginSpec::Running && pluginSpec->state() != PluginSpec::Initialized)
            continue;
        IPlugin *plugin = pluginSpec->plugin();
        // Connected before the call: a plug-in may report the end from inside it.
        QObject::connect(plugin, &IPlugin::asynchronousShutdownFinished, &loop, [&, plugin] {
            finished.insert(plugin);
            if (allFinished())
                loop.quit();
        });
        if (pluginSpec->d->stop() == IPlugin::AsynchronousShutdown)
            waiting.insert(plugin);
    }
    // Tested before the loop starts: when the reports came during the walk, quit had no running
    // loop to end, and exec would last until the timeout.
    if (!allFinished()) {
        // The timer is tied to the loop object, so it lapses with it when the plug-ins finish
        // sooner.
        QTimer::singleShot(shutdownTimeoutMs, &loop, &QEventLoop::quit);
        // User input is held back so that no click reaches plug-ins that have already been
        // stopped.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        // A late plug-in is only named in the log; it is deleted below like the others.
        for (const PluginSpec *pluginSpec : qAsConst(loadedOrder)) {
            if (waiting.contains(pluginSpec->plugin()) && !finished.contains(pluginSpec->plugin()))
                qWarning("PluginManager: plug-in %s did not finish its shutdown within %d ms",
                         qPrintable(pluginSpec->name()), shutdownTimeoutMs);
        }
    }

    deleteAllPlugins();
    shutdownDone = true;
}

// The plug-ins are all deleted before the first library is unloaded, since destructors may still
// run code from another plug-in's library. Both walks go backwards, so a dependent leaves before
// what it depends on.
void PluginManagerPrivate::deleteAllPlugins()
{
    for (auto it = loadedOrder.crbegin(); it != loadedOrder.crend(); ++it)
        (*it)->d->kill();

    // Reported before the libraries go, while the objects' classes are still mapped.
    {
        QReadLocker lock(PluginManager::listLock());
        if (!allObjects.isEmpty()) {
            qWarning("PluginManager: %d objects left in the object pool at shutdown:", int(allObjects.size()));
            for (const QObject *obj : qAsConst(allObjects))
                qWarning("  %s \"%s\"", obj->metaObject()->className(), qPrintable(obj->objectName()));
        }
    }

    for (auto it = loadedOrder.crbegin(); it != loadedOrder.crend(); ++it)
        (*it)->d->loader.unload();
}

// Null for an unknown name; among plug-ins of the same name the first in the sorted list is found.
PluginSpec *PluginManagerPrivate::pluginByName(const QString &name) const
{
    const auto it = std::find_if(pluginSpecs.cbegin(), pluginSpecs.cend(),
                                 [&](const PluginSpec *pluginSpec) { return pluginSpec->name() == name; });
    return it != pluginSpecs.cend() ? *it : nullptr;
}

// Returns false only for an unknown name. A required plug-in is passed over in silence, so
// "-noload" on one succeeds and changes nothing. The effective state is left alone here; the
// parser updates it once after its last request.
bool PluginManagerPrivate::setEnabledFromCommandLine(const QString &name, bool enabled)
{
    QVector<PluginSpec *> targets;
    if (name == QLatin1String(kAllPlugins)) {
        targets = pluginSpecs;
    } else if (PluginSpec *pluginSpec = pluginByName(name)) {
        targets.append(pluginSpec);
    } else {
        return false;
    }
    for (PluginSpec *pluginSpec : qAsConst(targets)) {
        if (!pluginSpec->d->required)
            pluginSpec->d->enabledBySettings = enabled;
    }
    return true;
}

QStringList PluginManagerPrivate::initializeArguments(const PluginSpec *pluginSpec) const
{
    // The plug-in's own options come first, then the shared positional arguments: "-x 1" and
    // "a.txt" give -x, 1, a.txt.
    return pluginSpec->arguments() + arguments;
}

// ---- PluginManager

PluginManager::PluginManager()
    : d(std::make_unique<PluginManagerPrivate>(this))
{
    // The newest manager takes over the static calls.
    s_instance = this;
}

PluginManager::~PluginManager()
{
    // Covers an owner that never called shutdown; loadedOrder stays filled afterwards, so a second
    // run ends at shutdownDone. It has to happen while s_instance is still set, because plug-in
    // destructors take their objects out of the pool through the static calls.
    if (!d->loadedOrder.isEmpty())
        d->shutdown();
    if (s_instance == this)
        s_instance = nullptr;
}

PluginManager *PluginManager::instance()
{
    return s_instance;
}

void PluginManager::addObject(QObject *obj)
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    if (!data || !obj) {
        qWarning("PluginManager::addObject: %s", data ? "null object" : "no plug-in manager");
        return;
    }
    {
        // The enclosing block releases the write lock before objectAdded is emitted, so listeners
        // may search or change the pool. Testing and appending under one lock keeps two threads
        // from adding the same object twice.
        QWriteLocker lock(listLock());
        if (data->allObjects.contains(obj)) {
            qWarning("PluginManager::addObject: object \"%s\" is already in the pool", qPrintable(obj->objectName()));
            return;
        }
        data->allObjects.append(obj);
    }
    // An object deleted while pooled leaves the pool at once, so that no lookup ever
    // meets a dangling pointer. Direct: it runs in the deleting thread.
    connect(obj, &QObject::destroyed, s_instance, [data, obj] {
        QWriteLocker lock(listLock());
        data->allObjects.removeAll(obj);
    }, Qt::DirectConnection);
    emit s_instance->objectAdded(obj);
}

void PluginManager::removeObject(QObject *obj)
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    if (!data || !obj)
        return;
    {
        // The lock covers only this check and is free again before the signal. A slot that changed
        // the pool while this thread still held the read lock would block itself.
        QReadLocker lock(listLock());
        if (!data->allObjects.contains(obj)) {
            qWarning("PluginManager::removeObject: object \"%s\" is not in the pool", qPrintable(obj->objectName()));
            return;
        }
    }
    // Emitted while the object is still in the pool, so that listeners can still find it.
    emit s_instance->aboutToRemoveObject(obj);
    // Undoes the connection made by addObject; otherwise adding the object again would stack a
    // second one.
    disconnect(obj, &QObject::destroyed, s_instance, nullptr);
    QWriteLocker lock(listLock());
    data->allObjects.removeAll(obj);
}

// Returns a copy of the list, so a caller can walk it while the pool changes. The copy does not
// keep the objects alive; code that uses them while other threads may delete some should hold
// listLock, as the lookup templates do.
QVector<QObject *> PluginManager::allObjects()
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    if (!data)
        return {};
    QReadLocker lock(listLock());
    return data->allObjects;
}

// One lock for the whole process, whichever manager is current. Recursion does not cover a change
// of kind: a thread that holds it for reading must not call addObject or removeObject, for
// instance from a getObject predicate.
QReadWriteLock *PluginManager::listLock()
{
    // Recursive: the lookup templates hold it while they call allObjects().
    static QReadWriteLock lock(QReadWriteLock::Recursive);
    return &lock;
}

QObject *PluginManager::getObjectByName(const QString &name)
{
    // Held over the whole search, so that an object being deleted in another thread cannot finish
    // leaving the pool while its name is read. The pool keeps the order of addition, so the oldest
    // object of that name is returned.
    QReadLocker lock(listLock());
    const QVector<QObject *> objects = allObjects();
    const auto it =
        std::find_if(objects.cbegin(), objects.cend(), [&](const QObject *obj) { return obj->objectName() == name; });
    return it != objects.cend() ? *it : nullptr;
}

// Has to come before setPluginPaths, which hands this id to read for each library at once; setting
// it later does not read the libraries again.
void PluginManager::setPluginIID(const QString &iid)
{
    if (PluginManagerPrivate *data = PluginManagerPrivate::current())
        data->pluginIID = iid;
}

QString PluginManager::pluginIID()
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    return data ? data->pluginIID : QString();
}

void PluginManager::setSettings(QSettings *settings)
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    if (!data)
        return;
    data->settings = settings;
    // Starts over from the settings and so discards what -load and -noload chose; parseOptions
    // therefore belongs after this call. Before the paths are set there is nothing to apply, and
    // readPluginPaths does it then.
    if (!data->pluginSpecs.isEmpty())
        data->applySettings();
}

QSettings *PluginManager::settings()
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    return data ? data->settings.data() : nullptr;
}

// The lists of ignored and force-enabled plug-ins are read from settings(), not from here.
void PluginManager::setGlobalSettings(QSettings *settings)
{
    if (PluginManagerPrivate *data = PluginManagerPrivate::current())
        data->globalSettings = settings;
}

QSettings *PluginManager::globalSettings()
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    return data ? data->globalSettings.data() : nullptr;
}

// Reads the folders before it returns. The descriptions are new afterwards, without options from
// an earlier parse, so the command line has to be parsed after this call.
void PluginManager::setPluginPaths(const QStringList &paths)
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    if (!data)
        return;
    data->pluginPaths = paths;
    data->readPluginPaths();
}

QStringList PluginManager::pluginPaths()
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    return data ? data->pluginPaths : QStringList();
}

// The list is a copy, but the descriptions belong to the manager: the pointers end with the next
// successful reading of the paths or with the manager.
const QVector<PluginSpec *> PluginManager::plugins()
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    return data ? data->pluginSpecs : QVector<PluginSpec *>();
}

void PluginManager::loadPlugins()
{
    if (PluginManagerPrivate *data = PluginManagerPrivate::current())
        data->loadPlugins();
}

// Asks only for errors, so a disabled plug-in with a broken dependency counts too.
bool PluginManager::hasError()
{
    const QVector<PluginSpec *> allPlugins = plugins();
    return std::any_of(allPlugins.cbegin(), allPlugins.cend(), [](const PluginSpec *pluginSpec) { return pluginSpec->hasError(); });
}

QStringList PluginManager::allErrors()
{
    QStringList errors;
    for (const PluginSpec *pluginSpec : plugins()) {
        if (pluginSpec->hasError())
            errors.append(QStringLiteral("%1: %2").arg(pluginSpec->name(), pluginSpec->errorString()));
    }
    return errors;
}

QStringList PluginManager::arguments()
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    return data ? data->arguments : QStringList();
}

bool PluginManager::isShuttingDown()
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    return data && data->shuttingDown;
}

void PluginManager::setShutdownTimeout(int msecs)
{
    // A negative time becomes 0, so -1 means hardly any wait rather than an endless one.
    if (PluginManagerPrivate *data = PluginManagerPrivate::current())
        data->shutdownTimeoutMs = qMax(0, msecs);
}

bool PluginManager::parseOptions(const QStringList &args, const QMap<QString, bool> &appOptions,
                                 QMap<QString, QString> *foundAppOptions, QString *errorString)
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    if (!data) {
        if (errorString)
            *errorString = QCoreApplication::translate("PluginManager", "No plug-in manager");
        return false;
    }
    OptionsParser parser(args, appOptions, foundAppOptions, errorString, data);
    const bool ok = parser.parse();
    // Sent after a failure too, since parse has by then cleared the earlier arguments of the
    // plug-ins.
    emit s_instance->pluginsChanged();
    return ok;
}

// Takes the option texts from the parser's own constants, so that the help and the parsing cannot
// drift apart.
void PluginManager::formatOptions(QTextStream &str, int optionIndentation, int descriptionIndentation)
{
    const QString plugin = QCoreApplication::translate("PluginManager", "plugin");
    formatOption(str, QLatin1String(OptionsParser::kLoadOption), plugin,
                 QCoreApplication::translate("PluginManager", "Load <plugin> (\"all\" loads every plugin)"), optionIndentation, descriptionIndentation);
    formatOption(str, QLatin1String(OptionsParser::kNoLoadOption), plugin,
                 QCoreApplication::translate("PluginManager", "Do not load <plugin> (\"all\" skips every plugin)"), optionIndentation, descriptionIndentation);
    formatOption(str, QLatin1String(OptionsParser::kTestOption), QString(),
                 QCoreApplication::translate("PluginManager", "Test run with settings in a fresh temporary folder"), optionIndentation, descriptionIndentation);
    formatOption(str, QLatin1String(OptionsParser::kProfileOption), QString(), QCoreApplication::translate("PluginManager", "Profile plugin loading"),
                 optionIndentation, descriptionIndentation);
}

// An option that two plug-ins declare is printed once for each of them.
void PluginManager::formatPluginOptions(QTextStream &str, int optionIndentation, int descriptionIndentation)
{
    for (const PluginSpec *pluginSpec : plugins()) {
        for (const PluginArgumentDescription &argument : pluginSpec->argumentDescriptions())
            formatOption(str, argument.name, argument.parameter, argument.description, optionIndentation,
                         descriptionIndentation);
    }
}

void PluginManager::formatPluginVersions(QTextStream &str)
{
    for (const PluginSpec *pluginSpec : plugins()) {
        QString description = pluginSpec->description();
        // Line breaks become blanks, so that a plug-in takes up a single line.
        description.replace(QLatin1Char('\n'), QLatin1Char(' '));
        str << "  " << pluginSpec->name() << ' ' << pluginSpec->version() << ' ' << description << '\n';
    }
}

QString PluginManager::serializedArguments()
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    return data ? data->serializedArguments() : QString();
}

// qVersion gives the Qt library in use at run time, which may be newer than the headers the
// program was built with.
QString PluginManager::systemInformation()
{
    return QStringLiteral("Operating system: %1\nKernel: %2 %3\nQt: %4\n")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
             QString::fromLatin1(qVersion()));
}

bool PluginManager::testRunRequested()
{
    PluginManagerPrivate *data = PluginManagerPrivate::current();
    return data && data->testRunRequested;
}

// Works on this very manager through d, not through s_instance as the static calls do.
void PluginManager::remoteArguments(const QString &serializedArguments, QObject *socket)
{
    d->remoteArguments(serializedArguments, socket);
}

void PluginManager::shutdown()
{
    d->shutdown();
}

} // namespace Zelk::ExtensionSystem
