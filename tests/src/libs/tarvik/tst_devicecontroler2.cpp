// The device controller's presets and take screens, materials, copying a model to its
// device and saving, the read-back and consistency pass, screen order and name
// propagation; the online device list controller; the re-synchronisation of fresh
// device data.

#include "controlfixture.h"

#include <devicerig.h>
#include <messagecapture.h>

#include <tarvik/devicecontroler.h>
#include <tarvik/devicelistcontroler.h>
#include <tarvik/modeldatacheck.h>

#include <control/controlnotify.h>
#include <control/controlunit.h>
#include <control/operationadapter.h>
#include <control/testing/deviceread.h>
#include <control/testing/refreshemitter.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/pgm.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace {

using namespace Model;
using control::Api;
using control::CallRecord;
using control::testing::Match;
using control::testing::Script;
using Model::testing::MessageCapture;
using Tarvik::DeviceControler;
using Tarvik::DeviceListControler;
using Tarvik::DeviceParameters;
using tarviktest::ControlFixture;

// Returns a snapshot by value: calls recorded later do not appear in it, and a reference into it
// dies with the temporary. That is why tests copy a record, as in const auto call =
// allCalls().back(), before looking at several of its fields.
std::vector<CallRecord> allCalls()
{
    // The recorder is one shared instance, so its list covers whatever was sent since it was last
    // cleared. A test that counts calls after some preparation has to clear it first.
    return control::CallRecorder::instance()->calls();
}

// Counts records that match both the kind of call and the class name. Refused calls are recorded
// too, so a count after a refusal includes the refused call itself.
int countCalls(Api api, const QString& modelClass)
{
    // Each comparison yields a bool that is added as 0 or 1.
    int n = 0;
    for (const auto& call : allCalls())
        n += call.api == api && call.modelClass == modelClass;
    return n;
}

// Waits, with events running, until the condition holds or two seconds have passed.
bool waitFor(const std::function<bool()>& condition)
{
    // The condition is tried before events run, so one that already holds returns at once. It is
    // evaluated again at the end, which credits a change made by the last batch of events but also
    // means it must have no side effects.
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Gives the real state and not just "timed out", so callers can assert on the result directly.
    return condition();
}

// ------------------------------------------------------------------ presets and takes

class PresetTakeTest : public ControlFixture
{
};

// The two buses are expected to give opposite answers: PVW has background key 0 and logo key 255,
// PGM has 255 and 0. A capture that read the wrong bus, or mixed both, fails on either half.
TEST_F(PresetTakeTest, presetElementsCaptureOneBusWithCopiedLayers)
{
    DeviceControler c(device);
    const auto pvw = c.buildPresetInfo({screen}, Preset::FromPVW);
    // Asserted before pvw[0] is read, since indexing an empty list would end the run instead of
    // failing the test.
    ASSERT_EQ(pvw.size(), 1);
    EXPECT_EQ(pvw[0].m_keyNo, screen->getKeyNo());
    EXPECT_EQ(pvw[0].m_frame, QSize(3840, 2160));
    EXPECT_EQ(pvw[0].m_layers.size(), screen->getPVWLayers().size());
    // Compares identity, not content. If the preset held the live layers, a later edit on the
    // screen would change the stored preset as well.
    for (size_t i = 0; i < pvw[0].m_layers.size(); ++i)
        EXPECT_NE(pvw[0].m_layers[i], screen->getPVWLayers()[i]); // copies, not the live layers
    EXPECT_EQ(pvw[0].m_bkgKey, 0);
    EXPECT_EQ(pvw[0].m_logoKey, 255);
    EXPECT_EQ(pvw[0].m_pvwLogoPos, QPoint());
    EXPECT_EQ(pvw[0].m_pgmLogoPos, QPoint());

    // The logo position follows the logo: PGM has logo key 0 at (100, 100), while the PVW capture
    // above has no logo key and leaves both positions at the default point.
    const auto pgm = c.buildPresetInfo({screen}, Preset::FromPGM);
    EXPECT_EQ(pgm[0].m_bkgKey, 255);
    EXPECT_EQ(pgm[0].m_logoKey, 0);
    EXPECT_EQ(pgm[0].m_pgmLogoPos, QPoint(100, 100));
    EXPECT_EQ(pgm[0].m_layers.size(), 1u);
    EXPECT_EQ(pgm[0].m_rows, 2);
    EXPECT_EQ(pgm[0].m_cols, 2);

    // Type 2 takes neither bus: the element has no layers and its background key stays 255. The
    // AUX variant below behaves the same, with its output count still filled in.
    const auto geometry = c.buildPresetInfo({screen}, Preset::PresetType(2));
    EXPECT_TRUE(geometry[0].m_layers.empty());
    EXPECT_EQ(geometry[0].m_bkgKey, 255);
    const auto aux = c.createAuxScreenElement(device->getAuxScreens(), Preset::PresetType(2));
    ASSERT_EQ(aux.size(), 1);
    EXPECT_EQ(aux[0].m_outputCount, 1);
    EXPECT_TRUE(aux[0].m_layers.empty());
    EXPECT_EQ(c.createAuxScreenElement(device->getAuxScreens(), Preset::FromPGM)[0].m_layers.size(), 1u);

    // The same four outputs are captured in two shapes: 2 rows by 2 columns before this switch, 1
    // row by 4 columns after it. The product stays 4, so no output is lost from the preset.
    device->deviceConfig().freeOutputPlacement = true;
    const auto free = c.buildPresetInfo({screen}, Preset::FromPVW);
    EXPECT_EQ(free[0].m_rows, 1);
    EXPECT_EQ(free[0].m_cols, 4);
}

// A preset enters the model before the device is asked, so a refusal has to take it out again.
// Preset 7 shows the accepted path and preset 8 the undone one.
TEST_F(PresetTakeTest, createPresetIsModelFirstAndUndoneOnRefusal)
{
    DeviceControler c(device);
    QString error;
    auto preset = c.createPreset({screen}, device->getAuxScreens(), Preset::FromPVW, 7, error);
    ASSERT_TRUE(preset);
    // The returned object must be the one the model holds, not a copy, or later edits through it
    // would miss the model.
    EXPECT_EQ(device->findPreset(7), preset);
    const auto last = allCalls().back();
    EXPECT_EQ(last.api, Api::Create);
    EXPECT_TRUE(last.hasKey(5) && last.hasKey(6) && last.hasKey(12));
    EXPECT_EQ(preset->getScreenElements().size(), 1);

    // Declared after preset 7 was created, so the refusal meets preset 8 alone.
    Script script;
    script.when(Match().api(Api::Create).modelClass(QStringLiteral("Model::Preset"))).refuse("full");
    EXPECT_FALSE(c.createPreset({screen}, {}, Preset::FromPGM, 8, error));
    // The device's own refusal text is passed through to the caller unchanged.
    EXPECT_EQ(error, QStringLiteral("full"));
    // A preset left behind here would exist in the model but not on the device.
    EXPECT_FALSE(device->findPreset(8));
    // The undo must remove the refused preset alone: a preset that was there before is still found
    // by its name.
    EXPECT_TRUE(c.isPresetExist(QStringLiteral("Preset 1")));
}

// Runs one selection through different conditions. Whether a screen is returned depends on its
// state, its PGM freeze, its outputs, and whether the take is a T-bar run.
TEST_F(PresetTakeTest, takeScreensFollowTheSelectionAndTheStates)
{
    // The checks come in a fixed order: without an active device the device warning is logged and
    // the selection is not looked at. Once a device is set, the next missing thing, the selection,
    // is reported.
    auto* hub = object_brige::instance();
    MessageCapture log;
    EXPECT_TRUE(DeviceControler::getTakeScreens(ScreenswitchEffect(), false).empty());
    EXPECT_EQ(log.count(QtWarningMsg, QStringLiteral("Take operator ERROR: The device is empty.")), 1);
    hub->setActiveDevice(device);
    EXPECT_TRUE(DeviceControler::getTakeScreens(ScreenswitchEffect(), false).empty());
    EXPECT_EQ(log.count(QtWarningMsg, QStringLiteral("Take operator ERROR: The selected screens is empty.")), 1);

    // The selection mixes one screen that can switch with three that differ from it in one respect
    // each: a state of 3, a frozen PGM, or no outputs.
    const auto idle = screen;
    const auto moving = device->findScreen(1);
    moving->setState(Screen::state(3));
    auto frozen = emptyScreen();
    // The frozen screen gets an output so that the freeze is the sole reason for leaving it out;
    // without one, the missing outputs would hide what is being tested.
    frozen->addOutput(device->findOutput(6));
    frozen->setPGMFrozen(true);
    auto noOutputs = emptyScreen();
    hub->appendSelectedScreen(std::vector<std::shared_ptr<Screen>>{idle, moving, frozen, noOutputs});
    const auto aux = device->getAuxScreens().front();
    hub->appendSelectedAuxScreen(aux);
    const ScreenswitchEffect fade(ScreenswitchEffect::Fade, 1.0);

    struct Case
    {
        // Handed to getTakeScreens as its second argument; the other two members describe what
        // must come back.
        bool tbar;
        std::vector<std::shared_ptr<Screen>> screens;
        bool withAux;
    };
    const std::vector<Case> cases = {{false, {idle}, false}, {true, {idle, moving}, true}};
    for (const auto& k : cases) {
        const auto result = DeviceControler::getTakeScreens(fade, k.tbar);
        // A fatal check, because the loop below indexes the result by the expected size.
        ASSERT_EQ(result.size(), k.screens.size() + (k.withAux ? 1 : 0)) << k.tbar;
        for (size_t i = 0; i < k.screens.size(); ++i)
            EXPECT_EQ(result[i], k.screens[i]);
        if (k.withAux) {
            // An AUX screen is not returned itself: a screen object carrying its type, key number,
            // effect and parent device stands in for it, and it comes after the normal screens.
            const auto standIn = result.back();
            EXPECT_EQ(standIn->getScreenType(), ScreenBase::AuxScreenType);
            EXPECT_EQ(standIn->getKeyNo(), aux->getKeyNo());
            EXPECT_EQ(standIn->getSwitchEffect().getType(), ScreenswitchEffect::Fade);
            EXPECT_EQ(standIn->getParent(), device);
            EXPECT_FALSE(device->findScreen(standIn->getKeyNo()) == standIn); // never in the device
        }
    }
    // The warning is expected from the run without the T-bar alone, hence one entry for the two
    // runs together.
    EXPECT_EQ(log.countContaining(QtWarningMsg, QStringLiteral("current operation:taking  forbidden")), 1);

    // A screen in the middle of a take, not a T-bar run, is left out alone: the AUX screens
    // still switch, except one without outputs.
    moving->setState(Screen::state(1));
    // Its key number is moved 10 away from the existing AUX screen, so that the key check below
    // can tell which of the two was returned.
    auto bareAux = std::make_shared<AuxScreen>();
    bareAux->setKeyNo(aux->getKeyNo() + 10);
    hub->appendSelectedAuxScreen(bareAux);
    const auto taken = DeviceControler::getTakeScreens(fade, false);
    // Of the five selected items that could switch here, idle and the first AUX screen remain: 1 +
    // 1 = 2. State 1 drops its own screen without dropping the AUX screens, unlike state 3 above.
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0], idle);
    EXPECT_EQ(taken[1]->getKeyNo(), aux->getKeyNo());
    // While the device itself is in a take nothing may start another one, not even a T-bar run.
    // endTake closes the take opened here.
    device->startTake();
    EXPECT_TRUE(DeviceControler::getTakeScreens(fade, true).empty());
    device->endTake();
}

// Screens alone or AUX screens alone are enough for a take.
TEST_F(PresetTakeTest, aTakeOfScreensAloneOrAuxScreensAlone)
{
    // Each round selects one kind and leaves the other empty, so a check that demanded both kinds
    // would return nothing in one of the two rounds.
    auto* hub = object_brige::instance();
    hub->setActiveDevice(device);
    const auto aux = device->getAuxScreens().front();
    struct Row
    {
        // Names the row in a failure message, since the two rows run through the same checks.
        const char* name;
        bool screens;
        ScreenBase::ScreenType type;
        uchar keyNo;
    };
    // The screen and the AUX screen can carry the same key number, so the type column is what
    // really tells the two results apart.
    const Row rows[] = {{"screens", true, ScreenBase::NormalScreen, screen->getKeyNo()},
                        {"AUX screens", false, ScreenBase::AuxScreenType, aux->getKeyNo()}};
    for (const Row& row : rows) {
        if (row.screens)
            hub->appendSelectedScreen(screen);
        else
            hub->appendSelectedAuxScreen(aux);
        const auto taken = DeviceControler::getTakeScreens(ScreenswitchEffect(), false);
        ASSERT_EQ(taken.size(), 1u) << row.name;
        EXPECT_EQ(taken[0]->getScreenType(), row.type) << row.name;
        EXPECT_EQ(taken[0]->getKeyNo(), row.keyNo) << row.name;
        // Both removals run in each round, so the next row starts with an empty selection
        // whichever kind was added; removing something that is not selected has to be harmless.
        hub->removeSelectedScreen(screen);
        hub->removeSelectedAuxScreen(aux);
    }
}

// Empty entries in the lists a preset is captured from are left out.
TEST_F(PresetTakeTest, emptyEntriesAreLeftOutOfThePreset)
{
    // The empty entry stands first on purpose: element 0 must be the real screen, which shows the
    // entry is skipped and not turned into a blank element that shifts the rest.
    DeviceControler c(device);
    const auto elements = c.buildPresetInfo({nullptr, screen}, Preset::FromPGM);
    ASSERT_EQ(elements.size(), 1);
    EXPECT_EQ(elements[0].m_keyNo, screen->getKeyNo());
    const auto aux = device->getAuxScreens().front();
    const auto auxElements = c.createAuxScreenElement({nullptr, aux}, Preset::FromPVW);
    ASSERT_EQ(auxElements.size(), 1);
    EXPECT_EQ(auxElements[0].m_keyNo, aux->getKeyNo());
}

// ------------------------------------------------------------------ materials

class MaterialTest : public ControlFixture
{
protected:
    // The picture store and the time-out are static and would carry over into later tests. A store
    // set by a test may also capture that test's local variables, so it must not remain installed
    // after the test.
    void TearDown() override
    {
        DeviceControler::setPictureStore({});
        // Puts back the value that tests shorten to 300 ms; with the short one left in place,
        // storing a large picture in a later test could time out.
        DeviceControler::kMaterialStoreTimeoutMs = 30000;
        ControlFixture::TearDown();
    }

    // A picture written as PNG and read back, as the page loads one.
    static QImage png(const QSize& size)
    {
        // Static, so the folder outlives the single call and is shared by later ones. Files are
        // named by size, for example 1920x1080.png, and a second call with the same size simply
        // rewrites the same picture.
        static QTemporaryDir folder;
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(qRgb(10, 120, 200));
        const QString file = folder.filePath(QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height()));
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns an image.
        EXPECT_TRUE(picture.save(file));
        return QImage(file);
    }
};

// Works on sizes alone and needs no fixture or device.
TEST(MaterialThumbnails, fileThumbnailsKeepAboutAQuarterMegapixel)
{
    // 1920 x 1080 has 2,073,600 pixels against 512 x 512 = 262,144. The root of that ratio is
    // 2.8125, so the sides become 682.67 and 384, cut to 682 x 384. The sizes 512 x 512 and 200 x
    // 200 stay unchanged. The last case goes to a tenth, where a height of 2 gives 0.2 and has to
    // stay at 1 or more.
    const std::vector<std::pair<QSize, QSize>> cases = {{{1920, 1080}, {682, 384}}, {{300, 300}, {30, 30}},
                                                        {{512, 512}, {512, 512}},   {{200, 200}, {200, 200}},
                                                        {{70000, 2}, {7000, 1}}};
    for (const auto& k : cases)
        EXPECT_EQ(DeviceControler::thumbnailSize(k.first), k.second) << k.first.width() << "x" << k.first.height();
}

// Follows a picture from file to the create call and checks the model's record and what was sent,
// for a file picture and for a capture.
TEST_F(MaterialTest, aPngBecomesANamedBackground)
{
    device->setDeviceOnlineFlag(true);
    DeviceControler c(device);
    QString error;
    const auto material = c.createMaterailFromImage(png(QSize(1920, 1080)), Materail::BKG, error, 0, QSize(), QString(), 255);
    ASSERT_TRUE(material) << error.toStdString();
    // The model starts with one background, so the new one takes number 2, and the count below
    // rises to 2.
    EXPECT_EQ(material->getName(), QStringLiteral("BKG-2"));
    // With an empty size argument the material takes the size of the picture itself; the capture
    // further down passes a size and gets that one.
    EXPECT_EQ(material->size(), QSize(1920, 1080));
    EXPECT_EQ(material->getType(), Materail::BKG);
    // The key must no longer be the invalid-picture mark, which is also what a failed store
    // returns.
    EXPECT_NE(material->imageKey(), QLatin1String(Materail::kInvalidPicture));
    EXPECT_EQ(c.getBKGsCount(), 2);
    const auto call = allCalls().back();
    EXPECT_EQ(call.api, Api::Create);
    EXPECT_EQ(call.materialType, 0);
    // The type the value travels as matters, not just the value: int on this path, while
    // defaultNamesTakeTheFirstFreeNumber expects bool for a record sent through createMaterail.
    EXPECT_EQ(call.valueOf(Materail::SourceKind)->typeName, QStringLiteral("int"));
    // The device is told the picture is a new one and comes with the record.
    ASSERT_TRUE(call.valueOf(Materail::NewPicture));
    EXPECT_EQ(call.valueOf(Materail::NewPicture)->text, QStringLiteral("true"));

    // A capture keeps the given size; a thin file picture still gets a thumbnail.
    const auto capture = c.createMaterailFromImage(png(QSize(640, 360)), Materail::LOGO, error, 1, QSize(1920, 1080),
                                                   QString(), 255);
    // The picture is 640 x 360 but the given 1920 x 1080 becomes the material's size, so the size
    // argument wins over the picture.
    ASSERT_TRUE(capture) << error.toStdString();
    EXPECT_EQ(capture->size(), QSize(1920, 1080));
    EXPECT_EQ(capture->getName(), QStringLiteral("LOGO-2"));
    // 70000 x 2 reduces to 7000 x 1. If the height were cut to 0 there would be no thumbnail to
    // store and the creation would fail.
    EXPECT_TRUE(c.createMaterailFromImage(png(QSize(70000, 2)), Materail::BKG, error, 0, QSize(), QString(), 255))
        << error.toStdString();
}

// A file picture's thumbnail is stored at the reduced size; a capture's is the picture
// itself. The material keeps the picture's own size.
TEST_F(MaterialTest, aFilePictureStoresItsReducedThumbnail)
{
    // Looks at the files on disk, because the material's own size says nothing about how large its
    // stored thumbnail is.
    DeviceControler c(device);
    QString error;
    // Finds the thumbnail through the material's thumbnail key in the store folder; a missing file
    // gives an empty size and fails the comparison.
    const auto stored = [](const weak_materail& m) {
        return QImage(Materail::storeFolder() + QLatin1Char('/') + m->thumbKey()).size();
    };
    const auto file = c.createMaterailFromImage(png(QSize(1920, 1080)), Materail::BKG, error, 0, QSize(), QString(), 255);
    ASSERT_TRUE(file) << error.toStdString();
    // The two sizes must differ: 682 x 384 for the stored file, 1920 x 1080 for the material.
    // Taking the material's size from the thumbnail would shrink it on the screens.
    EXPECT_EQ(stored(file), QSize(682, 384));
    EXPECT_EQ(file->size(), QSize(1920, 1080));
    const auto capture =
        c.createMaterailFromImage(png(QSize(1280, 720)), Materail::LOGO, error, 2, QSize(1920, 1080), QString(), 255);
    ASSERT_TRUE(capture) << error.toStdString();
    // 1280 x 720 has 921,600 pixels, well above 262,144, so a file picture of this size would have
    // been reduced. Finding it unchanged shows that captures skip the reduction.
    EXPECT_EQ(stored(capture), QSize(1280, 720));
}

// A logo over 2160 pixels on either side takes four units of the logo store.
TEST(MaterialUnits, aLogoOverTheLimitOnEitherSideTakesFourUnits)
{
    // The limit is per side, not by area: 2160 x 2160 still takes 1 unit, while 2161 x 1 takes 4.
    // A side of 0 gives 0 units.
    const std::vector<std::pair<QSize, int>> cases = {{{3840, 1080}, 4}, {{1080, 3840}, 4}, {{2160, 2160}, 1},
                                                      {{2161, 1}, 4},    {{1920, 0}, 0}};
    for (const auto& k : cases)
        EXPECT_EQ(DeviceControler::getThumbSize(k.first), k.second) << k.first.width() << "x" << k.first.height();
}

// The store is made to block, so the only way out of the creation is the time-out. Timers that
// fire in the meantime show that the wait runs an event loop.
TEST_F(MaterialTest, theWaitKeepsEventsRunningAndEndsAtTheTimeOut)
{
    // These guard the release flag, which the test thread sets while the picture store waits for
    // it.
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    DeviceControler::setPictureStore([&](const QImage&) {
        std::unique_lock<std::mutex> lock(mutex);
        // The five-second cap lets a blocked store end by itself even if the test never gets as
        // far as releasing it.
        released.wait_for(lock, std::chrono::seconds(5), [&] { return release; });
        return QString(Materail::kInvalidPicture);
    });
    // Far below the store's five seconds, so that the time-out is reached first.
    DeviceControler::kMaterialStoreTimeoutMs = 300;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // Ticks every 20 ms: about 15 are possible in 300 ms, and more than 3 are asked for, which
    // leaves room for a slow machine.
    timer.start(20);
    // Starts as false, so the check below also fails if the nested attempt never ran.
    bool nestedRefused = false;
    // Fires 50 ms into the 300 ms wait, so a second creation is attempted while the first is still
    // under way. It must be refused with an error text and not start a second store.
    QTimer::singleShot(50, [&] {
        QString nestedError;
        nestedRefused = !DeviceControler(device).createMaterailFromImage(png(QSize(64, 64)), Materail::LOGO,
                                                                          nestedError, 0, QSize(), QString(), 255)
                        && !nestedError.isEmpty();
    });
    DeviceControler c(device);
    QString error;
    const size_t before = device->getBKGs().size();
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(c.createMaterailFromImage(png(QSize(800, 600)), Materail::BKG, error, 0, QSize(), QString(), 255));
    // Below the five seconds the store would hold out, which proves that the time-out ended the
    // wait and not the store.
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_GT(ticks, 3);
    EXPECT_TRUE(nestedRefused);
    EXPECT_EQ(error, QStringLiteral("Storing the picture took too long, please try again."));
    // A timed-out material must leave no trace: the model's count is as before and, by the next
    // check, the device was never told of it.
    EXPECT_EQ(device->getBKGs().size(), before);
    EXPECT_EQ(countCalls(Api::Create, QStringLiteral("Model::Materail")), 0);
    {
        // The flag is set under the mutex and the notification follows after it is released, so a
        // waiting store cannot miss the change.
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    released.notify_all();

    // A store that fails at once says the picture cannot be read and leaves nothing behind.
    DeviceControler::setPictureStore([](const QImage&) { return QString(Materail::kInvalidPicture); });
    // The text from the time-out is cleared, so the next comparison shows what the second failure
    // wrote itself.
    error.clear();
    EXPECT_FALSE(c.createMaterailFromImage(png(QSize(800, 600)), Materail::BKG, error, 0, QSize(), QString(), 255));
    EXPECT_EQ(error, QStringLiteral("Image format error unable to read image."));
    EXPECT_EQ(device->getBKGs().size(), before);
}

// A picture store still running after its time-out does not hold up the next material:
// that one is made while the late store goes on.
TEST_F(MaterialTest, aLateStoreDoesNotHoldUpTheNextMaterial)
{
    // Shared state of the blocked store, held by shared pointer because that store may still be
    // running when the test body has ended.
    struct Late
    {
        std::mutex mutex;
        std::condition_variable released;
        bool release = false;
        // Atomic because the test reads it without taking the mutex.
        std::atomic<bool> done{false};
    };
    const auto late = std::make_shared<Late>();
    // The pointer is captured by value, which keeps the mutex and the condition alive as long as
    // the store function itself.
    DeviceControler::setPictureStore([late](const QImage&) {
        std::unique_lock<std::mutex> lock(late->mutex);
        late->released.wait_for(lock, std::chrono::seconds(10), [&] { return late->release; });
        late->done = true;
        return QString(Materail::kInvalidPicture);
    });
    DeviceControler::kMaterialStoreTimeoutMs = 300;
    DeviceControler c(device);
    QString error;
    // Ends after the 300 ms time-out while the store goes on waiting, for up to ten seconds. This
    // is the late store that the next creation has to get past.
    ASSERT_FALSE(c.createMaterailFromImage(png(QSize(800, 600)), Materail::BKG, error, 0, QSize(), QString(), 255));

    // The second material uses a real store. The 300 ms limit still applies, so queueing behind
    // the blocked store would make this creation fail.
    DeviceControler::setPictureStore([](const QImage& image) { return Materail::storePicture(image); });
    EXPECT_TRUE(c.createMaterailFromImage(png(QSize(64, 64)), Materail::LOGO, error, 0, QSize(), QString(), 255))
        << error.toStdString();
    // The flag is still false, so the second material was finished before the late store; it did
    // not merely succeed after it.
    EXPECT_FALSE(late->done) << "the next material waited for the late store";
    {
        // Lets the late store finish now instead of holding its thread until the ten seconds are
        // over.
        std::lock_guard<std::mutex> lock(late->mutex);
        late->release = true;
    }
    late->released.notify_all();
}

// A document of the model taken while a material is being made (here while its picture
// is stored) leaves the material out: the device may never hold it. Once made, it is in.
TEST_F(MaterialTest, aMaterialBeingMadeIsLeftOutOfTheDocument)
{
    // Store and document are interlocked: the store waits until the document has been taken, and
    // the document is taken by an event that runs during the wait for the store. That places the
    // snapshot in the middle of the creation.
    device->setDeviceOnlineFlag(true);
    // Counts the logos in the serialised document and not in the model, since the half-made logo
    // may already be in the model's own list.
    const auto logos = [&] { return device->serailize().value(QStringLiteral("logos")).toArray().size(); };
    const int before = logos();
    std::mutex mutex;
    std::condition_variable taken;
    // -1 marks "not taken yet", because 0 would be a valid count. If the document is never taken,
    // the final comparison fails.
    int during = -1;
    DeviceControler::setPictureStore([&](const QImage& image) {
        std::unique_lock<std::mutex> lock(mutex);
        // Capped at ten seconds, so a document that is never taken ends in a failed check and not
        // in a hang.
        taken.wait_for(lock, std::chrono::seconds(10), [&] { return during >= 0; });
        return Materail::storePicture(image);
    });
    // The wait for the picture processes events: the document is taken there.
    QTimer::singleShot(0, [&] {
        // Counted before the lock is taken, so the model is serialised without holding up the
        // store's thread.
        const int count = logos();
        {
            std::lock_guard<std::mutex> lock(mutex);
            during = count;
        }
        taken.notify_all();
    });
    DeviceControler c(device);
    QString error;
    ASSERT_TRUE(c.createMaterailFromImage(png(QSize(64, 64)), Materail::LOGO, error, 0, QSize(), QString(), 255))
        << error.toStdString();
    // Worked through for one existing logo: before = 1, during = 1 although a second is being
    // made, and 2 afterwards.
    EXPECT_EQ(during, before);
    EXPECT_EQ(logos(), before + 1);
}

TEST_F(MaterialTest, logoAndBackgroundCapacity)
{
    // Empties the logo store so that the units below count from 0.
    for (const auto& logo : device->getLogos())
        device->removeLogo(logo);
    DeviceControler c(device);
    EXPECT_EQ(DeviceControler::getThumbSize(QSize(3840, 2160)), 4);
    EXPECT_EQ(DeviceControler::getThumbSize(QSize(1920, 1080)), 1);
    EXPECT_EQ(DeviceControler::getThumbSize(QSize(0, 1080)), 0);
    // Fifteen logos of one unit each leave one unit of sixteen. A 1920 x 1080 logo still fits (15
    // + 1 = 16), a 3840 x 2160 one does not (15 + 4 = 19).
    for (int i = 0; i < 15; ++i)
        device->addLogo()->setSize(QSize(1920, 1080));
    EXPECT_FALSE(c.isMaterailCapacityFull(Materail::LOGO));
    EXPECT_TRUE(c.addLogoMaterailEnabled(QImage(1920, 1080, QImage::Format_ARGB32), Materail::LOGO));
    EXPECT_FALSE(c.addLogoMaterailEnabled(QImage(3840, 2160, QImage::Format_ARGB32), Materail::LOGO));
    // Takes the sixteenth and last unit. Even a 16 x 16 logo needs a whole unit, so it is refused
    // from here on.
    const auto last = device->addLogo();
    last->setSize(QSize(1920, 1080));
    EXPECT_TRUE(c.isMaterailCapacityFull(Materail::LOGO));
    EXPECT_FALSE(c.addLogoMaterailEnabled(QImage(16, 16, QImage::Format_ARGB32), Materail::LOGO));
    // The given logo is left out of the sum: 16 - 1 = 15 units. This is the figure needed when
    // that logo is to be replaced by another picture.
    EXPECT_EQ(c.calLogoMaterailCapacity(last, Materail::LOGO), 15);
    // Logo units do not apply to backgrounds, which is reported as -1 and not as 0 used units.
    EXPECT_EQ(c.calLogoMaterailCapacity(weak_materail(), Materail::BKG), -1);

    EXPECT_TRUE(c.addBkgMaterailEnabled(1920ull * 1080 * 4));
    // At four bytes a pixel this is 16384 x 8193 x 4 = 536,936,448 bytes, one row of 65,536 bytes
    // more than 512 MiB.
    device->findBKG(0)->setSize(QSize(16384, 8193)); // just over 512 MiB
    // The result is unsigned, so an overrun has to end at 0; a plain subtraction would wrap round
    // to a huge amount of free space.
    EXPECT_EQ(c.getBkgLeftCap(), 0u);
    EXPECT_TRUE(c.isMaterailCapacityFull(Materail::BKG));
    EXPECT_FALSE(c.addBkgMaterailEnabled(1));
}

TEST_F(MaterialTest, defaultNamesTakeTheFirstFreeNumber)
{
    DeviceControler c(device);
    // Leaves a gap: BKG-1 from the start and BKG-3 now. The next name fills the gap with 2 instead
    // of continuing at 4.
    device->addBKG()->setName(QStringLiteral("BKG-3"));
    EXPECT_EQ(c.createBKGName(), QStringLiteral("BKG-2"));
    for (const auto& m : device->getBKGs())
        device->removeBKG(m);
    // With no backgrounds left the numbering begins at 1 again; it depends on the names in use and
    // not on a running counter.
    EXPECT_EQ(c.createBKGName(), QStringLiteral("BKG-1"));
    EXPECT_EQ(c.createLOGOName(), QStringLiteral("LOGO-2"));
    EXPECT_TRUE(c.isLOGOExist(QStringLiteral("LOGO-1")));
    // Name lookup is case-sensitive, so "logo-1" counts as free while "LOGO-1" is taken.
    EXPECT_FALSE(c.isLOGOExist(QStringLiteral("logo-1")));

    const auto extra = device->addLogo();
    // The record goes out without a new picture, so the flag below reads false where
    // createMaterailFromImage sends true.
    c.createMaterail(true, extra, false); // sent, then taken out of the model
    EXPECT_EQ(allCalls().back().valueOf(Materail::SourceKind)->typeName, QStringLiteral("bool"));
    ASSERT_TRUE(allCalls().back().valueOf(Materail::NewPicture));
    EXPECT_EQ(allCalls().back().valueOf(Materail::NewPicture)->text, QStringLiteral("false"));
    // Back to the one logo the model began with: the extra one was taken out after it was sent.
    EXPECT_EQ(device->getLogos().size(), 1u);
}

// ------------------------------------------------------------------ copying and saving

class CopyTest : public ControlFixture
{
protected:
    // The screen step works through the hub's active device, so one must be set for a full copy to
    // succeed. Calls made while setting up are cleared so that tests see the copy's own calls.
    void SetUp() override
    {
        ControlFixture::SetUp();
        object_brige::instance()->setActiveDevice(device);
        clearCalls();
    }

    // Which step of the copy a call belongs to.
    static int stepOf(const CallRecord& call)
    {
        // Maps a call to a step number from 1 to 8; 0 means the call fits no step, which the order
        // test treats as an error.
        const QString& c = call.modelClass;
        if (c == "Model::Device")
            return 1;
        if (c == "Model::Input")
            return 2;
        if (c == "Model::Output")
            return 3;
        if (c == "Model::Screen")
            return 4;
        if (c == "Model::AuxScreen" || c == "Model::AuxLayer")
            return 5;
        // Layers are sent by two steps, so the class name is not enough: a call with key 57
        // belongs to step 6, any other layer call to the screen step.
        if (c == "Model::Layer")
            return call.hasKey(57) ? 6 : 4; // the screen step puts layers on their buses
        if (c == "Model::Materail")
            return 7;
        if (c == "Model::Preset")
            return 8;
        return 0;
    }
};

// Checks the order and the grouping in one comparison with the list of steps.
TEST_F(CopyTest, theEightStepsRunInOrder)
{
    ASSERT_TRUE(DeviceControler(device).copyModelToDevice());
    std::vector<int> steps;
    for (const auto& call : allCalls()) {
        const int step = stepOf(call);
        ASSERT_NE(step, 0) << call.summary().toStdString();
        // Runs of the same step collapse into one entry, while a return to an earlier step adds a
        // new one. The calls 1, 1, 2, 1 would give {1, 2, 1}, so interleaved steps fail the
        // comparison too.
        if (steps.empty() || steps.back() != step)
            steps.push_back(step);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The copy opens with the device's own full record, ahead of its inputs and outputs.
    EXPECT_TRUE(allCalls().front().hasKey(Device::FullDetail));
}

TEST_F(CopyTest, aFailedInputStopsEverythingAfterIt)
{
    // The matcher counts input updates as they pass and refuses the second one, so the first shows
    // that the step had begun properly.
    int inputs = 0;
    Script script;
    script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::Input")).where([&inputs](const CallRecord&) {
        return ++inputs == 2;
    })).refuse("gone");
    MessageCapture log;
    EXPECT_FALSE(DeviceControler(device).copyModelToDevice());
    EXPECT_EQ(log.count(QtWarningMsg, QStringLiteral("fail to set input data to device.")), 1);
    for (const auto& call : allCalls())
        EXPECT_LE(stepOf(call), 2) << call.summary().toStdString();
    // One accepted and one refused update; a third would mean the step had carried on after the
    // refusal.
    EXPECT_EQ(countCalls(Api::Update, QStringLiteral("Model::Input")), 2);
}

// The first refusal in the layer, material or preset step ends the copy there with the
// step's own text: the step sends nothing after it and no later step runs.
TEST_F(CopyTest, aRefusalInALaterStepEndsTheCopyThere)
{
    struct Row
    {
        // The class whose updates are refused in this row.
        const char* modelClass;
        int key; // -1: any update of the class
        int step;
        const char* text;
    };
    // The layer row needs a key because layer updates are also sent in step 4; refusing any layer
    // update would end the copy there, with another text. Materials and presets are sent in one
    // step each, so -1 is enough.
    const Row rows[] = {
        {"Model::Layer", Layer::WholeLayer, 6, "fail to set Layer data to device."},
        {"Model::Materail", -1, 7, "fail to set bkg data to device."},
        {"Model::Preset", -1, 8, "fail to set preset data to device."},
    };
    for (const Row& row : rows) {
        // Each row needs a fresh model and a cleared recorder, so the fixture's set-up and
        // tear-down are run by hand inside the loop, in addition to the pair the framework runs
        // around the test.
        SetUp();
        Match match;
        match.api(Api::Update).modelClass(QString::fromLatin1(row.modelClass));
        if (row.key >= 0)
            match.hasKey(row.key);
        Script script;
        script.when(match).refuse("busy");
        MessageCapture log;
        EXPECT_FALSE(DeviceControler(device).copyModelToDevice()) << row.text;
        EXPECT_EQ(log.count(QtWarningMsg, QString::fromLatin1(row.text)), 1) << row.text;
        // Counts the calls of the refused step itself. Exactly one is expected: the refused one,
        // with nothing sent after it.
        int inStep = 0;
        for (const auto& call : allCalls()) {
            EXPECT_LE(stepOf(call), row.step) << row.text << ' ' << call.summary().toStdString();
            inStep += stepOf(call) == row.step;
        }
        EXPECT_EQ(inStep, 1) << row.text;
        TearDown();
    }
}

// An AUX layer the device refuses ends the AUX step: the layers after it and the AUX
// screen's full detail do not go.
TEST_F(CopyTest, aRefusedAuxLayerStopsTheAuxStep)
{
    // Without an AUX screen holding a PVW layer there would be no create call to refuse, so both
    // are required first.
    ASSERT_FALSE(device->getAuxScreens().empty());
    ASSERT_FALSE(device->getAuxScreens().front()->getPVWLayers().empty());
    Script script;
    script.when(Match().api(Api::Create).modelClass(QStringLiteral("Model::AuxLayer"))).refuse("full");
    EXPECT_FALSE(DeviceControler(device).copyAUXDataToDevice());
    // The refused create is itself recorded, so 1 means that nothing followed it.
    EXPECT_EQ(countCalls(Api::Create, QStringLiteral("Model::AuxLayer")), 1);
}

// A refusal for a layer that shows a screen stops the step as well, after the input
// layer before it went out.
TEST_F(CopyTest, aRefusedScreenLayerStopsTheAuxStep)
{
    ASSERT_FALSE(device->getAuxScreens().empty());
    // The replay order: PVW layers, then PGM layers.
    auto layers = device->getAuxScreens().front()->getPVWLayers();
    // The list is put together as the copy sends it, so that positions 0 and 1 here are the first
    // and second create call.
    const auto pgm = device->getAuxScreens().front()->getPGMLayers();
    layers.insert(layers.end(), pgm.begin(), pgm.end());
    ASSERT_GE(layers.size(), 2u);
    ASSERT_EQ(layers.at(0)->getSourceType(), int(Model::AuxLayer::InputSource));
    // The test is about a layer showing a screen coming second. These assertions pin that down, as
    // another order in the model would refuse a different kind of layer.
    const int second = layers.at(1)->getSourceType();
    ASSERT_TRUE(second == Model::AuxLayer::ScreenPGMSource || second == Model::AuxLayer::ScreenPVWSource);
    // Held by shared pointer, so the count stays one and the same even if the matcher is copied
    // along with the lambda.
    auto creates = std::make_shared<int>(0);
    Script script;
    script
        .when(Match().api(Api::Create).modelClass(QStringLiteral("Model::AuxLayer")).where([creates](const control::CallRecord&) {
            return ++*creates == 2;
        }))
        .refuse("full");
    EXPECT_FALSE(DeviceControler(device).copyAUXDataToDevice());
    // Two creates: the input layer that was accepted and the screen layer that was refused.
    EXPECT_EQ(countCalls(Api::Create, QStringLiteral("Model::AuxLayer")), 2);
}

TEST_F(CopyTest, withoutAnActiveDeviceTheScreenStepFails)
{
    // The controller still has its device, so this shows that the screen step depends on the hub's
    // active device as well.
    object_brige::instance()->setActiveDevice(std::weak_ptr<Device>());
    MessageCapture log;
    EXPECT_FALSE(DeviceControler(device).copyModelToDevice());
    EXPECT_EQ(log.count(QtWarningMsg, QStringLiteral("fail to set screen data to device.")), 1);
}

TEST_F(CopyTest, logoPositionsAreSentFirstAloneThenTogether)
{
    // The model already has a logo on PGM; adding one on PVW makes both positions part of the
    // copy.
    screen->bindLogo2PVW(device->findLogo(0));
    screen->setPVWLogoPos(QPoint(20, 30));
    ASSERT_TRUE(DeviceControler(device).copyScreenDataToDevice());
    // Each pair says whether a call carried the PVW position and the PGM position. The first call
    // is expected to carry PVW alone, the second both: (true, false), then (true, true).
    std::vector<std::pair<bool, bool>> logoCalls;
    for (const auto& call : allCalls())
        if (call.modelClass == "Model::Screen" && (call.hasKey(Screen::PVWLogoPos) || call.hasKey(Screen::PGMLogoPos)))
            logoCalls.emplace_back(call.hasKey(Screen::PVWLogoPos), call.hasKey(Screen::PGMLogoPos));
    ASSERT_EQ(logoCalls.size(), 2u);
    EXPECT_EQ(logoCalls[0], std::make_pair(true, false));
    EXPECT_EQ(logoCalls[1], std::make_pair(true, true));
}

// A project's picture made into a material stands beside the project's own entry of the
// same key: the device gets each material's record once.
TEST_F(CopyTest, aSecondMaterialOfTheSameKindAndKeyIsSentOnce)
{
    // Counts live entries and passes over empty ones, because this number is compared with records
    // that were really sent.
    const auto countBefore = [this](Materail::Type type) {
        int n = 0;
        for (const auto& m : type == Materail::BKG ? device->getBKGs() : device->getLogos())
            n += m ? 1 : 0;
        return n;
    };
    // Taken before the twin is added, so the totals stand for the distinct materials.
    const int bkgs = countBefore(Materail::BKG);
    const int logos = countBefore(Materail::LOGO);
    ASSERT_GT(bkgs, 0);
    const uchar key = device->getBKGs().front()->getKeyNo();
    // Uses the key of an existing background on purpose, which gives the list two entries that the
    // device could not tell apart.
    const auto twin = device->addBKG(key);
    ASSERT_TRUE(twin);
    twin->setType(Materail::BKG);
    ASSERT_TRUE(DeviceControler(device).copyLogoAndBkgDataToDevice());
    // Keyed by owner and key number together, since a background and a logo may share a number and
    // still be two materials.
    std::map<std::pair<int, int>, int> sent;
    for (const auto& call : allCalls())
        if (call.modelClass == "Model::Materail" && call.hasKey(Materail::FullDetail))
            ++sent[{int(call.object.keys.front().owner), int(call.object.keys.front().key)}];
    // With one background, one logo and the twin, the list holds three entries but two records go
    // out.
    EXPECT_EQ(int(sent.size()), bkgs + logos);
    for (const auto& entry : sent)
        EXPECT_EQ(entry.second, 1) << entry.first.first << "/" << entry.first.second;
}

TEST_F(CopyTest, theDemoDeviceReplayedOntoItselfKeepsEverythingOnce)
{
    // What is compared for each screen before and after the copy. Counts are used because the copy
    // replaces the screen objects, so the old pointers cannot be compared.
    struct Shape
    {
        uchar key;
        size_t pvw;
        size_t pgm;
        int outputs;
    };
    const auto shapes = [this] {
        std::vector<Shape> s;
        for (const auto& screen : device->getScreens())
            s.push_back({screen->getKeyNo(), screen->getPVWLayers().size(), screen->getPGMLayers().size(),
                         screen->getOutputs().size()});
        return s;
    };
    // Taken before the copy. Layers, outputs or windows that were appended and not replaced would
    // show up as doubled counts.
    const auto before = shapes();
    const auto aux = device->getAuxScreens().front();
    const size_t auxPvw = aux->getPVWLayers().size();
    const size_t auxPgm = aux->getPGMLayers().size();
    const int windows = device->getMVR1()->getItems().size();
    // The device is its own source here, the case in which replacing a screen while reading from
    // it could lose or repeat its parts.
    DeviceControler c(device);
    ASSERT_TRUE(c.copyModelToDevice());
    ASSERT_TRUE(c.copyMVRItemDataToDevice());
    const auto after = shapes();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].key, before[i].key);
        EXPECT_EQ(after[i].pvw, before[i].pvw) << i;
        EXPECT_EQ(after[i].pgm, before[i].pgm) << i;
        EXPECT_EQ(after[i].outputs, before[i].outputs) << i;
    }
    ASSERT_EQ(device->getAuxScreens().size(), 1u);
    EXPECT_EQ(device->getAuxScreens().front()->getPVWLayers().size(), auxPvw);
    EXPECT_EQ(device->getAuxScreens().front()->getPGMLayers().size(), auxPgm);
    EXPECT_EQ(device->getMVR1()->getItems().size(), windows);
    EXPECT_EQ(device->getPresets().size(), 2);
    // What shows a screen shows the device's screen, not the one the copy replaced.
    const auto shown = device->getAuxScreens().front()->getPGMLayers().front()->getLayerSourceRefrence();
    // The type is checked before the cast, since the reference may hold other kinds of source.
    ASSERT_TRUE(shown.holds<weak_RPGM>());
    EXPECT_EQ(shown.cast<weak_RPGM>()->parent(), device->findScreen(0));
    for (const auto& window : device->getMVR1()->getItems()) {
        // Input windows have no source screen; the other windows must point at the screen now in
        // the device.
        if (window->getType() != MVRItem::InputWindow) {
            EXPECT_EQ(window->getSourceScreen(), device->findScreen(0));
        }
    }
    // The full list must equal the two buses together. A larger number would mean a layer that is
    // on neither bus.
    for (const auto& s : device->getScreens())
        EXPECT_EQ(s->getLayers().size(), s->getPVWLayers().size() + s->getPGMLayers().size());
}

// What no longer exists is left out of the copy, and the copy goes on with the rest: an
// AUX layer whose input is gone, and multiviewer windows whose screen or input is gone.
TEST_F(CopyTest, anAuxLayerOrAWindowWhoseSourceIsGoneIsLeftOut)
{
    // A first full copy gives the number of creates to expect; the changed model is measured
    // against it further down.
    ASSERT_TRUE(DeviceControler(device).copyAUXDataToDevice());
    const int auxLayers = countCalls(Api::Create, QStringLiteral("Model::AuxLayer"));
    ASSERT_GT(auxLayers, 0);
    ASSERT_TRUE(DeviceControler(device).copyMVRItemDataToDevice());
    const int windows = countCalls(Api::Create, QStringLiteral("Model::MVRItem"));
    ASSERT_GT(windows, 0);

    auto layer = device->getAuxScreens().front()->addLayer();
    layer->setKeyNo(9);
    layer->setSceneType(AuxLayer::PVWScene);
    layer->setWindowRect(QRect(0, 0, 100, 100));
    {
        // The input lives in this block alone. After the closing brace the layer's reference still
        // names an input, but there is nothing behind it.
        auto gone = Strell::object_container<Input>::create();
        layer->setLayerSourceRefrence(gone.ref());
    }
    device->getAuxScreens().front()->bind2PVW(layer);
    std::shared_ptr<MVRItem> window;
    // Keeps the last PGM window found; which one it is does not matter, as long as there is one.
    for (const auto& w : device->getMVR1()->getItems())
        if (w->getType() == MVRItem::PGMWindow)
            window = w;
    ASSERT_TRUE(window);
    {
        // Same pattern as for the input: the screen is destroyed at the end of the block while the
        // window goes on referring to it.
        auto gone = std::make_shared<Screen>();
        window->setPtr(gone, MVRItem::PGMWindow);
    }
    // The reference must be stale and not empty: a window that was never given a source would be a
    // different case.
    ASSERT_FALSE(window->getPtr().empty());
    // An input window whose input is gone.
    std::shared_ptr<MVRItem> inputWindow;
    for (const auto& w : device->getMVR1()->getItems())
        if (w->getType() == MVRItem::InputWindow)
            inputWindow = w;
    ASSERT_TRUE(inputWindow);
    {
        auto gone = Strell::object_container<Input>::create();
        // The old source is released before the new one is set.
        inputWindow->release();
        inputWindow->setPtr(gone.ref());
    }
    ASSERT_TRUE(inputWindow->getPtr().holds<weak_RInput>());

    clearCalls();
    EXPECT_TRUE(DeviceControler(device).copyAUXDataToDevice());
    // The layer added above raises the model's count by one but not the number of creates, as it
    // is the one left out.
    EXPECT_EQ(countCalls(Api::Create, QStringLiteral("Model::AuxLayer")), auxLayers);
    clearCalls();
    EXPECT_TRUE(DeviceControler(device).copyMVRItemDataToDevice());
    // Two windows are missing from the copy: the one whose screen is gone and the one whose input
    // is gone.
    EXPECT_EQ(countCalls(Api::Create, QStringLiteral("Model::MVRItem")), windows - 2);
}

// A window whose detail the device refuses ends the multiviewer step: the windows after it
// are not created, and the step reports the failure.
TEST_F(CopyTest, aRefusedWindowDetailStopsTheMultiviewerStep)
{
    // With a single window the count of 1 below would prove nothing about stopping.
    ASSERT_GT(device->getMVR1()->getItems().size(), 1);
    Script script;
    // Only the update with the full detail is refused, so the create before it succeeds and the
    // step fails halfway through a window.
    script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::MVRItem")).where([](const CallRecord& call) {
        return call.hasKey(MVRItem::FullDetail);
    })).refuse("busy");
    EXPECT_FALSE(DeviceControler(device).copyMVRItemDataToDevice());
    EXPECT_EQ(countCalls(Api::Create, QStringLiteral("Model::MVRItem")), 1);
}

// Covers three cases in turn: a device that is not ready, a normal save with its wait, and a
// second save attempted during that wait.
TEST_F(CopyTest, savingWaitsWithEventsRunningAndRefusesADeviceThatIsNotReady)
{
    // A device no read has made ready yet.
    ASSERT_EQ(device->getDeviceStatus(), 0);
    MessageCapture log;
    EXPECT_FALSE(DeviceControler(device).deviceSave());
    EXPECT_EQ(log.count(QtDebugMsg, QStringLiteral("device status is not ready")), 1);
    // The refusal happens before anything is sent, so the recorder is still empty.
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);

    // Read through the layer, it is online and ready.
    device = control::testing::readIntoList(device);
    ASSERT_TRUE(device);
    ASSERT_EQ(device->getDeviceStatus(), 1);
    object_brige::instance()->setActiveDevice(device);
    clearCalls();
    DeviceControler c(device);
    int ticks = 0;
    // Starts as true, so that it turns false only if the nested save really ran and was refused.
    bool nested = true;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Runs on the first tick alone, about 100 ms into the wait.
        if (++ticks == 1)
            nested = DeviceControler(device).deviceSave(); // a click during the wait
    });
    timer.start(100);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(c.deviceSave());
    EXPECT_GE(clock.elapsed(), 3000);
    // At 100 ms a tick, a wait of 3000 ms allows about 30; more than 20 shows that events ran
    // throughout and not just at the start.
    EXPECT_GT(ticks, 20);
    EXPECT_FALSE(nested);
    // Two saves were asked for but one update was sent, so the nested one was turned away before
    // it reached the device.
    EXPECT_EQ(countCalls(Api::Update, QStringLiteral("Model::Device")), 1);
    EXPECT_TRUE(allCalls().back().hasKey(Device::SaveCommand));
}

// A ready device that has left the network takes the save command and the save ends at
// once: there is no device to wait for.
TEST_F(CopyTest, aReadyDeviceThatWentOfflineIsSavedWithoutTheWait)
{
    device = control::testing::readIntoList(device);
    ASSERT_TRUE(device);
    // Takes the device off the network but keeps its status at 1. Readiness and being online are
    // separate conditions, and only the first is needed for the save command.
    control::testing::dropListedDevice(device->getIPAddress());
    ASSERT_FALSE(device->getDeviceOnlineFlag());
    ASSERT_EQ(device->getDeviceStatus(), 1);
    clearCalls();
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(DeviceControler(device).deviceSave());
    // 3000 ms is the shortest time the online save above may take, so a result below it shows that
    // the wait was skipped.
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(countCalls(Api::Update, QStringLiteral("Model::Device")), 1);
    EXPECT_TRUE(allCalls().back().hasKey(Device::SaveCommand));
}

// Without any transfer details both getters give 0.
TEST(DeviceProgress, smallestProgressAndFinishedFiles)
{
    auto device = std::make_shared<Device>();
    DeviceControler c(device);
    EXPECT_EQ(c.getCurrentProcess(), 0);
    EXPECT_EQ(c.getCurrentIndexOfFile(), 0);
    DeviceProcessDetail a;
    a[2] = 100;
    a[3] = 5;
    a[4] = 5;
    DeviceProcessDetail b;
    b[2] = 40;
    b[3] = 2;
    b[4] = 7;
    // Of the two transfers, entry 2 reads 100 and 40. The overall progress is the smaller one, 40,
    // so a finished transfer does not hide one still running.
    device->setDeviceProcessDetail({a, b});
    EXPECT_EQ(c.getCurrentIndexOfFile(), 2);
    EXPECT_EQ(c.getCurrentProcess(), 40);
}

// A controller without a device has no transfer under way.
TEST(DeviceProgress, noDeviceHasNoProgress)
{
    // A null device has to be tolerated by the constructor and by both getters.
    DeviceControler none(nullptr);
    EXPECT_EQ(none.getCurrentProcess(), 0);
    EXPECT_EQ(none.getCurrentIndexOfFile(), 0);
}

class RigCopyTest : public Model::testing::ModelFixture
{
protected:
    // The rig catalogue is installed after the base set-up and before a test builds its devices.
    void SetUp() override
    {
        ModelFixture::SetUp();
        Model::testing::installRigCatalogue();
    }
};

TEST_F(RigCopyTest, devicesCompareByModelAndSlotLayout)
{
    auto a = Model::testing::makeRigDevice();
    auto b = Model::testing::makeRigDevice();
    // Compared in both directions here and after the change, because a comparison that looped over
    // one side's slots alone could give different answers.
    EXPECT_TRUE(DeviceControler::compareDevice(a, b));
    EXPECT_TRUE(DeviceControler::compareDevice(b, a));
    // A device that is gone matches nothing; it yields false like any other difference.
    EXPECT_FALSE(DeviceControler::compareDevice(a, std::weak_ptr<Device>()));
    // One slot of another type is enough to make the devices differ, although the model is the
    // same.
    b->getSlot(2)->setType(Slot::MVRCard);
    EXPECT_FALSE(DeviceControler::compareDevice(a, b));
    EXPECT_FALSE(DeviceControler::compareDevice(b, a));
}

TEST_F(RigCopyTest, slotDataIsCopiedFromTheCatalogueAndTheCardRebuilt)
{
    auto target = Model::testing::makeRigDevice();
    auto source = Model::testing::makeRigDevice();
    const auto from = source->getSlot(1);
    // Gives the source's slot a card model that the target does not have, so the target can learn
    // its connectors from the catalogue alone.
    from->setModelId(0x333);
    from->setCurrentConnectorGroup(0, 2);
    ConnectorConfig::instance()->registerCapacityGroup(0x333, {0, 0});
    QMap<uchar, s_CardConnector> cards;
    // Describes two connectors at positions 0 and 1, each HDMI 1.4 with capacity DL. The DL value
    // is what the test later looks for on the target.
    for (uchar i = 0; i < 2; ++i) {
        s_CardConnector card;
        card.connectorType = CT_HDMI14;
        card.position = i;
        card.number = i;
        card.capacityMode = DL;
        cards.insert(i, card);
    }
    ConnectorConfig::instance()->registerCardConnectors(0x333, 0, 0, 2, cards);
    // Building the devices may have recorded calls; they must not count towards the removes and
    // creates below.
    control::CallRecorder::instance()->clear();
    ASSERT_TRUE(DeviceControler(target).copySlotDataToDevice(source));
    // Kept in one variable, as begin and end must come from the same container; two calls of
    // allCalls() would give iterators of two different temporaries.
    const auto calls = allCalls();
    const auto slotCall = std::find_if(calls.begin(), calls.end(), [](const CallRecord& r) {
        return r.modelClass == "Model::Slot";
    });
    // A fatal check, since the end iterator must not be dereferenced in the next line.
    ASSERT_NE(slotCall, calls.end());
    EXPECT_TRUE(slotCall->hasKey(Slot::SwitchInfos));
    EXPECT_EQ(target->getSlot(1)->getConnector(0)->getCapacityMode(), DL);
    // Connectors 0 and 1 lost their outputs and got new ones.
    EXPECT_EQ(countCalls(Api::Remove, QStringLiteral("Model::Output")), 2);
    EXPECT_EQ(countCalls(Api::Create, QStringLiteral("Model::Output")), 2);
    // 4 outputs - 2 removed + 2 created = 4, so the slot has neither lost outputs nor kept the old
    // ones beside the new.
    EXPECT_EQ(target->findOutputs(target->getSlot(1)).size(), 4);
}

// Slot data from a device that is gone is a failure, and nothing reaches the device.
TEST_F(RigCopyTest, slotDataFromADeviceThatIsGoneIsNotCopied)
{
    auto target = Model::testing::makeRigDevice();
    control::CallRecorder::instance()->clear();
    // The source is checked before any work starts, which is why the recorder is still empty.
    EXPECT_FALSE(DeviceControler(target).copySlotDataToDevice(std::weak_ptr<Device>()));
    EXPECT_TRUE(allCalls().empty());
}

// ------------------------------------------------------------------ read-back and consistency

class RefreshTest : public ControlFixture
{
};

TEST_F(RefreshTest, theConsistencyPassKeepsTheFirstOfEachNumber)
{
    // Inputs numbered 1, 2, 1, 2: the first two stay, the later copies go (and the
    // removed third is passed over safely when the second looks for its copy).
    const auto in1 = device->findInput(1);
    const auto in2 = device->findInput(2);
    const auto third = device->findInput(3);
    const auto fourth = device->findInput(4);
    third->setKeyNo(1);
    fourth->setKeyNo(2);
    // Gives the presets the numbers 1 and 1, so the second one has to go.
    const auto preset = device->findPreset(2);
    preset->setKeyNo(1);
    const auto broken = device->findOutput(7);
    broken->setKeyNo(255); // fails its own check
    MessageCapture log;
    // Cleared last, so that the removals counted below come from the pass itself.
    clearCalls();
    ASSERT_TRUE(DeviceControler(device).refreshModelInfo());
    EXPECT_TRUE(device->getInputs().contains(in1));
    EXPECT_TRUE(device->getInputs().contains(in2));
    EXPECT_FALSE(device->getInputs().contains(third));
    EXPECT_FALSE(device->getInputs().contains(fourth));
    // One message for each number, not for each comparison made while looking for copies.
    EXPECT_EQ(log.countContaining(QtCriticalMsg, QStringLiteral("[DeviceControler] remove same input: 1")), 1);
    EXPECT_EQ(log.countContaining(QtCriticalMsg, QStringLiteral("[DeviceControler] remove same preset: 1")), 1);
    EXPECT_EQ(device->getPresets().size(), 1);
    EXPECT_EQ(device->getPresets().front()->getPresetName(), QStringLiteral("Preset 1"));
    // Two later copies, two removals: the device is told of what the model drops, so both stay in
    // step.
    EXPECT_EQ(countCalls(Api::Remove, QStringLiteral("Model::Input")), 2);
    EXPECT_FALSE(device->getOutputs().contains(broken));
    EXPECT_EQ(log.countContaining(QtCriticalMsg, QStringLiteral("[DeviceControler] remove output: 255")), 1);
    EXPECT_EQ(countCalls(Api::Remove, QStringLiteral("Model::Preset")), 1);
    // The pass also checks slots and screens, which is seen here from its debug messages alone.
    EXPECT_GT(log.countContaining(QtDebugMsg, QStringLiteral("[DeviceControler] check slot:")), 0);
    EXPECT_GT(log.countContaining(QtDebugMsg, QStringLiteral("[DeviceControler] check screen:")), 0);
}

TEST_F(RefreshTest, genlockGoesOffWhenTheSyncInputIsGone)
{
    // All three conditions are set up: genlock is on, it runs on the sync input, and input 200
    // does not exist.
    device->setGenlockEnabled(true);
    device->setGenLockValue(Device::SyncInput);
    device->setSyncInpurID(200);
    ASSERT_TRUE(DeviceControler(device).refreshModelInfo());
    EXPECT_FALSE(device->getGenlockEnabled());
    const auto calls = allCalls();
    // Changing the model would not be enough; the device must receive the switch as well.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const CallRecord& r) {
        return r.modelClass == "Model::Device" && r.hasKey(Device::GenlockEnable);
    }));
}

// Genlock stays as it is unless it runs on a sync input that is gone.
TEST_F(RefreshTest, genlockOnTheReferenceOrSwitchedOffIsLeftAlone)
{
    // Each case takes away one condition of the test above: the value is not the sync input, or
    // genlock is already off. The missing input 200 is the same in both.
    const struct
    {
        bool enabled;
        Device::GenLockEnum value;
    } cases[] = {{true, Device::GenLock}, {false, Device::SyncInput}};
    // The state is set anew for each case, so the first cannot influence the second.
    for (const auto& k : cases) {
        device->setGenlockEnabled(k.enabled);
        device->setGenLockValue(k.value);
        device->setSyncInpurID(200);
        clearCalls();
        ASSERT_TRUE(DeviceControler(device).refreshModelInfo());
        EXPECT_EQ(device->getGenlockEnabled(), k.enabled) << int(k.value);
        const auto calls = allCalls();
        EXPECT_FALSE(std::any_of(calls.begin(), calls.end(), [](const CallRecord& r) {
            return r.modelClass == "Model::Device" && r.hasKey(Device::GenlockEnable);
        })) << int(k.value);
    }
}

TEST_F(RefreshTest, aMultiviewerThatCannotBeSwitchedOffIsClearedInTheModel)
{
    // A multiviewer card of three connectors fails the check.
    const auto card = device->getSlot(4);
    // Makes the card fail its check, which is what causes the pass to switch the multiviewer off.
    ASSERT_TRUE(card->removeConnector(card->getConnectors().back()));
    Script script;
    // The device refuses the switch-off. The model is cleared regardless and the pass still
    // succeeds, with the refusal reported in the log.
    script.when(Match().api(Api::Update).hasKey(Device::MVREnable)).refuse("no");
    MessageCapture log;
    ASSERT_TRUE(DeviceControler(device).refreshModelInfo());
    EXPECT_FALSE(device->getMVREnabled());
    EXPECT_EQ(log.count(QtCriticalMsg, QStringLiteral("enableMVR error!")), 1);
}

TEST_F(RefreshTest, readsQueryEachPowerSupplyAndConnector)
{
    DeviceControler c(device);
    // With no power supplies there is nothing to ask: the read succeeds without a single query.
    EXPECT_TRUE(c.readDevicePowerInfo());
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    device->setPowers({Power(0), Power(1)});
    EXPECT_TRUE(c.readDevicePowerInfo());
    EXPECT_EQ(countCalls(Api::Query, QStringLiteral("Model::Device")), 2);
    // An empty connector list counts as success too, in line with the read of no power supplies.
    EXPECT_TRUE(c.readDeviceConnectorInfo({}));
    clearCalls();
    EXPECT_TRUE(c.readInputConnectorInfo({device->findInput(0), device->findInput(1)}));
    // The connectors of two inputs are read through the device, so the queries carry the device's
    // class and not the input's.
    EXPECT_EQ(countCalls(Api::Query, QStringLiteral("Model::Device")), 2);
    clearCalls();
    EXPECT_TRUE(c.readAllInput());
    EXPECT_EQ(countCalls(Api::Query, QStringLiteral("Model::Input")), device->getInputs().size());
    Script script;
    // Stays in force to the end of the test, so the remaining reads are expected to fail.
    script.when(Match().api(Api::Query)).refuse("offline");
    EXPECT_FALSE(c.readDeviceGenlockInfo());
    EXPECT_FALSE(c.readDeviceInterfaceInfo());
    EXPECT_FALSE(c.updateBKGCapacity());
    // A refused read stops the reads after it.
    clearCalls();
    EXPECT_FALSE(c.readDevicePowerInfo());
    // Two power supplies are still set, so a read that went on after the refusal would have made
    // two queries.
    EXPECT_EQ(countCalls(Api::Query, QStringLiteral("Model::Device")), 1);
    const auto connectors = device->getSlot(0)->getConnectors();
    // With fewer than two connectors the single query below would not show that the read had
    // stopped.
    ASSERT_GE(connectors.size(), 2);
    clearCalls();
    EXPECT_FALSE(c.readDeviceConnectorInfo({connectors.at(0), connectors.at(1)}));
    EXPECT_EQ(countCalls(Api::Query, QStringLiteral("Model::Device")), 1);
}

// ------------------------------------------------------------------ order, names, VPUs

TEST_F(ControlFixture, screenOrderIsRenumberedStably)
{
    // Starts from no screens, so the new numbers run from 0 over the four screens added here.
    for (const auto& s : device->getScreens())
        device->removeScreen(s);
    std::vector<std::shared_ptr<Screen>> abcd;
    // Two screens share the order 2, which makes the result depend on how ties are treated.
    for (int z : {5, 2, 2, 9}) {
        abcd.push_back(device->addScreen());
        abcd.back()->setZOrder(z);
    }
    DeviceControler c(device);
    c.reorderScreens();
    const auto zs = [&] {
        std::vector<int> z;
        for (const auto& s : abcd)
            z.push_back(s->getZOrder());
        return z;
    };
    // Call the screens A to D. Sorted by 5, 2, 2, 9 they are B, C, A, D, with B before C because
    // ties keep their order. Numbered from 0 that gives A = 2, B = 0, C = 1, D = 3.
    EXPECT_EQ(zs(), (std::vector<int>{2, 0, 1, 3}));
    c.topScreenZorder(abcd[1]);
    // B goes to the top with 3 and the others close the gap in their old order: C = 0, A = 1, D =
    // 2.
    EXPECT_EQ(zs(), (std::vector<int>{1, 3, 0, 2}));
}

TEST_F(ControlFixture, renamedScreensReachTheirAuxLayers)
{
    const auto aux = device->getAuxScreens().front();
    // Adds a layer showing the screen's PVW beside the existing one that shows its PGM, so both
    // name endings can be checked.
    auto pvwOfScreen = aux->addLayer();
    pvwOfScreen->setKeyNo(1);
    pvwOfScreen->setLayerSourceRefrence(screen, AuxLayer::ScreenPVWSource);
    aux->bind2PVW(pvwOfScreen);
    // The screen is renamed in the model first; the controller then carries the new name on to the
    // layers.
    screen->setName(QStringLiteral("Stage"));
    DeviceControler c(device);
    ASSERT_TRUE(c.updateAuxScreenName(std::weak_ptr<ScreenBase>(screen)));
    EXPECT_EQ(pvwOfScreen->getName(), QStringLiteral("Stage-PVW"));
    EXPECT_EQ(aux->getPGMLayers().front()->getName(), QStringLiteral("Stage-PGM"));
    EXPECT_EQ(aux->getPVWLayers().front()->getName(), device->findInput(3)->getName()); // shows an input
    // Names the layers already carry are not sent again.
    clearCalls();
    // Still a success: having nothing to send is not a failure.
    ASSERT_TRUE(c.updateAuxScreenName(std::weak_ptr<ScreenBase>(screen)));
    EXPECT_TRUE(calls().empty());

    device->findInput(3)->setName(QStringLiteral("Camera"));
    // An input's name is taken over as it is, without the -PVW or -PGM ending that layers showing
    // a screen get.
    ASSERT_TRUE(c.updateAuxInputName(device->findInput(3)));
    EXPECT_EQ(aux->getPVWLayers().front()->getName(), QStringLiteral("Camera"));
    EXPECT_TRUE(c.updateMvrScreenName(std::weak_ptr<ScreenBase>(screen)));
    // For an empty reference these updates return false, where a valid one with nothing to change
    // returns true.
    EXPECT_FALSE(c.updateMvrScreenName(std::weak_ptr<ScreenBase>()));
    EXPECT_FALSE(c.updateAuxScreenName(std::weak_ptr<ScreenBase>()));
    EXPECT_FALSE(c.updateMvrScreenAoi(std::weak_ptr<ScreenBase>()));
    EXPECT_FALSE(c.mvrScreenLayerSelectChanged(nullptr));
    EXPECT_TRUE(c.updateMvrInputName(device->findInput(0)));
    EXPECT_FALSE(c.updateMvrInputName(device->findInput(7)));
}

// An AUX screen shares key number 0 with Screen 1: renaming it leaves Screen 1's AUX layer
// and multiviewer labels alone and sends nothing.
TEST_F(ControlFixture, aRenamedAuxScreenRelabelsNothingOfTheScreenOfItsNumber)
{
    const auto aux = device->getAuxScreens().front();
    // The whole test rests on the shared number: a match by key number alone would take the AUX
    // screen for Screen 1.
    ASSERT_EQ(aux->getKeyNo(), screen->getKeyNo());
    const auto shown = aux->getPGMLayers().front(); // Screen 1's PGM
    const QString layerName = shown->getName();
    // The labels are recorded before the rename, to be compared as a whole list afterwards.
    QStringList windows;
    for (const auto& window : device->getMVR1()->getItems())
        windows << window->getUMD();
    aux->setName(QStringLiteral("Side"));
    clearCalls();
    DeviceControler c(device);
    // True with no calls: an AUX screen is valid, but no layer or window shows it as its source.
    EXPECT_TRUE(c.updateAuxScreenName(std::weak_ptr<ScreenBase>(aux)));
    EXPECT_TRUE(c.updateMvrScreenName(std::weak_ptr<ScreenBase>(aux)));
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(shown->getName(), layerName);
    QStringList after;
    for (const auto& window : device->getMVR1()->getItems())
        after << window->getUMD();
    EXPECT_EQ(after, windows);
    // Makes sure a label of Screen 1 was there to begin with; without one, the unchanged list
    // would prove nothing.
    EXPECT_TRUE(windows.contains(QStringLiteral("Screen 1-PGM"))) << windows.join(',').toStdString();
}

TEST_F(ControlFixture, vpuBindingIsDeviceFirst)
{
    auto vpu = device->addSlot(9, Slot::Other);
    const auto card = device->getSlot(2);
    DeviceControler c(device);
    {
        // The inner block limits the refusal to this attempt, and the same binding succeeds once
        // the script is gone.
        Script script;
        script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::Slot"))).refuse("no");
        EXPECT_FALSE(c.setVPU(vpu, card));
        // Device first means the model changes after the device has agreed, so a refused binding
        // leaves the slot as it was.
        EXPECT_FALSE(vpu->isVPU());
    }
    ASSERT_TRUE(c.setVPU(vpu, card));
    EXPECT_TRUE(vpu->isVPU());
    EXPECT_TRUE(DeviceControler::isVPUBindTo(vpu, card));
    {
        // A release the device refuses leaves the binding as the device holds it.
        Script script;
        script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::Slot"))).refuse("no");
        EXPECT_FALSE(c.resetVPU(vpu, card));
        EXPECT_TRUE(vpu->isVPU());
        EXPECT_TRUE(DeviceControler::isVPUBindTo(vpu, card));
    }
    ASSERT_TRUE(c.resetVPU(vpu, card));
    EXPECT_FALSE(vpu->isVPU());
    EXPECT_FALSE(DeviceControler::isVPUBindTo(vpu, card));
}

// A binding with a card that is gone is refused before the device is asked, and the
// binding already made stays.
TEST_F(ControlFixture, vpuBindingNeedsBothCards)
{
    auto vpu = device->addSlot(9, Slot::Other);
    const auto card = device->getSlot(2);
    DeviceControler c(device);
    // A real binding is made first, so the calls below have something they could wrongly undo.
    ASSERT_TRUE(c.setVPU(vpu, card));
    clearCalls();
    // Binding and releasing are each tried with the card missing and with the VPU missing.
    EXPECT_FALSE(c.setVPU(vpu, std::weak_ptr<Slot>()));
    EXPECT_FALSE(c.setVPU(std::weak_ptr<Slot>(), card));
    EXPECT_FALSE(c.resetVPU(vpu, std::weak_ptr<Slot>()));
    EXPECT_FALSE(c.resetVPU(std::weak_ptr<Slot>(), card));
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(vpu->isVPU());
    EXPECT_TRUE(DeviceControler::isVPUBindTo(vpu, card));
}

// ------------------------------------------------------------------ online device list

TEST(DeviceListNetwork, masksAndGatewaysFromAddresses)
{
    // Pure text handling: no device or network is involved.
    DeviceListControler c;
    const std::vector<std::pair<QString, QString>> masks = {
        {"10.1.2.3", "255.0.0.0"},     {"172.16.0.1", "255.255.0.0"}, {"192.168.1.20", "255.255.255.0"},
        {"127.0.0.1", "255.0.0.0"},    {"230.1.1.1", "255.255.255.0"}, {"0.1.2.3", ""},
        {"", ""},                      {"300.1.1.1", ""},              {"abc.1.1.1", ""}};
    for (const auto& k : masks)
        EXPECT_EQ(c.getSubMask(k.first), k.second) << k.first.toStdString();
    // Qt treats a null and an empty string as equal, so the table above cannot tell them apart;
    // this check asks for null.
    EXPECT_TRUE(c.getSubMask(QStringLiteral("300.1.1.1")).isNull());

    struct Case
    {
        QString ip;
        QString mask;
        QString gateway; // null: none
    };
    const std::vector<Case> gateways = {{"192.168.1.20", "255.255.255.0", "192.168.1.1"},
                                        {"10.20.30.40", "255.0.0.0", "10.0.0.1"},
                                        {"192.168.1.20", "255.255.255", QString()},
                                        {"192.168.1.255", "255.255.255.255", QString()},
                                        {"192.168.1.256", "255.255.255.0", QString()},
                                        {"192.168.x.1", "255.255.255.0", QString()}};
    for (const auto& k : gateways) {
        const QString g = c.getGateWay(k.ip, k.mask);
        EXPECT_EQ(g, k.gateway) << k.ip.toStdString();
        // Checked separately because an empty string would compare equal to a null one in the line
        // before.
        EXPECT_EQ(g.isNull(), k.gateway.isNull()) << k.ip.toStdString();
    }
}

TEST_F(ControlFixture, onlineDevicesAreRefusedForAKnownAddressOrBadParameters)
{
    // Puts the device into the list, as the address and name checks search that list.
    DeviceList::instance()->append(device);
    DeviceListControler c;
    EXPECT_TRUE(c.isDeviceIPExist(device->getIPAddress()));
    EXPECT_TRUE(c.isDeviceNameExist(device->getName()));
    EXPECT_FALSE(c.isDeviceNameExist(QStringLiteral("Other")));
    int reports = 0;
    // Ends the connection when it is destroyed. It is declared after the counter and so goes
    // first, which keeps the lambda from writing to a dead variable.
    QObject context;
    QObject::connect(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply, &context,
                     [&reports] { ++reports; });
    std::map<DeviceListControler::ParameterType, any> map;
    map[DeviceListControler::IPAddress] = device->getIPAddress();
    map[DeviceListControler::IdentityString] = QStringLiteral("id");
    QString error;
    EXPECT_EQ(c.createOnlineDevice(map, error), nullptr);
    EXPECT_EQ(error, QStringLiteral("Device IP [192.168.0.10] exist."));
    // Delivers signals that may still be queued, so that a count of 0 means none was sent and not
    // that none has arrived yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 0); // the library was not asked

    // The address is a new one, so the refusal can only come from the absent identity string.
    std::map<DeviceListControler::ParameterType, any> missing;
    missing[DeviceListControler::IPAddress] = QStringLiteral("192.168.0.99");
    EXPECT_EQ(c.createOnlineDevice(missing, error), nullptr);
    EXPECT_EQ(error, QStringLiteral("Parameter is invalid"));
    std::map<DeviceListControler::ParameterType, any> wrongType = map;
    // The parameter is there but holds an int instead of a string; that gets its own text,
    // different from a missing one.
    wrongType[DeviceListControler::IPAddress] = 5;
    EXPECT_EQ(c.createOnlineDevice(wrongType, error), nullptr);
    EXPECT_EQ(error, QStringLiteral("Error occurs when casting parameter"));

    // Without a device server the library answers with its code text.
    map[DeviceListControler::IPAddress] = QStringLiteral("192.168.0.99");
    EXPECT_EQ(c.createOnlineDevice(map, error), nullptr);
    EXPECT_EQ(error, ControlUnit::errorCodeToPairString(ControlEnum::EC_ServerNotConnected));
}

// ------------------------------------------------------------------ re-synchronisation

class ResyncTest : public Model::testing::ModelFixture
{
protected:
    // Puts one known device with local multiviewer choices into the list; the tests then announce
    // fresh data for its address.
    void SetUp() override
    {
        ModelFixture::SetUp();
        Model::testing::installRigCatalogue();
        // The result is dropped: the call makes sure the instance exists before a test announces
        // device data.
        ModelDataCheck::instance();
        known = Model::testing::makeRigDevice();
        // A 3 x 2 layout and two selected layers are the choices to follow through a merge. The
        // fresh devices have 4 x 4 and no selection, so both outcomes can be told apart.
        known->getMVR1()->setMVRRowColSpan(QSize(3, 2));
        known->getMVR1()->appendSelectedLayer({0, 1, Layer::PVWScene});
        known->getMVR1()->appendSelectedLayer({0, 2, Layer::PGMScene});
        DeviceList::instance()->append(known);
    }

    // Builds the newly read device at the same address as the known one. The serial number decides
    // whether it counts as the same unit, and the name "Fresh" shows a test that the merge has
    // taken place.
    std::shared_ptr<Device> fresh(const QString& sn)
    {
        auto d = Model::testing::makeRigDevice();
        d->setSN(sn);
        d->setName(QStringLiteral("Fresh"));
        d->getMVR1()->setMVRRowColSpan(QSize(4, 4));
        return d;
    }

    std::shared_ptr<Device> known;
};

TEST_F(ResyncTest, aFreshCopyOfTheSameUnitKeepsTheLayoutChoices)
{
    const Device* identity = known.get();
    // The merge changes the model on the GUI thread only, whoever announced the device.
    bool offGuiThread = false;
    QObject context;
    // The direct connection is essential: the lambda then runs in the thread that made the change.
    // A queued one would run in the context's thread and hide a change made elsewhere.
    QObject::connect(known.get(), &Device::signal_ModelChanged, &context,
                     [&] { offGuiThread = offGuiThread || QThread::currentThread() != qApp->thread(); },
                     Qt::DirectConnection);
    control::testing::emitRefreshDeviceInfoFromThread(fresh(known->getSN()));
    // The announcement comes from another thread, so the merge is complete only after events have
    // run here.
    ASSERT_TRUE(waitFor([this] { return known->getName() == QStringLiteral("Fresh"); }));
    EXPECT_FALSE(offGuiThread);
    EXPECT_EQ(known.get(), identity);
    // The data went into the known device; no second entry was added for the same address.
    EXPECT_EQ(DeviceList::instance()->count(), 1);
    // The rest of the fresh data was taken over, but the 3 x 2 layout stays and the fresh 4 x 4 is
    // ignored.
    EXPECT_EQ(known->getMVR1()->getMVRRowColSpan(), QSize(3, 2));
    EXPECT_EQ(known->getMVR1()->getSelectedLayer().size(), 2u);
    EXPECT_EQ(object_brige::instance()->activeDevice(), known);
}

TEST_F(ResyncTest, anotherUnitAtTheAddressCarriesNothingOver)
{
    MessageCapture log;
    control::testing::emitRefreshDeviceInfoFromThread(fresh(QStringLiteral("OTHER01")));
    ASSERT_TRUE(waitFor([this] { return known->getName() == QStringLiteral("Fresh"); }));
    EXPECT_EQ(known->getSN(), QStringLiteral("OTHER01"));
    // For a different serial number the choices belong to another unit, so its own 4 x 4 applies
    // and the selection is emptied.
    EXPECT_EQ(known->getMVR1()->getMVRRowColSpan(), QSize(4, 4));
    EXPECT_TRUE(known->getMVR1()->getSelectedLayer().empty());
    EXPECT_EQ(log.countContaining(QtWarningMsg, QStringLiteral("another device answers at")), 1);
}

TEST_F(ResyncTest, theOnlineDeviceOfTheListBecomesActive)
{
    // Three devices in the list and a newcomer with an address of its own. Only the third is
    // marked online, so neither the first place in the list nor being the newest makes a device
    // active.
    auto second = Model::testing::makeRigDevice();
    second->setIPAddress(QStringLiteral("192.168.0.21"));
    auto third = Model::testing::makeRigDevice();
    third->setIPAddress(QStringLiteral("192.168.0.22"));
    third->setDeviceOnlineFlag(true);
    DeviceList::instance()->append(second);
    DeviceList::instance()->append(third);
    auto newcomer = fresh(QStringLiteral("NEW0001"));
    newcomer->setIPAddress(QStringLiteral("192.168.0.23"));
    control::testing::emitRefreshDeviceInfoFromThread(newcomer);
    // Three listed devices plus the newcomer make 4: an unknown address is appended and not
    // merged.
    ASSERT_TRUE(waitFor([] { return DeviceList::instance()->count() == 4; }));
    EXPECT_EQ(object_brige::instance()->activeDevice(), third);
}

// The pages are told of the active device once a merge is done: an online device becomes
// active once, and the device already active is announced again with its merged data.
TEST_F(ResyncTest, aMergeAnnouncesTheActiveDeviceOnce)
{
    struct Row
    {
        // Used in the failure messages to tell the two rows apart.
        const char* name;
        bool online;
        bool activeBefore;
    };
    for (const Row& row : {Row{"online", true, false}, Row{"offline and active", false, true}}) {
        // Starts each row without an active device and without connections from the row before;
        // the pointer must be fetched again afterwards.
        object_brige::destroyInstance();
        auto* hub = object_brige::instance();
        if (row.activeBefore)
            hub->setActiveDevice(known);
        int announced = 0;
        QObject context;
        // Connected after the active device was set, so that setting it is not counted as an
        // announcement.
        QObject::connect(hub, &object_brige::signal_deviceChanged, &context, [&announced] { ++announced; });
        {
            // Created for the online row alone, and it stands for the listed device during the
            // merge. The inner block ends it before the checks.
            std::optional<control::testing::ListedDevice> listed;
            if (row.online)
                listed.emplace(known->getIPAddress(), known->getSN());
            // Called directly and not from another thread, so the merge is finished when it
            // returns and no waiting is needed.
            ModelDataCheck::instance()->refreshDeviceInfo(fresh(known->getSN()));
        }
        // One announcement in both rows: by becoming active, or by being announced again. Doing
        // both would make the pages reload twice.
        EXPECT_EQ(announced, 1) << row.name;
        EXPECT_EQ(hub->activeDevice(), known) << row.name;
        EXPECT_EQ(known->getDeviceOnlineFlag(), row.online) << row.name;
    }
}

// A merged device whose data cannot be completed keeps the merged data and leaves the active
// device alone; only when it is online is its sync ended and the user told.
TEST_F(ResyncTest, anIncompleteMergeTellsTheUserOnlyOfAnOnlineDevice)
{
    struct Row
    {
        bool online;
        // The events expected in this order; an empty list means the user sees nothing.
        QStringList events;
    };
    for (const Row& row : {Row{false, {}}, Row{true, {QStringLiteral("sync"), QStringLiteral("box")}}}) {
        // Three signals write into one list, so a single comparison checks the order, the number,
        // and that no "active" was added.
        QStringList events;
        // Created anew in each round, so the connections of the first round end with it and do not
        // write to its list later.
        QObject context;
        QObject::connect(known.get(), &Device::signal_syncFinished, &context,
                         [&events] { events << QStringLiteral("sync"); });
        QObject::connect(ModelDataCheck::instance(), &ModelDataCheck::signal_showDeviceDataExceptionMessageBox,
                         &context, [&events] { events << QStringLiteral("box"); });
        QObject::connect(object_brige::instance(), &object_brige::signal_deviceChanged, &context,
                         [&events] { events << QStringLiteral("active"); });
        auto unknownModel = fresh(known->getSN());
        // The catalogue has no such model, so the data cannot be completed after the copy.
        unknownModel->setModelID(0x7777);
        {
            std::optional<control::testing::ListedDevice> listed;
            if (row.online)
                listed.emplace(known->getIPAddress(), known->getSN());
            MessageCapture log;
            ModelDataCheck::instance()->refreshDeviceInfo(unknownModel);
            EXPECT_EQ(log.countContaining(QtCriticalMsg, QStringLiteral("refreshModelInfo failed")), 1);
        }
        EXPECT_EQ(events, row.events) << row.online;
        // The merged data stay although completing them failed; the merge is not rolled back.
        EXPECT_EQ(known->getName(), QStringLiteral("Fresh")) << row.online;
        EXPECT_EQ(known->getDeviceOnlineFlag(), row.online) << row.online;
        EXPECT_EQ(object_brige::instance()->activeDevice(), nullptr) << row.online;
    }
}

// The first device of the list is the one taken: of two at the fresh device's address it
// takes the data, and of several online devices it becomes active.
TEST_F(ResyncTest, theFirstDeviceOfTheListIsTaken)
{
    // Has the same address as the known device, which was put into the list during set-up and
    // therefore comes first.
    auto twin = Model::testing::makeRigDevice();
    twin->setName(QStringLiteral("Twin"));
    ASSERT_EQ(twin->getIPAddress(), known->getIPAddress());
    std::shared_ptr<Device> online[2];
    for (int i = 0; i < 2; ++i) {
        online[i] = Model::testing::makeRigDevice();
        online[i]->setIPAddress(QStringLiteral("192.168.0.%1").arg(30 + i));
        online[i]->setDeviceOnlineFlag(true);
    }
    // The order of appending is what the test relies on: after the known device come the twin and
    // then the two online ones.
    for (const auto& d : {twin, online[0], online[1]})
        DeviceList::instance()->append(d);
    ModelDataCheck::instance()->refreshDeviceInfo(fresh(known->getSN()));
    EXPECT_EQ(known->getName(), QStringLiteral("Fresh"));
    EXPECT_EQ(twin->getName(), QStringLiteral("Twin"));
    EXPECT_EQ(object_brige::instance()->activeDevice(), online[0]);
}

// Listeners see the merge while the fresh data are copied in, and not once it is done.
TEST_F(ResyncTest, theCopyIsSeenAsAMergeOnlyWhileItRuns)
{
    // The state is checked before, during and after, since a flag left set would make listeners
    // treat ordinary later changes as part of a merge.
    EXPECT_FALSE(ModelDataCheck::isMerging());
    bool seenMerging = false;
    QObject context;
    // The signal may arrive more than once, so the result is collected with "or": a later signal
    // outside the merge cannot erase what was seen.
    QObject::connect(known.get(), &Device::signal_ModelChanged, &context,
                     [&seenMerging] { seenMerging = seenMerging || ModelDataCheck::isMerging(); });
    ModelDataCheck::instance()->refreshDeviceInfo(fresh(known->getSN()));
    EXPECT_TRUE(seenMerging);
    EXPECT_FALSE(ModelDataCheck::isMerging());
}

} // namespace
