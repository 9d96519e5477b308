// Test plug-in for the real window with a device. It installs the demo catalogues before
// the device is read and, with TIVEN_LAYERPOPUP_DRIVE set to an output folder, waits for
// the device the server reports, opens Configuration -> Programming, clicks "Layer 1" on
// the PVW canvas, presses Ctrl+Q, reports what the pop-up shows, writes each of its four
// pages, renames the layer and flips it on the general page, drags the layer on the
// canvas and closes the window.
#include <demodevice.h>
#include <driverplugin.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <coreplugin/propertypopupsubwidget.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QApplication>
#include <QCheckBox>
#include <QToolButton>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QMouseEvent>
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
        // The page selects the device's first screen itself.
        const auto screen = hub->activeScreen();
        if (!screen)
            report(QStringLiteral("noScreenSelected"));
        std::shared_ptr<Model::Layer> layer;
        if (screen)
            for (const auto& l : screen->getPVWLayers())
                if (l && l->getName() == QLatin1String("Layer 1") && !layer)
                    layer = l;
        report(QStringLiteral("layer=%1").arg(layer ? layer->getName() : QStringLiteral("none")));
        reportRecords(QStringLiteral("page"));
        if (layer && !clickLayerOnCanvas(window, layer))
            report(QStringLiteral("layerNotOnCanvas"));
        reportRecords(QStringLiteral("selected"));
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
        if (layer) {
            const QPointF before = layer->getOrgPoint();
            if (!dragLayerOnCanvas(window, layer, QPoint(48, 24)))
                report(QStringLiteral("layerNotDragged"));
            const QPointF after = layer->getOrgPoint();
            report(QStringLiteral("moved=%1,%2>%3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y()));
            reportRecords(QStringLiteral("moved"));
        }
        finish(window);
    }

    // Where the layer's item is drawn on the shown PVW canvas: a point of its body where no
    // other item lies above it (away from its buttons, handles and centre square).
    struct CanvasPoint
    {
        QGraphicsView* view = nullptr;
        QGraphicsItem* item = nullptr;
        QPoint at;
    };
    static CanvasPoint layerOnCanvas(QWidget* window, const std::shared_ptr<Model::Layer>& layer)
    {
        QGraphicsView* view = nullptr;
        for (QGraphicsView* v : window->findChildren<QGraphicsView*>(QStringLiteral("PVM")))
            if (v->isVisible())
                view = v;
        if (!view || !view->scene())
            return {};
        for (QGraphicsItem* item : view->scene()->items()) {
            QGraphicsObject* object = item->toGraphicsObject();
            if (!object || object->property("DataPtr").value<std::shared_ptr<Model::Layer>>() != layer)
                continue;
            const QRectF body = item->boundingRect();
            for (const QPointF& at : {QPointF(0.25, 0.75), QPointF(0.75, 0.75), QPointF(0.25, 0.35), QPointF(0.75, 0.35)}) {
                const QPoint point =
                    view->mapFromScene(item->mapToScene(body.left() + body.width() * at.x(), body.top() + body.height() * at.y()));
                if (view->viewport()->rect().contains(point) && view->itemAt(point) == item)
                    return {view, item, point};
            }
            return {};
        }
        return {};
    }

    // A drag of the layer's body on the PVW canvas by `by` (view pixels): a press where it
    // is drawn, moves in steps with the button held, the release.
    static bool dragLayerOnCanvas(QWidget* window, const std::shared_ptr<Model::Layer>& layer, const QPoint& by)
    {
        const CanvasPoint start = layerOnCanvas(window, layer);
        if (!start.view)
            return false;
        QWidget* viewport = start.view->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start.at);
        constexpr int kSteps = 6;
        for (int i = 1; i <= kSteps; ++i) {
            const QPoint at = start.at + by * i / kSteps;
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start.at + by);
        QCoreApplication::processEvents();
        return true;
    }

    // Clicks the layer's item where it is drawn on the PVW canvas.
    static bool clickLayerOnCanvas(QWidget* window, const std::shared_ptr<Model::Layer>& layer)
    {
        const CanvasPoint point = layerOnCanvas(window, layer);
        if (!point.view)
            return false;
        QTest::mouseClick(point.view->viewport(), Qt::LeftButton, Qt::NoModifier, point.at);
        QGraphicsItem* item = point.item;
        return tiventest::waitUntil([item] { return item->isSelected(); });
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
            if (tabs && !showTab(tabs, i))
                report(QStringLiteral("noPage=%1").arg(QLatin1String(names[i])));
            QCoreApplication::sendPostedEvents();
            if (i == 0)
                for (QWidget* w : QApplication::allWidgets())
                    if (w->objectName() == QLatin1String("LayerSupplementGeneral"))
                        report(QStringLiteral("general=%1").arg(w->isEnabled() ? QStringLiteral("enabled")
                                                                               : QStringLiteral("disabled")));
            savePicture(popup, QStringLiteral("layerpopup-%1.png").arg(QLatin1String(names[i])));
            report(QStringLiteral("page=%1").arg(QLatin1String(names[i])));
        }
        reportRecords(QStringLiteral("popup"));
        editOnGeneralPage(tabs);
        cropOnInputPage(tabs);
        popup->close();
    }

    // A click on the pop-up's tab `index`; true once its page shows.
    static bool showTab(QTabBar* tabs, int index)
    {
        tiventest::clickTab(tabs, index);
        return tiventest::waitUntil(
            [tabs, index] { return tabs->currentIndex() == index && tiventest::navigationPageShown(tabs); });
    }

    // On the input page: the layer's crop on (its box), then one step of the crop width's
    // minus.
    void cropOnInputPage(QTabBar* tabs)
    {
        if (!tabs)
            return;
        showTab(tabs, 3);
        QWidget* page = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (qstrcmp(w->metaObject()->className(), "Programming::Internal::LayerSupplementInput") == 0 && w->isVisible())
                page = w;
        auto* box = page ? page->findChild<QCheckBox*>(QStringLiteral("cropEnabled")) : nullptr;
        auto* editor = page ? page->findChild<Korvo::Widgets::SupplememtInterceptWidget*>(QStringLiteral("widget")) : nullptr;
        if (!box || !editor || !box->isVisible() || !box->isEnabled()) {
            report(QStringLiteral("noLayerCrop"));
            return;
        }
        tiventest::clickAt(box, tiventest::indicatorOf(box));
        report(QStringLiteral("layerCrop=%1").arg(box->isChecked()));
        report(QStringLiteral("layerCropShown=%1").arg(tiventest::cropShown(editor)));
        reportRecords(QStringLiteral("layerCropOn"));
        QToolButton* minus = editor->widthSlider()->minusButton();
        if (minus->isVisible() && minus->isEnabled())
            tiventest::clickAt(minus);
        report(QStringLiteral("layerCropWidth=%1").arg(editor->widthSlider()->getCurValue()));
        reportRecords(QStringLiteral("layerCropWidth"));
    }

    // Back on the general page: the layer's name typed (Return), then its horizontal flip.
    void editOnGeneralPage(QTabBar* tabs)
    {
        if (!tabs)
            return;
        showTab(tabs, 0);
        QWidget* general = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("LayerSupplementGeneral") && w->isVisible())
                general = w;
        if (!general) {
            report(QStringLiteral("noGeneralPage"));
            return;
        }
        QLineEdit* name = nullptr;
        for (auto* edit : general->findChildren<Korvo::Widgets::FixedBitLineEditEx*>())
            if (edit->isVisible() && edit->isEnabled() && !name)
                name = edit;
        if (name) {
            QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, name->rect().center());
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, QStringLiteral("Backdrop"));
            QTest::keyClick(name, Qt::Key_Return);
        }
        report(QStringLiteral("name=%1").arg(name ? name->text() : QStringLiteral("none")));
        reportRecords(QStringLiteral("renamed"));
        QPushButton* horizontal = nullptr;
        for (QPushButton* b : general->findChildren<QPushButton*>())
            if (b->toolTip() == QLatin1String("Horizontal") && b->isVisible())
                horizontal = b;
        if (horizontal && horizontal->isEnabled())
            QTest::mouseClick(horizontal, Qt::LeftButton, Qt::NoModifier, horizontal->rect().center());
        report(QStringLiteral("flip=%1").arg(horizontal ? int(horizontal->isChecked()) : -1));
        reportRecords(QStringLiteral("flipped"));
    }
};

#include "layerpopupdriverplugin.moc"
