// Test plug-in for the real window with a device. It installs the demo catalogues before
// the device is read, and with TIVEN_DESTINATION_DRIVE set to an output folder waits for
// the device the server reports, opens Configuration -> Screen as a user clicks it, reports
// what the page shows, writes its picture and closes the window.
#include "emulatorstate.h"

#include <demodevice.h>
#include <windowdriver.h>

#include <configuration/configurationmodemanager.h>
#include <control/controldatamanage.h>
#include <control/controlstruct.h>
#include <control/operationadapter.h>
#include <control/operationmiddleadapter.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <korvowidgets/navisliderframe.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkextensionsystem/iplugin.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QDialog>
#include <QToolButton>
#include <QDeadlineTimer>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QTimer>

class DestinationDriverPlugin : public Zelk::ExtensionSystem::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "destinationdriver.json")
public:
    bool initialize(const QStringList&, QString*) override
    {
        Model::testing::installDemoCatalogues();
        m_out = qEnvironmentVariable("TIVEN_DESTINATION_DRIVE");
        if (m_out.isEmpty())
            return true;
        // Boxes are answered as a user would, and named in the report.
        Zelk::Widgets::testing::setAutoAnswer([this](const Zelk::Widgets::testing::BoxInfo& box) {
            report(QStringLiteral("box=%1").arg(box.title));
            return int(box.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
        });
        return true;
    }

    void extensionsInitialized() override
    {
        if (m_out.isEmpty())
            return;
        m_deadline = QDeadlineTimer(40000);
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &DestinationDriverPlugin::poll);
        timer->start(200);
    }

    ShutdownFlag aboutToShutdown() override { return SynchronousShutdown; }

private:
    void report(const QString& line)
    {
        tiventest::appendReport(m_out, line);
    }

    // The records each emulated device holds once an action is done.
    void reportRecords(const QString& action)
    {
        if (const QString line = tiventest::emulator::recordsLine(action); !line.isEmpty())
            report(line);
    }

    void poll()
    {
        QWidget* window = Core::ICore::mainWindow();
        tiventest::requestDevicesWhileNone(m_refresh);
        const auto devices = Model::DeviceList::instance()->getDevices();
        const bool idle = !QApplication::activeModalWidget();
        if (m_done || !window || !((!devices.isEmpty() && idle) || m_deadline.hasExpired()))
            return;
        m_done = true;
        if (!devices.isEmpty() && !Model::object_brige::instance()->activeDevice())
            Model::object_brige::instance()->setActiveDevice(devices.first());
        const auto device = Model::object_brige::instance()->activeDevice();
        report(QStringLiteral("device=%1").arg(device ? device->getIPAddress() : QStringLiteral("none")));
        if (device)
            report(QStringLiteral("modelScreens=%1").arg(device->getAllScreens().size()));
        Core::ModeManager::activateMode("Configuration");
        auto* section = Configuration::ConfigurationModeManager::instance();
        if (section)
            section->activateMode("Destination");
        auto cards = [window] {
            int n = 0;
            for (auto* list : window->findChildren<Korvo::Widgets::NaviSliderFrame*>(QStringLiteral("screenList")))
                if (list->isVisible())
                    n += list->getContentButtons().size();
            return n;
        };
        auto items = [window] {
            int n = 0;
            for (auto* view : window->findChildren<QGraphicsView*>(QStringLiteral("graphicsView")))
                if (view->isVisible() && view->scene())
                    for (QGraphicsItem* item : view->scene()->items())
                        n += item->parentItem() == nullptr && item->isVisible();
            return n;
        };
        // The page is shown when its list holds a card and its canvas an item per screen.
        const int screens = device ? int(device->getAllScreens().size()) : 0;
        if (!tiventest::waitUntil([&] {
                return section && section->currentMode() == Zelk::Utils::Id("Destination") && cards() == screens
                    && items() == screens;
            }))
            report(QStringLiteral("pageNotShown"));
        QCoreApplication::sendPostedEvents();
        if (section)
            report(QStringLiteral("child=%1").arg(section->currentMode().toString()));
        report(QStringLiteral("cards=%1").arg(cards()));
        report(QStringLiteral("canvasItems=%1").arg(items()));
        window->grab().save(m_out + QLatin1String("/centre.png"));
        placeTwoOutputs(window, device);
        report(QStringLiteral("done"));
        window->close();
    }

    // Opens the new-screen dialog from the list's add button and drops two outputs on its
    // preview cells as the tiles' drags would, then writes its picture and cancels.
    void placeTwoOutputs(QWidget* window, const std::shared_ptr<Model::Device>& device)
    {
        Korvo::Widgets::NaviSliderFrame* list = nullptr;
        for (auto* candidate : window->findChildren<Korvo::Widgets::NaviSliderFrame*>(QStringLiteral("screenList")))
            if (candidate->isVisible())
                list = candidate;
        QToolButton* add = list ? list->getPredefinedNaviButton(Korvo::Widgets::NaviSliderFrame::NaviAdd) : nullptr;
        if (!add || !device)
            return;
        reportRecords(QStringLiteral("shown"));
        add->click();
        QDialog* dialog = nullptr;
        tiventest::waitUntil([&dialog] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->property("isAddScreenDialog").toBool())
                    dialog = qobject_cast<QDialog*>(top);
            return dialog != nullptr;
        });
        report(QStringLiteral("dialog=%1").arg(dialog ? 1 : 0));
        if (!dialog)
            return;
        auto previewCells = [dialog] {
            QGraphicsView* view = nullptr;
            for (QGraphicsView* candidate : dialog->findChildren<QGraphicsView*>())
                if (candidate->acceptDrops())
                    view = candidate;
            QList<QPointF> cells;
            if (view && view->scene())
                for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder))
                    if (item->type() == QGraphicsItem::UserType + 7)
                        cells << item->sceneBoundingRect().center();
            return cells;
        };
        // Two columns (rows come first), from the columns editor's plus button: the preview
        // then holds more cells than before.
        const auto editors = dialog->findChildren<Korvo::Widgets::ZelkSliderLineEditWidget*>();
        if (editors.size() >= 2) {
            const int before = previewCells().size();
            editors[1]->plusButton()->click();
            if (!tiventest::waitUntil([&] { return previewCells().size() > before; }))
                report(QStringLiteral("previewNotGrown"));
        }
        const QList<QPointF> cells = previewCells();
        int placed = 0;
        for (const auto& output : device->getOutputs()) {
            if (placed >= 2 || placed >= cells.size() || !output.get())
                break;
            bool accepted = false;
            QMetaObject::invokeMethod(dialog, "slot_outputDragMove", Q_RETURN_ARG(bool, accepted),
                                      Q_ARG(QString, output->getName()), Q_ARG(QPointF, cells[placed]));
            if (!accepted)
                continue;
            QMetaObject::invokeMethod(dialog, "slot_outputDropped", Q_ARG(QString, output->getName()),
                                      Q_ARG(QPointF, cells[placed]));
            ++placed;
        }
        report(QStringLiteral("placed=%1").arg(placed));
        QCoreApplication::sendPostedEvents();
        dialog->grab().save(m_out + QLatin1String("/newscreen.png"));
        dialog->reject();
        reportRecords(QStringLiteral("newscreen-cancelled"));
    }

    QString m_out;
    QDeadlineTimer m_deadline;
    QDeadlineTimer m_refresh{0};
    bool m_done = false;
};

#include "destinationdriverplugin.moc"
