// Test plug-in for the real window with a device. It installs the demo catalogues before
// the device is read and, with TIVEN_LAYERPOPUP_DRIVE set to an output folder, waits for
// the device the server reports, opens Configuration -> Programming, selects "Layer 1",
// presses Ctrl+Q, reports what the pop-up shows, writes each of its four pages and closes
// the window.
#include <demodevice.h>
#include <driverplugin.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <coreplugin/propertypopupsubwidget.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QApplication>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

class LayerPopupDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "layerpopupdriver.json")
public:
    LayerPopupDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_LAYERPOPUP_DRIVE", tiventest::BoxLine::Title, {},
                                            &Model::testing::installDemoCatalogues)
                           .whenDeviceListed(40000))
    {
    }

private:
    void drive(QWidget* window) override
    {
        auto* hub = Model::object_brige::instance();
        const auto device = reportActiveDevice();
        if (!tiventest::openMode(window, "Configuration", "Programming"))
            report(QStringLiteral("noProgrammingPage"));
        if (device && !hub->activeScreen() && !device->getScreens().empty())
            hub->setActivedScreen(device->getScreens().front());
        const auto screen = hub->activeScreen();
        std::shared_ptr<Model::Layer> layer;
        if (screen)
            for (const auto& l : screen->getPVWLayers())
                if (l && l->getName() == QLatin1String("Layer 1") && !layer)
                    layer = l;
        report(QStringLiteral("layer=%1").arg(layer ? layer->getName() : QStringLiteral("none")));
        if (layer) {
            hub->clearLayerList();
            hub->appendSelectedLayer(std::weak_ptr<Model::Layer>(layer), std::weak_ptr<Model::Screen>(screen));
        }
        QCoreApplication::sendPostedEvents();
        window->activateWindow();
        if (!tiventest::waitUntil([window] { return window->isActiveWindow(); }))
            report(QStringLiteral("windowInactive"));
        // The pop-up runs modally: it is looked at from inside its own event loop once it
        // lists the layers with the selected one marked and shows its first page.
        if (!lookWhileOpen(&popupReady, [this] { inPopup(); },
                           [window] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); }))
            report(QStringLiteral("popup=none"));
        report(QStringLiteral("closed"));
        finish(window);
    }

    static QList<QTableWidget*> layerTables(QWidget* popup)
    {
        QList<QTableWidget*> tables;
        for (QTableWidget* table : popup->findChildren<QTableWidget*>())
            if (table->property("SupplementTable").toBool())
                tables << table;
        return tables;
    }

    static bool popupReady()
    {
        Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
        if (!popup || !popup->isVisible())
            return false;
        bool marked = false;
        for (QTableWidget* table : layerTables(popup))
            marked = marked || !table->selectedItems().isEmpty() || table->currentItem();
        QTabBar* tabs = tiventest::navigationTabBar(popup);
        return marked && tabs && tiventest::navigationPageShown(tabs);
    }

    void inPopup()
    {
        Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
        report(QStringLiteral("popup=%1").arg(popup && popup->isVisible() ? QStringLiteral("shown") : QStringLiteral("none")));
        if (!popup)
            return;
        report(QStringLiteral("size=%1x%2").arg(popup->width()).arg(popup->height()));
        QWidget* host = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("LayerSupplementWidget"))
                host = w;
        report(QStringLiteral("host=%1").arg(host ? 1 : 0));
        QStringList rows;
        for (QTableWidget* table : layerTables(popup))
            for (int r = 0; r < table->rowCount(); ++r)
                if (QTableWidgetItem* item = table->item(r, 0))
                    rows << item->text() + (item->isSelected() || table->currentItem() == item ? QStringLiteral("*") : QString());
        report(QStringLiteral("rows=%1").arg(rows.join(',')));
        QTabBar* tabs = tiventest::navigationTabBar(popup);
        const char* names[] = {"general", "layout", "color", "input"};
        for (int i = 0; i < 4; ++i) {
            if (tabs) {
                tiventest::clickTab(tabs, i);
                if (!tiventest::waitUntil([tabs, i] { return tabs->currentIndex() == i && tiventest::navigationPageShown(tabs); }))
                    report(QStringLiteral("noPage=%1").arg(QLatin1String(names[i])));
            }
            QCoreApplication::sendPostedEvents();
            if (i == 0)
                for (QWidget* w : QApplication::allWidgets())
                    if (w->objectName() == QLatin1String("LayerSupplementGeneral"))
                        report(QStringLiteral("general=%1").arg(w->isEnabled() ? QStringLiteral("enabled")
                                                                               : QStringLiteral("disabled")));
            savePicture(popup, QStringLiteral("layerpopup-%1.png").arg(QLatin1String(names[i])));
            report(QStringLiteral("page=%1").arg(QLatin1String(names[i])));
        }
        popup->close();
    }
};

#include "layerpopupdriverplugin.moc"
