// The layer items of both canvases and their look (border, input, mirror, mask, online
// state), loading a bus's layers, and the BKG and logo pictures.
#include "screenoperatewidget.h"

#include "pvmpanelview.h"
#include "screenoperatewidgetform.h"
#include "screenoperatewidgetparts.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>

#include <korvoechovideo/pixmapreader.h>
#include <coreplugin/icore.h>
#include <model/device.h>
#include <model/layervideomanager.h>
#include <model/materail.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <orvane/orvaner.h>
#include <tarvik/layercontrol.h>
#include <tarvik/screencontrol.h>

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <set>

using Fenwald::ImageItem;
using Fenwald::LayerItemWidget;
using Model::Layer;
using Programming::Internal::ScreenOperateParts::layerOf;
namespace Helpers = Programming::Internal::CanvasHelpers;

namespace {

// Takes the list by value, so sorting never reorders the caller's copy. The sort is stable: layers
// with equal z keep the order they came in, so two layers at z 5 don't swap places between
// reloads.
std::vector<std::shared_ptr<Layer>> sortedByZ(std::vector<std::shared_ptr<Layer>> layers)
{
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
    return layers;
}

} // namespace

// Creates the canvas item for one layer and fills it through updateWidget. Returns nullptr when
// the panel or layer has expired, and also when the panel already shows this layer, so a caller
// must check the result before using it.
LayerItemWidget* ScreenOperateWidget::addLayer(const std::weak_ptr<Panel>& weakPanel,
                                               const std::weak_ptr<Model::Layer>& weakLayer)
{
    const auto panel = weakPanel.lock();
    const auto layer = weakLayer.lock();
    if (!panel || !layer)
        return nullptr;
    if (findLayerItem(panel, layer)) {
        qWarning() << "cur layeritem is already exist" << layer->getName() << layer->getKeyNo();
        return nullptr;
    }
    LayerItemWidget* item = panel->addItem();
    // The property holds a shared_ptr, so the item keeps its layer alive for as long as the
    // property is set.
    item->setProperty("DataPtr", QVariant::fromValue(layer));
    item->setLayerKeyNo(layer->getUniqueNo());
    if (const auto manager = m_videoManager.lock()) {
        // The callback captures the manager by shared_ptr. It can therefore be called after
        // m_videoManager has expired, but the manager also lives at least as long as the item
        // holds the callback.
        item->setReadInputVideoFrameCallback(
            [manager](uint no, QImage& frame) { return manager->getLayerVideoFrame(no, frame); });
        // Dropping the link before making it again leaves exactly one connection, so a finished
        // render reaches the item once.
        disconnect(manager.get(), &Model::LayerVideoManager::layerVideoRenderFinished, item,
                   &LayerItemWidget::layerVideoRenderFinish);
        connect(manager.get(), &Model::LayerVideoManager::layerVideoRenderFinished, item,
                &LayerItemWidget::layerVideoRenderFinish);
        manager->setRenderEnable(true);
    }
    // Runs before the refresh because it gives the item its size, source and mask and stores the
    // layer's config with the manager.
    updateWidget(panel, item, layer);
    item->refreshLayerVideo();
    return item;
}

// Fills the border fields of the record and sets the item's minimum size. It doesn't store the
// record; the caller does that once all parts are filled in.
void ScreenOperateWidget::updateLayerBorder(const std::shared_ptr<Model::Layer>& layer, LayerItemWidget* item,
                                            Model::sLayerVideoConfig* record)
{
    if (!layer || !record || !item)
        return;
    const Fenwald::SizeTranslation t = translationForScene(layer->getSceneType());
    QSizeF border = t.map2Panel(QSizeF(layer->getBorderWidth(), layer->getBorderHeight()));
    // Each direction is held at 2 panel units or more, so a thin border stays visible on a
    // scaled-down canvas. A border that maps to 0.6 x 5 becomes 2 x 5.
    border = QSizeF(qMax(2.0, border.width()), qMax(2.0, border.height()));
    record->borderColor = layer->getBorderColor();
    record->borderSize = border.toSize();
    const int type = int(layer->getBorderType());
    // Types 1 to 3 pass through unchanged and any other value is stored as 0.
    record->borderType = (type >= 1 && type <= 3) ? type : 0;
    item->setMiniumSize(t.map2Panel(QSizeF(Tarvik::LayerControl::getLayerMinumSize(layer))));
}

// Copies the state of an input into both the item and the record, for three cases: input gone,
// input offline, input online. Both updateWidget and updateWidgetByOnlineState use it, and they
// store the record afterwards.
void ScreenOperateWidget::updateLayerWidgetByInput(const std::shared_ptr<Model::Layer>& layer, LayerItemWidget* item,
                                                   Model::sLayerVideoConfig* record, const Model::weak_RInput& ref)
{
    if (!item || !layer || !record)
        return;
    const auto input = ref.lock();
    // With the input gone, the record's input fields, the property, the picture and the source
    // name are all reset together, so nothing of the former input stays on the item.
    if (!input) {
        record->clearInput();
        item->setProperty("inputPtr", QVariant());
        item->setShowImageEnable(false);
        item->setLayerInputSource(QString());
        return;
    }
    if (input->getIsOnline()) {
        // This is a raw pointer that doesn't keep the input alive. It is set only while the input
        // is online and is replaced by an empty QVariant otherwise.
        item->setProperty("inputPtr", QVariant::fromValue<void*>(input.get()));
        item->setShowImageEnable(true);
        record->inputImage = input->getPixmap();
    } else {
        // An offline input loses its picture, but the code below still fills in its name, key
        // number, frame size and crop, so the layer goes on showing which source it belongs to.
        item->setProperty("inputPtr", QVariant());
        item->setShowImageEnable(false);
        record->inputImage = QImage(2, 2, QImage::Format_ARGB32);
    }
    // Despite the method names, both calls yield a size in pixels: the measured one for an active
    // input, the other one when there is no signal to measure.
    const QSize frame = input->isActive() ? input->getActualFrameRate() : input->getFrameRate();
    QRectF crop(input->getIntercept());
    // Only the extent of the crop is limited to the frame; its left and top edges stay. With a
    // 1920 x 1080 frame, a crop 2000 wide and 900 high becomes 1920 x 900.
    crop.setWidth(qMin(crop.width(), qreal(frame.width())));
    crop.setHeight(qMin(crop.height(), qreal(frame.height())));
    const Fenwald::SizeTranslation t = translationForScene(layer->getSceneType());
    item->setMiniumSize(t.map2Panel(QSizeF(Tarvik::LayerControl::getLayerMinumSize(layer))));
    item->setLayerInputSource(input->getName());
    record->sourceType = 1;
    record->inputKeyNo = input->getKeyNo();
    record->inputName = input->getName();
    record->inputFrameSize = frame;
    record->cropEnabled = input->getInterceptEnable();
    record->cropRect = crop.toRect();
}

void ScreenOperateWidget::updateLayerMirror(const std::shared_ptr<Model::Layer>& layer,
                                            Model::sLayerVideoConfig* record)
{
    if (!layer || !record)
        return;
    const bool h = layer->getHoriImageEnabled();
    const bool v = layer->getVertImageEnabled();
    // The two switches combine like bits: 1 is horizontal, 2 is vertical and 3 is both. 0 means no
    // mirroring.
    record->mirror = h && v ? 3 : h ? 1 : v ? 2 : 0;
}

// Gives the same mask path to the record and the item so that the two agree. The path stays empty
// when the shape is switched off, its index is outside 0 to 5, or the picture can't be found,
// which clears a mask set earlier.
void ScreenOperateWidget::updateLayerMask(const std::shared_ptr<Model::Layer>& layer, LayerItemWidget* item,
                                          Model::sLayerVideoConfig* record)
{
    if (!layer || !record || !item)
        return;
    static const char* const shapes[] = {":/shape/heart.png",   ":/shape/star.png",    ":/shape/round.png",
                                         ":/shape/moon.png",    ":/shape/ellipse.png", ":/shape/diamond.png"};
    QString path;
    const int shape = layer->getShape();
    if (layer->getShapeEnable() && shape >= 0 && shape <= 5 && QFile::exists(QLatin1String(shapes[shape])))
        path = QLatin1String(shapes[shape]);
    record->maskShapePath = path;
    item->setAlpahMapFile(path);
}

// Rebuilds the whole look of one item from its layer. It starts from the record the manager
// already holds, overwrites the parts that depend on the layer, and stores the record at the end,
// so fields not touched here keep their values.
void ScreenOperateWidget::updateWidget(const std::weak_ptr<Panel>& panel, LayerItemWidget* item,
                                       const std::weak_ptr<Model::Layer>& weakLayer)
{
    const auto s = m_screen.lock();
    const auto layer = weakLayer.lock();
    if (!s || !layer || !item)
        return;
    const Fenwald::SizeTranslation t = translationForScene(layer->getSceneType());
    const auto manager = m_videoManager.lock();
    Model::sLayerVideoConfig record;
    // Without a manager or a stored record, work goes on with a fresh record that carries just the
    // layer number. The item is then still updated, even if there is no manager to store the
    // record.
    if (!manager || !manager->findLayerVideoConfig(layer->getUniqueNo(), &record))
        record.layerNo = layer->getUniqueNo();
    updateLayerBorder(layer, item, &record);

    const auto source = layer->getLayerSource();
    const auto device = s->getParent();
    if (source.first == Layer::InputSource && device) {
        // The input is looked up by the source's second value in the device that owns the screen.
        // A failed lookup gives an expired reference, which updateLayerWidgetByInput treats as a
        // missing input.
        const Model::weak_RInput input = device->findInput(source.second);
        updateLayerWidgetByInput(layer, item, &record, input);
        Helpers::fillVideoConfigFromInput(layer, item, &record, input);
    } else {
        // Taken for layers whose source isn't an input, and for screens without a device. Clearing
        // here removes the traces of an input the layer showed before.
        item->setProperty("inputPtr", QVariant());
        item->setShowImageEnable(false);
        item->setLayerInputSource(QString());
        record.clearInput();
    }
    updateLayerMirror(layer, &record);
    record.reverse = layer->getReverseEnabled();
    record.mono = layer->getMonoEnabled();

    static const char* const capacities[] = {"SL", "DL", "4K"};
    const int capacity = int(layer->getCapacity());
    // The index picks the text, so 1 gives DL. An index outside 0 to 2 leaves the text found in
    // the record as it was.
    if (capacity >= 0 && capacity <= 2)
        record.capacityText = QLatin1String(capacities[capacity]);
    item->setLayerCapacity(record.capacityText);
    record.typeLetter = layer->getEnumType() == Layer::MixLayer ? QStringLiteral("M") : QStringLiteral("S");

    record.layerColor = layer->getLayerColor();
    record.defaultColor = layer->getDefaultColor();
    item->setLayerDefaultColor(layer->getDefaultColor());
    // A locked layer keeps its proportions at the layer's zoom; unlocking resets the ratio to 1.0.
    if (layer->getLock())
        item->keepRatio(true, layer->getZoom());
    else
        item->keepRatio(false, 1.0);
    item->setZValue(layer->getZOrder());
    const QRect real = s->getScreenRealRect();
    // An item may grow to three times the screen in each direction. For a 1920 x 1080 screen the
    // limit is 5760 x 3240, mapped to panel units.
    item->setMaxSize(t.map2Panel(QSizeF(qRound(3.0 * real.width()), qRound(3.0 * real.height()))));
    updateLayerMask(layer, item, &record);
    // Must come before the bounding rectangle is read below, because that reading goes into the
    // record as the item's place on the canvas.
    mapWidgetRect(panel, item);
    item->setBackground(layer->getBackgroundEnable());
    record.background = layer->getBackgroundEnable();

    record.maskEnabled = layer->getMaskEnable();
    const QRect mask = layer->getMaskRect();
    // The mask edges are scaled by this rate and rounded before they are mapped to the panel. The
    // first value applies to left and right, the second to top and bottom: a top edge of 100 with
    // a second value of 0.5 is mapped as 50.
    const QPair<double, double> rate = Tarvik::ScreenControl(s).getPhysicalMosaicSizeRate();
    record.maskTop = t.map2PanelY(qRound(mask.top() * rate.second));
    record.maskBottom = t.map2PanelY(qRound(mask.bottom() * rate.second));
    record.maskLeft = t.map2PanelX(qRound(mask.left() * rate.first));
    record.maskRight = t.map2PanelX(qRound(mask.right() * rate.first));
    item->setPGMEditEnable(s->getPGMEditEnable());
    record.itemRect = item->boundingRect();
    // Written as a negated comparison so that NaN is caught as well as zero and negative sizes. It
    // only warns; the record is stored all the same.
    if (!(record.itemRect.width() > 0) || !(record.itemRect.height() > 0))
        qWarning() << "The layer " << record.layerNo << "bounding rect is invalid!";
    // Stored last, so the manager receives one finished record and not a half-filled one.
    if (manager)
        manager->setLayerVideoConfig(layer->getUniqueNo(), record);
    item->update();
}

// A lighter refresh than updateWidget for when an input comes or goes. It rewrites just the input
// part of the stored record and leaves border, mask and geometry alone. Layers without an input
// source are skipped.
void ScreenOperateWidget::updateWidgetByOnlineState(LayerItemWidget* item)
{
    if (!item)
        return;
    const auto s = m_screen.lock();
    const auto layer = layerOf(item);
    const auto device = s ? s->getParent() : nullptr;
    if (!layer || !device || layer->getLayerSource().first != Layer::InputSource)
        return;
    const auto manager = m_videoManager.lock();
    Model::sLayerVideoConfig record;
    if (!manager || !manager->findLayerVideoConfig(layer->getUniqueNo(), &record))
        record.layerNo = layer->getUniqueNo();
    updateLayerWidgetByInput(layer, item, &record, device->findInput(layer->getLayerSource().second));
    // The rectangle isn't measured here. The check looks at the one already in the record, which
    // updateWidget put there.
    if (!(record.itemRect.width() > 0) || !(record.itemRect.height() > 0))
        qWarning() << "The layer " << record.layerNo << "bounding rect is invalid!";
    if (manager)
        manager->setLayerVideoConfig(layer->getUniqueNo(), record);
    item->update();
}

// Rebuilds the PGM canvas from nothing: clear, then layers, background and logo.
void ScreenOperateWidget::updatePGM()
{
    // The drop target is a plain pointer to an item, so it is released before the panel is cleared
    // and can't be left pointing at an item that has gone.
    if (m_dropTargetItem) {
        m_dropTargetItem->enableDragRect(false);
        m_dropTargetItem = nullptr;
    }
    // Clearing comes before the screen check, so a canvas whose screen has expired ends up empty
    // instead of showing old layers.
    if (m_pgmPanel)
        m_pgmPanel->clear(false);
    if (m_screen.expired())
        return;
    loadPGMLayers();
    updatePGMBKG();
    updatePGMLogo();
    ui->PGM->viewport()->update();
}

// The PVW counterpart of updatePGM, with the same order: release the drop target, clear the panel,
// and only then check the screen and reload.
void ScreenOperateWidget::updatePVW()
{
    if (m_dropTargetItem) {
        m_dropTargetItem->enableDragRect(false);
        m_dropTargetItem = nullptr;
    }
    if (m_pvwPanel)
        m_pvwPanel->clear(false);
    if (m_screen.expired())
        return;
    loadPVWLayers();
    updatePVWBKG();
    updatePVWLogo();
    ui->PVM->viewport()->update();
}

void ScreenOperateWidget::loadPGMLayers()
{
    const auto s = m_screen.lock();
    if (!s || !m_pgmPanel)
        return;
    auto pairs = s->getPGMLayers();
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first->getZOrder() < b.first->getZOrder(); });
    for (const auto& entry : pairs)
        addPGMLayerItem(entry.first, entry.second);
    // The selection is restored on PGM only while editing is on. The selected list belongs to the
    // whole screen, so layers without an item on this panel are simply passed over.
    if (s->getPGMEditEnable()) {
        for (const auto& layer : Model::object_brige::instance()->selectedLayer(s))
            if (LayerItemWidget* item = findLayerItem(m_pgmPanel, layer))
                item->setSelected(true);
    }
    updateResourceState(PGM, false);
}

void ScreenOperateWidget::loadPVWLayers()
{
    const auto s = m_screen.lock();
    if (!s || !m_pvwPanel)
        return;
    for (const auto& layer : sortedByZ(s->getPVWLayers()))
        addPVWLayerItem(layer);
    // Unlike on PGM, the selection is restored here without asking for the edit switch.
    for (const auto& layer : Model::object_brige::instance()->selectedLayer(s))
        if (LayerItemWidget* item = findLayerItem(m_pvwPanel, layer))
            item->setSelected(true);
    updateResourceState(PVW, false);
}

void ScreenOperateWidget::updatePGMBKG()
{
    updateBKG(true);
}

void ScreenOperateWidget::updatePVWBKG()
{
    updateBKG(false);
}

// Brings the background picture of one bus in line with the model. The same material only gets its
// geometry refreshed; a different one replaces the item; no material removes it.
void ScreenOperateWidget::updateBKG(bool pgm)
{
    const auto s = m_screen.lock();
    const auto panel = pgm ? m_pgmPanel : m_pvwPanel;
    if (!s)
        return;
    if (!panel) {
        qDebug() << (pgm ? "update PGM BKG failed, as PGM is nullptr." : "update PVW BKG failed, as PVM is nullptr.");
        return;
    }
    ImageItem* item = findBKGItem(panel);
    const Model::weak_materail ref = pgm ? s->getPGMBKG() : s->getPVWBKG();
    const auto material = ref.lock();
    const QRectF area = panel->getBoundingRect();
    const QSize screenSize = s->getScreenRealRect().size();
    if (!item && !material) {
        // A missing background is accepted silently on PGM and logged on PVW.
        if (!pgm)
            qWarning() << "update PVW BKG failed: model is nullptr.";
        return;
    }
    // Compares the material stored on the item with the current one. If the stored one has
    // expired, lock gives null, which can't equal a live material, so the item is rebuilt. Reusing
    // the item avoids loading the picture again.
    if (item && material && item->property("shadowPtr").value<Model::weak_materail>().lock() == material) {
        // The picture is inset by one unit on each side. A panel area of 800 x 450 holds a picture
        // of 798 x 448 placed at offset (1, 1).
        item->setPos(area.topLeft() + QPointF(1, 1));
        item->resize(QSizeF(area.width() - 2, area.height() - 2).toSize());
        item->setVisualAreaSize(screenSize, material->size());
        return;
    }
    if (item) {
        // Disconnected first, so nothing the old item emits while it is being removed can reach
        // the close slots of this widget.
        QObject::disconnect(item, nullptr, this, nullptr);
        panel->removeItem(item, false);
        if (!material)
            return;
    }
    const QImage picture = Orvaner::instance()->load(material->thumbKey(), QImage::Format_RGB32).toImage();
    ImageItem* created = panel->createImageItem(picture);
    created->setZValue(8);
    created->setPos(area.topLeft() + QPointF(1, 1));
    created->resize(QSizeF(area.width() - 2, area.height() - 2).toSize());
    // The picture drawn is the thumbnail, so the screen size and the material's own size are
    // handed over separately.
    created->setVisualAreaSize(screenSize, material->size());
    created->setProperty("shadowPtr", QVariant::fromValue(ref));
    created->update();
    if (pgm) {
        Helpers::applyPGMEditToImageItem(s, created);
        // Set after the helper has applied the edit state, so the background stays in place even
        // while PGM can be edited. applyPGMEditEnable keeps the same order.
        created->setFlag(QGraphicsItem::ItemIsMovable, false);
    } else {
        created->setFlag(QGraphicsItem::ItemIsSelectable, true);
        created->lockCircle(true);
    }
    wirePicture(created, pgm, false);
}

void ScreenOperateWidget::updatePGMLogo()
{
    updateLogo(true);
}

void ScreenOperateWidget::updatePVWLogo()
{
    updateLogo(false);
}

// Unlike the background, the logo item is removed and built again on each call, even for the same
// material. With no material the canvas is left without a logo.
void ScreenOperateWidget::updateLogo(bool pgm)
{
    const auto s = m_screen.lock();
    const auto panel = pgm ? m_pgmPanel : m_pvwPanel;
    if (!s || !panel)
        return;
    if (ImageItem* old = findLogoItem(panel)) {
        QObject::disconnect(old, nullptr, this, nullptr);
        panel->removeItem(old, false);
    }
    const Model::weak_materail ref = pgm ? s->getPGMLogo() : s->getPVWLogo();
    const auto material = ref.lock();
    if (!material)
        return;
    // The full picture is loaded just for its size, which fixes how much room the logo takes. What
    // the item draws is the thumbnail, stretched to that size.
    const QImage full = Orvaner::instance()->load(material->imageKey(), QImage::Format_ARGB32).toImage();
    const QImage shown = Orvaner::instance()->load(material->thumbKey(), QImage::Format_ARGB32).toImage();
    const Fenwald::SizeTranslation& t = pgm ? m_pgmTranslation : m_pvwTranslation;
    Tarvik::ScreenControl control(s);
    const QRectF logical(QPointF(pgm ? s->getPGMLogoPos() : s->getPVWLogoPos()), QSizeF(full.size()));
    const QRectF physical = control.mosaicRect2PhysicalRect(logical);
    const QRectF mosaic = control.getScreenMosaicRect();
    const QRectF area = panel->getBoundingRect();
    ImageItem* item = panel->createImageItem(shown);
    // Higher than the 8 given to the background, so the logo is drawn over it.
    item->setZValue(32);
    if (pgm) {
        Helpers::applyPGMEditToImageItem(s, item);
    } else {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    // The position passes through three steps: mosaic to physical coordinates, then relative to
    // the screen's own corner, then to panel units. A physical x of 2000 on a screen whose mosaic
    // starts at 1920 leaves 80 to be mapped.
    item->setPos(area.topLeft() + t.map2Panel(physical.topLeft() - mosaic.topLeft()));
    item->resize(t.map2Panel(physical.size()).toSize());
    item->setProperty("shadowPtr", QVariant::fromValue(ref));
    if (!pgm)
        item->lockCircle(true);
    // Connected last, so signals sent while the item is being placed and sized don't reach the
    // slots as if the user had moved the logo.
    wirePicture(item, pgm, true);
}

// Connects a newly created picture to the slots of its bus. The connections aren't unique ones, so
// it must run once per item; a reused background skips it.
void ScreenOperateWidget::wirePicture(ImageItem* item, bool pgm, bool logo)
{
    if (logo) {
        connect(item, &ImageItem::closeClicked, this,
                pgm ? &ScreenOperateWidget::slot_LogoClosedPGM : &ScreenOperateWidget::slot_LogoClosed);
        connect(item, &ImageItem::mouseOver, this,
                pgm ? &ScreenOperateWidget::slot_logoMovedPGM : &ScreenOperateWidget::slot_logoMoved);
    } else {
        connect(item, &ImageItem::closeClicked, this,
                pgm ? &ScreenOperateWidget::slot_BKGClosedPGM : &ScreenOperateWidget::slot_BKGClosed);
    }
}

// Each connection is unique, so calling this again adds no second one and a click still runs its
// slot once.
void ScreenOperateWidget::wireCanvasEditing()
{
    connect(ui->toolButton_pgmEdit, &QToolButton::toggled, this, &ScreenOperateWidget::slot_PGMEditToggled,
            Qt::UniqueConnection);
    connect(ui->cboxFollowPreset, &Korvo::Widgets::TouchCheckBox::clicked, this, &ScreenOperateWidget::slot_followPresetClicked,
            Qt::UniqueConnection);
    connect(ui->toolButton_pgmCapture, &QAbstractButton::clicked, this,
            &ScreenOperateWidget::on_toolButton_pgmCapture_clicked, Qt::UniqueConnection);
    connect(ui->toolButton_pgmExpand, &QAbstractButton::toggled, this, &ScreenOperateWidget::slot_PgmExpanding,
            Qt::UniqueConnection);
    connect(ui->toolButton_pvwExpand, &QAbstractButton::toggled, this, &ScreenOperateWidget::slot_PvwExpanding,
            Qt::UniqueConnection);
    if (Core::ICore::instance())
        connect(Core::ICore::instance(), &Core::ICore::updateOperatorProcess, this,
                &ScreenOperateWidget::slotUpdateOperatorProcess, Qt::UniqueConnection);
}

// Applies the current edit switch to what is already on the PGM canvas, without reloading it.
// Background and logo lose their selection whether editing was turned on or off.
void ScreenOperateWidget::applyPGMEditEnable()
{
    const auto s = m_screen.lock();
    if (!s || !m_pgmPanel)
        return;
    // Drops need both conditions: the screen is complete and editing is on.
    ui->PGM->setAcceptDrops(m_screenComplete && s->getPGMEditEnable());
    for (LayerItemWidget* item : m_pgmPanel->getItems())
        Helpers::applyPGMEditToLayerItem(s, item);
    if (ImageItem* bkg = findBKGItem(m_pgmPanel)) {
        bkg->setSelected(false);
        Helpers::applyPGMEditToImageItem(s, bkg);
        bkg->setFlag(QGraphicsItem::ItemIsMovable, false);
    }
    if (ImageItem* logo = findLogoItem(m_pgmPanel)) {
        logo->setSelected(false);
        Helpers::applyPGMEditToImageItem(s, logo);
    }
}

// Follows a change of the edit switch in the model: button first, then selection, then the items
// on the canvas.
void ScreenOperateWidget::slot_PGMEditEnableChanged()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    const bool enabled = s->getPGMEditEnable();
    {
        // Blocks the toggled signal while the button is set, since slot_PGMEditToggled would
        // otherwise treat this update as a click by the user. The inner scope ends the block right
        // afterwards.
        const QSignalBlocker blocker(ui->toolButton_pgmEdit);
        ui->toolButton_pgmEdit->setChecked(enabled);
    }
    // PGM layers never stay selected across a change of the switch.
    auto* hub = Model::object_brige::instance();
    for (const auto& layer : hub->selectedLayer(s))
        if (layer->getSceneType() == Layer::PGMScene)
            hub->removeSelectedLayer(layer, s);
    applyPGMEditEnable();
}
