// Screen switching: the switch state machine, take, cut, T-bar and fade to black, and
// the device's take-end report.

#include "controlfixture.h"

#include <tarvik/screencontrol.h>

#include <control/operationadapter.h>
#include <control/takeend.h>
#include <model/auxscreen.h>
#include <model/objectbrige.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace Model;

// Collects the adapter's reports; wait() runs the event loop until one more arrives or
// the time is up.
class Reports
{
public:
    // The connection has no context object and its lambda captures this, so nothing ends it
    // automatically when the collector goes. The handle is kept for the destructor, which must
    // disconnect before a later report could write into a destroyed vector.
    Reports()
    {
        m_connection = QObject::connect(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply,
                                        [this](const ControlStruct::ST_OperationRes& res) {
                                            received.push_back(res);
                                            m_loop.quit();
                                        });
    }
    ~Reports() { QObject::disconnect(m_connection); }
    // Counts from the moment of entry: a report received earlier does not satisfy the wait, so
    // each expected report needs its own call. The result is false when the timer ended the loop
    // first. Because the timer targets m_loop, it cannot fire into a loop that has been destroyed.
    bool wait(int ms)
    {
        const size_t before = received.size();
        QTimer::singleShot(ms, &m_loop, &QEventLoop::quit);
        if (received.size() == before)
            m_loop.exec();
        return received.size() > before;
    }
    int count() const { return int(received.size()); }

    std::vector<ControlStruct::ST_OperationRes> received;

private:
    QEventLoop m_loop;
    QMetaObject::Connection m_connection;
};

using control::Api;
using control::testing::Match;
using control::testing::Script;
using Tarvik::ScreenControl;
using tarviktest::ControlFixture;

class Switching : public ControlFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the lines after it already use device.
        ControlFixture::SetUp();
        screen2 = device->findScreen(1);
        Model::object_brige::instance()->setActiveDevice(device);
    }

    // The stand-in of the demo AUX screen that the take lists carry.
    std::shared_ptr<Screen> auxStandIn()
    {
        // A fresh screen that shares only its type and key number with the device's AUX screen. It
        // gets no layers here, so tests that care about layers have to look at the real AUX screen
        // instead.
        auto s = std::make_shared<Screen>();
        s->setScreenType(ScreenBase::AuxScreenType);
        s->setKeyNo(device->getAuxScreens().front()->getKeyNo());
        return s;
    }

    // The PGM list holds pairs whose first member is the layer. Reducing it to key numbers lets it
    // be compared with the PVW list, whose entries have another shape; the comparison also depends
    // on the order of the layers.
    std::vector<uchar> pgmKeys(const Screen& s)
    {
        std::vector<uchar> keys;
        for (const auto& p : s.getPGMLayers())
            keys.push_back(p.first->getKeyNo());
        return keys;
    }

    std::shared_ptr<Screen> screen2;
};

// The return value does not say whether the state changed. startTake on a screen in TBar returns
// true and leaves it in TBar, while endTake and endCut return false even when they bring the
// screen back to Idle. Callers that test these results rely on exactly this table.
TEST_F(Switching, stateTransitionsAndSetScreenState)
{
    struct Row
    {
        const char* name;
        int before;
        std::function<bool(ScreenControl&)> op;
        bool result;
        int after;
    };
    const std::vector<Row> rows = {
        {"startTake idle", Screen::Idle, [](ScreenControl& c) { return c.startTake(false); }, true, Screen::Take},
        {"startTake busy", Screen::TBar, [](ScreenControl& c) { return c.startTake(true); }, true, Screen::TBar},
        {"endTake", Screen::Take, [](ScreenControl& c) { return c.endTake(); }, false, Screen::Idle},
        {"startCut", Screen::Idle, [](ScreenControl& c) { return c.startCut(); }, true, Screen::Cut},
        {"endCut other", Screen::Take, [](ScreenControl& c) { return c.endCut(); }, false, Screen::Take},
        {"endCut", Screen::Cut, [](ScreenControl& c) { return c.endCut(); }, false, Screen::Idle},
        {"startTBar busy", Screen::Take, [](ScreenControl& c) { return c.startTBar(); }, false, Screen::Take},
        {"startTBar", Screen::Idle, [](ScreenControl& c) { return c.startTBar(); }, true, Screen::TBar},
        {"endTBar idle", Screen::Idle, [](ScreenControl& c) { return c.endTBar(); }, false, Screen::Idle},
        {"endTBar", Screen::TBar, [](ScreenControl& c) { return c.endTBar(); }, true, Screen::Idle},
    };
    for (const auto& row : rows) {
        // The starting state is forced for each row, so no row depends on what the one before it
        // left behind.
        screen->setState(row.before);
        ScreenControl control(screen);
        EXPECT_EQ(row.op(control), row.result) << row.name;
        EXPECT_EQ(screen->getState(), row.after) << row.name;
    }
    // The member transitions above change the model only; a device call from any of them would
    // show here.
    EXPECT_TRUE(calls().empty());

    // setScreenState: other states write the model only; null entries are skipped.
    EXPECT_FALSE(ScreenControl::setScreenState({}, Screen::Idle, ScreenswitchEffect()));
    EXPECT_TRUE(ScreenControl::setScreenState({screen, nullptr, screen2}, Screen::Cut, ScreenswitchEffect()));
    EXPECT_EQ(screen2->getState(), Screen::Cut);
    EXPECT_TRUE(calls().empty());

    // State 1: one pair per ordinary screen with only what differs.
    screen2->setSwitchEffect(ScreenswitchEffect(ScreenswitchEffect::Fade, 1.0));
    // Same type as screen2's effect but speed 2.0 against 1.0, so the comparison should yield the
    // speed key and leave the type key out.
    const ScreenswitchEffect effect(ScreenswitchEffect::Fade, 2.0);
    auto stand = auxStandIn();
    ASSERT_TRUE(ScreenControl::setScreenState({screen, screen2, stand}, Screen::Take, effect));
    const auto c = calls();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_FALSE(c[0].hasKey(Screen::EffectType));
    EXPECT_TRUE(c[0].hasKey(Screen::SwitchSpeed));
    EXPECT_EQ(stand->getState(), Screen::Take);
    EXPECT_DOUBLE_EQ(screen2->getSwitchEffect().getSpeed(), 2.0);

    clearCalls();
    ASSERT_TRUE(ScreenControl::setScreenState({screen}, Screen::Take, effect));
    EXPECT_TRUE(calls().empty()) << "a screen that has the effect already is sent nothing";

    // The wanted effect below is a Cut, which differs from the Fade the screen has by now. That
    // difference is needed: with an equal effect nothing would be sent, and there would be nothing
    // to refuse. The state must stay Idle, so the model may only follow once the device has
    // accepted.
    Script script;
    script.when(Match()).refuse("busy");
    screen->setState(Screen::Idle);
    EXPECT_FALSE(ScreenControl::setScreenState({screen}, Screen::Take, ScreenswitchEffect(ScreenswitchEffect::Cut, 1)));
    EXPECT_EQ(screen->getState(), Screen::Idle);
}

// A take state sends and keeps each part of the effect that differs on its own; an
// empty place in the list is passed over.
TEST_F(Switching, aTakeStateSendsAndKeepsWhatDiffersOfTheEffect)
{
    using E = ScreenswitchEffect;
    struct Row
    {
        const char* name;
        E current;
        E wanted;
        bool typeSent;
        bool speedSent;
    };
    const Row rows[] = {
        {"type only", E(E::Fade, 1.0), E(E::Cut, 1.0), true, false},
        {"speed only", E(E::Fade, 1.0), E(E::Fade, 2.5), false, true},
        {"both", E(E::Cut, 1.0), E(E::Fade, 2.5), true, true},
        {"neither", E(E::Fade, 1.0), E(E::Fade, 1.0), false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        screen2->setSwitchEffect(row.current);
        // Back to Idle before each row, so that the final check proves the state was written even
        // in the row where nothing is sent.
        screen2->setState(Screen::Idle);
        clearCalls();
        ASSERT_TRUE(ScreenControl::setScreenState({nullptr, screen2}, Screen::Take, row.wanted));
        const auto c = calls();
        // The two flags collapse to 0 or 1: type and speed share a single call when both differ,
        // so the "both" row expects 1 and not 2.
        ASSERT_EQ(c.size(), size_t(row.typeSent || row.speedSent));
        if (!c.empty()) {
            EXPECT_EQ(c[0].hasKey(Screen::EffectType), row.typeSent);
            EXPECT_EQ(c[0].hasKey(Screen::SwitchSpeed), row.speedSent);
        }
        EXPECT_EQ(screen2->getSwitchEffect().getType(), row.wanted.getType());
        EXPECT_DOUBLE_EQ(screen2->getSwitchEffect().getSpeed(), row.wanted.getSpeed());
        EXPECT_EQ(screen2->getState(), Screen::Take);
    }
}

TEST_F(Switching, takeSendsOneBatchAndTheTakeEndsOnTheDeviceReport)
{
    // An empty list is refused and sends nothing, unlike Cut, which accepts one.
    EXPECT_FALSE(ScreenControl::take({}, ScreenswitchEffect()));
    EXPECT_TRUE(calls().empty());

    Reports reports;
    // Plays the part of the application by ending the device's take on the report. It is connected
    // after the collector, yet it still runs before wait() returns: quitting the loop takes effect
    // only after the handlers of the current signal have finished. The check of isTaking() after
    // the wait depends on that.
    auto connection = QObject::connect(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply,
                                       [this](const ControlStruct::ST_OperationRes& res) {
                                           if (res.m_nOperType == ControlEnum::OT_TakeFinished)
                                               device->endTake();
                                       });
    const auto pvwBefore = screen->getPVWLayers();
    device->startTake();
    ASSERT_TRUE(ScreenControl::take({screen, screen2}, ScreenswitchEffect(ScreenswitchEffect::Fade, 0.1)));
    const auto c = calls();
    ASSERT_EQ(c.size(), 2u);
    // One shared batch id shows that both screens travel in the same request, not in two that
    // could be accepted separately.
    EXPECT_EQ(c[0].batchId, c[1].batchId);
    EXPECT_EQ(c[0].api, Api::BatchUpdate);
    EXPECT_TRUE(c[0].hasKey(Screen::SwitchEffect));
    EXPECT_TRUE(c[1].hasKey(Screen::SwitchEffect));
    EXPECT_EQ(screen->getPVWLayers(), pvwBefore) << "take leaves the model alone";
    EXPECT_TRUE(device->isTaking());
    EXPECT_EQ(reports.count(), 0) << "the report is posted";

    ASSERT_TRUE(reports.wait(5000));
    EXPECT_EQ(reports.count(), 1);
    const auto res = reports.received.front();
    EXPECT_EQ(res.m_nOperType, 223);
    EXPECT_EQ(res.m_nResType, 2);
    EXPECT_EQ(res.m_nErrorCode, 0);
    EXPECT_FALSE(device->isTaking());

    {
        // The inner block limits the refusal to this one take; the accepted take after it needs
        // the script gone.
        Script script;
        script.when(Match()).refuse("busy");
        EXPECT_FALSE(ScreenControl::take({screen}, ScreenswitchEffect(ScreenswitchEffect::Cut, 0.1)));
    }
    // With the delay overridden to 0 the report does not have to wait out the effect's speed of
    // 5.0, which would compete with the 5000 ms limit of the wait. The setting belongs to no
    // object, so it is put back with -1 before the test ends.
    control::setTakeEndDelay(0);
    ASSERT_TRUE(ScreenControl::take({screen}, ScreenswitchEffect(ScreenswitchEffect::Fade, 5.0)));
    ASSERT_TRUE(reports.wait(5000));
    EXPECT_EQ(reports.count(), 2) << "one report for the accepted take, none for the refused one";
    control::setTakeEndDelay(-1);
    QObject::disconnect(connection);
}

TEST_F(Switching, cutSendsCutEntriesThenRestoresOrdinaryScreens)
{
    Reports reports;
    auto stand = auxStandIn();
    ASSERT_TRUE(ScreenControl::Cut({screen, stand}));
    auto c = calls();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].batchId, c[1].batchId);
    for (int i : {0, 1})
        EXPECT_EQ(c[size_t(i)].valueOf(Screen::SwitchEffect)->value.cast<ScreenswitchEffect>().getType(),
                  ScreenswitchEffect::Cut);
    // The restore is a request of its own after the cut. In the same batch it could not be refused
    // without the cut, which is the case tried further down.
    EXPECT_NE(c[2].batchId, c[0].batchId);
    EXPECT_EQ(c[2].valueOf(Screen::RestoreEffectType)->value.cast<ScreenswitchEffect::Type>(),
              ScreenswitchEffect::Fade);
    EXPECT_EQ(screen->getSwitchEffect().getType(), ScreenswitchEffect::Fade);
    ASSERT_TRUE(reports.wait(2000));
    EXPECT_EQ(reports.count(), 1) << "at once, and only for the cut batch";

    clearCalls();
    ASSERT_TRUE(ScreenControl::Cut({}));
    EXPECT_EQ(calls().size(), 1u) << "an empty batch still goes out";

    // The cut happened even when the restore is refused.
    clearCalls();
    Script script;
    script.when(Match().hasKey(Screen::RestoreEffectType)).refuse("busy");
    EXPECT_TRUE(ScreenControl::Cut({screen}));
    // The rule that refuses restores is dropped first, so the next failure can come only from the
    // cut entry itself.
    script.reset();
    script.when(Match().hasKey(Screen::SwitchEffect)).refuse("busy");
    clearCalls();
    EXPECT_FALSE(ScreenControl::Cut({screen}));
    EXPECT_EQ(calls().size(), 1u) << "no restore after a refused cut";
}

// A cut that also restores the screens' effects ends its take once: the report comes after
// the restore went to the device, and no report follows for the restore. With every report
// posted at once, anything the cut posted is delivered before a marker posted after it.
TEST_F(Switching, aCutWithARestoreEndsItsTakeOnceAfterTheRestore)
{
    // A guard object instead of a closing call, because a failing ASSERT returns from the test
    // early and would otherwise leave the zero delay set for the tests that follow.
    struct AtOnce
    {
        AtOnce() { control::setTakeEndDelay(0); }
        ~AtOnce() { control::setTakeEndDelay(-1); }
    } atOnce;
    Reports reports;
    // Starting at -1 keeps "no report came" apart from "the report came before any restore", which
    // would give 0. The expected 2 is one restore for each of the two screens.
    int restoresAtReport = -1;
    // The connection is tied to this object because the lambda refers to local variables. It is
    // declared after restoresAtReport and so destroyed before it, which ends the connection while
    // the counter still exists.
    QObject context;
    QObject::connect(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply, &context,
                     [&](const ControlStruct::ST_OperationRes& res) {
                         if (res.m_nOperType != ControlEnum::OT_TakeFinished)
                             return;
                         restoresAtReport = countKey(QStringLiteral("Model::Screen"), Screen::RestoreEffectType);
                         device->endTake();
                     });
    device->startTake();
    ASSERT_TRUE(ScreenControl::Cut({screen, screen2}));
    EXPECT_TRUE(device->isTaking()) << "the report is posted, not sent during the cut";

    bool marked = false;
    auto* adapter = OperationAdapter::instance();
    // The marker passes through the event queue and then through a zero timer, so it lines up
    // behind work the cut has already posted. Counting reports without it would prove little, as a
    // second one might still be pending.
    QMetaObject::invokeMethod(
        adapter, [&] { QTimer::singleShot(0, adapter, [&] { marked = true; }); }, Qt::QueuedConnection);
    QDeadlineTimer deadline(5000);
    while (!marked && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // Separates running into the deadline from a real result; the count below means something only
    // once the marker has arrived.
    ASSERT_TRUE(marked);
    EXPECT_EQ(reports.count(), 1);
    EXPECT_EQ(restoresAtReport, 2);
    EXPECT_FALSE(device->isTaking());
}

TEST_F(Switching, tbarSynchronisesOnceAtItsEnd)
{
    const auto pvwKeys = [](const Screen& s) {
        std::vector<uchar> keys;
        for (const auto& l : s.getPVWLayers())
            keys.push_back(l->getKeyNo());
        return keys;
    };
    // The two lists must differ at the start, otherwise a synchronisation would leave no trace to
    // check.
    ASSERT_NE(pgmKeys(*screen), pvwKeys(*screen));
    // The end of the lever is met with a tolerance: 0.999998 is 0.000002 short and does not count,
    // while 0.9999995 is 0.0000005 short and does. An exact comparison with 1.0 would miss the
    // second value.
    ASSERT_TRUE(ScreenControl::setTBarProcess({screen}, 0.999998));
    EXPECT_DOUBLE_EQ(screen->getTBarProcess(), 0.999998);
    EXPECT_NE(pgmKeys(*screen), pvwKeys(*screen)) << "not yet at the end";
    ASSERT_TRUE(ScreenControl::setTBarProcess({screen}, 0.9999995));
    EXPECT_EQ(pgmKeys(*screen), pvwKeys(*screen));

    {
        Script script;
        script.when(Match()).refuse("busy");
        // The position is written only after the device accepts it, so screen2 keeps its 0.0.
        EXPECT_FALSE(ScreenControl::setTBarProcess({screen, screen2}, 0.5));
        EXPECT_DOUBLE_EQ(screen2->getTBarProcess(), 0.0);
    }

    // Swap mode: the lever held at its end swaps once.
    device->setSwapPgmPvw(true);
    // The lever is first put at 0.2 so that the next call is an arrival at the end. Going from 0.2
    // to 1.0 swaps the lists; the repeated 1.0 must not, since a second swap would undo the first
    // and fail both checks below.
    ASSERT_TRUE(ScreenControl::setTBarProcess({screen2}, 0.2));
    const auto pvwBefore = pvwKeys(*screen2);
    const auto pgmBefore = pgmKeys(*screen2);
    ASSERT_NE(pvwBefore, pgmBefore);
    ASSERT_TRUE(ScreenControl::setTBarProcess({screen2}, 1.0));
    ASSERT_TRUE(ScreenControl::setTBarProcess({screen2}, 1.0));
    EXPECT_EQ(pgmKeys(*screen2), pvwBefore);
    EXPECT_EQ(pvwKeys(*screen2), pgmBefore);
}

TEST_F(Switching, tbarEndSynchronisesTheRealAuxScreen)
{
    auto aux = device->getAuxScreens().front();
    auto stand = auxStandIn();
    const auto pvw = aux->getPVWLayers();
    ASSERT_TRUE(ScreenControl::setTBarProcess({stand}, 0.5));
    EXPECT_FALSE(aux->isScreenBeenTaked());
    ASSERT_TRUE(ScreenControl::setTBarProcess({stand}, 1.0));
    EXPECT_TRUE(aux->isScreenBeenTaked());
    ASSERT_EQ(aux->getPGMLayers().size(), pvw.size());
    EXPECT_EQ(aux->getPGMLayers().front()->getInputSource(), pvw.front()->getInputSource());
    const auto pgm = aux->getPGMLayers();
    ASSERT_TRUE(ScreenControl::setTBarProcess({stand}, 1.0));
    EXPECT_EQ(aux->getPGMLayers(), pgm) << "held at the end: no second copy";
}

// A list with an empty place switches the screens it does hold.
TEST_F(Switching, anEmptyPlaceInTheScreenListIsPassedOver)
{
    ASSERT_TRUE(ScreenControl::Cut({nullptr, screen}));
    auto c = calls();
    // One cut entry and one restore, both for the real screen; the null place adds no entry to
    // either batch.
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].valueOf(Screen::SwitchEffect)->value.cast<ScreenswitchEffect>().getType(), ScreenswitchEffect::Cut);
    EXPECT_TRUE(c[1].valueOf(Screen::RestoreEffectType));
    clearCalls();
    // The effect passed is the one the screen already has, and a call still goes out. This differs
    // from setScreenState, which sends nothing for an unchanged effect.
    ASSERT_TRUE(ScreenControl::take({nullptr, screen}, screen->getSwitchEffect()));
    EXPECT_EQ(calls().size(), 1u);
}

// Only ordinary and AUX screens follow the lever: a super screen that carries the key
// number of the AUX screen does not synchronise that AUX screen at the end.
TEST_F(Switching, tbarEndOfASuperScreenLeavesTheAuxScreenAlone)
{
    auto aux = device->getAuxScreens().front();
    auto super = std::make_shared<Screen>();
    super->setScreenType(ScreenBase::SuperScreen);
    super->setKeyNo(aux->getKeyNo());
    ASSERT_TRUE(ScreenControl::setTBarProcess({super}, 1.0));
    // The lever position is still sent for the super screen; only the synchronisation at the end
    // is left out.
    EXPECT_EQ(calls().size(), 1u);
    EXPECT_FALSE(aux->isScreenBeenTaked());
}

TEST_F(Switching, memberTBarAndFadeToBlack)
{
    ScreenControl control(screen);
    control.setTBarProcess(0.25);
    EXPECT_DOUBLE_EQ(screen->getTBarProcess(), 0.25);
    control.enableFTB(true);
    // The lever position and the fade to black are sent as separate calls, the fade last and
    // carrying the integer 1 for true.
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls().back().valueOf(Screen::FadeToBlack)->value.cast<int>(), 1);
    {
        Script script;
        script.when(Match()).refuse("busy");
        // The member form returns nothing that is checked here, so the unchanged 0.25 is how a
        // refusal shows.
        control.setTBarProcess(1.0);
    }
    EXPECT_DOUBLE_EQ(screen->getTBarProcess(), 0.25);
    const auto pgm = pgmKeys(*screen);
    // The script has ended, so this 1.0 is accepted. The static form would bring PGM in line with
    // PVW at this position; code that uses the member form has to do that step elsewhere.
    ScreenControl(screen).setTBarProcess(1.0);
    EXPECT_EQ(pgmKeys(*screen), pgm) << "the member form never synchronises";
}

} // namespace
