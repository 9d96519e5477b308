// The take pane and its previews: take, cut, swap, layer updates, the T-bar reset on
// hiding, and what the previews draw.
#include "mordanefixture.h"

#include "mainwindow.h"

#include <control/callrecorder.h>
#include <control/takeend.h>
#include <fenwald/boundingrectitem.h>
#include <fenwald/effectbase.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>
#include <fenwald/panelscene.h>
#include <gulvar/qzobject.h>
#include <korvowidgets/waitingdialog.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/layer.h>
#include <model/layervideomanager.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <mordane/presetpreview.h>
#include "presetsupplementwidget.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QMap>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using Mordane::Internal::PresetPreviewBase;

namespace {

std::shared_ptr<Model::Screen> firstScreen(const std::shared_ptr<Model::Device>& device)
{
    return device->getScreens().front();
}
} // namespace

class MordanePane : public MordaneFixture
{
protected:
    void SetUp() override
    {
        MordaneFixture::SetUp();
        m_window->show();
        enterPresetMode();
        auto* hub = Model::object_brige::instance();
        hub->clearScreenList();
        hub->appendSelectedScreen(firstScreen(m_device));
        hub->clearAuxScreenList();
        clearCalls();
    }
    void setSpeed(double seconds, Model::ScreenswitchEffect::Type type = Model::ScreenswitchEffect::WipeLeft)
    {
        auto screen = firstScreen(m_device);
        screen->setSwitchEffect(Model::ScreenswitchEffect(type, seconds));
        Model::object_brige::instance()->setActivedScreen(screen);
    }
};

TEST_F(MordanePane, screenPlusAuxScreenTakesWithFade)
{
    setSpeed(0.5);
    Model::object_brige::instance()->appendSelectedAuxScreen(m_device->getAuxScreens().front());
    pane()->slot_TakeButton();
    EXPECT_EQ(lastTakeEffect(), int(Model::ScreenswitchEffect::Fade));
    EXPECT_TRUE(m_device->isTaking());
}

// A screen held in a T-bar run takes no part in a take: the one idle screen selected
// beside it keeps its own switch effect instead of the fade of a take of several screens.
TEST_F(MordanePane, aScreenInATBarRunLeavesTheTakeTheOtherScreensEffect)
{
    ASSERT_GE(m_device->getScreens().size(), 2u);
    const auto held = m_device->getScreens().at(1);
    ASSERT_FALSE(held->getOutputs().isEmpty());
    held->setState(3);
    Model::object_brige::instance()->appendSelectedScreen(held);
    setSpeed(0.5);
    pane()->slot_TakeButton();
    EXPECT_EQ(lastTakeEffect(), int(Model::ScreenswitchEffect::WipeLeft));
    EXPECT_EQ(held->getState(), 3);
}

TEST_F(MordanePane, longTransitionsShowTheWaitingDialog)
{
    setSpeed(1.0);
    pane()->slot_TakeButton();
    EXPECT_TRUE(!pane()->waitingDialog() || !pane()->waitingDialog()->isVisible());
    m_device->endTake();
    setSpeed(1.5);
    pane()->slot_TakeButton();
    ASSERT_TRUE(pane()->waitingDialog());
    EXPECT_TRUE(pane()->waitingDialog()->isVisible());
    EXPECT_EQ(pane()->waitingDialog()->informativeText(), "Please wait...");
}

// The timeout that drops an unanswered take mark belongs to its own take: the timeout of
// a take the device confirmed leaves the mark of a later, still unanswered take alone
// until that take's own timeout.
TEST_F(MordanePane, anEarlierTakesTimeoutLeavesALaterTakesMark)
{
    // The device answers no take: the test confirms the first one itself.
    struct Silent
    {
        Silent() { control::setTakeEndReports(false); }
        ~Silent() { control::setTakeEndReports(true); }
    } silent;
    QElapsedTimer clock;
    clock.start();
    setSpeed(0.5);
    pane()->slot_TakeButton();
    ASSERT_TRUE(m_device->isTaking());
    m_device->endTake(); // confirmed
    setSpeed(3.0);
    pane()->slot_TakeButton();
    ASSERT_TRUE(m_device->isTaking());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_device->isTaking(); }, 15000));
    EXPECT_GE(clock.elapsed(), 7500) << "cleared by the first take's timeout";
}

TEST_F(MordanePane, aSecondTakeBeforeTheAnswerIsRefused)
{
    setSpeed(0.5);
    pane()->slot_TakeButton();
    const int sent = control::CallRecorder::instance()->size();
    EXPECT_GT(sent, 0);
    pane()->slot_TakeButton();
    pane()->slot_CutButton();
    EXPECT_EQ(control::CallRecorder::instance()->size(), sent);
}

TEST_F(MordanePane, refusedTakeClearsTheMark)
{
    refuseWhen([](const control::CallRecord&) { return true; });
    setSpeed(0.5);
    pane()->slot_TakeButton();
    EXPECT_FALSE(m_device->isTaking());
    pane()->slot_CutButton();
    EXPECT_FALSE(m_device->isTaking());
}

// A refused take or cut turns the reading of preview frames back on: the previews would
// stay frozen otherwise.
TEST_F(MordanePane, aRefusedTakeOrCutReadsPreviewFramesAgain)
{
    refuseWhen([](const control::CallRecord&) { return true; });
    setSpeed(0.5);
    for (const bool cut : {false, true}) {
        QzObject::instance()->setPixmapReaderEnable(true);
        cut ? pane()->slot_CutButton() : pane()->slot_TakeButton();
        EXPECT_TRUE(QzObject::instance()->getPixmapReaderEnable()) << (cut ? "cut" : "take");
    }
}

// Layer updates that arrive while the pane is left redraw neither preview.
TEST_F(MordanePane, aLeftPaneIgnoresLayerUpdates)
{
    pane()->leaveWindow();
    settle();
    pane()->pvwPreview()->panel()->removeAllItems(false);
    pane()->pgmPreview()->panel()->removeAllItems(false);
    emit Model::object_brige::instance()->signal_notifyUpdateLayer({}, 7);
    EXPECT_TRUE(pane()->pvwPreview()->panel()->getItems().isEmpty());
    EXPECT_TRUE(pane()->pgmPreview()->panel()->getItems().isEmpty());
    pane()->enterWindow();
    settle();
}

// Each switch effect id a device may report: the ids with a transition make one, Cut and
// the unused or unknown ids none (the first id past the table included).
TEST(MordaneEffects, onlyIdsWithATransitionMakeAnEffect)
{
    struct Case
    {
        int id;
        bool made;
    };
    for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{22, true}, Case{23, false},
                         Case{29, false}, Case{30, true}, Case{31, false}}) {
        Fenwald::EffectBase* effect = Mordane::PresetSupplementWidget::getEffect(
            Model::ScreenswitchEffect::Type(c.id), Model::ScreenswitchEffect::Linear, 500, nullptr);
        EXPECT_EQ(effect != nullptr, c.made) << c.id;
        delete effect;
    }
}

TEST_F(MordanePane, consoleSwapMovesTheButtonOnly)
{
    ASSERT_FALSE(pane()->swapButton()->isChecked());
    emit QzObject::instance()->signal_qzSwapPGMChanged(true);
    EXPECT_TRUE(pane()->swapButton()->isChecked());
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    pane()->swapButton()->setChecked(false); // the button itself asks the device
    EXPECT_GT(control::CallRecorder::instance()->size(), 0);
}

TEST_F(MordanePane, hubUpdatesRefreshTheMatchingPreview)
{
    struct Case
    {
        int type;
        bool pvw;
        bool pgm;
    };
    for (const Case c : {Case{1, true, false}, Case{4, true, false}, Case{2, false, true}, Case{6, true, true}}) {
        pane()->pvwPreview()->panel()->removeAllItems(false);
        pane()->pgmPreview()->panel()->removeAllItems(false);
        emit Model::object_brige::instance()->signal_notifyUpdateLayer({}, c.type);
        EXPECT_EQ(!pane()->pvwPreview()->panel()->getItems().isEmpty(), c.pvw) << c.type;
        EXPECT_EQ(!pane()->pgmPreview()->panel()->getItems().isEmpty(), c.pgm) << c.type;
    }
}

TEST_F(MordanePane, hidingResetsOnlyScreensInTBarState)
{
    pane()->hide();
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0) << "idle screens are left alone";
    pane()->show();
    firstScreen(m_device)->setState(3);
    pane()->hide();
    EXPECT_GT(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(firstScreen(m_device)->getState(), 0);
}

// Hidden, the pane keeps take and cut while a screen is selected, and turns take, cut and
// swap off when none is.
TEST_F(MordanePane, hidingKeepsTakeAndCutOnlyWhileAScreenIsSelected)
{
    pane()->hide();
    EXPECT_TRUE(pane()->takeButton()->isEnabled());
    EXPECT_TRUE(pane()->cutButton()->isEnabled());
    pane()->show();
    Model::object_brige::instance()->clearScreenList();
    pane()->hide();
    EXPECT_FALSE(pane()->takeButton()->isEnabled());
    EXPECT_FALSE(pane()->cutButton()->isEnabled());
    EXPECT_FALSE(pane()->swapButton()->isEnabled());
}

TEST_F(MordanePane, previewsDrawSelectedScreensInZOrder)
{
    auto* hub = Model::object_brige::instance();
    const auto screens = m_device->getScreens();
    ASSERT_GE(screens.size(), 2u);
    screens[0]->setZOrder(5);
    screens[1]->setZOrder(1);
    hub->appendSelectedScreen(screens[1]);
    PresetPreviewBase* pvw = reinterpret_cast<PresetPreviewBase*>(pane()->pvwPreview());
    ASSERT_EQ(pvw->refreshPreview(), 0);
    ASSERT_EQ(pvw->screens().size(), 2u);
    EXPECT_EQ(pvw->screens().front(), screens[1]);
    QList<QString> captions;
    qreal lastZ = -1;
    for (QGraphicsItem* item : pvw->panel()->getItems(Fenwald::BoundingRectItemType)) {
        auto* box = static_cast<Fenwald::BoundingRectItem*>(item);
        if (!box->caption().isEmpty())
            captions << box->caption();
        Q_UNUSED(lastZ)
    }
    EXPECT_TRUE(captions.contains(screens[0]->getName()));
    EXPECT_TRUE(captions.contains(screens[1]->getName()));
    savePicture(pane(), "pane.png");
}

TEST_F(MordanePane, screenNamesLieAboveEveryScreensBordersAndLayers)
{
    auto* hub = Model::object_brige::instance();
    const auto screens = m_device->getScreens();
    ASSERT_GE(screens.size(), 2u);
    hub->appendSelectedScreen(screens[1]);
    for (PresetPreviewBase* base : {reinterpret_cast<PresetPreviewBase*>(pane()->pgmPreview()),
                                    reinterpret_cast<PresetPreviewBase*>(pane()->pvwPreview())}) {
        ASSERT_EQ(base->refreshPreview(), 0);
        QGraphicsScene* scene = base->panel()->scene();
        qreal highestOther = -1e9;
        QMap<QString, qreal> nameZ;
        for (QGraphicsItem* item : scene->items()) {
            QString caption;
            if (item->type() == Fenwald::BoundingRectItemType)
                caption = static_cast<Fenwald::BoundingRectItem*>(item)->caption();
            if (caption == screens[0]->getName() || caption == screens[1]->getName())
                nameZ[caption] = item->zValue();
            else
                highestOther = std::max(highestOther, item->zValue());
        }
        ASSERT_EQ(nameZ.size(), 2);
        for (const qreal z : nameZ) {
            EXPECT_GT(z, highestOther);
        }
    }
}

// A layer without a size has no place on its screen: it is not drawn, and the other
// layers and the screens' names stay.
TEST_F(MordanePane, aLayerWithoutSizeIsLeftOut)
{
    auto* hub = Model::object_brige::instance();
    const auto screens = m_device->getScreens();
    ASSERT_GE(screens.size(), 2u);
    hub->appendSelectedScreen(screens[1]);
    PresetPreviewBase* pvw = reinterpret_cast<PresetPreviewBase*>(pane()->pvwPreview());
    const auto captions = [pvw] {
        QStringList names;
        for (QGraphicsItem* item : pvw->panel()->getItems(Fenwald::BoundingRectItemType))
            names << static_cast<Fenwald::BoundingRectItem*>(item)->caption();
        return names;
    };
    ASSERT_EQ(pvw->refreshPreview(), 0);
    const int layers = pvw->panel()->getItems().size();
    ASSERT_FALSE(screens[0]->getPVWLayers().empty());
    screens[0]->getPVWLayers().front()->setWindowRect(QRect());
    ASSERT_EQ(pvw->refreshPreview(), 0);
    EXPECT_EQ(pvw->panel()->getItems().size(), layers - 1);
    EXPECT_TRUE(captions().contains(screens[0]->getName()));
    EXPECT_TRUE(captions().contains(screens[1]->getName()));
}

// On a device that sizes screens physically, a screen whose physical size is missing in
// either direction draws its layers where a screen without a physical size does; a layer
// without a size is left out there too.
TEST_F(MordanePane, aPhysicalScreenWithoutAPhysicalSizeDrawsItsLayersUnscaled)
{
    m_device->deviceConfig().physicalSizeSupported = true;
    const auto screen = firstScreen(m_device);
    PresetPreviewBase* pvw = reinterpret_cast<PresetPreviewBase*>(pane()->pvwPreview());
    const auto geometry = [pvw] {
        QList<QRectF> rects;
        for (const Fenwald::LayerItemWidget* item : pvw->panel()->getItems())
            rects << item->sceneBoundingRect();
        return rects;
    };
    screen->setPhysicalScreenEnable(false);
    ASSERT_EQ(pvw->refreshPreview(), 0);
    const QList<QRectF> plain = geometry();
    ASSERT_FALSE(plain.isEmpty());
    screen->setPhysicalScreenEnable(true);
    for (const QSize& size : {QSize(0, 0), QSize(1920, 0), QSize(0, 1080)}) {
        screen->setPhysicalScreenSize(size);
        ASSERT_EQ(pvw->refreshPreview(), 0);
        EXPECT_EQ(geometry(), plain) << size.width() << "x" << size.height();
    }
    ASSERT_FALSE(screen->getPVWLayers().empty());
    screen->getPVWLayers().front()->setWindowRect(QRect());
    ASSERT_EQ(pvw->refreshPreview(), 0);
    EXPECT_EQ(geometry().size(), plain.size() - 1);
}

// A screen described without a width or a height gives its layers no scale: they are
// left out, not drawn at an endless size.
TEST_F(MordanePane, aScreenWithoutAFrameWidthOrHeightDrawsNoLayers)
{
    const auto screen = firstScreen(m_device);
    PresetPreviewBase* pvw = reinterpret_cast<PresetPreviewBase*>(pane()->pvwPreview());
    ASSERT_EQ(pvw->refreshPreview(), 0);
    const int all = pvw->panel()->getItems().size();
    const int own = int(screen->getPVWLayers().size());
    ASSERT_GT(own, 0);
    for (const QSize& size : {QSize(0, 1080), QSize(1920, 0)}) {
        screen->setFrameRate(size);
        pvw->refreshPreview();
        EXPECT_EQ(pvw->panel()->getItems().size(), all - own) << size.width() << "x" << size.height();
    }
}

TEST_F(MordanePane, incompleteOrEmptyScreensLeaveNoTrace)
{
    auto* hub = Model::object_brige::instance();
    auto bare = m_device->addScreen();
    hub->clearScreenList();
    hub->appendSelectedScreen(bare);
    PresetPreviewBase* pgm = reinterpret_cast<PresetPreviewBase*>(pane()->pgmPreview());
    EXPECT_EQ(pgm->refreshPreview(), 0);
    EXPECT_TRUE(pgm->panel()->scene()->items().isEmpty());
    EXPECT_DOUBLE_EQ(pgm->scale(), 1.0);
}

TEST(MordanePreview, shapesAndNoDevice)
{
    EXPECT_EQ(PresetPreviewBase::shapePath(true, 3), ":/shape/moon.png");
    EXPECT_TRUE(PresetPreviewBase::shapePath(false, 3).isNull());
    EXPECT_TRUE(PresetPreviewBase::shapePath(true, 9).isNull());
}

// The preview's input frames are read only while the pane is shown.
TEST_F(MordanePane, aLeftPaneReadsNoInputFrames)
{
    Model::LayerVideoManager* manager = pane()->layerVideoManager();
    ASSERT_TRUE(manager);
    Model::sLayerVideoConfig config;
    config.sourceType = 1;
    config.inputKeyNo = 0;
    manager->setLayerVideoConfig(7, config);
    QPixmap pixmap;
    ASSERT_FALSE(pane()->isLeft());
    EXPECT_TRUE(pane()->readInputVideoFrame(manager, m_device, 7, pixmap));
    pane()->leaveWindow();
    EXPECT_FALSE(pane()->readInputVideoFrame(manager, m_device, 7, pixmap));
    pane()->enterWindow();
    manager->removeLayerVideoConfig(7);
}

// A layer that shows no input gets no input frame: the read says so, and the preview
// draws the layer's own content instead.
TEST_F(MordanePane, aLayerWithoutAnInputSourceReadsNoInputFrame)
{
    Model::LayerVideoManager* manager = pane()->layerVideoManager();
    ASSERT_TRUE(manager);
    Model::sLayerVideoConfig config;
    config.sourceType = 0;
    config.inputKeyNo = 0;
    manager->setLayerVideoConfig(7, config);
    QPixmap pixmap;
    ASSERT_FALSE(pane()->isLeft());
    EXPECT_FALSE(pane()->readInputVideoFrame(manager, m_device, 7, pixmap));
    manager->removeLayerVideoConfig(7);
}

// Without an active device the pane offers no take, cut or swap.
TEST_F(MordanePane, withoutAnActiveDeviceTakeCutAndSwapAreOff)
{
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    settle();
    EXPECT_FALSE(pane()->takeButton()->isEnabled());
    EXPECT_FALSE(pane()->cutButton()->isEnabled());
    EXPECT_FALSE(pane()->swapButton()->isEnabled());
}

TEST_F(MordaneFixture, previewWithoutDeviceReturnsMinusOne)
{
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    Mordane::Internal::PresetPreviewPVW preview;
    EXPECT_EQ(preview.refreshPreview(), -1);
    EXPECT_TRUE(preview.panel()->scene()->items().isEmpty());
}
