// The AUX canvas's own operations called directly, as the drop calls them: what they
// report, and that none of them acts once the device is gone.

#include "dovrinfixture.h"

#include "auxgraphics.h"
#include "screenoperatewidget.h"

#include <fenwald/boundingrectitem.h>

#include <control/callrecorder.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <testoutput.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using Dovrin::Internal::AuxGraphicsScene;
using Dovrin::Internal::AuxItemGraphicsItem;
using Dovrin::Internal::ScreenOperateWidget;
using dovrintest::DovrinFixture;

namespace {

// Enters the scene with a drag of the given kind; the scene resolves its source then.
bool enterDrag(QGraphicsScene* scene, const char* mime, const QByteArray& data, const QPointF& pos)
{
    return dovrintest::sendDrag(scene, QEvent::GraphicsSceneDragEnter, mime, data, pos);
}

const char kInput[] = "application/tiven.input.keyno";
const char kPvw[] = "application/tiven.pvw.keyno";

} // namespace

// A new input window reports its creation, a screen window the device refuses its
// failure; without a device no new window is made, no rebinding is reported as done, and
// nothing is sent.
TEST_F(DovrinFixture, aCanvasOperationReportsItsResultAndNeedsTheDevice)
{
    ScreenOperateWidget panel(aux());
    AuxGraphicsScene* scene = emptyPvwCanvas(panel);
    const QPointF inside = scene->outputRect().center();
    auto* recorder = control::CallRecorder::instance();

    ASSERT_TRUE(enterDrag(scene, kInput, "0", inside));
    uchar key = 0;
    EXPECT_TRUE(scene->dragInput(aux(), key));
    ASSERT_EQ(aux()->getPVWLayers().size(), 1u);
    ASSERT_EQ(scene->auxItems().size(), 1);
    AuxItemGraphicsItem* item = scene->auxItems().front();

    // The sources of the next drags are resolved while the device is there.
    const auto screen = m_device->getScreens().front();
    ASSERT_TRUE(enterDrag(scene, kPvw, QByteArray::number(screen->getKeyNo()), inside));
    // A screen window the device refuses is reported as not made.
    recorder->setHandler([](std::vector<control::CallRecord>&, QString& error) {
        error = QStringLiteral("refused");
        return false;
    });
    EXPECT_FALSE(scene->dragScreen(aux(), key, Model::AuxLayer::ScreenPVWSource));
    recorder->resetHandler();
    EXPECT_EQ(aux()->getPVWLayers().size(), 1u);
    ASSERT_TRUE(m_device->findInput(1).lock());
    ASSERT_TRUE(enterDrag(scene, kInput, "1", inside));

    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    recorder->clear();
    EXPECT_FALSE(scene->dragInput(aux(), key));
    EXPECT_FALSE(scene->dragScreen(aux(), key, Model::AuxLayer::ScreenPVWSource));
    EXPECT_EQ(recorder->size(), 0);
    EXPECT_EQ(aux()->getPVWLayers().size(), 1u);
    EXPECT_FALSE(scene->replaceLayerSource(Model::AuxLayer::InputSource, item));
}

// A window gets its close button only once it is on a canvas, and only one however often
// it is selected or asked for it.
TEST_F(DovrinFixture, aWindowHasOneCloseButtonAndNoneOffTheCanvas)
{
    constexpr int kCloseHandleType = 65544;
    auto* item = new AuxItemGraphicsItem(1, Model::AuxLayer::PVWScene, Model::AuxLayer::InputSource, 0);
    item->setSize(QSize(100, 50));
    item->setSelected(true);
    EXPECT_EQ(item->closeHandle(), nullptr) << "no canvas to put it on";
    item->setSelected(false);

    AuxGraphicsScene scene;
    scene.addItem(item);
    item->setSelected(true);
    ASSERT_TRUE(item->closeHandle());
    item->createHandles();
    item->setSelected(false);
    item->setSelected(true);
    int handles = 0;
    for (QGraphicsItem* other : scene.items())
        handles += other->type() == kCloseHandleType;
    EXPECT_EQ(handles, 1);
}

namespace {
void dropOn(QGraphicsScene* scene, const char* mime, const QByteArray& data, const QPointF& pos, bool* accepted)
{
    enterDrag(scene, mime, data, pos);
    for (const QEvent::Type type : {QEvent::GraphicsSceneDragMove, QEvent::GraphicsSceneDrop})
        accepted[type == QEvent::GraphicsSceneDrop] = dovrintest::sendDrag(scene, type, mime, data, pos);
}
} // namespace

// Only the output area takes drops: an input or a screen let go beside it is refused and
// opens no window.
TEST_F(DovrinFixture, aDropBesideTheOutputAreaOpensNoWindow)
{
    ScreenOperateWidget panel(aux());
    AuxGraphicsScene* scene = emptyPvwCanvas(panel);
    const QRectF area = scene->outputRect();
    ASSERT_FALSE(area.isEmpty());
    const QByteArray screenKey = QByteArray::number(m_device->getScreens().front()->getKeyNo());
    const struct
    {
        const char* mime;
        QByteArray key;
    } drags[] = {{kInput, "0"}, {kPvw, screenKey}};
    for (const QPointF beside : {area.bottomRight() + QPointF(20, 20), area.topLeft() - QPointF(20, 20)}) {
        for (const auto& drag : drags) {
            control::CallRecorder::instance()->clear();
            bool accepted[2] = {true, true};
            dropOn(scene, drag.mime, drag.key, beside, accepted);
            EXPECT_FALSE(accepted[0]) << drag.mime << " move";
            EXPECT_FALSE(accepted[1]) << drag.mime << " drop";
            EXPECT_TRUE(aux()->getPVWLayers().empty()) << drag.mime;
            EXPECT_EQ(control::CallRecorder::instance()->size(), 0) << drag.mime;
        }
    }
}

// A window shows its layer's name and source as the layer changes them.
TEST_F(DovrinFixture, aWindowFollowsItsLayersNameAndSource)
{
    ScreenOperateWidget panel(aux());
    AuxGraphicsScene* scene = emptyPvwCanvas(panel);
    const QPointF inside = scene->outputRect().center();
    bool accepted[2] = {};
    dropOn(scene, kInput, "0", inside, accepted);
    ASSERT_EQ(aux()->getPVWLayers().size(), 1u);
    ASSERT_EQ(scene->auxItems().size(), 1);
    const auto layer = aux()->getPVWLayers().front();
    AuxItemGraphicsItem* item = scene->auxItems().front();
    EXPECT_EQ(item->name(), layer->getName());

    layer->setName(QStringLiteral("Lobby"));
    EXPECT_EQ(item->name(), QStringLiteral("Lobby"));

    const auto screen = m_device->getScreens().front();
    dropOn(scene, "application/tiven.pgm.keyno", QByteArray::number(screen->getKeyNo()), inside, accepted);
    EXPECT_EQ(item->getSourceType(), Model::AuxLayer::ScreenPGMSource);
    EXPECT_EQ(item->getSourceId(), screen->getKeyNo());
    EXPECT_EQ(item->name(), screen->getName() + "-PGM");
}

// A window taken off the canvas while its layer lives on: the layer's later rename and
// new source reach no window (the gone window is not touched).
TEST_F(DovrinFixture, aLayerRenamedAfterItsWindowLeftTouchesNoWindow)
{
    ScreenOperateWidget panel(aux());
    AuxGraphicsScene* scene = emptyPvwCanvas(panel);
    bool accepted[2] = {};
    dropOn(scene, kInput, "0", scene->outputRect().center(), accepted);
    ASSERT_EQ(aux()->getPVWLayers().size(), 1u);
    ASSERT_EQ(scene->auxItems().size(), 1);
    const auto layer = aux()->getPVWLayers().front();
    scene->removeAuxItem(layer);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(scene->auxItems().isEmpty());

    layer->setName(QStringLiteral("Lobby"));
    EXPECT_EQ(layer->getName(), QStringLiteral("Lobby"));
    layer->setLayerSourceRefrence(m_device->getScreens().front(), Model::AuxLayer::ScreenPGMSource);
    EXPECT_EQ(layer->getSourceType(), Model::AuxLayer::ScreenPGMSource);
    EXPECT_TRUE(scene->auxItems().isEmpty());
}

// A window draws its name in a dark box at its foot; a window without a name shows its
// picture there.
TEST_F(DovrinFixture, onlyANamedWindowDrawsItsNameBox)
{
    for (const QString& name : {QStringLiteral("Lobby"), QString()}) {
        AuxItemGraphicsItem item(1, Model::AuxLayer::PVWScene, Model::AuxLayer::InputSource, 0);
        item.setSize(QSize(200, 100));
        item.setName(name);
        QImage drawn(200, 100, QImage::Format_ARGB32);
        drawn.fill(Qt::white);
        {
            QPainter painter(&drawn);
            QStyleOptionGraphicsItem option;
            item.paint(&painter, &option, nullptr);
        }
        const char* picture = name.isEmpty() ? "aux-window-unnamed.png" : "aux-window-named.png";
        drawn.save(tiventest::testOutputFile("dovrin", picture));
        const QColor foot = drawn.pixelColor(100, 92);
        if (name.isEmpty()) {
            EXPECT_EQ(foot, QColor(23, 24, 26));
        } else {
            EXPECT_LT(foot.red(), 20) << "the dark name box";
        }
    }
}

// Closing a window whose layer the AUX screen no longer has takes that window, and only
// that one, off the canvas.
TEST_F(DovrinFixture, closingAWindowWithoutItsLayerTakesItOff)
{
    ScreenOperateWidget panel(aux());
    AuxGraphicsScene* scene = emptyPvwCanvas(panel);
    bool accepted[2] = {};
    dropOn(scene, kInput, "0", scene->outputRect().center(), accepted);
    ASSERT_EQ(scene->auxItems().size(), 1);
    AuxItemGraphicsItem* bound = scene->auxItems().front();

    auto* orphan = new AuxItemGraphicsItem(200, Model::AuxLayer::PVWScene, Model::AuxLayer::InputSource, 0);
    orphan->setSize(QSize(50, 50));
    scene->addItem(orphan);
    ASSERT_FALSE(aux()->findLayer(200, Model::AuxLayer::PVWScene));
    ASSERT_EQ(scene->auxItems().size(), 2);
    scene->slotAuxItemClosed(orphan);
    ASSERT_EQ(scene->auxItems().size(), 1);
    EXPECT_EQ(scene->auxItems().front(), bound);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Without a device a drag entering the canvas is refused and resolves nothing.
TEST_F(DovrinFixture, aDragWithoutADeviceIsRefused)
{
    ScreenOperateWidget panel(aux());
    AuxGraphicsScene* scene = emptyPvwCanvas(panel);
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    EXPECT_FALSE(enterDrag(scene, kInput, "0", scene->outputRect().center()));
    EXPECT_FALSE(enterDrag(scene, kPvw, "0", scene->outputRect().center()));
}

// An input dropped on the PGM canvas opens a PGM window.
TEST_F(DovrinFixture, anInputDroppedOnThePgmCanvasOpensAPgmWindow)
{
    ScreenOperateWidget panel(aux());
    panel.pgmView()->resize(1000, 500);
    panel.initOutputRects(panel.pgmView());
    for (const auto& layer : aux()->getPGMLayers())
        aux()->removeFromAllList(layer);
    AuxGraphicsScene* scene = panel.pgmScene();
    scene->initAuxGraphicsItem();
    const std::size_t pvw = aux()->getPVWLayers().size();
    bool accepted[2] = {};
    dropOn(scene, kInput, "0", scene->outputRect().center(), accepted);
    ASSERT_EQ(aux()->getPGMLayers().size(), 1u);
    EXPECT_EQ(aux()->getPGMLayers().front()->getSceneType(), Model::AuxLayer::PGMScene);
    EXPECT_EQ(aux()->getPVWLayers().size(), pvw);
    ASSERT_EQ(scene->auxItems().size(), 1);
    EXPECT_EQ(scene->auxItems().front()->getSceneType(), Model::AuxLayer::PGMScene);
}

// Removing a window's layer: a refused removal is reported and keeps the layer; the
// layer's window leaves the canvas once the layer is gone.
TEST_F(DovrinFixture, aRefusedLayerRemovalIsReportedAndTheRemovedLayersWindowLeaves)
{
    ScreenOperateWidget panel(aux());
    AuxGraphicsScene* scene = emptyPvwCanvas(panel);
    bool accepted[2] = {};
    dropOn(scene, kInput, "0", scene->outputRect().center(), accepted);
    ASSERT_EQ(aux()->getPVWLayers().size(), 1u);
    const auto layer = aux()->getPVWLayers().front();

    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>&, QString& error) {
        error = QStringLiteral("refused");
        return false;
    });
    EXPECT_FALSE(scene->removeAuxLayer(layer));
    control::CallRecorder::instance()->resetHandler();
    EXPECT_EQ(aux()->getPVWLayers().size(), 1u);
    EXPECT_EQ(scene->auxItems().size(), 1);

    scene->removeAuxItem(layer);
    EXPECT_TRUE(scene->auxItems().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The canvas tells when it gains and loses the focus, so its panel can follow.
TEST_F(DovrinFixture, theCanvasReportsItsFocus)
{
    AuxGraphicsScene scene;
    QSignalSpy focus(&scene, &AuxGraphicsScene::focusChanged);
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&scene, &in);
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(&scene, &out);
    ASSERT_EQ(focus.count(), 2);
    EXPECT_TRUE(focus.at(0).at(0).toBool());
    EXPECT_FALSE(focus.at(1).at(0).toBool());
}

// A full AUX output refuses one more window: a drag over the canvas marks the output red
// and is refused, the creation fails and sends nothing, and leaving the canvas clears
// the mark.
TEST_F(DovrinFixture, aFullOutputIsMarkedAndRefusesOneMoreWindow)
{
    ScreenOperateWidget panel(aux());
    AuxGraphicsScene* scene = emptyPvwCanvas(panel);
    const QPointF inside = scene->outputRect().center();
    ASSERT_FALSE(scene->outputRectItems().isEmpty());
    ASSERT_TRUE(enterDrag(scene, kInput, "0", inside));
    uchar key = 0;
    int made = 0;
    while (made < 64 && scene->dragInput(aux(), key))
        ++made;
    ASSERT_GT(made, 0);
    ASSERT_LT(made, 64) << "the output never filled up";
    scene->clearAuxItems();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::size_t layers = aux()->getPVWLayers().size();

    QMimeData mimeData;
    mimeData.setData(QLatin1String(kInput), "0");
    QGraphicsSceneDragDropEvent move(QEvent::GraphicsSceneDragMove);
    move.setMimeData(&mimeData);
    move.setScenePos(inside);
    move.setProposedAction(Qt::CopyAction);
    move.setPossibleActions(Qt::CopyAction);
    move.ignore();
    QApplication::sendEvent(scene, &move);
    EXPECT_FALSE(move.isAccepted());
    EXPECT_TRUE(scene->outputRectItems().front()->isInvalid());

    QGraphicsSceneDragDropEvent leave(QEvent::GraphicsSceneDragLeave);
    leave.setMimeData(&mimeData);
    QApplication::sendEvent(scene, &leave);
    EXPECT_FALSE(scene->outputRectItems().front()->isInvalid());

    control::CallRecorder::instance()->clear();
    EXPECT_FALSE(scene->dragInput(aux(), key));
    EXPECT_TRUE(scene->outputRectItems().front()->isInvalid());
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(aux()->getPVWLayers().size(), layers);
}

// A canvas given neither bus opens no window and sends nothing; a window selected on a
// canvas without its AUX screen, or a selection of no window, selects no layer.
TEST_F(DovrinFixture, aCanvasWithoutBusOrAuxScreenActsOnNothing)
{
    AuxGraphicsScene scene;
    scene.setAuxScreen(aux());
    scene.setOutputRect(QRectF(0, 0, 400, 225));
    const QPointF inside(100, 100);
    const std::size_t layers = aux()->getPGMLayers().size() + aux()->getPVWLayers().size();
    auto* recorder = control::CallRecorder::instance();
    recorder->clear();
    uchar key = 0;
    ASSERT_TRUE(enterDrag(&scene, kInput, "0", inside));
    EXPECT_FALSE(scene.dragInput(aux(), key));
    const auto screen = m_device->getScreens().front();
    ASSERT_TRUE(enterDrag(&scene, kPvw, QByteArray::number(screen->getKeyNo()), inside));
    EXPECT_FALSE(scene.dragScreen(aux(), key, Model::AuxLayer::ScreenPVWSource));
    EXPECT_EQ(recorder->size(), 0);
    EXPECT_EQ(aux()->getPGMLayers().size() + aux()->getPVWLayers().size(), layers);

    ASSERT_FALSE(aux()->getPVWLayers().empty());
    const auto layer = aux()->getPVWLayers().front();
    auto* hub = Model::object_brige::instance();
    hub->clearAuxLayerList();
    scene.slot_layerSelected(nullptr, true);
    AuxGraphicsScene bare;
    auto* item = new AuxItemGraphicsItem(layer->getKeyNo(), Model::AuxLayer::PVWScene, Model::AuxLayer::InputSource, 0);
    item->setSize(QSize(100, 50));
    bare.addItem(item);
    QObject::connect(item, &AuxItemGraphicsItem::selected, &bare, &AuxGraphicsScene::slot_layerSelected);
    item->setSelected(true);
    EXPECT_TRUE(hub->selectedAuxLayer(aux()).empty());
}
