// The slot resource view on a device with three output cards in slots 4, 5 and 6 (their
// connector 1 of types 2, 3 and 6): columns, drop rules, foot notes and teardown.

#include "paneldevice.h"
#include "modelfixture.h"
#include "testoutput.h"

#include <jastro/jastro.h>

#include <model/connector.h>
#include <model/deviceconfigmanager.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/screen.h>

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLabel>
#include <QScrollBar>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Model::testing;

namespace {

// Runs the view on a small device built afresh for each test and checks both what the columns show
// and what a drop does. The cards, VPUs and screens are set up first and build() is called
// afterwards, because the columns take their content from the active device when initResource()
// runs. Drops are played by emitting a resource's own signals, and the outcome is read back as
// resource counts, texts and marks. The message signals stand in for dialogs, so a test can count
// the refusals and answer the questions itself.
class JastroTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        installPanelCatalogues();
        device = std::make_shared<Model::Device>(kRowPanelModel);
        const Model::ConnectorType types[] = {Model::CT_DVI, Model::CT_HDMI14, Model::CT_DP12};
        for (int i = 0; i < 3; ++i) {
            auto slot = device->addSlot(4 + i, Model::Slot::OutputCard, kPanelOutputCard);
            slot->setOnline(Model::Slot::Normal);
            // Only connector 1 differs between the cards, so a column tag that differs from its
            // neighbours can come only from that connector.
            for (int c = 0; c < 4; ++c)
                slot->addConnector()->setType(c == 1 ? types[i] : Model::CT_HDMI14);
        }
        device->addSlot(0, Model::Slot::InputCard, kPanelInputCard);
        // The view is given no device directly; it finds it through this shared object, so a test
        // that swaps the device has to set it here again.
        Model::object_brige::instance()->setActiveDevice(device);
        view.resize(600, 400);
    }

    // A screen with an output on connector 0 of slot `pos`, with or without a layer.
    void useCard(int pos, bool withLayer)
    {
        auto output = Strell::object_container<Model::Output>::create();
        // Slots 4 and 5 give the numbers 16 and 20, so two cards used in the same test get outputs
        // with different numbers.
        output->setKeyNo(uchar(pos * 4));
        output->addConnector(device->getSlot(pos), device->getSlot(pos)->getConnector(0));
        const auto added = device->addOutput(output);
        auto screen = device->addScreen();
        // The screen is given the output that addOutput() returned, not the local container.
        screen->addOutput(added);
        if (withLayer)
            screen->addLayer();
    }

    // Gives the card at `pos` extra VPUs, each a slot of its own. With `count` of them its column
    // starts with count + 1 resources.
    void bindVPUs(int pos, int count)
    {
        for (int i = 0; i < count; ++i) {
            // Each card has a block of eight positions well above the real cards: slot 4 uses 52
            // onwards and slot 5 uses 60 onwards. A count above 8 would run into the next card's
            // block.
            auto vpu = device->addSlot(20 + pos * 8 + i, Model::Slot::Other, kPanelOutputCard);
            device->getSlot(pos)->addVPU(vpu);
        }
    }

    // Call this after the device is complete. VPUs, screens or cards added later do not show until
    // initResource() runs again.
    void build()
    {
        jastro.reset(new Jastro(&view));
        jastro->initResource();
        QApplication::processEvents();
        for (SlotItem* column : jastro->getSlots())
            column->update();
    }

    // Looks a column up by its present slot position, so a column whose position was changed is no
    // longer found under the old one. The result is null when nothing matches, and drag() and
    // count() use it unchecked: pass them only positions that have a column.
    SlotItem* column(int pos)
    {
        for (SlotItem* c : jastro->getSlots())
            if (c->getSlotPos() == pos)
                return c;
        return nullptr;
    }

    // Drags the first resource of column `from` over column `to` and drops it.
    void drag(int from, int to)
    {
        // Column `from` must hold at least one resource, since first() needs a list that is not
        // empty.
        ResourcesItem* item = column(from)->getItems().first();
        item->setPos(column(to)->sceneBoundingRect().center() - QPointF(70, 25));
        // The two signals follow the order of a real drag: `moving` marks the column under the
        // item, then `moveOver` applies the drop rules. Both run to their end before drag()
        // returns, so the counts can be checked at once.
        emit item->moving(item);
        emit item->moveOver(item);
    }

    int count(int pos) { return column(pos)->getItems().size(); }

    std::shared_ptr<Model::Device> device;
    QGraphicsView view;
    // Declared after `view` so that it is destroyed before it: members go in reverse order, and
    // Jastro was given a pointer to the view.
    std::unique_ptr<Jastro> jastro;
};

} // namespace

TEST_F(JastroTest, ColumnsFollowTheOutputCards)
{
    build();
    const QList<SlotItem*> columns = jastro->getSlots();
    ASSERT_EQ(columns.size(), 3);
    // Topmost first: right to left.
    EXPECT_EQ(columns.at(0)->getSlotPos(), 6);
    EXPECT_EQ(columns.at(2)->getSlotPos(), 4);
    EXPECT_GT(columns.at(0)->sceneBoundingRect().left(), columns.at(2)->sceneBoundingRect().left());
    const char* names[] = {"Out1", "Out2", "Out3"};
    // The tags follow connector 1 of each card: DVI gives SL, HDMI 1.4 gives DL and DisplayPort
    // 1.2 gives 4K.
    const char* tags[] = {"SL", "DL", "4K"};
    for (int i = 0; i < 3; ++i) {
        SlotItem* c = column(4 + i);
        EXPECT_EQ(c->captionText(), QString::fromLatin1(names[i]));
        EXPECT_EQ(c->captionTag(), QString::fromLatin1(tags[i]));
        EXPECT_EQ(c->getItems().size(), 1);
        EXPECT_EQ(c->typeText(), QStringLiteral("Type: OUTPUT"));
        EXPECT_EQ(c->layersText(), QStringLiteral("Max Layers: 8 MIX"));
    }
    EXPECT_EQ(slotName(kRowPanelModel, 0), QStringLiteral("In1"));
    // Position 9 is neither an input nor an output of this model, and 10 is a connector type
    // without a tag. The first yields a fixed text, the second an empty string.
    EXPECT_EQ(slotName(kRowPanelModel, 9), QStringLiteral("invalid slot type."));
    EXPECT_EQ(connectorTag(10), QString());

    // A device with fewer cards leaves the surplus columns hidden and empty.
    device->removeSlot(device->getSlot(6));
    // A second initResource() reuses the columns instead of deleting them, so the count stays 3
    // and the rightmost one, first in the list, is the one hidden.
    jastro->initResource();
    EXPECT_EQ(jastro->getSlots().size(), 3);
    EXPECT_FALSE(jastro->getSlots().at(0)->isVisible());
    EXPECT_TRUE(jastro->getSlots().at(0)->getItems().isEmpty());
}

TEST_F(JastroTest, ResourcesFollowTheVPUs)
{
    bindVPUs(4, 2);
    // A card that is itself a VPU offers no resource and no layer line, while slot 4 with two
    // bound VPUs has 1 + 2 = 3 resources.
    device->getSlot(5)->setVPU(true);
    build();
    EXPECT_EQ(count(4), 3);
    EXPECT_EQ(column(4)->layersText(), QStringLiteral("Max Layers: 20 MIX"));
    EXPECT_EQ(count(5), 0);
    EXPECT_EQ(column(5)->typeText(), QStringLiteral("Type: VPU"));
    EXPECT_EQ(column(5)->layersText(), QString());
}

namespace {

// One drop from column 4 onto column 5: the state of both cards before it, the answers to give,
// and the result expected.
struct DropCase
{
    const char* name;
    int sourceVPUs;          // resources in the source column: VPUs + 1
    int sourceUse;           // 0 no screen, 1 a screen without layers, 2 a screen with layers
    bool targetUsedByLayers;
    bool targetIsVPU;
    QList<bool> answers;     // given in order to the questions asked
    bool refused;            // the refusal text is shown
    int questions;
    bool moved;
};

} // namespace

TEST_F(JastroTest, DropRules)
{
    // The refusal concerns a source card that feeds a screen and would give away its only
    // resource; it comes before any question. Otherwise each side that feeds layers costs one
    // question, and a single "no" stops the move. With layers on both sides and the answers yes,
    // yes, column 4 goes from 2 resources to 1 and column 5 from 1 to 2.
    const DropCase cases[] = {
        {"only resource of a used card", 0, 1, false, false, {}, true, 0, false},
        {"only resource of a card with layers", 0, 2, false, false, {}, true, 0, false},
        {"one of two, source with layers, no", 1, 2, false, false, {false}, false, 1, false},
        {"one of two, source with layers, yes", 1, 2, false, false, {true}, false, 1, true},
        {"target with layers, yes", 0, 0, true, false, {true}, false, 1, true},
        {"both with layers, second no", 1, 2, true, false, {true, false}, false, 2, false},
        {"both with layers, yes twice", 1, 2, true, false, {true, true}, false, 2, true},
        {"onto a VPU card", 0, 0, false, true, {}, false, 0, true},
        {"source feeds a screen without layers", 1, 1, false, false, {}, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is set up again for each case, on top of the run the test framework already
        // made, so that screens and VPUs of one case do not reach the next.
        SetUp();
        bindVPUs(4, c.sourceVPUs);
        if (c.sourceUse)
            useCard(4, c.sourceUse == 2);
        if (c.targetUsedByLayers)
            useCard(5, true);
        if (c.targetIsVPU)
            device->getSlot(5)->setVPU(true);
        build();
        QStringList shown;
        QObject::connect(jastro.get(), &Jastro::signal_showMessage, [&shown](QString text) { shown << text; });
        int asked = 0;
        QList<bool> answers = c.answers;
        // The answer travels back as the return value of the signal, which works only if the slot
        // runs inside the emit; hence the direct connection. A question beyond the listed answers
        // gets "no", and the count below shows it.
        QObject::connect(
            jastro.get(), &Jastro::signal_askMessage, jastro.get(),
            [&](QString) {
                ++asked;
                return answers.isEmpty() ? false : answers.takeFirst();
            },
            Qt::DirectConnection);
        const int before4 = count(4);
        const int before5 = count(5);
        drag(4, 5);
        EXPECT_EQ(shown.size(), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(shown.first(), QStringLiteral("Out card has been used for SCREEN , can not be VPU."));
        }
        EXPECT_EQ(asked, c.questions);
        EXPECT_EQ(count(4), c.moved ? before4 - 1 : before4);
        EXPECT_EQ(count(5), c.moved ? before5 + 1 : before5);
        // The mark set while dragging has to be gone after every outcome, refused and declined
        // drops included.
        for (SlotItem* column : jastro->getSlots()) {
            EXPECT_FALSE(column->isMarked());
        }
        // Receiving a resource turns a VPU card back into an output card, so its column goes from
        // 0 resources to 1 and changes its type line.
        if (c.targetIsVPU && c.moved) {
            EXPECT_EQ(column(5)->typeText(), QStringLiteral("Type: OUTPUT"));
        }
        // Jastro goes first: its connections hold references to the locals of this pass, and they
        // end with it.
        jastro.reset();
        TearDown();
    }
}

TEST_F(JastroTest, DropsNowhereOrOnHiddenColumnsChangeNothing)
{
    bindVPUs(4, 1);
    build();
    ResourcesItem* item = column(4)->getItems().first();
    item->setPos(5000, 5000);
    emit item->moveOver(item);
    EXPECT_EQ(count(4), 2);
    // A column hidden by the last rebuild keeps its old place but takes no drop.
    SlotItem* right = column(6);
    const QRectF old = right->sceneBoundingRect();
    right->setSlotPos(-1);
    item->setPos(old.center() - QPointF(70, 25));
    emit item->moveOver(item);
    EXPECT_EQ(count(4), 2);
}

// A resource dropped back on its own column stays where it was: nothing is refused, asked
// or moved, whatever the card feeds.
TEST_F(JastroTest, ADropOnItsOwnColumnChangesNothing)
{
    // Dropped on column 5 instead, the first case would be refused and the second would ask a
    // question, so silence here comes from the column being its own.
    const struct
    {
        const char* name;
        int vpus;
        bool withLayer;
    } cases[] = {{"only resource of a used card", 0, false}, {"one of two, card with layers", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        bindVPUs(4, c.vpus);
        useCard(4, c.withLayer);
        build();
        int told = 0;
        QObject::connect(jastro.get(), &Jastro::signal_showMessage, [&told](QString) { ++told; });
        QObject::connect(
            jastro.get(), &Jastro::signal_askMessage, jastro.get(),
            [&told](QString) {
                ++told;
                return true;
            },
            Qt::DirectConnection);
        const QList<ResourcesItem*> before = column(4)->getItems();
        drag(4, 4);
        EXPECT_EQ(told, 0);
        // Compares the item pointers and their order, so removing the resource and adding a new
        // one would fail even though the count is the same.
        EXPECT_EQ(column(4)->getItems(), before);
        jastro.reset();
        TearDown();
    }
}

// A screen can still list an output that has since gone; the drop rules pass over it.
TEST_F(JastroTest, AScreensGoneOutputIsPassedOver)
{
    auto screen = device->addScreen();
    {
        const auto gone = Strell::object_container<Model::Output>::create();
        // The screen keeps only a reference, and the output dies with `gone` at the end of this
        // block. The two checks below make sure that the list still has the entry and that it
        // leads to nothing.
        screen->addOutput(gone.ref());
    }
    ASSERT_EQ(screen->getOutputs().size(), 1);
    ASSERT_EQ(screen->getOutputs().first().data(), nullptr);
    build();
    drag(4, 5);
    // The card counts as unused, so even its only resource may leave: 1 becomes 0 here and 1
    // becomes 2 on the target.
    EXPECT_EQ(count(4), 0);
    EXPECT_EQ(count(5), 2);
}

// Without a device every column is hidden and empty.
TEST_F(JastroTest, NoDeviceHidesEveryColumn)
{
    bindVPUs(4, 1);
    build();
    ASSERT_EQ(jastro->getSlots().size(), 3);
    // Only the active device is cleared; the fixture still owns the old one, so the columns must
    // empty because of the lookup and not because the slots died.
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    jastro->initResource();
    for (SlotItem* c : jastro->getSlots()) {
        EXPECT_FALSE(c->isVisible()) << c->getSlotPos();
        EXPECT_TRUE(c->getItems().isEmpty()) << c->getSlotPos();
    }
}

TEST_F(JastroTest, ANinthResourceIsRefused)
{
    bindVPUs(4, 1);
    // Seven VPUs and the card's own resource make the full eight. No screen is in use, so neither
    // a question nor a refusal over screens can be what stops the drop.
    bindVPUs(5, 7);
    build();
    ASSERT_EQ(count(5), 8);
    drag(4, 5);
    EXPECT_EQ(count(5), 8);
    EXPECT_EQ(count(4), 2);
    EXPECT_EQ(column(5)->layersText(), QStringLiteral("Max Layers: 48 MIX"));
}

TEST_F(JastroTest, ClickWithoutMoveEmitsNothing)
{
    build();
    ResourcesItem* item = column(4)->getItems().first();
    QSignalSpy moving(item, &ResourcesItem::moving);
    QSignalSpy moveOver(item, &ResourcesItem::moveOver);
    QGraphicsScene* scene = jastro->scene();
    const QPointF at = item->sceneBoundingRect().center();
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setScenePos(at);
    press.setButton(Qt::LeftButton);
    // The events go straight to the item, without the scene's own search for what lies under the
    // mouse.
    scene->sendEvent(item, &press);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setScenePos(at);
    release.setButton(Qt::LeftButton);
    scene->sendEvent(item, &release);
    EXPECT_EQ(moving.count(), 0);
    EXPECT_EQ(moveOver.count(), 0);
    EXPECT_EQ(item->zValue(), 65535); // selected: raised
    // Deselecting lowers the item again and lets the second press start from the same state as the
    // first.
    item->setSelected(false);
    EXPECT_EQ(item->zValue(), 0);

    scene->sendEvent(item, &press);
    item->moveBy(30, 0);
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setScenePos(at + QPointF(30, 0));
    // A move event reports the held button through buttons(), not button(), so this one is set
    // differently from the press and the release.
    move.setButtons(Qt::LeftButton);
    scene->sendEvent(item, &move);
    scene->sendEvent(item, &release);
    EXPECT_EQ(moving.count(), 1);
    EXPECT_EQ(moveOver.count(), 1);
}

TEST_F(JastroTest, DestructionWithResourcesIsClean)
{
    bindVPUs(4, 2);
    build();
    QPointer<ResourcesItem> resource = column(4)->getItems().first();
    QPointer<QGraphicsScene> scene = jastro->scene();
    jastro.reset();
    EXPECT_EQ(view.scene(), nullptr);
    // Objects given to deleteLater() die only when this event is delivered, and no event loop runs
    // here to do it. The QPointer then turns null by itself, so the check does not touch freed
    // memory.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(resource.isNull());
}

// Three columns fit a 600-wide view: no scroll bar, and a two-digit layer line is not cut
// at the column's edge.
TEST_F(JastroTest, ColumnsFitTheViewAndTheirText)
{
    bindVPUs(4, 2);
    view.show();
    build();
    view.resize(620, 400); // the scene follows the view
    QApplication::processEvents();
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());
    SlotItem* wide = column(4);
    ASSERT_EQ(wide->layersText(), QStringLiteral("Max Layers: 20 MIX"));
    bool found = false;
    for (QGraphicsItem* child : wide->childItems()) {
        // The labels sit two levels below the column, each wrapped in a proxy; dynamic_cast is
        // needed because a plain QGraphicsItem is not a QObject.
        for (QGraphicsItem* item : child->childItems()) {
            auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item);
            auto* label = proxy ? qobject_cast<QLabel*>(proxy->widget()) : nullptr;
            if (!label || label->text() != wide->layersText())
                continue;
            found = true;
            // Applies the style sheet's font first; otherwise the text could be measured in a
            // different font from the one drawn.
            label->ensurePolished();
            EXPECT_GE(proxy->size().width(), label->fontMetrics().horizontalAdvance(label->text()));
            EXPECT_LE(proxy->sceneBoundingRect().right(), wide->sceneBoundingRect().right());
        }
    }
    // Without this the test would pass when no label matched and nothing was measured.
    EXPECT_TRUE(found);
}

// The view keeps handling its own events under the filter: resized, it lays out its
// viewport again, and the scene takes the new inside size.
TEST_F(JastroTest, TheViewStillHandlesItsOwnResize)
{
    view.show();
    build();
    for (const QSize size : {QSize(700, 450), QSize(520, 380)}) {
        view.resize(size);
        QApplication::processEvents();
        // The maximum viewport size is the one without scroll bars, so equality also shows that no
        // bar takes up room.
        EXPECT_EQ(view.viewport()->size(), view.maximumViewportSize()) << size.width();
        EXPECT_EQ(jastro->scene()->sceneRect().size().toSize(), view.maximumViewportSize()) << size.width();
    }
    view.grab().save(tiventest::testOutputFile(QStringLiteral("jastro"), QStringLiteral("resized.png")));
}

TEST_F(JastroTest, PictureDuringADrag)
{
    bindVPUs(4, 1);
    build();
    ResourcesItem* item = column(4)->getItems().first();
    item->setSelected(true);
    item->setPos(column(5)->sceneBoundingRect().center() - QPointF(70, 25));
    // Only `moving` is emitted, so the drag stays open: the target is marked and no drop rule
    // runs.
    emit item->moving(item);
    EXPECT_TRUE(column(5)->isMarked());
    EXPECT_FALSE(column(4)->isMarked());
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    jastro->scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(view.size())), jastro->scene()->sceneRect());
    painter.end();
    image.save(tiventest::testOutputFile(QStringLiteral("jastro"), QStringLiteral("resources.png")));
}

// The demo device: two output cards, both feeding screens with layers.
TEST_F(JastroTest, AColumnShowsTheSlotAtItsPositionAndNoContentWithNoDevice)
{
    // A column works without Jastro or a scene, since setSlotPos() looks the slot up in the active
    // device itself. It also accepts an input position such as 0.
    SlotItem first;
    first.setSlotPos(0);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.getItems().size(), 1) << "the first slot's one resource";
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    SlotItem item;
    item.setSlotPos(4);
    EXPECT_EQ(item.getSlotPos(), 4);
    EXPECT_TRUE(item.getItems().isEmpty());
}

// An output position the device has no card in shows its name and holds no resource.
TEST_F(JastroTest, AColumnAtAnEmptyOutputPositionShowsOnlyItsName)
{
    ASSERT_FALSE(device->getSlot(7));
    SlotItem item;
    item.setSlotPos(7);
    // The name comes from the position alone: outputs start at slot 4, so slot 7 is the fourth.
    // The tag needs a card's connector and stays empty.
    EXPECT_EQ(item.captionText(), QStringLiteral("Out4"));
    EXPECT_EQ(item.captionTag(), QString());
    EXPECT_TRUE(item.getItems().isEmpty());
}

// A model the catalogue does not know has no slot names.
TEST_F(JastroTest, AnUnknownModelNamesNoSlot)
{
    // Guards the premise: should a catalogue ever list this number, the test stops here instead of
    // failing on the name.
    ASSERT_EQ(Model::DeviceConfigManager::instance()->findDeviceConfigByID(0xfffe), nullptr);
    EXPECT_EQ(slotName(0xfffe, 0), QStringLiteral("invalid slot type."));
}

TEST_F(JastroTest, DemoDeviceColumns)
{
    installDemoCatalogues();
    device = makeDemoDevice();
    // The new device must be made active before build(), or the columns would still follow the
    // fixture's three cards.
    Model::object_brige::instance()->setActiveDevice(device);
    build();
    const QList<SlotItem*> columns = jastro->getSlots();
    ASSERT_EQ(columns.size(), 2);
    EXPECT_EQ(columns.at(1)->captionText(), QStringLiteral("Out1"));
    EXPECT_EQ(columns.at(0)->captionText(), QStringLiteral("Out2"));
    EXPECT_EQ(columns.at(0)->getItems().size(), 1);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    jastro->scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(view.size())), jastro->scene()->sceneRect());
    painter.end();
    image.save(tiventest::testOutputFile(QStringLiteral("jastro"), QStringLiteral("demo.png")));
}
