// The device-operation layer: what it records for every call form, scripted refusals
// and transactions.

#include <modelfixture.h>

#include <control/calldescription.h>
#include <control/controlproxyinterface.h>
#include <control/controlunit.h>
#include <control/operationadapter.h>
#include <control/operationinterface.h>
#include <control/testing/fullrecord.h>
#include <control/testing/recorder.h>
#include <control/testing/script.h>

#include <publicfiles/parameter.h>

#include <QElapsedTimer>
#include <QSignalSpy>

#include <atomic>
#include <set>
#include <thread>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using control::Api;
using control::CallRecord;
using control::CallRecorder;
using Model::testing::ModelFixture;

// Sends operations through the layer's singletons and checks what they leave behind: entries in
// the CallRecorder, changes to a demo model, or reports from the operation adapter. A test usually
// builds a demo device, fills a parameter map, makes the call and reads the record back by
// position. Scripts decide which calls are refused or get a side effect, and an open transaction
// puts the answers off until it is executed or cancelled. The recorder, the proxy and the adapter
// are shared by the whole process, so tests that index calls() rely on an empty record at their
// start.
class Recording : public ModelFixture
{
};

// A demo device's first screen and a rename of it; the record's answer and capacity
// come back to their defaults afterwards.
class RecordingARename : public Recording
{
protected:
    // The base set-up comes first, so the demo device is built inside a prepared fixture and each
    // test gets a fresh device and screen.
    void SetUp() override
    {
        Recording::SetUp();
        device = Model::testing::makeDemoDevice();
        screen = device->findScreen(0);
    }
    // Both settings outlast the fixture object: a test that ends with the device half selected or
    // a capacity of 5 would otherwise pass that on to the next one. Being in TearDown, the reset
    // also runs when an ASSERT leaves a row loop early.
    void TearDown() override
    {
        control::testing::useRecorder();
        CallRecorder::instance()->setCapacity(1000);
        Recording::TearDown();
    }

    std::shared_ptr<Device> device;
    std::shared_ptr<Screen> screen;
    // Sent unchanged by each row of the tests below, so differences between rows come from the
    // recorder's settings and not from the call.
    const std::map<Screen::ParameterType, any> rename{{Screen::Name, any(QString("n"))}};
};

// Makes one call per form and compares the records with the rows by index. The calls and the rows
// must stay in the same order; a new call needs a row at the same position.
TEST_F(Recording, everyObjectFormRecordsTheModelClassAndHeldTypes)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    const auto layer = screen->getPVWLayers().front();
    // Goes in as a raw pointer, while the screen is passed by reference and the layer as a
    // shared_ptr, so three ways of handing over the object are covered.
    Input* input = device->findInput(2).data();
    QString err;

    std::map<Screen::ParameterType, any> screenMap;
    // The map stores the enum value itself, so the held type expected under key 8 is
    // Model::ScreenswitchEffect::Type and not int. The speed set next is read back under key 10 as
    // the text 0.5.
    screenMap[Screen::EffectType] = ScreenswitchEffect::Fade;
    screenMap[Screen::SwitchSpeed] = 0.5;
    std::map<Layer::ParameterType, any> layerMap;
    layerMap[Layer::WindowRect] = QRect(0, 0, 10, 10);
    std::map<Input::ParameterType, any> inputMap;
    inputMap[Input::Name] = QString("x");
    std::map<Materail::ParameterType, any> materialMap;
    materialMap[Materail::Name] = QString("m");

    ASSERT_TRUE(OperationInterface::instance()->execUpdateTask(screenMap, *screen, err));
    ASSERT_TRUE((ControlProxyInterface::instance()->execUpdateTask<Layer::ParameterType, std::shared_ptr<Layer>>(
        layerMap, layer, err)));
    ASSERT_TRUE(OperationInterface::instance()->execUpdateTask(inputMap, input, err));
    // The last template argument, 1 for this logo and 0 for the background removed below, must
    // come back as materialType. Calls made without one are expected to record -1.
    ASSERT_TRUE((OperationInterface::instance()->execUpdateTask<Materail::ParameterType, Materail, 1>(
        materialMap, device->findLogo(0), err)));
    // The parent passed after the new object is what fills parentClass. The object is a
    // default-made AuxLayer, separate from the one inside the map, and its row expects the
    // identity to contain AuxLayer 255.
    ASSERT_TRUE((OperationInterface::instance()->execCreateTask<AuxLayer::ParameterType, AuxLayer, AuxScreen>(
        std::map<AuxLayer::ParameterType, any>{{AuxLayer::CreateLayer, any(std::make_shared<AuxLayer>())}},
        std::make_shared<AuxLayer>(), device->findAuxScreen(0), err)));
    const auto items = device->getMVR1()->getItems();
    // Removing two items in one call must leave a single record, described by the first item. Two
    // records here would shift the rows after it and break the count of seven.
    ASSERT_TRUE(OperationInterface::instance()->execRemoveTask(
        std::vector<MVRItem*>{items.at(0).get(), items.at(1).get()}, device->getMVR1(), err));
    ASSERT_TRUE((OperationInterface::instance()->execRemoveTask<Materail, Device, 0>(device->findBKG(0), *device, err)));
    ASSERT_TRUE(err.isEmpty());

    struct Row
    {
        Api api;
        const char* modelClass;
        const char* identityPart;
        // Key whose held type is checked; -1 skips that check, as in both remove rows.
        int key;
        const char* heldType;
        const char* parentClass;
        int materialType;
    };
    const Row rows[] = {
        {Api::Update, "Model::Screen", "Screen 0 'Screen 1'", 8, "Model::ScreenswitchEffect::Type", "", -1},
        {Api::Update, "Model::Layer", "Layer 0 'Layer 1' on screen 0", 22, "QRect", "", -1},
        {Api::Update, "Model::Input", "Input 2 'Input 1-3'", 0, "QString", "", -1},
        {Api::Update, "Model::Materail", "LOGO 0 'LOGO-1'", 0, "QString", "", 1},
        {Api::Create, "Model::AuxLayer", "AuxLayer 255", 0, "std::shared_ptr<Model::AuxLayer>", "Model::AuxScreen", -1},
        {Api::Remove, "Model::MVRItem", "MVR window 0", -1, "", "Model::MVR", -1},
        {Api::Remove, "Model::Materail", "BKG 0 'BKG-1'", -1, "", "Model::Device", 0},
    };
    const auto calls = CallRecorder::instance()->calls();
    // Has to stop the test on a mismatch, because the loop uses one index for both sequences and
    // would read past the end of rows if there were more calls.
    ASSERT_EQ(calls.size(), std::size(rows));
    for (size_t i = 0; i < calls.size(); ++i) {
        const CallRecord& c = calls[i];
        const Row& row = rows[i];
        SCOPED_TRACE(row.modelClass);
        EXPECT_EQ(c.api, row.api);
        EXPECT_EQ(c.modelClass, QLatin1String(row.modelClass));
        EXPECT_TRUE(c.object.identity.contains(QLatin1String(row.identityPart))) << c.object.identity.toStdString();
        EXPECT_EQ(c.parentClass, QLatin1String(row.parentClass));
        EXPECT_EQ(c.materialType, row.materialType);
        EXPECT_TRUE(c.result);
        if (row.key >= 0) {
            // The result of valueOf is dereferenced on the next line, so a missing key must end
            // the test here.
            ASSERT_TRUE(c.hasKey(row.key));
            EXPECT_EQ(c.valueOf(row.key)->typeName, QLatin1String(row.heldType));
        }
    }
    EXPECT_EQ(calls[1].enumType, QStringLiteral("Model::Layer::ParameterType"));
    EXPECT_EQ(calls[0].valueOf(10)->text, QStringLiteral("0.5"));
}

// What a test reads of a recorded value: its held type and its printed form; of a null
// object, only its class.
TEST_F(Recording, valuesRecordTheirHeldTypeAndTextAndANullObjectOnlyItsClass)
{
    struct Row
    {
        any value;
        const char* typeName;
        const char* text;
    };
    // Each value is paired with the type name and text it must produce. Strings are printed in
    // quotes and a size as width x height, so QSize(3, 4) gives 3x4. A pair has no printed form of
    // its own here and falls back to its type name in angle brackets.
    const Row rows[] = {
        {any(), "<empty>", "<empty>"},
        {any(true), "bool", "true"},
        {any(-7), "int", "-7"},
        {any(0.25f), "float", "0.25"},
        {any(QString("x")), "QString", "\"x\""},
        {any(QSize(3, 4)), "QSize", "3x4"},
        {any(std::pair<double, double>(1, 2)), "std::pair<double, double>", "<std::pair<double, double>>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // The key is simply carried through: 3 goes in with each value and must come out again,
        // even for the empty one.
        const control::ValueRecord r = control::detail::describeValue(3, row.value);
        EXPECT_EQ(r.key, 3);
        EXPECT_EQ(r.typeName, QLatin1String(row.typeName));
        EXPECT_EQ(r.text, QLatin1String(row.text));
    }
    // With a null address there is no object to ask, so the class name has to come from the
    // type_info alone, and both the object's key and its owner's must be kNoObjectKey.
    for (const std::type_info* type : {&typeid(Device), &typeid(Screen), &typeid(Layer)}) {
        const control::ObjectKey none = control::detail::objectKey(*type, nullptr);
        EXPECT_EQ(none.className, control::detail::typeName(*type));
        EXPECT_EQ(none.key, control::kNoObjectKey);
        EXPECT_EQ(none.owner, control::kNoObjectKey);
    }
}

// A batch of two pairs leaves two records with a shared batchId, and an empty batch still leaves
// one with batchSize 0 and an id of its own. That makes the three records expected below.
TEST_F(Recording, batchesRecordOnePairEachAndAcceptEmptyAndNullEntries)
{
    const auto device = Model::testing::makeDemoDevice();
    QString err;
    std::vector<std::pair<std::map<Screen::ParameterType, any>, Screen*>> batch;
    batch.emplace_back(std::map<Screen::ParameterType, any>{{Screen::TBarPosition, any(0.5)}}, device->findScreen(0).get());
    batch.emplace_back(std::map<Screen::ParameterType, any>{{Screen::TBarPosition, any(0.5)}}, nullptr);
    ASSERT_TRUE(OperationInterface::instance()->execUpdateTask(batch, err));
    ASSERT_TRUE(OperationInterface::instance()->execUpdateTask(
        std::vector<std::pair<std::map<Screen::ParameterType, any>, Screen*>>(), err));
    const auto calls = CallRecorder::instance()->calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].batchId, calls[1].batchId);
    // Positions in a batch count from 0, so the second pair, the one without a screen, has index
    // 1.
    EXPECT_EQ(calls[1].batchIndex, 1);
    EXPECT_TRUE(calls[1].object.isNull);
    EXPECT_EQ(calls[2].batchSize, 0);
    EXPECT_NE(calls[2].batchId, calls[0].batchId);
}

TEST_F(Recording, scriptedRefusalReturnsTheTextAndTheModelStaysAsItWas)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    control::testing::Script script;
    // The rule applies to one call only: the first edit is refused with this text, and the second,
    // sending the same map, gets through.
    script.when(control::testing::Match().api(Api::Update).modelClass("Model::Screen").hasKey(Screen::Grid))
        .refuse(QStringLiteral("device busy"))
        .times(1);
    std::map<Screen::ParameterType, any> map{{Screen::Grid, any(qMakePair(1, 4))}};

    // The edit path: the model is written only after the layer accepted.
    const auto edit = [&] {
        // Declared inside the lambda so that the text of the first refusal cannot leak into the
        // second edit. An empty return means the edit was accepted.
        QString err;
        if (!ControlProxyInterface::instance()->execUpdateTask(map, screen, err))
            return err;
        // The model takes its values from the map that was sent: the pair (1, 4) gives a first
        // argument of 1 and a second of 4. A refused call returns before this, which is why the
        // grid still reads (2, 2) after the first edit.
        screen->setGrid(getParameter<QPair<int, int>>(Screen::Grid, map).first,
                        getParameter<QPair<int, int>>(Screen::Grid, map).second);
        return QString();
    };
    EXPECT_EQ(edit(), QStringLiteral("device busy"));
    EXPECT_EQ(screen->getGrid(), qMakePair(2, 2));
    // Copied before the second edit, whose own record would then be the last one.
    const CallRecord refused = CallRecorder::instance()->lastCall();
    EXPECT_FALSE(refused.result);
    EXPECT_EQ(refused.error, QStringLiteral("device busy"));
    EXPECT_TRUE(edit().isEmpty());
    EXPECT_EQ(screen->getGrid(), qMakePair(1, 4));
}

TEST_F(Recording, hooksSupplyWhatADeviceWouldAnswer)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    control::testing::Script script;
    // The rule names only a key and no class, while the hook casts an untyped address to Screen.
    // That holds because the test's only call with PGMCapture is a screen update; a call on
    // another class matching this rule would make the cast invalid.
    script.when(control::testing::Match().hasKey(Screen::PGMCapture)).run([](CallRecord& call) {
        auto* target = static_cast<Screen*>(const_cast<void*>(call.object.address));
        QImage capture(64, 36, QImage::Format_RGB32);
        // A QImage created from a size has uninitialised pixels, so it is filled before being
        // handed over.
        capture.fill(Qt::gray);
        target->setLiveCaptureImage(capture, capture.size());
    });
    QString err;
    ASSERT_TRUE(OperationInterface::instance()->execUpdateTask(
        std::map<Screen::ParameterType, any>{{Screen::PGMCapture, any(true)}}, *screen, err));
    EXPECT_EQ(screen->getLiveCaptureSize(), QSize(64, 36));
}

// Runs three transactions in turn: one executed, one cancelled, one refused on execution. The
// counter grows only when the script answers an update, which tells a held call from an answered
// one.
TEST_F(Recording, transactionsHoldCallsUntilExecutedOrCancelled)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    int answered = 0;
    control::testing::Script script;
    script.when(control::testing::Match().api(Api::Update)).run([&](CallRecord&) { ++answered; });
    const std::map<Screen::ParameterType, any> map{{Screen::Name, any(QString("n"))}};
    auto* proxy = ControlProxyInterface::instance();
    QString err;

    proxy->openTransaction();
    EXPECT_TRUE(proxy->isOpenTransaction());
    // A held call already returns true, although nothing has answered it: the counter is still 0
    // after both calls and reaches 2 only through execTransaction.
    EXPECT_TRUE(proxy->execUpdateTask(map, screen, err));
    EXPECT_TRUE(proxy->execUpdateTask(map, screen, err));
    EXPECT_EQ(answered, 0);
    EXPECT_TRUE(proxy->execTransaction(err));
    EXPECT_FALSE(proxy->isOpenTransaction());
    EXPECT_EQ(answered, 2);

    proxy->openTransaction();
    EXPECT_TRUE(proxy->execUpdateTask(map, screen, err));
    proxy->cancelTransaction();
    EXPECT_FALSE(proxy->isOpenTransaction());
    EXPECT_EQ(answered, 2);
    // Two executed updates and one cancelled make three. Cancelling does not remove the record; it
    // marks it, and the counter stays at 2.
    const auto updates = CallRecorder::instance()->calls(Api::Update);
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_TRUE(updates[2].cancelled);
    EXPECT_NE(updates[2].transactionId, updates[0].transactionId);

    // Drops the counting rule, so that the new rule, which refuses the execution itself and not an
    // update, is the only one left.
    script.reset();
    script.when(control::testing::Match().api(Api::TransactionExec)).refuse(QStringLiteral("rejected"));
    proxy->openTransaction();
    EXPECT_TRUE(proxy->execUpdateTask(map, screen, err));
    // A refused execution still closes the transaction and marks its held update as cancelled, so
    // the caller has nothing left to cancel.
    EXPECT_FALSE(proxy->execTransaction(err));
    EXPECT_EQ(err, QStringLiteral("rejected"));
    EXPECT_FALSE(proxy->isOpenTransaction());
    EXPECT_TRUE(CallRecorder::instance()->calls(Api::Update).back().cancelled);
    // No transaction is open any more, and executing one must then fail.
    QString none;
    EXPECT_FALSE(proxy->execTransaction(none));
}

TEST_F(Recording, withoutADeviceServerReadsReportNotConnected)
{
    // The spy has to be connected before the call, since it counts only signals emitted while it
    // is listening.
    QSignalSpy reports(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply);
    int callbacks = 0;
    const auto code =
        OperationAdapter::instance()->updateOnlineDevice(QStringLiteral("192.168.0.10"), QString(), [&] { ++callbacks; });
    // The return code and the callback are there as soon as the call returns, but the report is
    // not: its count is still 0 and it arrives once wait() runs the event loop. Callers must not
    // expect the signal during the call.
    EXPECT_EQ(code, ControlEnum::EC_ServerNotConnected);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(reports.count(), 0);
    ASSERT_TRUE(reports.wait(5000));
    EXPECT_EQ(reports.first().first().value<ControlStruct::ST_OperationRes>().m_nOperType, 14);
    EXPECT_EQ(ControlUnit::errorCodeToPairString(code), QStringLiteral("[9074] Server not connected"));
    EXPECT_FALSE(OperationAdapter::instance()->isDeviceOnline(QStringLiteral("192.168.0.10"), QString()));
}

TEST_F(Recording, productRecordKeepsNoModelObjectsOrPicturesAlive)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    // With false, the record keeps descriptions and drops the values themselves, as the checks at
    // the end show. The object stays in scope for the whole test.
    control::testing::FullRecord productRecord(false);
    std::weak_ptr<Layer> dropped;
    QString err;
    {
        auto layer = std::make_shared<Layer>();
        // A weak_ptr does not own the layer. Once the block ends, the local pointer and the map's
        // copy are gone, so only a copy kept by the record could stop it from expiring.
        dropped = layer;
        QImage picture(640, 360, QImage::Format_RGB32);
        std::map<Screen::ParameterType, any> map{{Screen::SelectLayers, any(std::vector<std::shared_ptr<Layer>>{layer})},
                                                 {Screen::PGMCapture, any(picture)}};
        ASSERT_TRUE(OperationInterface::instance()->execUpdateTask(map, *screen, err));
    }
    EXPECT_TRUE(dropped.expired()) << "the record keeps the layer alive";
    const CallRecord call = CallRecorder::instance()->lastCall();
    ASSERT_TRUE(call.hasKey(Screen::SelectLayers));
    // The values are empty, yet the count text, the type name and the screen's identity are still
    // readable, because they were written down when the call was recorded.
    EXPECT_TRUE(call.valueOf(Screen::SelectLayers)->value.empty());
    EXPECT_TRUE(call.valueOf(Screen::PGMCapture)->value.empty());
    EXPECT_EQ(call.valueOf(Screen::SelectLayers)->text, QStringLiteral("1 entries"));
    EXPECT_EQ(call.valueOf(Screen::PGMCapture)->typeName, QStringLiteral("QImage"));
    EXPECT_EQ(call.object.identity, QStringLiteral("Screen 0 'Screen 1'"));
}

TEST_F(Recording, aTransactionHoldsOnlyTheCallsOfItsOwnThread)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    // Atomic because the hook can run on whichever thread makes the call, and this test makes
    // calls from two.
    std::atomic<int> answered{0};
    control::testing::Script script;
    script.when(control::testing::Match().api(Api::Update)).run([&](CallRecord&) { ++answered; });
    const std::map<Screen::ParameterType, any> map{{Screen::Name, any(QString("n"))}};
    auto* proxy = ControlProxyInterface::instance();
    QString err;

    proxy->openTransaction();
    EXPECT_TRUE(proxy->execUpdateTask(map, screen, err));
    bool otherResult = false;
    // Both flags start at the opposite of what is expected, so a thread body that never ran would
    // fail the checks.
    bool otherSeesTransaction = true;
    std::thread other([&] {
        QString otherError;
        otherSeesTransaction = proxy->isOpenTransaction();
        otherResult = OperationInterface::instance()->execUpdateTask(map, *screen, otherError);
    });
    // The flags are plain bools written by the other thread; joining before they are read is what
    // makes the reads valid.
    other.join();
    EXPECT_FALSE(otherSeesTransaction);
    EXPECT_TRUE(otherResult);
    EXPECT_EQ(answered, 1) << "the other thread's call went through at once";
    EXPECT_TRUE(proxy->isOpenTransaction());
    proxy->cancelTransaction();

    const auto updates = CallRecorder::instance()->calls(Api::Update);
    // The held call was made first, so it is entry 0 although it was never answered. Entry 1 comes
    // from the other thread and has transactionId 0, meaning it belongs to no transaction.
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_TRUE(updates[0].cancelled);
    EXPECT_FALSE(updates[1].held);
    EXPECT_FALSE(updates[1].cancelled);
    EXPECT_EQ(updates[1].transactionId, 0u);
    EXPECT_TRUE(updates[1].result);
    EXPECT_EQ(answered, 1);
}

TEST_F(Recording, aRefusedCallInATransactionCancelsTheCallsAfterIt)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    control::testing::Script script;
    script.when(control::testing::Match().hasKey(Screen::Grid)).refuse(QStringLiteral("no"));
    auto* proxy = ControlProxyInterface::instance();
    QString err;
    proxy->openTransaction();
    // The results of these three calls are not checked, since they are only held here. What became
    // of each is read from the record after execution.
    proxy->execUpdateTask(std::map<Screen::ParameterType, any>{{Screen::Name, any(QString("a"))}}, screen, err);
    proxy->execUpdateTask(std::map<Screen::ParameterType, any>{{Screen::Grid, any(qMakePair(1, 2))}}, screen, err);
    proxy->execUpdateTask(std::map<Screen::ParameterType, any>{{Screen::Name, any(QString("c"))}}, screen, err);
    EXPECT_FALSE(proxy->execTransaction(err));
    const auto updates = CallRecorder::instance()->calls(Api::Update);
    ASSERT_EQ(updates.size(), 3u);
    // The calls are answered in order: the first rename succeeds and is not taken back, the grid
    // change is refused, and the rename after it is cancelled without an answer.
    EXPECT_TRUE(updates[0].result);
    EXPECT_FALSE(updates[0].cancelled);
    EXPECT_FALSE(updates[1].result);
    EXPECT_TRUE(updates[2].cancelled);
}

// A held call says so until its transaction answers it: by the script's answers, or by
// the device half, which fails the whole transaction when no server serves the device.
TEST_F(RecordingARename, aHeldCallIsMarkedHeldUntilItsTransactionAnswersIt)
{
    struct Row
    {
        const char* name;
        // Selects who answers the calls, and is run before the transaction opens. The choice
        // outlasts the row and is undone in TearDown.
        void (*answeredBy)();
        bool result;
    };
    const Row rows[] = {
        {"recording half", control::testing::useRecorder, true},
        {"device half without a server", control::testing::useDeviceHalf, false},
    };
    auto* proxy = ControlProxyInterface::instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Empties the record so that front() is this row's update and not the one left by the row
        // before.
        CallRecorder::instance()->clear();
        row.answeredBy();
        QString err;
        proxy->openTransaction();
        EXPECT_TRUE(proxy->execUpdateTask(rename, screen, err));
        ASSERT_EQ(CallRecorder::instance()->calls(Api::Update).size(), 1u);
        EXPECT_TRUE(CallRecorder::instance()->calls(Api::Update).front().held);
        EXPECT_EQ(proxy->execTransaction(err), row.result);
        // Read again after execution, because calls() was copied earlier and the answer changes
        // the stored entry. In the failing row, result is false, cancelled is true, and error
        // equals the text that execTransaction returned.
        const CallRecord update = CallRecorder::instance()->calls(Api::Update).front();
        EXPECT_FALSE(update.held);
        EXPECT_EQ(update.result, row.result);
        EXPECT_EQ(update.cancelled, !row.result);
        EXPECT_EQ(update.error, err);
        EXPECT_EQ(err.isEmpty(), row.result);
    }
}

// The record keeps the most recent calls up to its capacity (at least one), also when
// the capacity shrinks below what it holds.
TEST_F(RecordingARename, theRecordKeepsTheMostRecentCallsUpToItsCapacity)
{
    struct Row
    {
        int capacity;
        int calls;
        int shrinkTo; // 0: the capacity stays
        int kept;
    };
    // In {3, 5, 0, 3} the two oldest of five calls fall out. {0, 2, 0, 1} shows that a capacity of
    // 0 still keeps one. In {10, 5, 2, 2} all five fit until the capacity shrinks to 2, which
    // drops the oldest three; shrinking to exactly 5 drops none.
    const Row rows[] = {
        {3, 2, 0, 2}, {3, 3, 0, 3}, {3, 5, 0, 3}, {0, 2, 0, 1}, {10, 5, 2, 2}, {10, 5, 5, 5},
    };
    auto* recorder = CallRecorder::instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.capacity << " " << row.calls << " " << row.shrinkTo);
        recorder->clear();
        recorder->setCapacity(row.capacity);
        QString err;
        for (int i = 0; i < row.calls; ++i) {
            ASSERT_TRUE(OperationInterface::instance()->execUpdateTask(rename, *screen, err));
        }
        // Taken before shrinking, so that the check can tell whether the newest call survived it.
        const quint64 last = recorder->lastCall().seq;
        if (row.shrinkTo != 0) {
            recorder->setCapacity(row.shrinkTo);
        }
        const auto kept = recorder->calls();
        ASSERT_EQ(recorder->size(), row.kept);
        ASSERT_EQ(int(kept.size()), row.kept);
        EXPECT_EQ(kept.back().seq, last);
        // Sequence numbers rise by one per call, so the kept range has no gaps: with 12 as the
        // last and three kept, the first must be 12 - 3 + 1 = 10.
        EXPECT_EQ(kept.front().seq, last - quint64(row.kept) + 1);
    }
}

TEST_F(Recording, singletonsAreMadeOnceWhenManyThreadsAskAtOnce)
{
    for (int round = 0; round < 20; ++round) {
        // Both instances are deleted so that every round races on creating them anew. Pointers
        // obtained in an earlier round are dangling from here on.
        OperationInterface::deleteInstance();
        ControlProxyInterface::deleteInstance();
        std::atomic<bool> go{false};
        std::vector<const void*> seen(16);
        std::vector<std::thread> threads;
        // The index is captured by value because the loop changes it while threads are already
        // running. The rest is captured by reference and outlives the threads, which are joined
        // below. Each thread writes only its own element of seen, so no lock is needed.
        for (size_t i = 0; i < seen.size(); ++i)
            threads.emplace_back([&, i] {
                // Threads spin until the flag is set, so that they ask for the instances at nearly
                // the same moment and not one by one as they start.
                while (!go)
                    std::this_thread::yield();
                seen[i] = i % 2 ? static_cast<const void*>(OperationInterface::instance())
                                : static_cast<const void*>(ControlProxyInterface::instance());
            });
        go = true;
        for (auto& t : threads)
            t.join();
        // Sixteen threads, eight per class, must see two addresses in all; a third would mean that
        // one of the singletons was made twice.
        EXPECT_EQ(std::set<const void*>(seen.begin(), seen.end()).size(), 2u);
        EXPECT_EQ(seen[1], OperationInterface::instance());
        EXPECT_EQ(seen[0], ControlProxyInterface::instance());
    }
}

// An accepted screen update carrying a switch effect ends its take after the effect's
// switch time; a cut ends it at once, whatever its speed says.
TEST_F(Recording, aTakeEndsAfterItsSwitchTimeAndACutAtOnce)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    QSignalSpy reports(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply);
    QString err;
    // Sends one effect and returns the milliseconds until its report. The clock starts before the
    // call, so a report emitted during the call is timed as well.
    const auto take = [&](const ScreenswitchEffect& effect) {
        reports.clear();
        QElapsedTimer clock;
        clock.start();
        const std::map<Screen::ParameterType, any> map{{Screen::SwitchEffect, any(effect)}};
        EXPECT_TRUE(OperationInterface::instance()->execUpdateTask(map, *screen, err));
        // Well short of the cut's speed, far beyond the fade's.
        EXPECT_TRUE(reports.count() > 0 || reports.wait(10000));
        // The wait above is skipped when a report is already there: wait() looks for a further
        // signal, and would time out after a cut that reported during the call.
        EXPECT_EQ(reports.count(), 1);
        if (!reports.isEmpty()) {
            EXPECT_EQ(reports.front().front().value<ControlStruct::ST_OperationRes>().m_nOperType,
                      ControlEnum::OT_TakeFinished);
        }
        return clock.elapsed();
    };
    // A speed of 0.3 is 300 ms, and the limit of 290 leaves some room for timer inaccuracy. The
    // cut names 30 seconds but must end in under 10.
    EXPECT_GE(take(ScreenswitchEffect(ScreenswitchEffect::Fade, 0.3)), 290);
    EXPECT_LT(take(ScreenswitchEffect(ScreenswitchEffect::Cut, 30.0)), 10000);

    // A cut held in a transaction that is cancelled ends nothing: the first report is
    // the fade's that follows it.
    auto* proxy = ControlProxyInterface::instance();
    proxy->openTransaction();
    const std::map<Screen::ParameterType, any> cut{{Screen::SwitchEffect, any(ScreenswitchEffect())}};
    EXPECT_TRUE(OperationInterface::instance()->execUpdateTask(cut, *screen, err));
    proxy->cancelTransaction();
    // A late report from the cancelled cut would end this wait early and bring the time below 290.
    EXPECT_GE(take(ScreenswitchEffect(ScreenswitchEffect::Fade, 0.3)), 290);
}

} // namespace
