// Panel editing of the device page: the switch list sent for a switchable sub-card, the
// refusal on a busy connector, the multiviewer switched off before its card goes, the
// sub-card type selector, the strip's removal of a device and the Ctrl+N check.
#include <control/testing/deviceread.h>
#include "braskelcenterwidget.h"
#include "braskelcenterwidget_p.h"
#include "devicelistwidget.h"
#include "typeselectedwidget.h"

#include <modelfixture.h>

#include <control/callrecorder.h>
#include <control/testing/fullrecord.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/slot.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <tarvik/devicecontroler.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTranslator>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Braskel::Internal;

namespace {

constexpr quint16 kModel = 0x7A01;
constexpr quint16 kSwitchCard = 0x0A10;
constexpr quint16 kOutCard = 0x0A20;
constexpr quint8 kSwitchSlot = 0;
constexpr quint8 kMvrSlot = 1;

// A card connector of the catalogue: position, type, capacity mode and work mode.
Model::s_CardConnector card(quint8 pos, int type, quint8 mode, quint8 work = 0)
{
    Model::s_CardConnector c;
    c.position = pos;
    c.number = pos;
    c.connectorType = type;
    c.capacityMode = mode;
    c.workMode = work;
    return c;
}

struct Sent
{
    int slotPos, connPos, type, mode, work;
    bool operator==(const Sent &o) const
    {
        return slotPos == o.slotPos && connPos == o.connPos && type == o.type && mode == o.mode && work == o.work;
    }
};

std::ostream &operator<<(std::ostream &os, const Sent &s)
{
    return os << "{" << s.slotPos << "," << s.connPos << "," << s.type << "," << s.mode << "," << s.work << "}";
}

class PanelEditingTest : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo &box) {
            return int(box.buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
        });
        Zelk::Widgets::testing::clearRecordedBoxes();
        control::CallRecorder::instance()->clear();

        Model::s_DeviceConfig config;
        config.valid = true;
        config.modelName = QStringLiteral("Edit 7A01");
        config.modelId = kModel;
        config.slotCount = 2;
        config.inputSlotStart = 0;
        config.inputSlotCount = 1;
        config.outputSlotStart = 1;
        config.outputSlotCount = 1;
        config.mvrSlotPos = config.mvrSlotStart = kMvrSlot;
        config.mvrSlotCount = 1;
        config.mvrSupported = 1;
        config.mvrManualSwitch = 1;
        Model::DeviceConfigManager::instance()->registerDeviceConfig(config);
        Model::s_ConnectorInfo hdmi;
        hdmi.cardType = 2;
        hdmi.connectorType = 1;
        hdmi.name = QStringLiteral("HDMI");
        Model::ConnectorConfig::instance()->registerConnectorInfo(hdmi);
        hdmi.cardType = 1;
        Model::ConnectorConfig::instance()->registerConnectorInfo(hdmi);

        auto contents = std::make_shared<Model::Device>(kModel);
        contents->setName(QStringLiteral("Edit"));
        contents->setIPAddress(QStringLiteral("192.168.0.30"));
        ASSERT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_Success);
        m_device = Model::DeviceList::instance()->findDevice(QStringLiteral("192.168.0.30"));
        ASSERT_TRUE(m_device);
        Model::object_brige::instance()->setActiveDevice(m_device);
        m_page = new BraskelCenterWidget;
        d = m_page->d_func();
    }

    void TearDown() override
    {
        delete m_page;
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        ModelFixture::TearDown();
    }

    // A switchable card with `groups` capacity groups of two connectors each (group g
    // holds positions 2g and 2g+1); every group offers modes 0 and 1 with connector
    // groups 0 and 1. The card connector of position p in mode m, group c has type 1,
    // work mode 10 * c + g.
    std::shared_ptr<Model::Slot> addSwitchCard(int groups)
    {
        Model::ConnectorConfig *catalogue = Model::ConnectorConfig::instance();
        Model::s_SubCard sub;
        sub.modelId = kSwitchCard;
        sub.switchable = true;
        catalogue->registerSubCardModel(sub);
        for (int g = 0; g < groups; ++g) {
            catalogue->registerCapacityGroup(kSwitchCard, {quint8(g), quint16(100 * (g + 1))});
            for (quint8 m = 0; m < 2; ++m) {
                catalogue->registerSubCardCapacity(kSwitchCard, quint8(g), {QStringLiteral("Mode %1").arg(m), m});
                for (quint8 c = 0; c < 2; ++c) {
                    catalogue->registerSubCardConnectorGroup(kSwitchCard, quint8(g), m,
                                                             {QStringLiteral("Group %1").arg(c), c, quint8(c == 1)});
                    QMap<uchar, Model::s_CardConnector> table;
                    for (int i = 0; i < 2; ++i)
                        table.insert(uchar(i), card(quint8(2 * g + i), 1, m, quint8(10 * c + g)));
                    catalogue->registerCardConnectors(kSwitchCard, quint8(g), m, c, table);
                }
            }
        }
        auto slot = m_device->addSlot(kSwitchSlot, Model::Slot::InputCard, kSwitchCard);
        slot->setOnline(Model::Slot::Normal);
        for (int i = 0; i < 2 * groups; ++i)
            slot->addConnector()->setType(Model::ConnectorType(1));
        return slot;
    }

    // The switch lists sent to slots, in order.
    static std::vector<std::vector<Sent>> sentSwitches()
    {
        std::vector<std::vector<Sent>> out;
        for (const auto &call : control::CallRecorder::instance()->calls()) {
            if (call.modelClass != "Model::Slot")
                continue;
            const control::ValueRecord *value = call.valueOf(int(Model::Slot::SwitchInfos));
            if (!value)
                continue;
            std::vector<Sent> list;
            for (const auto &i : value->value.cast<std::vector<Model::Slot::SwitchInfo>>()) {
                EXPECT_EQ(i.b0, 0);
                list.push_back({i.slotPos, i.connPos, i.connType, i.capacityMode, i.workMode});
            }
            out.push_back(list);
        }
        return out;
    }

    static QStringList boxTexts()
    {
        QStringList texts;
        for (const auto &box : Zelk::Widgets::testing::recordedBoxes())
            texts << box.text;
        return texts;
    }

    void openSelector(int capacityGroup)
    {
        emit d->scene->switchSubCardMode(QRectF(10, 10, 200, 40), kSwitchSlot, kSwitchCard, capacityGroup);
        ASSERT_NE(d->typeSelector, nullptr);
    }

    control::testing::FullRecord m_record;
    std::shared_ptr<Model::Device> m_device;
    BraskelCenterWidget *m_page = nullptr;
    BraskelCenterWidgetPrivate *d = nullptr;
};

// The list covers the whole slot: the chosen group's new connectors and the current ones
// of every other capacity group, one entry per position, in position order.
TEST_F(PanelEditingTest, switchListCoversEveryCapacityGroupOncePerPosition)
{
    struct Case
    {
        int groups;
        int ownGroup;
        std::vector<Sent> expected;
    };
    // Mode 1, connector group 1 chosen for ownGroup; the other groups keep group 0.
    const std::vector<Case> cases = {
        {2, 0, {{0, 0, 1, 1, 10}, {0, 1, 1, 1, 10}, {0, 2, 1, 1, 1}, {0, 3, 1, 1, 1}}},
        {3,
         1,
         {{0, 0, 1, 1, 0}, {0, 1, 1, 1, 0}, {0, 2, 1, 1, 11}, {0, 3, 1, 1, 11}, {0, 4, 1, 1, 2}, {0, 5, 1, 1, 2}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.groups);
        TearDown();
        SetUp();
        control::CallRecorder::instance()->clear();
        addSwitchCard(c.groups);
        openSelector(c.ownGroup);
        d->typeSelector->setSlotPosition(kSwitchSlot);
        d->slotConnectorSelectionChanged(1, 1);
        const auto sent = sentSwitches();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], c.expected);
    }
}

// A position that another group's table also lists is sent once, as the chosen group
// describes it.
TEST_F(PanelEditingTest, sharedPositionIsSentOnceAsTheChosenGroupSaysIt)
{
    addSwitchCard(2);
    QMap<uchar, Model::s_CardConnector> overlap;
    overlap.insert(0, card(1, 1, 0, 7)); // group 1, mode 1, connector group 0 also names position 1
    overlap.insert(1, card(2, 1, 0, 7));
    Model::ConnectorConfig::instance()->registerCardConnectors(kSwitchCard, 1, 1, 0, overlap);
    openSelector(0);
    d->slotConnectorSelectionChanged(1, 1);
    const auto sent = sentSwitches();
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<Sent> expected = {{0, 0, 1, 1, 10}, {0, 1, 1, 1, 10}, {0, 2, 1, 0, 7}};
    EXPECT_EQ(sent[0], expected);
}

// The chosen capacity group is described by the chosen connector group alone: a position
// that only its previous connector group used is not sent again.
TEST_F(PanelEditingTest, aPositionOnlyThePreviousConnectorGroupUsedIsNotSent)
{
    addSwitchCard(2);
    QMap<uchar, Model::s_CardConnector> previous;
    previous.insert(0, card(0, 1, 1, 0));
    previous.insert(1, card(1, 1, 1, 0));
    previous.insert(2, card(5, 1, 1, 0));
    Model::ConnectorConfig::instance()->registerCardConnectors(kSwitchCard, 0, 1, 0, previous);
    openSelector(0);
    d->slotConnectorSelectionChanged(1, 1);
    const auto sent = sentSwitches();
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<Sent> expected = {{0, 0, 1, 1, 10}, {0, 1, 1, 1, 10}, {0, 2, 1, 1, 1}, {0, 3, 1, 1, 1}};
    EXPECT_EQ(sent[0], expected);
}

TEST_F(PanelEditingTest, busyConnectorRefusesTheSwitchAndSendsNothing)
{
    auto slot = addSwitchCard(2);
    ASSERT_TRUE(Tarvik::DeviceControler(m_device).addInputForConnector(kSwitchSlot, 1));
    // The input is the device's sync source, so its connector is in use.
    m_device->setGenlockEnabled(true);
    m_device->setGenLockValue(Model::Device::SyncInput);
    m_device->setSyncInpurID(m_device->findInput(uchar(kSwitchSlot), uchar(1)).data()->getKeyNo());
    control::CallRecorder::instance()->clear();
    openSelector(0);
    d->slotConnectorSelectionChanged(1, 1);
    EXPECT_TRUE(sentSwitches().empty());
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    EXPECT_EQ(boxTexts(), QStringList{"Interface are used,cannot complete this operation!"});
    EXPECT_EQ(slot->getConnector(1)->getCapacityMode(), Model::CapacityMode(0));
}

// A new capacity mode takes its default connector group, else its first one.
TEST_F(PanelEditingTest, capacityModeTakesTheDefaultConnectorGroup)
{
    addSwitchCard(2);
    openSelector(0);
    d->slotCapacityModeChanged(1);
    auto sent = sentSwitches();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0].work, 10); // connector group 1 is the default
    // No group at all for a mode: nothing is sent.
    control::CallRecorder::instance()->clear();
    d->slotCapacityModeChanged(5);
    EXPECT_TRUE(sentSwitches().empty());
}

// Removing the card of the multiviewer slot switches the multiviewer off before the
// card's outputs go.
TEST_F(PanelEditingTest, removingTheMvrCardSwitchesTheMultiviewerOffFirst)
{
    auto slot = m_device->addSlot(kMvrSlot, Model::Slot::OutputCard, kOutCard);
    slot->setOnline(Model::Slot::Normal);
    for (int i = 0; i < 4; ++i)
        slot->addConnector()->setType(Model::ConnectorType(1));
    ASSERT_TRUE(Tarvik::DeviceControler(m_device).addAllOutput());
    ASSERT_EQ(m_device->getOutputs().size(), 4);
    m_device->setMVREnabled(true);
    control::CallRecorder::instance()->clear();

    d->removeSubcard(kMvrSlot);

    int mvrOff = -1;
    int firstRemoval = -1;
    const auto calls = control::CallRecorder::instance()->calls();
    for (int i = 0; i < int(calls.size()); ++i) {
        const auto *value = calls[i].valueOf(int(Model::Device::MVREnable));
        if (calls[i].modelClass == "Model::Device" && value && !value->value.cast<bool>() && mvrOff < 0)
            mvrOff = i;
        if (calls[i].api == control::Api::Remove && calls[i].modelClass == "Model::Output" && firstRemoval < 0)
            firstRemoval = i;
    }
    ASSERT_GE(mvrOff, 0);
    ASSERT_GE(firstRemoval, 0);
    EXPECT_LT(mvrOff, firstRemoval);
    EXPECT_FALSE(m_device->getMVREnabled());
    EXPECT_EQ(m_device->getSlot(kMvrSlot), nullptr);
    EXPECT_TRUE(m_device->getOutputs().isEmpty());
    EXPECT_TRUE(boxTexts().isEmpty()) << "the card had no VPUs to release";
}

// With the multiviewer already off, removing or replacing the card of its slot sends no
// multiviewer switch to the device.
TEST_F(PanelEditingTest, theMvrCardGoesWithoutASwitchWhileTheMultiviewerIsOff)
{
    for (const bool replace : {false, true}) {
        auto slot = m_device->addSlot(kMvrSlot, Model::Slot::OutputCard, kOutCard);
        slot->setOnline(Model::Slot::Normal);
        ASSERT_FALSE(m_device->getMVREnabled());
        control::CallRecorder::instance()->clear();
        Zelk::Widgets::testing::clearRecordedBoxes();
        if (replace) {
            d->changeSubcard(quint16(kOutCard + 1), kMvrSlot);
        } else {
            d->removeSubcard(kMvrSlot);
        }
        for (const auto &call : control::CallRecorder::instance()->calls()) {
            EXPECT_EQ(call.valueOf(int(Model::Device::MVREnable)), nullptr) << replace;
        }
        EXPECT_FALSE(m_device->getMVREnabled()) << replace;
        EXPECT_TRUE(boxTexts().isEmpty()) << replace;
        if (m_device->getSlot(kMvrSlot)) {
            Tarvik::DeviceControler(m_device).removeSlot(m_device->getSlot(kMvrSlot));
        }
    }
}

// An output card keeps its VPU binding through a capacity switch.
TEST_F(PanelEditingTest, outputCardKeepsItsVpusThroughASwitch)
{
    auto slot = addSwitchCard(2);
    slot->setType(Model::Slot::OutputCard);
    auto vpu = m_device->addSlot(kMvrSlot, Model::Slot::OutputCard, kOutCard);
    ASSERT_TRUE(Tarvik::DeviceControler(m_device).setVPU(vpu, slot));
    openSelector(0);
    d->slotConnectorSelectionChanged(1, 1);
    ASSERT_EQ(sentSwitches().size(), 1u);
    EXPECT_EQ(slot->getVPUs().size(), 1u);
    EXPECT_TRUE(boxTexts().isEmpty());
}

// A card given a model of another side gives its VPUs up once and says so with the slot's
// number as the panel shows it; an output or AUX output model keeps them.
TEST_F(PanelEditingTest, aCardThatStopsBeingAnOutputCardReleasesItsVpusOnce)
{
    Model::ConnectorConfig *catalogue = Model::ConnectorConfig::instance();
    constexpr quint16 kAuxModel = 0x0B01;
    constexpr quint16 kInputModel = 0x0B02;
    catalogue->registerSubCard(Model::ConnectorConfig::AuxSubCards, {kAuxModel, true});
    catalogue->registerSubCard(Model::ConnectorConfig::InputSubCards, {kInputModel, true});
    auto slot = m_device->addSlot(kSwitchSlot, Model::Slot::OutputCard, kOutCard);
    auto vpu = m_device->addSlot(kMvrSlot, Model::Slot::OutputCard, kOutCard);
    ASSERT_TRUE(Tarvik::DeviceControler(m_device).setVPU(vpu, slot));
    const auto unbinds = [] {
        int n = 0;
        for (const auto &call : control::CallRecorder::instance()->calls())
            n += call.valueOf(int(Model::Device::UnbindVPU)) != nullptr;
        return n;
    };
    control::CallRecorder::instance()->clear();

    d->changeSubcard(kAuxModel, kSwitchSlot);
    EXPECT_EQ(slot->getVPUs().size(), 1u);
    EXPECT_EQ(unbinds(), 0);
    EXPECT_TRUE(boxTexts().isEmpty());

    d->changeSubcard(kInputModel, kSwitchSlot);
    EXPECT_TRUE(slot->getVPUs().empty());
    EXPECT_EQ(unbinds(), 1);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("The VPUs bound to the card in slot 1 have been released.")});
}

// An open multiviewer is switched on again by the panel only on a device that does not
// switch it by hand.
TEST_F(PanelEditingTest, theMultiviewerIsSwitchedOnAgainOnlyWhereItIsNotSwitchedByHand)
{
    auto mvr = m_device->addSlot(kMvrSlot, Model::Slot::OutputCard, kOutCard);
    mvr->setOnline(Model::Slot::Normal);
    for (int i = 0; i < 4; ++i)
        mvr->addConnector()->setType(Model::ConnectorType(1));
    const auto mvrOnSent = [] {
        for (const auto &call : control::CallRecorder::instance()->calls())
            if (const control::ValueRecord *value = call.valueOf(int(Model::Device::MVREnable)))
                if (value->value.cast<bool>())
                    return true;
        return false;
    };
    Model::s_DeviceConfig config = *Model::DeviceConfigManager::instance()->findDeviceConfigByID(kModel);
    config.mvrOpenStatus = 1;
    for (const bool manual : {true, false}) {
        config.mvrManualSwitch = manual;
        Model::DeviceConfigManager::instance()->registerDeviceConfig(config);
        control::CallRecorder::instance()->clear();
        d->resetMVRStatus();
        EXPECT_EQ(mvrOnSent(), !manual) << "switched by hand: " << manual;
    }
    EXPECT_TRUE(m_device->getMVREnabled());
}

TEST_F(PanelEditingTest, ctrlNChecksTheDeviceBeforeTheNextStep)
{
    control::testing::dropListedDevice(m_device->getIPAddress());
    emit d->scene->signal_switchDiagnosticsMode();
    const control::testing::ListedDevice back(m_device->getIPAddress(), m_device->getSN());
    ASSERT_TRUE(control::testing::beginDeviceRead(m_device->getIPAddress(), 0));
    emit d->scene->signal_switchDiagnosticsMode();
    EXPECT_EQ(boxTexts(), (QStringList{"The device is offline, unable to proceed to the next step!",
                                       "Please add at least one input and one output!"}));
    EXPECT_FALSE(m_device->getDeviceDiagnosticsMode());
    // Inputs and no outputs, but the multiviewer on: the next step is allowed.
    addSwitchCard(1);
    ASSERT_TRUE(Tarvik::DeviceControler(m_device).addInputForConnector(kSwitchSlot, 0));
    m_device->setMVREnabled(true);
    emit d->scene->signal_switchDiagnosticsMode();
    EXPECT_TRUE(m_device->getDeviceDiagnosticsMode());
    EXPECT_EQ(boxTexts().size(), 2);
}

// The selector's cases: rows hidden with a single entry, refilling and selecting are
// silent, an unknown id selects the first tab, and every choice closes the pop-up first.
TEST(TypeSelectedWidgetTest, rowsSelectionAndChoices)
{
    TypeSelectedWidget selector;
    selector.setSlotPosition(3);
    QStringList order;
    QObject::connect(&selector, &TypeSelectedWidget::signal_close,
                     [&](int pos) { order << QString("close %1").arg(pos); });
    QObject::connect(&selector, &TypeSelectedWidget::signal_capacityModeChanged,
                     [&](int mode) { order << QString("mode %1").arg(mode); });
    QObject::connect(&selector, &TypeSelectedWidget::signal_connectorSelectionChanged,
                     [&](int mode, int group) { order << QString("group %1 %2").arg(mode).arg(group); });

    QMap<uchar, Model::s_Capacity> modes;
    modes.insert(0, {QStringLiteral("SL"), 0});
    modes.insert(1, {QStringLiteral("DL"), 1});
    QMap<uchar, Model::s_ConnectorGroup> groups;
    groups.insert(0, {QStringLiteral("A"), 4, 0});
    selector.setCapacityModes(modes);
    selector.setConnectorGroups(groups);
    selector.setCurrentCapacityMode(1);
    selector.setCurrentConnectorGroup(4);
    EXPECT_TRUE(order.isEmpty());
    EXPECT_FALSE(selector.capacityTabBar()->isHidden());
    EXPECT_TRUE(selector.connectorTabBar()->isHidden());
    EXPECT_TRUE(selector.connectorLabel()->isHidden());
    EXPECT_EQ(selector.capacityTabBar()->currentIndex(), 1);
    selector.setCurrentCapacityMode(9);
    EXPECT_EQ(selector.capacityTabBar()->currentIndex(), 0);
    EXPECT_TRUE(order.isEmpty());

    selector.capacityTabBar()->setCurrentIndex(1);
    groups.insert(1, {QStringLiteral("B"), 5, 1});
    selector.setConnectorGroups(groups);
    selector.connectorTabBar()->setCurrentIndex(1);
    selector.show();
    selector.close();
    EXPECT_EQ(order, (QStringList{"close 3", "mode 1", "close 3", "group 1 5", "close 3"}));
}

// The strip's close button: the removed device never stays active.
TEST_F(PanelEditingTest, removingDevicesFromTheStrip)
{
    auto second = std::make_shared<Model::Device>(kModel);
    second->setIPAddress(QStringLiteral("192.168.0.31"));
    Model::DeviceList::instance()->append(second);
    // A strip of its own: no page follows its selection.
    DeviceListWidget own;
    DeviceListWidget *strip = &own;
    strip->refreshDeviceList();
    ASSERT_EQ(strip->getContentButtons().size(), 2);

    // The active device's entry: the other device becomes active.
    ASSERT_EQ(Model::object_brige::instance()->activeDevice(), m_device);
    strip->findDeviceItem(m_device)->closeButton()->click();
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), second);
    EXPECT_EQ(strip->getContentButtons().size(), 1);
    // The last one: no active device is left.
    strip->findDeviceItem(second)->closeButton()->click();
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), nullptr);
    EXPECT_EQ(Model::DeviceList::instance()->count(), 0);
    EXPECT_TRUE(strip->getContentButtons().isEmpty());
    EXPECT_EQ(boxTexts().size(), 2);
}

// A device made active elsewhere has its entry checked, and a click on the other entry
// makes that one active again; the check alone runs no selection.
TEST_F(PanelEditingTest, theStripChecksTheDeviceMadeActiveElsewhere)
{
    auto second = std::make_shared<Model::Device>(kModel);
    second->setIPAddress(QStringLiteral("192.168.0.31"));
    Model::DeviceList::instance()->append(second);
    DeviceListWidget strip;
    strip.refreshDeviceList();
    ASSERT_TRUE(strip.findDeviceItem(m_device)->isChecked());
    QSignalSpy toggled(&strip, &Korvo::Widgets::NaviSliderFrame::itemToggled);

    Model::object_brige::instance()->setActiveDevice(second);
    EXPECT_TRUE(strip.findDeviceItem(second)->isChecked());
    EXPECT_FALSE(strip.findDeviceItem(m_device)->isChecked());
    EXPECT_EQ(toggled.count(), 0);

    QTest::mouseClick(strip.findDeviceItem(m_device), Qt::LeftButton);
    EXPECT_TRUE(strip.findDeviceItem(m_device)->isChecked());
    EXPECT_FALSE(toggled.isEmpty()) << "the click reaches the page's selection";
}

// The power tip bubble sits on the tip's rectangle, centred on it.
TEST_F(PanelEditingTest, powerTipSitsOnItsRectangle)
{
    m_page->resize(989, 650);
    m_page->show();
    const QRectF rect(100, 50, 40, 20);
    emit d->scene->showPowerTips(QStringLiteral("Equipment power can be upgraded"), rect);
    ASSERT_TRUE(d->powerTip);
    EXPECT_EQ(d->powerTip->size(), QSize(200, 80));
    EXPECT_EQ(d->powerTip->text(), "Equipment power can be upgraded");
    const QPoint top = d->devicePanelView->mapToGlobal(d->devicePanelView->mapFromScene(QPointF(100, 50)));
    EXPECT_EQ(d->powerTip->pos(), QPoint(top.x() - 100 + 20, top.y() - 80));
}

// The Chinese catalogue covers the page's own texts and its messages.
TEST_F(PanelEditingTest, theChineseCatalogueTranslatesThePage)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load("braskel_zh_CN", TIVEN_TRANSLATIONS_DIR));
    QTranslator english;
    ASSERT_TRUE(english.load("braskel_en", TIVEN_TRANSLATIONS_DIR));
    EXPECT_EQ(english.translate("Braskel::Internal::BraskelMode", "Device"), "Device");
    QCoreApplication::installTranslator(&chinese);
    TypeSelectedWidget selector;
    control::testing::dropListedDevice(m_device->getIPAddress());
    emit d->scene->signal_switchDiagnosticsMode();
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(selector.capacityLabel()->text(), QString::fromUtf8("容量："));
    EXPECT_EQ(boxTexts(), QStringList{QString::fromUtf8("设备离线，无法进行下一步！")});
}

// Save on the panel: an unchanged layout changes nothing; a card given another model
// gets that model's connectors and outputs.
TEST_F(PanelEditingTest, savedLayoutChangesOnlyWhatWasEdited)
{
    Model::ConnectorConfig* catalogue = Model::ConnectorConfig::instance();
    for (const auto& model : {qMakePair(kOutCard, 4), qMakePair(quint16(kOutCard + 1), 2)}) {
        Model::s_SubCard sub;
        sub.modelId = model.first;
        for (quint8 i = 0; i < model.second; ++i) {
            sub.cardConnectors.insert(i, card(i, 1, 0));
            Model::s_ConnectorInfo info;
            info.connectorType = 1;
            sub.connectorInfos.insert(i, info);
        }
        catalogue->registerSubCardModel(sub);
    }
    auto slot = m_device->addSlot(kMvrSlot, Model::Slot::OutputCard, kOutCard);
    slot->setOnline(Model::Slot::Normal);
    for (int i = 0; i < 4; ++i)
        slot->addConnector()->setType(Model::ConnectorType(1));
    ASSERT_TRUE(Tarvik::DeviceControler(m_device).addAllOutput());
    d->scene->redrawScene(m_device, kModel, 62, QString());
    control::CallRecorder::instance()->clear();

    d->slotSubcardsChanged();
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(m_device->getSlots().size(), 1);
    EXPECT_EQ(m_device->getOutputs().size(), 4);

    d->scene->changeSubcard(kMvrSlot, kOutCard + 1);
    d->slotSubcardsChanged();
    EXPECT_EQ(slot->getModelId(), kOutCard + 1);
    EXPECT_EQ(slot->getConnectors().size(), 2);
    EXPECT_EQ(m_device->getOutputs().size(), 2);

    // A card put into the empty slot becomes a slot with its connectors.
    d->scene->changeSubcard(kSwitchSlot, kOutCard);
    d->slotSubcardsChanged();
    const auto added = m_device->getSlot(kSwitchSlot);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->getModelId(), kOutCard);
    EXPECT_EQ(added->getConnectors().size(), 4);
}

} // namespace
