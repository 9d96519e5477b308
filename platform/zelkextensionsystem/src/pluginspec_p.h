#pragma once

// Internal state of a plug-in description. Exported only so that the unit tests can check the
// metadata reader and the version rules on their own.

#include <zelkextensionsystem/iplugin.h>
#include <zelkextensionsystem/pluginspec.h>

#include <QPluginLoader>

namespace Zelk::ExtensionSystem {

class EXTENSIONSYSTEM_EXPORT PluginSpecPrivate
{
public:
    explicit PluginSpecPrivate(PluginSpec *pluginSpec);

    // Reads the object that QPluginLoader::metaData() returns ("IID", "MetaData", ...).
    // On malformed metadata the plug-in stays Invalid with the reason as its error.
    bool readMetaData(const QJsonObject &pluginMetaData);
    // Reads the library at filePath; false when it is no plug-in of the interface id
    // (not a plug-in at all). Malformed metadata still gives true, with an error.
    bool read(const QString &filePath, const QString &iid);

    // Whether this plug-in satisfies a dependency on name in the given version.
    bool provides(const QString &pluginName, const QString &pluginVersion) const;

    // Versions have the form "x.y.z_n"; missing parts count as 0.
    static bool isValidVersion(const QString &version);
    static int versionCompare(const QString &version1, const QString &version2);

    void reportError(const QString &message);

    // Loads the library and creates the plug-in object (state Loaded).
    bool loadLibrary();
    bool initializePlugin(const QStringList &arguments);
    bool initializeExtensions();
    bool delayedInitialize();
    IPlugin::ShutdownFlag stop();
    void kill();

    PluginSpec *q;

    QString name;
    QString version;
    QString compatVersion;
    QString vendor;
    QString copyright;
    QString license;
    QString description;
    QString url;
    QString category;
    bool required = false;
    bool disabledByDefault = false;
    QVector<PluginDependency> dependencies;
    QVector<PluginArgumentDescription> argumentDescriptions;
    QStringList arguments;

    QString location;
    QString filePath;
    QJsonObject metaData;

    bool enabledBySettings = true;
    bool effectivelyEnabled = true;

    bool hasError = false;
    QString errorString;
    PluginSpec::State state = PluginSpec::Invalid;

    QPluginLoader loader;
    IPlugin *plugin = nullptr;
    QHash<PluginDependency, PluginSpec *> dependencySpecs;
};

} // namespace Zelk::ExtensionSystem
