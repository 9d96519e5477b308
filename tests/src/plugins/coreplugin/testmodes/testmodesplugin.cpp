// Test plug-in for the real window: modes "test 800" and "test 300" in the object pool
// and a settings page "Test settings" in the settings section. With TIVEN_CORE_DRIVE set
// to an output folder it shows the window's states, once its start-up ended, as pictures,
// writes a report and closes the window; TIVEN_CORE_RESIZE=w,h resizes the window first.
// TIVEN_CORE_SLOW_START_MS makes its delayed initialisation take that long, as a loaded
// machine does, and the report says how many device descriptions the window had read
// when every plug-in's delayed initialisation had run, and at the end.
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <coreplugin/propertypopupsubwidget.h>
#include <custel/custelmodemanager.h>
#include <model/deviceconfigmanager.h>
#include <zelkextensionsystem/iplugin.h>
#include <zelkextensionsystem/pluginmanager.h>

#include "testtimeout.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

namespace {

class TestPage : public Core::PropertyPopupSubWidget
{
public:
    TestPage()
        : m_content(new QLabel(QStringLiteral("Test properties")))
    {
        m_content->setAlignment(Qt::AlignCenter);
    }
    ~TestPage() override { delete m_content; }
    QWidget* contentHolder() override { return m_content; }
    QString propertyPopupTitle() override { return QStringLiteral("Test properties"); }

private:
    QLabel* m_content;
};

class TestMode : public Core::IMode
{
public:
    TestMode(int priority)
    {
        setId(Zelk::Utils::Id::fromString(QStringLiteral("Test%1").arg(priority)));
        setDisplayName(QStringLiteral("test %1").arg(priority));
        setPriority(priority);
    }
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override { return &m_page; }

private:
    TestPage m_page;
};

class TestSettingsMode : public Custel::ICustelMode
{
public:
    TestSettingsMode()
    {
        setId("TestSettings");
        setDisplayName(QStringLiteral("Test settings"));
        setPriority(10);
    }
};

QWidget* topLevel(const char* className)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits(className))
            return w;
    }
    return nullptr;
}

} // namespace

class TestModesPlugin : public Zelk::ExtensionSystem::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "testmodes.json")
public:
    ~TestModesPlugin() override { qDeleteAll(m_modes); }

    bool initialize(const QStringList&, QString*) override
    {
        for (int priority : {800, 300}) {
            m_modes << new TestMode(priority);
            addObject(m_modes.last());
        }
        m_settings = new TestSettingsMode;
        m_modes << m_settings;
        if (Custel::CustelModeManager::instance())
            Custel::CustelModeManager::instance()->addMode(m_settings);
        return true;
    }

    void extensionsInitialized() override
    {
        m_out = qEnvironmentVariable("TIVEN_CORE_DRIVE");
        if (m_out.isEmpty())
            return;
        connect(Zelk::ExtensionSystem::PluginManager::instance(),
                &Zelk::ExtensionSystem::PluginManager::initializationDone, this, [this] {
                    report(QStringLiteral("descriptions-when-started=%1").arg(descriptions()));
                    QTimer::singleShot(100, this, &TestModesPlugin::drive);
                });
    }

    bool delayedInitialize() override
    {
        if (const int ms = qEnvironmentVariableIntValue("TIVEN_CORE_SLOW_START_MS"); ms > 0)
            QThread::msleep(ulong(ms));
        return true;
    }

    ShutdownFlag aboutToShutdown() override
    {
        if (!m_out.isEmpty())
            report(QStringLiteral("descriptions-at-close=%1").arg(descriptions()));
        // The settings page is a child of the Custel section, not a pooled mode; it leaves
        // the section before the plug-in deletes it.
        for (Core::IMode* mode : m_modes) {
            if (mode != m_settings)
                removeObject(mode);
        }
        if (Custel::CustelModeManager::instance())
            Custel::CustelModeManager::instance()->removeMode(m_settings);
        return SynchronousShutdown;
    }

private:
    static int descriptions() { return Model::DeviceConfigManager::instance()->deviceModels().size(); }

    void report(const QString& line)
    {
        QFile file(m_out + QLatin1String("/report.txt"));
        if (file.open(QIODevice::Append))
            file.write(line.toUtf8() + '\n');
    }

    // The widget's class, name, title and the texts of its labels, for a report.
    static QString describe(QWidget* widget)
    {
        if (!widget)
            return QStringLiteral("(none)");
        QStringList texts;
        for (QLabel* label : widget->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        return QStringLiteral("%1 \"%2\" title \"%3\" texts \"%4\"")
            .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), widget->windowTitle(),
                 texts.join(QStringLiteral("\" \"")));
    }

    static void grab(QWidget* widget, QWidget* over, const QString& path)
    {
        QPixmap picture = widget->grab();
        if (over) {
            QPainter painter(&picture);
            painter.drawPixmap(over->mapToGlobal(QPoint()) - widget->mapToGlobal(QPoint()), over->grab());
        }
        picture.save(path);
    }

    void drive()
    {
        QWidget* window = Core::ICore::mainWindow();
        const QString resize = qEnvironmentVariable("TIVEN_CORE_RESIZE");
        report(QStringLiteral("size=%1x%2").arg(window->width()).arg(window->height()));
        QStringList tabs;
        for (int i = 0; i < Core::ModeManager::modeCount(); ++i)
            tabs << Core::ModeManager::getMode(i)->displayName();
        report(QStringLiteral("tabs=") + tabs.join(QLatin1Char(',')));
        grab(window, nullptr, m_out + QLatin1String("/mainwindow.png"));

        // The settings section with the test page as its bar button.
        Core::ModeManager::activateMode("Custel");
        QApplication::processEvents();
        auto* page = window->findChild<QToolButton*>(QStringLiteral("TestSettings"));
        report(QStringLiteral("settingsbutton=%1").arg(page && page->isVisible() ? "visible" : "missing"));
        grab(window, nullptr, m_out + QLatin1String("/mainwindow-settings.png"));

        Core::ModeManager::activateMode("Test800");
        // A user presses Ctrl+Q once the start-up's waiting dialog has gone: while it is
        // up, it takes the keys.
        if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, tiventest::scaledMs(60000)))
            report(QStringLiteral("modalStillUp ") + describe(QApplication::activeModalWidget()));
        window->activateWindow();
        if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 5000))
            report(QStringLiteral("windowInactive"));
        // Ctrl+Q, as a user presses it on the active window, runs the pop-up modally: look
        // at it from inside its own loop, once it shows (a loaded machine takes its time).
        auto* look = new QTimer(this);
        const QDeadlineTimer shown(tiventest::scaledMs(10000));
        connect(look, &QTimer::timeout, this, [this, window, look, shown] {
            QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
            if (!(popup && popup->isVisible()) && !shown.hasExpired())
                return;
            look->stop();
            look->deleteLater();
            if (popup && popup->isVisible()) {
                report(QStringLiteral("popup=%1x%2 centred=%3")
                           .arg(popup->width())
                           .arg(popup->height())
                           .arg(popup->geometry().center() == window->geometry().center() ? "yes" : "no"));
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(popup, &escape);
                report(QStringLiteral("popupAfterEscape=%1").arg(popup->isVisible() ? "open" : "closed"));
                grab(window, popup, m_out + QLatin1String("/mainwindow-popup.png"));
                popup->close();
            } else {
                report(QStringLiteral("popup=none"));
            }
            QTimer::singleShot(0, this, [this, window] { about(window); });
        });
        look->start(20);
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        (void)resize;
    }

    void about(QWidget* window)
    {
        for (int i = 0; i < 2; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
            QApplication::sendEvent(window, &press);
        }
        int dialogs = 0;
        QWidget* dialog = nullptr;
        const auto countDialogs = [&dialogs, &dialog] {
            dialogs = 0;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && w->objectName() == QLatin1String("VersionDialog")) {
                    ++dialogs;
                    dialog = w;
                }
            }
            return dialogs > 0;
        };
        QTest::qWaitFor(countDialogs, tiventest::scaledMs(10000));
        QApplication::processEvents();
        countDialogs();
        report(QStringLiteral("aboutDialogs=%1").arg(dialogs));
        grab(window, dialog, m_out + QLatin1String("/mainwindow-about.png"));
        if (dialog)
            dialog->close();
        const QString resize = qEnvironmentVariable("TIVEN_CORE_RESIZE");
        if (!resize.isEmpty())
            window->resize(resize.section(',', 0, 0).toInt(), resize.section(',', 1, 1).toInt());
        report(QStringLiteral("done"));
        window->close();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

    QList<Core::IMode*> m_modes;
    TestSettingsMode* m_settings = nullptr;
    QString m_out;
};

#include "testmodesplugin.moc"
