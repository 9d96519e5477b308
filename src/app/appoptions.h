#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace Zelk::ExtensionSystem {
class PluginSpec;
}

namespace App {

// Result of the walk over the command line that main does before the plug-in manager
// sees the arguments.
struct ArgumentWalk
{
    QStringList arguments;         // what is left for the plug-in manager
    QString settingsPath;          // "-settingspath", last one wins
    QStringList customPluginPaths; // every "-pluginpath", in order
    bool testOptionGiven = false;  // "-test" (stays in arguments)
};

// Appends "-block" when the list does not hold it (exact, case-sensitive).
QStringList withBlockOption(QStringList arguments);
ArgumentWalk walkArguments(const QStringList &arguments);

// Options main hands to the plug-in manager: option -> takes an argument.
QMap<QString, bool> applicationOptions();

QString usageText(const QString &executablePath);
QString versionText(const Zelk::ExtensionSystem::PluginSpec *coreSpec);

// Global thread-pool limit: twice the current maximum, at least 4.
int threadPoolLimit(int currentMaximum);
// The widget style is switched to "fusion" only at a pixel ratio other than 1 and for a
// style whose name starts with "windows".
bool switchToFusionStyle(double devicePixelRatio, const QString &styleName);

// "-pid" argument as a process id, -1 when absent or not a base-10 number.
qint64 processIdOption(const QMap<QString, QString> &foundOptions);

} // namespace App
