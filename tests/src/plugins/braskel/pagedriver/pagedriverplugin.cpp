// Test plug-in for the real window's device page. With TIVEN_DEVICEPAGE_DRIVE set to an
// output folder it adds the devices the server lists through the page's "+" and waits for
// the window to make the active one ready; then it runs the step list that
// TIVEN_DEVICEPAGE_STEPS names:
// - "edits": the overview's name typed and confirmed with Return; in the property pop-up
//   (Ctrl+Q) the name, the network address (mask and gateway) and the sync mode (genlock
//   on) changed as a user does, each confirmed with its Apply button or Return; then the
//   sync with an input picked on the panel beside the input button, and sync off, each
//   applied; once the pop-up is closed, the panel's MVR button, the active entry's save
//   button, and the overview's name typed blank and then as the device's own;
// - "strip" (two devices): "+" and Refresh list the device not yet added, OK adds it;
//   a click on the other device's entry makes it active; its close button removes it
//   (the question answered Yes); "+" and Refresh list it again, not added; a device
//   defined on the offline form is added alone, Ctrl+N is pressed in its panel, and it is
//   removed while it is active;
// - "refused": "edits", with a new address applied, then Restart, Shut down and the factory
//   reset's Apply (Save IP, then Default), each question answered Yes, before the pop-up
//   closes;
// - "switch" (a device of the shipped catalogue): its switchable card clicked in the
//   panel, the capacity "2x 4K" clicked in the selector that opens over it; then the
//   connector kind "DP 1.2" in it; then again, back to "4x 1080p";
// - "busy" (the same device): the sync with the card's first input applied on the
//   property page, then "2x 4K" chosen over the card;
// - "mute": the overview's name, the page's name and the sync mode changed once each for
//   a device that gives no verdicts any more, and a new address applied; then the panel's
//   MVR button and the active entry's save button;
// - "pick" (two devices): the device not active removed; in the list "+" opens, a
//   double-click on the added row, then one on the removed device's unticked row;
// - "comeback" (two devices): the device not active removed through its close button;
//   then both devices go away ("lost-wanted" asks the test for it) and come back
//   ("back-wanted"), while the page shows, the user doing nothing.
// After each step it reports the records each device holds (reportRecords), then
// "<step>: <what the page and the model show> told=<boxes>", and the status bar's text;
// pictures of the page and the pop-up go to the folder.
#include "adddevicedialog.h"
#include "braskelcenterwidget.h"
#include "braskelcenterwidget_p.h"
#include "braskelplugin.h"
#include "devicelistwidget.h"
#include "devicesupplement.h"
#include "offlinedeviceframe.h"
#include "onlinedeviceframe.h"
#include "typeselectedwidget.h"

#include <korvowidgets/numbertipwidget.h>
#include <demodevice.h>
#include <driverplugin.h>

#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/adaptbutton.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/slot.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <quisp/captionbuttonsgraphicsitem.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <quisp/devicepaneldrawhelper.h>
#include <quisp/devicepanelgraphicsitem.h>
#include <quisp/localwidget.h>
#include <quisp/subcardgraphicsitem.h>
#include <zelkwidgets/iplineedit.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QGraphicsItem>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace Braskel::Internal;

class PageDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "pagedriver.json")
public:
    PageDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_DEVICEPAGE_DRIVE", tiventest::BoxLine::Text, {QMessageBox::Yes},
                                            [] {
                                                // The sub-card switch works on the shipped
                                                // catalogue's switchable card.
                                                const QString steps = qEnvironmentVariable("TIVEN_DEVICEPAGE_STEPS");
                                                if (steps != "switch" && steps != "busy")
                                                    Model::testing::installDemoCatalogues();
                                            })
                           .whenDeviceListed(40000))
    {
    }

private:
    void drive(QWidget* window) override
    {
        m_window = window;
        window->resize(1280, 800);
        const auto device = reportActiveDevice();
        waitUntilReady(device);
        if (!device || !tiventest::openMode(window, "Configuration", "Braskel") || !page()) {
            report(QStringLiteral("noPage"));
            finish(window);
            return;
        }
        reportRecords(QStringLiteral("ready"));
        reportStrip(QStringLiteral("ready"));
        const QString steps = qEnvironmentVariable("TIVEN_DEVICEPAGE_STEPS");
        if (steps == QLatin1String("strip")) {
            stripSteps();
        } else if (steps == QLatin1String("switch")) {
            switchSteps();
        } else if (steps == QLatin1String("busy")) {
            busySteps();
        } else if (steps == QLatin1String("pick")) {
            pickSteps();
        } else if (steps == QLatin1String("comeback")) {
            comebackSteps();
        } else if (steps == QLatin1String("mute")) {
            overviewRename(QStringLiteral("Hall"));
            inPropertyPage([this](DeviceSupplement* page) {
                rename(page, QStringLiteral("Lobby"));
                syncOn(page, QStringLiteral("sync"));
                address(page, QStringLiteral("192.168.0.30"), QStringLiteral("192.168.0.254"),
                        QStringLiteral("255.255.0.0"));
            });
            switchMultiviewer();
            saveDevice();
        } else {
            overviewRename(QStringLiteral("Hall"));
            inPropertyPage([this, steps](DeviceSupplement* page) {
                rename(page, QStringLiteral("Lobby"));
                network(page, QStringLiteral("255.255.0.0"), QStringLiteral("127.0.0.254"));
                syncOn(page, QStringLiteral("sync"));
                syncWithInput(page, InputPick::Last, QStringLiteral("syncInput"));
                syncOff(page);
                savePicture(page->window(), QStringLiteral("property.png"));
                // A device that takes them would go away for minutes: only one that
                // refuses them is restarted, shut down and reset.
                if (steps == QLatin1String("refused")) {
                    address(page, QStringLiteral("192.168.0.30"), QStringLiteral("192.168.0.254"));
                    power(page, page->pushButton_restart, QStringLiteral("restart"));
                    power(page, page->pushButton_shutDown, QStringLiteral("shutdown"));
                    power(page, page->pushButton_applyRestore, QStringLiteral("reset"));
                    tick(page->radioButton_default);
                    power(page, page->pushButton_applyRestore, QStringLiteral("resetDefault"));
                }
            });
            switchMultiviewer();
            saveDevice();
            // A blank name and the device's own name: each typed and confirmed.
            overviewRename(QStringLiteral("   "), QStringLiteral("blank"));
            const auto active = Model::object_brige::instance()->activeDevice();
            overviewRename(active ? active->getName() : QString(), QStringLiteral("same"));
        }
        savePicture(window, QStringLiteral("centre.png"));
        finish(window);
    }

    BraskelCenterWidget* page() const
    {
        Braskel::BraskelPlugin* plugin = Braskel::BraskelPlugin::instance();
        return plugin ? plugin->centerPage() : nullptr;
    }

    QList<DeviceDetailListWidgetItem*> entries() const
    {
        QList<DeviceDetailListWidgetItem*> out;
        for (QAbstractButton* button : page()->deviceStrip()->getContentButtons())
            if (auto* entry = qobject_cast<DeviceDetailListWidgetItem*>(button); entry && entry->isVisible())
                out << entry;
        return out;
    }

    DeviceDetailListWidgetItem* entryOf(const QString& ip) const
    {
        for (DeviceDetailListWidgetItem* entry : entries())
            if (const auto device = entry->device().lock(); device && device->getIPAddress() == ip)
                return entry;
        return nullptr;
    }

    // "<step>: strip=<entry addresses, the checked one starred> active=<address>
    // overview=<name>/<address> panel=<address of the device the panel draws>
    // devices=<model's devices> told=<boxes>".
    void reportStrip(const QString& step)
    {
        QStringList strip;
        for (DeviceDetailListWidgetItem* entry : entries()) {
            const auto device = entry->device().lock();
            strip << (device ? device->getIPAddress() : QStringLiteral("-")) + (entry->isChecked() ? "*" : "");
        }
        QStringList devices;
        for (const auto& device : Model::DeviceList::instance()->getDevices())
            devices << device->getIPAddress();
        const auto active = Model::object_brige::instance()->activeDevice();
        const auto drawn = page()->panelScene()->getDevice().lock();
        // The add button's badge: the devices online and not added, when it is shown.
        const auto* badge = page()->findChild<Korvo::Widgets::NumberTipWidget*>();
        const QString badgeText = badge && badge->isVisible() ? QString::number(badge->number()) : QStringLiteral("-");
        reportShown(step, QStringLiteral("strip=%1 active=%2 overview=%3/%4 panel=%5 devices=%6 badge=%7")
                              .arg(strip.join(QLatin1Char(',')), active ? active->getIPAddress() : QStringLiteral("-"),
                                   page()->nameEdit()->text(), page()->ipValue()->text(),
                                   drawn ? drawn->getIPAddress() : QStringLiteral("-"), devices.join(QLatin1Char(',')),
                                   badgeText));
        reportStatus(step);
    }

    void reportStatus(const QString& step)
    {
        QStatusBar* bar = m_window->findChild<QStatusBar*>();
        report(QStringLiteral("%1: status=%2").arg(step, bar ? bar->currentMessage() : QStringLiteral("-")));
    }

    // Opens the active device's property page with Ctrl+Q, runs `steps` on it while the
    // pop-up runs modally, and closes it.
    void inPropertyPage(const std::function<void(DeviceSupplement*)>& steps)
    {
        const auto shown = [] {
            Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
            return popup && popup->isVisible() && popup->findChild<DeviceSupplement*>()
                   && QApplication::activeModalWidget() == popup;
        };
        const bool ran = lookWhileOpen(
            shown,
            [&] {
                Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
                QApplication::setActiveWindow(popup);
                steps(popup->findChild<DeviceSupplement*>());
                popup->close();
            },
            [this] { tiventest::pressShortcut(m_window, "Korvo.PropertyPopup"); });
        if (!ran)
            report(QStringLiteral("noPropertyPage"));
    }

    // "<step>: name=<field>/<model> network=<ip>/<mask>/<gateway fields> model=<the
    // same of the device> sync=<box>/<genlock chosen> held=<enabled>/<value> told=".
    void reportPage(DeviceSupplement* page, const QString& step)
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        if (!device)
            return;
        reportShown(step, QStringLiteral("name=%1/%2 network=%3/%4/%5 model=%6/%7/%8 sync=%9/%10 held=%11/%12")
                              .arg(page->lineedit_name->text(), device->getName(), page->lineEdit_ip->text(),
                                   page->lineEdit_mask->text(), page->lineEdit_gateway->text(), device->getIPAddress(),
                                   device->getNetMask(), device->getGateWay())
                              .arg(int(page->checkBox_genlock->isChecked()))
                              .arg(int(page->radioButton_genlock->isChecked()))
                              .arg(int(device->getGenlockEnabled()))
                              .arg(int(device->getGenLockValue())));
        reportStatus(step);
    }

    // The overview's name field: the new name typed and confirmed with Return, then the
    // focus goes to the panel; "<step>: overview=<field>/<model> told=".
    void overviewRename(const QString& name, const QString& step = QStringLiteral("overview"))
    {
        Korvo::Widgets::FixedBitLineEditEx* field = page()->nameEdit();
        QApplication::setActiveWindow(m_window);
        typeInto(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        if (auto* panel = page()->findChild<QGraphicsView*>())
            panel->setFocus(Qt::MouseFocusReason);
        tiventest::waitUntil([] { return false; }, 300);
        const auto device = Model::object_brige::instance()->activeDevice();
        reportShown(step, QStringLiteral("overview=%1/%2 focus=%3")
                              .arg(field->text(), device ? device->getName() : QStringLiteral("-"))
                              .arg(int(field->hasFocus())));
        reportStatus(step);
    }

    // A click into the field, its text selected, the new text typed.
    static void typeInto(QLineEdit* field, const QString& text)
    {
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    static void typeAddress(Zelk::Widgets::IPLineEdit* edit, const QString& address)
    {
        const QStringList octets = address.split(QLatin1Char('.'));
        const QList<QLineEdit*> fields = edit->fields();
        for (int i = 0; i < fields.size() && i < octets.size(); ++i)
            typeInto(fields.at(i), octets.at(i));
    }

    // The name typed and confirmed with Return; then the focus leaves the field.
    void rename(DeviceSupplement* page, const QString& name)
    {
        typeInto(page->lineedit_name, name);
        QTest::keyClick(page->lineedit_name, Qt::Key_Return);
        page->pushButton_applyInternet->setFocus(Qt::MouseFocusReason);
        reportPage(page, QStringLiteral("rename"));
    }

    // A new mask and gateway typed and applied; the device keeps its address.
    void network(DeviceSupplement* page, const QString& mask, const QString& gateway)
    {
        typeAddress(page->lineEdit_mask, mask);
        typeAddress(page->lineEdit_gateway, gateway);
        clickDrawn(page->pushButton_applyInternet);
        reportPage(page, QStringLiteral("network"));
    }

    // A new address, a gateway in its network and, when given, a mask typed and applied:
    // "address".
    void address(DeviceSupplement* page, const QString& ip, const QString& gateway, const QString& mask = QString())
    {
        typeAddress(page->lineEdit_ip, ip);
        if (!mask.isEmpty())
            typeAddress(page->lineEdit_mask, mask);
        typeAddress(page->lineEdit_gateway, gateway);
        clickDrawn(page->pushButton_applyInternet);
        reportPage(page, QStringLiteral("address"));
    }

    // A click on the button's indicator, where it is drawn, unless it is checked already.
    static void tick(QAbstractButton* button)
    {
        if (!button->isChecked())
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, tiventest::indicatorOf(button));
    }

    // "Enabled" ticked with Genlock chosen, then Apply.
    void syncOn(DeviceSupplement* page, const QString& step)
    {
        tick(page->checkBox_genlock);
        tick(page->radioButton_genlock);
        clickDrawn(page->pushButton_applySync);
        reportPage(page, step);
    }

    // "<step>: sync=<box>/<genlock chosen>/<input chosen> input=<input button>/<its key>
    // held=<enabled>/<value>/<sync input> told=".
    void reportSync(DeviceSupplement* page, const QString& step)
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        if (!device)
            return;
        reportShown(step, QStringLiteral("sync=%1/%2/%3 input=%4/%5 held=%6/%7/%8")
                              .arg(int(page->checkBox_genlock->isChecked()))
                              .arg(int(page->radioButton_genlock->isChecked()))
                              .arg(int(page->radioButton_input->isChecked()))
                              .arg(page->toolbutton_input->text())
                              .arg(page->toolbutton_input->property("input").toInt())
                              .arg(int(device->getGenlockEnabled()))
                              .arg(int(device->getGenLockValue()))
                              .arg(int(device->getSyncInputID())));
        reportStatus(step);
    }

    enum class InputPick { First, Last };

    // The device's first or last input: its first connector's slot and position.
    static QPair<int, int> inputConnector(InputPick pick)
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        const auto inputs = device ? device->getInputs() : decltype(device->getInputs())();
        if (inputs.isEmpty())
            return {-1, -1};
        const auto input = pick == InputPick::First ? inputs.first().data() : inputs.last().data();
        if (!input)
            return {-1, -1};
        const auto connectors = input->findIOPropertyConnector();
        if (connectors.isEmpty() || !connectors.first()->getParent())
            return {-1, -1};
        return {int(connectors.first()->getParent()->getPos()), int(connectors.first()->getPosition())};
    }

    // "Enabled" ticked and "Sync with main input source" chosen; the input button clicked
    // and, on the panel that opens beside it, the connector of the device's first or last
    // input where it is drawn; then Apply.
    void syncWithInput(DeviceSupplement* page, InputPick pick, const QString& step)
    {
        tick(page->checkBox_genlock);
        tick(page->radioButton_input);
        clickDrawn(page->toolbutton_input);
        Quisp::LocalWidget* picker = nullptr;
        const bool shown = tiventest::waitUntil(
            [&picker] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* p = qobject_cast<Quisp::LocalWidget*>(w); p && p->isVisible())
                        picker = p;
                return picker != nullptr;
            },
            5000);
        const QPair<int, int> at = inputConnector(pick);
        Quisp::SubcardGraphicsItem* card = shown && at.first >= 0 ? picker->scene()->findSubcardItem(at.first) : nullptr;
        if (!card) {
            report(QStringLiteral("%1: noPicker").arg(step));
        } else {
            savePicture(picker, QStringLiteral("sync-picker.png"));
            QGraphicsView* view = picker->view();
            tiventest::clickAt(view->viewport(), view->mapFromScene(card->getConnectorRect(at.second).center()));
            if (!tiventest::waitUntil([picker] { return !picker->isVisible(); }, 5000))
                report(QStringLiteral("%1: pickerStays").arg(step));
        }
        clickDrawn(page->pushButton_applySync);
        reportSync(page, step);
    }

    // "Enabled" unticked through its caption, then Apply.
    void syncOff(DeviceSupplement* page)
    {
        if (page->checkBox_genlock->isChecked())
            clickDrawn(page->pushButton_6);
        clickDrawn(page->pushButton_applySync);
        reportSync(page, QStringLiteral("syncOff"));
    }

    // Restart, Shut down or the reset's Apply clicked, the question answered Yes.
    void power(DeviceSupplement* page, QAbstractButton* button, const QString& step)
    {
        if (!button->isVisible())
            report(QStringLiteral("%1: hidden").arg(step));
        else
            clickDrawn(button);
        reportPage(page, step);
    }

    // The add-device dialog opened with "+", Refresh pressed until it lists `rows` rows;
    // "<step>: rows=<address|ticked|added|online,...>"; the dialog, or null.
    AddDeviceDialog* openListed(const QString& step, int rows)
    {
        if (QAbstractButton* add = tiventest::shownDeviceAddButton(m_window))
            tiventest::userClick(add);
        AddDeviceDialog* dialog = nullptr;
        if (!tiventest::waitUntil([&] {
                dialog = AddDeviceDialog::current();
                return dialog && dialog->isVisible() && QApplication::activeModalWidget() == dialog;
            })) {
            report(QStringLiteral("%1: noDialog").arg(step));
            return nullptr;
        }
        QAbstractButton* refresh = dialog->onlineFrame()->findChild<QAbstractButton*>(QStringLiteral("RefreshButton"));
        // The server may still be finding a device: Refresh again every two seconds.
        QDeadlineTimer nextRefresh(0);
        tiventest::waitUntil(
            [&] {
                if (dialog->onlineFrame()->tableModel()->rowCount() >= rows)
                    return true;
                if (nextRefresh.hasExpired()) {
                    clickDrawn(refresh);
                    nextRefresh.setRemainingTime(2000);
                }
                return false;
            },
            20000);
        reportShown(step, QStringLiteral("rows=%1").arg(rowsOf(dialog)));
        return dialog;
    }

    // The dialog's rows as "<address>|<ticked>|<added>|<online>", sorted, joined by ",".
    static QString rowsOf(AddDeviceDialog* dialog)
    {
        QStringList listed;
        for (const OnlineDeviceInfo& info : dialog->onlineFrame()->tableModel()->deviceInfos())
            listed << QStringLiteral("%1|%2|%3|%4")
                          .arg(info.deviceIPAddress())
                          .arg(info.isChecked)
                          .arg(info.isAdded)
                          .arg(info.isOnline);
        std::sort(listed.begin(), listed.end());
        return listed.join(QLatin1Char(','));
    }

    void stripSteps()
    {
        // The second device: "+", Refresh, OK.
        if (AddDeviceDialog* dialog = openListed(QStringLiteral("refresh"), 2)) {
            savePicture(dialog, QStringLiteral("refresh.png"));
            tiventest::userClick(dialog->okButton());
        }
        if (!tiventest::waitUntil([] { return !AddDeviceDialog::current() && !QApplication::activeModalWidget()
                                              && Model::DeviceList::instance()->getDevices().size() == 2; },
                                  30000))
            report(QStringLiteral("notAdded"));
        const auto added = Model::object_brige::instance()->activeDevice();
        waitUntilReady(added);
        tiventest::waitUntil([] { return false; }, 300);
        reportStrip(QStringLiteral("added"));

        // A click on the other device's entry.
        const QString first = added && added->getIPAddress() == QLatin1String("127.0.0.2") ? "127.0.0.3" : "127.0.0.2";
        if (DeviceDetailListWidgetItem* entry = entryOf(first))
            clickDrawn(entry);
        tiventest::waitUntil([&] {
            const auto active = Model::object_brige::instance()->activeDevice();
            return active && active->getIPAddress() == first;
        });
        tiventest::waitUntil([] { return false; }, 300);
        reportStrip(QStringLiteral("switch"));
        savePicture(m_window, QStringLiteral("switch.png"));

        // The close button of the device no longer active; the question answered Yes.
        const QString other = first == QLatin1String("127.0.0.2") ? "127.0.0.3" : "127.0.0.2";
        if (DeviceDetailListWidgetItem* entry = entryOf(other))
            clickDrawn(entry->closeButton());
        tiventest::waitUntil([] { return Model::DeviceList::instance()->getDevices().size() == 1; });
        tiventest::waitUntil([] { return false; }, 300);
        reportStrip(QStringLiteral("remove"));
        savePicture(m_window, QStringLiteral("remove.png"));

        // The list again: the removed device is listed, not added. Then a device defined by
        // hand on the form ("Add offline device", name, address, OK) becomes a ticked row;
        // the removed device's row is unticked and OK adds the hand-made one alone.
        if (AddDeviceDialog* dialog = openListed(QStringLiteral("relisted"), 2)) {
            savePicture(dialog, QStringLiteral("relisted.png"));
            clickDrawn(dialog->onlineFrame()->offlineButton());
            if (tiventest::waitUntil([dialog] { return dialog->currentPage() == 1; })) {
                OfflineDeviceFrame* form = dialog->offlineFrame();
                typeInto(form->nameEdit(), QStringLiteral("Studio"));
                typeAddress(form->ipEdit(), QStringLiteral("192.168.0.20"));
                savePicture(dialog, QStringLiteral("offline.png"));
                clickDrawn(dialog->okButton());
            }
            tiventest::waitUntil([dialog] { return dialog->currentPage() == 0; });
            OnlineDeviceTableModel* rows = dialog->onlineFrame()->tableModel();
            for (int row = 0; row < rows->rowCount(); ++row)
                if (rows->deviceInfos().at(row).deviceIPAddress() == other)
                    untick(dialog->onlineFrame(), row);
            reportShown(QStringLiteral("form"), QStringLiteral("rows=%1").arg(rowsOf(dialog)));
            tiventest::userClick(dialog->okButton());
        }
        tiventest::waitUntil([] { return !AddDeviceDialog::current() && !QApplication::activeModalWidget(); });
        tiventest::waitUntil([] { return false; }, 300);
        reportStrip(QStringLiteral("offline"));
        savePicture(m_window, QStringLiteral("offline-centre.png"));
        nextStep(QStringLiteral("nextOffline"));

        // The close button of the active hand-made device.
        if (DeviceDetailListWidgetItem* entry = entryOf(QStringLiteral("192.168.0.20")))
            clickDrawn(entry->closeButton());
        tiventest::waitUntil([] { return Model::DeviceList::instance()->getDevices().size() == 1; });
        tiventest::waitUntil([] { return false; }, 300);
        reportStrip(QStringLiteral("removeActive"));
        savePicture(m_window, QStringLiteral("remove-active.png"));
    }

    // Ctrl+N pressed in the panel; "<step>: mode=<current mode> diagnostics=<the active
    // device's flag> told=<boxes>".
    void nextStep(const QString& step)
    {
        QGraphicsView* view = page()->findChild<QGraphicsView*>();
        if (!view) {
            report(QStringLiteral("%1: noPanel").arg(step));
            return;
        }
        QApplication::setActiveWindow(m_window);
        view->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(view, Qt::Key_N, Qt::ControlModifier);
        tiventest::waitUntil([] { return !QApplication::activeModalWidget(); });
        const auto device = Model::object_brige::instance()->activeDevice();
        reportShown(step, QStringLiteral("mode=%1 diagnostics=%2")
                              .arg(Core::ModeManager::currentMode().toString())
                              .arg(device ? int(device->getDeviceDiagnosticsMode()) : -1));
    }

    // A double-click on the row's address, where the table draws it: press, release, the
    // second press (a double-click), release, as the window system delivers them.
    void doubleClickRow(OnlineDeviceFrame* frame, int row)
    {
        QTableView* table = frame->tableView();
        const QPoint at = table->visualRect(frame->tableModel()->index(row, 2)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (QPointer<QWidget> viewport = table->viewport(); viewport && viewport->isVisible())
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    }

    static int rowOf(AddDeviceDialog* dialog, const QString& ip)
    {
        const auto infos = dialog->onlineFrame()->tableModel()->deviceInfos();
        for (int row = 0; row < infos.size(); ++row)
            if (infos.at(row).deviceIPAddress() == ip)
                return row;
        return -1;
    }

    // The device not active removed through its close button; "+" and Refresh list it,
    // its row is unticked; a double-click on the active device's row (added) leaves the
    // dialog open, one on the removed device's row adds that device alone and makes it
    // active.
    void pickSteps()
    {
        const auto active = Model::object_brige::instance()->activeDevice();
        const QString kept = active ? active->getIPAddress() : QString();
        const QString other = kept == QLatin1String("127.0.0.2") ? "127.0.0.3" : "127.0.0.2";
        if (DeviceDetailListWidgetItem* entry = entryOf(other))
            clickDrawn(entry->closeButton());
        tiventest::waitUntil([] { return Model::DeviceList::instance()->getDevices().size() == 1; });
        reportStrip(QStringLiteral("remove"));
        AddDeviceDialog* dialog = openListed(QStringLiteral("listed"), 2);
        if (!dialog)
            return;
        untick(dialog->onlineFrame(), rowOf(dialog, other));
        doubleClickRow(dialog->onlineFrame(), rowOf(dialog, kept));
        reportShown(QStringLiteral("addedRow"), QStringLiteral("open=%1 rows=%2")
                                                    .arg(int(AddDeviceDialog::current() == dialog && dialog->isVisible()))
                                                    .arg(rowsOf(dialog)));
        doubleClickRow(dialog->onlineFrame(), rowOf(dialog, other));
        // The dialog closes at once; it is deleted once the click's handling is over.
        if (!tiventest::waitUntil([] { return !QApplication::activeModalWidget()
                                              && Model::DeviceList::instance()->getDevices().size() == 2; },
                                  30000))
            report(QStringLiteral("notAdded"));
        waitUntilReady(Model::object_brige::instance()->activeDevice());
        reportStrip(QStringLiteral("picked"));
        savePicture(m_window, QStringLiteral("picked.png"));
    }

    // The device not active removed, then both devices gone and back again while the page
    // shows: what the page shows once the window has seen each change (the add button's
    // badge among it), or once it gave up waiting for the badge.
    void comebackSteps()
    {
        const auto active = Model::object_brige::instance()->activeDevice();
        const QString other = active && active->getIPAddress() == QLatin1String("127.0.0.2") ? "127.0.0.3" : "127.0.0.2";
        if (DeviceDetailListWidgetItem* entry = entryOf(other))
            clickDrawn(entry->closeButton());
        tiventest::waitUntil([] { return Model::DeviceList::instance()->getDevices().size() == 1; });
        tiventest::waitUntil([] { return false; }, 300);
        reportStrip(QStringLiteral("remove"));

        const auto badgeShows = [this](int number) {
            const auto* badge = page()->findChild<Korvo::Widgets::NumberTipWidget*>();
            return badge && (number == 0 ? !badge->isVisible() : badge->isVisible() && badge->number() == number);
        };
        report(QStringLiteral("lost-wanted"));
        if (!tiventest::waitUntil([active] { return active && !active->getDeviceOnlineFlag(); }, 40000))
            report(QStringLiteral("stillOnline"));
        tiventest::waitUntil([&badgeShows] { return badgeShows(0); }, 20000);
        reportStrip(QStringLiteral("lost"));
        savePicture(m_window, QStringLiteral("lost.png"));

        report(QStringLiteral("back-wanted"));
        if (!tiventest::waitUntil([active] { return active && active->getDeviceOnlineFlag() && active->getDeviceStatus() == 1; },
                                  60000))
            report(QStringLiteral("notBack"));
        tiventest::waitUntil([&badgeShows] { return badgeShows(1); }, 20000);
        reportStrip(QStringLiteral("back"));
        savePicture(m_window, QStringLiteral("back.png"));
    }

    // The panel's MVR button clicked where the caption draws it;
    // "mvr: mvr=<before>/<after> outputs=<before>/<after> told=".
    void switchMultiviewer()
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        Quisp::DevicePanelGraphicsScene* scene = page()->panelScene();
        QGraphicsView* view = page()->findChild<QGraphicsView*>();
        const QRectF button = scene && scene->captionItem()
                                  ? scene->captionItem()->buttonRects().value(Quisp::CaptionButtonsGraphicsItem::MvrButton)
                                  : QRectF();
        if (!device || !view || button.isEmpty()) {
            report(QStringLiteral("mvr: noButton"));
            return;
        }
        QApplication::setActiveWindow(m_window);
        const bool before = device->getMVREnabled();
        const int outputsBefore = device->getOutputs().size();
        tiventest::clickAt(view->viewport(), view->mapFromScene(button.center()));
        tiventest::waitUntil([] { return !QApplication::activeModalWidget(); });
        tiventest::waitUntil([] { return false; }, 300);
        reportShown(QStringLiteral("mvr"), QStringLiteral("mvr=%1/%2 outputs=%3/%4")
                                               .arg(int(before))
                                               .arg(int(device->getMVREnabled()))
                                               .arg(outputsBefore)
                                               .arg(device->getOutputs().size()));
        reportStatus(QStringLiteral("mvr"));
        savePicture(m_window, QStringLiteral("mvr.png"));
    }

    // The active device's strip entry: its save button clicked where it is drawn; "save".
    void saveDevice()
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        DeviceDetailListWidgetItem* entry = device ? entryOf(device->getIPAddress()) : nullptr;
        if (!entry) {
            report(QStringLiteral("save: noEntry"));
            return;
        }
        QApplication::setActiveWindow(m_window);
        clickDrawn(entry->saveButton());
        tiventest::waitUntil([] { return !QApplication::activeModalWidget(); });
        reportStrip(QStringLiteral("save"));
    }

    // "<step>: slot=<capacity mode>|<connector types> told=" for the card in `slotPos`.
    void reportSlot(const QString& step, int slotPos)
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        const auto slot = device ? device->getSlot(uchar(slotPos)) : nullptr;
        QStringList types;
        for (const auto& connector : slot ? slot->getConnectors() : QList<std::shared_ptr<Model::Connector>>())
            types << QString::number(int(connector->getType()));
        reportShown(step, QStringLiteral("slot=%1|%2")
                              .arg(slot ? int(slot->getSlotCapacityEnum()) : -1)
                              .arg(types.join(QLatin1Char(','))));
        reportStatus(step);
    }

    // The switchable card in slot 0: a click on it in the panel opens the type selector
    // over it; a click on the capacity tab "2x 4K" switches it.
    // Where the panel draws the card in `slotPos`, in the scene; empty when it is not drawn.
    QRectF cardDrawn(int slotPos)
    {
        Quisp::DevicePanelGraphicsScene* scene = page()->panelScene();
        const auto device = Model::object_brige::instance()->activeDevice();
        const auto cardRect = device ? Quisp::DevicePanelDrawHelper::getInstance()->findSubcardBoundingRectCallback(
                                           device->getModelID())
                                     : nullptr;
        QGraphicsItem* panel = scene ? scene->panelItem() : nullptr;
        if (!cardRect || !panel)
            return {};
        return panel->mapRectToScene(cardRect(panel->boundingRect(), scene->getPanelItemTypes(), quint32(slotPos)));
    }

    void switchSteps()
    {
        constexpr int kSlot = 0;
        reportSlot(QStringLiteral("before"), kSlot);
        QGraphicsView* view = page()->findChild<QGraphicsView*>();
        const QRectF drawn = cardDrawn(kSlot);
        if (!view || drawn.isEmpty()) {
            report(QStringLiteral("noCard"));
            return;
        }
        choose(view, drawn, QStringLiteral("2x 4K"), QStringLiteral("switch"));
        savePicture(m_window, QStringLiteral("switched.png"));
        // In 4K the card offers its connector kinds: "DP 1.2" clicked under the modes.
        choose(view, drawn, QStringLiteral("DP 1.2"), QStringLiteral("group"), Tabs::Connectors);
        // The selector opened again shows the card's new mode; the old one switches back.
        choose(view, drawn, QStringLiteral("4x 1080p"), QStringLiteral("back"));
    }

    // The sync with the switchable card's first input applied on the property page; then
    // "2x 4K" chosen over the card, whose first connector that input holds.
    void busySteps()
    {
        constexpr int kSlot = 0;
        inPropertyPage([this](DeviceSupplement* page) { syncWithInput(page, InputPick::First, QStringLiteral("syncFirst")); });
        QGraphicsView* view = page()->findChild<QGraphicsView*>();
        const QRectF drawn = cardDrawn(kSlot);
        if (!view || drawn.isEmpty()) {
            report(QStringLiteral("noCard"));
            return;
        }
        choose(view, drawn, QStringLiteral("2x 4K"), QStringLiteral("busy"));
        savePicture(m_window, QStringLiteral("busy.png"));
    }

    enum class Tabs { Capacities, Connectors };

    // The tab bar's names, the current one starred, joined by ",".
    static QString tabNames(QTabBar* tabs)
    {
        QStringList names;
        for (int i = 0; i < tabs->count(); ++i)
            names << tabs->tabText(i) + (i == tabs->currentIndex() ? "*" : "");
        return names.join(QLatin1Char(','));
    }

    // A click on the card drawn at `drawn` opens the selector; "<step>-offered=<capacity
    // tabs, the current one starred>" and, when the connector kinds are shown,
    // "<step>-kinds=<their tabs>"; a click on the tab `name` of `where`, then the card's
    // state.
    void choose(QGraphicsView* view, const QRectF& drawn, const QString& name, const QString& step,
                Tabs where = Tabs::Capacities)
    {
        tiventest::clickAt(view->viewport(), view->mapFromScene(QPointF(drawn.left() + 20, drawn.center().y())));
        TypeSelectedWidget* selector = page()->d_func()->typeSelector;
        if (!selector || !tiventest::waitUntil([selector] { return selector->isVisible(); }, 5000)) {
            report(QStringLiteral("noSelector"));
            return;
        }
        report(QStringLiteral("%1-offered=%2").arg(step, tabNames(selector->capacityTabBar())));
        if (selector->connectorTabBar()->isVisible())
            report(QStringLiteral("%1-kinds=%2").arg(step, tabNames(selector->connectorTabBar())));
        savePicture(m_window, step + QStringLiteral("-panel.png"));
        savePicture(selector, step + QStringLiteral("-selector.png"));
        QTabBar* tabs = where == Tabs::Capacities ? selector->capacityTabBar() : selector->connectorTabBar();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == name)
                tiventest::clickTab(tabs, i);
        if (selector->isVisible())
            selector->close(); // the tab was the current one: nothing chosen
        tiventest::waitUntil([] { return !QApplication::activeModalWidget(); });
        tiventest::waitUntil([] { return false; }, 300);
        reportSlot(step, 0);
    }

    // A click on the row's check box, where the table draws it.
    void untick(OnlineDeviceFrame* frame, int row)
    {
        QTableView* table = frame->tableView();
        const QRect cell = table->visualRect(frame->tableModel()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    QWidget* m_window = nullptr;
};

#include "pagedriverplugin.moc"
