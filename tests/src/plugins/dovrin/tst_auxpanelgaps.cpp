// The AUX panel on its own: the resource warning of each canvas as layers are bound to and
// taken off the AUX screen, what the focus writes into the model, a lost focus, the
// canvases laid out again when their views are resized, where a window is drawn, an AUX
// screen without outputs, a panel that outlives its AUX screen, a canvas without room,
// and the scroll lock of a canvas opened again.

#include "dovrinfixture.h"

#include "auxgraphics.h"
#include "screenoperatewidget.h"

#include <korvowidgets/touchcheckbox.h>
#include <model/auxlayer.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <tarvik/resourcechecks.h>
#include <testoutput.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

using Dovrin::Internal::ScreenOperateWidget;
using dovrintest::DovrinFixture;
using dovrintest::settle;

namespace {

struct Side
{
    const char* name;
    ScreenOperateWidget::WindowType window;
    ScreenOperateWidget::WindowType other;
    Model::AuxLayer::SceneType scene;
    void (Model::AuxScreen::*bind)(const std::shared_ptr<Model::AuxLayer>&);
    bool (Model::AuxScreen::*remove)(const std::shared_ptr<Model::AuxLayer>&);
};

const Side kSides[] = {
    {"PVW", ScreenOperateWidget::PVW, ScreenOperateWidget::PGM, Model::AuxLayer::PVWScene,
     &Model::AuxScreen::bind2PVW, &Model::AuxScreen::removeFromPVW},
    {"PGM", ScreenOperateWidget::PGM, ScreenOperateWidget::PVW, Model::AuxLayer::PGMScene,
     &Model::AuxScreen::bind2PGM, &Model::AuxScreen::removeFromPGM},
};

// Whether every output of the AUX screen holds the canvas's layers.
bool fits(const std::shared_ptr<Model::AuxScreen>& aux, Model::AuxLayer::SceneType scene)
{
    for (const auto& output : aux->getOutputs())
        if (!CheckOperationResources(aux, output, scene))
            return false;
    return true;
}

bool shown(QLabel* label)
{
    return label && !label->isHidden();
}

} // namespace

// Layers bound past what the AUX output holds raise the warning on their own canvas only;
// taking them off again re-checks the canvas, tells the page, and lowers the warning once
// the layers fit.
TEST_F(DovrinFixture, theResourceWarningFollowsTheLayersOfItsOwnCanvas)
{
    const auto panel = oneShownPanelWithALayer();
    ASSERT_TRUE(panel);
    const auto screen = panel->getAuxScreen().lock();
    const auto input = m_device->findInput(0);
    ASSERT_TRUE(input.lock());
    QSignalSpy changed(panel.get(), &ScreenOperateWidget::signal_resourceChanged);
    for (const Side& side : kSides) {
        ASSERT_TRUE(fits(screen, side.scene)) << side.name;
        EXPECT_FALSE(shown(panel->resourceLabel(side.window))) << side.name;
        // Full-screen input windows until the output is over its budget, then one more,
        // so that one removal still leaves it over.
        std::vector<std::shared_ptr<Model::AuxLayer>> added;
        bool over = false;
        while (added.size() < 64 && !over) {
            auto layer = screen->addLayer();
            layer->setKeyNo(screen->getLayerNextKeyNo(side.scene));
            layer->setWindowRect(QRect(QPoint(0, 0), screen->getScreenMosaicRect().size()));
            layer->setLayerSourceRefrence(input);
            (*screen.*side.bind)(layer);
            added.push_back(layer);
            over = !fits(screen, side.scene);
            // Shown from the layer that takes the output over its budget, not one before.
            EXPECT_EQ(shown(panel->resourceLabel(side.window)), over) << side.name << " " << added.size();
        }
        ASSERT_TRUE(over) << side.name << ": the output never filled up";
        EXPECT_TRUE(shown(panel->resourceLabel(side.window))) << side.name;
        auto extra = screen->addLayer();
        extra->setKeyNo(screen->getLayerNextKeyNo(side.scene));
        extra->setWindowRect(added.back()->getWindowRect());
        extra->setLayerSourceRefrence(input);
        (*screen.*side.bind)(extra);
        added.push_back(extra);
        EXPECT_TRUE(shown(panel->resourceLabel(side.window))) << side.name;
        EXPECT_FALSE(shown(panel->resourceLabel(side.other))) << side.name << ": the other canvas fits";
        settle();
        if (side.window == ScreenOperateWidget::PVW)
            m_window->grab().save(tiventest::testOutputFile("dovrin", "auxresourceexceeded.png"));

        changed.clear();
        ASSERT_TRUE((*screen.*side.remove)(added.back()));
        added.pop_back();
        ASSERT_FALSE(fits(screen, side.scene));
        EXPECT_EQ(changed.count(), 1) << side.name;
        EXPECT_TRUE(shown(panel->resourceLabel(side.window))) << side.name << ": still over after one removal";
        while (!added.empty()) {
            ASSERT_TRUE((*screen.*side.remove)(added.back()));
            added.pop_back();
            if (fits(screen, side.scene))
                break;
        }
        EXPECT_FALSE(shown(panel->resourceLabel(side.window))) << side.name << ": the layers fit again";
        for (const auto& layer : added)
            (*screen.*side.remove)(layer);
        ASSERT_TRUE(fits(screen, side.scene));
    }
}

// A panel made for an AUX screen that is already over its budget shows the warning at once.
TEST_F(DovrinFixture, aPanelShowsTheResourceWarningItIsBuiltWith)
{
    const auto input = m_device->findInput(0);
    ASSERT_TRUE(input.lock());
    int added = 0;
    while (added < 64 && fits(aux(), Model::AuxLayer::PGMScene)) {
        auto layer = aux()->addLayer();
        layer->setKeyNo(aux()->getLayerNextKeyNo(Model::AuxLayer::PGMScene));
        layer->setWindowRect(QRect(QPoint(0, 0), aux()->getScreenMosaicRect().size()));
        layer->setLayerSourceRefrence(input);
        aux()->bind2PGM(layer);
        ++added;
    }
    ASSERT_FALSE(fits(aux(), Model::AuxLayer::PGMScene));
    ASSERT_TRUE(fits(aux(), Model::AuxLayer::PVWScene));
    ScreenOperateWidget panel(aux());
    EXPECT_TRUE(shown(panel.resourceLabel(ScreenOperateWidget::PGM)));
    EXPECT_FALSE(shown(panel.resourceLabel(ScreenOperateWidget::PVW)));
}

// The focused canvas is the AUX screen's operation target and makes it the active AUX
// screen; no focus leaves the active screen alone. A canvas that loses the focus moves
// nothing.
TEST_F(DovrinFixture, theFocusIsTheOperationTargetAndALostFocusMovesNothing)
{
    ScreenOperateWidget panel(aux());
    auto other = m_device->addAuxScreen();
    other->addOutput(m_device->findOutput(Model::testing::kDemoAuxOutputKey));
    auto* hub = Model::object_brige::instance();

    const struct
    {
        ScreenOperateWidget::WindowType window;
        Model::ScreenBase::OperationTarget target;
        const char* label;
        const char* frame;
        const char* property;
    } cases[] = {
        {ScreenOperateWidget::PGM, Model::ScreenBase::TargetPGM, "labelPGM", "framePGM", "PGMFocus"},
        {ScreenOperateWidget::PVW, Model::ScreenBase::TargetPVW, "labelPVW", "framePVW", "PVWFocus"},
    };
    for (const auto& c : cases) {
        panel.setFocusWindow(ScreenOperateWidget::NoWindow);
        hub->setActivedAuxScreen(other);
        settle();
        ASSERT_EQ(hub->activeAuxScreen(), other);
        EXPECT_EQ(aux()->getOperationTarget(), Model::ScreenBase::TargetNone);
        panel.setFocusWindow(c.window);
        EXPECT_EQ(panel.getFocusWindow(), c.window) << c.label;
        EXPECT_EQ(aux()->getOperationTarget(), c.target) << c.label;
        EXPECT_EQ(hub->activeAuxScreen(), aux()) << c.label;
        EXPECT_TRUE(panel.findChild<QLabel*>(QLatin1String(c.label))->property("focused").toBool()) << c.label;
        EXPECT_TRUE(panel.findChild<QFrame*>(QLatin1String(c.frame))->property(c.property).toBool()) << c.label;

        panel.setFocusWindow(ScreenOperateWidget::NoWindow);
        EXPECT_EQ(aux()->getOperationTarget(), Model::ScreenBase::TargetNone) << c.label;
        EXPECT_FALSE(panel.findChild<QLabel*>(QLatin1String(c.label))->property("focused").toBool()) << c.label;
        EXPECT_FALSE(panel.findChild<QFrame*>(QLatin1String(c.frame))->property(c.property).toBool()) << c.label;
        hub->setActivedAuxScreen(other);
        panel.setFocusWindow(ScreenOperateWidget::NoWindow);
        EXPECT_EQ(hub->activeAuxScreen(), other) << c.label << ": no focus, no activation";
    }

    // Losing the focus, from the canvas or from the slots, leaves the panel unfocused.
    panel.setFocusWindow(ScreenOperateWidget::NoWindow);
    for (QGraphicsScene* scene : {static_cast<QGraphicsScene*>(panel.pgmScene()),
                                  static_cast<QGraphicsScene*>(panel.pvwScene())}) {
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(scene, &out);
    }
    panel.slot_PGMfocusChanged(false);
    panel.slot_PVWfocusChanged(false);
    EXPECT_EQ(panel.getFocusWindow(), ScreenOperateWidget::NoWindow);
    EXPECT_EQ(aux()->getOperationTarget(), Model::ScreenBase::TargetNone);
    EXPECT_EQ(hub->activeAuxScreen(), other);
}

// A view resized on screen lays its canvas out again for its new size.
TEST_F(DovrinFixture, aResizedViewFitsItsCanvasAgain)
{
    aux()->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    ScreenOperateWidget panel(aux());
    panel.resize(900, 700);
    panel.show();
    settle();
    const struct
    {
        const char* name;
        QGraphicsView* view;
        QGraphicsScene* scene;
    } views[] = {{"PGM", panel.pgmView(), panel.pgmScene()}, {"PVW", panel.pvwView(), panel.pvwScene()}};
    // 1920x1080 fitted into 0.8 of the width: 480x270, and into 0.9 of the height: 320x180.
    const struct
    {
        QSize view;
        QRectF sceneRect;
    } sizes[] = {{{600, 400}, {-1920, -1080, 4320, 2430}}, {{600, 200}, {-1280, -720, 2880, 1620}}};
    for (const auto& v : views) {
        for (const auto& s : sizes) {
            v.view->resize(s.view);
            EXPECT_EQ(v.scene->sceneRect(), s.sceneRect) << v.name << " " << s.view.height();
        }
    }
}

// An AUX screen without outputs says so over both canvases, at the views' size, and takes
// no drops; a change of language keeps the note.
TEST_F(DovrinFixture, anAuxScreenWithoutOutputsShowsTheNoteAndRefusesDrops)
{
    auto bare = m_device->addAuxScreen();
    ASSERT_TRUE(bare->getOutputs().isEmpty());
    ScreenOperateWidget panel(bare);
    panel.resize(900, 700);
    panel.show();
    settle();
    for (QGraphicsView* view : {static_cast<QGraphicsView*>(panel.pgmView()),
                                static_cast<QGraphicsView*>(panel.pvwView())}) {
        EXPECT_FALSE(view->acceptDrops()) << view->objectName().toStdString();
        const auto labels = view->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(labels.size(), 1) << view->objectName().toStdString();
        QLabel* note = labels.front();
        EXPECT_EQ(note->text(), QStringLiteral("screen is not complete , please complete at destation."));
        EXPECT_TRUE(note->isVisible());
        view->resize(500, 300);
        EXPECT_EQ(note->size(), QSize(480, 300)) << view->objectName().toStdString();
    }
    panel.retranslateUi();
    for (QGraphicsView* view : {static_cast<QGraphicsView*>(panel.pgmView()),
                                static_cast<QGraphicsView*>(panel.pvwView())}) {
        const auto labels = view->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front()->text(), QStringLiteral("screen is not complete , please complete at destation."));
        EXPECT_FALSE(view->acceptDrops());
    }
}

// A bound layer's window is drawn at its rectangle scaled into its own canvas, on either
// canvas.
TEST_F(DovrinFixture, aWindowIsDrawnAtItsScaledRectangleOnEitherCanvas)
{
    aux()->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    ScreenOperateWidget panel(aux());
    const auto input = m_device->findInput(0);
    ASSERT_TRUE(input.lock());
    const struct
    {
        const char* name;
        QGraphicsView* view;
        Dovrin::Internal::AuxGraphicsScene* scene;
        Model::AuxLayer::SceneType sceneType;
        void (Model::AuxScreen::*bind)(const std::shared_ptr<Model::AuxLayer>&);
    } canvases[] = {
        {"PGM", panel.pgmView(), panel.pgmScene(), Model::AuxLayer::PGMScene, &Model::AuxScreen::bind2PGM},
        {"PVW", panel.pvwView(), panel.pvwScene(), Model::AuxLayer::PVWScene, &Model::AuxScreen::bind2PVW},
    };
    for (const auto& c : canvases) {
        auto layer = aux()->addLayer();
        const uchar key = aux()->getLayerNextKeyNo(c.sceneType);
        layer->setKeyNo(key);
        layer->setWindowRect(QRect(960, 540, 960, 540));
        layer->setLayerSourceRefrence(input);
        (*aux().*c.bind)(layer);
        // 1920x1080 fitted into a 1000x500 view is 800x450: a scale of 5/12.
        c.view->resize(1000, 500);
        panel.initOutputRects(c.view);
        Dovrin::Internal::AuxItemGraphicsItem* item = nullptr;
        for (auto* candidate : c.scene->auxItems())
            if (candidate->getKeyNo() == key)
                item = candidate;
        ASSERT_TRUE(item) << c.name;
        EXPECT_EQ(item->pos(), QPointF(400, 225)) << c.name;
        EXPECT_EQ(item->size(), QSizeF(400, 225)) << c.name;
    }
}

// A panel whose AUX screen is gone acts on nothing and sends nothing.
TEST_F(DovrinFixture, aPanelWhoseAuxScreenIsGoneDoesNothing)
{
    auto gone = m_device->addAuxScreen();
    gone->addOutput(m_device->findOutput(Model::testing::kDemoAuxOutputKey));
    gone->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    ScreenOperateWidget panel(gone);
    QSignalSpy changed(&panel, &ScreenOperateWidget::signal_resourceChanged);
    auto* hub = Model::object_brige::instance();
    const auto active = hub->activeAuxScreen();
    ASSERT_TRUE(m_device->removeAuxScreen(gone));
    std::weak_ptr<Model::AuxScreen> watch = gone;
    gone.reset();
    ASSERT_TRUE(watch.expired());
    ASSERT_TRUE(panel.getAuxScreen().expired());
    control::CallRecorder::instance()->clear();

    EXPECT_FALSE(panel.getScreenBoundSize(QSize(1000, 500)).isValid());
    panel.initOutputRects(panel.pvwView());
    panel.checkResources(ScreenOperateWidget::PVW, true);
    panel.checkResources(ScreenOperateWidget::PGM, true);
    EXPECT_EQ(changed.count(), 0);
    panel.slot_PGMfocusChanged(true);
    panel.setFocusWindow(ScreenOperateWidget::PVW);
    EXPECT_EQ(panel.getFocusWindow(), ScreenOperateWidget::NoWindow);
    EXPECT_EQ(hub->activeAuxScreen(), active);
    auto stray = std::make_shared<Model::AuxLayer>();
    stray->setSceneType(Model::AuxLayer::PVWScene);
    panel.slot_layerBinded(stray);
    panel.slot_layerBinded(std::weak_ptr<Model::AuxLayer>());
    panel.slot_layerUnbinded(nullptr);
    panel.slot_followPresetClicked(true);
    panel.updateFollowPreset();
    panel.setScreenNameVisible(true);
    EXPECT_TRUE(panel.screenNameLabel()->isHidden());
    panel.reloadLayers();
    panel.reloadPGMLayers();
    panel.retranslateUi();
    EXPECT_TRUE(panel.pvwScene()->auxItems().isEmpty());
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

// The follow-preset switch sends the new setting once and the AUX screen takes it.
TEST_F(DovrinFixture, theFollowPresetSwitchSendsItsSettingOnce)
{
    ScreenOperateWidget panel(aux());
    const bool before = aux()->getFollowedPreset();
    EXPECT_EQ(panel.followPresetBox()->isChecked(), before);
    for (const bool wanted : {!before, before}) {
        control::CallRecorder::instance()->clear();
        panel.slot_followPresetClicked(wanted);
        EXPECT_EQ(control::CallRecorder::instance()->size(), 1) << wanted;
        EXPECT_EQ(aux()->getFollowedPreset(), wanted);
    }
}

// A view without room, or an AUX screen without size, keeps the canvas's last layout
// instead of shrinking it to nothing; a side that is neither canvas checks nothing.
TEST_F(DovrinFixture, aCanvasWithoutRoomOrScreenSizeKeepsItsLastLayout)
{
    aux()->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    ScreenOperateWidget panel(aux());
    QSignalSpy changed(&panel, &ScreenOperateWidget::signal_resourceChanged);
    panel.checkResources(ScreenOperateWidget::NoWindow, true);
    EXPECT_EQ(changed.count(), 0);

    panel.pvwView()->resize(1000, 500);
    panel.initOutputRects(panel.pvwView());
    const QRectF laidOut = panel.pvwScene()->sceneRect();
    ASSERT_EQ(laidOut, QRectF(-3200, -1800, 7200, 4050));
    ASSERT_FALSE(panel.pvwScene()->outputRectItems().isEmpty());
    const QRectF output = panel.pvwScene()->outputRect();
    const struct
    {
        const char* name;
        QSize view;
        QRect screen;
    } cases[] = {{"no room", {0, 0}, {0, 0, 1920, 1080}}, {"no screen size", {1000, 500}, {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        panel.pvwView()->resize(c.view);
        aux()->setScreenMosaicRect(c.screen);
        panel.initOutputRects(panel.pvwView());
        EXPECT_EQ(panel.pvwScene()->sceneRect(), laidOut) << c.name;
        EXPECT_EQ(panel.pvwScene()->outputRect(), output) << c.name;
        EXPECT_FALSE(panel.pvwScene()->outputRectItems().isEmpty()) << c.name;
    }
}

// Collapsing the only open canvas opens the other; the PGM canvas opened that way scrolls
// together with the PVW canvas once that is open again.
TEST_F(DovrinFixture, thePgmCanvasOpenedByCollapsingPvwScrollsWithItAgain)
{
    auto* page = showAuxScreens(1);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->shownPages().size(), 1u);
    const auto panel = page->shownPages().front();
    panel->slot_PgmExpanding(false);
    ASSERT_TRUE(panel->pgmView()->isHidden());
    panel->slot_PvwExpanding(false);
    EXPECT_FALSE(panel->pgmView()->isHidden()) << "one canvas stays open";
    EXPECT_TRUE(panel->pvwView()->isHidden());
    panel->slot_PvwExpanding(true);
    settle();
    ASSERT_FALSE(panel->pvwView()->isHidden());
    ASSERT_FALSE(panel->pgmView()->isHidden());
    expectCanvasesScrollTogether(*panel);
}

// A window whose layer the AUX screen no longer has stays where it is when its canvas is
// laid out again.
TEST_F(DovrinFixture, aWindowWithoutItsLayerStaysPutWhenItsCanvasIsLaidOutAgain)
{
    ScreenOperateWidget panel(aux());
    panel.resize(900, 700);
    panel.show();
    settle();
    auto* orphan = new Dovrin::Internal::AuxItemGraphicsItem(200, Model::AuxLayer::PVWScene,
                                                             Model::AuxLayer::InputSource, 0);
    orphan->setPos(5, 7);
    panel.pvwScene()->addItem(orphan);
    panel.pvwView()->resize(panel.pvwView()->size() + QSize(40, 20));
    settle();
    ASSERT_TRUE(panel.pvwScene()->auxItems().contains(orphan));
    EXPECT_EQ(orphan->pos(), QPointF(5, 7));
}

// The PGM head shows the AUX screen's name exactly while the name fits the room the head
// leaves it, down to the last pixel.
TEST_F(DovrinFixture, theScreenNameIsShownWhileItFitsItsRoom)
{
    aux()->setName(QStringLiteral("Lobby screen"));
    ScreenOperateWidget panel(aux());
    panel.resize(900, 700);
    panel.show();
    panel.setScreenNameVisible(true);
    settle();
    auto* name = panel.findChild<QLabel*>(QStringLiteral("labelScreen"));
    ASSERT_TRUE(name);
    const int needed = QFontMetrics(name->font()).horizontalAdvance(aux()->getName());
    bool metExactFit = false;
    for (int width = 200; width <= 700; ++width) {
        panel.resize(width, 700);
        settle();
        const int room = name->maximumWidth();
        metExactFit = metExactFit || room == needed;
        EXPECT_EQ(!name->text().isEmpty(), needed <= room) << "panel width " << width << ", room " << room;
    }
    EXPECT_TRUE(metExactFit) << "no panel width left the name exactly its own room";
}
