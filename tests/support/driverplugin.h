#pragma once
// The base of the test plug-ins that drive the real window. A driver reads its output
// folder from a variable of its own and does nothing without it; it answers every message
// box with a button the box shows and reports it, appends lines to its report in that
// folder, writes its pictures there (the test hands it a folder under
// <build>/test-output/<library>/) and waits for the window and its devices with the
// bounded waits of eventwait.h, which grow with the build's time-out factor. Each driver
// adds its own steps, report keys and picture names. Header only: the driver links
// tiven_test_driver.

#include "emulatorstate.h"

#include <eventwait.h>
#include <windowdriver.h>

#if __has_include(<configuration/configurationmodemanager.h>)
#include <configuration/configurationmodemanager.h>
#endif
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkextensionsystem/iplugin.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace tiventest {

using BoxInfo = Zelk::Widgets::testing::BoxInfo;

// The first of `preferred` that the box shows, as a user picks it; Ok when the box shows
// none of them.
inline int shownAnswer(const BoxInfo& box, const std::vector<QMessageBox::StandardButton>& preferred)
{
    for (QMessageBox::StandardButton button : preferred)
        if (box.buttons.testFlag(button))
            return int(button);
    return int(QMessageBox::Ok);
}

// Clicks the first visible, enabled button named `name` under `root`, as a user does;
// false when there is none.
inline bool clickNamed(QWidget* root, const char* name)
{
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>(QLatin1String(name))) {
        if (button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

// Triggers the action registered as `id` (its shortcut's command); false when there is
// none.
inline bool triggerAction(const char* id)
{
    Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command(id);
    if (!command || !command->action())
        return false;
    command->action()->trigger();
    return true;
}

#if __has_include(<configuration/configurationmodemanager.h>)
// The configuration tab, then its page `id`, as their bars open them; the section.
inline Configuration::ConfigurationModeManager* activateConfigurationPage(const char* id)
{
    Core::ModeManager::activateMode("Configuration");
    auto* section = Configuration::ConfigurationModeManager::instance();
    if (section)
        section->activateMode(id);
    return section;
}

// Whether the configuration tab shows the section's page `id`.
inline bool configurationPageShown(Configuration::ConfigurationModeManager* section, const char* id)
{
    return Core::ModeManager::currentMode() == Zelk::Utils::Id("Configuration") && section
        && section->currentMode() == Zelk::Utils::Id(id);
}
#endif

// What the report says of a box it answers: "box=<title>", "box=<text>",
// "box=<title>:<text>", or nothing.
enum class BoxLine { Title, Text, TitleAndText, None };

class DriverPlugin : public Zelk::ExtensionSystem::IPlugin
{
public:
    ShutdownFlag aboutToShutdown() override { return SynchronousShutdown; }

protected:
    // Reads the output folder from `outVariable`; false when it is not set: the plug-in
    // then does nothing. The report goes to <out>/<reportName>.
    bool startDriving(const char* outVariable, const QString& reportName = QStringLiteral("report.txt"))
    {
        m_out = qEnvironmentVariable(outVariable);
        m_reportName = reportName;
        return driving();
    }

    bool driving() const { return !m_out.isEmpty(); }

    // Every waiting dialog's text, as it is shown, as the line "wait=<text>".
    void recordWaitingTexts() { qApp->installEventFilter(this); }

    void report(const QString& line) const
    {
        QFile file(m_out + QLatin1Char('/') + m_reportName);
        if (file.open(QIODevice::Append))
            file.write(line.toUtf8() + '\n');
    }

    // <out>/<name>, where the driver's pictures go.
    QString picturePath(const QString& name) const { return m_out + QLatin1Char('/') + name; }

    // The widget as it is drawn on the screen, in <out>/<name>.
    void savePicture(QWidget* widget, const QString& name) const { widget->grab().save(picturePath(name)); }

    // Answers every box from now on with the first of `preferred` that it shows (Ok when
    // none), reporting it as `line` says.
    void answerBoxes(BoxLine line, const std::vector<QMessageBox::StandardButton>& preferred = {})
    {
        Zelk::Widgets::testing::setAutoAnswer([this, line, preferred](const BoxInfo& box) {
            reportBox(line, box);
            return shownAnswer(box, preferred);
        });
    }

    void reportBox(BoxLine line, const BoxInfo& box) const
    {
        switch (line) {
        case BoxLine::Title:
            report(QStringLiteral("box=%1").arg(box.title));
            break;
        case BoxLine::Text:
            report(QStringLiteral("box=%1").arg(box.text));
            break;
        case BoxLine::TitleAndText:
            report(QStringLiteral("box=%1:%2").arg(box.title, box.text));
            break;
        case BoxLine::None:
            break;
        }
    }

    void startPolling(int ms, const std::function<void()>& poll)
    {
        auto* timer = new QTimer(this);
        QObject::connect(timer, &QTimer::timeout, this, poll);
        timer->start(ms);
    }

    void whenCoreOpened(const std::function<void()>& start)
    {
        QObject::connect(Core::ICore::instance(), &Core::ICore::coreOpened, this, start);
    }

    // Once the core opened and a device is the active one, calls drive().
    void driveWithActiveDevice(const std::function<void()>& drive)
    {
        whenCoreOpened([this, drive] {
            callWhen(this, [] { return bool(Model::object_brige::instance()->activeDevice()); }, drive);
        });
    }

    // Polls every 200 ms, asking the server for its devices while the model holds none.
    // Once the main window is up, the model lists a device and no box or dialog is up, or
    // once deadlineMs passed, it makes the first listed device the active one when none
    // is, and calls drive() once, with the window and whether it picked the device.
    void driveWhenDeviceListed(int deadlineMs, const std::function<void(QWidget*, bool)>& drive)
    {
        m_deadline = QDeadlineTimer(deadlineMs);
        startPolling(200, [this, drive] {
            QWidget* window = Core::ICore::mainWindow();
            requestDevicesWhileNone(m_refresh);
            const auto devices = Model::DeviceList::instance()->getDevices();
            const bool idle = !QApplication::activeModalWidget();
            if (m_driven || !window || !((!devices.isEmpty() && idle) || m_deadline.hasExpired()))
                return;
            m_driven = true;
            auto* hub = Model::object_brige::instance();
            const bool pick = !devices.isEmpty() && !hub->activeDevice();
            if (pick)
                hub->setActiveDevice(devices.first());
            drive(window, pick);
        });
    }

    // Reports the active device as "device=<address>" ("device=none") and returns it.
    std::shared_ptr<Model::Device> reportActiveDevice() const
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        report(QStringLiteral("device=%1").arg(device ? device->getIPAddress() : QStringLiteral("none")));
        return device;
    }

    // The records each emulated device holds once an action is done, when the test named
    // the emulator.
    void reportRecords(const QString& action) const
    {
        if (const QString line = emulator::recordsLine(action); !line.isEmpty())
            report(line);
    }

    // Calls look() from the event loop that runs once ready() holds (see callWhen), while
    // open() opens what may run a loop of its own (a pop-up); false when look() had not
    // run when open() returned, and then it no longer will.
    bool lookWhileOpen(const std::function<bool()>& ready, const std::function<void()>& look,
                       const std::function<void()>& open)
    {
        const QPointer<QTimer> watch = callWhen(this, ready, look);
        open();
        if (watch && watch->isActive()) {
            watch->stop();
            return false;
        }
        return true;
    }

    // The last line, "done", then the window closes.
    void finish(QWidget* window) const
    {
        report(QStringLiteral("done"));
        window->close();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* waiting = qobject_cast<Korvo::Widgets::WaitingDialog*>(watched))
                report(QStringLiteral("wait=%1").arg(waiting->informativeText()));
        }
        return false;
    }

    QString m_out;

private:
    QString m_reportName = QStringLiteral("report.txt");
    QDeadlineTimer m_deadline;
    QDeadlineTimer m_refresh{0};
    bool m_driven = false;
};

} // namespace tiventest
