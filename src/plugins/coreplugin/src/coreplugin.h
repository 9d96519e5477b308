#pragma once
// The "core" plug-in: loads first, makes the desktop look as one application (translator,
// resource trees, theme, style sheet) and creates the action manager and the main window.

#include <coreplugin/core_global.h>

#include <zelkutils/id.h>

#include <zelkextensionsystem/iplugin.h>

#include <QColor>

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
    bool installTranslator(const QString& language) override;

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
    MainWindow* m_mainWindow = nullptr;
};

} // namespace Internal
} // namespace Core
