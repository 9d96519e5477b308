// One column of the slot resource view on its own: slot names from the model's position
// ranges, connector tags, the foot note as resources come and go, where resources are
// placed, and what a reset column leaves behind.

#include "modelfixture.h"
#include "paneldevice.h"

#include <jastro/slotitem.h>

#include <model/connector.h>
#include <model/objectbrige.h>

#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

using namespace Model::testing;

namespace {

class SlotItemGaps : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        installPanelCatalogues();
    }

    void TearDown() override
    {
        // Columns hand their resources to deferred deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
        ModelFixture::TearDown();
    }
};

} // namespace

// The ranges are tried input, output, expansion; each holds first <= pos < first + count.
TEST_F(SlotItemGaps, SlotNamesFollowTheModelsPositionRanges)
{
    const struct
    {
        quint16 model;
        int pos;
        const char* name;
    } cases[] = {
        {kColumnPanelModel, 0, "Exp"},  {kColumnPanelModel, 1, "Exp"},  {kColumnPanelModel, 2, "In1"},
        {kColumnPanelModel, 5, "In4"},  {kColumnPanelModel, 6, "Out1"}, {kColumnPanelModel, 9, "Out4"},
        {kColumnPanelModel, 10, "invalid slot type."}, {kColumnPanelModel, -1, "invalid slot type."},
        {kRowPanelModel, 3, "In4"},     {kRowPanelModel, 4, "Out1"},    {kRowPanelModel, 7, "Out4"},
        {kRowPanelModel, 8, "invalid slot type."}, // an empty expansion range holds nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slotName(c.model, c.pos).toStdString(), c.name) << c.model << " at " << c.pos;
    }
}

TEST_F(SlotItemGaps, ConnectorTagsByType)
{
    const struct
    {
        int type;
        const char* tag;
    } cases[] = {
        {2, "SL"}, {4, "SL"}, {7, "SL"}, {9, "SL"}, {3, "DL"}, {5, "DL"}, {17, "DL"}, {6, "4K"}, {8, "4K"},
        {0, ""},   {1, ""},   {10, ""},  {16, ""},  {18, ""},  {-1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(connectorTag(c.type).toStdString(), c.tag) << c.type;
    }
}

// The foot note follows the number of resources the column holds: none makes it a VPU,
// nine or more leave no layer count.
TEST_F(SlotItemGaps, FootNoteFollowsTheResourcesAsTheyComeAndGo)
{
    QGraphicsScene scene;
    auto column = std::make_unique<SlotItem>();
    scene.addItem(column.get());
    const char* layers[] = {"Max Layers: 8 MIX",  "Max Layers: 12 MIX", "Max Layers: 20 MIX",
                            "Max Layers: 24 MIX", "Max Layers: 32 MIX", "Max Layers: 36 MIX",
                            "Max Layers: 44 MIX", "Max Layers: 48 MIX", ""};
    for (int n = 1; n <= 9; ++n) {
        column->addResource(1);
        column->update();
        ASSERT_EQ(column->getItems().size(), n);
        EXPECT_EQ(column->typeText(), QStringLiteral("Type: OUTPUT")) << n;
        EXPECT_EQ(column->layersText().toStdString(), layers[n - 1]) << n;
    }

    // The resources leave one by one (as a drag takes them to another column).
    std::vector<std::unique_ptr<ResourcesItem>> taken;
    while (!column->getItems().isEmpty()) {
        ResourcesItem* item = column->getItems().last();
        column->removeItem(item);
        taken.emplace_back(item);
        column->update();
    }
    EXPECT_EQ(column->typeText(), QStringLiteral("Type: VPU"));
    EXPECT_EQ(column->layersText(), QString());

    // One arriving in the empty column makes it an output card again.
    column->bindItem(taken.back().release());
    taken.pop_back();
    column->update();
    EXPECT_EQ(column->typeText(), QStringLiteral("Type: OUTPUT"));
    EXPECT_EQ(column->layersText(), QStringLiteral("Max Layers: 8 MIX"));
    EXPECT_EQ(column->getItems().first()->getParent(), column.get());
}

// A slot with two VPUs shows three resources stacked in its content, 4 px apart.
TEST_F(SlotItemGaps, ResourcesStackInTheContentArea)
{
    auto device = makePanelDevice(kRowPanelModel);
    for (int i = 0; i < 2; ++i)
        device->getSlot(4)->addVPU(device->getSlot(5 + i));
    Model::object_brige::instance()->setActiveDevice(device);

    QGraphicsScene scene;
    auto column = std::make_unique<SlotItem>();
    scene.addItem(column.get());
    column->resize(170, 400);
    column->setSlotPos(4);
    column->layout()->activate();
    column->update();
    const QList<ResourcesItem*> items = column->getItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(column->layersText(), QStringLiteral("Max Layers: 20 MIX"));
    QGraphicsItem* content = column->layout()->itemAt(1)->graphicsItem();
    ASSERT_NE(content, nullptr);
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(content->mapFromScene(items.at(i)->scenePos()), QPointF(8, 8 + 54 * i)) << i;
        EXPECT_EQ(items.at(i)->size(), QSizeF(140, 50)) << i;
        EXPECT_EQ(items.at(i)->scene(), &scene) << i;
        EXPECT_EQ(items.at(i)->parentItem(), nullptr) << "a top-level item of the scene";
    }
}

// Resetting a column hides it, blanks its caption and deletes its resources at once.
TEST_F(SlotItemGaps, AResetColumnKeepsNothing)
{
    auto device = makePanelDevice(kRowPanelModel);
    device->getSlot(4)->getConnector(1)->setType(Model::CT_DP12);
    device->getSlot(4)->addVPU(device->getSlot(5));
    Model::object_brige::instance()->setActiveDevice(device);

    QGraphicsScene scene;
    auto column = std::make_unique<SlotItem>();
    scene.addItem(column.get());
    column->setSlotPos(4);
    ASSERT_EQ(column->captionText(), QStringLiteral("Out1"));
    ASSERT_EQ(column->captionTag(), QStringLiteral("4K"));
    QList<QPointer<ResourcesItem>> resources;
    for (ResourcesItem* item : column->getItems())
        resources << item;
    ASSERT_EQ(resources.size(), 2);

    column->setSlotPos(-1);
    EXPECT_FALSE(column->isVisible());
    EXPECT_EQ(column->getSlotPos(), -1);
    EXPECT_TRUE(column->captionText().isNull());
    EXPECT_TRUE(column->captionTag().isNull());
    EXPECT_TRUE(column->getItems().isEmpty());
    for (const QPointer<ResourcesItem>& item : resources) {
        EXPECT_TRUE(item.isNull()) << "deleted without waiting for the event loop";
    }
    for (QGraphicsItem* left : scene.items()) {
        EXPECT_NE(left->type(), int(ResourcesItem::Type)) << "no resource is left in the scene";
    }
}

// A selected resource is raised above the others and goes back to its own level after.
TEST_F(SlotItemGaps, SelectionRaisesAResourceAndRestoresItsLevel)
{
    QGraphicsScene scene;
    auto column = std::make_unique<SlotItem>();
    scene.addItem(column.get());
    column->addResource(1);
    ResourcesItem* item = column->getItems().first();
    item->setZValue(3);
    item->setSelected(true);
    EXPECT_EQ(item->zValue(), 65535);
    item->setPos(40, 40); // other changes leave the level alone
    EXPECT_EQ(item->zValue(), 65535);
    item->setSelected(false);
    EXPECT_EQ(item->zValue(), 3);
}

// A card that reports no connectors shows its name without a tag and still its resource.
TEST_F(SlotItemGaps, ACardWithoutConnectorsShowsNoTag)
{
    auto device = std::make_shared<Model::Device>(kRowPanelModel);
    device->addSlot(5, Model::Slot::OutputCard, kPanelOutputCard)->setOnline(Model::Slot::Normal);
    Model::object_brige::instance()->setActiveDevice(device);

    QGraphicsScene scene;
    auto column = std::make_unique<SlotItem>();
    scene.addItem(column.get());
    column->setSlotPos(5);
    EXPECT_EQ(column->captionText(), QStringLiteral("Out2"));
    EXPECT_EQ(column->captionTag(), QString());
    EXPECT_EQ(column->getItems().size(), 1);
    EXPECT_EQ(column->typeText(), QStringLiteral("Type: OUTPUT"));
}
