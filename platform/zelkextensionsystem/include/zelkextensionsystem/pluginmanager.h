#pragma once

// The plug-in manager of the desktop: finds plug-in libraries by interface id, orders
// them by their dependencies, runs their life cycle, parses the command line for itself
// and the plug-ins, and keeps the object pool through which plug-ins find each other.
//
// There is one manager per process; the calls are static and act on the last manager
// constructed. The object pool may be used from any thread; everything else belongs to
// the thread of the manager.

#include <zelkextensionsystem/extensionsystem_global.h>

#include <QMap>
#include <QObject>
#include <QPointF>
#include <QReadWriteLock>
#include <QStringList>
#include <QVector>

#include <memory>

QT_BEGIN_NAMESPACE
class QSettings;
class QTextStream;
QT_END_NAMESPACE

namespace Zelk::ExtensionSystem {

class PluginSpec;
class PluginManagerPrivate;

class EXTENSIONSYSTEM_EXPORT PluginManager : public QObject
{
    Q_OBJECT

public:
    PluginManager();
    ~PluginManager() override;

    static PluginManager *instance();

    // Object pool.
    static void addObject(QObject *obj);
    static void removeObject(QObject *obj);
    static QVector<QObject *> allObjects();
    static QReadWriteLock *listLock();

    template <typename T>
    static T *getObject()
    {
        QReadLocker lock(listLock());
        for (QObject *obj : allObjects()) {
            if (T *result = qobject_cast<T *>(obj))
                return result;
        }
        return nullptr;
    }

    template <typename T, typename Predicate>
    static T *getObject(Predicate predicate)
    {
        QReadLocker lock(listLock());
        for (QObject *obj : allObjects()) {
            if (T *result = qobject_cast<T *>(obj)) {
                if (predicate(result))
                    return result;
            }
        }
        return nullptr;
    }

    template <typename T>
    static QVector<T *> getObjects()
    {
        QReadLocker lock(listLock());
        QVector<T *> results;
        for (QObject *obj : allObjects()) {
            if (T *result = qobject_cast<T *>(obj))
                results.append(result);
        }
        return results;
    }

    static QObject *getObjectByName(const QString &name);

    // Plug-ins.
    static void setPluginIID(const QString &iid);
    static QString pluginIID();
    static void setSettings(QSettings *settings);
    static QSettings *settings();
    static void setGlobalSettings(QSettings *settings);
    static QSettings *globalSettings();
    // Searches the folders (recursively) and reads every plug-in's metadata at once, in
    // place of the plug-ins read before (only until loadPlugins).
    static void setPluginPaths(const QStringList &paths);
    static QStringList pluginPaths();
    static const QVector<PluginSpec *> plugins(); // sorted by name
    static void loadPlugins();
    static bool hasError();
    static QStringList allErrors();
    static QStringList arguments(); // positional arguments left after option parsing
    static bool isShuttingDown();
    // Longest wait for plug-ins that shut down asynchronously (default 5000 ms).
    static void setShutdownTimeout(int msecs);

    // Command line.
    static bool parseOptions(const QStringList &args, const QMap<QString, bool> &appOptions,
                             QMap<QString, QString> *foundAppOptions, QString *errorString);
    static void formatOptions(QTextStream &str, int optionIndentation, int descriptionIndentation);
    static void formatPluginOptions(QTextStream &str, int optionIndentation, int descriptionIndentation);
    static void formatPluginVersions(QTextStream &str);
    static QString serializedArguments();
    static bool testRunRequested();
    // Operating system, kernel and Qt version, one per line.
    static QString systemInformation();

signals:
    void objectAdded(QObject *obj);
    void aboutToRemoveObject(QObject *obj);
    void pluginsChanged();
    void initializationDone();
    // End of a test run with the number of failed tests.
    void testsFinished(int failedTests);

    void global_touchBegin(QPointF pos);
    void global_touchUpdate(QPointF pos);
    void global_touchEnd();
    void global_mouseMove();

public slots:
    void remoteArguments(const QString &serializedArguments, QObject *socket);
    void shutdown();

private:
    friend class PluginManagerPrivate;
    std::unique_ptr<PluginManagerPrivate> d;
};

} // namespace Zelk::ExtensionSystem
