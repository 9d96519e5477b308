/*
 * Draws a scaled-down picture of the selected screens into a graphics panel inside a tool button:
 * outlines, outputs, background, layers and logo. A refresh clears the panel, collects and sorts
 * the screens, derives one scale that fits them together, draws them and then sets the scene
 * rectangle. The base class does the geometry and drawing, while the PGM and PVW subclasses supply
 * the outline colour and the layer list. Scale, collected screens and drawn area are members that
 * later stages read, so collecting has to come before drawing.
 */
#include <mordane/presetpreview.h>

#include <fenwald/boundingrectitem.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>
#include <fenwald/panelscene.h>
#include <gulvar/qzobject.h>
#include <model/device.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/layervideomanager.h>
#include <model/materail.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/slot.h>
#include <orvane/orvaner.h>
#include <tarvik/screencontrol.h>

#include <QFile>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace Mordane {
namespace Internal {

namespace {
// Pauses the console's echo-video reader for the lifetime of the guard.
struct PixmapReaderPause
{
    PixmapReaderPause()
    {
        if (auto* qz = QzObject::instance())
            qz->setPixmapReaderEnable(false);
    }
    ~PixmapReaderPause()
    {
        // Switches the reader on unconditionally instead of restoring an earlier state, so with
        // nested guards the pause ends when the innermost one goes.
        if (auto* qz = QzObject::instance())
            qz->setPixmapReaderEnable(true);
    }
};

// ScreenControl takes a shared pointer, while the geometry helpers only have a const reference.
// The screen must already be owned by a shared_ptr, because shared_from_this has nothing to share
// otherwise.
std::shared_ptr<Model::Screen> self(const Model::Screen& screen)
{
    return std::static_pointer_cast<Model::Screen>(std::const_pointer_cast<Model::ScreenBase>(screen.shared_from_this()));
}

// A screen without a parent device counts as not physical and takes the grid-based path.
bool isPhysical(const Model::Screen& screen)
{
    const auto device = screen.getParent();
    return device && device->deviceConfig().physicalSizeSupported;
}

// The physical-screen ratio; a zero physical size leaves the rectangle as it is.
QRect physicalRatio(const Model::Screen& screen, const QRect& rect)
{
    if (!screen.getPhysicalScreenEnable())
        return rect;
    const QRectF mosaic = Tarvik::ScreenControl(self(screen)).getScreenMosaicRect();
    const QSize physical = screen.getPhysicalScreenSize();
    if (physical.width() <= 0 || physical.height() <= 0)
        return rect;
    // The factor is mosaic size over physical size: a mosaic 1920 wide on a physical width of 960
    // gives rx = 2, so x = 100 becomes 200. The int casts cut fractions off towards zero.
    const double rx = mosaic.width() / physical.width();
    const double ry = mosaic.height() / physical.height();
    return QRect(int(rect.x() * rx), int(rect.y() * ry), int(rect.width() * rx), int(rect.height() * ry));
}

} // namespace

PresetPreviewBase::PresetPreviewBase(QWidget* parent)
    : QToolButton(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_caption->setFixedHeight(32);
    m_caption->setProperty("PresetViewCaption", true);
    layout->addWidget(m_caption, 0, Qt::AlignTop);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 0, 2, 2);
    m_view = new QGraphicsView(this);
    // The view covers most of the button, so it lets mouse events through; otherwise it would take
    // the clicks meant for the button.
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(m_view);
    layout->addLayout(row);
    // Comes last because the panel is built on m_view.
    resetPanel();
}

PresetPreviewBase::~PresetPreviewBase()
{
    // Drops this reference while the view still exists; the view is a child widget and is
    // destroyed later, by the QWidget base.
    m_panel.reset();
}

void PresetPreviewBase::setCaption(const QString& caption)
{
    m_caption->setText(caption);
}

QString PresetPreviewBase::caption() const
{
    return m_caption->text();
}

QGraphicsItem* PresetPreviewBase::addEffect(Fenwald::EffectBase* effect)
{
    return m_panel ? m_panel->addEffect(effect) : nullptr;
}

void PresetPreviewBase::removeEffect()
{
    if (m_panel)
        m_panel->removeEffect();
}

int PresetPreviewBase::resetPanel()
{
    if (m_panel)
        m_panel->clear(true);
    // Releasing the old panel first matters: assigning the new one directly would construct it on
    // the same view while this pointer still held the old one.
    m_panel.reset();
    m_panel = std::make_shared<Fenwald::Panel<2>>(m_view);
    m_panel->setBackgroundBrush(m_background);
    return 0;
}

QString PresetPreviewBase::shapePath(bool enabled, int shape)
{
    // The position in the table is the layer's shape number, so the order must not change. Shape 2
    // gives ":/shape/round.png"; a disabled shape, a number outside 0 to 5 or a missing resource
    // gives an empty path.
    static const char* const kShapes[] = {"heart", "star", "round", "moon", "ellipse", "diamond"};
    if (!enabled || shape < 0 || shape > 5)
        return QString();
    const QString path = QStringLiteral(":/shape/%1.png").arg(QLatin1String(kShapes[shape]));
    return QFile::exists(path) ? path : QString();
}

int PresetPreviewBase::refreshPreview()
{
    // Lives until the function returns, so the early exit below also switches the reader on again.
    PixmapReaderPause pause;
    m_panel->removeAllItems(false);
    m_panel->setBackgroundBrush(m_background);
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    // The panel has already been emptied here, so without a device or screens the preview stays
    // blank, and m_screens, m_scale and m_drawn keep their previous values.
    if (!device || device->getScreens().empty())
        return -1;
    // The order is fixed: collectScreens sets m_scale and empties m_drawn, drawScreens uses the
    // scale and grows m_drawn, and applySceneRect reads the result.
    collectScreens();
    drawScreens();
    applySceneRect();
    return 0;
}

int PresetPreviewBase::collectScreens()
{
    auto* hub = Model::object_brige::instance();
    m_screens = hub ? hub->selectedScreen() : std::vector<std::shared_ptr<Model::Screen>>();
    // Null entries go before the sort, whose comparison dereferences both sides.
    m_screens.erase(std::remove(m_screens.begin(), m_screens.end(), nullptr), m_screens.end());
    // Lower z comes first and is therefore drawn underneath; the stable sort keeps the selection
    // order for equal values.
    std::stable_sort(m_screens.begin(), m_screens.end(),
                     [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
    m_drawn = QRect();
    // The fit is computed here on the GUI thread: the model and the view are read where
    // they live.
    m_fit = QRect();
    for (const auto& screen : m_screens) {
        // An incomplete screen does not influence the scale, and drawScreens skips it by the same
        // test, yet it stays in m_screens.
        if (!Tarvik::ScreenControl(screen).checkScreenComplete())
            continue;
        const QRect area = screenArea(*screen);
        if (area.isEmpty())
            continue;
        // Layers that reach beyond their screen widen the fit too, so they are scaled into view
        // instead of being cut off.
        m_fit |= layerUnion(*screen, area);
    }
    // The smaller of the two factors keeps the proportions and fits both directions: a fit of
    // 3840x1080 in a view of 384x200 gives min(0.1, 0.185) = 0.1. An empty fit would divide by
    // zero, hence the 1.0.
    if (m_fit.isEmpty())
        m_scale = 1.0;
    else
        m_scale = std::min(double(m_view->width()) / m_fit.width(), double(m_view->height()) / m_fit.height());
    return 0;
}

QRect PresetPreviewBase::screenArea(const Model::Screen& screen)
{
    const QRect r = screen.rect();
    if (!isPhysical(screen)) {
        // The first grid value multiplies the height and the second the width: a 1920x1080
        // rectangle with grid (2, 3) covers 5760x2160.
        const QPair<int, int> grid = screen.getGrid();
        if (!r.isEmpty())
            return QRect(r.topLeft(), QSize(r.width() * grid.second, r.height() * grid.first));
        // A screen whose rectangle carries no size is as large as its mosaic.
        return QRect(r.topLeft(), Tarvik::ScreenControl(self(screen)).getScreenMosaicRect().toRect().size());
    }
    // A physical screen takes its size from the mosaic and just its position from the rectangle,
    // with both coordinates multiplied by ten: (5, 3) becomes (50, 30).
    const QRect mosaic = Tarvik::ScreenControl(self(screen)).getScreenMosaicRect().toRect();
    return QRect(r.x() * 10, r.y() * 10, mosaic.width(), mosaic.height());
}

QRect PresetPreviewBase::layerUnion(const Model::Screen& screen, const QRect& area) const
{
    // Starting from the screen's own area means the result is never smaller than the screen, even
    // with no layers.
    QRect result = area;
    // Despite its name, getFrameRate yields a width and a height. They are the divisors below, so
    // a screen that is not physical and has no such size returns early.
    const QSize frame = screen.getFrameRate();
    const bool physical = isPhysical(screen);
    if (!physical && (frame.width() <= 0 || frame.height() <= 0))
        return result;
    Tarvik::ScreenControl control(self(screen));
    // Both subclasses leave null layers out of layersOf, so the pointer is used unchecked. As
    // their lists differ, the PGM and PVW previews can end up with different scales.
    for (const auto& layer : layersOf(screen)) {
        QRect w = control.mosaicRect2ScreenInnerRect(layer->getWindowRect()).toRect();
        if (w.isEmpty())
            continue;
        if (!physical) {
            // Maps frame units to area units: an area 3840 wide over a frame 1920 wide gives sx =
            // 2.
            const double sx = double(area.width()) / frame.width();
            const double sy = double(area.height()) / frame.height();
            w = QRect(int(w.x() * sx), int(w.y() * sy), int(w.width() * sx), int(w.height() * sy));
        } else {
            w = physicalRatio(screen, w);
        }
        // Layer rectangles are relative to their screen; the shift puts them into the same
        // coordinates as the area before they are united.
        result |= w.translated(area.topLeft());
    }
    return result;
}

// Scales position and size about the origin without an offset; the scene rectangle later moves the
// view to the drawn part. With m_scale 0.1, a rectangle at (1920, 0) of 1920x1080 becomes (192, 0)
// of 192x108.
QRect PresetPreviewBase::toPanel(const QRect& rect) const
{
    return QRect(int(rect.x() * m_scale), int(rect.y() * m_scale), int(rect.width() * m_scale),
                 int(rect.height() * m_scale));
}

void PresetPreviewBase::stackOnTop(QGraphicsItem* item)
{
    // The number of items in the scene grows as items are added, so the order of these calls
    // becomes the stacking order. Call it after the item has been created and do not remove items
    // between calls.
    item->setZValue(m_panel->scene()->items().size());
}

void PresetPreviewBase::addScreenCaption(const QRect& rect, const QString& name)
{
    Fenwald::BoundingRectItem* caption = m_panel->addHelpItem(rect);
    // Fill and border are transparent so that the text alone shows over the screen.
    caption->setColor(Qt::transparent);
    caption->setPenColor(Qt::transparent);
    caption->setCaption(name);
    caption->setAcceptedMouseButtons(Qt::NoButton);
    // Remembered so that drawScreens can raise it once the highest z value is known.
    m_screenCaptions.push_back(caption);
}

int PresetPreviewBase::drawScreens()
{
    // The list holds raw pointers to scene items that refreshPreview may have removed since, so it
    // starts empty for each pass.
    m_screenCaptions.clear();
    for (const auto& screen : m_screens)
        if (Tarvik::ScreenControl(screen).checkScreenComplete())
            drawScreen(screen);
    // The names go over every screen's borders and layers, so none hides another's.
    qreal top = 0;
    // Has to run after the last screen is drawn, because stackOnTop hands out higher values with
    // each added item.
    for (const QGraphicsItem* item : m_panel->scene()->items())
        top = std::max(top, item->zValue());
    for (QGraphicsItem* caption : m_screenCaptions)
        caption->setZValue(top + 1);
    // The pointers are of no use after this pass, and keeping them would let them outlive their
    // items.
    m_screenCaptions.clear();
    return 0;
}

void PresetPreviewBase::drawScreen(const std::shared_ptr<Model::Screen>& screen)
{
    const QRect area = screenArea(*screen);
    // A screen without size draws nothing (and divides by nothing).
    if (area.isEmpty())
        return;
    // panelRect is the screen itself, while drawn also covers layers that stick out of it. The
    // dashed area item uses drawn and is added first, so it lies beneath the rest of this screen.
    const QRect panelRect = toPanel(area);
    const QRect drawn = toPanel(layerUnion(*screen, area));

    Fenwald::BoundingRectItem* areaItem = m_panel->addHelpItem(drawn);
    areaItem->setColor(QColor(32, 31, 36));
    areaItem->boundingLineDash(true);
    areaItem->setPenColor(m_outline);
    stackOnTop(areaItem);

    if (!isPhysical(*screen)) {
        Fenwald::BoundingRectItem* outline = m_panel->addHelpItem(panelRect.adjusted(0, 0, 0, -1));
        outline->setGrid(screen->getGrid().first, screen->getGrid().second);
        stackOnTop(outline);
        addScreenCaption(panelRect.adjusted(0, 0, 0, -1), screen->getName());
    } else {
        Fenwald::BoundingRectItem* frame = m_panel->addHelpItem(panelRect);
        frame->setColor(QColor(23, 24, 36));
        frame->boundingLineDash(true);
        frame->setPenColor(Qt::white);
        stackOnTop(frame);
        std::vector<std::shared_ptr<Model::Output>> outputs;
        // Outputs are held weakly; an expired one is skipped, and the locked copies keep the
        // others alive while they are drawn.
        for (const auto& weak : screen->getOutputs())
            if (auto output = weak.lock())
                outputs.push_back(output);
        std::stable_sort(outputs.begin(), outputs.end(),
                         [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
        // A cropped output is placed at its origin plus the crop offset and takes the crop's size:
        // origin (100, 0) with a crop at (10, 20) of 800x600 gives (110, 20) of 800x600.
        auto outputRect = [](const Model::Output& o) {
            if (o.getInterceptEnable())
                return QRect(o.getOrgPoint() + o.getIntercept().topLeft(), o.getIntercept().size());
            return QRect(o.getOrgPoint(), o.getFrameRate());
        };
        // The top-left corner of the united outputs is mapped onto the corner of panelRect. With
        // outputs at x = 500 and 2420 and a scale of 0.1, they land 0 and 192 to the right of it.
        QRect all;
        for (const auto& o : outputs)
            all |= outputRect(*o);
        for (const auto& o : outputs) {
            const QRect r = outputRect(*o);
            Fenwald::BoundingRectItem* item = m_panel->addHelpItem(
                QRect(int((r.x() - all.left()) * m_scale + panelRect.left()),
                      int((r.y() - all.top()) * m_scale + panelRect.top()), int(r.width() * m_scale),
                      int(r.height() * m_scale)));
            item->setCaption(o->getName());
            item->setProperty("output", QVariant::fromValue(Model::weak_ROutput::fromShared(o)));
            const bool online = o->getIsOnline();
            const QString tip = tr("The output card has been removed");
            item->setTips(tip);
            item->setShowTipsEnable(!online);
            item->setToolTip(online ? QString() : tip);
            stackOnTop(item);
        }
    }

    // Background, then layers, then logo: the calls follow the stacking from bottom to top.
    addPicture(isPGM() ? screen->getPGMBKG() : screen->getPVWBKG(), panelRect);
    for (const auto& layer : layersOf(*screen))
        addLayer(*screen, layer, panelRect);

    const Model::weak_materail logo = isPGM() ? screen->getPGMLogo() : screen->getPVWLogo();
    if (auto material = logo.lock()) {
        const QPoint pos = isPGM() ? screen->getPGMLogoPos() : screen->getPVWLogoPos();
        const QSize frame = screen->getFrameRate();
        if (!isPhysical(*screen)) {
            // The logo position and size are in frame units, so a frame without a size cannot be
            // mapped and the logo is left out.
            if (frame.width() > 0 && frame.height() > 0) {
                const double sx = double(panelRect.width()) / frame.width();
                const double sy = double(panelRect.height()) / frame.height();
                addPicture(logo, QRect(panelRect.left() + int(pos.x() * sx), panelRect.top() + int(pos.y() * sy),
                                       int(material->size().width() * sx), int(material->size().height() * sy)));
            }
        } else {
            // Here only the position goes through the mosaic mapping and the physical ratio; the
            // size is the material's own, multiplied by m_scale.
            QRect r = Tarvik::ScreenControl(screen).mosaicRect2ScreenInnerRect(QRectF(pos, material->size())).toRect();
            r = physicalRatio(*screen, r);
            addPicture(logo, QRect(panelRect.topLeft() + QPoint(qRound(r.x() * m_scale), qRound(r.y() * m_scale)),
                                   QSize(qRound(material->size().width() * m_scale),
                                         qRound(material->size().height() * m_scale))));
        }
    }
    // Reached only for a screen that has a size, so m_drawn holds just what applySceneRect must
    // show.
    m_drawn |= drawn;
}

void PresetPreviewBase::addPicture(const Model::weak_materail& material, const QRect& target)
{
    auto picture = material.lock();
    // An expired material, an empty target or an image that cannot be loaded adds no item, so
    // callers need no check of their own.
    if (!picture || target.isEmpty())
        return;
    QImage image;
    if (auto* store = Orvaner::instance())
        image = store->load(picture->thumbKey(), QImage::Format_RGB32).toImage();
    if (image.isNull())
        return;
    Fenwald::ImageItem* item = m_panel->createImageItem(image);
    item->setPos(target.topLeft());
    item->resize(target.size());
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    item->setAcceptHoverEvents(false);
    stackOnTop(item);
}

void PresetPreviewBase::addLayer(const Model::Screen& screen, const std::shared_ptr<Model::Layer>& layer,
                                 const QRect& panelRect)
{
    if (!layer)
        return;
    const QSize frame = screen.getFrameRate();
    QRect w = layer->getWindowRect();
    QPointF pos;
    QSizeF size;
    // The position keeps its fractions while the size is cut to whole units. A layer that is
    // empty, or has no frame to be scaled from, gets no item at all.
    if (!isPhysical(screen)) {
        if (frame.width() <= 0 || frame.height() <= 0 || w.isEmpty())
            return;
        const double sx = double(panelRect.width()) / frame.width();
        const double sy = double(panelRect.height()) / frame.height();
        pos = QPointF(panelRect.left() + w.x() * sx, panelRect.top() + w.y() * sy);
        size = QSizeF(int(w.width() * sx), int(w.height() * sy));
    } else {
        w = physicalRatio(screen, Tarvik::ScreenControl(self(screen)).mosaicRect2ScreenInnerRect(w).toRect());
        if (w.isEmpty())
            return;
        pos = QPointF(panelRect.left() + w.x() * m_scale, panelRect.top() + w.y() * m_scale);
        size = QSizeF(int(w.width() * m_scale), int(w.height() * m_scale));
    }
    Fenwald::LayerItemWidget* item = m_panel->addItem();
    if (m_manager) {
        // The callback copies the manager pointer, not this. The manager therefore has to stay
        // alive for as long as an item may ask for a frame.
        Model::LayerVideoManager* manager = m_manager;
        item->setReadInputVideoFrameCallback(
            [manager](uint keyNo, QImage& image) { return manager->getLayerVideoFrame(keyNo, image); });
        // The item is the receiver, so Qt drops the connection when the item is destroyed and
        // redrawing does not pile up connections.
        connect(manager, &Model::LayerVideoManager::layerVideoRenderFinished, item,
                &Fenwald::LayerItemWidget::layerVideoRenderFinish, Qt::UniqueConnection);
    }
    item->setLayerKeyNo(layer->getUniqueNo());
    // The property stores a shared_ptr, so the item keeps the layer alive.
    item->setProperty("DataPtr", QVariant::fromValue(layer));
    item->setPos(pos);
    if (frame.width() > 0 && frame.height() > 0) {
        // m_translation is one member for the whole preview, so after a refresh it holds the ratio
        // of the last layer drawn with a valid frame.
        m_translation.setPixelX(frame.width(), panelRect.width());
        m_translation.setPixelY(frame.height(), panelRect.height());
    }
    configureLayer(item, screen, layer, panelRect);
    item->resize(size);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    stackOnTop(item);
    item->setAcceptHoverEvents(false);
}

// Copies the layer's state to two places: the item, which shows it, and a config stored in the
// manager, which is looked up again by layer number when a video frame is read.
void PresetPreviewBase::configureLayer(Fenwald::LayerItemWidget* item, const Model::Screen& screen,
                                       const std::shared_ptr<Model::Layer>& layer, const QRect& panelRect)
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (!item || !layer || !device)
        return;
    Model::sLayerVideoConfig config;
    config.layerNo = layer->getUniqueNo();
    // Starts from the config already stored for this layer, so fields not set below carry over.
    if (m_manager)
        m_manager->findLayerVideoConfig(layer->getUniqueNo(), &config);

    const auto source = layer->getLayerSource();
    std::shared_ptr<Model::Input> input;
    // Other source types leave input null and end in the branch that clears it, as does an input
    // the device no longer has.
    if (source.first == Model::Layer::InputSource)
        input = device->findInput(source.second).lock();
    if (input) {
        bool slotOffline = false;
        // One connected slot that reports 0 is enough to treat the whole input as offline.
        for (const auto& pair : input->getSlotConnectors())
            if (pair.first && int(pair.first->getOnline()) == 0)
                slotOffline = true;
        if (!slotOffline) {
            item->setProperty("inputPtr", QVariant::fromValue(static_cast<void*>(input.get())));
            item->setShowImageEnable(true);
            config.inputImage = input->getPixmap();
        } else {
            item->setProperty("inputPtr", QVariant());
            item->setShowImageEnable(false);
            // A small transparent picture replaces the input's pixmap, so the config does not keep
            // an old picture of an offline input.
            config.inputImage = QImage(2, 2, QImage::Format_ARGB32);
            config.inputImage.fill(Qt::transparent);
        }
        const QSize frameSize = input->isActive() ? input->getActualFrameRate() : input->getFrameRate();
        config.inputFrameSize = frameSize;
        if (input->getInterceptEnable()) {
            QRect crop = input->getIntercept();
            // Limits the size of the crop, not its position: a 2000x1000 crop on a 1920x1080 input
            // becomes 1920x1000.
            crop.setWidth(std::min(crop.width(), frameSize.width()));
            crop.setHeight(std::min(crop.height(), frameSize.height()));
            config.cropRect = crop;
            config.cropEnabled = true;
        } else {
            config.cropRect = QRect(input->getIntercept().topLeft(), frameSize);
            config.cropEnabled = false;
        }
        // The layer's own crop of this input wins over the input's.
        const Model::Layer::LayerInputCrop own = layer->getSourceCrop(device->findInput(source.second));
        if (own.isEnabled()) {
            config.cropRect = own.crop;
            config.cropEnabled = true;
        }
        config.inputKeyNo = input->getKeyNo();
        config.inputName = input->getName();
        // The frame reader fetches video for a layer only when this value is 1.
        config.sourceType = 1;
        item->setLayerInputSource(input->getName());
    } else {
        item->setProperty("inputPtr", QVariant());
        item->setShowImageEnable(false);
        config.clearInput();
        config.cropRect = QRect(0, 0, 0, 0);
    }
    config.reverse = layer->getReverseEnabled();
    config.mono = layer->getMonoEnabled();
    // Two bits: 1 for horizontal and 2 for vertical, so a layer mirrored both ways gets 3.
    config.mirror = (layer->getHoriImageEnabled() ? 1 : 0) | (layer->getVertImageEnabled() ? 2 : 0);
    static const char* const kCapacity[] = {"SL", "DL", "4K"};
    const int capacity = int(layer->getCapacity());
    // The check guards the table access; outside 0 to 2 the capacity text stays as it was in the
    // stored config.
    if (capacity >= 0 && capacity <= 2) {
        config.capacityText = QLatin1String(kCapacity[capacity]);
        item->setLayerCapacity(config.capacityText);
    }
    config.typeLetter = int(layer->getEnumType()) != 0 ? QStringLiteral("S") : QStringLiteral("M");
    config.background = layer->getBackgroundEnable();
    item->setBackground(config.background);
    config.layerColor = layer->getLayerColor();
    config.defaultColor = layer->getDefaultColor();
    item->setLayerDefaultColor(config.defaultColor);
    if (layer->getLock())
        item->keepRatio(true, layer->getZoom());
    else
        item->keepRatio(false, 1.0);
    const QSize frame = screen.getFrameRate();
    // The limit works out at three times the screen's size on the panel: with a frame 1920 wide
    // and a panelRect 192 wide it is 576. The test keeps a zero frame out of the division.
    if (frame.width() > 0 && frame.height() > 0)
        item->setMaxSize(QSizeF(frame.width() * 3.0 * panelRect.width() / frame.width(),
                                frame.height() * 3.0 * panelRect.height() / frame.height()));
    const QString shape = shapePath(layer->getShapeEnable(), layer->getShape());
    item->setAlpahMapFile(shape);
    config.maskShapePath = shape;
    item->setPGMEditEnable(screen.getPGMEditEnable());
    // Stored last, when the config is complete, because the frame reader works from this copy.
    if (m_manager)
        m_manager->setLayerVideoConfig(layer->getUniqueNo(), config);
    item->update();
}

int PresetPreviewBase::applySceneRect()
{
    // Adds a margin of 2 on each side so that borders on the edge stay inside: a drawn area of
    // 192x108 at (0, 0) becomes 196x112 at (-2, -2).
    if (m_panel)
        m_panel->setSceneRect(m_drawn.adjusted(-2, -2, 2, 2));
    return 0;
}

// ---- PGM ----

PresetPreviewPGM::PresetPreviewPGM(QWidget* parent)
    : PresetPreviewBase(parent)
{
    setProperty("PGMFocus", true);
    setCaption(QStringLiteral("PGM"));
    m_outline = QColor(192, 36, 36);
}

int PresetPreviewPGM::collectScreens()
{
    // Set before the base class collects, so the outline has its colour by the time drawScreen
    // reads it.
    m_outline = QColor(192, 36, 36);
    return PresetPreviewBase::collectScreens();
}

int PresetPreviewPGM::drawScreens()
{
    return PresetPreviewBase::drawScreens();
}

std::vector<std::shared_ptr<Model::Layer>> PresetPreviewPGM::layersOf(const Model::Screen& screen) const
{
    std::vector<std::shared_ptr<Model::Layer>> layers;
    // The PGM list holds pairs and only the layer in first is used. Ascending z order matters,
    // since layers drawn later are stacked higher.
    for (const auto& pair : screen.getPGMLayers())
        if (pair.first)
            layers.push_back(pair.first);
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
    return layers;
}

void PresetPreviewPGM::resizeEvent(QResizeEvent* event)
{
    QToolButton::resizeEvent(event);
    // Applies the last drawn area again without redrawing; m_scale is derived from the view size
    // at the next refreshPreview.
    applySceneRect();
}

// ---- PVW ----

PresetPreviewPVW::PresetPreviewPVW(QWidget* parent)
    : PresetPreviewBase(parent)
{
    setProperty("PVWFocus", true);
    setCaption(QStringLiteral("PVW"));
    m_outline = QColor(18, 134, 2);
}

int PresetPreviewPVW::collectScreens()
{
    m_outline = QColor(18, 134, 2);
    return PresetPreviewBase::collectScreens();
}

int PresetPreviewPVW::drawScreens()
{
    return PresetPreviewBase::drawScreens();
}

std::vector<std::shared_ptr<Model::Layer>> PresetPreviewPVW::layersOf(const Model::Screen& screen) const
{
    std::vector<std::shared_ptr<Model::Layer>> layers;
    // Unlike the PGM list, this one holds the layers directly; filtering and order follow the same
    // rules.
    for (const auto& layer : screen.getPVWLayers())
        if (layer)
            layers.push_back(layer);
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
    return layers;
}

void PresetPreviewPVW::resizeEvent(QResizeEvent* event)
{
    QToolButton::resizeEvent(event);
    applySceneRect();
}

} // namespace Internal
} // namespace Mordane
