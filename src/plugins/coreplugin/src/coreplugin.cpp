#include "coreplugin.h"

#include "mainwindow.h"
#include "themeentry.h"

#include <coreplugin/icore.h>

#include <korvores/korvores.h>
#include <korvoutils/theme.h>
#include <korvowidgets/theming.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkextensionsystem/pluginerroroverview.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QApplication>
#include <QTranslator>
#include <QtDebug>

using Zelk::ExtensionSystem::PluginManager;
using Zelk::Utils::Id;

namespace Core {
namespace Internal {

namespace {
CorePlugin* m_instance = nullptr;
}

CorePlugin::CorePlugin()
{
    m_instance = this;
    qRegisterMetaType<Id>("Zelk::Utils::Id");
}

CorePlugin::~CorePlugin()
{
    delete m_mainWindow;
    Korvo::Utils::Theme::setKorvoTheme(nullptr);
    m_instance = nullptr;
}

CorePlugin* CorePlugin::instance()
{
    return m_instance;
}

CorePlugin::Options CorePlugin::parseArguments(const QStringList& arguments)
{
    Options options;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-color") && i + 1 < arguments.size()) {
            ++i;
            options.color.setNamedColor(arguments.at(i));
        }
        if (i < arguments.size() && arguments.at(i) == QLatin1String("-theme") && i + 1 < arguments.size()) {
            ++i;
            options.themeId = Id::fromString(arguments.at(i));
        }
    }
    return options;
}

void CorePlugin::applyStyleSheet()
{
    Korvo::Widgets::Theming::applyStyleSheet();
}

bool CorePlugin::installTranslator(const QString& language)
{
    const bool loaded = IPlugin::installTranslator(ICore::trPath(), QStringLiteral("core"), language);
    installLibraryTranslators(language);
    return loaded;
}

QStringList CorePlugin::libraryCatalogues()
{
    return {QStringLiteral("korvowidgets"), QStringLiteral("tarvik"),        QStringLiteral("gulvar"),
            QStringLiteral("quisp"),        QStringLiteral("slotresources"), QStringLiteral("zelkloadprogram"),
            QStringLiteral("model"),        QStringLiteral("control"),       QStringLiteral("zelkwidgets"),
            QStringLiteral("zelkutils"),    QStringLiteral("zelkextensionsystem"), QStringLiteral("qtbase")};
}

// A library whose catalogue cannot be loaded keeps the texts it had, as a plug-in does.
void CorePlugin::installLibraryTranslators(const QString& language)
{
    if (language.isEmpty())
        return;
    for (const QString& name : libraryCatalogues()) {
        auto* translator = new QTranslator(this);
        if (!translator->load(name + QLatin1Char('_') + language, ICore::trPath())) {
            delete translator;
            qWarning().noquote() << QStringLiteral("Load ") + name + QLatin1String(" Language failed!");
            continue;
        }
        if (QTranslator* old = m_libraryTranslators.value(name)) {
            QCoreApplication::removeTranslator(old);
            delete old;
        }
        m_libraryTranslators.insert(name, translator);
        QCoreApplication::installTranslator(translator);
    }
}

bool CorePlugin::initialize(const QStringList& arguments, QString* errorString)
{
    if (!installTranslator(ICore::overrideLanguage()))
        qWarning().noquote() << QStringLiteral("Load ") + QLatin1String("core") + QLatin1String(" Language failed!");
    initKorvoResource();
    if (ThemeEntry::availableThemes().isEmpty()) {
        if (errorString)
            *errorString = tr("No themes found in installation.");
        return false;
    }
    const Options options = parseArguments(arguments);
    Korvo::Utils::Theme::initialPalette();
    Korvo::Widgets::Theming::applyTheme(ThemeEntry::createStartupTheme(options.themeId));
    qDebug() << Q_FUNC_INFO;

    auto* actionManager = new Zelk::ActionMgr::ActionManager(this);
    m_mainWindow = new MainWindow;
    actionManager->setMainWindow(m_mainWindow);
    actionManager->setSettings(ICore::settings(QSettings::UserScope));
    return m_mainWindow->init(errorString);
}

void CorePlugin::extensionsInitialized()
{
    qDebug() << Q_FUNC_INFO;
    m_mainWindow->extensionsInitialized();
    if (PluginManager::hasError()) {
        auto* overview = new Zelk::ExtensionSystem::PluginErrorOverview(m_mainWindow);
        overview->setWindowTitle(tr("%1 - Plugin loader messages").arg(QCoreApplication::applicationName()));
        overview->setAttribute(Qt::WA_DeleteOnClose);
        overview->setModal(true);
        overview->show();
    }
}

bool CorePlugin::delayedInitialize()
{
    qDebug() << Q_FUNC_INFO;
    return true;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag CorePlugin::aboutToShutdown()
{
    if (m_mainWindow)
        m_mainWindow->aboutToShutdown();
    return SynchronousShutdown;
}

void CorePlugin::fileOpenRequest(const QString& path)
{
    remoteCommand(QStringList(), QString(), QStringList(path));
}

} // namespace Internal
} // namespace Core
