#pragma once
// The "core" plug-in: loads first, makes the desktop look as one application (translator,
// resource trees, theme, style sheet) and creates the action manager and the main window.

#include <coreplugin/core_global.h>

#include <zelkutils/id.h>

#include <zelkextensionsystem/iplugin.h>

#include <QColor>
#include <QMap>

class QTranslator;

namespace Core {
namespace Internal {

class MainWindow;

class CORE_EXPORT CorePlugin : public Zelk::ExtensionSystem::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Core.json")
public:
    CorePlugin();
    ~CorePlugin() override;

    static CorePlugin* instance();

    bool initialize(const QStringList& arguments, QString* errorString) override;
    void extensionsInitialized() override;
    bool delayedInitialize() override;
    ShutdownFlag aboutToShutdown() override;
    // The core's own catalogue "core", and beside it the catalogues of the libraries that
    // have no plug-in to load them (libraryCatalogues()); the result is the core's.
    bool installTranslator(const QString& language) override;
    static QStringList libraryCatalogues();

    MainWindow* mainWindow() const { return m_mainWindow; }

    struct Options
    {
        QColor color;
        Zelk::Utils::Id themeId;
    };
    // "-color <name>" (read, no effect) and "-theme <id>"; a colour's value is never taken
    // for an option.
    static Options parseArguments(const QStringList& arguments);

    // The shipped global style sheet with the theme's colours and pictures, on the
    // application.
    static void applyStyleSheet();

public slots:
    void fileOpenRequest(const QString& path);

private:
    void installLibraryTranslators(const QString& language);

    MainWindow* m_mainWindow = nullptr;
    QMap<QString, QTranslator*> m_libraryTranslators;
};

} // namespace Internal
} // namespace Core
