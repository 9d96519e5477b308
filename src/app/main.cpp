// Entry of the desktop executable: prepares the process, hands the command line and the
// settings to the plug-in manager, checks the core plug-in and runs the event loop.
#include "appconstants.h"
#include "appdialogs.h"
#include "applogging.h"
#include "appoptions.h"
#include "appsignals.h"
#include "appstartup.h"

#include <qtsingleapplication/qtsingleapplication.h>
#include <zelkbreakpad/zelkexceptionhandler.h>
#include <zelkextensionsystem/iplugin.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkextensionsystem/pluginspec.h>

#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkProxyFactory>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTranslator>

#include <memory>

using namespace App;
using Zelk::ExtensionSystem::PluginManager;
using Zelk::ExtensionSystem::PluginSpec;

namespace {

const char *const kEnvScalingVariables[] = {"QT_DEVICE_PIXEL_RATIO", "QT_AUTO_SCREEN_SCALE_FACTOR",
                                            "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"};

QString tr(const char *text)
{
    return QCoreApplication::translate("Application", text);
}

void registerFonts(const QString &share)
{
    QDir fonts(share + QStringLiteral("/fonts/"));
    if (!fonts.exists())
        return;
    const QFileInfoList files = fonts.entryInfoList({QStringLiteral("*.ttf")}, QDir::Files, QDir::NoSort);
    for (const QFileInfo &file : files)
        QFontDatabase::addApplicationFont(file.absoluteFilePath());
}

PluginSpec *findCorePlugin()
{
    for (PluginSpec *pluginSpec : PluginManager::plugins()) {
        if (pluginSpec->name() == QLatin1String(kCorePluginName))
            return pluginSpec;
    }
    return nullptr;
}

int failLoadingCore(const QString &reason)
{
    displayError(tr("Failed to load core: %1").arg(reason));
    return 1;
}

// Hands the arguments to a running instance. Returns -2 when this process should go on
// starting normally, otherwise its exit code.
int handOverToRunningInstance(SharedTools::QtSingleApplication &app, qint64 pid, bool block, bool clientGiven)
{
    if (!app.isRunning() || !(pid != -1 || block || clientGiven))
        return -2;
    app.setBlock(block);
    if (app.sendMessage(PluginManager::serializedArguments(), kHandOverTimeoutMs, pid)) {
        showMessageBox(QMessageBox::Information, QLatin1String(kApplicationName), tr("Program has been started."),
                       QMessageBox::Ok, QMessageBox::NoButton);
        return 0;
    }
    for (;;) {
        if (!app.isRunning(pid))
            return -2;
        const QMessageBox::StandardButton answer = showMessageBox(
            QMessageBox::Question, tr("Could not send message"),
            tr("Unable to send command line arguments to the already running instance. It appears to be not "
               "responding. Do you want to start a new instance of %1?")
                .arg(QLatin1String(kApplicationName)),
            QMessageBox::Retry | QMessageBox::No | QMessageBox::Yes, QMessageBox::Retry);
        if (answer == QMessageBox::Retry) {
            if (app.sendMessage(PluginManager::serializedArguments(), kHandOverTimeoutMs, pid))
                return 0;
            continue;
        }
        if (answer == QMessageBox::No)
            return -1;
        return -2;
    }
}

} // namespace

int main(int argc, char **argv)
{
    bool scalingSetByEnvironment = false;
    for (const char *name : kEnvScalingVariables)
        scalingSetByEnvironment = scalingSetByEnvironment || qEnvironmentVariableIsSet(name);
    if (!scalingSetByEnvironment)
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QLoggingCategory::setFilterRules(QLatin1String(kLoggingRules));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    SharedTools::QtSingleApplication app(QLatin1String(kApplicationName), argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(kApplicationName));
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch));
    QCoreApplication::setOrganizationName(QLatin1String(kOrganisationName));

    initAppLogConfig();
    quitOnTerminationSignals(&app);

    ZelkExceptionHandler crashHandler(
        makeDumpPath(QCoreApplication::applicationName(), QLatin1String(kOrganisationName)), QString(), true,
        QCoreApplication::applicationVersion(), QLatin1String(kOrganisationName), printfProgramCrashInfo);

    const QString share = shareFolder(QCoreApplication::applicationDirPath());
    registerFonts(share);

    const double pixelRatio = app.devicePixelRatio();
    if (app.style() && switchToFusionStyle(pixelRatio, app.style()->objectName()))
        QApplication::setStyle(QStringLiteral("fusion"));

    QThreadPool::globalInstance()->setMaxThreadCount(threadPoolLimit(QThreadPool::globalInstance()->maxThreadCount()));
    app.setProperty("Strell", false);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    const ArgumentWalk walk = walkArguments(withBlockOption(QCoreApplication::arguments()));
    QString settingsPath = walk.settingsPath;

    std::unique_ptr<QTemporaryDir> testSettingsFolder;
    if (settingsPath.isEmpty() && walk.testOptionGiven) {
        testSettingsFolder = std::make_unique<QTemporaryDir>(
            QDir::cleanPath(QDir::tempPath() + QLatin1Char('/') + QString::fromLatin1(kApplicationName).toLower()
                            + QStringLiteral("-test-settings-XXXXXX")));
        if (!testSettingsFolder->isValid())
            return 1;
        settingsPath = testSettingsFolder->path();
    }
    if (!settingsPath.isEmpty())
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsPath);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, share);
    QSettings::setDefaultFormat(QSettings::IniFormat);

    // The plug-in manager only watches the settings; they are owned here and outlive it.
    const auto userSettings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                          QLatin1String(kOrganisationName),
                                                          QLatin1String(kApplicationName));
    QSettings *settings = userSettings.get();
    if (!QFileInfo::exists(settings->fileName()))
        QDir().mkpath(QFileInfo(settings->fileName()).absolutePath());
    const auto globalSettings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::SystemScope,
                                                            QLatin1String(kOrganisationName),
                                                            QLatin1String(kApplicationName));

    applyLogLevelSetting(*globalSettings);

    PluginManager pluginManager;
    PluginManager::setPluginIID(QLatin1String(kPluginIID));
    PluginManager::setGlobalSettings(globalSettings.get());
    PluginManager::setSettings(settings);

    QTranslator translator;
    QStringList languages = QLocale::system().uiLanguages();
    QString overrideLanguage = settings->value(QLatin1String(kOverrideLanguageKey)).toString();
    if (overrideLanguage.isEmpty()) {
        overrideLanguage = QLatin1String(kFallbackLocale);
        settings->setValue(QLatin1String(kOverrideLanguageKey), overrideLanguage);
    }
    languages.prepend(overrideLanguage);
    const TranslationChoice translation =
        chooseTranslation(translator, languages, share + QStringLiteral("/translations"));
    if (translation.installed)
        QCoreApplication::installTranslator(&translator);
    app.setProperty("korvo_locale", translation.locale);

    QNetworkProxyFactory::setUseSystemConfiguration(true);

    QStringList pluginPaths{defaultPluginPath(QCoreApplication::applicationDirPath())};
    pluginPaths += walk.customPluginPaths;
    PluginManager::setPluginPaths(pluginPaths);

    QMap<QString, QString> foundOptions;
    QString errorText;
    if (!PluginManager::parseOptions(walk.arguments, applicationOptions(), &foundOptions, &errorText)) {
        displayError(errorText);
        displayHelpText(usageText(QCoreApplication::applicationFilePath()));
        return -1;
    }

    PluginSpec *coreSpec = findCorePlugin();
    if (!coreSpec) {
        const QString paths = QDir::toNativeSeparators(pluginPaths.join(QLatin1Char(',')));
        return failLoadingCore(tr("Could not find Core plugin in %1").arg(paths));
    }
    if (!coreSpec->isEffectivelyEnabled())
        return failLoadingCore(tr("Core plugin is disabled."));
    if (coreSpec->hasError())
        return failLoadingCore(coreSpec->errorString());

    if (foundOptions.contains(QStringLiteral("-version"))) {
        displayHelpText(versionText(coreSpec));
        return 0;
    }
    for (const char *help : {"-h", "-help", "/h", "--help"}) {
        if (foundOptions.contains(QLatin1String(help))) {
            displayHelpText(usageText(QCoreApplication::applicationFilePath()));
            return 0;
        }
    }

    const qint64 pid = processIdOption(foundOptions);
    const bool block = foundOptions.contains(QStringLiteral("-block"));
    const int handOver = handOverToRunningInstance(app, pid, block, foundOptions.contains(QStringLiteral("-client")));
    if (handOver != -2)
        return handOver;

    PluginManager::loadPlugins();
    if (coreSpec->hasError())
        return failLoadingCore(coreSpec->errorString());

    QObject::connect(&app, &SharedTools::QtSingleApplication::messageReceived, &pluginManager,
                     &PluginManager::remoteArguments);
    QObject::connect(&app, SIGNAL(fileOpenRequest(QString)), coreSpec->plugin(), SLOT(fileOpenRequest(QString)));
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &pluginManager, &PluginManager::shutdown);
    QObject::connect(&app, &SharedTools::QtSingleApplication::global_touchBegin, &pluginManager,
                     &PluginManager::global_touchBegin);
    QObject::connect(&app, &SharedTools::QtSingleApplication::global_touchUpdate, &pluginManager,
                     &PluginManager::global_touchUpdate);
    QObject::connect(&app, &SharedTools::QtSingleApplication::global_mouseMove, &pluginManager,
                     &PluginManager::global_mouseMove);
    QObject::connect(&app, &SharedTools::QtSingleApplication::global_touchEnd, &pluginManager,
                     &PluginManager::global_touchEnd);

    const int result = QCoreApplication::exec();
    shutdownLogging();
    return result;
}
