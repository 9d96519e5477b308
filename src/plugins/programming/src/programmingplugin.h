#pragma once
// The programming plug-in: registers the mode "Programming" with the configuration
// section and shows its centre page "Programming.Central" while the mode is current.

#include <coreplugin/ikorvoplugin.h>

#include <zelkutils/id.h>

#include <QPointer>

namespace Programming {

namespace Internal {
class FenwaldWidget;
class ProgrammingMode;
} // namespace Internal

class ProgrammingPlugin : public Core::IKorvoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Programming.json")
public:
    ProgrammingPlugin();
    ~ProgrammingPlugin() override;

    static ProgrammingPlugin* instance();

    bool initialize(const QStringList& arguments, QString* errorString) override;
    void extensionsInitialized() override;
    bool delayedInitialize() override;
    ShutdownFlag aboutToShutdown() override;
    bool installTranslator(const QString& language) override;

    Internal::ProgrammingMode* mode() const { return m_mode; }
    Internal::FenwaldWidget* centerWidget() const { return m_centerWidget; }
    void updateInputVideo();

private slots:
    void currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);

private:
    void createModeWidgets();
    void destoryModeWidgets();

    Internal::ProgrammingMode* m_mode = nullptr;
    Internal::FenwaldWidget* m_centerWidget = nullptr;
};

} // namespace Programming
