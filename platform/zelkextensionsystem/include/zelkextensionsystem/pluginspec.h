#pragma once

// What the plug-in manager knows of one plug-in library: its metadata (read without
// loading the library), its enabled state, its resolved dependencies, its error and its
// place in the life cycle. Plug-in descriptions are created and owned by the plug-in manager.

#include <zelkextensionsystem/extensionsystem_global.h>

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace Zelk::ExtensionSystem {

class IPlugin;
class PluginSpecPrivate;
class PluginManagerPrivate;
class OptionsParser;

struct EXTENSIONSYSTEM_EXPORT PluginDependency
{
    enum Type { Required, Optional };

    QString name;
    QString version;
    Type type = Required;

    bool operator==(const PluginDependency &other) const;
};

EXTENSIONSYSTEM_EXPORT uint qHash(const PluginDependency &value, uint seed = 0);

struct EXTENSIONSYSTEM_EXPORT PluginArgumentDescription
{
    QString name;
    QString parameter;
    QString description;
};

class EXTENSIONSYSTEM_EXPORT PluginSpec
{
public:
    enum State { Invalid, Read, Resolved, Loaded, Initialized, Running, Stopped, Deleted };

    ~PluginSpec();
    PluginSpec(const PluginSpec &) = delete;
    PluginSpec &operator=(const PluginSpec &) = delete;

    QString name() const;
    QString version() const;
    QString compatVersion() const;
    QString vendor() const;
    QString copyright() const;
    QString license() const;
    QString description() const;
    QString url() const;
    QString category() const;
    bool isRequired() const;
    QVector<PluginDependency> dependencies() const;
    QVector<PluginArgumentDescription> argumentDescriptions() const;
    // The plug-in's own options found on the command line (each with its parameter).
    QStringList arguments() const;

    QString location() const; // folder of the library
    QString filePath() const; // absolute path of the library
    QJsonObject metaData() const; // the "MetaData" object

    bool isEnabledBySettings() const;
    // False when disabled, or when a required dependency is not effectively enabled.
    bool isEffectivelyEnabled() const;

    bool hasError() const;
    QString errorString() const;
    State state() const;

    IPlugin *plugin() const;

    // Each dependency that was found, with the plug-in that satisfies it.
    QHash<PluginDependency, PluginSpec *> dependencySpecs() const;

private:
    PluginSpec();

    friend class PluginSpecPrivate;
    friend class PluginManagerPrivate;
    friend class OptionsParser;
    std::unique_ptr<PluginSpecPrivate> d;
};

} // namespace Zelk::ExtensionSystem
