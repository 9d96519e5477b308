#include <consoledouble.h>
#include <freshprocess.h>
#include <modelfixture.h>

#include <gulvar/commandmanager.h>
#include <gulvar/qzobject.h>

#include <control/callrecorder.h>
#include <model/objectbrige.h>

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using TivenTest::inFreshProcess;
using TivenTest::waitUntil;

namespace {

// The T-bar positions sent to the device, in order.
std::vector<double> sentPositions()
{
    std::vector<double> out;
    for (const auto& call : control::CallRecorder::instance()->calls()) {
        if (call.modelClass == "Model::Screen" && call.hasKey(Model::Screen::TBarPosition))
            out.push_back(call.valueOf(Model::Screen::TBarPosition)->value.cast<double>());
    }
    return out;
}

class QzObjectTest : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        device = Model::testing::makeDemoDevice();
        screen = device->findScreen(0);
        hub = Model::object_brige::instance();
        hub->setActiveDevice(device);
        hub->appendSelectedScreen(screen);
        control::CallRecorder::instance()->clear();
    }

    void sweep(unsigned from, unsigned to, QzObject::TbarDirection direction)
    {
        auto* qz = QzObject::instance();
        if (from <= to) {
            for (unsigned v = from; v <= to; ++v)
                qz->tbarValueChanged(v, direction);
        } else {
            for (unsigned v = from + 1; v-- > to;)
                qz->tbarValueChanged(v, direction);
        }
    }

    std::shared_ptr<Model::Device> device;
    std::shared_ptr<Model::Screen> screen;
    Model::object_brige* hub = nullptr;
};

} // namespace

TEST_F(QzObjectTest, FullStrokesRunOneTransitionEach)
{
    inFreshProcess([this] {
        SetUp();
        auto* qz = QzObject::instance();
        ASSERT_FALSE(screen->getOutputs().isEmpty());
        QSignalSpy starts(qz, &QzObject::signal_tBarStartChanged);
        QSignalSpy reader(qz, &QzObject::signal_pixmapReaderEnableChanged);
        QSignalSpy layers(hub, &Model::object_brige::signal_notifyUpdateLayer);

        sweep(1, 64, QzObject::Forward);
        EXPECT_EQ(qz->getTbarDirection(), QzObject::Forward);
        std::vector<double> sent = sentPositions();
        ASSERT_FALSE(sent.empty());
        EXPECT_DOUBLE_EQ(sent.back(), 1.0) << "the stroke ends at 100 %";
        EXPECT_DOUBLE_EQ(sent[sent.size() - 2], 63.0 / 64);
        EXPECT_FALSE(qz->isTbarStarted()) << "tbarStop(true) ended the transition";
        EXPECT_EQ(screen->getState(), Model::Screen::Idle);
        EXPECT_FALSE(device->isTaking());
        EXPECT_TRUE(qz->getPixmapReaderEnable());
        EXPECT_GE(starts.size(), 1);
        ASSERT_TRUE(waitUntil([&] { return layers.size() == 1; }, 2000)) << "the pages redraw once";
        const auto screens = layers.first().at(0).value<std::vector<std::shared_ptr<Model::Screen>>>();
        EXPECT_EQ(screens, std::vector<std::shared_ptr<Model::Screen>>{screen});
        EXPECT_TRUE(layers.first().at(1).toInt() & Model::object_brige::PGM);

        control::CallRecorder::instance()->clear();
        sweep(63, 1, QzObject::Reverse);
        EXPECT_EQ(qz->getTbarDirection(), QzObject::Reverse);
        sent = sentPositions();
        ASSERT_FALSE(sent.empty());
        EXPECT_DOUBLE_EQ(sent.front(), 1.0 - 63.0 / 64);
        EXPECT_DOUBLE_EQ(sent.back(), 1.0);
        EXPECT_FALSE(qz->isTbarStarted());
        EXPECT_EQ(reader.size() % 2, 0) << "every pause of the reader is followed by a resume";
    });
}

TEST_F(QzObjectTest, RangeLocksAndReaderFlag)
{
    inFreshProcess([this] {
        SetUp();
        auto* qz = QzObject::instance();

        // With the panel locked the values are taken but nothing reaches the device.
        qz->setLockPanle(true);
        qz->tbarValueChanged(10, QzObject::Forward);
        EXPECT_EQ(qz->tbarPreValue(), 10u);
        qz->tbarValueChanged(0, QzObject::Forward);
        EXPECT_EQ(qz->tbarPreValue(), 0u) << "0 is in range";
        qz->tbarValueChanged(65, QzObject::Forward);
        EXPECT_EQ(qz->tbarPreValue(), 0u) << "65 is refused";
        qz->tbarValueChanged(39, QzObject::Forward);
        EXPECT_TRUE(sentPositions().empty());
        EXPECT_FALSE(qz->isTbarStarted());
        qz->setLockPanle(false);

        // Locking mid-travel (at 40) resets the transition to 0 and resumes the reader.
        qz->tbarValueChanged(40, QzObject::Forward);
        EXPECT_TRUE(qz->isTbarStarted());
        EXPECT_EQ(screen->getState(), Model::Screen::TBar);
        EXPECT_FALSE(qz->getPixmapReaderEnable());
        control::CallRecorder::instance()->clear();
        qz->setLockTbar(true, false);
        EXPECT_EQ(sentPositions(), std::vector<double>{0.0});
        EXPECT_EQ(screen->getState(), Model::Screen::Idle);
        EXPECT_TRUE(qz->getPixmapReaderEnable());
        EXPECT_FALSE(qz->isTbarStarted());

        // Unlocked with the position check away from an end: motion waits for an end.
        qz->setLockTbar(false, true);
        EXPECT_FALSE(qz->isLockTbarEnable());
        control::CallRecorder::instance()->clear();
        qz->tbarValueChanged(41, QzObject::Forward);
        EXPECT_EQ(qz->tbarPreValue(), 40u);
        qz->tbarValueChanged(64, QzObject::Forward);
        EXPECT_EQ(qz->tbarPreValue(), 64u);
        EXPECT_TRUE(qz->isLockTbarEnable());
        EXPECT_TRUE(sentPositions().empty()) << "the end value starts nothing";

        // Locking at an end sends nothing.
        qz->setLockTbar(true, false);
        EXPECT_TRUE(sentPositions().empty());
        qz->setLockTbar(false, false);

        QSignalSpy reader(qz, &QzObject::signal_pixmapReaderEnableChanged);
        qz->setPixmapReaderEnable(false);
        qz->setPixmapReaderEnable(false);
        qz->setPixmapReaderEnable(true);
        qz->setPixmapReaderEnable(true);
        ASSERT_EQ(reader.size(), 2);
        EXPECT_FALSE(reader.at(0).at(0).toBool());
        EXPECT_TRUE(reader.at(1).at(0).toBool());
    });
}

TEST_F(QzObjectTest, NothingSelectedStartsNothing)
{
    inFreshProcess([this] {
        SetUp();
        hub->clearScreenList(false);
        auto* qz = QzObject::instance();
        qz->tbarValueChanged(20, QzObject::Forward);
        EXPECT_FALSE(qz->isTbarStarted());
        EXPECT_TRUE(qz->getPixmapReaderEnable());
        EXPECT_TRUE(sentPositions().empty());
    });
}

TEST_F(QzObjectTest, NotificationsWithin200msAreMerged)
{
    inFreshProcess([this] {
        SetUp();
        auto* qz = QzObject::instance();
        auto other = device->findScreen(1);
        ASSERT_TRUE(other);
        QSignalSpy layers(hub, &Model::object_brige::signal_notifyUpdateLayer);
        QElapsedTimer clock;
        qz->notifyUpdateLayerWidget({screen});
        ASSERT_TRUE(waitUntil([] { return false; }, 100) == false);
        clock.start();
        qz->notifyUpdateLayerWidget({other, screen});
        ASSERT_TRUE(waitUntil([&] { return layers.size() >= 1; }, 2000));
        EXPECT_GE(clock.elapsed(), 190);
        waitUntil([] { return false; }, 300);
        ASSERT_EQ(layers.size(), 1);
        const auto screens = layers.first().at(0).value<std::vector<std::shared_ptr<Model::Screen>>>();
        EXPECT_EQ(screens, (std::vector<std::shared_ptr<Model::Screen>>{screen, other})) << "the union of both calls";
        EXPECT_EQ(Gulvar::CommandManager::instance()->pendingTimerCount(), 0u);
    });
}

// Timer ids are reused: a notification whose timer fired forgets its id, so the next one
// does not cancel the timer that holds that id now.
TEST_F(QzObjectTest, ANotificationThatFiredCancelsNoOtherTimer)
{
    inFreshProcess([this] {
        SetUp();
        auto* manager = Gulvar::CommandManager::instance();
        manager->setManualClock(true);
        auto* qz = QzObject::instance();
        QSignalSpy layers(hub, &Model::object_brige::signal_notifyUpdateLayer);
        qz->notifyUpdateLayerWidget({screen});
        manager->advanceClock(200);
        ASSERT_EQ(layers.size(), 1);
        bool fired = false;
        manager->timer([&] { fired = true; }, 1000);
        qz->notifyUpdateLayerWidget({screen});
        manager->advanceClock(1000);
        EXPECT_TRUE(fired);
        EXPECT_EQ(layers.size(), 2);
    });
}

// The start of a stroke is announced once per stroke (the peripheral page asks the media
// server for the T-bar state on each announcement), not on every step of it.
TEST_F(QzObjectTest, EachStrokeSignalsItsStartOnce)
{
    inFreshProcess([this] {
        SetUp();
        auto* qz = QzObject::instance();
        QSignalSpy starts(qz, &QzObject::signal_tBarStartChanged);
        sweep(1, 64, QzObject::Forward);
        EXPECT_EQ(starts.size(), 1) << "forward stroke";
        starts.clear();
        sweep(63, 1, QzObject::Reverse);
        EXPECT_EQ(starts.size(), 1) << "reverse stroke";
    });
}

// Unlocked with the position check, a T-bar resting at 0 or at either end may move at
// once; only one left mid-travel has to come back to an end first.
TEST_F(QzObjectTest, UnlockingAtRestOrAtAnEndEnablesMotion)
{
    inFreshProcess([this] {
        SetUp();
        auto* qz = QzObject::instance();
        ASSERT_EQ(qz->tbarPreValue(), 0u);
        qz->setLockTbar(true, false);
        EXPECT_FALSE(qz->isLockTbarEnable());
        qz->setLockTbar(false, true);
        EXPECT_TRUE(qz->isLockTbarEnable()) << "at 0";

        // Moved to 1 while the panel is locked: the value is taken, nothing is sent.
        qz->setLockPanle(true);
        qz->tbarValueChanged(1, QzObject::Forward);
        qz->setLockPanle(false);
        ASSERT_EQ(qz->tbarPreValue(), 1u);
        qz->setLockTbar(true, false);
        qz->setLockTbar(false, true);
        EXPECT_TRUE(qz->isLockTbarEnable()) << "at 1";
    });
}

// The LED level takes 0 up to below 14 and announces it; outside that it is refused
// without an announcement.
TEST_F(QzObjectTest, TheLedLevelRangeIncludesZero)
{
    inFreshProcess([this] {
        SetUp();
        auto* qz = QzObject::instance();
        QSignalSpy levels(qz, &QzObject::signal_tbarValueChanged);
        qz->setTbarLed(0.0);
        qz->setTbarLed(13.5);
        ASSERT_EQ(levels.size(), 2);
        EXPECT_DOUBLE_EQ(levels.at(0).at(0).toDouble(), 0.0);
        EXPECT_DOUBLE_EQ(levels.at(1).at(0).toDouble(), 13.5 / 12);
        EXPECT_FALSE(qz->setTbarLed(-0.5));
        EXPECT_FALSE(qz->setTbarLed(14.0));
        EXPECT_EQ(levels.size(), 2);
    });
}

// A transition left mid-travel that times out goes back to 0, ends on the screens and
// lets the picture reader run again.
TEST_F(QzObjectTest, ATimedOutTransitionReturnsToZeroAndResumesTheReader)
{
    inFreshProcess([this] {
        SetUp();
        auto* qz = QzObject::instance();
        qz->tbarValueChanged(40, QzObject::Forward);
        ASSERT_TRUE(qz->isTbarStarted());
        ASSERT_FALSE(qz->getPixmapReaderEnable());
        control::CallRecorder::instance()->clear();
        qz->slot_tbarTimerOut();
        EXPECT_EQ(sentPositions(), std::vector<double>{0.0});
        EXPECT_EQ(screen->getState(), Model::Screen::Idle);
        EXPECT_TRUE(qz->getPixmapReaderEnable());
        EXPECT_FALSE(qz->isTbarStarted());
    });
}

// An empty notification neither postpones nor repeats the one that is pending.
TEST_F(QzObjectTest, AnEmptyNotificationLeavesThePendingOneAlone)
{
    inFreshProcess([this] {
        SetUp();
        auto* manager = Gulvar::CommandManager::instance();
        manager->setManualClock(true);
        auto* qz = QzObject::instance();
        QSignalSpy layers(hub, &Model::object_brige::signal_notifyUpdateLayer);
        qz->notifyUpdateLayerWidget({screen});
        manager->advanceClock(150);
        qz->notifyUpdateLayerWidget({});
        manager->advanceClock(50);
        EXPECT_EQ(layers.size(), 1) << "announced 200 ms after the call that carried a screen";
        manager->advanceClock(1000);
        EXPECT_EQ(layers.size(), 1);
        EXPECT_EQ(manager->pendingTimerCount(), 0u);
    });
}

// The T-bar LED follows the bar: a stroke that began away from an end (from rest at 0)
// turns it off when the transition stops back at 0 %, while a full stroke from an end
// leaves it showing the bar's position when it arrives at the other end.
TEST_F(QzObjectTest, TheLedGoesOffAtTheStopOnlyForAStrokeBegunAwayFromAnEnd)
{
    const struct
    {
        const char* name;
        unsigned start;
        unsigned from;
        unsigned to;
        int closes;
    } cases[] = {
        {"from rest at 0 back to 1", 20, 19, 1, 1},
        {"full stroke from 1 to 64", 1, 2, 64, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inFreshProcess([this, &c] {
            SetUp();
            auto* qz = QzObject::instance();
            qz->tbarValueChanged(c.start, QzObject::Forward);
            QSignalSpy closed(qz, &QzObject::signal_tbarLedClosed);
            sweep(c.from, c.to, QzObject::Forward);
            EXPECT_FALSE(qz->isTbarStarted());
            EXPECT_EQ(closed.size(), c.closes);
        });
    }
}
