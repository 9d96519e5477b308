/*
 * Appends one line per plug-in callback to the file named by TIVEN_TESTCORE_REPORT, so that a test
 * in another process can follow the start-up by reading that file. The callbacks report first and
 * only then act on the other environment switches, which make them fail, crash or quit. Quitting
 * and crashing go through timers, so the callback returns to its caller before either happens.
 */
#include "testcoreplugin.h"

#include <zelkextensionsystem/pluginmanager.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTimer>

namespace {

void report(const QString &line)
{
    const QString path = qEnvironmentVariable("TIVEN_TESTCORE_REPORT");
    if (path.isEmpty())
        return;
    QFile file(path);
    // The file is opened and closed for each line, so earlier lines are already in it when the
    // process crashes or is killed.
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write(line.toUtf8() + '\n');
}

// The crash must reach the crash handler, not stop early in the sanitizer's report of
// the null store.
__attribute__((no_sanitize("undefined"))) void crashNow()
{
    // The address is read at run time and is 0 when the variable is unset; with volatile, the
    // compiler can neither foresee the null store nor drop it.
    volatile int *target = reinterpret_cast<volatile int *>(qEnvironmentVariableIntValue("TIVEN_TESTCORE_ZERO"));
    *target = 1;
}

} // namespace

bool TestCorePlugin::initialize(const QStringList &arguments, QString *errorString)
{
    QSettings *settings = Zelk::ExtensionSystem::PluginManager::settings();
    if (settings) {
        settings->sync();
        report(QStringLiteral("settings=%1").arg(settings->fileName()));
        report(QStringLiteral("language=%1").arg(settings->value(QStringLiteral("General/OverrideLanguage")).toString()));
    }
    report(QStringLiteral("locale=%1").arg(qApp->property("korvo_locale").toString()));
    report(QStringLiteral("initialize %1").arg(arguments.join(QLatin1Char(' '))));
    qWarning("testcore warning {} braces");
    if (qEnvironmentVariableIntValue("TIVEN_TESTCORE_FAIL")) {
        *errorString = QStringLiteral("test core refused to start");
        return false;
    }
    return true;
}

void TestCorePlugin::extensionsInitialized()
{
    report(QStringLiteral("running"));
    if (qEnvironmentVariableIntValue("TIVEN_TESTCORE_CRASH"))
        QTimer::singleShot(0, this, &crashNow);
    // An unset or non-numeric variable reads as 0, which leaves the application running until
    // something else ends it.
    const int quitAfter = qEnvironmentVariableIntValue("TIVEN_TESTCORE_QUIT_AFTER_MS");
    if (quitAfter > 0)
        QTimer::singleShot(quitAfter, qApp, &QCoreApplication::quit);
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag TestCorePlugin::aboutToShutdown()
{
    report(QStringLiteral("shutdown"));
    return SynchronousShutdown;
}

QObject *TestCorePlugin::remoteCommand(const QStringList &options, const QString &workingDirectory,
                                       const QStringList &arguments)
{
    report(QStringLiteral("remote %1|%2|%3").arg(options.join(QLatin1Char(' ')), workingDirectory,
                                                 arguments.join(QLatin1Char(' '))));
    if (qEnvironmentVariableIntValue("TIVEN_TESTCORE_QUIT_ON_REMOTE"))
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return nullptr;
}

void TestCorePlugin::fileOpenRequest(const QString &file)
{
    report(QStringLiteral("open %1").arg(file));
}
