/*
 * Draws one AUX bus and turns drags onto it into layer changes. dragEnterEvent() resolves the
 * dragged key number and remembers the source, dragMoveEvent() checks resources on the outputs,
 * and dropEvent() either rebinds the window under the cursor or adds a layer. These paths and the
 * closing of a window work on the model; windows are created by addAuxItem(), which also makes
 * them follow their layer's signals. Windows and layers are matched by key number plus scene type
 * and looked up when needed, so a window can outlive its layer.
 */
#include "auxgraphics.h"

#include <coreplugin/icore.h>
#include <fenwald/boundingrectitem.h>
#include <fenwald/circleitem.h>
#include <korvoutils/icon.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <tarvik/auxlayercontrol.h>
#include <tarvik/auxscreencontrol.h>
#include <tarvik/resourcechecks.h>

#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QtMath>
#include <QStyleOptionGraphicsItem>

namespace Dovrin {
namespace Internal {

namespace {
const char kInputMime[] = "application/tiven.input.keyno";
const char kPvwMime[] = "application/tiven.pvw.keyno";
const char kPgmMime[] = "application/tiven.pgm.keyno";
// Must equal the type() value of BoundingRectItem, because outputRectItems() relies on it for an
// unchecked static_cast.
constexpr int kBoundingRectType = 65543;

// Null without a hub; callers treat null as no device and test for it before use.
std::shared_ptr<Model::Device> activeDevice()
{
    auto* hub = Model::object_brige::instance();
    return hub ? hub->activeDevice() : nullptr;
}

// Reads the output from the item's dynamic property; if no value of this type was set, value()
// yields a default-constructed handle, which then goes to the resource check.
Model::weak_ROutput outputOf(const Fenwald::BoundingRectItem* item)
{
    return item->property("output").value<Model::weak_ROutput>();
}
} // namespace

// keyNo is written only on success, so a refused text leaves the caller's value alone. " 12 "
// gives 12 and "007" gives 7, while "256", "-1" and an empty text are refused.
bool parseKeyNo(const QByteArray& text, uchar& keyNo)
{
    const QByteArray trimmed = text.trimmed();
    // At most three digits pass, so toInt() below cannot overflow.
    if (trimmed.isEmpty() || trimmed.size() > 3)
        return false;
    for (char c : trimmed)
        if (c < '0' || c > '9')
            return false;
    const int value = trimmed.toInt();
    if (value > 255)
        return false;
    keyNo = uchar(value);
    return true;
}

// ---- item ----

AuxItemGraphicsItem::AuxItemGraphicsItem(uchar keyNo, Model::AuxLayer::SceneType scene,
                                         Model::AuxLayer::SourceType source, uchar sourceId, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_keyNo(keyNo)
    , m_sceneType(scene)
    , m_sourceType(source)
    , m_sourceId(sourceId)
    , m_picture(2, 2)
    , m_pen(QColor(150, 75, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
    , m_selectedPen(QColor(200, 200, 200), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
{
    // paint() stretches this 2 x 2 pixmap over the item, which gives a plainly filled window until
    // updatePicture() delivers a frame.
    m_picture.fill(QColor(23, 24, 26));
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsFocusable, true);
    // Without this flag Qt sends no ItemPositionHasChanged, and the close handle would stay behind
    // when the window moves.
    setFlag(ItemSendsGeometryChanges, true);
    setAcceptHoverEvents(true);
}

// The handle is a scene item of its own, not a child, so Qt does not delete it along with the
// window.
AuxItemGraphicsItem::~AuxItemGraphicsItem()
{
    removeHandles();
}

void AuxItemGraphicsItem::setSize(const QSize& size)
{
    // Has to precede the change of m_size: boundingRect() is computed from it, and the scene must
    // be told while the old rectangle is still in force.
    prepareGeometryChange();
    m_size = size;
    if (isSelected())
        positionHandles();
}

void AuxItemGraphicsItem::setName(const QString& name)
{
    m_name = name;
    update();
}

// Both members are stored before the fetch because updatePicture() reads them; the id is narrowed
// to 0..255.
void AuxItemGraphicsItem::setSource(int sourceId, int sourceType)
{
    m_sourceId = uchar(sourceId);
    m_sourceType = sourceType;
    updatePicture();
}

// Only an input source on an active device is looked up and fetched at the shown size. A screen
// source, or no device, passes an empty input handle instead.
void AuxItemGraphicsItem::updatePicture()
{
    const auto device = activeDevice();
    if (m_sourceType == Model::AuxLayer::InputSource && device)
        Core::ICore::getInputVideoFrame(device->findInput(m_sourceId), m_picture, shownSize());
    else
        Core::ICore::getInputVideoFrame(Model::weak_RInput(), m_picture);
    update();
}

// Views may scale the scene differently, so the rectangle is mapped through each view's transform,
// multiplied by its pixel ratio, and the largest width and height are kept. A 400 x 300 item gives
// 400 x 300 in a view of scale 0.5 at ratio 2 and 600 x 450 at scale 1 and ratio 1.5, so the
// result is 600 x 450. Without a scene or a view the size in item units is used.
QSize AuxItemGraphicsItem::shownSize() const
{
    QSizeF shown = boundingRect().size();
    if (QGraphicsScene* owner = scene()) {
        const auto views = owner->views();
        // Once there is a view, the size in item units must not take part in the maximum, or a
        // zoomed-out view could never lead to a smaller picture.
        if (!views.isEmpty())
            shown = QSizeF();
        for (const QGraphicsView* view : views)
            shown = shown.expandedTo(view->transform().mapRect(boundingRect()).size() * view->devicePixelRatioF());
    }
    return QSize(qCeil(shown.width()), qCeil(shown.height()));
}

// A default QSizeF is invalid (-1 x -1), so an item whose size was not set yet gets an empty
// rectangle instead of a negative one.
QRectF AuxItemGraphicsItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size.isValid() ? m_size : QSizeF(0, 0));
}

void AuxItemGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget)
    const QRect r = boundingRect().toRect();
    painter->drawPixmap(r, m_picture);
    painter->setPen((option->state & QStyle::State_Selected) ? m_selectedPen : m_pen);
    painter->drawRect(boundingRect());
    if (m_name.isEmpty())
        return;
    painter->setPen(QPen(m_captionColor, 1));
    QFont font;
    font.setWeight(50);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    // The caption box is the text plus 32 by 16 of padding, limited to the item: a text 68 wide
    // asks for 100, but an item 80 wide gives it 80.
    const int w = std::min(metrics.horizontalAdvance(m_name) + 32, int(m_size.width()));
    const int h = std::min(metrics.height() + 16, int(m_size.height()));
    // The strip lies along the bottom edge, and centring the box in it puts the caption at the
    // bottom middle.
    const QRectF strip(0, m_size.height() - h - 1, m_size.width(), h + 1);
    const QPointF centre = strip.center();
    const QRect box(int(centre.x()) - w / 2, int(centre.y()) - h / 2, w, h);
    QPainterPath path;
    path.addRoundedRect(box, 16, 16, Qt::AbsoluteSize);
    painter->fillPath(path, QColor(0, 0, 0, 153));
    painter->drawText(box, Qt::AlignCenter, m_name);
}

// Selection and movement reach the close handle from here. The selected signal goes out first, so
// slot_layerSelected() has run before the handle appears.
QVariant AuxItemGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged) {
        emit selected(this, value.toBool());
        updateHandles();
    } else if (change == ItemPositionHasChanged && isSelected()) {
        positionHandles();
    }
    return QGraphicsObject::itemChange(change, value);
}

// The handle is created on the first selection and afterwards merely hidden or shown. Its position
// is refreshed each time because itemChange() skips moves made while the window is unselected.
void AuxItemGraphicsItem::updateHandles()
{
    if (!isSelected()) {
        setHandlesVisible(false);
        return;
    }
    if (!m_closeHandle)
        createHandles();
    setHandlesVisible(true);
    positionHandles();
}

// Needs a scene: before addItem() it does nothing, and the methods that show and place the handle
// tolerate the null pointer.
void AuxItemGraphicsItem::createHandles()
{
    if (m_closeHandle || !scene())
        return;
    auto picture = [](const char* name) {
        return QPixmap(Korvo::Utils::Icon::imageFileName(QLatin1String(name), QString()));
    };
    m_closeHandle = new Fenwald::CircleItem(picture("layer_choiced_close_normal"), picture("layer_choiced_close_hover"),
                                            picture("layer_choiced_close_press"),
                                            picture("layer_choiced_close_disable"), Qt::ArrowCursor);
    m_closeHandle->setType(1);
    m_closeHandle->enableControlSource(false);
    // Copied at creation; nothing in this class carries a later setZValue() of the window over to
    // the handle.
    m_closeHandle->setZValue(zValue());
    m_closeHandle->setSourceItem(this);
    scene()->addItem(m_closeHandle);
    connect(m_closeHandle, &Fenwald::CircleItem::clicked, this, [this] { emit closed(this); });
    positionHandles();
}

void AuxItemGraphicsItem::removeHandles()
{
    if (!m_closeHandle)
        return;
    if (m_closeHandle->scene())
        m_closeHandle->scene()->removeItem(m_closeHandle);
    // A click on the handle can lead here through closed and slotAuxItemClosed(), so the handle
    // may still be emitting its signal; deleteLater() waits until that has returned.
    m_closeHandle->deleteLater();
    m_closeHandle = nullptr;
}

void AuxItemGraphicsItem::setHandlesVisible(bool visible)
{
    if (m_closeHandle)
        m_closeHandle->setVisible(visible);
}

void AuxItemGraphicsItem::positionHandles()
{
    if (!m_closeHandle)
        return;
    // The handle is placed in scene coordinates, so the point is mapped first: a window 200 wide
    // at the scene origin puts it at (186, -14).
    m_closeHandle->setPos(mapToScene(QPointF(boundingRect().right() - 14, -14)));
    if (scene())
        scene()->update();
}

// ---- scene ----

AuxGraphicsScene::AuxGraphicsScene(QObject* parent)
    : QGraphicsScene(parent)
{
}

// The base destructor deletes the remaining items in its own order. A handle deleted before its
// window would leave the window's destructor with a dangling pointer, so the handles go first.
AuxGraphicsScene::~AuxGraphicsScene()
{
    for (AuxItemGraphicsItem* item : auxItems())
        item->removeHandles();
}

// Maps the stored number to the model's scene: 0 is PGM, 1 is PVW and all else is NoScene, which
// dragInput() and dragScreen() refuse.
Model::AuxLayer::SceneType AuxGraphicsScene::layerScene() const
{
    if (m_sceneType == 0)
        return Model::AuxLayer::PGMScene;
    if (m_sceneType == 1)
        return Model::AuxLayer::PVWScene;
    return Model::AuxLayer::NoScene;
}

// A new layer covers the whole mosaic, moved to the origin: a mosaic rectangle at (100, 50) sized
// 1920 x 1080 gives (0, 0) with 1920 x 1080. An expired screen gives a null rectangle.
QRect AuxGraphicsScene::newLayerRect() const
{
    const auto screen = m_auxScreen.lock();
    return screen ? QRect(QPoint(0, 0), screen->getScreenMosaicRect().size()) : QRect();
}

void AuxGraphicsScene::showNoResources()
{
    Core::ICore::showWarningStatusBarMsg(QCoreApplication::translate("Model", "Not enough resources."), 5000);
}

// Returns a snapshot, so callers can remove windows while looping over it.
QList<AuxItemGraphicsItem*> AuxGraphicsScene::auxItems() const
{
    QList<AuxItemGraphicsItem*> out;
    for (QGraphicsItem* item : items())
        if (item->type() == AuxItemGraphicsItem::Type)
            out << static_cast<AuxItemGraphicsItem*>(item);
    return out;
}

QList<Fenwald::BoundingRectItem*> AuxGraphicsScene::outputRectItems() const
{
    QList<Fenwald::BoundingRectItem*> out;
    for (QGraphicsItem* item : items(Qt::AscendingOrder))
        if (item->type() == kBoundingRectType)
            out << static_cast<Fenwald::BoundingRectItem*>(item);
    return out;
}

// Its z value of 1 keeps the rectangle beneath the windows, which get 16. The output property is
// not set here, and the resource checks read it through outputOf().
Fenwald::BoundingRectItem* AuxGraphicsScene::addOutputRect(const QRectF& rect)
{
    auto* item = new Fenwald::BoundingRectItem(rect);
    item->setZValue(1);
    item->boundingLineDash(false);
    addItem(item);
    return item;
}

// Takes the window out at once but frees it later, because the call can come from the window's own
// closed signal. Without removeHandles() the handle would stay visible until the deferred
// deletion.
void AuxGraphicsScene::removeItemNow(AuxItemGraphicsItem* item)
{
    item->removeHandles();
    removeItem(item);
    item->deleteLater();
}

void AuxGraphicsScene::clearOutputRects()
{
    for (Fenwald::BoundingRectItem* item : outputRectItems()) {
        removeItem(item);
        delete item;
    }
}

void AuxGraphicsScene::clearAuxItems()
{
    for (AuxItemGraphicsItem* item : auxItems())
        removeItemNow(item);
}

// The windows go first so that their handles leave with them; the loop would otherwise delete a
// handle that its window still points to.
void AuxGraphicsScene::clearAll()
{
    clearAuxItems();
    for (QGraphicsItem* item : items()) {
        // Children are skipped because deleting their parent deletes them.
        if (item->parentItem())
            continue;
        removeItem(item);
        delete item;
    }
}

void AuxGraphicsScene::resetInvalidFlags()
{
    for (Fenwald::BoundingRectItem* item : outputRectItems())
        item->setInvalidFlag(false);
}

void AuxGraphicsScene::refreshItemPictures()
{
    for (AuxItemGraphicsItem* item : auxItems())
        item->updatePicture();
}

// Rebuilds the windows from the model's layers. Without a device or a screen no windows are made;
// m_devicePresent is set before that return because drawBackground() chooses its picture by it.
void AuxGraphicsScene::initAuxGraphicsItem()
{
    clearAuxItems();
    m_devicePresent = activeDevice() != nullptr;
    const auto screen = m_auxScreen.lock();
    if (!m_devicePresent || !screen)
        return;
    if (m_sceneType == 0) {
        for (const auto& layer : screen->getPGMLayers())
            addAuxItem(layer);
    } else if (m_sceneType == 1) {
        for (const auto& layer : screen->getPVWLayers())
            addAuxItem(layer);
    } else {
        qCritical() << "Scene type error.";
        clearAuxItems();
    }
}

// The window fills the output rectangle and belongs to the scene from addItem() on. An expired
// layer is ignored.
void AuxGraphicsScene::addAuxItem(const std::weak_ptr<Model::AuxLayer>& weak)
{
    const auto layer = weak.lock();
    if (!layer)
        return;
    auto* item = new AuxItemGraphicsItem(layer->getKeyNo(), layer->getSceneType(), layer->getSourceType(),
                                         layer->getSourceId());
    item->setPos(m_outputRect.topLeft());
    item->setSize(m_outputRect.size().toSize());
    item->setName(layer->getName());
    item->setZValue(16);
    // Runs before addItem(), so shownSize() finds no view yet and the first frame is requested at
    // the item's own size.
    item->updatePicture();
    addItem(item);
    connect(item, &AuxItemGraphicsItem::closed, this, &AuxGraphicsScene::slotAuxItemClosed);
    connect(item, &AuxItemGraphicsItem::selected, this, &AuxGraphicsScene::slot_layerSelected);
    // Drops the handlers that an earlier window of this layer left on this scene; a rebuild would
    // otherwise stack another pair on each pass.
    disconnect(layer.get(), nullptr, this, nullptr);
    // Both captures are weak: the window may be deleted while the layer lives on, and a shared
    // pointer held by the layer's own connection would keep that layer alive.
    QPointer<AuxItemGraphicsItem> guard(item);
    std::weak_ptr<Model::AuxLayer> held = layer;
    connect(layer.get(), &Model::AuxLayer::signal_layerSourceChanged, this, [guard, held] {
        const auto l = held.lock();
        if (!l || !guard)
            return;
        guard->setName(l->getName());
        guard->setSource(l->getSourceId(), l->getSourceType());
    });
    connect(layer.get(), &Model::AuxLayer::signal_layerNameChanged, this, [guard, held] {
        const auto l = held.lock();
        if (l && guard)
            guard->setName(l->getName());
    });
}

void AuxGraphicsScene::removeAuxItem(const std::weak_ptr<Model::AuxLayer>& weak)
{
    const auto layer = weak.lock();
    if (!layer)
        return;
    // A key number counts only together with its scene type, the same pair that findLayer() takes.
    for (AuxItemGraphicsItem* item : auxItems())
        if (item->getKeyNo() == layer->getKeyNo() && item->getSceneType() == layer->getSceneType()) {
            removeItemNow(item);
            return;
        }
}

// The topmost item comes first in items(scenePos). Handles and output rectangles are skipped, and
// the first window met decides the result, even if its rectangle misses the point.
AuxItemGraphicsItem* AuxGraphicsScene::auxItemAt(const QPointF& scenePos) const
{
    for (QGraphicsItem* item : items(scenePos)) {
        if (item->type() != AuxItemGraphicsItem::Type)
            continue;
        // Hit-tested in scene coordinates, so windows away from the origin are found.
        if (item->sceneBoundingRect().contains(scenePos))
            return static_cast<AuxItemGraphicsItem*>(item);
        return nullptr;
    }
    return nullptr;
}

// Parses the key number once and keeps it in m_keyNo, with the source in m_input or
// m_sourceScreen; moving and dropping use these members without parsing again. The first format
// found in the order input, PVW, PGM decides, even when its key number proves invalid.
void AuxGraphicsScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    const auto device = activeDevice();
    if (!device) {
        event->ignore();
        return;
    }
    setFocus(Qt::OtherFocusReason);
    const QMimeData* data = event->mimeData();
    struct Format
    {
        const char* mime;
        const char* what;
    };
    for (const Format f : {Format{kInputMime, "input"}, Format{kPvwMime, "pvw screen"}, Format{kPgmMime, "pgm screen"}}) {
        if (!data->hasFormat(QLatin1String(f.mime)))
            continue;
        const QByteArray text = data->data(QLatin1String(f.mime));
        uchar keyNo = 255;
        bool found = false;
        if (parseKeyNo(text, keyNo)) {
            m_keyNo = keyNo;
            // Compares pointers, not text, which works because the table above was filled from
            // these same arrays.
            if (f.mime == kInputMime) {
                m_input = device->findInput(keyNo);
                found = !m_input.isNull();
            } else {
                m_sourceScreen = device->findScreen(keyNo);
                found = m_sourceScreen.lock() != nullptr;
            }
        }
        if (found) {
            event->accept();
        } else {
            qCritical().noquote() << QStringLiteral("Add aux windows failed! %1 keyNo [").arg(QLatin1String(f.what))
                                  << QString::fromUtf8(text) << "] invalid!";
            event->ignore();
        }
        return;
    }
    event->ignore();
}

// Runs for each move, so marks from the previous position are cleared first. A move is accepted
// only inside m_outputRect, for a known format, and when no output fails the resource check.
void AuxGraphicsScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    resetInvalidFlags();
    if (!m_outputRect.contains(event->scenePos())) {
        event->ignore();
        return;
    }
    const auto screen = m_auxScreen.lock();
    // The check receives the layer under the cursor, whose source would be replaced. Over free
    // space it gets a new empty AuxLayer, which is not added to the screen.
    std::shared_ptr<Model::AuxLayer> candidate;
    if (AuxItemGraphicsItem* item = auxItemAt(event->scenePos()))
        candidate = screen ? screen->findLayer(item->getKeyNo(), Model::AuxLayer::SceneType(item->getSceneType()))
                           : nullptr;
    if (!candidate)
        candidate = std::make_shared<Model::AuxLayer>();
    const QRectF rect = newLayerRect();
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(QLatin1String(kInputMime))) {
        const Model::AuxLayer::SceneType scene = layerScene();
        for (Fenwald::BoundingRectItem* item : outputRectItems()) {
            // Stops at the first output that fails, so one rectangle is marked; the screen branch
            // below goes on and marks each failing one before a single message.
            if (!CheckOperationResources(m_auxScreen, outputOf(item), rect, Model::AuxLayer::InputSource, scene,
                                                 m_input, std::weak_ptr<Model::Screen>(), candidate)) {
                item->setInvalidFlag(true);
                update();
                showNoResources();
                event->ignore();
                return;
            }
        }
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    if (data->hasFormat(QLatin1String(kPvwMime)) || data->hasFormat(QLatin1String(kPgmMime))) {
        const auto source = data->hasFormat(QLatin1String(kPvwMime)) ? Model::AuxLayer::ScreenPVWSource
                                                                      : Model::AuxLayer::ScreenPGMSource;
        const Model::AuxLayer::SceneType scene = layerScene();
        if (scene == Model::AuxLayer::NoScene) {
            event->ignore();
            return;
        }
        bool failed = false;
        for (Fenwald::BoundingRectItem* item : outputRectItems()) {
            if (!CheckOperationResources(m_auxScreen, outputOf(item), rect, source, scene, Model::weak_RInput(),
                                                 m_sourceScreen, candidate)) {
                item->setInvalidFlag(true);
                update();
                failed = true;
            }
        }
        if (failed) {
            showNoResources();
            event->ignore();
        } else {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        }
        return;
    }
    event->ignore();
}

void AuxGraphicsScene::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    // A drag that leaves brings no drop, so the marks have to be cleared here.
    resetInvalidFlags();
    event->accept();
    update();
}

// Over a window the drag replaces that window's source; elsewhere in the output rectangle it adds
// a layer. Neither way creates an item, since both work on the model.
void AuxGraphicsScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!m_outputRect.contains(event->scenePos()) || !m_auxScreen.lock()) {
        event->ignore();
        return;
    }
    AuxItemGraphicsItem* item = auxItemAt(event->scenePos());
    const QMimeData* data = event->mimeData();
    bool known = true;
    if (data->hasFormat(QLatin1String(kInputMime))) {
        if (item)
            replaceLayerSource(Model::AuxLayer::InputSource, item);
        else
            dragInput(m_auxScreen, m_keyNo);
    } else if (data->hasFormat(QLatin1String(kPvwMime))) {
        if (item)
            replaceLayerSource(Model::AuxLayer::ScreenPVWSource, item);
        else
            dragScreen(m_auxScreen, m_keyNo, Model::AuxLayer::ScreenPVWSource);
    } else if (data->hasFormat(QLatin1String(kPgmMime))) {
        if (item)
            replaceLayerSource(Model::AuxLayer::ScreenPGMSource, item);
        else
            dragScreen(m_auxScreen, m_keyNo, Model::AuxLayer::ScreenPGMSource);
    } else {
        known = false;
    }
    if (known) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
    resetInvalidFlags();
    update();
}

// Adds a layer for m_input, the handle stored on drag enter. Resources are checked again on the
// outputs, with an empty layer because none is being replaced, and the first failure ends the
// attempt before the model is touched.
bool AuxGraphicsScene::dragInput(const std::weak_ptr<Model::AuxScreen>& weak, uchar& keyNo)
{
    Q_UNUSED(keyNo)
    resetInvalidFlags();
    const auto screen = weak.lock();
    if (!screen || !activeDevice() || m_input.isNull())
        return false;
    const Model::AuxLayer::SceneType scene = layerScene();
    if (scene == Model::AuxLayer::NoScene)
        return false;
    const QRect rect = newLayerRect();
    for (Fenwald::BoundingRectItem* item : outputRectItems()) {
        if (!CheckOperationResources(weak, outputOf(item), rect, Model::AuxLayer::InputSource, scene, m_input,
                                             std::weak_ptr<Model::Screen>(), std::weak_ptr<Model::AuxLayer>())) {
            item->setInvalidFlag(true);
            showNoResources();
            return false;
        }
    }
    Model::weak_RInput input = m_input;
    if (Tarvik::AuxScreenControl(screen).addLayer(input, rect, scene))
        return true;
    qCritical() << "Add aux window failed!";
    return false;
}

// Does for m_sourceScreen what dragInput() does for an input; the source argument tells whether
// the layer shows that screen's PVW or PGM.
bool AuxGraphicsScene::dragScreen(const std::weak_ptr<Model::AuxScreen>& weak, uchar& keyNo,
                                  Model::AuxLayer::SourceType source)
{
    Q_UNUSED(keyNo)
    resetInvalidFlags();
    const auto screen = weak.lock();
    if (!screen || !activeDevice() || !m_sourceScreen.lock())
        return false;
    const Model::AuxLayer::SceneType scene = layerScene();
    if (scene == Model::AuxLayer::NoScene)
        return false;
    const QRect rect = newLayerRect();
    for (Fenwald::BoundingRectItem* item : outputRectItems()) {
        if (!CheckOperationResources(weak, outputOf(item), rect, source, scene, Model::weak_RInput(),
                                             m_sourceScreen, std::weak_ptr<Model::AuxLayer>())) {
            item->setInvalidFlag(true);
            update();
            showNoResources();
            return false;
        }
    }
    if (Tarvik::AuxScreenControl(screen).addLayer(m_sourceScreen, source, rect, scene))
        return true;
    qCritical() << "Add aux window failed!";
    return false;
}

// Rebinds an existing layer to the key number of the last drag. Dropping the source that the
// window already shows succeeds without touching the layer. The name is changed after the binding,
// so a refused binding leaves it as it was.
bool AuxGraphicsScene::replaceLayerSource(Model::AuxLayer::SourceType source, AuxItemGraphicsItem* item)
{
    if (!item)
        return false;
    if (item->getSourceId() == m_keyNo && item->getSourceType() == source)
        return true;
    const auto screen = m_auxScreen.lock();
    const auto layer =
        screen ? screen->findLayer(item->getKeyNo(), Model::AuxLayer::SceneType(item->getSceneType())) : nullptr;
    if (!layer)
        return false;
    Tarvik::AuxLayerControl control(layer);
    if (!control.bindLayerSource(m_keyNo, source))
        return false;
    const auto device = activeDevice();
    if (!device)
        return false;
    Tarvik::AuxLayerParameters map;
    // If the key number no longer resolves, the map stays empty and updateLayerData() gets no new
    // name.
    if (source == Model::AuxLayer::InputSource) {
        if (const auto input = device->findInput(m_keyNo).lock())
            map[Model::AuxLayer::Name] = Tarvik::AuxScreenControl::getAuxLayerName(input->getName(), source);
    } else if (const auto screenSource = device->findScreen(m_keyNo)) {
        map[Model::AuxLayer::Name] = Tarvik::AuxScreenControl::getAuxLayerName(screenSource->getName(), source);
    }
    control.updateLayerData(map, true);
    return true;
}

// The lock holds the layer for the whole call, even if the screen lets go of it. The result is
// false for an expired layer, for one without a parent and for a failed removal.
bool AuxGraphicsScene::removeAuxLayer(const std::weak_ptr<Model::AuxLayer>& weak)
{
    const auto layer = weak.lock();
    if (!layer)
        return false;
    // The custom deleter leaves destruction to the event loop instead of deleting the dialog
    // inside this function.
    std::shared_ptr<Korvo::Widgets::WaitingDialog> dialog(
        new Korvo::Widgets::WaitingDialog(Core::ICore::mainWindow()), [](QObject* o) { o->deleteLater(); });
    dialog->showWaitingDialog(tr("Please wait..."), Korvo::Widgets::WaitingDialog::InfoLevel);
    const auto parent = layer->getParent();
    const bool removed = parent && Tarvik::AuxScreenControl(parent).removeLayer(layer);
    dialog->hideWaitingDialog();
    if (!removed)
        qCritical() << "Remove aux window failed!";
    return removed;
}

// A layer that is found is removed through the model, and the window itself is not touched here. A
// window without a matching layer cannot go that way, so it is taken off the canvas directly.
void AuxGraphicsScene::slotAuxItemClosed(AuxItemGraphicsItem* pAuxItem)
{
    if (!pAuxItem)
        return;
    const auto screen = m_auxScreen.lock();
    if (!screen)
        return;
    const auto layer = screen->findLayer(pAuxItem->getKeyNo(), Model::AuxLayer::SceneType(pAuxItem->getSceneType()));
    if (layer) {
        removeAuxLayer(layer);
        return;
    }
    qWarning() << "Invalid Aux keyNo [" << pAuxItem->getKeyNo() << pAuxItem->getSceneType()
               << "], AuxItem Closed failed!";
    removeItemNow(pAuxItem);
}

// Passes the selection on to the hub as a pair of layer and screen; a window whose layer is gone
// changes nothing there.
void AuxGraphicsScene::slot_layerSelected(AuxItemGraphicsItem* pAuxItem, bool isSelected)
{
    const auto screen = m_auxScreen.lock();
    if (!screen || !pAuxItem)
        return;
    const auto layer = screen->findLayer(pAuxItem->getKeyNo(), Model::AuxLayer::SceneType(pAuxItem->getSceneType()));
    if (!layer)
        return;
    auto* hub = Model::object_brige::instance();
    if (isSelected)
        hub->appendSelectedAuxLayer(layer, screen);
    else
        hub->removeSelectedAuxLayer(layer, screen);
}

// The base class runs first, so its own focus handling is done when listeners hear of the change.
void AuxGraphicsScene::focusInEvent(QFocusEvent* event)
{
    QGraphicsScene::focusInEvent(event);
    emit focusChanged(true);
}

void AuxGraphicsScene::focusOutEvent(QFocusEvent* event)
{
    QGraphicsScene::focusOutEvent(event);
    emit focusChanged(false);
}

// Paints the whole scene rectangle, not just the exposed part. m_devicePresent dates from the last
// initAuxGraphicsItem(), so a device change shows only after that has run again.
void AuxGraphicsScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    Q_UNUSED(rect)
    painter->fillRect(sceneRect(), QColor(23, 24, 26));
    if (m_devicePresent) {
        painter->fillRect(m_outputRect, QColor(53, 55, 61));
        QPen pen(Qt::white, 1, Qt::DashLine);
        // Dash lengths count in pen widths, so a pen of width 1 draws 4 units and leaves 8 free.
        pen.setDashPattern({4, 8});
        painter->setPen(pen);
        painter->drawRect(m_outputRect);
    } else {
        painter->setPen(Qt::white);
        painter->drawText(sceneRect(), Qt::AlignCenter, tr("The output card has been removed."));
    }
}

// ---- view ----

AuxGraphicsView::AuxGraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
    // Drags reach the scene's handlers through the view, so both constructors accept drops.
    setAcceptDrops(true);
}

AuxGraphicsView::AuxGraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    setAcceptDrops(true);
}

} // namespace Internal
} // namespace Dovrin
