// Test plug-in for the real window with emulated devices. With TIVEN_CORE_TABLE_DRIVE set
// to an output folder it records the waiting texts and message boxes (answered in the
// order TIVEN_MESSAGEBOX_ANSWERS lists, then Yes or Ok), waits until the device server
// is connected, both it and the library know two devices and the start-up is idle,
// reports the Services button and the device menu, writes the window's picture as
// mainwindow-devices.png, opens the device table dialog, waits for its rows,
// reports them and writes its picture as devicetable.png, then closes the window
// through its title bar.
#include "devicetableinfodialog.h"
#include "driverplugin.h"

#include <coreplugin/icore.h>
#include <control/controldatamanage.h>
#include <control/operationmiddleadapter.h>
#include <korvowidgets/waitingdialog.h>
#include <model/devicelist.h>
#include <zelkextensionsystem/iplugin.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/titlebar.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

// Drives the window from a repeating timer, whose handler works as a small state machine in two
// phases told apart by `m_table`. While it is null, the ticks wait for the server and the devices;
// the tick that ends this wait reports the window and opens the dialog. Later ticks read the
// dialog's rows until they are complete, then report them and ask the window to close. Each phase
// has its own deadline, and when it runs out the phase goes on with what is there, so a failed
// start still leaves a report. Message boxes are answered apart from this, from a list used up in
// order.
class TableDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "tabledriver.json")
public:
    TableDriverPlugin() : DriverPlugin(tiventest::silent("TIVEN_CORE_TABLE_DRIVE").recordingWaits()) {}

    bool initialize(const QStringList& arguments, QString* error) override
    {
        DriverPlugin::initialize(arguments, error);
        if (!driving())
            return true;
        // Filled before the handler below is installed, since the handler takes from it. Empty
        // parts are dropped, so "No,,Cancel" holds two answers, not three.
        m_answers = qEnvironmentVariable("TIVEN_MESSAGEBOX_ANSWERS").split(QLatin1Char(','), Qt::SkipEmptyParts);
        Zelk::Widgets::testing::setAutoAnswer([this](const tiventest::BoxInfo& box) {
            reportBox(tiventest::BoxLine::Text, box);
            // Each box uses up one answer, even a word not known here, which then falls through to
            // Yes. With "No, Cancel" the first box gets No, the second Cancel (the blank is
            // trimmed) and the third, with the list empty, Yes.
            const QString wanted = m_answers.isEmpty() ? QString() : m_answers.takeFirst().trimmed();
            if (wanted == QLatin1String("No"))
                return tiventest::shownAnswer(box, {QMessageBox::No, QMessageBox::Yes});
            if (wanted == QLatin1String("Cancel"))
                return tiventest::shownAnswer(box, {QMessageBox::Cancel, QMessageBox::Yes});
            return tiventest::shownAnswer(box, {QMessageBox::Yes});
        });
        return true;
    }

private:
    void start() override
    {
        m_deadline = QDeadlineTimer(40000);
        startPolling(200, [this] { poll(); });
    }

    // One "port|count|status" line per table row, and no lines while there is no dialog or model.
    // The status must stay last: `poll` tests the end of the line for it.
    QStringList rows() const
    {
        QStringList lines;
        QStandardItemModel* model = m_table ? m_table->model() : nullptr;
        for (int row = 0; model && row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column : {DeviceTableInfoDialog::PortColumn, DeviceTableInfoDialog::CountColumn,
                               DeviceTableInfoDialog::StatusColumn})
                cells << model->index(row, column).data().toString();
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    }

    // Opens the device menu's entries as a click would and reports them.
    void reportDeviceMenu(QWidget* window) const
    {
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            if (!menu->property("isDeviceMenu").toBool())
                continue;
            // Emitted by hand so that whatever is connected to it runs before the actions are
            // read, without the menu popping up.
            emit menu->aboutToShow();
            QStringList entries;
            for (QAction* action : menu->actions())
                entries << action->data().toString();
            report(QStringLiteral("deviceMenu=%1").arg(entries.join(QLatin1Char(','))));
        }
    }

    void poll()
    {
        QWidget* window = Core::ICore::mainWindow();
        // The timer keeps firing after the close was requested; these ticks must do nothing.
        if (!window || m_closing)
            return;
        OperationMiddleAdapter* server = OperationMiddleAdapter::instance();
        const bool ready = server->isConnectHW() && server->getDeviceInfoList().size() >= 2
                           && ControlDataManage::getDevicesCount() >= 2
                           && !QApplication::activeModalWidget();
        if (!m_table) {
            if (!ready && !m_deadline.hasExpired())
                return;
            auto* button = window->findChild<QToolButton*>(QStringLiteral("ServerButton"));
            report(QStringLiteral("version=%1").arg(server->getServerVersion()));
            report(QStringLiteral("button=%1").arg(button ? button->text() : QString()));
            report(QStringLiteral("equipment=%1").arg(server->getDeviceInfoList().size()));
            report(QStringLiteral("modelDevices=%1").arg(Model::DeviceList::instance()->count()));
            int online = 0;
            for (const auto& device : Model::DeviceList::instance()->getDevices())
                online += device->getDeviceOnlineFlag();
            report(QStringLiteral("onlineDevices=%1").arg(online));
            report(QStringLiteral("notAdded=%1").arg(Core::ICore::notAddedDeviceNumber()));
            reportDeviceMenu(window);
            savePicture(window, QStringLiteral("mainwindow-devices.png"));
            // Shown without a nested loop, so this tick ends and the following ones watch the
            // rows. Setting `m_table` also switches `poll` to its second phase; the window, as
            // parent, owns the dialog.
            m_table = new DeviceTableInfoDialog(window);
            m_table->show();
            m_tableDeadline = QDeadlineTimer(15000);
            return;
        }
        const QStringList lines = rows();
        // The size is tested first because `all_of` is true for an empty list: a table without
        // rows yet would otherwise count as complete.
        const bool complete = lines.size() >= 2 && std::all_of(lines.cbegin(), lines.cend(), [](const QString& line) {
                                  return line.endsWith(QLatin1String("|Complete"));
                              });
        if (!complete && !m_tableDeadline.hasExpired())
            return;
        for (const QString& line : lines)
            report(QStringLiteral("row=%1").arg(line));
        savePicture(m_table, QStringLiteral("devicetable.png"));
        m_table->close();
        // Set before the close request: should a message box open during it, its event loop would
        // let the timer call `poll` again and report the rows twice.
        m_closing = true;
        report(QStringLiteral("closing"));
        if (auto* bar = window->findChild<Zelk::Widgets::TitleBar*>())
            bar->requestClose();
        else
            window->close();
    }

    QStringList m_answers;
    QDeadlineTimer m_deadline;
    QDeadlineTimer m_tableDeadline;
    DeviceTableInfoDialog* m_table = nullptr;
    bool m_closing = false;
};

#include "tabledriverplugin.moc"
