#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class QTranslator;

namespace Zelk::ExtensionSystem {

class PluginSpec;

class IPluginPrivate
{
public:
    PluginSpec *pluginSpec = nullptr;
    // Newest first, so that release runs in reverse order of addition.
    QVector<QPointer<QObject>> autoReleasedObjects;
    QTranslator *translator = nullptr; // child of the plug-in
};

} // namespace Zelk::ExtensionSystem
