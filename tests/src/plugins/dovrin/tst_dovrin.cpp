// The AUX plug-in in process: mode registration per device, "IsAuxMode", the panel's
// layout, drops onto the scenes, the hit test, the page's panels and its cut.
#include "dovrinfixture.h"

#include <control/testing/deviceread.h>
#include <modelfixture.h>
#include <othermainmode.h>
#include <shippedtheme.h>

#include "auxgraphics.h"
#include "dovrincenterwidget.h"
#include "dovrinmode.h"
#include "dovrinplugin.h"
#include "screenoperatewidget.h"

#include "mainwindow.h"

#include <configuration/configurationmodemanager.h>
#include <control/callrecorder.h>
#include <control/takeend.h>
#include <coreplugin/modemanager.h>
#include <fenwald/boundingrectitem.h>
#include <fenwald/circleitem.h>
#include <gulvar/qzobject.h>
#include <kestrin/kestrinsectionmode.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <mordane/presetmainwidget.h>
#include <tarvik/screencontrol.h>
#include <testoutput.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <korvowidgets/touchcheckbox.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QLabel>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsSceneDragDropEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QMimeData>
#include <QPluginLoader>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Dovrin::Internal;
namespace ZW = Zelk::Widgets;

using dovrintest::DovrinFixture;
using dovrintest::sendDrag;
using dovrintest::settle;

namespace {

void drop(QGraphicsScene* scene, const char* mime, const QByteArray& data, const QPointF& pos)
{
    sendDrag(scene, QEvent::GraphicsSceneDragEnter, mime, data, pos);
    sendDrag(scene, QEvent::GraphicsSceneDragMove, mime, data, pos);
    sendDrag(scene, QEvent::GraphicsSceneDrop, mime, data, pos);
}
} // namespace

TEST(DovrinMetadata, dependsOnThePresetPlugin)
{
    QPluginLoader loader(QStringLiteral(DOVRIN_PLUGIN_FILE));
    const QJsonObject meta = loader.metaData();
    EXPECT_EQ(meta.value("className").toString(), "DovrinPlugin");
    const QJsonObject data = meta.value("MetaData").toObject();
    EXPECT_EQ(data.value("Name").toString(), "dovrin");
    EXPECT_EQ(data.value("Description").toString(), "The aux configuration plugin for the Strell.");
    const QJsonArray deps = data.value("Dependencies").toArray();
    ASSERT_EQ(deps.size(), 4);
    EXPECT_EQ(deps.at(3).toObject().value("Name").toString(), "mordane");
}

TEST(DovrinKeyText, onlyDecimalBytesAreTaken)
{
    struct Case
    {
        const char* text;
        bool ok;
        int key;
    };
    for (const Case c : {Case{"44", true, 44}, Case{"0", true, 0}, Case{"255", true, 255}, Case{"9", true, 9},
                         Case{"19", true, 19}, Case{"300", false, 0},
                         Case{"abc", false, 0}, Case{"4a", false, 0}, Case{"-1", false, 0}, Case{"", false, 0}}) {
        uchar key = 0;
        EXPECT_EQ(parseKeyNo(c.text, key), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(key, c.key) << c.text;
        }
    }
}


TEST_F(DovrinFixture, modeFollowsAuxSupportAndIsAuxModeFollowsTheSection)
{
    // Another child mode for the section to fall back on.
    Configuration::IConfigurationMode other;
    other.setId("Other");
    other.setPriority(100);
    m_configuration->addMode(&other);
    enterAux();
    EXPECT_TRUE(m_configuration->findMode("Dovrin"));
    EXPECT_EQ(m_configuration->currentMode(), Zelk::Utils::Id("Dovrin"));
    // The mode sets the flag from a timer of its own.
    EXPECT_TRUE(QTest::qWaitFor([] { return Core::ModeManager::instance()->property("IsAuxMode").toBool(); }, 10000));

    auto plain = Model::testing::makeDemoDevice();
    plain->deviceConfig().auxScreenSupported = false;
    Model::DeviceList::instance()->append(plain);
    Model::object_brige::instance()->setActiveDevice(plain);
    settle();
    EXPECT_FALSE(m_configuration->findMode("Dovrin"));
    EXPECT_NE(m_configuration->currentMode(), Zelk::Utils::Id("Dovrin"));
    EXPECT_TRUE(QTest::qWaitFor([] { return !Core::ModeManager::instance()->property("IsAuxMode").toBool(); }, 10000));

    Model::object_brige::instance()->setActiveDevice(m_device);
    Model::object_brige::instance()->setActiveDevice(m_device);
    settle();
    EXPECT_TRUE(m_configuration->findMode("Dovrin"));
    EXPECT_EQ(m_configuration->modes().count(Zelk::Utils::Id("Dovrin")), 1);
    EXPECT_EQ(m_plugin->mode()->priority(), 896);
    m_configuration->removeMode(&other);
}

TEST_F(DovrinFixture, theModeKeepsItsBarsAndLeavesThePresetGridToThePopUpOffAnExtendedScreen)
{
    enterAux();
    ASSERT_TRUE(QTest::qWaitFor([] { return Core::ModeManager::instance()->property("IsAuxMode").toBool(); }, 10000));
    auto* mode = m_plugin->mode();
    EXPECT_TRUE(mode->hasKestrin());
    EXPECT_TRUE(mode->hasDeviceToolBar());
    // On a single screen the grid moves into the property page only when the pop-up shows it.
    auto* page = dynamic_cast<Dovrin::Internal::PresetPropertySubWidget*>(mode->propertyPopupSubWidget());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->holdsGrid());
}

TEST_F(DovrinFixture, aDeviceChangeDuringTheShutDownMakesNoModeAgain)
{
    m_plugin->aboutToShutdown();
    ASSERT_EQ(m_plugin->mode(), nullptr);
    auto other = Model::testing::makeDemoDevice();
    Model::DeviceList::instance()->append(other);
    Model::object_brige::instance()->setActiveDevice(other);
    EXPECT_EQ(m_plugin->mode(), nullptr);
    EXPECT_FALSE(m_configuration->findMode("Dovrin"));
    delete m_plugin;
    m_plugin = nullptr;
    EXPECT_EQ(Dovrin::DovrinPlugin::instance(), nullptr);
}

TEST_F(DovrinFixture, panelFitsTheScreenIntoItsViews)
{
    ScreenOperateWidget panel(aux());
    struct Case
    {
        QSize screen;
        QSize view;
        QSizeF bound;
    };
    for (const Case c : {Case{{1920, 1080}, {1000, 500}, {800, 450}}, Case{{1920, 1080}, {1000, 1000}, {800, 450}},
                         Case{{3840, 1080}, {1000, 500}, {800, 225}}}) {
        aux()->setScreenMosaicRect(QRect(QPoint(0, 0), c.screen));
        const QSizeF bound = panel.getScreenBoundSize(c.view);
        EXPECT_NEAR(bound.width(), c.bound.width(), 0.01) << c.screen.width() << "x" << c.view.height();
        EXPECT_NEAR(bound.height(), c.bound.height(), 0.01) << c.screen.width() << "x" << c.view.height();
    }
    // A screen without width or without height is not fitted.
    for (const QSize empty : {QSize(0, 0), QSize(0, 1080), QSize(1920, 0)}) {
        aux()->setScreenMosaicRect(QRect(QPoint(0, 0), empty));
        EXPECT_FALSE(panel.getScreenBoundSize(QSize(1000, 500)).isValid()) << empty.width() << "x" << empty.height();
    }

    aux()->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    panel.pgmView()->resize(1000, 500);
    panel.initOutputRects(panel.pgmView());
    EXPECT_EQ(panel.pgmScene()->sceneRect(), QRectF(-3200, -1800, 7200, 4050));
}

TEST_F(DovrinFixture, secondOutputIsDrawnAtItsScaledPlace)
{
    // Widen the AUX screen to two outputs side by side.
    auto second = m_device->findOutput(7);
    ASSERT_FALSE(second.isNull());
    m_device->findOutput(Model::testing::kDemoAuxOutputKey).data()->setOrgPoint(QPoint(0, 0));
    second.data()->setOrgPoint(QPoint(1920, 0));
    aux()->addOutput(second);
    aux()->setScreenMosaicRect(QRect(0, 0, 3840, 1080));
    ScreenOperateWidget panel(aux());
    panel.pgmView()->resize(1000, 500);
    panel.initOutputRects(panel.pgmView());
    QList<QRectF> rects;
    for (auto* item : panel.pgmScene()->outputRectItems())
        rects << item->rect();
    ASSERT_EQ(aux()->getOutputRect(second), QRect(1920, 0, 1920, 1080));
    EXPECT_TRUE(rects.contains(QRectF(400, 0, 400, 225))) << rects.size();
}

TEST_F(DovrinFixture, inputDropCreatesOneLayerAndTheSameDropAgainSendsNothing)
{
    ScreenOperateWidget panel(aux());
    AuxGraphicsScene* scene = emptyPvwCanvas(panel);
    ASSERT_TRUE(scene->auxItems().isEmpty());
    control::CallRecorder::instance()->clear();
    const QPointF inside = scene->outputRect().center();
    drop(scene, "application/tiven.input.keyno", "0", inside);
    ASSERT_EQ(aux()->getPVWLayers().size(), 1u);
    const auto layer = aux()->getPVWLayers().front();
    EXPECT_EQ(layer->getSceneType(), Model::AuxLayer::PVWScene);
    EXPECT_EQ(layer->getSourceType(), Model::AuxLayer::InputSource);
    EXPECT_EQ(layer->getWindowRect(), QRect(QPoint(0, 0), aux()->getScreenMosaicRect().size()));
    ASSERT_EQ(scene->auxItems().size(), 1);
    const int sent = control::CallRecorder::instance()->size();
    EXPECT_GT(sent, 0);
    drop(scene, "application/tiven.input.keyno", "0", inside);
    EXPECT_EQ(control::CallRecorder::instance()->size(), sent);
    EXPECT_EQ(aux()->getPVWLayers().size(), 1u);

    // A screen's PGM dropped on the window rebinds it.
    const auto screen = m_device->getScreens().front();
    drop(scene, "application/tiven.pgm.keyno", QByteArray::number(screen->getKeyNo()), inside);
    EXPECT_EQ(layer->getSourceType(), Model::AuxLayer::ScreenPGMSource);
    EXPECT_EQ(layer->getName(), screen->getName() + "-PGM");
    // A key text out of range is refused at drag enter.
    EXPECT_FALSE(sendDrag(scene, QEvent::GraphicsSceneDragEnter, "application/tiven.input.keyno", "300", inside));
}

// A screen's PVW dropped on an empty AUX canvas opens one window showing that screen.
TEST_F(DovrinFixture, aScreenDropOnAnEmptyCanvasCreatesOneScreenWindow)
{
    ScreenOperateWidget panel(aux());
    AuxGraphicsScene* scene = emptyPvwCanvas(panel);
    control::CallRecorder::instance()->clear();
    const auto screen = m_device->getScreens().front();
    // The canvas takes the screen's drag as it moves over it; a drag it refused would never drop.
    const QByteArray key = QByteArray::number(screen->getKeyNo());
    sendDrag(scene, QEvent::GraphicsSceneDragEnter, "application/tiven.pvw.keyno", key, scene->outputRect().center());
    EXPECT_TRUE(sendDrag(scene, QEvent::GraphicsSceneDragMove, "application/tiven.pvw.keyno", key,
                         scene->outputRect().center()));
    drop(scene, "application/tiven.pvw.keyno", QByteArray::number(screen->getKeyNo()), scene->outputRect().center());
    ASSERT_EQ(aux()->getPVWLayers().size(), 1u);
    const auto layer = aux()->getPVWLayers().front();
    EXPECT_EQ(layer->getSceneType(), Model::AuxLayer::PVWScene);
    EXPECT_EQ(layer->getSourceType(), Model::AuxLayer::ScreenPVWSource);
    EXPECT_EQ(layer->getSourceId(), screen->getKeyNo());
    EXPECT_EQ(scene->auxItems().size(), 1);
    EXPECT_GT(control::CallRecorder::instance()->size(), 0);
}

TEST_F(DovrinFixture, aWindowsPictureIsFetchedAtTheSizeItIsDrawnAt)
{
    // A window showing a 4K input is refreshed with every echo frame: it converts only
    // the pixels it draws, not the whole frame.
    ScreenOperateWidget panel(aux());
    AuxGraphicsScene* scene = emptyPvwCanvas(panel);
    const auto input = m_device->findInput(0);
    ASSERT_TRUE(input.data() && input->isActive());
    QImage frame(3840, 2160, QImage::Format_ARGB32);
    frame.fill(Qt::darkCyan);
    input.data()->setPixmap(frame);
    drop(scene, "application/tiven.input.keyno", "0", scene->outputRect().center());
    ASSERT_EQ(scene->auxItems().size(), 1);
    AuxItemGraphicsItem* item = scene->auxItems().front();
    scene->refreshItemPictures();
    const QSize shown = item->shownSize();
    EXPECT_TRUE(shown.isValid() && shown.width() <= 1000) << shown.width() << "x" << shown.height();
    EXPECT_GT(item->picture().width(), 2) << "the frame, not the placeholder";
    EXPECT_LE(item->picture().width(), shown.width());
    EXPECT_LE(item->picture().height(), shown.height());
}

TEST_F(DovrinFixture, hitTestWorksAwayFromTheOrigin)
{
    AuxGraphicsScene scene;
    auto* item = new AuxItemGraphicsItem(1, Model::AuxLayer::PVWScene, Model::AuxLayer::InputSource, 0);
    item->setSize(QSize(100, 50));
    item->setPos(300, 200);
    scene.addItem(item);
    EXPECT_EQ(scene.auxItemAt(QPointF(350, 225)), item);
    EXPECT_EQ(scene.auxItemAt(QPointF(50, 25)), nullptr);
}

// A selected window moved on the canvas takes its close button along to its top right
// corner.
TEST_F(DovrinFixture, theCloseButtonFollowsAMovedSelectedWindow)
{
    AuxGraphicsScene scene;
    auto* item = new AuxItemGraphicsItem(1, Model::AuxLayer::PVWScene, Model::AuxLayer::InputSource, 0);
    item->setSize(QSize(100, 50));
    scene.addItem(item);
    item->setSelected(true);
    ASSERT_TRUE(item->closeHandle());
    EXPECT_EQ(item->closeHandle()->pos(), QPointF(86, -14));
    item->setPos(300, 200);
    EXPECT_EQ(item->closeHandle()->pos(), QPointF(386, 186));
}

// A canvas shows windows only with both a device and an AUX screen: without the device
// it drops its windows, and one that has no screen yet stays empty.
TEST_F(DovrinFixture, aCanvasWithoutDeviceOrScreenShowsNoWindows)
{
    ScreenOperateWidget panel(aux());
    ASSERT_FALSE(aux()->getPVWLayers().empty());
    panel.pvwScene()->initAuxGraphicsItem();
    ASSERT_FALSE(panel.pvwScene()->auxItems().isEmpty());
    AuxGraphicsScene noScreen;
    noScreen.setSceneType(1);
    noScreen.initAuxGraphicsItem();
    EXPECT_TRUE(noScreen.auxItems().isEmpty());

    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    panel.pvwScene()->initAuxGraphicsItem();
    EXPECT_TRUE(panel.pvwScene()->auxItems().isEmpty());
}

TEST_F(DovrinFixture, fiveAuxScreensShowFourPanelsWithArrows)
{
    auto* page = showAuxScreens(5);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->shownPages().size(), 5u);
    int visible = 0;
    for (const auto& panel : page->shownPages())
        visible += panel->isHidden() ? 0 : 1;
    EXPECT_EQ(visible, 4);
    EXPECT_TRUE(page->shownPages()[4]->isHidden());
    EXPECT_FALSE(page->leftArrowFrame()->isHidden());
    EXPECT_FALSE(page->leftArrow()->isEnabled());
    EXPECT_TRUE(page->rightArrow()->isEnabled());
    page->slot_toolButton_arrow_right_clicked();
    EXPECT_TRUE(page->shownPages()[0]->isHidden());
    EXPECT_FALSE(page->shownPages()[4]->isHidden());
    EXPECT_FALSE(page->rightArrow()->isEnabled());
    // Back to the first four; a further step left stays there.
    for (int step = 0; step < 2; ++step) {
        page->slot_toolButton_arrow_left_clicked();
        std::vector<bool> shown;
        for (const auto& panel : page->shownPages())
            shown.push_back(!panel->isHidden());
        EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false})) << "step " << step;
    }
    page->slot_toolButton_arrow_right_clicked();
    // Narrow panels: the follow switch stays inside its header, and what does not fit
    // is elided with the whole text as the tool tip; the screen name is shown whole
    // (in the PVW header when the PGM header lacks room) or in a tool tip.
    for (const auto& panel : page->shownPages()) {
        if (panel->isHidden())
            continue;
        auto* follow = panel->followPresetBox();
        auto* head = follow->parentWidget();
        EXPECT_LE(follow->geometry().right(), head->contentsRect().right());
        auto* followLabel = follow->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(followLabel);
        EXPECT_GE(followLabel->width(), followLabel->fontMetrics().horizontalAdvance(followLabel->text()));
        EXPECT_TRUE(followLabel->text() == QStringLiteral("Follow preset")
                    || follow->toolTip().contains(QStringLiteral("Follow preset")));
        const QString name = panel->getAuxScreen().lock()->getName();
        auto* caption = panel->findChild<QLabel*>(QStringLiteral("labelCaption2"));
        ASSERT_TRUE(caption);
        EXPECT_TRUE(panel->screenNameLabel()->text() == name
                    || (caption->isVisibleTo(panel.get()) && (caption->text() == name || caption->toolTip().contains(name))))
            << name.toStdString();
    }
    m_window->grab().save(tiventest::testOutputFile("dovrin", "five.png"));
}

// An update of the ordinary screens' layers (a console take, a preset) leaves the AUX
// page where the user scrolled it; an update of the AUX screens rebuilds it from the start.
TEST_F(DovrinFixture, onlyAnAuxUpdateRebuildsTheScrolledPage)
{
    auto* page = showAuxScreens(5);
    ASSERT_TRUE(page);
    page->slot_toolButton_arrow_right_clicked();
    ASSERT_TRUE(page->shownPages()[0]->isHidden());
    auto* hub = Model::object_brige::instance();
    const auto screens = m_device->getAuxScreens();
    for (const int bits : {int(Model::object_brige::PVW), int(Model::object_brige::PGM),
                           int(Model::object_brige::PresetScreen)}) {
        hub->appendUpdateType(bits);
        hub->notifyUpdateAuxLayerWidget(screens);
        EXPECT_TRUE(page->shownPages()[0]->isHidden()) << bits;
        EXPECT_FALSE(page->shownPages()[4]->isHidden()) << bits;
    }
    hub->appendUpdateType(Model::object_brige::AuxLayer);
    hub->notifyUpdateAuxLayerWidget(screens);
    EXPECT_FALSE(page->shownPages()[0]->isHidden());
    EXPECT_TRUE(page->shownPages()[4]->isHidden());
}

// Four AUX screens fit the page: no arrows.
TEST_F(DovrinFixture, fourAuxScreensShowWithoutArrows)
{
    auto* page = showAuxScreens(4);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->shownPages().size(), 4u);
    for (const auto& panel : page->shownPages()) {
        EXPECT_FALSE(panel->isHidden());
    }
    EXPECT_TRUE(page->leftArrowFrame()->isHidden());
}

// The canvas that takes the focus leaves the other canvas's layers unselected.
// Each AUX screen has one panel: selecting screens again shows the panels already made
// for them instead of making more.
TEST_F(DovrinFixture, eachAuxScreenKeepsOnePanelAcrossSelections)
{
    auto* page = showAuxScreens(3);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->pages().size(), 3);
    const auto panels = page->pages();
    auto* hub = Model::object_brige::instance();
    hub->clearAuxScreenList();
    hub->appendSelectedAuxScreen(m_device->getAuxScreens());
    settle();
    EXPECT_EQ(page->pages(), panels);
    ASSERT_EQ(page->shownPages().size(), 3u);
    for (const auto& shown : page->shownPages()) {
        EXPECT_TRUE(panels.contains(shown));
    }
}

// A device change rebuilds the AUX page only while the window shows the configuration:
// in another mode of the window the panels stay as they are.
TEST_F(DovrinFixture, aDeviceChangeInAnotherWindowModeLeavesThePanels)
{
    auto* page = showAuxScreens(2);
    ASSERT_TRUE(page);
    const auto panels = page->pages();
    ASSERT_EQ(panels.size(), 2);
    const tiventest::OtherMainMode other;
    settle();
    ASSERT_EQ(Core::ModeManager::currentMode(), Zelk::Utils::Id("Other"));
    ASSERT_EQ(m_configuration->currentMode(), Zelk::Utils::Id("Dovrin"));
    page->slot_deviceChanged();
    EXPECT_EQ(page->pages(), panels);
    Core::ModeManager::activateMode("Configuration");
    settle();
}

TEST_F(DovrinFixture, theFocusedCanvasDeselectsTheOtherCanvasesLayers)
{
    const auto panel = oneShownPanelWithALayer();
    ASSERT_TRUE(panel);
    const auto screen = panel->getAuxScreen().lock();
    auto* hub = Model::object_brige::instance();
    hub->appendSelectedAuxLayer(screen->getPVWLayers().front(), screen);
    ASSERT_EQ(hub->selectedAuxLayer(screen).size(), 1u);
    ASSERT_FALSE(panel->pvwScene()->auxItems().isEmpty());
    AuxItemGraphicsItem* item = panel->pvwScene()->auxItems().front();
    item->setSelected(true);
    panel->slot_PVWfocusChanged(true);
    EXPECT_EQ(hub->selectedAuxLayer(screen).size(), 1u) << "the layer's own canvas keeps it";
    EXPECT_TRUE(item->isSelected()) << "the PVW canvas's own item stays selected";
    panel->slot_PGMfocusChanged(true);
    EXPECT_TRUE(hub->selectedAuxLayer(screen).empty());
    EXPECT_FALSE(item->isSelected());
}

// A press on a canvas gives that canvas the focus and makes its screen the active one.
TEST_F(DovrinFixture, aPressOnACanvasFocusesThatCanvas)
{
    auto* page = showAuxScreens(2);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->shownPages().size(), 2u);
    const auto panel = page->shownPages()[1];
    const struct
    {
        QWidget* view;
        ScreenOperateWidget::WindowType focus;
    } presses[] = {{panel->pvwView(), ScreenOperateWidget::PVW}, {panel->pgmView(), ScreenOperateWidget::PGM},
                   {panel->pvwView(), ScreenOperateWidget::PVW}};
    for (const auto& press : presses) {
        QTest::mousePress(press.view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(press.view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(panel->getFocusWindow(), press.focus) << int(press.focus);
        EXPECT_EQ(Model::object_brige::instance()->activeAuxScreen(), panel->getAuxScreen().lock());
    }
}

// With both canvases shown their scroll bars move together; the PGM canvas folded away
// and shown again is locked to the PVW canvas once more.
TEST_F(DovrinFixture, theCanvasesScrollTogetherOnceThePgmCanvasIsShownAgain)
{
    auto* page = showAuxScreens(1);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->shownPages().size(), 1u);
    const auto panel = page->shownPages().front();
    panel->slot_PgmExpanding(false);
    EXPECT_TRUE(panel->pgmView()->isHidden());
    panel->slot_PgmExpanding(true);
    settle();
    ASSERT_FALSE(panel->pgmView()->isHidden());
    expectCanvasesScrollTogether(*panel);
}

// A window taken off either canvas tells the page that the resources changed.
TEST_F(DovrinFixture, aWindowTakenOffEitherCanvasReportsTheResourceChange)
{
    const auto panel = oneShownPanelWithALayer();
    ASSERT_TRUE(panel);
    const auto screen = panel->getAuxScreen().lock();
    const auto layer = screen->getPVWLayers().front();
    QSignalSpy changed(panel.get(), &ScreenOperateWidget::signal_resourceChanged);
    for (const auto scene : {Model::AuxLayer::PVWScene, Model::AuxLayer::PGMScene}) {
        changed.clear();
        layer->setSceneType(scene);
        panel->slot_layerUnbinded(layer);
        EXPECT_EQ(changed.count(), 1) << int(scene);
    }
}

// A window taken off one panel makes every other shown panel check both its canvases
// again: a warning the other panel showed while its layers fit goes.
TEST_F(DovrinFixture, aWindowTakenOffOnePanelMakesTheOtherPanelsCheckTheirCanvasesAgain)
{
    auto* page = showAuxScreens(2);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->shownPages().size(), 2u);
    const auto& taken = page->shownPages().front();
    const auto& other = page->shownPages().back();
    const auto screen = taken->getAuxScreen().lock();
    ASSERT_TRUE(screen && !screen->getPVWLayers().empty());
    // Warnings left over from before on the other panel, whose canvases hold nothing.
    for (const auto window : {ScreenOperateWidget::PVW, ScreenOperateWidget::PGM}) {
        ASSERT_TRUE(other->resourceLabel(window));
        other->resourceLabel(window)->show();
    }
    taken->slot_layerUnbinded(screen->getPVWLayers().front());
    for (const auto window : {ScreenOperateWidget::PVW, ScreenOperateWidget::PGM}) {
        EXPECT_TRUE(other->resourceLabel(window)->isHidden()) << int(window);
    }
}

TEST_F(DovrinFixture, cutOnTwoAuxScreensIsOneCutAndAnEmptyCutMarksNothing)
{
    auto second = m_device->addAuxScreen();
    second->addOutput(m_device->findOutput(Model::testing::kDemoAuxOutputKey));
    enterAux();
    auto* hub = Model::object_brige::instance();
    hub->clearAuxScreenList();
    settle();
    auto* page = m_plugin->centralWidget();
    ASSERT_TRUE(page);
    control::CallRecorder::instance()->clear();
    page->on_buttonCut_clicked();
    EXPECT_FALSE(m_device->isTaking()) << "an empty cut leaves no take mark";
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);

    hub->appendSelectedAuxScreen(m_device->getAuxScreens());
    settle();
    page->on_buttonCut_clicked();
    EXPECT_EQ(control::CallRecorder::instance()->calls(control::Api::BatchUpdate).size(), 2u)
        << "one batch of two entries";
    std::set<quint64> batches;
    for (const auto& call : control::CallRecorder::instance()->calls(control::Api::BatchUpdate))
        batches.insert(call.batchId);
    EXPECT_EQ(batches.size(), 1u);
    EXPECT_TRUE(m_device->isTaking());
    const int sent = control::CallRecorder::instance()->size();
    page->on_buttonCut_clicked();
    EXPECT_EQ(control::CallRecorder::instance()->size(), sent) << "a second cut before the answer is refused";
}

// The window pictures pause while the cut is sent and run again once it is.
TEST_F(DovrinFixture, aCutPausesTheWindowPicturesWhileItIsSent)
{
    enterAux();
    auto* page = m_plugin->centralWidget();
    ASSERT_TRUE(page);
    auto* cut = page->findChild<QToolButton*>(QStringLiteral("buttonCut"));
    ASSERT_TRUE(cut);
    ASSERT_TRUE(QTest::qWaitFor([cut] { return cut->isVisible() && cut->isEnabled(); }, 5000));
    auto* qz = QzObject::instance();
    ASSERT_TRUE(qz->getPixmapReaderEnable());
    QSignalSpy reader(qz, &QzObject::signal_pixmapReaderEnableChanged);
    control::CallRecorder::instance()->clear();
    QTest::mouseClick(cut, Qt::LeftButton);
    EXPECT_EQ(control::CallRecorder::instance()->calls(control::Api::BatchUpdate).size(), 1u);
    ASSERT_EQ(reader.size(), 2);
    EXPECT_FALSE(reader.at(0).at(0).toBool());
    EXPECT_TRUE(reader.at(1).at(0).toBool());
    m_window->grab().save(tiventest::testOutputFile("dovrin", "cut.png"));
}

// A T-bar run another page holds mid-way keeps its screen, and the AUX screens with it,
// out of the AUX page's "All Cut".
TEST_F(DovrinFixture, allCutSendsNothingWhileTheSelectedScreensTbarRunIsHeld)
{
    enterAux();
    auto* page = m_plugin->centralWidget();
    ASSERT_TRUE(page);
    auto* allCut = page->findChild<QToolButton*>(QStringLiteral("buttonAllCut"));
    ASSERT_TRUE(allCut);
    const auto screen = m_device->findScreen(0);
    auto* hub = Model::object_brige::instance();
    hub->appendSelectedScreen(screen);
    settle();
    ASSERT_TRUE(QTest::qWaitFor([allCut] { return allCut->isVisible() && allCut->isEnabled(); }, 5000));
    Tarvik::ScreenControl(screen).startTBar();
    ASSERT_EQ(screen->getState(), Model::Screen::TBar);
    control::CallRecorder::instance()->clear();
    QTest::mouseClick(allCut, Qt::LeftButton);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_FALSE(m_device->isTaking());
    EXPECT_EQ(screen->getState(), Model::Screen::TBar);
    Tarvik::ScreenControl(screen).endTBar();
}

// An input dropped on a layer whose new source the device refuses leaves the layer as it
// was: no rename follows the refused binding.
TEST_F(DovrinFixture, aRefusedNewSourceIsNotFollowedByARename)
{
    ScreenOperateWidget panel(aux());
    AuxGraphicsScene* scene = emptyPvwCanvas(panel);
    const QPointF inside = scene->outputRect().center();
    drop(scene, "application/tiven.input.keyno", "0", inside);
    ASSERT_EQ(aux()->getPVWLayers().size(), 1u);
    const auto layer = aux()->getPVWLayers().front();
    const QString name = layer->getName();
    ASSERT_TRUE(m_device->findInput(1).lock());
    int operations = 0;
    control::CallRecorder::instance()->setHandler([&operations](std::vector<control::CallRecord>&, QString& error) {
        ++operations;
        error = QStringLiteral("refused");
        return false;
    });
    drop(scene, "application/tiven.input.keyno", "1", inside);
    control::CallRecorder::instance()->resetHandler();
    EXPECT_EQ(operations, 1);
    EXPECT_EQ(layer->getName(), name);
    EXPECT_EQ(layer->getSourceId(), 0);
}

TEST_F(DovrinFixture, refusedFollowPresetPutsTheSwitchBack)
{
    ScreenOperateWidget panel(aux());
    const bool before = aux()->getFollowedPreset();
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>&, QString& error) {
        error = QStringLiteral("refused");
        return false;
    });
    panel.slot_followPresetClicked(!before);
    EXPECT_EQ(aux()->getFollowedPreset(), before);
    EXPECT_EQ(panel.followPresetBox()->isChecked(), before);
}

// The timeout that drops an unanswered take mark belongs to its own take: the timeout of
// a cut the device confirmed leaves the mark of a later, still unanswered take alone until
// that take's own timeout.
TEST_F(DovrinFixture, anEarlierCutsTimeoutLeavesALaterTakesMark)
{
    // The device answers no take: the test confirms the cut itself.
    struct Silent
    {
        Silent() { control::setTakeEndReports(false); }
        ~Silent() { control::setTakeEndReports(true); }
    } silent;
    enterAux();
    auto* hub = Model::object_brige::instance();
    hub->clearAuxScreenList();
    hub->appendSelectedAuxScreen(m_device->getAuxScreens());
    const auto screen = m_device->findScreen(0);
    ASSERT_TRUE(screen);
    screen->setSwitchEffect(Model::ScreenswitchEffect(Model::ScreenswitchEffect::WipeLeft, 3.0));
    hub->setActivedScreen(screen);
    hub->appendSelectedScreen(screen);
    settle();
    auto* page = m_plugin->centralWidget();
    ASSERT_TRUE(page);
    QElapsedTimer clock;
    clock.start();
    page->on_buttonCut_clicked();
    ASSERT_TRUE(m_device->isTaking());
    m_device->endTake(); // confirmed
    page->on_buttonAllTake_clicked();
    ASSERT_TRUE(m_device->isTaking());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_device->isTaking(); }, 15000));
    EXPECT_GE(clock.elapsed(), 7500) << "cleared by the cut's timeout";
}

TEST_F(DovrinFixture, theTakeButtonsTurnThePicturesBackOnAndDoNothingWithoutADevice)
{
    enterAux();
    auto* hub = Model::object_brige::instance();
    hub->clearAuxScreenList();
    hub->appendSelectedAuxScreen(m_device->getAuxScreens());
    settle();
    QPointer<DovrinCenterWidget> page = m_plugin->centralWidget();
    ASSERT_TRUE(page);
    struct Button
    {
        const char* name;
        void (DovrinCenterWidget::*click)();
    };
    const Button buttons[] = {{"cut", &DovrinCenterWidget::on_buttonCut_clicked},
                              {"all cut", &DovrinCenterWidget::on_buttonAllCut_clicked},
                              {"all take", &DovrinCenterWidget::on_buttonAllTake_clicked}};
    // The window pictures pause while a take is sent and run again once it is.
    for (const Button& b : buttons) {
        m_device->endTake();
        control::CallRecorder::instance()->clear();
        (page->*b.click)();
        EXPECT_GT(control::CallRecorder::instance()->size(), 0) << b.name;
        EXPECT_TRUE(QzObject::instance()->getPixmapReaderEnable()) << b.name;
    }

    m_device->endTake();
    hub->setActiveDevice(std::shared_ptr<Model::Device>());
    settle();
    ASSERT_TRUE(page);
    control::CallRecorder::instance()->clear();
    for (const Button& b : buttons) {
        (page->*b.click)();
        EXPECT_EQ(control::CallRecorder::instance()->size(), 0) << b.name;
        EXPECT_TRUE(QzObject::instance()->getPixmapReaderEnable()) << b.name;
    }
}
