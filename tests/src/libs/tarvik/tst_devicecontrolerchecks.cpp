// The device controller's multiviewer checks after a refresh, the AUX output place on the
// multiviewer card, and the material step of copying a model to its device.

#include "controlfixture.h"

#include <messagecapture.h>

#include <tarvik/devicecontroler.h>

#include <model/connector.h>
#include <model/deviceconfigmanager.h>
#include <model/auxscreen.h>
#include <model/objectbrige.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using control::Api;
using control::testing::Match;
using control::testing::Script;
using Model::testing::MessageCapture;
using Tarvik::DeviceControler;
using tarviktest::ControlFixture;

using DeviceControlerChecks = ControlFixture;

int countApiCalls(Api api, const QString& modelClass)
{
    int n = 0;
    for (const auto& call : control::CallRecorder::instance()->calls())
        n += call.api == api && call.modelClass == modelClass;
    return n;
}

TEST_F(DeviceControlerChecks, onlyAnOutputOfTheAuxPlaceIsOnTheMultiviewerCard)
{
    DeviceControler c(device);
    EXPECT_TRUE(c.checkAuxOutputOnMVRSlot(device->findOutput(Model::testing::kDemoAuxOutputKey)));
    EXPECT_FALSE(c.checkAuxOutputOnMVRSlot(device->findOutput(0)));
    EXPECT_FALSE(c.checkAuxOutputOnMVRSlot(weak_ROutput()));
    device->setModelID(0xfffe); // no configuration for the model
    EXPECT_FALSE(c.checkAuxOutputOnMVRSlot(device->findOutput(Model::testing::kDemoAuxOutputKey)));
}

// The refresh holds a multiviewer that is on to its card: a card that is gone fails the
// check, and the multiviewer is then switched off (here in the model only, as the card
// to switch is gone too).
TEST_F(DeviceControlerChecks, aMultiviewerWhoseCardIsGoneIsSwitchedOffByTheRefresh)
{
    ASSERT_TRUE(device->getMVREnabled());
    ASSERT_TRUE(device->removeSlot(device->getSlot(4)));
    MessageCapture log;
    ASSERT_TRUE(DeviceControler(device).refreshModelInfo());
    EXPECT_EQ(log.countContaining(QtCriticalMsg, QStringLiteral("mvr slot does not exist!")), 1);
    EXPECT_EQ(log.count(QtCriticalMsg, QStringLiteral("enableMVR error!")), 1);
    EXPECT_FALSE(device->getMVREnabled());
}

// A screen output on a connector of the multiviewer card other than its AUX place means the
// card is used as an output card: the multiviewer check fails and the multiviewer goes off.
TEST_F(DeviceControlerChecks, anOutputOnTheMultiviewerCardOutsideTheAuxPlaceFailsTheCheck)
{
    const auto card = device->getSlot(4);
    const auto connector = card->getConnector(3);
    ASSERT_TRUE(connector && !connector->used());
    ASSERT_TRUE(connector->tryUse());
    auto output = Strell::object_container<Output>::create();
    output->setKeyNo(12);
    output->addConnector(card, connector);
    ASSERT_TRUE(device->addOutput(output));

    MessageCapture log;
    ASSERT_TRUE(DeviceControler(device).refreshModelInfo());
    EXPECT_EQ(log.count(QtCriticalMsg, QStringLiteral("The mvr is used as output.")), 1);
    EXPECT_FALSE(device->getMVREnabled());
}

TEST_F(DeviceControlerChecks, theDemoMultiviewerPassesTheRefreshOn)
{
    MessageCapture log;
    ASSERT_TRUE(DeviceControler(device).refreshModelInfo());
    EXPECT_EQ(log.count(QtDebugMsg, QStringLiteral("mvr check sucess.")), 1);
    EXPECT_TRUE(device->getMVREnabled());
}

// A material the device refuses ends the material step: the ones after it are not sent.
TEST_F(DeviceControlerChecks, aRefusedMaterialStopsTheMaterialStep)
{
    ASSERT_GE(device->getBKGs().size() + device->getLogos().size(), 2u);
    Script script;
    script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::Materail"))).refuse("full");
    EXPECT_FALSE(DeviceControler(device).copyLogoAndBkgDataToDevice());
    EXPECT_EQ(countApiCalls(Api::Update, QStringLiteral("Model::Materail")), 1);
}

// Two devices are the same kind only with the same model and the same cards: one card
// more, or another model with the same cards, is another kind.
TEST_F(DeviceControlerChecks, devicesOfAnotherModelOrWithAnotherCardCountAreNotTheSame)
{
    EXPECT_TRUE(DeviceControler::compareDevice(device, device));
    auto other = Model::testing::makeDemoDevice();
    ASSERT_TRUE(DeviceControler::compareDevice(device, other));
    other->setModelID(0x7502);
    EXPECT_FALSE(DeviceControler::compareDevice(device, other));
    EXPECT_FALSE(DeviceControler::compareDevice(other, device));

    auto larger = Model::testing::makeDemoDevice();
    ASSERT_TRUE(larger->addSlot(5, Slot::InputCard));
    EXPECT_FALSE(DeviceControler::compareDevice(device, larger));
    EXPECT_FALSE(DeviceControler::compareDevice(larger, device));
}

// The input window lookup and the screen check of the multiviewers answer nothing for a
// multiviewer, screen, input or device that is missing.
TEST_F(DeviceControlerChecks, multiviewerLookupsOfSomethingMissingFindNothing)
{
    DeviceControler c(device);
    const auto mvr1 = device->getMVR1();
    ASSERT_FALSE(c.getMVRItems(mvr1, device->findInput(0)).isEmpty());
    EXPECT_TRUE(c.getMVRItems(std::weak_ptr<MVR>(), device->findInput(0)).isEmpty());
    EXPECT_TRUE(c.getMVRItems(mvr1, weak_RInput()).isEmpty());

    ASSERT_TRUE(c.isExistenceMVRScreen(screen));
    EXPECT_FALSE(c.isExistenceMVRScreen(nullptr));
    EXPECT_FALSE(DeviceControler(nullptr).isExistenceMVRScreen(screen));
    EXPECT_FALSE(c.mvrScreenLayerSelectChanged(nullptr));
}

// An output join the device refuses ends the screen or AUX step before any layer of that
// screen goes out.
TEST_F(DeviceControlerChecks, aRefusedOutputJoinStopsTheScreenAndAuxSteps)
{
    struct Row
    {
        const char* name;
        const char* screenClass;
        int joinKey;
        const char* layerClass;
        std::function<bool(DeviceControler&)> step;
    };
    const std::vector<Row> rows = {
        {"screens", "Model::Screen", Screen::OutputJoined, "Model::Layer",
         [](DeviceControler& c) { return c.copyScreenDataToDevice(); }},
        {"AUX screens", "Model::AuxScreen", AuxScreen::OutputAdded, "Model::AuxLayer",
         [](DeviceControler& c) { return c.copyAUXDataToDevice(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto d = Model::testing::makeDemoDevice();
        object_brige::instance()->setActiveDevice(d);
        clearCalls();
        Script script;
        script.when(Match().api(Api::Update).modelClass(QString::fromLatin1(row.screenClass)).hasKey(row.joinKey))
            .refuse("busy");
        DeviceControler c(d);
        EXPECT_FALSE(row.step(c));
        int layerCalls = 0;
        for (const auto& call : calls())
            layerCalls += call.modelClass == QLatin1String(row.layerClass);
        EXPECT_EQ(layerCalls, 0);
        object_brige::instance()->setActiveDevice(std::weak_ptr<Device>());
    }
}

TEST_F(DeviceControlerChecks, savingWithoutADeviceFails)
{
    EXPECT_FALSE(DeviceControler(nullptr).deviceSave());
    EXPECT_TRUE(calls().empty());
}

// A multiviewer whose windows fail their own check (two windows of one number) fails the
// refresh's multiviewer check, whichever of the two it is.
TEST_F(DeviceControlerChecks, aMultiviewerWithTwoWindowsOfOneNumberFailsTheCheck)
{
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        auto d = Model::testing::makeDemoDevice();
        const auto mvr = d->getMVR(index);
        auto a = mvr->add();
        a->setPtr(d->findScreen(1), MVRItem::PGMWindow);
        auto b = mvr->add();
        b->setPtr(d->findScreen(1), MVRItem::PVWWindow);
        b->setWindowKeyNo(a->getWindowKeyNo());
        ASSERT_FALSE(mvr->checkData());
        MessageCapture log;
        ASSERT_TRUE(DeviceControler(d).refreshModelInfo());
        EXPECT_EQ(log.countContaining(QtCriticalMsg, QStringLiteral("mvr%1 selfcheck failed!").arg(index + 1)), 1);
        EXPECT_FALSE(d->getMVREnabled());
    }
}

// An AUX layer without any source cannot be replayed: the AUX step fails.
TEST_F(DeviceControlerChecks, anAuxLayerWithoutASourceFailsTheAuxStep)
{
    object_brige::instance()->setActiveDevice(device);
    const auto aux = device->getAuxScreens().front();
    auto layer = aux->addLayer();
    layer->setKeyNo(9);
    layer->setWindowRect(QRect(0, 0, 100, 100));
    aux->bind2PVW(layer);
    ASSERT_TRUE(layer->getLayerSourceRefrence().empty());
    EXPECT_FALSE(DeviceControler(device).copyAUXDataToDevice());
    object_brige::instance()->setActiveDevice(std::weak_ptr<Device>());
}

// A card of the device that the other device does not have is left as it is.
TEST_F(DeviceControlerChecks, slotDataSkipsACardTheSourceDoesNotHave)
{
    auto source = Model::testing::makeDemoDevice();
    ASSERT_TRUE(source->removeSlot(source->getSlot(4)));
    EXPECT_TRUE(DeviceControler(device).copySlotDataToDevice(source));
    for (const auto& call : calls())
        EXPECT_NE(call.modelClass, QStringLiteral("Model::Output")) << "no card was rebuilt";
}

} // namespace
