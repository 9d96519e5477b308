// What the PGM and PVW previews draw of the demo device's screens: where the screens,
// layers, pictures and outputs land on the canvas, and the video record each layer item
// hands to the layer video manager.
#include "mordanefixture.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>
#include <fenwald/panelscene.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/layervideomanager.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/screen.h>
#include <model/slot.h>
#include <mordane/presetpreview.h>

#include <QGraphicsView>

#include <gtest/gtest.h>

#include <memory>

using Mordane::Internal::PresetPreviewBase;
using Mordane::Internal::PresetPreviewPGM;
using Mordane::Internal::PresetPreviewPVW;

namespace {

QList<Fenwald::BoundingRectItem*> boxes(const PresetPreviewBase& preview)
{
    QList<Fenwald::BoundingRectItem*> out;
    for (QGraphicsItem* item : preview.panel()->getItems(Fenwald::BoundingRectItemType))
        out << static_cast<Fenwald::BoundingRectItem*>(item);
    return out;
}

Fenwald::BoundingRectItem* boxNamed(const PresetPreviewBase& preview, const QString& caption)
{
    for (Fenwald::BoundingRectItem* box : boxes(preview))
        if (box->caption() == caption)
            return box;
    return nullptr;
}

QList<Fenwald::ImageItem*> pictures(const PresetPreviewBase& preview)
{
    QList<Fenwald::ImageItem*> out;
    for (QGraphicsItem* item : preview.panel()->getItems(Fenwald::ImageItemType))
        out << static_cast<Fenwald::ImageItem*>(item);
    return out;
}

Fenwald::LayerItemWidget* itemOf(const PresetPreviewBase& preview, const std::shared_ptr<Model::Layer>& layer)
{
    for (Fenwald::LayerItemWidget* item : preview.panel()->getItems())
        if (item->property("DataPtr").value<std::shared_ptr<Model::Layer>>() == layer)
            return item;
    return nullptr;
}

QRect truncated(const QRect& r, double scale)
{
    return QRect(int(r.x() * scale), int(r.y() * scale), int(r.width() * scale), int(r.height() * scale));
}

} // namespace

class MordanePreviewGaps : public MordaneFixture
{
protected:
    void SetUp() override
    {
        MordaneFixture::SetUp();
        m_screens = m_device->getScreens();
        ASSERT_GE(m_screens.size(), 2u);
        select({m_screens[0]});
        for (PresetPreviewBase* preview : {static_cast<PresetPreviewBase*>(&m_pvw), static_cast<PresetPreviewBase*>(&m_pgm)}) {
            preview->setLayerVideoManager(&m_manager);
            preview->resize(420, 300);
            preview->show();
        }
        settle();
    }
    void TearDown() override
    {
        m_pvw.hide();
        m_pgm.hide();
        MordaneFixture::TearDown();
    }
    static void select(const std::vector<std::shared_ptr<Model::Screen>>& screens)
    {
        auto* hub = Model::object_brige::instance();
        hub->clearScreenList();
        for (const auto& screen : screens)
            hub->appendSelectedScreen(screen);
    }
    Model::sLayerVideoConfig record(const std::shared_ptr<Model::Layer>& layer) const
    {
        Model::sLayerVideoConfig config;
        EXPECT_TRUE(m_manager.findLayerVideoConfig(layer->getUniqueNo(), &config));
        return config;
    }
    std::shared_ptr<Model::Layer> firstPvwLayer() const { return m_screens[0]->getPVWLayers().front(); }
    std::shared_ptr<Model::Input> input(uchar keyNo) const { return m_device->findInput(keyNo).lock(); }

    std::vector<std::shared_ptr<Model::Screen>> m_screens;
    Model::LayerVideoManager m_manager;
    PresetPreviewPVW m_pvw;
    PresetPreviewPGM m_pgm;
};

// Two screens side by side: the scale fits both into the view, each screen's area and
// outline (caption, rows and columns) lie where the scale puts them, the layers are
// placed by the screen's frame, and the scene shows the drawn area with a 2 pixel margin
// that a resize keeps.
TEST_F(MordanePreviewGaps, screensAndLayersLandWhereTheScalePutsThem)
{
    const auto first = m_screens[0];
    const auto second = m_screens[1];
    // The second screen: one row of two outputs, drawn to the right of the first.
    second->setRect(QRect(4000, 300, 1920, 1080));
    select({first, second});
    ASSERT_EQ(m_pvw.refreshPreview(), 0);

    const QRect firstArea(QPoint(0, 0), QSize(3840, 2160));
    const QRect secondArea(4000, 300, 1920 * 2, 1080 * 1);
    const QRect fit = firstArea | secondArea;
    const QGraphicsView* view = m_pvw.view();
    const double scale = std::min(double(view->width()) / fit.width(), double(view->height()) / fit.height());
    ASSERT_GT(scale, 0.0);
    EXPECT_DOUBLE_EQ(m_pvw.scale(), scale);

    // The outline carries the grid, the name lies over it.
    const QRect secondPanel = truncated(secondArea, scale);
    const QRectF outlineRect(secondPanel.adjusted(0, 0, 0, -1));
    Fenwald::BoundingRectItem* name = boxNamed(m_pvw, second->getName());
    ASSERT_TRUE(name);
    EXPECT_EQ(name->rect(), outlineRect);
    int grids = 0;
    for (Fenwald::BoundingRectItem* box : boxes(m_pvw))
        if (box->rect() == outlineRect && box->gridRows() == 1 && box->gridColumns() == 2)
            ++grids;
    EXPECT_EQ(grids, 1);

    // The area rectangles: dark, dashed, one per screen, each over its screen.
    QList<QRectF> areas;
    for (Fenwald::BoundingRectItem* box : boxes(m_pvw))
        if (box->color() == QColor(32, 31, 36)) {
            EXPECT_TRUE(box->isLineDashed());
            areas << box->rect();
        }
    const QRect firstPanel = truncated(firstArea, scale);
    EXPECT_EQ(areas.size(), 2);
    EXPECT_TRUE(areas.contains(QRectF(firstPanel)));
    EXPECT_TRUE(areas.contains(QRectF(secondPanel)));
    EXPECT_EQ(m_pvw.drawnArea(), firstPanel | secondPanel);

    // The first screen's second layer starts in the middle of its 3840 x 2160 frame.
    const auto layer = first->getPVWLayers().at(1);
    ASSERT_EQ(layer->getWindowRect(), QRect(1920, 0, 1920, 1080));
    Fenwald::LayerItemWidget* item = itemOf(m_pvw, layer);
    ASSERT_TRUE(item);
    const double sx = double(firstPanel.width()) / 3840;
    const double sy = double(firstPanel.height()) / 2160;
    EXPECT_DOUBLE_EQ(item->pos().x(), 1920 * sx);
    EXPECT_DOUBLE_EQ(item->pos().y(), 0.0);
    EXPECT_EQ(item->size(), QSizeF(int(1920 * sx), int(1080 * sy)));
    EXPECT_EQ(item->maxSize(), QSizeF(3840 * 3.0 * firstPanel.width() / 3840, 2160 * 3.0 * firstPanel.height() / 2160));
    EXPECT_EQ(item->layerKeyNo(), layer->getUniqueNo());
    EXPECT_TRUE(item->hasReadInputVideoFrameCallback());

    const QRectF scene = QRectF(m_pvw.drawnArea().adjusted(-2, -2, 2, 2));
    EXPECT_EQ(m_pvw.panel()->scene()->sceneRect(), scene);
    for (const QSize& size : {QSize(500, 360), QSize(380, 260)}) {
        m_pvw.resize(size);
        settle();
        EXPECT_EQ(m_pvw.panel()->scene()->sceneRect(), scene) << size.width() << "x" << size.height();
    }
    savePicture(&m_pvw, "preview-two-screens.png");
}

// A layer that reaches past its screen widens the fit and the drawn area to cover it.
TEST_F(MordanePreviewGaps, aLayerPastItsScreenWidensTheFit)
{
    const auto layer = firstPvwLayer();
    layer->setWindowRect(QRect(3000, 1500, 1920, 1080));
    ASSERT_EQ(m_pvw.refreshPreview(), 0);
    const QRect fit(0, 0, 3000 + 1920, 1500 + 1080);
    const QGraphicsView* view = m_pvw.view();
    const double scale = std::min(double(view->width()) / fit.width(), double(view->height()) / fit.height());
    EXPECT_DOUBLE_EQ(m_pvw.scale(), scale);
    EXPECT_EQ(m_pvw.drawnArea(), truncated(fit, scale));
}

// PGM draws the PGM layers and the PGM logo (placed by the screen's frame), PVW the PVW
// layers and the PVW background over the whole screen.
TEST_F(MordanePreviewGaps, eachPreviewDrawsItsOwnLayersAndPictures)
{
    const auto screen = m_screens[0];
    ASSERT_EQ(m_pgm.refreshPreview(), 0);
    ASSERT_EQ(m_pvw.refreshPreview(), 0);
    EXPECT_EQ(m_pgm.panel()->getItems().size(), int(screen->getPGMLayers().size()));
    EXPECT_EQ(m_pvw.panel()->getItems().size(), int(screen->getPVWLayers().size()));
    for (const auto& pair : screen->getPGMLayers()) {
        EXPECT_TRUE(itemOf(m_pgm, pair.first));
    }
    for (const auto& layer : screen->getPVWLayers()) {
        EXPECT_TRUE(itemOf(m_pvw, layer));
    }

    const QRect pgmPanel = truncated(QRect(0, 0, 3840, 2160), m_pgm.scale());
    const auto pgmPictures = pictures(m_pgm);
    ASSERT_EQ(pgmPictures.size(), 1);
    const auto logo = screen->getPGMLogo().lock();
    ASSERT_TRUE(logo);
    const double sx = double(pgmPanel.width()) / 3840;
    const double sy = double(pgmPanel.height()) / 2160;
    const QPoint pos = screen->getPGMLogoPos();
    EXPECT_EQ(pgmPictures.front()->pos(), QPointF(int(pos.x() * sx), int(pos.y() * sy)));
    EXPECT_EQ(pgmPictures.front()->size(), QSizeF(int(logo->size().width() * sx), int(logo->size().height() * sy)));

    const QRect pvwPanel = truncated(QRect(0, 0, 3840, 2160), m_pvw.scale());
    const auto pvwPictures = pictures(m_pvw);
    ASSERT_EQ(pvwPictures.size(), 1);
    EXPECT_EQ(pvwPictures.front()->pos(), QPointF(pvwPanel.topLeft()));
    EXPECT_EQ(pvwPictures.front()->size(), QSizeF(pvwPanel.size()));
    savePicture(&m_pgm, "preview-pgm.png");
}

// The record of a layer on an active input: the input's picture, key, name, actual frame
// size and crop; the item shows the input's name and picture.
TEST_F(MordanePreviewGaps, aLayerOnAnInputRecordsTheInput)
{
    const auto layer = firstPvwLayer();
    const auto source = input(0);
    ASSERT_TRUE(source);
    ASSERT_TRUE(source->isActive());
    // The input runs at a size other than its timing's, so the two cannot be mixed up.
    for (const auto& c : source->getConnectors())
        c->setActualFrameRate(QSize(1280, 720));
    QImage picture(16, 9, QImage::Format_RGB32);
    picture.fill(Qt::red);
    source->setPixmap(picture);

    struct Case
    {
        bool interceptOn;
        QRect intercept;
        QRect crop;
    };
    const Case cases[] = {
        {false, QRect(10, 20, 300, 200), QRect(10, 20, 1280, 720)},
        {true, QRect(10, 20, 300, 200), QRect(10, 20, 300, 200)},
        // A crop larger than the frame is clipped to it.
        {true, QRect(10, 20, 4000, 3000), QRect(10, 20, 1280, 720)},
    };
    for (const Case& c : cases) {
        source->setIntercept(c.intercept);
        source->setInterceptEnable(c.interceptOn);
        ASSERT_EQ(m_pvw.refreshPreview(), 0);
        const Model::sLayerVideoConfig config = record(layer);
        EXPECT_EQ(config.layerNo, layer->getUniqueNo());
        EXPECT_EQ(config.sourceType, 1);
        EXPECT_EQ(config.inputKeyNo, int(source->getKeyNo()));
        EXPECT_EQ(config.inputName, source->getName());
        EXPECT_EQ(config.inputFrameSize, QSize(1280, 720));
        EXPECT_EQ(config.cropEnabled, c.interceptOn) << c.intercept.width();
        EXPECT_EQ(config.cropRect, c.crop) << c.intercept.width();
        EXPECT_EQ(config.inputImage, picture);
        Fenwald::LayerItemWidget* item = itemOf(m_pvw, layer);
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->showImageEnabled());
        EXPECT_EQ(item->property("inputPtr").value<void*>(), static_cast<void*>(source.get()));
        EXPECT_EQ(item->layerInputSource(), source->getName());
    }
}

// An input that is not active gives its timing's frame size; one on a card that is gone
// gives no picture; a layer without an input records no input at all.
TEST_F(MordanePreviewGaps, inactiveOfflineAndMissingInputs)
{
    const auto layer = firstPvwLayer();
    const auto idle = input(5);
    ASSERT_TRUE(idle);
    ASSERT_FALSE(idle->isActive());
    layer->setLayerSource(m_device->findInput(5));
    ASSERT_EQ(m_pvw.refreshPreview(), 0);
    EXPECT_EQ(record(layer).inputFrameSize, idle->getFrameRate());
    EXPECT_EQ(record(layer).inputKeyNo, 5);

    for (const auto& pair : idle->getSlotConnectors())
        pair.first->setOnline(Model::Slot::Offline);
    ASSERT_EQ(m_pvw.refreshPreview(), 0);
    Model::sLayerVideoConfig config = record(layer);
    EXPECT_EQ(config.sourceType, 1);
    EXPECT_EQ(config.inputImage.size(), QSize(2, 2));
    Fenwald::LayerItemWidget* item = itemOf(m_pvw, layer);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->showImageEnabled());
    EXPECT_FALSE(item->property("inputPtr").isValid());

    layer->setLayerSource(Model::Layer::PassiveSource, 5);
    ASSERT_EQ(m_pvw.refreshPreview(), 0);
    config = record(layer);
    EXPECT_EQ(config.sourceType, 0);
    EXPECT_EQ(config.inputKeyNo, 255);
    EXPECT_TRUE(config.inputName.isEmpty());
    EXPECT_EQ(config.inputFrameSize, QSize(0, 0));
    EXPECT_FALSE(config.cropEnabled);
    EXPECT_EQ(config.cropRect, QRect(0, 0, 0, 0));
    item = itemOf(m_pvw, layer);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->showImageEnabled());
    EXPECT_FALSE(item->property("inputPtr").isValid());
    EXPECT_TRUE(item->layerInputSource().isEmpty());
}

// The layer's own look reaches its item and its record.
TEST_F(MordanePreviewGaps, theLayersLookReachesItemAndRecord)
{
    const auto layer = firstPvwLayer();
    struct Case
    {
        Model::CapacityMode capacity;
        QString capacityText;
        Model::Layer::Type type;
        QString letter;
        bool flags; // reverse, mono, background, locked, shape and PGM edit on
    };
    const Case cases[] = {
        {Model::SL, "SL", Model::Layer::MixLayer, "M", false},
        {Model::DL, "DL", Model::Layer::SingleLayer, "S", true},
        {Model::K4, "4K", Model::Layer::MixLayer, "M", true},
    };
    for (const Case& c : cases) {
        layer->setCapacity(c.capacity);
        layer->setEnumType(c.type);
        layer->setReverseEnabled(c.flags);
        layer->setMonoEnabled(!c.flags);
        layer->setBackgroundEnable(c.flags);
        layer->setDefaultColor(c.flags ? QColor(10, 20, 30) : QColor(200, 100, 50));
        layer->setLayerColor(c.flags ? QColor(1, 2, 3) : QColor(4, 5, 6));
        layer->setLock(c.flags);
        layer->setZoom(1.5);
        layer->setShapeEnable(c.flags);
        layer->setShape(1);
        m_screens[0]->setPGMEditEnable(c.flags);
        ASSERT_EQ(m_pvw.refreshPreview(), 0);
        const Model::sLayerVideoConfig config = record(layer);
        Fenwald::LayerItemWidget* item = itemOf(m_pvw, layer);
        ASSERT_TRUE(item);
        EXPECT_EQ(config.capacityText, c.capacityText);
        EXPECT_EQ(item->layerCapacity(), c.capacityText);
        EXPECT_EQ(config.typeLetter, c.letter);
        EXPECT_EQ(config.reverse, c.flags);
        EXPECT_EQ(config.mono, !c.flags);
        EXPECT_EQ(config.background, c.flags);
        EXPECT_EQ(item->isBackground(), c.flags);
        EXPECT_EQ(config.defaultColor, layer->getDefaultColor());
        EXPECT_EQ(item->layerDefaultColor(), layer->getDefaultColor());
        EXPECT_EQ(config.layerColor, layer->getLayerColor());
        EXPECT_EQ(item->keepsRatio(), c.flags);
        EXPECT_DOUBLE_EQ(item->ratio(), c.flags ? 1.5 : 1.0);
        const QString shape = c.flags ? QStringLiteral(":/shape/star.png") : QString();
        EXPECT_EQ(config.maskShapePath, shape);
        EXPECT_EQ(item->alpahMapFile(), shape);
        EXPECT_EQ(item->pgmEditEnabled(), c.flags);
    }
}

// On a device that sizes screens physically, a screen's area starts at ten times its
// rectangle's corner; its outputs are placed by their origins from the outputs' own
// corner, carry their names and outputs, and those whose card is gone show the banner
// and the tool tip.
TEST_F(MordanePreviewGaps, physicalScreensPlaceTheirOutputs)
{
    m_device->deviceConfig().physicalSizeSupported = true;
    const auto first = m_screens[0];
    const auto second = m_screens[1];
    first->setRect(QRect(3, 4, 10, 10));
    second->setRect(QRect(400, 0, 10, 10));
    // The second screen's outputs start away from the origin; its card is gone.
    for (const auto& weak : second->getOutputs())
        weak.lock()->setOrgPoint(weak.lock()->getOrgPoint() + QPoint(700, 500));
    const auto goneSlot = second->getOutputs().front().lock()->getSlot();
    ASSERT_NE(goneSlot, first->getOutputs().front().lock()->getSlot());
    goneSlot->setOnline(Model::Slot::Offline);
    select({first, second});
    ASSERT_EQ(m_pvw.refreshPreview(), 0);

    const double scale = m_pvw.scale();
    const QRect firstPanel = truncated(QRect(30, 40, 3840, 2160), scale);
    const QRect secondPanel = truncated(QRect(4000, 0, 3840, 1080), scale);
    QList<QRectF> frames;
    int placed = 0;
    for (Fenwald::BoundingRectItem* box : boxes(m_pvw)) {
        if (box->color() == QColor(23, 24, 36)) {
            frames << box->rect();
            EXPECT_TRUE(box->isLineDashed());
        }
        const auto output = box->property("output").value<Model::weak_ROutput>().lock();
        if (!output)
            continue;
        ++placed;
        const bool onSecond = output->getSlot() == goneSlot;
        const QRect panel = onSecond ? secondPanel : firstPanel;
        const QPoint org = output->getOrgPoint() - (onSecond ? QPoint(700, 500) : QPoint(0, 0));
        const QSize size = output->getFrameRate();
        EXPECT_EQ(box->caption(), output->getName());
        EXPECT_EQ(box->rect(), QRectF(int(org.x() * scale + panel.left()), int(org.y() * scale + panel.top()),
                                      int(size.width() * scale), int(size.height() * scale)))
            << output->getName().toStdString();
        EXPECT_EQ(box->showTipsEnabled(), onSecond) << output->getName().toStdString();
        EXPECT_EQ(box->toolTip(), onSecond ? QStringLiteral("The output card has been removed") : QString());
    }
    EXPECT_EQ(frames.size(), 2);
    EXPECT_TRUE(frames.contains(QRectF(firstPanel)));
    EXPECT_TRUE(frames.contains(QRectF(secondPanel)));
    EXPECT_EQ(placed, 6);
    savePicture(&m_pvw, "preview-physical.png");
}

// Every shape number has its own picture; a shape that is off or unknown has none.
TEST(MordanePreviewShapes, eachShapeNumberHasItsPicture)
{
    const char* const names[] = {"heart", "star", "round", "moon", "ellipse", "diamond"};
    for (int shape = 0; shape < 6; ++shape) {
        EXPECT_EQ(PresetPreviewBase::shapePath(true, shape), QStringLiteral(":/shape/%1.png").arg(names[shape]))
            << shape;
        EXPECT_TRUE(PresetPreviewBase::shapePath(false, shape).isNull()) << shape;
    }
    for (int shape : {-1, 6}) {
        EXPECT_TRUE(PresetPreviewBase::shapePath(true, shape).isNull()) << shape;
    }
}

// On a device that sizes screens physically, a physical size that is switched off
// scales nothing; a screen without a frame width still draws its layers, but gives them
// no largest size.
TEST_F(MordanePreviewGaps, physicalSizesScaleOnlyWhenOnAndAMissingFrameGivesNoLargestSize)
{
    m_device->deviceConfig().physicalSizeSupported = true;
    const auto screen = m_screens[0];
    const auto geometry = [this] {
        QList<QRectF> rects;
        for (const Fenwald::LayerItemWidget* item : m_pvw.panel()->getItems())
            rects << item->rect();
        return rects;
    };
    ASSERT_EQ(m_pvw.refreshPreview(), 0);
    const QList<QRectF> plain = geometry();
    const double plainScale = m_pvw.scale();
    ASSERT_EQ(plain.size(), int(screen->getPVWLayers().size()));
    screen->setPhysicalScreenEnable(false);
    screen->setPhysicalScreenSize(QSize(1920, 1080));
    ASSERT_EQ(m_pvw.refreshPreview(), 0);
    EXPECT_EQ(geometry(), plain);
    // Layers scaled up would widen the fit and shrink the scale.
    EXPECT_DOUBLE_EQ(m_pvw.scale(), plainScale);

    for (const QSize& frame : {QSize(0, 2160), QSize(3840, 0)}) {
        screen->setFrameRate(frame);
        ASSERT_EQ(m_pvw.refreshPreview(), 0);
        EXPECT_EQ(geometry(), plain) << frame.width() << "x" << frame.height();
        for (const Fenwald::LayerItemWidget* item : m_pvw.panel()->getItems()) {
            EXPECT_EQ(item->maxSize(), QSizeF()) << frame.width() << "x" << frame.height();
        }
    }
}

// What is not drawn does not take room either: an incomplete screen, a layer with no
// width, and the layers and logo of a screen without a frame width or height leave the
// scale and the drawn area to what is drawn.
TEST_F(MordanePreviewGaps, whatIsLeftOutTakesNoRoom)
{
    const auto first = m_screens[0];
    const auto second = m_screens[1];
    const QRect area(0, 0, 3840, 2160);
    const auto fitScale = [this](const QRect& fit) {
        const QGraphicsView* view = m_pgm.view();
        return std::min(double(view->width()) / fit.width(), double(view->height()) / fit.height());
    };

    // Two outputs on a grid of four: the second screen is incomplete, even far away.
    second->setRect(QRect(9000, 6000, 1920, 1080));
    second->setGrid(2, 2);
    select({first, second});
    ASSERT_EQ(m_pgm.refreshPreview(), 0);
    EXPECT_DOUBLE_EQ(m_pgm.scale(), fitScale(area));
    EXPECT_EQ(m_pgm.drawnArea(), truncated(area, fitScale(area)));
    select({first});

    const auto layer = first->getPGMLayers().front().first;
    const QRect kept = layer->getWindowRect();
    layer->setWindowRect(QRect(9000, 6000, 0, 1080));
    ASSERT_EQ(m_pgm.refreshPreview(), 0);
    EXPECT_DOUBLE_EQ(m_pgm.scale(), fitScale(area));
    EXPECT_FALSE(itemOf(m_pgm, layer));
    layer->setWindowRect(kept);

    ASSERT_TRUE(first->getPGMLogo().lock());
    for (const QSize& frame : {QSize(0, 2160), QSize(3840, 0)}) {
        first->setFrameRate(frame);
        ASSERT_EQ(m_pgm.refreshPreview(), 0);
        EXPECT_DOUBLE_EQ(m_pgm.scale(), fitScale(area)) << frame.width() << "x" << frame.height();
        EXPECT_EQ(m_pgm.drawnArea(), truncated(area, fitScale(area))) << frame.width() << "x" << frame.height();
        EXPECT_TRUE(m_pgm.panel()->getItems().isEmpty());
        EXPECT_TRUE(pictures(m_pgm).isEmpty()) << frame.width() << "x" << frame.height();
    }
}

// The layer's own crop of its input and its mirroring reach the record, so the preview
// shows the part of the input, and the side, that the layer shows.
TEST_F(MordanePreviewGaps, theLayersCropAndMirrorReachTheRecord)
{
    const auto layer = firstPvwLayer();
    const auto source = input(0);
    source->setIntercept(QRect(10, 20, 300, 200));
    source->setInterceptEnable(true);
    layer->setLayerCrop(QRect(100, 50, 640, 360));
    layer->setSourceCropEnabled(false);
    ASSERT_EQ(m_pvw.refreshPreview(), 0);
    EXPECT_EQ(record(layer).cropRect, QRect(10, 20, 300, 200));
    layer->setSourceCropEnabled(true);
    for (bool inputCrop : {true, false}) {
        source->setInterceptEnable(inputCrop);
        ASSERT_EQ(m_pvw.refreshPreview(), 0);
        EXPECT_TRUE(record(layer).cropEnabled) << inputCrop;
        EXPECT_EQ(record(layer).cropRect, QRect(100, 50, 640, 360)) << inputCrop;
    }

    struct Case
    {
        bool horizontal;
        bool vertical;
        int mirror;
    };
    for (const Case& c : {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 2}, Case{true, true, 3}}) {
        layer->setHorImageEnabled(c.horizontal);
        layer->setVertImageEnabled(c.vertical);
        ASSERT_EQ(m_pvw.refreshPreview(), 0);
        EXPECT_EQ(record(layer).mirror, c.mirror) << c.horizontal << c.vertical;
    }
}

// A complete screen without rows (outputs placed freely) has no area: it draws nothing,
// not even its outline or its layers.
TEST_F(MordanePreviewGaps, aScreenWithoutRowsDrawsNothing)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    const auto screen = m_screens[1];
    screen->setRect(QRect(0, 0, 1920, 1080));
    screen->setGrid(0, 2);
    select({screen});
    ASSERT_EQ(m_pvw.refreshPreview(), 0);
    EXPECT_TRUE(m_pvw.panel()->scene()->items().isEmpty());
    EXPECT_DOUBLE_EQ(m_pvw.scale(), 1.0);
    EXPECT_TRUE(m_pvw.drawnArea().isNull());

    // Beside a screen that is drawn, it takes no room in the fit, even far away.
    screen->setRect(QRect(9000, 6000, 1920, 1080));
    select({m_screens[0], screen});
    ASSERT_EQ(m_pvw.refreshPreview(), 0);
    const QGraphicsView* view = m_pvw.view();
    EXPECT_DOUBLE_EQ(m_pvw.scale(), std::min(view->width() / 3840.0, view->height() / 2160.0));
}

// A layer whose capacity is none of the known ones shows no capacity text.
TEST_F(MordanePreviewGaps, anUnknownCapacityShowsNoText)
{
    const auto layer = firstPvwLayer();
    layer->setCapacity(Model::InvalidCapacity);
    ASSERT_EQ(m_pvw.refreshPreview(), 0);
    EXPECT_TRUE(record(layer).capacityText.isEmpty());
    Fenwald::LayerItemWidget* item = itemOf(m_pvw, layer);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->layerCapacity().isEmpty());
}

// The theme colours each preview by the property it carries.
TEST_F(MordanePreviewGaps, eachPreviewCarriesItsThemeProperty)
{
    EXPECT_EQ(m_pgm.caption(), QStringLiteral("PGM"));
    EXPECT_EQ(m_pvw.caption(), QStringLiteral("PVW"));
    EXPECT_TRUE(m_pgm.property("PGMFocus").toBool());
    EXPECT_FALSE(m_pgm.property("PVWFocus").toBool());
    EXPECT_TRUE(m_pvw.property("PVWFocus").toBool());
    EXPECT_FALSE(m_pvw.property("PGMFocus").toBool());
}
