// The device controller: its guards, creating inputs, outputs, screens and user keys,
// the multiviewer switch, queries, removals, device settings, connector information and
// clearing screens.

#include "controlfixture.h"

#include <devicerig.h>
#include <messagecapture.h>

#include <tarvik/devicecontroler.h>
#include <tarvik/resourcechecks.h>
#include <tarvik/screencontrol.h>

#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/slotlabel.h>

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace Tarvik {

// Reaches the controller's private checks.
class DeviceControlerTest
{
public:
    // Both forwarders return the check's answer unchanged. The class keeps its name and namespace,
    // because C++ opens private members only to the class named as a friend.
    static bool checkAuxData(DeviceControler& c) { return c.checkAuxData(); }
    static bool checkMvrData(DeviceControler& c) { return c.checkMvrData(); }
};

} // namespace Tarvik

namespace {

using namespace Model;
using control::Api;
using control::CallRecord;
using control::testing::Match;
using control::testing::Script;
using Model::testing::MessageCapture;
using Tarvik::DeviceControler;
using Tarvik::DeviceParameters;
using tarviktest::ControlFixture;
using tarviktest::countCalls;

// Runs `reenter` from the event loop while the device is answering a matching call, as
// a click handled during a device operation would.
void reenterDuring(Script& script, const Match& match, std::function<void()> reenter)
{
    // Limited to one run, so a call made by reenter that matches as well does not start it again.
    // The function is captured by value, because the script uses it after this helper has
    // returned.
    script.when(match).times(1).run([reenter](CallRecord&) {
        // Queuing alone would run it after the operation. Processing events on the next line
        // delivers it while the device call is still on the stack, which is the moment the guards
        // exist for.
        QMetaObject::invokeMethod(qApp, reenter, Qt::QueuedConnection);
        QCoreApplication::processEvents();
    });
}

// ------------------------------------------------------------------ the rig device

class RigTest : public Model::testing::ModelFixture
{
protected:
    // Builds the small rig from two hooks that derived classes override: the number of connectors
    // on the multiviewer card and whether that card carries an AUX output.
    void SetUp() override
    {
        ModelFixture::SetUp();
        Model::testing::installRigCatalogue(auxOnMvrCard());
        device = Model::testing::makeRigDevice(mvrCardConnectors());
        // Emptied last, so tests can count from zero whatever building the device recorded.
        control::CallRecorder::instance()->clear();
    }
    // Virtual calls reach the override here, because SetUp runs on the finished object and not in
    // the constructor.
    virtual int mvrCardConnectors() const { return 4; }
    virtual bool auxOnMvrCard() const { return false; }

    // A free input card with `n` connectors at position 5.
    std::shared_ptr<Slot> freeInputCard(int n)
    {
        DeviceControler c(device);
        auto slot = c.addSlot(5, Slot::InputCard, 0x202);
        // A new card does not start as normal: the creation refuses one left as added with "error
        // type is 0".
        slot->setOnline(Slot::Normal);
        // Connector i gets interface id 40 + i and print key i + 1, so connector 0 has id 40 and
        // print key 1. None is claimed by an input yet.
        for (int i = 0; i < n; ++i)
            c.addConnector(5, i, 40 + i, CT_HDMI14, SL, WM_Default, 0, i + 1, true);
        return slot;
    }

    std::shared_ptr<Device> device;
};

TEST_F(RigTest, inputMixTypeFollowsTheNumberOfConnectors)
{
    // Eleven connectors cover the three inputs, 2 + 4 + 5, with no connector used twice.
    freeInputCard(11);
    DeviceControler c(device);
    // Has to exist before the five-connector input is made, as it counts the message that creation
    // writes.
    MessageCapture log;
    const auto two = c.addInput({{5, 0}, {5, 1}});
    const auto four = c.addInput({{5, 2}, {5, 3}, {5, 4}, {5, 5}});
    // Five connectors have no mix type. The input is still created, with MixUnknown and one
    // critical message.
    const auto five = c.addInput({{5, 6}, {5, 7}, {5, 8}, {5, 9}, {5, 10}});
    ASSERT_TRUE(two && four && five);
    EXPECT_EQ(two->getMixType(), IOProperty::Mix2x1);
    EXPECT_EQ(four->getMixType(), IOProperty::Mix4x1);
    EXPECT_EQ(five->getMixType(), IOProperty::MixUnknown);
    EXPECT_EQ(log.count(QtCriticalMsg, QStringLiteral("unknown cons.size: 5")), 1);
    // The 6 is card position 5 counted from one.
    EXPECT_EQ(two->getName(), QStringLiteral("Input 6-1"));
    EXPECT_EQ(two->getIntercept(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(two->getFrameTiming().hActive, 1920u);
    // The input of unknown mix is sent like the other two, which makes three creations.
    EXPECT_EQ(countCalls(Api::Create, QStringLiteral("Model::Input")), 3);
}

TEST_F(RigTest, outputsAreNamedByTheirCard)
{
    DeviceControler c(device);
    // The print keys 3 and 7 differ from the connector positions 0 and 1, so the name shows which
    // of them it is built from.
    auto out = c.addSlot(6, Slot::OutputCard, 0x203);
    out->setOnline(Slot::Normal);
    c.addConnector(6, 0, 50, CT_HDMI14, SL, WM_Default, 0, 3, true);
    c.addConnector(6, 1, 51, CT_HDMI14, SL, WM_Default, 0, 7, true);
    const auto pair = c.addOutput({{6, 0}, {6, 1}});
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->getOutputType(), Output::ScreenOutput);
    EXPECT_EQ(pair->getName(), QStringLiteral("Output 6-7")); // slot 6 - first output slot 1 + 1, last print key

    // The same kind of connector on an AUX card: the card's type, not the connector's, turns the
    // output into an AUX output with its own numbering.
    auto aux = c.addSlot(7, Slot::AuxOutputCard, 0x206);
    aux->setOnline(Slot::Normal);
    c.addConnector(7, 0, 60, CT_HDMI14, SL, WM_Default, 0, 1, true);
    const auto auxOutput = c.addOutput({{7, 0}});
    ASSERT_TRUE(auxOutput);
    EXPECT_EQ(auxOutput->getOutputType(), Output::AuxOutput);
    EXPECT_EQ(auxOutput->getName(), QStringLiteral("AUX 1"));
}

TEST_F(RigTest, perConnectorCreationRefusesWithReasonsAndNoDeviceCall)
{
    freeInputCard(3);
    DeviceControler c(device);
    // The card itself stays good. Only this connector is spoiled, so connector 0 can still serve
    // for the successful creation at the end.
    device->getSlot(5)->getConnector(1)->setCapacityMode(InvalidCapacity);
    // Never set online, so its refusal comes from the card's state although its connector is free.
    auto offline = c.addSlot(8, Slot::InputCard, 0x202);
    c.addConnector(8, 0, 70, CT_HDMI14, SL, WM_Default, 0, 1, true);
    auto out = c.addSlot(6, Slot::OutputCard, 0x203);
    out->setOnline(Slot::Normal);
    // The capacity SL is a valid one; the work mode WM_NoOutput alone makes an output creation
    // report an invalid capacity mode.
    c.addConnector(6, 0, 50, CT_HDMI14, SL, WM_NoOutput, 0, 1, true);
    c.addConnector(6, 1, 51, CT_HDMI14, SL, WM_Default, 0, 2, true);
    // A disabled connector is reported in the same words as a used one.
    device->getSlot(6)->getConnector(1)->setEnabled(false);
    // The output counterpart of card 8: right type, free connector, but not online.
    c.addSlot(10, Slot::OutputCard, 0x203);
    c.addConnector(10, 0, 80, CT_HDMI14, SL, WM_Default, 0, 1, true);
    struct Case
    {
        bool input;
        int slot;
        int connector;
        QString text;
    };
    // Six refusals for inputs and six for outputs, each failing at a different guard: no such
    // card, wrong card type, abnormal card, no such connector or a used one, and an invalid
    // capacity.
    const std::vector<Case> cases = {
        {true, 9, 0, "cannot find slot,slot pos: 9"},
        {true, 1, 0, "slot type is not input,slot type: 3"},
        {true, 8, 0, "slot is abnormal,slot pos: 8 ;error type is 0"},
        {true, 5, 7, "cannot find pConnector,slot pos: 5 ;connector pos: 7"},
        {true, 0, 0, "connector has been used,slot pos: 0 ;connector pos: 0"},
        {true, 5, 1, "connector capacityMode is invaild,slot pos: 5 ;connector pos: 1"},
        {false, 9, 0, "cannot find slot,slot pos: 9"},
        {false, 0, 0, "slot type is not right,slot type: 2"},
        {false, 10, 0, "slot is abnormal,slot pos: 10 ;error type is 0"},
        {false, 1, 0, "connector has been used,slot pos: 1 ;connector pos: 0"},
        {false, 6, 1, "connector has been used,slot pos: 6 ;connector pos: 1"},
        {false, 6, 0, "connector capacityMode is invaild,slot pos: 6 ;connector pos: 0"},
    };
    for (const auto& k : cases) {
        // A new capture for each case, so the expected count of 1 belongs to this refusal.
        MessageCapture log;
        int changes = 0;
        // The context of the connection. It is declared after the counter and destroyed before it,
        // so the lambda never outlives the variable it refers to.
        QObject guard;
        QObject::connect(device.get(), &Device::signal_ModelChanged, &guard, [&changes] { ++changes; });
        const bool created = k.input ? c.addInputForConnector(k.slot, k.connector)
                                     : c.addOutputputForConnector(k.slot, k.connector);
        EXPECT_FALSE(created) << k.text.toStdString();
        EXPECT_EQ(log.countContaining(QtWarningMsg, k.text), 1) << k.text.toStdString();
        EXPECT_EQ(changes, 0) << "a refused creation changes nothing: " << k.text.toStdString();
    }
    // Holds for the twelve cases together: the guards answer before anything is sent.
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);

    // Connector 0 of the same card works, so the refusals above came from the spoiled connectors
    // and not from the card.
    EXPECT_TRUE(c.addInputForConnector(5, 0));
    EXPECT_EQ(countCalls(Api::Create, QStringLiteral("Model::Input")), 1);
    EXPECT_TRUE(device->getSlot(5)->getConnector(0)->used());
}

TEST_F(RigTest, aRefusedCreationReportsFalseAndFreesTheConnector)
{
    freeInputCard(1);
    Script script;
    // Narrowed to creating an input, so the claim of the connector comes first and has to be
    // undone when the device says no.
    script.when(Match().api(Api::Create).modelClass(QStringLiteral("Model::Input"))).refuse("busy");
    DeviceControler c(device);
    const int before = device->getInputs().size();
    EXPECT_FALSE(c.addInputForConnector(5, 0));
    EXPECT_EQ(device->getInputs().size(), before);
    // Left claimed, the connector could not be tried again.
    EXPECT_FALSE(device->getSlot(5)->getConnector(0)->used());
}

TEST_F(RigTest, addAllInputOutputSetsTheListFlagsOnlyWhenSomethingWasCreated)
{
    // The device list is shared by the whole process, so both flags start from a known value.
    DeviceList::instance()->setIsAddInput(false);
    DeviceList::instance()->setIsAddOutput(false);
    DeviceControler c(device);
    // On the rig as built no connector is free, so nothing is created and both flags stay false.
    EXPECT_FALSE(c.addAllInputOutput());
    EXPECT_FALSE(DeviceList::instance()->getIsAddInput());
    EXPECT_FALSE(DeviceList::instance()->getIsAddOutput());

    // An input card alone: the input flag must rise and the output flag must not, and afterwards
    // no free connector asks for another round.
    freeInputCard(2);
    EXPECT_TRUE(c.needAddInputOutput());
    EXPECT_TRUE(c.addAllInputOutput());
    EXPECT_TRUE(DeviceList::instance()->getIsAddInput());
    EXPECT_FALSE(DeviceList::instance()->getIsAddOutput());
    EXPECT_FALSE(c.needAddInputOutput());
}

TEST_F(RigTest, addConnectorOfAnUnknownTypeIsKeptButFalse)
{
    DeviceControler c(device);
    auto slot = c.addSlot(5, Slot::InputCard, 0x202);
    EXPECT_EQ(slot->parent(), device);
    // False reports the type without known values, but the connector is still in the slot with the
    // type, id, margin and visibility it was given.
    EXPECT_FALSE(c.addConnector(5, 0, 9, CT_SDI, DL, WM_Default, 12, 4, false));
    ASSERT_EQ(slot->getConnectors().size(), 1);
    const auto connector = slot->getConnector(0);
    EXPECT_EQ(connector->getType(), CT_SDI);
    EXPECT_EQ(connector->getInterfaceId(), 9);
    EXPECT_EQ(connector->getMargin(), 12u);
    EXPECT_FALSE(connector->getVisible());
    EXPECT_TRUE(c.addConnector(5, 1, 10, CT_HDMI14, SL, WM_Default, 0, 5, true));
    // A known type gets a default of 1920x1080 when the connector is added.
    EXPECT_EQ(slot->getConnector(1)->getFrameRate(), QSize(1920, 1080));
    EXPECT_FALSE(c.addConnector(9, 0, 1, CT_HDMI14, SL, WM_Default, 0, 1, true)); // no slot 9
}

TEST_F(RigTest, guardsTurnAwayACallReenteredDuringTheDeviceOperation)
{
    freeInputCard(1);
    // A second device with its own controller. The nested call is still refused, so the guard is
    // not kept per device or per controller object.
    auto other = Model::testing::makeDemoDevice();
    Script script;
    // Starts as true so that false can only come from the nested call; ran shows that the nested
    // call took place at all.
    bool nested = true;
    bool ran = false;
    reenterDuring(script, Match().api(Api::Create).modelClass(QStringLiteral("Model::Input")), [&] {
        ran = true;
        nested = DeviceControler(other).addAllInputOutput(); // another device, the same flag
    });
    // The outer operation is not disturbed by the attempt and ends with success.
    EXPECT_TRUE(DeviceControler(device).addAllInputOutput());
    EXPECT_TRUE(ran);
    EXPECT_FALSE(nested);
}

// ------------------------------------------------------------------ multiviewer

class RigMvrAuxTest : public RigTest
{
protected:
    // The rig described with an AUX output on the multiviewer card, which adds a creation to the
    // switching steps.
    bool auxOnMvrCard() const override { return true; }
};

TEST_F(RigMvrAuxTest, switchingOnSendsTimingDeletesOutputsAndBindsTheMultiviewers)
{
    // Output 4 sits on the multiviewer card. It gets 3840x2160 here so that the first step has a
    // timing to bring back to 1920x1080 at 60.
    auto first = device->findOutput(4);
    ASSERT_TRUE(first);
    auto timing = first->getFrameTiming();
    timing.hActive = 3840;
    timing.vActive = 2160;
    first->setFrameTiming(timing);
    control::testing::FullRecord full;
    DeviceControler c(device);
    QString error;
    ASSERT_TRUE(c.enableMVR(true, error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());

    const auto all = control::CallRecorder::instance()->calls();
    // Each call becomes the text of its kind and class, so the order of the steps can be compared
    // by index.
    std::vector<QString> steps;
    for (const auto& call : all)
        steps.push_back(apiName(call.api) + " " + call.modelClass);
    // Fatal, because the checks below index up to 8. Later calls are allowed and not looked at.
    ASSERT_GE(all.size(), 9u);
    // The order matters: the timing goes out while the outputs still exist, then the four outputs
    // go, then the switch is sent, and the AUX output and the multiviewers come last.
    EXPECT_EQ(steps[0], QStringLiteral("Update Model::Output"));
    ASSERT_TRUE(all[0].hasKey(Output::FrameTiming));
    const auto sent = all[0].valueOf(Output::FrameTiming)->value.cast<Zelk::VESA::s_DMTSchemaData>();
    EXPECT_EQ(sent.hActive, 1920u);
    EXPECT_EQ(sent.vActive, 1080u);
    EXPECT_FLOAT_EQ(sent.refreshRate, 60.0f);
    // One removal for each of the card's four connectors.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(steps[size_t(i)], QStringLiteral("Remove Model::Output")) << i;
    EXPECT_EQ(steps[5], QStringLiteral("Update Model::Device"));
    EXPECT_TRUE(all[5].hasKey(Device::MVREnable));
    EXPECT_EQ(steps[6], QStringLiteral("Create Model::Output")); // the AUX output on connector 2
    EXPECT_EQ(steps[7], QStringLiteral("Update Model::MVR"));
    EXPECT_EQ(steps[8], QStringLiteral("Update Model::MVR"));
    EXPECT_TRUE(all[7].hasKey(MVR::BackgroundColor));

    const auto slot = device->getSlot(2);
    EXPECT_EQ(slot->getType(), Slot::MVRCard);
    EXPECT_TRUE(device->getMVREnabled());
    EXPECT_EQ(device->getMVR1()->getName(), QStringLiteral("MVR 1"));
    EXPECT_EQ(device->getMVR2()->getName(), QStringLiteral("MVR 2"));
    EXPECT_EQ(device->getMVR1()->getKeyNo(), 8);
    EXPECT_EQ(device->getMVR2()->getKeyNo(), 9);
    // The card's split: connectors 0 and 1 go to the multiviewers, 2 to the AUX output, and 3 is
    // switched off because nothing uses it.
    EXPECT_FALSE(slot->getConnector(3)->IsEnabled());
    EXPECT_TRUE(slot->getConnector(2)->IsEnabled());
    const auto aux = device->findOutput(QStringLiteral("AUX 1"));
    ASSERT_TRUE(aux);
    EXPECT_EQ(aux->getOutputType(), Output::AuxOutput);
    EXPECT_TRUE(c.isMvrExist(QStringLiteral("MVR 2")));
    EXPECT_FALSE(c.isMvrExist(QStringLiteral("Main")));

    // And off again: connectors free and enabled, outputs back on every connector.
    ASSERT_TRUE(c.enableMVR(false, error)) << error.toStdString();
    // Switching off gives the card back its type, and with it the usual outputs.
    EXPECT_EQ(slot->getType(), Slot::OutputCard);
    EXPECT_FALSE(device->getMVREnabled());
    for (const auto& connector : slot->getConnectors()) {
        EXPECT_TRUE(connector->IsEnabled());
        EXPECT_TRUE(connector->used()) << int(connector->getPosition()); // re-created outputs claim them
    }
    // One output per connector again, the AUX output on connector 2 replaced as well.
    EXPECT_EQ(device->findOutputs(slot).size(), 4);
}

// A multiviewer card that is missing, offline or set to another capacity is refused
// before anything is sent or deleted.
TEST_F(RigTest, aMultiviewerCardThatIsNotReadyIsRefusedFirst)
{
    // One way to make the card unfit, with the message expected for it.
    struct Row
    {
        const char* name;
        std::function<void(Model::Device&)> spoil;
        const char* error; // null: the slot's own description
    };
    const Row rows[] = {
        // The missing card is named by its place among the output cards.
        {"missing", [](Model::Device& d) { d.removeSlot(d.getSlot(2)); }, "Out2 is not exist."},
        {"offline", [](Model::Device& d) { d.getSlot(2)->setOnline(Slot::Offline); }, nullptr},
        {"another capacity", [](Model::Device& d) { d.getSlot(2)->setSlotCapacityEnum(1); },
         "Unable to open MVR, Please replace the sub card or switch the capacity and try again."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row spoils its device, so each row gets a new one.
        device = Model::testing::makeRigDevice(mvrCardConnectors());
        row.spoil(*device);
        // Counted after the spoiling, so that a card taken out does not show up as outputs lost by
        // the refusal.
        const int outputs = int(device->getOutputs().size());
        // Building and spoiling may leave records; from here on there must be none.
        control::CallRecorder::instance()->clear();
        QString error;
        EXPECT_FALSE(DeviceControler(device).enableMVR(true, error));
        if (row.error) {
            // Also keeps the missing-card row out of the other branch, which reads the slot.
            EXPECT_EQ(error, QString::fromUtf8(row.error));
        } else {
            EXPECT_EQ(error, device->getSlot(2)->getSlotErrorDescription());
        }
        EXPECT_FALSE(device->getMVREnabled());
        EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
        EXPECT_EQ(int(device->getOutputs().size()), outputs);
    }
}

TEST_F(RigTest, aRefusedSwitchBringsTheOutputsBackAsTheyWere)
{
    // A point of failure inside the switch. The counter is handed in so that a row can pick one of
    // several removals.
    struct Row
    {
        const char* name;
        std::function<void(Script&, int&)> refuse;
        QString error;
    };
    // The two rows fail at different depths: at the switch itself with the four outputs already
    // gone, and at the third removal with two gone and two still there.
    const std::vector<Row> rows = {
        {"the device refuses the switch",
         [](Script& script, int&) {
             script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::Device")).hasKey(Device::MVREnable))
                 .refuse("no");
         },
         QStringLiteral("Command execution failed, while enable or  disable mvr .")},
        {"the third output cannot be deleted",
         [](Script& script, int& removals) {
             script
                 .when(Match().api(Api::Remove).modelClass(QStringLiteral("Model::Output")).where([&removals](const CallRecord&) {
                     return ++removals == 3;
                 }))
                 .refuse("busy");
         },
         QStringLiteral("Remove output failed, while enable  mvr .")},
    };
    for (const auto& row : rows) {
        device = Model::testing::makeRigDevice(mvrCardConnectors());
        const auto slot = device->getSlot(2);
        // Plain values and no output pointers, because a removed output comes back as a new
        // object.
        struct Was
        {
            int connector;
            QString name;
            int keyNo;
            quint32 width;
        };
        std::vector<Was> before;
        int i = 0;
        for (const auto& output : device->findOutputs(slot)) {
            // A name no default would produce, so an output re-created with its default name is
            // noticed.
            output->setName(QStringLiteral("Wall %1").arg(++i));
            // The first output also differs in timing. The switch resets it to 1920 on the way, so
            // finding 3840 again shows that the reset is undone too.
            if (i == 1) {
                auto timing = output->getFrameTiming();
                timing.hActive = 3840;
                timing.vActive = 2160;
                output->setFrameTiming(timing);
            }
            before.push_back({output->getSlotConnectors().first().second->getPosition(), output->getName(),
                              output->getKeyNo(), output->getFrameTiming().hActive});
        }
        ASSERT_EQ(before.size(), 4u);
        // Declared before the script, so the counter outlives the rule that refers to it.
        int removals = 0;
        Script script;
        // Armed after the device is built and prepared, so the refusal meets nothing but the
        // switch.
        row.refuse(script, removals);
        DeviceControler c(device);
        QString error;
        EXPECT_FALSE(c.enableMVR(true, error)) << row.name;
        EXPECT_EQ(error, row.error) << row.name;
        EXPECT_EQ(slot->getType(), Slot::OutputCard) << row.name;
        EXPECT_FALSE(device->getMVREnabled()) << row.name;
        const auto after = device->findOutputs(slot);
        ASSERT_EQ(after.size(), 4) << row.name;
        for (const auto& was : before) {
            // Pairs old and new by connector position, since the re-created outputs may come in
            // another order.
            const auto it = std::find_if(after.begin(), after.end(), [&](const Model::weak_ROutput& o) {
                return o->getSlotConnectors().first().second->getPosition() == was.connector;
            });
            // Fatal, because the iterator is read on the next lines.
            ASSERT_NE(it, after.end()) << row.name << " connector " << was.connector;
            EXPECT_EQ((*it)->getName(), was.name) << row.name;
            EXPECT_EQ((*it)->getKeyNo(), was.keyNo) << row.name;
            EXPECT_EQ((*it)->getFrameTiming().hActive, was.width) << row.name << " " << was.name.toStdString();
        }
        for (const auto& connector : slot->getConnectors())
            EXPECT_TRUE(connector->used()) << row.name;
    }
}

TEST_F(RigTest, theMultiviewerSwitchIsGuarded)
{
    Script script;
    bool nested = true;
    QString nestedError;
    // Runs during the call that carries the switch, when the first operation has done half its
    // work. The nested one asks for the opposite direction on the same device.
    reenterDuring(script, Match().api(Api::Update).hasKey(Device::MVREnable), [&] {
        nested = DeviceControler(device).enableMVR(false, nestedError);
    });
    QString error;
    EXPECT_TRUE(DeviceControler(device).enableMVR(true, error)) << error.toStdString();
    EXPECT_FALSE(nested);
    // A call turned away by the guard also gives the operator a reason.
    EXPECT_FALSE(nestedError.isEmpty());
}

// Switching on a multiviewer that is on already (a project's first step): the new
// multiviewers get the connectors the old ones held.
TEST_F(RigTest, switchingOnAgainGivesTheNewMultiviewersTheirConnectors)
{
    QString error;
    // This first switch fills connectors 0 and 1, so the second one finds them claimed.
    ASSERT_TRUE(DeviceControler(device).enableMVR(true, error)) << error.toStdString();
    ASSERT_TRUE(DeviceControler(device).enableMVR(true, error)) << error.toStdString();
    for (const auto& mvr : {device->getMVR1(), device->getMVR2()}) {
        ASSERT_TRUE(mvr);
        // Zero would mean that the new multiviewer found its connector still held by the one it
        // replaces.
        EXPECT_EQ(mvr->getConnectors().size(), 1) << mvr->getName().toStdString();
    }
    const auto slot = device->getSlot(2);
    EXPECT_TRUE(slot->getConnector(0)->used());
    EXPECT_TRUE(slot->getConnector(1)->used());
}

TEST_F(RigTest, onlyTheBoundMultiviewerConnectorsAreClaimed)
{
    // A third listed connector has no multiviewer to go to: it must stay free.
    s_DeviceConfig cfg = *DeviceConfigManager::instance()->findDeviceConfigByID(Model::testing::kRigModelId);
    // The pair is slot 2, connector 2. The first two entries serve the two multiviewers, so this
    // third one is left over.
    cfg.mvrConnectors.append(qMakePair(quint8(2), quint8(2)));
    // The configuration is looked up by model id, so registering the changed copy puts it in place
    // of the rig's own before the switch reads it.
    DeviceConfigManager::instance()->registerDeviceConfig(cfg);
    QString error;
    ASSERT_TRUE(DeviceControler(device).enableMVR(true, error)) << error.toStdString();
    const auto slot = device->getSlot(2);
    EXPECT_TRUE(slot->getConnector(0)->used());
    EXPECT_TRUE(slot->getConnector(1)->used());
    // This rig has no AUX output on the card either, so nothing else may take the connector.
    EXPECT_FALSE(slot->getConnector(2)->used());
}

class RigThreeConnectorTest : public RigTest
{
protected:
    // One connector short of the four that the multiviewer needs.
    int mvrCardConnectors() const override { return 3; }
};

TEST_F(RigThreeConnectorTest, aThreeConnectorCardCannotCarryTheMultiviewer)
{
    DeviceControler c(device);
    const auto can = c.canMVEEnable();
    EXPECT_FALSE(can.first);
    EXPECT_EQ(can.second, QStringLiteral("OUTPUT card must be 4 connectors,MVR can not be enabled."));
    QString error;
    // Switching off is refused as well: the check of the card comes before the direction is looked
    // at.
    EXPECT_FALSE(c.enableMVR(false, error));
    EXPECT_EQ(error, can.second);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    MessageCapture log;
    // The start-up check of the AUX connectors reads the same card and asks for four of them too.
    EXPECT_FALSE(Tarvik::DeviceControlerTest::checkAuxData(c));
    EXPECT_EQ(log.count(QtCriticalMsg, QStringLiteral("aux Connectors size is not equal 4, it is  3")), 1);
}

// A card that a screen shows on is refused with its reason, before anything is sent or
// any of its outputs deleted.
TEST_F(RigTest, aCardUsedByAScreenCannotCarryTheMultiviewer)
{
    // Built in the model directly. Output 5 is one of the four on the multiviewer card, so the
    // card now carries part of a screen.
    auto screen = device->addScreen();
    screen->addOutput(device->findOutput(5));
    const QString reason = QStringLiteral("The card  is used for screens,MVR can not be enabled.");
    DeviceControler c(device);
    const auto can = c.canMVEEnable();
    EXPECT_FALSE(can.first);
    EXPECT_EQ(can.second, reason);

    const int outputs = int(device->getOutputs().size());
    // The checks before this line are not part of the count; the refused switch alone must leave
    // the recorder empty.
    control::CallRecorder::instance()->clear();
    QString error;
    EXPECT_FALSE(c.enableMVR(true, error));
    EXPECT_EQ(error, reason);
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    EXPECT_FALSE(device->getMVREnabled());
    EXPECT_EQ(int(device->getOutputs().size()), outputs);
}

// ------------------------------------------------------------------ screens and user keys

TEST_F(RigTest, createScreenFillsTheGridInOrder)
{
    // Five outputs for a grid of four cells, so the last one must be left out.
    QList<weak_ROutput> outputs;
    for (uchar k = 0; k < 5; ++k)
        outputs.append(device->findOutput(k));
    DeviceControler(device).createScreen(outputs, 2, 2);
    ASSERT_EQ(device->getScreens().size(), 1u);
    const auto screen = device->getScreens().front();
    EXPECT_EQ(screen->getGrid(), qMakePair(2, 2));
    ASSERT_EQ(screen->getOutputs().size(), 4);
    // The second number of a cell runs first: output 1 goes to (0, 1) and output 2 to (1, 0).
    const QList<QPair<int, int>> cells = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(outputs[i]->getOrder(), cells[i]) << i;
    EXPECT_FALSE(screen->getOutputs().contains(outputs[4]));
    // The grid is sent to the device, not only written into the model.
    const auto calls = control::CallRecorder::instance()->calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& call) {
        return call.api == Api::Update && call.modelClass == QLatin1String("Model::Screen")
               && call.hasKey(Screen::ParameterType(11));
    }));
    auto* hub = object_brige::instance();
    EXPECT_EQ(hub->activeScreen(), screen);
    // The new screen replaces the selection instead of joining it.
    ASSERT_EQ(hub->selectedScreen().size(), 1u);
    EXPECT_EQ(hub->selectedScreen().front(), screen);
}

// Fewer outputs than cells: the outputs fill the first cells and the others stay empty.
TEST_F(RigTest, createScreenWithFewerOutputsThanCellsLeavesTheOtherCellsEmpty)
{
    const weak_ROutput only = device->findOutput(0);
    DeviceControler(device).createScreen({only}, 2, 2);
    ASSERT_EQ(device->getScreens().size(), 1u);
    const auto screen = device->getScreens().front();
    EXPECT_EQ(screen->getGrid(), qMakePair(2, 2));
    EXPECT_EQ(screen->getOutputs(), QList<weak_ROutput>({only}));
    // A single output takes the first cell, and the grid keeps its size of 2x2.
    EXPECT_EQ(only->getOrder(), qMakePair(0, 0));
}

TEST_F(RigTest, aRefusedScreenOrAuxScreenLeavesTheListsAsTheyWere)
{
    Script script;
    // Every creation is refused for the rest of the test, so the objects below must vanish from
    // the model again.
    script.when(Match().api(Api::Create)).refuse("full");
    DeviceControler c(device);
    EXPECT_FALSE(c.addScreen(false, 255, QString(), 255, 255));
    EXPECT_TRUE(device->getScreens().empty());
    // The two overloads are refused alike: the one taking an existing AUX screen, here an empty
    // pointer, and the one taking a key and a name.
    EXPECT_FALSE(c.addAuxScreen(std::weak_ptr<AuxScreen>()));
    EXPECT_FALSE(c.addAuxScreen(true, 3, QStringLiteral("A")));
    EXPECT_TRUE(device->getAuxScreens().empty());
    // A screen the device refused does not replace the active and selected one.
    const auto kept = device->addScreen();
    auto* hub = object_brige::instance();
    // Makes the kept screen both active and the one selected, a state that a failed creation must
    // not touch.
    hub->setActivedScreen(kept);
    hub->clearScreenList(false);
    hub->appendSelectedScreen(kept);
    c.createScreen({device->findOutput(0)}, 1, 1);
    // One screen, the one put into the model directly; the refused one left no trace.
    EXPECT_EQ(device->getScreens().size(), 1u);
    EXPECT_EQ(hub->activeScreen(), kept);
    ASSERT_EQ(hub->selectedScreen().size(), 1u);
    EXPECT_EQ(hub->selectedScreen().front(), kept);
}

TEST_F(RigTest, userKeysGetTheFirstFreeDefaultName)
{
    DeviceControler c(device);
    EXPECT_EQ(c.newUserKeyName(), QStringLiteral("UserKey1"));
    // Names 1 and 3 are taken, so the search has to find the gap at 2 and not go on to 4.
    UserKey one;
    one.setName(QStringLiteral("UserKey1"));
    UserKey three;
    three.setName(QStringLiteral("UserKey3"));
    device->addUserKey(one);
    device->addUserKey(three);
    EXPECT_EQ(c.newUserKeyName(), QStringLiteral("UserKey2"));
    UserKey* created = c.createUserKey();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->getName(), QStringLiteral("UserKey2"));
    EXPECT_TRUE(device->getUserKeys().contains(created));
    // Making a user key stays within the model and sends nothing.
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_TRUE(c.removeUserKey(created));
    // Looks the key up by name; the pointer is not touched after the removal.
    EXPECT_FALSE(device->isUserKeyExsits(QStringLiteral("UserKey2")));
    // A type that the naming does not know gets a fixed text instead of a name.
    EXPECT_EQ(c.getNextScreenName(ScreenBase::ScreenType(2)), QStringLiteral("N/A"));
    EXPECT_EQ(c.getNextScreenName(ScreenBase::NormalScreen), device->getNextScreenName());
}

// ------------------------------------------------------------------ queries

TEST_F(RigTest, screenInterfacesShrinkWhileTheMultiviewerIsOn)
{
    DeviceControler c(device);
    // Two output cards of four connectors each make eight interfaces.
    EXPECT_EQ(c.getOutputInterfaceCount(Output::ScreenOutput, CT_None, false), 8);
    for (int i = 0; i < 4; ++i)
        device->addScreen();
    EXPECT_FALSE(c.isScreenLimited());
    // The multiviewer takes one card away: 8 - 4 = 4, and the four screens made above now reach
    // the limit.
    device->setMVREnabled(true);
    EXPECT_EQ(c.getOutputInterfaceCount(Output::ScreenOutput, CT_None, false), 4);
    EXPECT_TRUE(c.isScreenLimited());

    // A configuration that reserves a card it does not have gives no interface at all.
    s_DeviceConfig cfg = *DeviceConfigManager::instance()->findDeviceConfigByID(Model::testing::kRigModelId);
    // No output card at all, but a multiviewer that still reserves one. Taking it off must stop at
    // 0 and not go below.
    cfg.outputSlotNumber = 0;
    cfg.mvrSupported = 1;
    cfg.mvrOpenStatus = 1;
    DeviceConfigManager::instance()->registerDeviceConfig(cfg);
    device->setMVREnabled(false);
    EXPECT_EQ(c.getOutputInterfaceCount(Output::ScreenOutput, CT_None, false), 0);
    // With no interface the four screens are past the limit.
    EXPECT_TRUE(c.isScreenLimited());
}

TEST_F(RigTest, theLayerLimitCountsEveryScreensLayersOfTheBus)
{
    auto a = device->addScreen();
    auto b = device->addScreen();
    // Odd turns go to a and even ones to b, so a gets three layers and b four. The count of 7
    // therefore has to add both screens.
    for (int i = 0; i < 7; ++i) {
        const auto& s = i % 2 ? a : b;
        s->bind2PGM(s->addLayer());
    }
    DeviceControler c(device);
    EXPECT_EQ(c.getLayerCounts(Layer::PGMScene), 7);
    EXPECT_FALSE(c.isLayerLimited(Layer::PGMScene));
    // The eighth layer reaches the limit: 7 is still below it, 8 is not.
    b->bind2PGM(b->addLayer());
    EXPECT_TRUE(c.isLayerLimited(Layer::PGMScene));
    // Checked while PGM is full, to show that the two buses do not share their count.
    EXPECT_FALSE(c.isLayerLimited(Layer::PVWScene));

    // The PVW bus counts its own layers over every screen, up to the same limit.
    const int pvwBefore = c.getLayerCounts(Layer::PVWScene);
    // The loop starts from the count already present, so that count has to be below 7 for the
    // steps to mean what they say.
    ASSERT_LT(pvwBefore, 7);
    for (int i = pvwBefore; i < 7; ++i) {
        const auto& s = i % 2 ? a : b;
        s->bind2PVW(s->addLayer());
    }
    EXPECT_EQ(c.getLayerCounts(Layer::PVWScene), 7);
    EXPECT_FALSE(c.isLayerLimited(Layer::PVWScene));
    a->bind2PVW(a->addLayer());
    EXPECT_EQ(c.getLayerCounts(Layer::PVWScene), 8);
    EXPECT_TRUE(c.isLayerLimited(Layer::PVWScene));
    // Still 8: the layers added to PVW did not count for PGM.
    EXPECT_EQ(c.getLayerCounts(Layer::PGMScene), 8);
    // The count of -1 means unknown. The limit then answers true, so a caller does not try to add
    // a layer.
    EXPECT_EQ(DeviceControler(nullptr).getLayerCounts(), -1);
    EXPECT_TRUE(DeviceControler(nullptr).isLayerLimited());
}

// Without a device the per-bus count and limit answer as the whole-device ones do, and
// the source test reports failure; without a configuration for the model nothing is
// limited and no output interface is known.
TEST_F(RigTest, queriesWithoutADeviceOrItsConfiguration)
{
    DeviceControler none(nullptr);
    for (const auto scene : {Layer::PGMScene, Layer::PVWScene}) {
        EXPECT_EQ(none.getLayerCounts(scene), -1) << int(scene);
        EXPECT_TRUE(none.isLayerLimited(scene)) << int(scene);
    }
    EXPECT_FALSE(none.getSourceTestResult());

    // A model id for which no configuration is registered, as the next line confirms.
    device->setModelID(0xfffe);
    ASSERT_EQ(DeviceConfigManager::instance()->findDeviceConfigByID(0xfffe), nullptr);
    DeviceControler c(device);
    // The opposite of the answer without a device: a device whose limit is not known is not held
    // to one.
    EXPECT_FALSE(c.isLayerLimited());
    EXPECT_FALSE(c.isLayerLimited(Layer::PGMScene));
    EXPECT_EQ(c.getOutputInterfaceCount(Output::ScreenOutput, CT_None, false), 0);
}

TEST_F(ControlFixture, freeOutputSearchesFollowTheReferenceType)
{
    DeviceControler c(device);
    const auto screenOutput = device->findOutput(7); // on no screen
    const auto aux = device->findOutput(Model::testing::kDemoAuxOutputKey);
    ASSERT_TRUE(screenOutput && aux);
    // Frees the AUX output from its AUX screen, so it can appear in both searches.
    device->getAuxScreens().front()->removeOutput(aux);
    QList<uchar> keys;
    for (const auto& o : c.findOutputsNoBusy(screenOutput))
        keys.append(o->getKeyNo());
    // A screen output as the reference finds the free screen outputs 6 and 7 and the free AUX
    // output as well. An AUX reference, further down, finds AUX outputs alone.
    EXPECT_EQ(keys, (QList<uchar>{6, 7, Model::testing::kDemoAuxOutputKey}));
    keys.clear();
    for (const auto& o : c.findOutputsNoBusy(aux))
        keys.append(o->getKeyNo());
    EXPECT_EQ(keys, QList<uchar>{Model::testing::kDemoAuxOutputKey});
    EXPECT_EQ(c.findOutputfirstNoBusy(false)->getKeyNo(), 6);
    // The reference is output 7, which is free itself; the answer is the other free one.
    EXPECT_EQ(c.findOutputCompare(screenOutput)->getKeyNo(), 6);
    // Without a reference there is no type to compare with, so nothing is found.
    EXPECT_TRUE(c.findOutputsNoBusy(weak_ROutput()).isEmpty());
}

// AUX screens are carried by the configuration's fixed AUX place (when the device has
// that slot) or by AUX outputs on the AUX connector kinds; the larger of the three counts
// is the AUX grid's limit.
TEST_F(ControlFixture, auxInterfacesComeFromTheFixedPlaceOrTheAuxConnectors)
{
    using Pairs = QList<QPair<quint8, quint8>>;
    // Held by value, so the original can be registered again after the cases have replaced it.
    const s_DeviceConfig demo = *DeviceConfigManager::instance()->findDeviceConfigByID(Model::testing::kDemoModelId);
    const auto aux = device->findOutput(Model::testing::kDemoAuxOutputKey);
    ASSERT_TRUE(aux && !aux->getConnectors().isEmpty());
    // Each case sets the fixed places and the type of the AUX output's connector. Then follow the
    // expected counts from the fixed place, from the DVI kind and from the HDMI kind, and the
    // largest of the three.
    const struct {
        Pairs fixed;
        ConnectorType connector;
        int fixedCount, dvi, hdmi, largest;
    } cases[] = {
        {demo.fixedSlotConnectors, CT_HDMI14, 1, 0, 0, 1}, // the demo as it is described
        {{}, CT_HDMI14, 0, 0, 0, 0},
        {{qMakePair(quint8(1), quint8(7))}, CT_HDMI14, 0, 0, 0, 0}, // a slot the device lacks
        {{}, CT_AuxHDMI, 0, 0, 1, 1},
        {{qMakePair(quint8(1), quint8(4))}, CT_AuxDVI, 1, 1, 0, 1}, // the larger, not the sum
    };
    // The first and the last case rest on the demo's fixed place being slot 1, connector 4.
    ASSERT_EQ(demo.fixedSlotConnectors, (Pairs{qMakePair(quint8(1), quint8(4))}));
    for (const auto& k : cases) {
        // Starts from the demo's configuration each time, so no case inherits the fixed places of
        // the one before.
        s_DeviceConfig cfg = demo;
        cfg.fixedSlotConnectors = k.fixed;
        DeviceConfigManager::instance()->registerDeviceConfig(cfg);
        aux->getConnectors().first()->setType(k.connector);
        DeviceControler c(device);
        // The last argument asks for the fixed place; the two lines after it ask for one connector
        // kind each.
        EXPECT_EQ(c.getOutputInterfaceCount(Output::AuxOutput, CT_None, true), k.fixedCount) << int(k.connector);
        EXPECT_EQ(c.getOutputInterfaceCount(Output::AuxOutput, CT_AuxDVI, false), k.dvi) << int(k.connector);
        EXPECT_EQ(c.getOutputInterfaceCount(Output::AuxOutput, CT_AuxHDMI, false), k.hdmi) << int(k.connector);
        EXPECT_EQ(c.getMaxAuxOutputInterfaceCount(), k.largest) << int(k.connector);
    }
    // The manager is shared by the whole process, so the demo's own description goes back in.
    DeviceConfigManager::instance()->registerDeviceConfig(demo);
}

TEST_F(ControlFixture, smallQueries)
{
    DeviceControler c(device);
    EXPECT_EQ(c.getValidLayerCount(), int(screen->getLayerCount() + device->findScreen(1)->getLayerCount()) + 1);
    EXPECT_TRUE(c.isInputExist(device->findInput(0)->getName()));
    // Input names are compared with their case: the same name in capitals is another name.
    EXPECT_FALSE(c.isInputExist(device->findInput(0)->getName().toUpper()));
    EXPECT_TRUE(c.isScreenExist(screen));
    const auto layer = device->findScreen(1)->getLayers().front();
    // The layer refers to its input by key, here 5, and the search below has to find it through
    // that key.
    layer->setLayerSource(Layer::InputSource, 5, Layer::LayerInputCrop());
    ASSERT_EQ(c.findInpurLayers(device->findInput(5)).size(), 1);
    EXPECT_EQ(c.findInpurLayers(device->findInput(5)).front(), layer);
    EXPECT_TRUE(c.interceptEnabled(device->findInput(5)));
    // A shape on a layer that shows the input is enough to forbid cropping that input.
    layer->setShapeEnable(true);
    EXPECT_FALSE(c.interceptEnabled(device->findInput(5)));
    // An input that is gone is shown by no layer.
    EXPECT_TRUE(c.findInpurLayers(Model::weak_RInput()).isEmpty());
    // The card type is looked up among registered ids. 0x500 is entered as an AUX card, while its
    // neighbour 0x501 is not entered and gives None.
    ConnectorConfig::instance()->registerSubCard(ConnectorConfig::AuxSubCards, {0x500, true});
    EXPECT_EQ(DeviceControler::getSubcardType(0x500), Slot::AuxOutputCard);
    EXPECT_EQ(DeviceControler::getSubcardType(0x501), Slot::None);
    const auto setting = c.createReadDeviceRequest(5);
    // The argument makes no difference to the request: 5 and 0 give equal ones.
    EXPECT_EQ(setting, c.createReadDeviceRequest(0));
    EXPECT_EQ(setting.m_vecOperCodes, (std::vector<unsigned char>{0, 1}));
    EXPECT_EQ(setting.m_vecDeviceIds, std::vector<unsigned char>{device->getId()});
}

// ------------------------------------------------------------------ removals

TEST_F(RigTest, aClaimThatCannotBeCompletedClaimsNothing)
{
    // Two connectors that could be claimed. Each failing call names them before the one that
    // cannot be.
    freeInputCard(2);
    DeviceControler c(device);
    // The third connector is used by input 0.
    EXPECT_FALSE(c.addInput({{5, 0}, {5, 1}, {0, 0}}));
    // Claimed one after the other without a way back, these two would stay taken with no input to
    // show for it.
    EXPECT_FALSE(device->getSlot(5)->getConnector(0)->used());
    EXPECT_FALSE(device->getSlot(5)->getConnector(1)->used());
    // A connector the device does not have.
    EXPECT_FALSE(c.addInput({{5, 0}, {5, 9}}));
    EXPECT_FALSE(device->getSlot(5)->getConnector(0)->used());
    // An output on a connector that carries one already, or on one the device does not have.
    const int outputs = device->getOutputs().size();
    EXPECT_FALSE(c.addOutput({{1, 0}}));
    EXPECT_FALSE(c.addOutput({{9, 0}}));
    EXPECT_EQ(device->getOutputs().size(), outputs);
    // Without a device.
    EXPECT_FALSE(DeviceControler(nullptr).addInput({{5, 0}}));
    EXPECT_FALSE(DeviceControler(nullptr).addOutput({{5, 0}}));
    // None of the attempts, with or without a device, got as far as a call.
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

TEST_F(RigTest, removingAnInputReleasesItsConnectorsAfterTheDeviceAccepted)
{
    DeviceControler c(device);
    const auto input = device->findInput(0);
    // Held on its own, so its state can still be read once the input is gone.
    const auto connector = device->getSlot(0)->getConnector(0);
    {
        // The refusal ends with this block; the removal after it is accepted.
        Script script;
        script.when(Match().api(Api::Remove)).refuse("no");
        MessageCapture log;
        EXPECT_FALSE(c.removeInput(input));
        EXPECT_EQ(log.countContaining(QtCriticalMsg, QStringLiteral("remove input failed: no")), 1);
        // The device still has the input, so its connector must not be offered to another one.
        EXPECT_TRUE(connector->used());
    }
    EXPECT_TRUE(c.removeInput(input));
    EXPECT_FALSE(connector->used());
    EXPECT_TRUE(device->findInput(0).isNull());
    // A page still holding the removed input gets false and the device is not asked again.
    control::CallRecorder::instance()->clear();
    EXPECT_FALSE(c.removeInput(input));
    // The first removal emptied the pointer or left it unknown to the model, and either way the
    // answer comes without a call.
    EXPECT_EQ(countCalls(Api::Remove, QStringLiteral("Model::Input")), 0);
    // The card's connector can carry a new input at once.
    EXPECT_TRUE(c.addInputForConnector(0, 0));
}

// The capture of the selected screens draws each complete screen at its place; a
// screen still missing outputs leaves its area clear.
TEST_F(ControlFixture, theCaptureLeavesIncompleteScreensOut)
{
    ASSERT_TRUE(Tarvik::ScreenControl(screen).checkScreenComplete());
    // The two screens lie apart, at y = 0 and y = 200, each 100x50. The probe at (10, 10) falls in
    // the first and the one at (10, 210) in the second.
    screen->setRect(QRect(0, 0, 100, 50));
    const auto incomplete = emptyScreen(1, 1);
    incomplete->setRect(QRect(0, 200, 100, 50));
    auto* hub = object_brige::instance();
    // Starts from an empty selection, so the picture holds these two screens and nothing else.
    hub->clearScreenList(false);
    hub->appendSelectedScreen(screen);
    hub->appendSelectedScreen(incomplete);
    const QImage image = DeviceControler(device).generateScreenCapture(ScreenBase::TargetPVW).toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(qAlpha(image.pixel(10, 10)), 255) << "the complete screen is drawn";
    EXPECT_EQ(qAlpha(image.pixel(10, 210)), 0) << "the incomplete one is not";
}

TEST_F(ControlFixture, removingMaterialsAndPresets)
{
    DeviceControler c(device);
    const auto logo = device->findLogo(0);
    // A type that is neither the logo kind nor one with a store of its own, so the removal cannot
    // tell where to look.
    logo->setType(Materail::Type(2));
    MessageCapture log;
    EXPECT_FALSE(c.removeMaterail(logo));
    EXPECT_EQ(log.count(QtCriticalMsg, QStringLiteral("Invalid Materail type: 2")), 1);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_FALSE(c.isMaterailCapacityFull(Materail::Type(2))) << "a kind without a store is never full";

    {
        Script refused;
        refused.when(Match().api(Api::Remove)).refuse("busy");
        EXPECT_FALSE(c.removeMaterail(device->findBKG(0)));
        EXPECT_EQ(device->getBKGs().size(), 1u);
        // Back to a valid type, so the removal now reaches the device and fails for its refusal
        // and not for the type.
        logo->setType(Materail::LOGO);
        EXPECT_FALSE(c.removeMaterail(logo));
        EXPECT_EQ(device->findLogo(0), logo);
        EXPECT_FALSE(c.removePreset(device->findPreset(2)));
        EXPECT_TRUE(device->findPreset(2));
    }
    EXPECT_TRUE(c.removeMaterail(device->findBKG(0)));
    EXPECT_TRUE(device->getBKGs().empty());

    // Both presets are fetched first. The nested call needs the second while the first is being
    // removed.
    const auto preset1 = device->findPreset(1);
    const auto preset2 = device->findPreset(2);
    Script script;
    bool nested = true;
    reenterDuring(script, Match().api(Api::Remove).modelClass(QStringLiteral("Model::Preset")),
                  [&] { nested = DeviceControler(device).removePreset(preset2); });
    // Drops the refused removals recorded above, so the count of 1 below belongs to preset 1.
    clearCalls();
    EXPECT_TRUE(c.removePreset(preset1));
    EXPECT_FALSE(nested);
    // The nested removal was turned away before it sent anything, and preset 2 is still there.
    EXPECT_EQ(countCalls(Api::Remove, QStringLiteral("Model::Preset")), 1);
    EXPECT_FALSE(device->findPreset(1));
    EXPECT_TRUE(device->findPreset(2));
    EXPECT_FALSE(c.removePreset(std::weak_ptr<Preset>()));
}

TEST_F(ControlFixture, removingTheActiveScreenClearsTheHub)
{
    auto* hub = object_brige::instance();
    hub->setActiveDevice(device);
    const auto screen2 = device->findScreen(1);
    hub->setActivedScreen(screen2);
    hub->appendSelectedScreen(screen2);
    // Output 7 is on no screen, yet the selection of outputs has to go as well when the active
    // screen is removed.
    hub->appendSelectedOutput(device->findOutput(7));
    DeviceControler c(device);
    // Passed as the base class, so the controller itself has to tell a screen from an AUX screen.
    EXPECT_TRUE(c.removeScreen(std::static_pointer_cast<ScreenBase>(screen2)));
    EXPECT_FALSE(hub->activeScreen());
    EXPECT_TRUE(hub->selectedScreen().empty());
    EXPECT_TRUE(hub->selectedOutputs().empty());
    EXPECT_FALSE(device->findScreen(1));
    // An output of the removed screen gives up its grid cell; (-1, -1) stands for no cell.
    EXPECT_EQ(device->findOutput(4)->getOrder(), qMakePair(-1, -1));

    // The same for the active AUX screen.
    const auto aux = device->getAuxScreens().front();
    hub->appendSelectedAuxScreen(aux);
    hub->setActivedAuxScreen(aux);
    hub->appendSelectedOutput(device->findOutput(7));
    EXPECT_TRUE(c.removeScreen(std::static_pointer_cast<ScreenBase>(aux)));
    EXPECT_FALSE(hub->activeAuxScreen());
    EXPECT_TRUE(hub->selectedAuxScreen().empty());
    EXPECT_TRUE(hub->selectedOutputs().empty());
    EXPECT_TRUE(device->getAuxScreens().empty());

    // A screen of another device is not touched.
    auto other = Model::testing::makeDemoDevice();
    const auto foreign = other->findScreen(0);
    // Counted because removing a screen also clears its contents. For a foreign screen the refusal
    // has to come before that.
    const size_t layers = foreign->getLayers().size();
    clearCalls();
    EXPECT_FALSE(c.removeScreen(std::static_pointer_cast<ScreenBase>(foreign)));
    EXPECT_EQ(foreign->getLayers().size(), layers);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

// A removal the device refuses is reported failed and leaves the screen, or the AUX
// screen, with its outputs where they were.
TEST_F(ControlFixture, aScreenRemovalTheDeviceRefusesLeavesTheScreenAndItsOutputs)
{
    DeviceControler c(device);
    // The screen with the class name of its removal call, once for a screen and once for an AUX
    // screen, both as the base class.
    const std::pair<std::shared_ptr<ScreenBase>, QString> cases[] = {
        {device->findScreen(1), QStringLiteral("Model::Screen")},
        {device->getAuxScreens().front(), QStringLiteral("Model::AuxScreen")}};
    for (const auto& [screen, modelClass] : cases) {
        ASSERT_TRUE(screen);
        // The cells are copied before the attempt, because a removal resets the order of the
        // outputs.
        QList<QPair<int, int>> orders;
        for (const auto& output : screen->getOutputs())
            orders << output->getOrder();
        ASSERT_FALSE(orders.isEmpty()) << modelClass.toStdString();
        Script script;
        // Refuses the removal of the screen itself. Calls that clear its contents are accepted, so
        // the failure comes at the last step.
        script.when(Match().api(Api::Remove).modelClass(modelClass)).refuse("busy");
        clearCalls();
        EXPECT_FALSE(c.removeScreen(screen)) << modelClass.toStdString();
        // The removal was tried once and not repeated after the refusal.
        EXPECT_EQ(countCalls(Api::Remove, modelClass), 1);
        // Looks through both lists by pointer, as the pair does not say which list the screen
        // belongs to.
        bool kept = false;
        for (const auto& held : device->getScreens())
            kept = kept || held == screen;
        for (const auto& held : device->getAuxScreens())
            kept = kept || held == screen;
        EXPECT_TRUE(kept) << modelClass.toStdString();
        QList<QPair<int, int>> after;
        for (const auto& output : screen->getOutputs())
            after << output->getOrder();
        EXPECT_EQ(after, orders) << modelClass.toStdString();
    }
}

// A screen of a fixed key takes the place of the one holding it; when the device refuses
// the new one, the model keeps the old one in its place with all it holds, and no page
// is told that the old one came or went.
TEST_F(ControlFixture, aRefusedScreenOfAFixedKeyLeavesTheScreenItWouldReplace)
{
    struct Case
    {
        uchar key;
        bool refused;
    };
    // Key 5 is free in the demo and key 0 is held, each with the creation accepted and refused.
    const Case cases[] = {{5, false}, {5, true}, {0, false}, {0, true}};
    for (const auto& [key, refused] : cases) {
        device = Model::testing::makeDemoDevice();
        const std::string what = "key " + std::to_string(key) + (refused ? " refused" : " accepted");
        // A copy of the list of pointers, so comparing it later covers which screens there are and
        // their order.
        const auto before = device->getScreens();
        const auto old = device->findScreen(key);
        ASSERT_EQ(bool(old), key == 0) << what;
        // Everything the old screen holds is noted. With a free key there is no old screen and
        // these stay empty.
        const auto name = old ? old->getName() : QString();
        const auto outputs = old ? old->getOutputs() : QList<weak_ROutput>();
        const auto pvw = old ? old->getPVWLayers() : std::vector<std::shared_ptr<Layer>>();
        const auto pgm = old ? old->getPGMLayers() : std::vector<std::pair<std::shared_ptr<Layer>, uchar>>();
        const auto logoPos = old ? old->getPGMLogoPos() : QPoint();
        int oldAnnounced = 0;
        QObject guard;
        // Counts only signals that name the old screen; with no old screen the sum adds zero.
        const auto named = [&](const std::shared_ptr<Screen>& s) { oldAnnounced += old && s == old; };
        QObject::connect(device.get(), &Device::signal_ScreenAdded, &guard, named);
        QObject::connect(device.get(), &Device::signal_ScreenRemoved, &guard, named);

        Script script;
        // In an accepted case the script has no rule and the device takes the creation.
        if (refused)
            script.when(Match().api(Api::Create)).refuse("full");
        const auto made = DeviceControler(device).addScreen(true, key, QStringLiteral("New"), 255, 255);
        const auto after = device->getScreens();
        EXPECT_EQ(oldAnnounced, 0) << what;
        if (refused) {
            EXPECT_FALSE(made) << what;
            EXPECT_EQ(after, before) << what;
        } else {
            ASSERT_TRUE(made) << what;
            EXPECT_EQ(made->getKeyNo(), key) << what;
            EXPECT_EQ(made->getName(), QStringLiteral("New")) << what;
            auto expected = before;
            // The new screen takes the very place of the old one, which for key 0 is the first;
            // with a free key it goes to the end.
            if (old)
                expected.front() = made;
            else
                expected.push_back(made);
            EXPECT_EQ(after, expected) << what;
        }
        if (old) {
            // These checks run for the accepted cases as well: the replaced screen keeps its
            // device, name, outputs and layers.
            EXPECT_EQ(old->getParent(), device) << what;
            EXPECT_EQ(old->getName(), name) << what;
            EXPECT_EQ(old->getOutputs(), outputs) << what;
            EXPECT_EQ(old->getPVWLayers(), pvw) << what;
            EXPECT_EQ(old->getPGMLayers(), pgm) << what;
            EXPECT_EQ(old->getPGMLogoPos(), logoPos) << what;
            // Guards the comparisons above, which would pass on an old screen that had nothing to
            // lose.
            EXPECT_FALSE(outputs.isEmpty() || pvw.empty() || pgm.empty()) << what;
        }
    }
}

// A removal the device accepted still fails when the model does not hold the object: a
// page may hold a screen already removed, or an output of another device. A logo the
// model holds is removed with success.
TEST_F(ControlFixture, aRemovalTheModelCannotCompleteIsReportedFailed)
{
    DeviceControler c(device);
    const auto screen2 = device->findScreen(1);
    const auto aux = device->getAuxScreens().front();
    // The shared pointers keep both objects alive after their removal, as a page would. The second
    // attempts further down use them again.
    ASSERT_TRUE(c.removeScreen(screen2));
    ASSERT_TRUE(c.removeAuxScreen(aux));
    EXPECT_FALSE(c.removeScreen(screen2));
    EXPECT_FALSE(c.removeAuxScreen(aux));
    auto other = Model::testing::makeDemoDevice();
    // The demo devices are built alike, so the controller's own device has an output 7 too. The
    // removal must go by the object and not by its key.
    const auto foreign = other->findOutput(7);
    ASSERT_TRUE(foreign);
    EXPECT_FALSE(c.removeOutput(foreign));
    // The failed removal leaves the output where it belongs.
    EXPECT_TRUE(other->findOutput(7));
    const auto foreignInput = other->findInput(0);
    ASSERT_TRUE(foreignInput);
    EXPECT_FALSE(c.removeInput(foreignInput));
    EXPECT_TRUE(other->findInput(0));

    const auto logo = device->findLogo(0);
    ASSERT_TRUE(logo);
    EXPECT_TRUE(c.removeMaterail(logo));
    EXPECT_FALSE(device->findLogo(0));
}

// A material or preset of another device: the device takes the removal, but the model
// does not hold it, so the removal fails, says so, and the other device keeps it.
TEST_F(ControlFixture, aMaterialOrPresetTheModelDoesNotHoldIsReportedFailed)
{
    DeviceControler c(device);
    auto other = Model::testing::makeDemoDevice();
    // stillHeld is asked before and after the removal, so the row shows both that there was
    // something to lose and that it is still there.
    struct Row
    {
        const char* name;
        std::function<bool()> remove;
        std::function<bool()> stillHeld;
        QString message;
    };
    const Row rows[] = {
        {"BKG", [&] { return c.removeMaterail(other->findBKG(0)); }, [&] { return !other->findBKG(0).isNull(); },
         QStringLiteral("remove materail model failed")},
        {"logo", [&] { return c.removeMaterail(other->findLogo(0)); }, [&] { return !other->findLogo(0).isNull(); },
         QStringLiteral("remove materail model failed")},
        {"preset", [&] { return c.removePreset(other->findPreset(1)); }, [&] { return bool(other->findPreset(1)); },
         QStringLiteral("remove preset model failed")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.stillHeld());
        MessageCapture log;
        EXPECT_FALSE(row.remove());
        // The device accepted, so the failure is reported from the model's side and once.
        EXPECT_EQ(log.countContaining(QtCriticalMsg, row.message), 1);
        EXPECT_TRUE(row.stillHeld());
    }
}

// A screen whose contents the device refuses to clear is not removed.
TEST_F(ControlFixture, aScreenThatCannotBeClearedIsNotRemoved)
{
    DeviceControler c(device);
    // A screen without layers could be cleared without a call, and then the refusal would not be
    // met.
    ASSERT_FALSE(screen->getLayers().empty());
    Script script;
    // Everything is refused, starting with the first call that clears the screen.
    script.when(Match()).refuse("busy");
    clearCalls();
    EXPECT_FALSE(c.removeScreen(std::static_pointer_cast<ScreenBase>(screen)));
    // Clearing comes first. Once it fails, the removal of the screen is not even sent.
    EXPECT_EQ(countCalls(Api::Remove, QStringLiteral("Model::Screen")), 0);
    EXPECT_EQ(device->findScreen(0), screen);
}

// Without a device, or without the screen or AUX screen, nothing is sent.
TEST_F(ControlFixture, aScreenOrAuxScreenRemovalNeedsTheScreenAndADevice)
{
    const auto aux = device->getAuxScreens().front();
    clearCalls();
    // Each of the two removals is tried without a device and without its object; the four cases
    // share the check of no calls at the end.
    EXPECT_FALSE(DeviceControler(nullptr).removeScreen(screen));
    EXPECT_FALSE(DeviceControler(device).removeScreen(std::shared_ptr<Screen>()));
    EXPECT_EQ(device->findScreen(0), screen);
    EXPECT_FALSE(DeviceControler(nullptr).removeAuxScreen(aux));
    EXPECT_FALSE(DeviceControler(device).removeAuxScreen(std::weak_ptr<AuxScreen>()));
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(device->getAuxScreens().front(), aux);
}

// ------------------------------------------------------------------ settings

TEST_F(ControlFixture, deviceSettingsAreWrittenBackInTheirOrder)
{
    DeviceControler c(device);
    DeviceParameters unchanged;
    // A map that repeats what the device already holds has nothing to write: the answer is false
    // and no call is made.
    unchanged[Device::Name] = device->getName();
    EXPECT_FALSE(c.updateDeviceInfo(unchanged));
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);

    // Nine settings in the order in which they are expected to change, so the index in this list
    // stands for the setting.
    const auto snapshot = [this] {
        return QStringList{device->getName(),
                           device->getIPAddress(),
                           device->getGateWay(),
                           device->getNetMask(),
                           QString::number(device->getGenlockEnabled()),
                           QString::number(device->getGenLockValue()),
                           QString::number(device->getSyncInputID()),
                           QString::number(device->getDeviceResetOrder()),
                           QString::number(device->isSwapPgmPvw())};
    };
    QStringList last = snapshot();
    QList<int> order;
    QObject context;
    // At each change signal the snapshot is compared with the last one, and the index of each
    // setting that differs is noted. This records the order of the writes without knowing which
    // signal belongs to which setting.
    QObject::connect(device.get(), &Device::signal_ModelChanged, &context, [&] {
        const QStringList now = snapshot();
        for (int i = 0; i < now.size(); ++i)
            if (now[i] != last[i])
                order.append(i);
        last = now;
    });
    // Filled from the last setting to the first, so the expected order cannot come from the order
    // of insertion.
    DeviceParameters map;
    map[Device::SwapPgmPvw] = true;
    map[Device::ResetOrder] = Device::KeepIP;
    map[Device::SyncInputKey] = (unsigned char)3;
    map[Device::GenlockValue] = Device::SyncInput;
    map[Device::GenlockEnable] = true;
    map[Device::NetMask] = QStringLiteral("255.255.0.0");
    map[Device::GateWay] = QStringLiteral("192.168.0.1");
    map[Device::IPAddress] = QStringLiteral("192.168.0.11");
    map[Device::Name] = QStringLiteral("Stage");
    // The writes do not follow the key numbers either: the name, key 3, comes before the address,
    // key 2, and the gateway, key 5, before the net mask, key 4.
    ASSERT_TRUE(c.updateDeviceInfo(map));
    // Keys 3, 2, 5, 4, 7, 8, 9, 10, 18.
    EXPECT_EQ(order, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(device->getName(), QStringLiteral("Stage"));

    QString error;
    // The self check is started by one update carrying two keys, the request and its argument.
    ASSERT_TRUE(c.updateDeviceSelfChecking(error));
    EXPECT_TRUE(calls().back().hasKey(Device::SelfCheck));
    EXPECT_TRUE(calls().back().hasKey(Device::SelfCheckArgument));
    // Without a device the call fails and leaves its reason in the text.
    EXPECT_FALSE(DeviceControler(nullptr).updateDeviceFirwareVersion(error));
    EXPECT_EQ(error, QStringLiteral("Invalid device object"));
}

TEST_F(ControlFixture, usedBackgroundCapacityRoundsRowsAndDoesNotWrap)
{
    DeviceControler c(device);
    EXPECT_EQ(c.usedCapacity(), 8294400u); // the demo BKG, 1920x1080
    // One pixel more makes a row of 1921 x 4 = 7684 bytes, which is rounded up to 7744, the next
    // multiple of 64. Times 1080 rows that gives 8363520.
    device->findBKG(0)->setSize(QSize(1921, 1080));
    EXPECT_EQ(c.usedCapacity(), 8363520u);
    EXPECT_EQ(c.getBkgLeftCap(), DeviceControler::kBkgStoreBytes - 8363520u);
    // 32768 x 32768 x 4 is exactly 2 to the power of 32, which a 32-bit sum would turn into 0.
    device->findBKG(0)->setSize(QSize(32768, 32768));
    EXPECT_EQ(c.usedCapacity(), 4294967296ull);
    EXPECT_EQ(c.getBkgLeftCap(), 0u); // over-full leaves nothing, not a wrapped figure
    // Without a background the whole store is free again.
    device->removeBKG(device->findBKG(0));
    EXPECT_EQ(c.usedCapacity(), 0u);
    EXPECT_EQ(c.getBkgLeftCap(), DeviceControler::kBkgStoreBytes);
}

TEST_F(RigTest, connectorInformationComesFromTheCardRecords)
{
    DeviceControler c(device);
    const auto slot = device->getSlot(1);
    // Three connectors are described, 0, 1 and 6, but the card record below covers connector 0
    // alone.
    QMap<unsigned char, s_ConnectorInfo> infos;
    s_ConnectorInfo hdmi;
    hdmi.connectorType = CT_HDMI14;
    infos.insert(0, hdmi);
    infos.insert(1, hdmi);
    infos.insert(6, hdmi);
    QMap<unsigned char, s_CardConnector> cards;
    s_CardConnector card;
    card.connectorType = CT_HDMI14;
    card.number = 0;
    card.capacityMode = DL;
    card.workMode = WM_NoOutput;
    card.printKeyNo = 9;
    cards.insert(0, card);
    // The two maps are joined by connector position: a described connector gets its card record
    // when there is one and default values when there is none.
    c.setConnectorInfo(1, infos, cards);
    EXPECT_EQ(slot->getConnector(0)->getCapacityMode(), DL);
    EXPECT_EQ(slot->getConnector(0)->getPrintKeyNo(), 9);
    EXPECT_EQ(slot->getConnector(1)->getCardConnector().capacityMode, 255); // not in the card map
    EXPECT_EQ(slot->getConnector(1)->getCardConnector().workMode, 0);
    // The slot had four connectors; number 6 is created for its description and makes five.
    ASSERT_TRUE(slot->getConnector(6)); // a connector the slot did not have
    EXPECT_EQ(slot->getConnectors().size(), 5);
    c.setConnectorInfo(9, infos, cards); // no slot 9: nothing happens
    // Slot 1 carries outputs, while slot 0 is an input card.
    EXPECT_TRUE(c.slotContainsOutput(1));
    EXPECT_FALSE(c.slotContainsOutput(0));
}

TEST_F(RigTest, outputTypeAndNameFollowTheAuxRules)
{
    s_DeviceConfig cfg = *DeviceConfigManager::instance()->findDeviceConfigByID(Model::testing::kRigModelId);
    // The AUX places begin at slot 5 with a count of 1. Slot 6, which is 5 + 1, still counts as
    // AUX, and slot 7 no longer does.
    cfg.auxSlotStart = 5;
    cfg.auxSlotCount = 1;
    cfg.auxMvrEnabled = 1;
    DeviceConfigManager::instance()->registerDeviceConfig(cfg);
    DeviceControler c(device);
    // One output serves all cases, so each call also has to overwrite the name and type the case
    // before left behind.
    const auto output = device->findOutput(0);
    struct Case
    {
        int slot;
        int connector;
        QString name;
        Output::OutputType type;
    };
    // The number after the dash is the connector position plus one: slot 5, connector 1 gives 5-2.
    const std::vector<Case> cases = {{3, 0, "Output 3-1", Output::ScreenOutput},
                                     {5, 1, "AUX 5-2", Output::AuxOutput},
                                     {6, 0, "AUX 6-1", Output::AuxOutput}, // first position + span
                                     {7, 0, "Output 7-1", Output::ScreenOutput},
                                     {2, 2, "AUX 2-3", Output::AuxOutput}}; // the AUX-output entry
    for (const auto& k : cases) {
        c.setOutputType(output, k.slot, k.connector);
        EXPECT_EQ(output->getName(), k.name);
        EXPECT_EQ(output->getOutputType(), k.type) << k.name.toStdString();
    }
}

TEST(DeviceControlerRefreshRate, derivedFromClockAndTotalsWhenNoneIsGiven)
{
    Zelk::VESA::s_DMTSchemaData t;
    // The totals are 1920 + 88 + 44 + 148 = 2200 and 1080 + 4 + 5 + 36 = 1125. A clock of 148.5
    // MHz over 2200 x 1125 gives 60.
    t.pixelClock = 148.5f;
    t.hActive = 1920;
    t.hFrontPorch = 88;
    t.hSync = 44;
    t.hBackPorch = 148;
    t.vActive = 1080;
    t.vFrontPorch = 4;
    t.vSync = 5;
    t.vBackPorch = 36;
    DeviceControler::setTimingRefreshRate(t, 0.0f);
    EXPECT_FLOAT_EQ(t.refreshRate, 60.0f);
    // A rate that is given wins over the one the clock would yield, which is still 60 here.
    DeviceControler::setTimingRefreshRate(t, 50.0f);
    EXPECT_FLOAT_EQ(t.refreshRate, 50.0f);
    Zelk::VESA::s_DMTSchemaData empty;
    empty.pixelClock = 148.5f;
    DeviceControler::setTimingRefreshRate(empty, 0.0f); // zero totals: no infinity
    EXPECT_FLOAT_EQ(empty.refreshRate, 0.0f);
}

// ------------------------------------------------------------------ clearing

TEST_F(ControlFixture, clearingTipsNameWhatUsesTheScreen)
{
    DeviceControler c(device);
    QString text;
    auto logoOnly = emptyScreen();
    // The logo alone, with no layer added, already counts as use in a layer.
    logoOnly->bindLogo2PVW(device->findLogo(0));
    ASSERT_TRUE(c.getClearScreenContentTips(logoOnly, text));
    EXPECT_EQ(text, QStringLiteral("Screen is used in Layer. Are you sure to delete it?"));
    EXPECT_TRUE(c.isScreenUsedInLayer(logoOnly));

    // The demo screen holds layers and is shown on a multiviewer, so both uses are listed in one
    // sentence.
    ASSERT_TRUE(c.getClearScreenContentTips(screen, text));
    EXPECT_EQ(text, QStringLiteral("Screen is used in Layer,MVR. Are you sure to delete it?"));
    // The windows are still there, but with the multiviewer off they no longer count as a use.
    device->setMVREnabled(false);
    ASSERT_TRUE(c.getClearScreenContentTips(screen, text));
    EXPECT_EQ(text, QStringLiteral("Screen is used in Layer. Are you sure to delete it?"));
    EXPECT_FALSE(c.isScreenUsedInMvr(screen));

    device->setMVREnabled(true);
    // Nothing uses this screen, so the question just names it.
    auto empty = emptyScreen();
    ASSERT_TRUE(c.getClearScreenContentTips(empty, text));
    EXPECT_EQ(text, QStringLiteral("Are you sure to remove %1?").arg(empty->getName()));
    const auto aux = device->getAuxScreens().front();
    // An AUX screen gets the plain question too, although the demo's one has layers.
    ASSERT_TRUE(c.getClearScreenContentTips(aux, text));
    EXPECT_EQ(text, QStringLiteral("Are you sure to remove %1?").arg(aux->getName()));
    EXPECT_FALSE(c.getClearScreenContentTips(std::shared_ptr<ScreenBase>(), text));
    // The text still held the last question, so the failed call has to clear it.
    EXPECT_TRUE(text.isNull());
}

TEST_F(ControlFixture, clearingAScreenRemovesItsWindowsAndAuxLayers)
{
    const auto mvr2 = device->getMVR2();
    // The demo shows the screen on the first multiviewer. This window on the second makes sure
    // that both are searched.
    auto window = mvr2->add();
    window->setPtr(screen, MVRItem::PVWWindow);
    device->setMVREnabled(false); // windows go whatever the switch says
    const auto aux = device->getAuxScreens().front();
    ASSERT_EQ(aux->getPGMLayers().size(), 1u); // shows screen 0's PGM
    DeviceControler c(device);
    EXPECT_TRUE(c.isScreenUsedInAux(screen));
    ASSERT_TRUE(c.clearScreenContents(screen));
    EXPECT_TRUE(screen->getLayers().empty());
    EXPECT_TRUE(mvr2->getItems().isEmpty());
    // The first multiviewer had four windows, and the two that showed the screen are gone.
    EXPECT_EQ(device->getMVR1()->getItems().size(), 2); // the two input windows stay
    EXPECT_TRUE(aux->getPGMLayers().empty());
    // The input layer on PVW stays, and so does the AUX screen itself.
    EXPECT_EQ(aux->getPVWLayers().size(), 1u); // an input layer is not the screen's
    EXPECT_FALSE(c.isScreenUsedInAux(screen));
}

// An AUX layer shows a screen through either bus; an input whose key equals the
// screen's is not the screen and stays when the screen is cleared.
TEST_F(ControlFixture, auxLayersShowAScreenThroughEitherBusOnly)
{
    const auto aux = device->getAuxScreens().front();
    const auto pvw = aux->getPVWLayers().front();
    const auto second = device->findScreen(1);
    DeviceControler c(device);

    // The input gets the same key as the screen. A comparison by key without the kind of source
    // would take it for the screen.
    pvw->setLayerSourceRefrence(device->findInput(screen->getKeyNo()));
    // The other layer moves to the second screen, so nothing on the AUX screen shows the first one
    // any more.
    aux->getPGMLayers().front()->setLayerSourceRefrence(second, AuxLayer::ScreenPGMSource);
    EXPECT_FALSE(c.isScreenUsedInAux(screen));
    ASSERT_TRUE(c.clearScreenContents(screen));
    EXPECT_EQ(aux->getPVWLayers().size(), 1u);
    EXPECT_EQ(aux->getPGMLayers().size(), 1u);

    // The roles change: now the PVW layer shows the second screen's PVW, and the PGM layer shows
    // an input.
    pvw->setLayerSourceRefrence(second, AuxLayer::ScreenPVWSource);
    aux->getPGMLayers().front()->setLayerSourceRefrence(device->findInput(3));
    EXPECT_TRUE(c.isScreenUsedInAux(second));
    ASSERT_TRUE(c.clearScreenContents(second));
    // Just the layer that shows the second screen goes; the input layer on PGM stays.
    EXPECT_TRUE(aux->getPVWLayers().empty());
    EXPECT_EQ(aux->getPGMLayers().size(), 1u);
}

// An AUX screen's clear removes its layers and is done; a screen whose device is gone
// gets neither a question nor a clear.
TEST_F(ControlFixture, clearingAnAuxScreenIsDoneAndAScreenWithoutDeviceIsRefused)
{
    DeviceControler c(device);
    const auto aux = device->getAuxScreens().front();
    ASSERT_FALSE(aux->getLayers().empty());
    // True once the layers are gone: an AUX screen needs no further search for windows or layers
    // that show it.
    ASSERT_TRUE(c.clearScreenContents(aux));
    EXPECT_TRUE(aux->getLayers().empty());

    auto other = Model::testing::makeDemoDevice();
    const auto orphan = other->findScreen(0);
    // Drops the last holder of the device. The local pointer keeps the screen alive, now with no
    // parent, as the assertions below confirm.
    other.reset();
    ASSERT_TRUE(orphan);
    ASSERT_FALSE(orphan->getParent());
    // Preset with a text, so an output left untouched would be noticed.
    QString text = QStringLiteral("old");
    EXPECT_FALSE(c.getClearScreenContentTips(orphan, text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(c.clearScreenContents(orphan));
    clearCalls();
    // The same orphan through the overload for the base class, which has to refuse it without a
    // call as well.
    EXPECT_FALSE(c.clearScreenContents(std::static_pointer_cast<ScreenBase>(orphan)));
    EXPECT_TRUE(calls().empty());
}

// Without a device or a screen nothing is in use and nothing is cleared.
TEST_F(ControlFixture, withoutDeviceOrScreenNothingIsUsedOrCleared)
{
    DeviceControler c(device);
    DeviceControler none(nullptr);
    // The screen really is in use, so the false answers below come from the absent device or
    // screen.
    ASSERT_TRUE(c.isScreenUsedInAux(screen));
    const auto layers = screen->getLayers();
    clearCalls();
    EXPECT_FALSE(none.isScreenUsedInAux(screen));
    EXPECT_FALSE(c.isScreenUsedInAux(std::shared_ptr<Screen>()));
    EXPECT_FALSE(none.clearScreenContents(screen));
    EXPECT_FALSE(c.clearScreenContents(std::shared_ptr<Screen>()));
    EXPECT_TRUE(calls().empty());
    // Compared by pointer: the refused clear left the very same layers in place.
    EXPECT_EQ(screen->getLayers(), layers);
}

// The AUX check needs the AUX card at its place with its four connectors.
TEST_F(RigTest, theAuxCheckNeedsTheAuxCardAtItsPlace)
{
    // What is done to the device, the answer of the check and how many messages about an absent
    // card it should write.
    struct Row
    {
        const char* name;
        std::function<void(Model::Device&)> spoil;
        bool ok;
        int missing;
    };
    const Row rows[] = {
        {"complete", [](Model::Device&) {}, true, 0},
        {"no AUX card", [](Model::Device& d) { d.removeSlot(d.getSlot(2)); }, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew, as the second row takes a card out.
        device = Model::testing::makeRigDevice(mvrCardConnectors());
        row.spoil(*device);
        DeviceControler c(device);
        MessageCapture log;
        EXPECT_EQ(Tarvik::DeviceControlerTest::checkAuxData(c), row.ok);
        // The complete rig must pass without this message, and the absent card must be reported
        // once and not twice.
        EXPECT_EQ(log.count(QtCriticalMsg, QStringLiteral("aux slot does not exist! ")), row.missing);
    }
}

// A material that is gone, or a controller without a device, makes nothing.
TEST_F(ControlFixture, aMaterialWithoutMaterialOrDeviceIsNotMade)
{
    clearCalls();
    // The first call has a device and no material, the second a material and no device; neither
    // may send.
    DeviceControler(device).createMaterail(false, Model::weak_materail(), false);
    DeviceControler(std::shared_ptr<Model::Device>()).createMaterail(false, device->findLogo(0), false);
    EXPECT_TRUE(calls().empty());
    // Without a device no background name is taken.
    MessageCapture log;
    // The name does exist on the demo device, so false comes from the controller having no device.
    EXPECT_FALSE(DeviceControler(nullptr).isBKGExist(device->findBKG(0)->getName()));
    EXPECT_EQ(log.count(QtDebugMsg, QStringLiteral("device is null")), 1);
}

// A device of a model without a description has no AUX card to check.
TEST_F(ControlFixture, aDeviceOfAnUndescribedModelFailsTheAuxCheck)
{
    // A device made directly with a model id that has no description, so the check cannot know
    // where the AUX card should be.
    auto unknown = std::make_shared<Model::Device>(0x7FFE);
    DeviceControler c(unknown);
    EXPECT_FALSE(Tarvik::DeviceControlerTest::checkAuxData(c));
}

TEST_F(ControlFixture, clearingAllScreensLeavesNoWindowOnEitherMultiviewer)
{
    // The hub needs the device as its active one, since the test also looks at what remains active
    // there.
    object_brige::instance()->setActiveDevice(device);
    auto window = device->getMVR2()->add();
    // The second screen on the second multiviewer, so clearing has to cover each screen on either
    // of them.
    window->setPtr(device->findScreen(1), MVRItem::PGMWindow);
    DeviceControler c(device);
    c.cleanAllSCreen();
    EXPECT_TRUE(device->getScreens().empty());
    // Four windows before, two after: the input windows belong to no screen and stay.
    EXPECT_EQ(device->getMVR1()->getItems().size(), 2);
    EXPECT_TRUE(device->getMVR2()->getItems().isEmpty());
    EXPECT_FALSE(object_brige::instance()->activeScreen());
    c.clearAllAuxScreen();
    EXPECT_TRUE(device->getAuxScreens().empty());
}

TEST_F(ControlFixture, inputUseIsCheckedOnBothMultiviewers)
{
    DeviceControler c(device);
    // An unknown key answers as used, so a caller asking before a change is held back.
    EXPECT_TRUE(c.checkInputUsed(200)); // no such input
    EXPECT_TRUE(c.checkInputUsed(0));   // a layer and MVR 1 show it
    EXPECT_TRUE(c.checkInputUsed(2));   // only a layer shows it
    EXPECT_FALSE(c.checkInputUsed(7));
    // No layer and no window showed input 7 a moment ago. A window on the second multiviewer alone
    // has to be enough.
    device->getMVR2()->addItem(device->findInput(7));
    EXPECT_TRUE(c.checkInputUsed(7));
    EXPECT_EQ(c.getMVRItems(device->getMVR2(), device->findInput(7)).size(), 1);
}

// The refresh asks to add all inputs and outputs only for a connector the add would
// still fill: the multiviewer's own connectors (free or not) never count, so the device
// page does not ask again at every refresh.
TEST_F(ControlFixture, needAddInputOutputCountsOnlyConnectorsTheAddWouldFill)
{
    // One change to a fully filled device and whether the refresh should then ask for the add.
    struct Case
    {
        const char* name;
        std::function<void(Device&)> change;
        bool needed;
    };
    const std::vector<Case> cases = {
        {"as added", [](Device&) {}, false},
        {"multiviewer connector 0 free", [](Device& d) { d.getSlot(4)->getConnector(0)->unuse(); }, false},
        {"input connector free", [](Device& d) { d.getSlot(0)->getConnector(2)->unuse(); }, true},
        {"output connector free", [](Device& d) { d.getSlot(2)->getConnector(1)->unuse(); }, true},
        {"AUX connector of the multiviewer card free", [](Device& d) { d.getSlot(4)->getConnector(1)->unuse(); },
         true},
        {"connector of an AUX output card free",
         [](Device& d) {
             // The card's type is changed as well, so the free connector is met on a card for AUX
             // outputs.
             d.getSlot(3)->setType(Slot::AuxOutputCard);
             d.getSlot(3)->getConnector(0)->unuse();
         },
         true},
        {"input connector free but disabled",
         [](Device& d) {
             // Free but disabled: the add would pass it over, so the check must not ask for it.
             const auto c = d.getSlot(0)->getConnector(3);
             c->unuse();
             c->setEnabled(false);
         },
         false},
        {"output connector free but disabled",
         [](Device& d) {
             const auto c = d.getSlot(2)->getConnector(1);
             c->unuse();
             c->setEnabled(false);
         },
         false},
        {"input connector free on an offline card",
         [](Device& d) {
             // The connector is free, but the add makes nothing on a card that is offline.
             d.getSlot(1)->getConnector(0)->unuse();
             d.getSlot(1)->setOnline(Slot::Offline);
         },
         false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto d = Model::testing::makeDemoDevice();
        DeviceControler c(d);
        // Fills whatever is free at the start, so the change that follows is the single difference
        // the check can see.
        c.addAllInputOutput();
        EXPECT_FALSE(c.needAddInputOutput());
        tc.change(*d);
        EXPECT_EQ(c.needAddInputOutput(), tc.needed);
        // Adding all fills exactly what the check asked for, after which it is satisfied.
        control::CallRecorder::instance()->clear();
        c.addAllInputOutput();
        // Each change that counts frees one connector, which gives one creation, an input or an
        // output. The other changes give none.
        EXPECT_EQ(countCalls(Api::Create, QStringLiteral("Model::Input"))
                      + countCalls(Api::Create, QStringLiteral("Model::Output")),
                  tc.needed ? 1 : 0);
        // Holds for every case: had a connector been asked for but not filled, the question would
        // come back at each refresh.
        EXPECT_FALSE(c.needAddInputOutput());
    }
}

} // namespace

// The multiviewer checks called on a device without its card or without a configuration
// for its model answer without reading either.
TEST_F(ControlFixture, multiviewerChecksWithoutTheCardOrTheConfiguration)
{
    const auto* cfg = DeviceConfigManager::instance()->findDeviceConfigByID(device->getModelID());
    ASSERT_TRUE(cfg);
    // The position of the multiviewer card is read from the configuration, and the card there is
    // taken out.
    ASSERT_TRUE(device->removeSlot(device->getSlot(cfg->mvrSlotStart)));
    DeviceControler c(device);
    const auto noCard = c.canMVEEnable();
    EXPECT_FALSE(noCard.first);
    EXPECT_EQ(noCard.second, QStringLiteral("OUTPUT card is not exist,MVR can not be enabled."));

    // Now the configuration is gone too. The answer is still no, but with an empty reason, as
    // there is no card rule to quote.
    device->setModelID(0xfffe);
    ASSERT_EQ(DeviceConfigManager::instance()->findDeviceConfigByID(0xfffe), nullptr);
    const auto noConfig = c.canMVEEnable();
    EXPECT_FALSE(noConfig.first);
    EXPECT_TRUE(noConfig.second.isEmpty());
    // Nothing to hold the multiviewer to: the start-up check lets the device through.
    EXPECT_TRUE(Tarvik::DeviceControlerTest::checkMvrData(c));
    // Without a device there is nothing to pass the check.
    DeviceControler none(nullptr);
    // The absent device fails where the undescribed one passes.
    EXPECT_FALSE(Tarvik::DeviceControlerTest::checkMvrData(none));
}

// A screen is used by a multiviewer only with a device whose multiviewer is on.
TEST_F(ControlFixture, screenUseInTheMultiviewerNeedsAScreenAndADevice)
{
    DeviceControler c(device);
    // Shows that the screen is in use, so the two refusals below come from the null screen and the
    // null device.
    ASSERT_TRUE(c.isScreenUsedInMvr(screen));
    EXPECT_FALSE(c.isScreenUsedInMvr(nullptr));
    EXPECT_FALSE(DeviceControler(nullptr).isScreenUsedInMvr(screen));
}

// One layer selected on a screen a multiviewer shows is selected in its window too;
// layers selected on a screen no multiviewer shows leave the multiviewers' selection.
TEST_F(ControlFixture, layerSelectionReachesTheMultiviewerOfItsScreenOnly)
{
    auto* hub = object_brige::instance();
    hub->setActiveDevice(device);
    DeviceControler c(device);
    // The first half needs a screen that a multiviewer shows.
    ASSERT_TRUE(c.isExistenceMVRScreen(screen));
    const auto layer = screen->getPVWLayers().front();
    hub->appendSelectedLayer(layer, screen);
    ASSERT_TRUE(c.mvrScreenLayerSelectChanged(screen));
    // Added over both multiviewers, so the test does not depend on which of them shows the screen.
    const auto shownSelection = device->getMVR1()->getSelectedLayer().size() + device->getMVR2()->getSelectedLayer().size();
    EXPECT_EQ(shownSelection, 1u);

    auto hidden = emptyScreen();
    ASSERT_FALSE(c.isExistenceMVRScreen(hidden));
    // Two layers on a screen without a window. Passed on by mistake, they would change the sum
    // taken above.
    hub->appendSelectedLayer(pvwLayer(*hidden, 1), hidden);
    hub->appendSelectedLayer(pvwLayer(*hidden, 2), hidden);
    // True although nothing had to be changed: a screen without a window is not a failure.
    EXPECT_TRUE(c.mvrScreenLayerSelectChanged(hidden));
    EXPECT_EQ(device->getMVR1()->getSelectedLayer().size() + device->getMVR2()->getSelectedLayer().size(),
              shownSelection);
}

TEST_F(ControlFixture, theDemoDevicePassesTheStartUpChecksWithItsMultiviewerOn)
{
    // In the demo the multiviewer card sits at position 4.
    const auto card = device->getSlot(4);
    ASSERT_TRUE(card);
    DeviceControler c(device);
    EXPECT_TRUE(Tarvik::DeviceControlerTest::checkMvrData(c));
    // The refresh runs the start-up checks. The switch, the type of the card and the four windows
    // have to come through it unchanged.
    c.refreshModelInfo();
    EXPECT_TRUE(device->getMVREnabled());
    EXPECT_EQ(card->getType(), Slot::MVRCard);
    EXPECT_EQ(device->getMVR1()->getItems().size(), 4) << "its windows survive the check";
    // The AUX screen on the card is held to the multiviewer card's budget, and its one
    // layer per bus fits.
    const auto aux = device->getAuxScreens().front();
    const auto auxOutput = aux->getOutputs().front();
    // The budget of the card is 4, and the two checks below ask whether one layer on each bus
    // stays within it.
    EXPECT_EQ(getTotalResourcesOfAUXSlot(card), 4);
    EXPECT_TRUE(CheckOperationResources(aux, auxOutput, AuxLayer::PVWScene));
    EXPECT_TRUE(CheckOperationResources(aux, auxOutput, AuxLayer::PGMScene));
    // Every card the slot views list as an output card has an output card's label.
    for (const auto& slot : device->getSlots()) {
        // Other kinds of card are skipped, as the label is asked for as that of an output card.
        if (slot->getType() == Slot::OutputCard) {
            EXPECT_NE(Model::slotLabel(device->getModelID(), slot->getPos(), false), "invalid slot type.")
                << int(slot->getPos());
        }
    }
}
