// Test plug-in for the real window: with TIVEN_LANGUAGE_DRIVE set to an output folder it
// opens the console page of the settings section and then the configuration section by
// their buttons, reports the section tabs, the navigation bar, the title bar's close tip
// (a library's text), a text of Qt's own and the console's TAKE key, picks "zh_CN" and then "en" in the
// language menu as a user does, reports the same texts after each switch with a picture
// of the window, and closes the window.
#include "driverplugin.h"

#include <configuration/configurationmodemanager.h>
#include <custel/custelmodemanager.h>
#include "fancytabwidget.h"
#include <coreplugin/icore.h>
#include <kestrinbar.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QToolButton>

class LanguageDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "languagedriver.json")
public:
    LanguageDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_LANGUAGE_DRIVE", tiventest::BoxLine::None).recordingWaits())
    {
    }

private:
    void start() override
    {
        m_deadline = QDeadlineTimer(30000);
        startPolling(200, [this] { poll(); });
    }

    static void settle(int ms)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    Core::Internal::FancyTabBar* tabBar() const
    {
        QWidget* window = Core::ICore::mainWindow();
        return window ? window->findChild<Core::Internal::FancyTabBar*>() : nullptr;
    }

    Korvo::Widgets::TextBesideIcon* tab(const char* id) const
    {
        Core::Internal::FancyTabBar* bar = tabBar();
        for (int i = 0; bar && i < bar->count(); ++i) {
            if (bar->tabId(i) == Zelk::Utils::Id(id))
                return bar->tabButton(i);
        }
        return nullptr;
    }

    void reportTexts(const QString& phase)
    {
        Korvo::Widgets::TextBesideIcon* custel = tab("Custel");
        Korvo::Widgets::TextBesideIcon* configuration = tab("Configuration");
        report(QStringLiteral("%1.custel=%2").arg(phase, custel ? custel->text() : QString()));
        report(QStringLiteral("%1.configuration=%2").arg(phase, configuration ? configuration->text() : QString()));
        QStringList buttons;
        if (auto* section = Configuration::ConfigurationModeManager::instance()) {
            for (int i = 0; i < section->bar()->count(); ++i) {
                Korvo::Widgets::TextBesideIcon* button = section->bar()->button(i);
                buttons << button->objectName() + QLatin1Char(':') + button->text();
                if (button->isVisible())
                    m_barShown = true;
            }
        }
        report(QStringLiteral("%1.bar=%2").arg(phase, buttons.join(QLatin1Char(','))));
        auto* close = Core::ICore::mainWindow()->findChild<QWidget*>(QStringLiteral("TitleBarCloseButton"));
        report(QStringLiteral("%1.close=%2").arg(phase, close ? close->toolTip() : QString()));
        QString take;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->objectName() == QLatin1String("toolButton_314"))
                take = static_cast<QAbstractButton*>(widget)->text();
        }
        report(QStringLiteral("%1.take=%2").arg(phase, take));
        // Qt's own text, as a line edit's context menu shows it.
        report(QStringLiteral("%1.qt=%2").arg(phase, QCoreApplication::translate("QLineEdit", "&Undo")));
        savePicture(Core::ICore::mainWindow(), QStringLiteral("language-%1.png").arg(phase));
    }

    bool choose(const QString& language)
    {
        auto* button = Core::ICore::mainWindow()->findChild<QToolButton*>(QStringLiteral("LanguageButton"));
        if (!button || !button->menu())
            return false;
        for (QAction* action : button->menu()->actions()) {
            if (action->data().toString() == language) {
                if (!tiventest::chooseFromMenu(button, action))
                    return false;
                // The switch reaches the widgets through posted language-change events.
                settle(500);
                return true;
            }
        }
        return false;
    }

    void poll()
    {
        QWidget* window = Core::ICore::mainWindow();
        const bool ready = window && window->isVisible() && tab("Custel") && tab("Configuration")
                           && !QApplication::activeModalWidget();
        if (m_done || !(ready || m_deadline.hasExpired()))
            return;
        m_done = true;
        if (Korvo::Widgets::TextBesideIcon* custel = tab("Custel"))
            tiventest::userClick(custel);
        settle(300);
        if (auto* section = Custel::CustelModeManager::instance()) {
            if (QWidget* console = section->bar()->findChild<QWidget*>(QStringLiteral("Vantrel")))
                tiventest::userClick(console);
        }
        settle(300);
        if (Korvo::Widgets::TextBesideIcon* configuration = tab("Configuration"))
            tiventest::userClick(configuration);
        settle(300);
        reportTexts(QStringLiteral("start"));
        report(QStringLiteral("zh=%1").arg(choose(QStringLiteral("zh_CN")) ? 1 : 0));
        reportTexts(QStringLiteral("zh"));
        report(QStringLiteral("en=%1").arg(choose(QStringLiteral("en")) ? 1 : 0));
        reportTexts(QStringLiteral("en"));
        report(QStringLiteral("barShown=%1").arg(m_barShown ? 1 : 0));
        finish(window);
    }

    QDeadlineTimer m_deadline;
    bool m_done = false;
    bool m_barShown = false;
};

#include "languagedriverplugin.moc"
