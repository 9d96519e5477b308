// Test plug-in for the real window: with TIVEN_CANVAS_DRIVE set to an output folder it waits
// for the device the server reports, opens Configuration -> Programming and edits the
// layers of Screen 1's PVW with the mouse as an operator does: a click selects a layer, a
// drag moves it, its corner handles resize it, the page's align, stretch, reset, z-order,
// expand and zoom buttons act on it, its full-screen button switches it twice, a drag at
// another zoom moves it again and its close button removes it (the box answered Yes).
// After each step it reports the layer as the model and the page's editors show it and
// the device's record count (reportRecords), and writes the page's picture after the key
// steps. Mouse events go through the window at the drawn positions of the items.
#include <demodevice.h>
#include <driverplugin.h>

#include <coreplugin/icore.h>
#include <fenwald/circleitem.h>
#include <fenwald/layeritemwidget.h>
#include <korvowidgets/icenterwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <functional>

namespace {

using Fenwald::LayerItemWidget;

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class CanvasDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "canvasdriver.json")
public:
    CanvasDriverPlugin()
        : DriverPlugin(tiventest::silent("TIVEN_CANVAS_DRIVE", &Model::testing::installDemoCatalogues)
                           .whenDeviceListed(40000))
    {
    }

private:
    void drive(QWidget* window) override
    {
        m_window = window;
        auto* hub = Model::object_brige::instance();
        const auto device = hub->activeDevice();
        report(QStringLiteral("device=%1 online=%2")
                   .arg(device ? device->getName() : QStringLiteral("none"))
                   .arg(device && device->getDeviceOnlineFlag()));
        waitUntilReady(device);
        if (!tiventest::openMode(window, "Configuration", "Programming")) {
            report(QStringLiteral("noPage"));
            finish(window);
            return;
        }
        // The page settles (its screen widgets are made from a single shot) before the user acts.
        QTimer::singleShot(500, this, [this] {
            edit();
            finish(m_window);
        });
    }

    // The visible PVW view of the page (Screen 1's, the one selected at start).
    QGraphicsView* pvwView() const
    {
        for (QGraphicsView* v : m_window->findChildren<QGraphicsView*>(QStringLiteral("PVM")))
            if (v->isVisible())
                return v;
        return nullptr;
    }

    LayerItemWidget* itemOf(QGraphicsView* view, const std::shared_ptr<Model::Layer>& layer) const
    {
        if (!view || !view->scene())
            return nullptr;
        for (QGraphicsItem* item : view->scene()->items())
            if (auto* layerItem = dynamic_cast<LayerItemWidget*>(item))
                if (layerItem->isVisible()
                    && layerItem->property("DataPtr").value<std::shared_ptr<Model::Layer>>() == layer)
                    return layerItem;
        return nullptr;
    }

    // Where a scene point is drawn, in the window's coordinates.
    QPoint drawnAt(QGraphicsView* view, const QPointF& scene) const
    {
        return view->viewport()->mapTo(m_window, view->mapFromScene(scene));
    }

    // The left button pressed at `from` (window coordinates), moved in `steps` steps by
    // `by` and released there, as the mouse gives it to the window.
    void dragBy(QPoint from, QPoint by, int steps = 6)
    {
        QWindow* handle = m_window->windowHandle();
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(handle, from + by * i / steps);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, from + by);
        QApplication::processEvents();
    }

    void clickAtWindow(QPoint at)
    {
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
    }

    bool clickButton(const char* name)
    {
        auto* button = m_window->findChild<QToolButton*>(QLatin1String(name));
        if (!button || !button->isVisible() || !button->isEnabled()) {
            report(QStringLiteral("disabled=%1").arg(QLatin1String(name)));
            return false;
        }
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QApplication::processEvents();
        return true;
    }

    // The four geometry editors as "x,y wxh".
    QString editors() const
    {
        const auto value = [this](const char* name) {
            auto* editor = m_window->findChild<Korvo::Widgets::ZelkSliderLineEditWidget*>(QLatin1String(name));
            return editor ? editor->getCurValue() : -1;
        };
        return QStringLiteral("%1,%2 %3x%4")
            .arg(value("xPosWidget"))
            .arg(value("yPosWidget"))
            .arg(value("widthWidget"))
            .arg(value("heightWidget"));
    }

    // "<step>: window=<rect> org=<x,y> fs=<0|1> z=<z> editors=<x,y wxh> item=<mosaic rect
    // the canvas shows>", then the device's record count for the step.
    void step(const QString& name, const std::shared_ptr<Model::Layer>& layer)
    {
        QApplication::processEvents();
        QGraphicsView* view = pvwView();
        LayerItemWidget* item = itemOf(view, layer);
        QString shown = QStringLiteral("none");
        if (item && m_scale > 0) {
            const QRectF r = item->rect();
            shown = rectText(QRectF((r.x() - m_origin.x()) / m_scale, (r.y() - m_origin.y()) / m_scale,
                                    r.width() / m_scale, r.height() / m_scale)
                                 .toRect());
        }
        const QPointF org = layer->getOrgPoint();
        report(QStringLiteral("%1: window=%2 org=%3,%4 fs=%5 z=%6 editors=%7 item=%8")
                   .arg(name, rectText(layer->getWindowRect()))
                   .arg(org.x())
                   .arg(org.y())
                   .arg(int(layer->getFullScreen()))
                   .arg(layer->getZOrder())
                   .arg(editors(), shown));
        reportRecords(name);
    }

    void edit()
    {
        auto* hub = Model::object_brige::instance();
        const auto screen = hub->activeScreen();
        QGraphicsView* view = pvwView();
        if (!screen || !view) {
            report(QStringLiteral("noCanvas"));
            return;
        }
        std::shared_ptr<Model::Layer> layer;
        std::shared_ptr<Model::Layer> other;
        for (const auto& l : screen->getPVWLayers())
            (l->getName() == QLatin1String("Layer 1") ? layer : other) = l;
        LayerItemWidget* item = itemOf(view, layer);
        if (!layer || !other || !item) {
            report(QStringLiteral("noLayer"));
            return;
        }
        // Canvas units per mosaic unit and the canvas point of the mosaic origin, from the
        // item as it is placed (the screen's physical size is its mosaic size).
        m_scale = item->rect().width() / layer->getWindowRect().width();
        m_origin = item->rect().topLeft() - QPointF(layer->getWindowRect().topLeft()) * m_scale;
        report(QStringLiteral("scale=%1 screen=%2 pvw=%3 key=%4 other=%5")
                   .arg(m_scale)
                   .arg(screen->getName())
                   .arg(screen->getPVWLayers().size())
                   .arg(layer->getUniqueNo())
                   .arg(other->getZOrder()));
        step(QStringLiteral("start"), layer);
        savePicture(m_window, QStringLiteral("start.png"));

        // A click in the layer selects it: nothing goes to the device.
        clickAtWindow(drawnAt(view, item->sceneBoundingRect().center()));
        const auto selected = hub->selectedLayer(screen);
        report(QStringLiteral("selected=%1").arg(selected.size() == 1 && selected.front() == layer));
        step(QStringLiteral("select"), layer);

        // A drag of 60 by 40 pixels of the view: the layer moves by what that is on the
        // canvas.
        const QPoint by(60, 40);
        const QPointF sceneBefore = item->pos();
        const QPoint pressed = view->mapFromScene(item->sceneBoundingRect().center());
        const QPointF sceneBy = view->mapToScene(pressed + by) - view->mapToScene(pressed);
        const QPoint expected = (QPointF(layer->getWindowRect().topLeft()) + sceneBy / m_scale).toPoint();
        dragBy(view->viewport()->mapTo(m_window, pressed), by);
        item = itemOf(view, layer);
        report(QStringLiteral("moved-expected=%1,%2 item-moved=%3").arg(expected.x()).arg(expected.y())
                   .arg(item && item->pos() != sceneBefore));
        step(QStringLiteral("move"), layer);
        savePicture(m_window, QStringLiteral("moved.png"));

        // The bottom-right handle pulled 50 by 30 pixels in: the layer shrinks to where the
        // handle is let go, its top-left corner stays.
        if (item) {
            const QRectF r = item->sceneBoundingRect();
            const QPoint corner = view->mapFromScene(item->mapToScene(item->boundingRect().bottomRight()));
            const QPointF size = (view->mapToScene(corner - QPoint(50, 30)) - r.topLeft()) / m_scale;
            const QSize shrunk = QRectF(QPointF(layer->getWindowRect().topLeft()), QSizeF(size.x(), size.y())).toRect().size();
            report(QStringLiteral("resized-expected=%1x%2 handle=%3").arg(shrunk.width()).arg(shrunk.height())
                       .arg(item->handle(Fenwald::CircleItem::BottomRight)->isVisible()));
            dragBy(view->viewport()->mapTo(m_window, corner), QPoint(-50, -30));
            item = itemOf(view, layer);
            report(QStringLiteral("item-resized=%1").arg(item && item->sceneBoundingRect().size() != r.size()));
        }
        step(QStringLiteral("resize"), layer);
        savePicture(m_window, QStringLiteral("resized.png"));

        // The top-left handle pulled 20 by 10 pixels in: the corner moves, the bottom-right
        // one stays.
        if (item) {
            const QPoint corner = view->mapFromScene(item->sceneBoundingRect().topLeft());
            const QPointF corner2 = item->sceneBoundingRect().bottomRight();
            const QPointF topLeft = (view->mapToScene(corner + QPoint(20, 10)) - m_origin) / m_scale;
            const QPointF bottomRight = (corner2 - m_origin) / m_scale;
            report(QStringLiteral("corner-expected=%1").arg(QStringLiteral("%1,%2 %3x%4")
                                                                 .arg(QRectF(topLeft, bottomRight).toRect().x())
                                                                 .arg(QRectF(topLeft, bottomRight).toRect().y())
                                                                 .arg(QRectF(topLeft, bottomRight).toRect().width())
                                                                 .arg(QRectF(topLeft, bottomRight).toRect().height())));
            dragBy(view->viewport()->mapTo(m_window, corner), QPoint(20, 10));
            item = itemOf(view, layer);
        }
        step(QStringLiteral("resize-corner"), layer);

        // The page's buttons on the selected layer.
        for (const auto& button : {std::make_pair("buttonAlignRight", "align-right"),
                                   std::make_pair("buttonAlignCenter", "align-center"),
                                   std::make_pair("buttonAlignTop", "align-top"),
                                   std::make_pair("buttonHExpand", "hexpand"),
                                   std::make_pair("buttonVExpand", "vexpand"),
                                   std::make_pair("buttonReset", "restore")}) {
            clickButton(button.first);
            step(QLatin1String(button.second), layer);
        }
        savePicture(m_window, QStringLiteral("restored.png"));

        // Z order: the page's four buttons on the selected layer; the other layer's order
        // is reported with each. The layer ends on top.
        for (const auto& button : {std::make_pair("buttonZUp", "z-up"), std::make_pair("buttonZUp", "z-up-top"),
                                   std::make_pair("buttonZBottom", "z-bottom"), std::make_pair("buttoZDown", "z-down"),
                                   std::make_pair("buttonZTop", "z-top")}) {
            clickButton(button.first);
            report(QStringLiteral("%1-other=%2").arg(QLatin1String(button.second)).arg(other->getZOrder()));
            step(QLatin1String(button.second), layer);
        }

        // Stretched over the top row of outputs, the layer item's full-screen button fills
        // the two outputs it touches and then returns it; the page's expand fills the screen.
        clickButton("buttonHExpand");
        step(QStringLiteral("hexpand-again"), layer);
        for (const char* name : {"fullscreen-on", "fullscreen-off"}) {
            item = itemOf(view, layer);
            if (item)
                clickAtWindow(drawnAt(view, item->mapToScene(item->buttonRect(LayerItemWidget::FullScreenButton).center())));
            step(QLatin1String(name), layer);
            if (QLatin1String(name) == QLatin1String("fullscreen-on"))
                savePicture(m_window, QStringLiteral("fullscreen.png"));
        }
        clickButton("buttonExpand");
        step(QStringLiteral("expand"), layer);
        savePicture(m_window, QStringLiteral("expanded.png"));

        // Zoom: in three times (the third is beyond the largest factor), then a drag on the
        // zoomed view, then out back to 100%.
        auto* scale = m_window->findChild<QLabel*>(QStringLiteral("labelScale"));
        QStringList zooms;
        for (int i = 0; i < 3; ++i) {
            clickButton("buttonZoomIn");
            zooms << QStringLiteral("%1/%2").arg(scale ? scale->text() : QString()).arg(view->transform().m11());
        }
        report(QStringLiteral("zoom-in=%1").arg(zooms.join(' ')));
        step(QStringLiteral("zoom-in"), layer);
        savePicture(m_window, QStringLiteral("zoomed.png"));
        item = itemOf(view, layer);
        if (item) {
            const QPoint centre = view->mapFromScene(item->sceneBoundingRect().center());
            const QPointF sceneMove = view->mapToScene(centre + QPoint(-45, 30)) - view->mapToScene(centre);
            const QPoint to = (QPointF(layer->getWindowRect().topLeft()) + sceneMove / m_scale).toPoint();
            report(QStringLiteral("zoomed-expected=%1,%2").arg(to.x()).arg(to.y()));
            dragBy(view->viewport()->mapTo(m_window, centre), QPoint(-45, 30));
        }
        step(QStringLiteral("move-zoomed"), layer);
        zooms.clear();
        for (int i = 0; i < 2; ++i) {
            clickButton("buttonZoomOut");
            zooms << QStringLiteral("%1/%2").arg(scale ? scale->text() : QString()).arg(view->transform().m11());
        }
        report(QStringLiteral("zoom-out=%1").arg(zooms.join(' ')));
        step(QStringLiteral("zoom-out"), layer);

        // The item's close button, the box answered Yes.
        answerBoxes(tiventest::BoxLine::Text, {QMessageBox::Yes});
        item = itemOf(view, layer);
        if (item)
            clickAtWindow(drawnAt(view, item->mapToScene(item->buttonRect(LayerItemWidget::CloseButton).center())));
        tiventest::waitUntil([&] { return screen->getPVWLayers().size() == 1; }, tiventest::scaledMs(10000));
        report(QStringLiteral("closed: pvw=%1 item=%2 other=%3")
                   .arg(screen->getPVWLayers().size())
                   .arg(itemOf(view, layer) != nullptr)
                   .arg(other->getZOrder()));
        reportRecords(QStringLiteral("close"));
        savePicture(m_window, QStringLiteral("closed.png"));
    }

    QWidget* m_window = nullptr;
    double m_scale = 0;
    QPointF m_origin;
};

#include "canvasdriverplugin.moc"
