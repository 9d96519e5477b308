// Test plug-in for the real window with a device. It installs the demo catalogues before
// the device is read, and with TIVEN_POPUP_DRIVE set to an output folder waits for the
// device the server reports, switches border fusion and output areas on for it, opens
// Configuration -> Screen, selects Screen 1 and presses Ctrl+Q as a user would. In the
// pop-up it shows each tab and writes its picture, re-lays Screen 1 to 1x4 and back to
// 2x2 with the layout buttons, reports what it saw and closes the window.
#include <demodevice.h>
#include <driverplugin.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/navisliderframe.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QTabBar>
#include <QWindow>

class PopupDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "popupdriver.json")
public:
    PopupDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_POPUP_DRIVE", tiventest::BoxLine::TitleAndText, {QMessageBox::Yes},
                                            &Model::testing::installDemoCatalogues)
                           .whenDeviceListed(45000)
                           .reportingTo(QStringLiteral("popup-report.txt")))
    {
    }

private:
    void drive(QWidget* window) override
    {
        const auto device = reportActiveDevice();
        if (!device || device->getScreens().empty()) {
            finish(window);
            return;
        }
        device->deviceConfig().borderFuseSupported = true;
        device->deviceConfig().outputAreaSupported = true;
        if (!tiventest::openMode(window, "Configuration", "Destination"))
            report(QStringLiteral("noDestinationPage"));
        m_screen = device->getScreens().front();
        auto* hub = Model::object_brige::instance();
        // The user clicks the first screen's card in the page's list (a checked card is
        // the selected one already).
        const auto firstCard = [window]() -> QAbstractButton* {
            for (auto* list : window->findChildren<Korvo::Widgets::NaviSliderFrame*>(QStringLiteral("screenList")))
                if (list->isVisible() && !list->getContentButtons().isEmpty())
                    return list->getContentButtons().first();
            return nullptr;
        };
        if (!tiventest::waitUntil([&firstCard] { return firstCard() != nullptr; }))
            report(QStringLiteral("noScreenCard"));
        else if (!firstCard()->isChecked())
            tiventest::clickNow(firstCard());
        if (!tiventest::waitUntil([this, hub] {
                const auto selected = hub->selectedScreen();
                return hub->activeScreen() == m_screen && selected.size() == 1 && selected.front() == m_screen;
            }))
            report(QStringLiteral("noScreenSelected"));
        QCoreApplication::sendPostedEvents();
        window->activateWindow();
        if (!tiventest::waitUntil([window] { return window->isActiveWindow(); }))
            report(QStringLiteral("windowInactive"));
        // The pop-up runs modally: it is driven from inside its own event loop once it is
        // shown with its tabs and its first page.
        lookWhileOpen(&popupReady, [this] { drivePopup(); }, [window] {
            // Ctrl+Q, as the user presses it on the main window.
            QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Q, Qt::ControlModifier);
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
            if (QWindow* handle = window->windowHandle()) {
                QApplication::sendEvent(handle, &press);
                QApplication::sendEvent(handle, &key);
            }
        });
        if (!m_popupSeen)
            report(QStringLiteral("noPopup"));
        finish(window);
    }

    static QString gridText(const std::shared_ptr<Model::Screen>& screen)
    {
        return QStringLiteral("%1x%2/%3")
            .arg(screen->getGrid().first)
            .arg(screen->getGrid().second)
            .arg(screen->getOutputs().size());
    }

    static bool popupReady()
    {
        Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
        if (!popup || !popup->isVisible() || !popup->findChild<QWidget*>(QStringLiteral("ScreenDetailView")))
            return false;
        QTabBar* bar = tiventest::navigationTabBar(popup);
        return bar && bar->count() > 0 && tiventest::navigationPageShown(bar);
    }

    void drivePopup()
    {
        Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
        if (!popup || !popup->isVisible())
            return;
        m_popupSeen = true;
        report(QStringLiteral("popupSize=%1x%2").arg(popup->width()).arg(popup->height()));
        QWidget* view = popup->findChild<QWidget*>(QStringLiteral("ScreenDetailView"));
        QTabBar* bar = tiventest::navigationTabBar(popup);
        if (!view || !bar) {
            report(QStringLiteral("noView"));
            popup->close();
            return;
        }
        QStringList tabs;
        for (int i = 0; i < bar->count(); ++i)
            tabs << bar->tabText(i);
        report(QStringLiteral("tabs=%1").arg(tabs.join(',')));
        const char* names[] = {"general", "color", "output", "advance"};
        for (int kind = 0; kind < 4; ++kind) {
            int index = -1;
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabData(i).toInt() == kind)
                    index = i;
            tiventest::clickTab(bar, index);
            if (index < 0
                || !tiventest::waitUntil([bar, index] { return bar->currentIndex() == index && tiventest::navigationPageShown(bar); }))
                report(QStringLiteral("noPage=%1").arg(QLatin1String(names[kind])));
            QCoreApplication::sendPostedEvents();
            savePicture(popup, QStringLiteral("popup-%1.png").arg(QLatin1String(names[kind])));
        }
        auto* canvas = view->findChild<QGraphicsView*>(QStringLiteral("graphicsView"));
        auto countItems = [canvas] {
            int n = 0;
            if (canvas && canvas->scene())
                for (QGraphicsItem* item : canvas->scene()->items())
                    n += item->type() == QGraphicsItem::UserType + 5;
            return n;
        };
        report(QStringLiteral("grid=%1 items=%2").arg(gridText(m_screen)).arg(countItems()));
        // A new user tries the 1x4 template and then goes back to 2x2; the device's records
        // are counted before and after each.
        reportRecords(QStringLiteral("opened"));
        for (const char* button : {"button1x4", "button2x2"}) {
            auto* b = view->findChild<QAbstractButton*>(QLatin1String(button));
            if (!b || !b->isEnabled()) {
                report(QStringLiteral("disabled=%1").arg(QLatin1String(button)));
                continue;
            }
            tiventest::userClick(b);
            const int rows = b->property("rows").toInt();
            const int cols = b->property("cols").toInt();
            // The re-layout is done when the screen holds the button's grid and the canvas
            // shows a tile for each of its outputs.
            if (!tiventest::waitUntil([this, rows, cols, &countItems] {
                    const auto grid = m_screen->getGrid();
                    return grid.first == rows && grid.second == cols && countItems() == m_screen->getOutputs().size();
                }))
                report(QStringLiteral("notReLaid=%1").arg(QLatin1String(button)));
            QCoreApplication::sendPostedEvents();
            report(QStringLiteral("%1 grid=%2 items=%3").arg(QLatin1String(button), gridText(m_screen)).arg(countItems()));
            reportRecords(QLatin1String(button));
        }
        popup->close();
    }

    std::shared_ptr<Model::Screen> m_screen;
    bool m_popupSeen = false;
};

#include "popupdriverplugin.moc"
