// The device controller's model questions (what exists on the device, which kind a sub-card
// is, the source test), its reads without a device, and the consistency pass over copies
// that something else still holds after they were removed.

#include "refreshfixture.h"

#include <messagecapture.h>

#include <tarvik/devicecontroler.h>

#include <control/testing/script.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/input.h>
#include <model/mvr.h>
#include <model/mvritem.h>
#include <model/output.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using control::Api;
using control::testing::Match;
using control::testing::Script;
using Model::testing::MessageCapture;
using Tarvik::DeviceControler;
using tarviktest::ControlFixture;
using tarviktest::countCalls;
using tarviktest::RefreshFixture;

// Only the device's own objects exist on it: one made alike but never added does not.
TEST_F(ControlFixture, objectsExistOnlyWhenTheyAreTheDevicesOwn)
{
    DeviceControler c(device);
    const auto input = device->findInput(0);
    const auto output = device->findOutput(0);
    ASSERT_TRUE(input && output);
    const auto strayInput = Strell::object_container<Input>::create();
    strayInput->setName(input->getName());
    const auto strayOutput = Strell::object_container<Output>::create();
    strayOutput->setName(output->getName());

    EXPECT_TRUE(c.isInputExist(input.data()));
    EXPECT_FALSE(c.isInputExist(strayInput.get()));
    EXPECT_FALSE(c.isInputExist(static_cast<Input*>(nullptr)));
    EXPECT_TRUE(c.isOutputExist(output.data()));
    EXPECT_FALSE(c.isOutputExist(strayOutput.get()));
    EXPECT_FALSE(c.isOutputExist(static_cast<Output*>(nullptr)));

    EXPECT_TRUE(c.isOutputExist(output->getName()));
    EXPECT_FALSE(c.isOutputExist(output->getName() + QStringLiteral("x")));
    EXPECT_TRUE(c.isScreenExist(screen->getName(), ScreenBase::NormalScreen));
    EXPECT_FALSE(c.isScreenExist(QStringLiteral("No such screen"), ScreenBase::NormalScreen));
    EXPECT_FALSE(c.isScreenExist(std::make_shared<Screen>()));
    EXPECT_FALSE(c.isScreenExist(std::shared_ptr<Screen>()));
}

// Each catalogue names its own card kind; an id in none of them is no card.
TEST_F(ControlFixture, subCardKindFollowsTheCatalogueThatListsIt)
{
    auto* catalogue = ConnectorConfig::instance();
    const struct
    {
        ConnectorConfig::SubCardKind kind;
        unsigned short id;
        Slot::Type type;
    } cases[] = {{ConnectorConfig::InputSubCards, 0x611, Slot::InputCard},
                 {ConnectorConfig::OutputSubCards, 0x612, Slot::OutputCard},
                 {ConnectorConfig::AuxSubCards, 0x613, Slot::AuxOutputCard},
                 {ConnectorConfig::ExpansionSubCards, 0x614, Slot::Expansion}};
    for (const auto& k : cases)
        catalogue->registerSubCard(k.kind, {k.id, true});
    for (const auto& k : cases)
        EXPECT_EQ(DeviceControler::getSubcardType(k.id), k.type) << k.id;
    EXPECT_EQ(DeviceControler::getSubcardType(0x615), Slot::None);
}

// The source test is one query of the device: accepted is true, refused is false.
TEST_F(ControlFixture, theSourceTestAnswersAsTheDeviceDid)
{
    DeviceControler c(device);
    ASSERT_TRUE(c.getSourceTestResult());
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls().front().api, Api::Query);
    EXPECT_TRUE(calls().front().hasKey(Device::SourceTestQuery));

    Script script;
    script.when(Match().api(Api::Query).hasKey(Device::SourceTestQuery)).refuse("no signal");
    MessageCapture log;
    EXPECT_FALSE(c.getSourceTestResult());
    EXPECT_EQ(log.count(QtCriticalMsg, QStringLiteral("no signal")), 1);
}

// Without a device every read fails at once and nothing is asked.
TEST_F(ControlFixture, readsWithoutADeviceFailAndAskNothing)
{
    DeviceControler none(nullptr);
    const std::vector<std::pair<const char*, std::function<bool()>>> reads = {
        {"genlock", [&] { return none.readDeviceGenlockInfo(); }},
        {"powers", [&] { return none.readDevicePowerInfo(); }},
        {"connectors", [&] { return none.readDeviceConnectorInfo({device->getSlot(0)->getConnectors().first()}); }},
        {"interfaces", [&] { return none.readDeviceInterfaceInfo(); }},
        {"input connectors", [&] { return none.readInputConnectorInfo({device->findInput(0)}); }},
        {"inputs", [&] { return none.readAllInput(); }},
        {"outputs", [&] { return none.readAllOutput(); }},
        {"refresh", [&] { return none.refreshModelInfo(); }},
    };
    for (const auto& read : reads) {
        clearCalls();
        EXPECT_FALSE(read.second()) << read.first;
        EXPECT_TRUE(calls().empty()) << read.first;
    }
}

// A copy removed by the pass stays removed even while a page still holds it: it is neither
// removed a second time nor checked.
TEST_F(RefreshFixture, theConsistencyPassRemovesEachCopyOnceWhileItIsStillHeld)
{
    const auto first = device->findInput(1);
    const auto second = device->findInput(2);
    const auto third = device->findInput(3);
    const auto firstOut = device->findOutput(6);
    const auto secondOut = device->findOutput(7);
    ASSERT_TRUE(first && second && third && firstOut && secondOut);
    second->setKeyNo(1);
    third->setKeyNo(1);
    secondOut->setKeyNo(6);
    const auto heldSecond = second.lock();
    const auto heldThird = third.lock();
    const auto heldOut = secondOut.lock();
    ASSERT_TRUE(refresh());
    EXPECT_TRUE(device->getInputs().contains(first));
    EXPECT_FALSE(device->getInputs().contains(second));
    EXPECT_FALSE(device->getInputs().contains(third));
    EXPECT_FALSE(device->getOutputs().contains(secondOut));
    EXPECT_EQ(removals(QStringLiteral("Model::Input")), 2);
    EXPECT_EQ(removals(QStringLiteral("Model::Output")), 1);
    EXPECT_EQ(logged(QtCriticalMsg, QStringLiteral("remove same input:")), 2);
    EXPECT_EQ(logged(QtCriticalMsg, QStringLiteral("remove same output:")), 1);
    EXPECT_EQ(logged(QtDebugMsg, QStringLiteral("check input: 1 ")), 1);
    EXPECT_EQ(logged(QtDebugMsg, QStringLiteral("check output: 6 ")), 1);
}

// Renames need an input and a device: without either nothing is relabelled.
TEST_F(ControlFixture, auxRelabelsNeedAnInputAndADevice)
{
    const auto input = device->findInput(3);
    EXPECT_FALSE(DeviceControler(device).updateAuxInputName(weak_RInput()));
    EXPECT_FALSE(DeviceControler(nullptr).updateAuxInputName(input));
    EXPECT_FALSE(DeviceControler(nullptr).updateAuxScreenName(std::weak_ptr<ScreenBase>(screen)));
    EXPECT_TRUE(calls().empty());
}

// A screen made smaller than its multiviewer window pulls the window in, and the update is
// reported done.
TEST_F(ControlFixture, aShrunkScreenClampsItsMultiviewerWindow)
{
    std::shared_ptr<MVRItem> pgm;
    for (const auto& item : device->getMVR1()->getItems())
        if (item->getType() == MVRItem::PGMWindow)
            pgm = item;
    ASSERT_TRUE(pgm);
    pgm->setWindowRect(QRect(0, 0, 1920, 1080));
    screen->setScreenMosaicRect(QRect(0, 0, 1280, 720));
    clearCalls();
    EXPECT_TRUE(DeviceControler(device).updateMvrScreenAoi(std::weak_ptr<ScreenBase>(screen)));
    EXPECT_EQ(pgm->getWindowRect(), QRect(0, 0, 1280, 720));
    EXPECT_EQ(countCalls(Api::Update, QStringLiteral("Model::MVRItem")), 1);
}

// Free outputs are searched among the online ones in key order, by the kind asked for.
TEST_F(ControlFixture, freeOutputsAreOnlineOnesInKeyOrder)
{
    DeviceControler c(device);
    const auto six = device->findOutput(6);
    const auto seven = device->findOutput(7);
    const auto aux = device->findOutput(Model::testing::kDemoAuxOutputKey);
    ASSERT_TRUE(six && seven && aux);
    EXPECT_FALSE(c.findOutputfirstNoBusy(true)); // the AUX output is on the AUX screen
    device->getAuxScreens().front()->removeOutput(aux);
    EXPECT_EQ(c.findOutputfirstNoBusy(true), aux);

    six->setKeyNo(20); // now after output 7 in key order, though first in the device
    EXPECT_EQ(c.findOutputfirstNoBusy(false), seven);
    EXPECT_EQ(c.findOutputCompare(six), seven);
    const auto free = c.findOutputsNoBusy(six);
    ASSERT_EQ(free.size(), 3);
    EXPECT_EQ(free[0], seven);
    EXPECT_EQ(free[1], aux);
    EXPECT_EQ(free[2], six);

    six->getSlot()->setOnline(Slot::Offline);
    EXPECT_FALSE(c.findOutputfirstNoBusy(false));
    EXPECT_EQ(c.findOutputCompare(six), aux); // alike by connector, whatever its kind
    EXPECT_EQ(c.findOutputsNoBusy(six), QList<weak_ROutput>{aux});
}

// Complete screens count, and every AUX screen.
TEST_F(ControlFixture, validScreensAreTheCompleteOnesAndEveryAuxScreen)
{
    DeviceControler c(device);
    EXPECT_EQ(c.getValidScreenCount(), 3);
    emptyScreen(1, 2)->addOutput(device->findOutput(6)); // one of two cells
    EXPECT_EQ(c.getValidScreenCount(), 3);
    device->addAuxScreen();
    EXPECT_EQ(c.getValidScreenCount(), 4);
}

// Every output is read back in full; a model the configuration does not describe is not
// checked at all.
TEST_F(ControlFixture, outputsAreReadBackAndAnUndescribedModelIsNotChecked)
{
    DeviceControler c(device);
    EXPECT_TRUE(c.readAllOutput());
    EXPECT_EQ(countCalls(Api::Query, QStringLiteral("Model::Output")), device->getOutputs().size());

    device->findInput(2)->setKeyNo(1);
    device->setModelID(0xfffe);
    clearCalls();
    EXPECT_FALSE(c.refreshModelInfo());
    EXPECT_EQ(device->getInputs().size(), 8);
    EXPECT_TRUE(calls().empty());
}

// A relabel the device refuses stops there and is reported.
TEST_F(ControlFixture, aRefusedAuxRelabelIsReportedFailed)
{
    const auto input = device->findInput(3);
    input->setName(QStringLiteral("Camera"));
    Script script;
    script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::AuxLayer"))).refuse("no");
    EXPECT_FALSE(DeviceControler(device).updateAuxInputName(input));
    EXPECT_NE(device->getAuxScreens().front()->getPVWLayers().front()->getName(), QStringLiteral("Camera"));
}

// A free connector asks for the inputs and outputs to be added only on an input, output,
// multiviewer or AUX card that is not used as a VPU.
TEST_F(ControlFixture, freeConnectorsOfVpusAndOtherCardsAskForNoAdd)
{
    DeviceControler c(device);
    ASSERT_FALSE(c.needAddInputOutput());
    const auto vpu = device->getSlot(3);
    vpu->setVPU(true);
    vpu->getConnector(2)->unuse();
    EXPECT_FALSE(c.needAddInputOutput()) << "VPU";
    vpu->setVPU(false);
    vpu->setType(Slot::Expansion);
    EXPECT_FALSE(c.needAddInputOutput()) << "expansion card";
    vpu->setType(Slot::OutputCard);
    EXPECT_TRUE(c.needAddInputOutput()) << "output card";
}

// A refused connector read is reported, and an output without one is left alone.
TEST_F(ControlFixture, aRefusedInputConnectorReadFailsAndAMissingOutputIsNotNamed)
{
    DeviceControler c(device);
    {
        Script script;
        script.when(Match().api(Api::Query)).refuse("offline");
        EXPECT_FALSE(c.readInputConnectorInfo({device->findInput(0)}));
    }
    c.setOutputType(weak_ROutput(), 3, 0);
    const auto output = device->findOutput(6);
    const QString name = output->getName();
    device->setModelID(0xfffe);
    c.setOutputType(output, 3, 0);
    EXPECT_EQ(output->getName(), name);
}

} // namespace
