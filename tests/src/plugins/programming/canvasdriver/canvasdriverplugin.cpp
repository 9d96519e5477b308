// Test plug-in for the real window: with TIVEN_CANVAS_DRIVE set to an output folder it waits
// for the device the server reports, opens Configuration -> Programming and edits the
// layers of Screen 1's PVW with the mouse as an operator does: a click selects a layer, a
// drag moves it, its corner handles resize it, the page's align, stretch, reset, z-order,
// expand and zoom buttons act on it, its full-screen button switches it twice, a drag at
// another zoom moves it again and its close button removes it (the box answered Yes).
// After each step it reports the layer as the model and the page's editors show it and
// the device's record count (reportRecords), and writes the page's picture after the key
// steps. Mouse events go through the window at the drawn positions of the items.
// TIVEN_CANVAS_STEPS chooses another step list: "refused" (a device that refuses layer
// and screen updates: drag, resize, align, z order) or "room" (several layers selected
// at once and dragged or aligned together, layers that find no layer resources left, the
// logo dragged on PVW) or "remove" (both PVW layers selected with a click and a
// ctrl-click and removed with the page's Remove, its question answered No and then Yes;
// then PGM editing switched on and the layer on air clicked on PGM and removed);
// each status-bar message shows as "status=<text>".
#include <demodevice.h>
#include <driverplugin.h>

#include <coreplugin/icore.h>
#include <fenwald/circleitem.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <korvowidgets/icenterwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/layer.h>
#include <model/materail.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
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
        if (QStatusBar* bar = Core::ICore::statusBar())
            connect(bar, &QStatusBar::messageChanged, this, [this](const QString& text) {
                if (!text.isEmpty())
                    report(QStringLiteral("status=%1").arg(text));
            });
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
            const QString steps = qEnvironmentVariable("TIVEN_CANVAS_STEPS");
            if (steps == QLatin1String("refused"))
                refusedSteps();
            else if (steps == QLatin1String("room"))
                roomSteps();
            else if (steps == QLatin1String("remove"))
                removeSteps();
            else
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

    void clickAtWindow(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, modifiers, at);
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
        show(name, layer);
        reportRecords(name);
    }

    // The step's line for one layer, without the record count.
    void show(const QString& name, const std::shared_ptr<Model::Layer>& layer)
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
    }

    // Screen 1, its PVW view and its two PVW layers ("Layer 1" and the other), with the
    // canvas scale; false (and a "no..." line) when the page does not show them.
    bool setUp(std::shared_ptr<Model::Screen>& screen, QGraphicsView*& view, std::shared_ptr<Model::Layer>& layer,
               std::shared_ptr<Model::Layer>& other)
    {
        screen = Model::object_brige::instance()->activeScreen();
        view = pvwView();
        if (!screen || !view) {
            report(QStringLiteral("noCanvas"));
            return false;
        }
        for (const auto& l : screen->getPVWLayers())
            (l->getName() == QLatin1String("Layer 1") ? layer : other) = l;
        LayerItemWidget* item = itemOf(view, layer);
        if (!layer || !other || !item) {
            report(QStringLiteral("noLayer"));
            return false;
        }
        // Canvas units per mosaic unit and the canvas point of the mosaic origin, from the
        // item as it is placed (the screen's physical size is its mosaic size).
        m_scale = item->rect().width() / layer->getWindowRect().width();
        m_origin = item->rect().topLeft() - QPointF(layer->getWindowRect().topLeft()) * m_scale;
        report(QStringLiteral("scale=%1 screen=%2 pvw=%3 key=%4 otherKey=%5 other=%6")
                   .arg(m_scale)
                   .arg(screen->getName())
                   .arg(screen->getPVWLayers().size())
                   .arg(layer->getUniqueNo())
                   .arg(other->getUniqueNo())
                   .arg(other->getZOrder()));
        step(QStringLiteral("start"), layer);
        savePicture(m_window, QStringLiteral("start.png"));
        return true;
    }

    // The mosaic point the item's top-left corner reaches when the view is dragged by `by`.
    QPoint movedBy(QGraphicsView* view, const std::shared_ptr<Model::Layer>& layer, QPoint from, QPoint by) const
    {
        const QPointF sceneBy = view->mapToScene(from + by) - view->mapToScene(from);
        return (QPointF(layer->getWindowRect().topLeft()) + sceneBy / m_scale).toPoint();
    }

    // The item's bottom-right handle as drawn, in view coordinates.
    static QPoint bottomRightHandle(QGraphicsView* view, LayerItemWidget* item)
    {
        return view->mapFromScene(item->mapToScene(item->boundingRect().bottomRight()));
    }

    void edit()
    {
        auto* hub = Model::object_brige::instance();
        std::shared_ptr<Model::Screen> screen;
        QGraphicsView* view = nullptr;
        std::shared_ptr<Model::Layer> layer;
        std::shared_ptr<Model::Layer> other;
        if (!setUp(screen, view, layer, other))
            return;
        LayerItemWidget* item = itemOf(view, layer);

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
        const QPoint expected = movedBy(view, layer, pressed, by);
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
            const QPoint corner = bottomRightHandle(view, item);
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

    // Where a mosaic point is drawn on the PVW canvas, in view coordinates.
    QPoint viewPointOf(QGraphicsView* view, const QPointF& mosaic) const
    {
        return view->mapFromScene(m_origin + mosaic * m_scale);
    }

    // A tile's payload dragged onto the view at `at` (view coordinates) and dropped there.
    static void dropAt(QGraphicsView* view, const QString& mime, const QByteArray& bytes, QPoint at)
    {
        QMimeData data;
        data.setData(mime, bytes);
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &drop);
        QApplication::processEvents();
    }

    QString selection(const std::shared_ptr<Model::Screen>& screen) const
    {
        QStringList names;
        for (const auto& l : Model::object_brige::instance()->selectedLayer(screen))
            names << QString::number(l->getUniqueNo());
        return names.join(',');
    }

    // A device that refuses layer and screen updates: the drag, the handle resize, the
    // align and the z order of "Layer 1" each reach the device as one refused record.
    void refusedSteps()
    {
        answerBoxes(tiventest::BoxLine::Text);
        std::shared_ptr<Model::Screen> screen;
        QGraphicsView* view = nullptr;
        std::shared_ptr<Model::Layer> layer;
        std::shared_ptr<Model::Layer> other;
        if (!setUp(screen, view, layer, other))
            return;
        LayerItemWidget* item = itemOf(view, layer);
        clickAtWindow(drawnAt(view, item->sceneBoundingRect().center()));
        report(QStringLiteral("selected=%1").arg(selection(screen)));
        step(QStringLiteral("select"), layer);
        dragBy(drawnAt(view, item->sceneBoundingRect().center()), QPoint(60, 40));
        step(QStringLiteral("move"), layer);
        savePicture(m_window, QStringLiteral("refused-move.png"));
        // The bottom-right handle, pressed inside the layer: the other layer starts at its
        // corner.
        if ((item = itemOf(view, layer)))
            dragBy(view->viewport()->mapTo(m_window, bottomRightHandle(view, item) - QPoint(2, 2)), QPoint(-50, -30));
        step(QStringLiteral("resize"), layer);
        clickButton("buttonAlignRight");
        step(QStringLiteral("align-right"), layer);
        clickButton("buttonZUp");
        report(QStringLiteral("z-up-other=%1").arg(other->getZOrder()));
        step(QStringLiteral("z-up"), layer);
        savePicture(m_window, QStringLiteral("refused.png"));
    }

    // Both PVW layers selected (a ctrl-click, then the select-all button) and moved or
    // aligned together; the logo put on PVW and dragged; then PVW filled with new layers
    // until the device's layer resources run out, and the layer left off the screen
    // dragged and resized back onto it.
    void roomSteps()
    {
        answerBoxes(tiventest::BoxLine::Text);
        std::shared_ptr<Model::Screen> screen;
        QGraphicsView* view = nullptr;
        std::shared_ptr<Model::Layer> layer;
        std::shared_ptr<Model::Layer> other;
        if (!setUp(screen, view, layer, other))
            return;
        const auto both = [&](const QString& name) {
            show(name + QStringLiteral("-other"), other);
            step(name, layer);
        };
        clickAtWindow(drawnAt(view, itemOf(view, layer)->sceneBoundingRect().center()));
        clickAtWindow(drawnAt(view, itemOf(view, other)->sceneBoundingRect().center()), Qt::ControlModifier);
        report(QStringLiteral("ctrl-selected=%1").arg(selection(screen)));
        both(QStringLiteral("ctrl-select"));

        QPoint pressed = view->mapFromScene(itemOf(view, layer)->sceneBoundingRect().center());
        QPoint by(40, 30);
        report(QStringLiteral("multi-expected=%1 %2")
                   .arg(QStringLiteral("%1,%2").arg(movedBy(view, layer, pressed, by).x()).arg(movedBy(view, layer, pressed, by).y()),
                        QStringLiteral("%1,%2").arg(movedBy(view, other, pressed, by).x()).arg(movedBy(view, other, pressed, by).y())));
        dragBy(view->viewport()->mapTo(m_window, pressed), by);
        both(QStringLiteral("multi-move"));
        savePicture(m_window, QStringLiteral("multi-moved.png"));
        clickButton("buttonAlignBottom");
        both(QStringLiteral("multi-align"));

        // A plain click leaves one layer selected; the select-all button selects both.
        clickAtWindow(drawnAt(view, itemOf(view, layer)->sceneBoundingRect().center()));
        clickButton("buttonSelectAll");
        report(QStringLiteral("all-selected=%1").arg(selection(screen)));
        pressed = view->mapFromScene(itemOf(view, other)->sceneBoundingRect().center());
        by = QPoint(-30, -20);
        report(QStringLiteral("all-expected=%1 %2")
                   .arg(QStringLiteral("%1,%2").arg(movedBy(view, layer, pressed, by).x()).arg(movedBy(view, layer, pressed, by).y()),
                        QStringLiteral("%1,%2").arg(movedBy(view, other, pressed, by).x()).arg(movedBy(view, other, pressed, by).y())));
        dragBy(view->viewport()->mapTo(m_window, pressed), by);
        both(QStringLiteral("all-move"));
        clickButton("buttonSelectAll");
        savePicture(m_window, QStringLiteral("all-moved.png"));

        logoSteps(screen, view);
        roomOnTheScreen(screen, view, other);
    }

    // Both PVW layers selected (a click, then a ctrl-click on the other) and removed with
    // the page's Remove: first its question answered No, then Yes. After each
    // "<step>: pvw=<the model's PVW layers> items=<the canvas's> selected=<keys>".
    void removeSteps()
    {
        std::shared_ptr<Model::Screen> screen;
        QGraphicsView* view = nullptr;
        std::shared_ptr<Model::Layer> layer;
        std::shared_ptr<Model::Layer> other;
        if (!setUp(screen, view, layer, other))
            return;
        clickAtWindow(drawnAt(view, itemOf(view, layer)->sceneBoundingRect().center()));
        clickAtWindow(drawnAt(view, itemOf(view, other)->sceneBoundingRect().center()), Qt::ControlModifier);
        const auto shown = [&](const QString& name) {
            QApplication::processEvents();
            report(QStringLiteral("%1: pvw=%2 items=%3 selected=%4")
                       .arg(name)
                       .arg(screen->getPVWLayers().size())
                       .arg(tiventest::shownLayerItems(pvwView()))
                       .arg(selection(screen)));
            reportRecords(name);
        };
        shown(QStringLiteral("selected"));
        answerBoxes(tiventest::BoxLine::Text, {QMessageBox::No});
        clickButton("buttonRemove");
        shown(QStringLiteral("remove-no"));
        answerBoxes(tiventest::BoxLine::Text, {QMessageBox::Yes});
        // The page waits for the device's verdict before the click returns.
        clickButton("buttonRemove");
        shown(QStringLiteral("remove"));
        savePicture(m_window, QStringLiteral("removed.png"));

        // PGM editing switched on with the screen's button, then the layer on air clicked
        // on the PGM canvas and removed the same way.
        QToolButton* pgmEdit = nullptr;
        for (QToolButton* b : m_window->findChildren<QToolButton*>(QStringLiteral("toolButton_pgmEdit")))
            if (b->isVisible())
                pgmEdit = b;
        if (pgmEdit && pgmEdit->isEnabled())
            tiventest::clickAt(pgmEdit);
        report(QStringLiteral("pgm-edit=%1/%2")
                   .arg(pgmEdit ? int(pgmEdit->isChecked()) : -1)
                   .arg(int(screen->getPGMEditEnable())));
        reportRecords(QStringLiteral("pgm-edit"));
        QGraphicsView* pgmView = nullptr;
        for (QGraphicsView* v : m_window->findChildren<QGraphicsView*>(QStringLiteral("PGM")))
            if (v->isVisible())
                pgmView = v;
        const auto onAirLayers = screen->getPGMLayers();
        const std::shared_ptr<Model::Layer> onAir = onAirLayers.empty() ? nullptr : onAirLayers.front().first;
        LayerItemWidget* onAirItem = onAir ? itemOf(pgmView, onAir) : nullptr;
        if (!onAirItem) {
            report(QStringLiteral("noPgmLayer"));
            return;
        }
        report(QStringLiteral("pgmKey=%1").arg(onAir->getUniqueNo()));
        clickAtWindow(drawnAt(pgmView, onAirItem->sceneBoundingRect().center()));
        report(QStringLiteral("pgm-selected=%1").arg(selection(screen)));
        reportRecords(QStringLiteral("pgm-select"));
        clickButton("buttonRemove");
        QApplication::processEvents();
        report(QStringLiteral("pgm-remove: pgm=%1 items=%2 selected=%3")
                   .arg(screen->getPGMLayers().size())
                   .arg(tiventest::shownLayerItems(pgmView))
                   .arg(selection(screen)));
        reportRecords(QStringLiteral("pgm-remove"));
    }

    // The device's logo dropped on PVW at the screen's top-left, then dragged.
    void logoSteps(const std::shared_ptr<Model::Screen>& screen, QGraphicsView* view)
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        const auto logos = device ? device->getLogos() : std::vector<Model::weak_materail>();
        const auto logo = logos.empty() ? nullptr : logos.front().lock();
        if (!logo) {
            report(QStringLiteral("logo=none"));
            return;
        }
        dropAt(view, QStringLiteral("application/tiven.interface.materail"),
               QStringLiteral("%1,%2").arg(logo->getKeyNo()).arg(int(logo->getType())).toUtf8(),
               viewPointOf(view, QPointF(200, 1700)));
        const auto logoItem = [view]() -> Fenwald::ImageItem* {
            for (QGraphicsItem* item : view->scene()->items())
                if (auto* picture = dynamic_cast<Fenwald::ImageItem*>(item))
                    if (picture->isVisible() && picture->zValue() == 32)
                        return picture;
            return nullptr;
        };
        const auto line = [&](const QString& name) {
            const Fenwald::ImageItem* picture = logoItem();
            const QPointF shown = picture ? (picture->sceneBoundingRect().topLeft() - m_origin) / m_scale : QPointF(-1, -1);
            report(QStringLiteral("%1: bound=%2 pos=%3,%4 item=%5,%6")
                       .arg(name)
                       .arg(screen->getPVWLogo().lock() == logo)
                       .arg(screen->getPVWLogoPos().x())
                       .arg(screen->getPVWLogoPos().y())
                       .arg(qRound(shown.x()))
                       .arg(qRound(shown.y())));
            reportRecords(name);
        };
        line(QStringLiteral("logo-drop"));
        if (Fenwald::ImageItem* picture = logoItem()) {
            const QPoint from = view->mapFromScene(picture->sceneBoundingRect().topLeft()) + QPoint(3, 3);
            const QPointF sceneBy = view->mapToScene(from + QPoint(50, -30)) - view->mapToScene(from);
            const QPoint expected = (QPointF(screen->getPVWLogoPos()) + sceneBy / m_scale).toPoint();
            report(QStringLiteral("logo-expected=%1,%2").arg(expected.x()).arg(expected.y()));
            dragBy(view->viewport()->mapTo(m_window, from), QPoint(50, -30));
        }
        line(QStringLiteral("logo-move"));
        savePicture(m_window, QStringLiteral("logo-moved.png"));
    }

    // `other` is dragged off the screen's right edge, where it needs no layer resources;
    // new layers fill the screen until the device has no room; then `other` is dragged
    // back and its left handle pulled onto the screen: both are refused.
    void roomOnTheScreen(const std::shared_ptr<Model::Screen>& screen, QGraphicsView* view,
                         const std::shared_ptr<Model::Layer>& other)
    {
        LayerItemWidget* item = itemOf(view, other);
        if (!item)
            return;
        clickAtWindow(drawnAt(view, item->sceneBoundingRect().center()));
        const QRect w = other->getWindowRect();
        const QPoint from = view->mapFromScene(item->sceneBoundingRect().center());
        const QPoint by = viewPointOf(view, QPointF(3840 + 40, w.y())) - viewPointOf(view, QPointF(w.topLeft()));
        dragBy(view->viewport()->mapTo(m_window, from), QPoint(by.x(), 0));
        step(QStringLiteral("off-screen"), other);

        const auto device = screen->getParent();
        const Model::weak_RInput source = device ? device->findInput(uchar(2)) : Model::weak_RInput();
        const QString input = source.data() ? source.data()->getName() : QString();
        int made = 0;
        // Free places of the screen, each beside the layers made before.
        const QPointF places[] = {{20, 20}, {1000, 20}, {1980, 20}, {2960, 20}, {2900, 900}, {2900, 1600}, {20, 2000}};
        for (const QPointF& at : places) {
            const size_t before = screen->getPVWLayers().size();
            dropAt(view, QStringLiteral("application/tiven.interface.input"), input.toUtf8(), viewPointOf(view, at));
            if (screen->getPVWLayers().size() == before)
                break;
            ++made;
        }
        report(QStringLiteral("room-made=%1 pvw=%2").arg(made).arg(screen->getPVWLayers().size()));
        reportRecords(QStringLiteral("fill"));
        savePicture(m_window, QStringLiteral("filled.png"));

        if ((item = itemOf(view, other))) {
            const QPoint grip = view->mapFromScene(item->sceneBoundingRect().topLeft() + QPointF(4, 10));
            report(QStringLiteral("grip-visible=%1").arg(view->viewport()->rect().contains(grip)));
            dragBy(view->viewport()->mapTo(m_window, grip), QPoint(-by.x(), 0));
        }
        step(QStringLiteral("room-move"), other);
        savePicture(m_window, QStringLiteral("room-refused.png"));
        if ((item = itemOf(view, other))) {
            const QPoint corner = view->mapFromScene(item->sceneBoundingRect().topLeft());
            dragBy(view->viewport()->mapTo(m_window, corner), QPoint(-by.x() / 2, 0));
        }
        step(QStringLiteral("room-resize"), other);
    }

    QWidget* m_window = nullptr;
    double m_scale = 0;
    QPointF m_origin;
};

#include "canvasdriverplugin.moc"
