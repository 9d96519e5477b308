// The new-screen dialog on the demo device: placing outputs, re-flowing the grid,
// confirming and cancelling.
#include "destinationfixture.h"

#include "createscreenwidget.h"
#include "fenwaldwidget.h"

#include <control/callrecorder.h>
#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <zelkvesa/dmtmanager.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QLineEdit>
#include <QMetaObject>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>

namespace ZW = Zelk::Widgets;
using Destination::Internal::CreateScreenWidget;

namespace {

// Online outputs of a type, free of screens, grouped by their first connector's type.
std::map<int, std::vector<Model::Output*>> freeOutputsByConnector(const std::shared_ptr<Model::Device>& device, int type)
{
    std::map<int, std::vector<Model::Output*>> groups;
    for (const auto& o : device->getOutputs()) {
        Model::Output* out = o.get();
        if (!out || !out->getIsOnline() || int(out->getOutputType()) != type || out->getConnectors().isEmpty())
            continue;
        groups[int(out->getConnectors().first()->getType())].push_back(out);
    }
    return groups;
}

std::vector<Model::Output*> largestGroup(const std::map<int, std::vector<Model::Output*>>& groups)
{
    std::vector<Model::Output*> best;
    for (const auto& g : groups)
        if (g.second.size() > best.size())
            best = g.second;
    return best;
}

} // namespace

class NewScreenFixture : public DestinationFixture
{
protected:
    void SetUp() override
    {
        DestinationFixture::SetUp();
        for (const auto& s : m_device->getScreens())
            m_device->removeScreen(s);
        for (const auto& s : m_device->getAuxScreens())
            m_device->removeAuxScreen(s);
        enterScreenMode();
        QMetaObject::invokeMethod(centre(), "slot_addClicked", Q_ARG(bool, true));
        m_dialog = centre()->createDialog();
        ASSERT_NE(m_dialog, nullptr);
        ASSERT_TRUE(m_dialog->isVisible());
        m_outputs = largestGroup(freeOutputsByConnector(m_device, 0));
        ZW::testing::clearRecordedBoxes();
        ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Ok); });
    }
    void TearDown() override
    {
        control::CallRecorder::instance()->resetHandler();
        DestinationFixture::TearDown();
    }

    CreateScreenWidget* m_dialog = nullptr;
    std::vector<Model::Output*> m_outputs;
};

TEST_F(NewScreenFixture, confirmCreatesTheScreenWithItsOutputsAndZOrdersOnlyForPlacedOnes)
{
    ASSERT_GE(m_outputs.size(), 2u);
    m_dialog->setGrid(1, 2);
    m_dialog->nameEdit()->setText(QStringLiteral("Wall"));
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[0]->getName(), 0, 0));
    // Dropped and taken away again: it leaves the screen and gets no z-order.
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[1]->getName(), 0, 1));
    m_dialog->removePlacedOutput(Model::weak_ROutput(m_device->findOutput(m_outputs[1]->getName())));
    control::CallRecorder::instance()->clear();
    m_dialog->accept();

    const auto screen = m_device->findScreen(QStringLiteral("Wall"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getGrid(), qMakePair(1, 2));
    ASSERT_EQ(screen->getOutputs().size(), 1);
    EXPECT_EQ(screen->getOutputs().first().get(), m_outputs[0]);
    EXPECT_FALSE(m_dialog->isVisible());
    auto* hub = Model::object_brige::instance();
    EXPECT_EQ(hub->activeScreen(), screen);
    int zWrites = 0;
    for (const auto& call : control::CallRecorder::instance()->calls(control::Api::Update))
        if (call.object.identity.contains(m_outputs[1]->getName()) && call.hasKey(28))
            ++zWrites;
    EXPECT_EQ(zWrites, 0);
}

TEST_F(NewScreenFixture, placementRefusesMismatchedConnectorsUsedOutputsAndCellsOutsideTheGrid)
{
    ASSERT_GE(m_outputs.size(), 2u);
    m_dialog->setGrid(2, 2);
    EXPECT_FALSE(m_dialog->canPlace(QStringLiteral("no such output"), 0, 0));
    EXPECT_FALSE(m_dialog->canPlace(m_outputs[0]->getName(), 2, 0));
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[0]->getName(), 0, 0));
    EXPECT_FALSE(m_dialog->canPlace(m_outputs[0]->getName(), 0, 1));

    // A later output without a connector counts as a mismatch.
    Model::Output* bare = m_outputs[1];
    const auto kept = bare->getSlotConnectors();
    bare->clearConnectors();
    EXPECT_FALSE(m_dialog->canPlace(bare->getName(), 0, 1));
    for (const auto& c : kept)
        bare->addConnector(c.first, c.second);
    EXPECT_TRUE(m_dialog->canPlace(bare->getName(), 0, 1));

    // Another connector type is refused.
    const auto groups = freeOutputsByConnector(m_device, 0);
    for (const auto& g : groups)
        if (!g.second.empty() && g.second.front()->getConnectors().first()->getType()
                                     != m_outputs[0]->getConnectors().first()->getType())
            EXPECT_FALSE(m_dialog->canPlace(g.second.front()->getName(), 0, 1));
}

TEST_F(NewScreenFixture, hoverWritesNoTimingTheDropMatchesItAndAReplaceKeepsTheZOrder)
{
    ASSERT_GE(m_outputs.size(), 3u);
    m_dialog->setGrid(1, 2);
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[0]->getName(), 0, 0));
    auto other = m_outputs[0]->getFrameTiming();
    other.refreshRate += 1.0f;
    m_outputs[1]->setFrameTiming(other);
    control::CallRecorder::instance()->clear();
    EXPECT_TRUE(m_dialog->canPlace(m_outputs[1]->getName(), 0, 1));
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[1]->getName(), 0, 1));
    EXPECT_EQ(m_outputs[1]->getFrameTiming(), m_outputs[0]->getFrameTiming());
    const int z = m_dialog->touchedOutputs().back().zOrder;
    // Dropping on the occupied cell replaces the occupant with its z-order.
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[2]->getName(), 0, 1));
    ASSERT_EQ(m_dialog->placedOutputs().size(), 2u);
    EXPECT_EQ(m_dialog->placedOutputs().back().output.get(), m_outputs[2]);
    EXPECT_EQ(m_dialog->touchedOutputs().back().zOrder, z);
}

TEST_F(NewScreenFixture, shrinkingTheGridDropsTheHighestKeysAndReflowsTheRest)
{
    ASSERT_GE(m_outputs.size(), 4u);
    m_dialog->setGrid(2, 2);
    ASSERT_EQ(m_dialog->rows() * m_dialog->columns(), 4);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(m_dialog->placeOutput(m_outputs[i]->getName(), i / 2, i % 2));
    std::vector<Model::Output*> byKey(m_outputs.begin(), m_outputs.begin() + 4);
    std::sort(byKey.begin(), byKey.end(), [](auto* a, auto* b) { return a->getKeyNo() < b->getKeyNo(); });
    m_dialog->setGrid(2, 1);
    const auto& placed = m_dialog->placedOutputs();
    ASSERT_EQ(placed.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(placed[k].output.get(), byKey[k]);
        EXPECT_EQ(placed[k].row, k);
        EXPECT_EQ(placed[k].column, 0);
        EXPECT_EQ(m_dialog->touchedOutputs()[k].zOrder, k);
    }
}

TEST_F(NewScreenFixture, anIncompleteAuxGridIsRefusedAndADuplicateNameAfterwardsToo)
{
    m_device->deviceConfig().auxScreenSupported = true;
    m_dialog->setScreenType(1);
    ASSERT_EQ(m_dialog->screenType(), 1);
    m_dialog->accept();
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes()[0].text,
              "Incomplete aux screen is not allowed to be created, please complete splicing");
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_TRUE(m_dialog->isEnabled());
    EXPECT_TRUE(m_device->getAuxScreens().empty());

    // Confirm checks the name again after a refusal.
    m_dialog->setScreenType(0);
    m_device->addScreen()->setName(QStringLiteral("Taken"));
    m_dialog->nameEdit()->setText(QStringLiteral("Taken"));
    m_dialog->accept();
    EXPECT_EQ(m_device->getScreens().size(), 1u);
    EXPECT_TRUE(m_dialog->isVisible());
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 2);
    EXPECT_EQ(ZW::testing::recordedBoxes()[1].text, "the modify screen name [Taken] is existed,please reset");

    m_dialog->nameEdit()->setText(QStringLiteral("Fresh"));
    m_dialog->accept();
    EXPECT_NE(m_device->findScreen(QStringLiteral("Fresh")), nullptr);
    EXPECT_FALSE(m_dialog->isVisible());
}

TEST_F(NewScreenFixture, aFailedStepAfterCreationRemovesTheHalfBuiltScreenWithOneBox)
{
    ASSERT_GE(m_outputs.size(), 1u);
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[0]->getName(), 0, 0));
    m_dialog->nameEdit()->setText(QStringLiteral("Broken"));
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString& error) {
        for (const auto& r : records)
            if (r.api == control::Api::Update && r.object.className == QStringLiteral("Model::Screen") && r.hasKey(0)) {
                error = QStringLiteral("refused");
                return false;
            }
        return true;
    });
    m_dialog->accept();
    EXPECT_EQ(m_device->findScreen(QStringLiteral("Broken")), nullptr);
    EXPECT_TRUE(m_device->getScreens().empty());
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes()[0].text, "Fail to add screen.");
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(NewScreenFixture, cancelRestoresTheFirstConnectorsDefaultTimingOfADroppedOutput)
{
    ASSERT_GE(m_outputs.size(), 1u);
    Model::Output* out = m_outputs[0];
    Model::s_ConnectorInfo info;
    Zelk::VESA::s_DMTSchemaData expected;
    if (!Model::ConnectorConfig::instance()->findConnectorInfo(0, out->getConnectors().first()->getType(), info)
        || !Zelk::VESA::DMTManager::instance()->GetDMTData(info.frameSize, info.refreshRate, expected))
        GTEST_SKIP() << "no default timing for the connector";
    // A second connector of the same kind must not double the looked-up size or rate.
    out->addConnector(out->getSlotConnectors().first().first, out->getConnectors().first());
    ASSERT_TRUE(m_dialog->placeOutput(out->getName(), 0, 0));
    auto changed = expected;
    changed.refreshRate += 7.0f;
    out->setFrameTiming(changed);
    m_dialog->reject();
    EXPECT_EQ(out->getFrameTiming(), expected);
    EXPECT_FALSE(m_dialog->isVisible());
}
