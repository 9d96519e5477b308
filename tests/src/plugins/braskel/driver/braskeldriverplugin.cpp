// Test plug-in for the real window's device page. With TIVEN_BRASKEL_DRIVE set to an output
// folder it waits for the server link, opens Configuration > Device, presses the strip's
// "+" the way a user would, reports the listed rows and the header, writes adddevice.png,
// confirms, reports the model's devices and the active one, writes centre.png, opens the
// property pop-up with Ctrl+Q's action, writes property.png, clicks the panel's MVR
// button twice, adds the hand-made device "Studio" with one card through "+" and the
// form, and closes.
#include "adddevicedialog.h"
#include "braskelcenterwidget.h"
#include "braskelplugin.h"
#include "devicelistwidget.h"
#include "offlinedeviceframe.h"
#include "onlinedeviceframe.h"

#include <driverplugin.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>

#include <control/operationmiddleadapter.h>
#include <korvowidgets/checkboxheaderview.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <QKeyEvent>
#include <zelkwidgets/iplineedit.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <quisp/captionbuttonsgraphicsitem.h>
#include <quisp/devicepanelgraphicsscene.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QDeadlineTimer>
#include <QGraphicsView>
#include <QTimer>
#include <QToolButton>

using namespace Braskel::Internal;

class BraskelDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "braskeldriver.json")
public:
    BraskelDriverPlugin() : DriverPlugin(tiventest::answering("TIVEN_BRASKEL_DRIVE", tiventest::BoxLine::Text)) {}

private:
    void start() override
    {
        m_deadline = QDeadlineTimer(50000);
        startPolling(200, [this] { poll(); });
    }

    // Types a new device name into the page's name field, confirms it with Return and
    // leaves the field, as a user does; reports the name the device then has.
    void rename(QWidget* popup, const QString& name)
    {
        auto* field = popup->findChild<Korvo::Widgets::FixedBitLineEditEx*>(QStringLiteral("lineedit_name"));
        auto* next = popup->findChild<QWidget*>(QStringLiteral("pushButton_applyInternet"));
        if (!field || !next) {
            report(QStringLiteral("renamed=-"));
            return;
        }
        QApplication::setActiveWindow(popup->window());
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        for (const QChar c : name) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(field, &key);
        }
        next->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        const auto active = Model::object_brige::instance()->activeDevice();
        report(QStringLiteral("renamed=%1|%2").arg(active ? active->getName() : QStringLiteral("-")).arg(field->hasFocus()));
    }

    // A click into the field, all of its text selected, then the text typed; a box is
    // reached with Tab and picks the entry whose name is typed.
    static void type(QWidget* field, const QString& text)
    {
        if (qobject_cast<QComboBox*>(field)) {
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(field, text);
            return;
        }
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    void poll()
    {
        QWidget* window = Core::ICore::mainWindow();
        if (!window || m_step < 0)
            return;
        if (m_deadline.hasExpired()) {
            report(QStringLiteral("timeout step=%1 rows=%2").arg(m_step).arg(m_rows));
            finish(window);
            return;
        }
        Braskel::BraskelPlugin* plugin = Braskel::BraskelPlugin::instance();
        switch (m_step) {
        case 0:
            if (!OperationMiddleAdapter::instance()->isConnectHW() || QApplication::activeModalWidget())
                return;
            window->resize(1280, 800);
            m_step = 1;
            return;
        case 1: {
            BraskelCenterWidget* page = plugin ? plugin->centerPage() : nullptr;
            if (!page || !page->isVisible()) {
                // The user clicks the Configuration tab, then the Device entry of its bar.
                QAbstractButton* configuration = tiventest::modeTab(window, "Configuration");
                if (configuration && !configuration->isChecked())
                    tiventest::userClick(configuration);
                else if (QAbstractButton* entry = tiventest::navigationEntry(window, "Braskel"))
                    tiventest::userClick(entry);
                return;
            }
            report(QStringLiteral("page"));
            // The user presses "+" on the device strip.
            tiventest::userClick(page->deviceStrip()->getPredefinedNaviButton(Korvo::Widgets::NaviSliderFrame::NaviAdd));
            m_step = 2;
            return;
        }
        case 2: {
            AddDeviceDialog* dialog = AddDeviceDialog::current();
            if (!dialog || !dialog->isVisible())
                return;
            OnlineDeviceTableModel* model = dialog->onlineFrame()->tableModel();
            m_rows = model->rowCount();
            if (m_rows < 2) {
                // The server may still be finding the devices; the user presses Refresh.
                if (++m_polls % 10 == 0)
                    tiventest::userClick(dialog->onlineFrame()->findChild<QAbstractButton*>(QStringLiteral("RefreshButton")));
                return;
            }
            for (const OnlineDeviceInfo& info : model->deviceInfos())
                report(QStringLiteral("row=%1|%2|%3|%4")
                           .arg(info.deviceIPAddress())
                           .arg(info.isChecked)
                           .arg(info.isAdded)
                           .arg(info.isOnline));
            Korvo::Widgets::CheckBoxHeaderView* header = dialog->onlineFrame()->headerView();
            report(QStringLiteral("header=%1|%2").arg(header->isChecked()).arg(header->isPartial()));
            savePicture(dialog, QStringLiteral("adddevice.png"));
            tiventest::userClick(dialog->okButton());
            m_step = 3;
            return;
        }
        case 3: {
            // OK hides the dialog, adds the ticked rows and closes it.
            if (AddDeviceDialog::current() || QApplication::activeModalWidget())
                return;
            for (const auto& device : Model::DeviceList::instance()->getDevices())
                report(QStringLiteral("device=%1").arg(device->getIPAddress()));
            const auto active = Model::object_brige::instance()->activeDevice();
            report(QStringLiteral("active=%1").arg(active ? active->getIPAddress() : QString("-")));
            report(QStringLiteral("dialog=%1").arg(AddDeviceDialog::current() ? 1 : 0));
            BraskelCenterWidget* page = plugin ? plugin->centerPage() : nullptr;
            if (page)
                report(QStringLiteral("strip=%1").arg(page->deviceStrip()->getContentButtons().size()));
            QCoreApplication::processEvents();
            savePicture(window, QStringLiteral("centre.png"));
            // Ctrl+Q: the device's property page in the core's pop-up, which runs modally.
            // Pressed from a timer of its own, so this poll keeps running meanwhile (a
            // timer does not fire inside its own slot).
            m_step = 4;
            QTimer::singleShot(0, this, [window] { tiventest::pressShortcut(window, "Korvo.PropertyPopup"); });
            return;
        }
        case 4: {
            Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
            if (!popup || !popup->isVisible())
                return;
            QCoreApplication::processEvents();
            report(QStringLiteral("popup=%1").arg(popup->windowTitle()));
            savePicture(popup, QStringLiteral("property.png"));
            rename(popup, QStringLiteral("Lobby"));
            m_step = 5;
            popup->close();
            return;
        }
        case 5: {
            if (QApplication::activeModalWidget())
                return;
            BraskelCenterWidget* page = plugin ? plugin->centerPage() : nullptr;
            if (!page)
                return;
            if (!m_mvrSwitched) {
                m_mvrSwitched = true;
                switchMultiviewer(page);
            }
            // "+" again, for a hand-made device.
            tiventest::userClick(page->deviceStrip()->getPredefinedNaviButton(Korvo::Widgets::NaviSliderFrame::NaviAdd));
            m_step = 6;
            return;
        }
        case 6: {
            AddDeviceDialog* dialog = AddDeviceDialog::current();
            if (!dialog || !dialog->isVisible())
                return;
            addTestInputCard();
            // The user switches to the form for a device that is not online.
            tiventest::userClick(dialog->onlineFrame()->findChild<QAbstractButton*>(QStringLiteral("selectOfflineButton")));
            m_step = 7;
            return;
        }
        case 7: {
            AddDeviceDialog* dialog = AddDeviceDialog::current();
            if (!dialog || dialog->currentPage() != 1)
                return;
            OfflineDeviceFrame* form = dialog->offlineFrame();
            type(form->nameEdit(), QStringLiteral("Studio"));
            // The type box picks the entry whose name the user types.
            const int entry = form->typeBox()->findData(QVariant::fromValue<ushort>(0x7506));
            if (entry >= 0)
                type(form->typeBox(), form->typeBox()->itemText(entry));
            const QStringList octets = QStringLiteral("192.168.0.20").split(QLatin1Char('.'));
            const QList<QLineEdit*> fields = form->ipEdit()->fields();
            for (int i = 0; i < fields.size() && i < octets.size(); ++i)
                type(fields.at(i), octets.at(i));
            form->panelScene()->changeSubcard(0, kTestInputCard);
            tiventest::userClick(dialog->okButton()); // the form's device becomes a ticked row
            m_step = 8;
            return;
        }
        case 8: {
            AddDeviceDialog* dialog = AddDeviceDialog::current();
            if (!dialog || dialog->currentPage() != 0 || QApplication::activeModalWidget() != dialog)
                return;
            report(QStringLiteral("rows=%1").arg(dialog->onlineFrame()->tableModel()->rowCount()));
            tiventest::userClick(dialog->okButton()); // adds the ticked rows not yet added
            m_step = 9;
            return;
        }
        case 9: {
            if (AddDeviceDialog::current() && AddDeviceDialog::current()->isVisible())
                return;
            const auto studio = Model::DeviceList::instance()->findDevice(QStringLiteral("192.168.0.20"));
            report(QStringLiteral("studio=%1|%2|%3")
                       .arg(studio ? studio->getName() : QString("-"))
                       .arg(studio ? studio->getSlots().size() : 0)
                       .arg(studio ? studio->getDeviceOnlineFlag() : 1));
            finish(window);
            return;
        }
        default:
            return;
        }
    }

    // The panel's MVR button clicked where it is drawn, twice: the active device's
    // multiviewer off, then on again; the device's record count after each.
    void switchMultiviewer(BraskelCenterWidget* page)
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        QGraphicsView* view = nullptr;
        for (auto* v : page->findChildren<QGraphicsView*>())
            if (v->isVisible() && qobject_cast<Quisp::DevicePanelGraphicsScene*>(v->scene()))
                view = v;
        if (!device || !view) {
            report(QStringLiteral("noPanel"));
            return;
        }
        auto* scene = static_cast<Quisp::DevicePanelGraphicsScene*>(view->scene());
        const auto click = [&] {
            const QRectF button = scene->captionItem()->buttonRects().value(Quisp::CaptionButtonsGraphicsItem::MvrButton);
            if (button.isEmpty())
                report(QStringLiteral("noMvrButton"));
            tiventest::clickAt(view->viewport(), view->mapFromScene(button.center()));
        };
        report(QStringLiteral("mvr=%1").arg(device->getMVREnabled()));
        reportRecords(QStringLiteral("mvr-before"));
        click();
        tiventest::waitUntil([&] { return !device->getMVREnabled(); });
        report(QStringLiteral("mvrOff=%1/%2").arg(device->getMVREnabled()).arg(device->getOutputs().size()));
        reportRecords(QStringLiteral("mvr-off"));
        click();
        tiventest::waitUntil([&] { return device->getMVREnabled(); });
        report(QStringLiteral("mvrOn=%1/%2").arg(device->getMVREnabled()).arg(device->getOutputs().size()));
        reportRecords(QStringLiteral("mvr-on"));
    }

    // The shipped catalogue names its input card but does not describe its connectors;
    // the test gives it four HDMI connectors so that a hand-made device can carry it.
    static constexpr quint16 kTestInputCard = 0x1001;
    static void addTestInputCard()
    {
        Model::ConnectorConfig* catalogue = Model::ConnectorConfig::instance();
        if (catalogue->findSubCardByModelId(kTestInputCard))
            return;
        Model::s_SubCard card;
        card.modelId = kTestInputCard;
        card.name = QStringLiteral("4xHDMI In");
        for (quint8 i = 0; i < 4; ++i) {
            Model::s_CardConnector connector;
            connector.connectorType = 3;
            connector.position = i;
            connector.number = i;
            connector.margin = 8u + 80u * i;
            card.cardConnectors.insert(i, connector);
            Model::s_ConnectorInfo info;
            info.connectorType = 3;
            info.name = QStringLiteral("HDMI");
            info.iconName = QStringLiteral("hdmi");
            card.connectorInfos.insert(i, info);
        }
        catalogue->registerSubCardModel(card);
    }

    void finish(QWidget* window)
    {
        m_step = -1;
        DriverPlugin::finish(window);
    }

    QDeadlineTimer m_deadline;
    int m_step = 0;
    int m_rows = 0;
    int m_polls = 0;
    bool m_mvrSwitched = false;
};

#include "braskeldriverplugin.moc"
