#include "appoptions.h"

#include "appconstants.h"

#include <zelkextensionsystem/pluginmanager.h>
#include <zelkextensionsystem/pluginspec.h>

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QtGlobal>

namespace App {

QStringList withBlockOption(QStringList arguments)
{
    if (!arguments.contains(QStringLiteral("-block")))
        arguments.append(QStringLiteral("-block"));
    return arguments;
}

ArgumentWalk walkArguments(const QStringList &arguments)
{
    ArgumentWalk walk;
    walk.arguments = arguments;
    for (int i = 0; i < walk.arguments.size();) {
        const QString &argument = walk.arguments.at(i);
        if (argument == QLatin1String("-settingspath")) {
            walk.arguments.removeAt(i);
            if (i < walk.arguments.size())
                walk.settingsPath = QDir::fromNativeSeparators(walk.arguments.takeAt(i));
            continue;
        }
        if (argument == QLatin1String("-pluginpath")) {
            walk.arguments.removeAt(i);
            if (i < walk.arguments.size())
                walk.customPluginPaths.append(QDir::fromNativeSeparators(walk.arguments.takeAt(i)));
            continue;
        }
        if (argument == QLatin1String("-test"))
            walk.testOptionGiven = true;
        ++i;
    }
    return walk;
}

QMap<QString, bool> applicationOptions()
{
    QMap<QString, bool> options;
    options.insert(QStringLiteral("-h"), false);
    options.insert(QStringLiteral("-help"), false);
    options.insert(QStringLiteral("/h"), false);
    options.insert(QStringLiteral("--help"), false);
    options.insert(QStringLiteral("-version"), false);
    options.insert(QStringLiteral("-client"), false);
    options.insert(QStringLiteral("-pid"), true);
    options.insert(QStringLiteral("-block"), false);
    return options;
}

QString usageText(const QString &executablePath)
{
    QString text;
    QTextStream str(&text);
    str << "Usage: " << QFileInfo(executablePath).baseName()
        << " [OPTION]... [FILE]...\n"
           "Options:\n"
           "    -help                         Display this help\n"
           "    -version                      Display program version\n"
           "    -client                       Attempt to connect to already running first instance\n"
           "    -settingspath <path>          Override the default path where user settings are stored\n"
           "    -pid <pid>                    Attempt to connect to instance given by pid\n"
           "    -block                        Block until editor is closed\n"
           "    -pluginpath <path>            Add a custom search path for plugins\n";
    Zelk::ExtensionSystem::PluginManager::formatOptions(str, 4, 34);
    Zelk::ExtensionSystem::PluginManager::formatPluginOptions(str, 4, 34);
    str.flush();
    return text;
}

QString versionText(const Zelk::ExtensionSystem::PluginSpec *coreSpec)
{
    QString text;
    QTextStream str(&text);
    str << '\n'
        << kApplicationName << ' ' << (coreSpec ? coreSpec->version() : QString()) << " based on Qt " << qVersion()
        << "\n\n";
    Zelk::ExtensionSystem::PluginManager::formatPluginVersions(str);
    str << '\n' << (coreSpec ? coreSpec->copyright() : QString()) << '\n';
    str.flush();
    return text;
}

int threadPoolLimit(int currentMaximum)
{
    const int doubled = currentMaximum * 2;
    return doubled <= 4 ? 4 : doubled;
}

bool switchToFusionStyle(double devicePixelRatio, const QString &styleName)
{
    return !qFuzzyCompare(devicePixelRatio, 1.0)
           && styleName.startsWith(QLatin1String("windows"), Qt::CaseInsensitive);
}

qint64 processIdOption(const QMap<QString, QString> &foundOptions)
{
    const auto it = foundOptions.constFind(QStringLiteral("-pid"));
    if (it == foundOptions.constEnd())
        return -1;
    bool ok = false;
    const qint64 pid = it.value().toLongLong(&ok, 10);
    return ok ? pid : -1;
}

} // namespace App
