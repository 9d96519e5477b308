// The multiviewer and multiviewer window controllers: windows, placement, checks,
// the consistency pass, labels after renames and device updates.

#include "controlfixture.h"

#include <tarvik/mvrcontrol.h>
#include <tarvik/mvritemcontrol.h>

#include <model/connector.h>
#include <model/mvr.h>
#include <model/objectbrige.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using control::Api;
using control::testing::Match;
using control::testing::Script;
using Tarvik::MVRControl;
using Tarvik::MVRItemControl;
using Tarvik::MVRItemParameters;
using tarviktest::ControlFixture;

// Exercises MVRControl, which manages the windows of one multiviewer, and MVRItemControl, which
// edits a single window, on the first multiviewer of the demo device. A request is first checked
// against the model; if it passes, it goes to the device layer, where the fixture records it and a
// Script can refuse it. The tests therefore look at three things: the returned bool or window, the
// recorded calls, and the model afterwards. A request turned down by the model checks leaves no
// call behind, and one refused by the device must leave the model as it was.
class MVRTest : public ControlFixture
{
protected:
    // The base SetUp has to run first because it provides the device that both members are taken
    // from.
    void SetUp() override
    {
        ControlFixture::SetUp();
        mvr = device->getMVR1();
        screen2 = device->findScreen(1);
    }

    // Returns the first window of the given type in list order, or null when there is none. Most
    // callers use the result directly and rely on the demo multiviewer having an input, a PGM and
    // a PVW window.
    std::shared_ptr<MVRItem> windowOf(MVRItem::Type type) const
    {
        for (const auto& item : mvr->getItems())
            if (item->getType() == type)
                return item;
        return nullptr;
    }

    std::shared_ptr<MVR> mvr;
    // The second screen has no window on the multiviewer at the start, which makes it the source
    // for adding and switching tests.
    std::shared_ptr<Screen> screen2;
};

TEST_F(MVRTest, windowNumbersAreTheSmallestFreeAndRefusedWhenTaken)
{
    MVRControl control(mvr);
    // The demo windows occupy numbers and sources, so they are removed to make the numbering start
    // at 0.
    ASSERT_TRUE(control.clear());
    auto input = device->findInput(4);
    // The last two arguments belong together: with false the number is ignored and the smallest
    // free one is chosen, with true exactly that number is requested.
    auto first = control.addItem(input, QRectF(0, 0, 400, 300), false, false, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getWindowKeyNo(), 0);
    EXPECT_EQ(first->getUMD(), input->getName());
    ASSERT_EQ(calls().back().api, Api::Create);
    EXPECT_TRUE(calls().back().hasKey(MVRItem::SourceInput));

    auto in5 = device->findInput(5);
    auto in6 = device->findInput(6);
    // Numbers 1 and 3 are requested explicitly, which leaves a gap: with 0, 1 and 3 taken, the
    // next automatic number is 2 and not 4.
    ASSERT_TRUE(control.addItem(in5, QRectF(), false, true, 1));
    ASSERT_TRUE(control.addItem(in6, QRectF(), false, true, 3));
    auto in7 = device->findInput(7);
    auto next = control.addItem(in7, QRectF(), false, false, 0);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->getWindowKeyNo(), 2);

    clearCalls();
    auto in2 = device->findInput(2);
    // Input 2 is not shown yet, so the taken number is the reason for this refusal.
    EXPECT_FALSE(control.addItem(in2, QRectF(), false, true, 1)) << "number 1 is another window's";
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(mvr->getItems().size(), 4);

    // An input already shown is refused whatever number is asked: nothing is sent.
    for (const auto& ask : std::vector<std::pair<bool, unsigned>>{{true, 1}, {true, 9}, {false, 0}}) {
        // The three requests are a taken number, a free number and an automatic one; the duplicate
        // source decides before the number matters.
        EXPECT_FALSE(control.addItem(in5, QRectF(), false, ask.first, ask.second)) << ask.second;
        EXPECT_TRUE(calls().empty()) << ask.second;
        EXPECT_EQ(mvr->getItems().size(), 4);
    }
    // A window the model holds is created on the device as it is.
    EXPECT_EQ(control.createOnDevice(mvr->findMVRItem(1)), mvr->findMVRItem(1));
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls().back().api, Api::Create);
    EXPECT_TRUE(calls().back().hasKey(MVRItem::SourceInput));
    EXPECT_EQ(mvr->getItems().size(), 4);

    ASSERT_TRUE(control.clear());
    // Numbers 0 to 254 are filled directly in the model, without device calls. The refusal that
    // follows shows that 255 is not given out, although a uchar could hold it.
    for (int k = 0; k < 255; ++k)
        mvr->add()->setWindowKeyNo(uchar(k));
    clearCalls();
    EXPECT_FALSE(control.addItem(in2, QRectF(), false, false, 0)) << "no number is free";
    EXPECT_TRUE(calls().empty());
}

TEST_F(MVRTest, screenWindowsGetTheirBusLabelBorderAndKey)
{
    // The label is built from the screen's name and a suffix for the bus, so the name is fixed
    // first.
    screen2->setName(QStringLiteral("Main"));
    MVRControl control(mvr);
    auto pgm = control.addItem(screen2, MVRItem::PGMWindow, QRectF(0, 0, 100, 100), false, 0);
    ASSERT_TRUE(pgm);
    EXPECT_EQ(pgm->getUMD(), "Main-PGM");
    EXPECT_EQ(pgm->getBorderColor(), QColor(192, 36, 37));
    EXPECT_TRUE(calls().back().hasKey(MVRItem::SourceScreenPGM));
    auto pvw = control.addItem(screen2, MVRItem::PVWWindow, QRectF(0, 0, 100, 100), false, 0);
    ASSERT_TRUE(pvw);
    EXPECT_EQ(pvw->getUMD(), "Main-PVW");
    EXPECT_EQ(pvw->getBorderColor(), QColor(18, 134, 2));
    EXPECT_TRUE(calls().back().hasKey(MVRItem::SourceScreenPVW));
    clearCalls();
    // The rectangle lies away from the first two windows, so the refusal is due to the bus being
    // shown already and not to the position.
    for (const auto type : {MVRItem::PGMWindow, MVRItem::PVWWindow})
        EXPECT_FALSE(control.addItem(screen2, type, QRectF(200, 200, 100, 100), false, 0)) << "shown already";
    EXPECT_TRUE(calls().empty());

    const int before = mvr->getItems().size();
    Script script;
    // This refusal comes from the device, after the window has been numbered and put together, so
    // the controller has to take the window out of the model again.
    script.when(Match().api(Api::Create)).refuse("full");
    auto in7 = device->findInput(7);
    EXPECT_FALSE(control.addItem(in7, QRectF(), false, false, 0));
    EXPECT_EQ(mvr->getItems().size(), before) << "a refused window leaves the model";
    // So does a refused window of a screen's bus.
    auto third = emptyScreen();
    third->setName(QStringLiteral("Third"));
    EXPECT_FALSE(control.addItem(third, MVRItem::PGMWindow, QRectF(), false, 0));
    EXPECT_EQ(mvr->getItems().size(), before) << "a refused screen window leaves the model";
    // Windows can also be looked up by label, and the label of the refused window must not be
    // found either.
    EXPECT_FALSE(control.isMvrItemExist(QStringLiteral("Third-PGM")));
}

TEST_F(MVRTest, rectangleChecksAndCentring)
{
    MVRControl control(mvr);
    ASSERT_TRUE(control.clear());
    // The full 1920x1080 fits exactly; moved right by one pixel it sticks out and is rejected.
    EXPECT_TRUE(control.checkItemRect(QRectF(0, 0, 1920, 1080), {}, false));
    EXPECT_FALSE(control.checkItemRect(QRectF(1, 0, 1920, 1080), {}, false));
    auto input = device->findInput(4);
    auto item = control.addItem(input, QRectF(0, 0, 960, 540), false, false, 0);
    ASSERT_TRUE(item);
    EXPECT_TRUE(control.checkItemRect(QRectF(960, 0, 960, 540), {}, false)) << "touching an edge";
    // The existing window covers x from 0 up to 960, so a start at 959 overlaps by one pixel,
    // which is already too much for checkItemRect.
    EXPECT_FALSE(control.checkItemRect(QRectF(959, 0, 960, 540), {}, false));
    EXPECT_TRUE(control.checkItemRect(QRectF(10, 10, 100, 100), item, false)) << "the window itself is left out";
    // isOverlapped is more lenient than checkItemRect: from 957 to 960 is an overlap of 3 pixels
    // and is tolerated, while from 956 it is 4 and counts.
    EXPECT_FALSE(control.isOverlapped(QRectF(957, 0, 400, 300), {})) << "3 px";
    EXPECT_TRUE(control.isOverlapped(QRectF(956, 0, 400, 300), {})) << "4 px";

    // The result is the top left corner that centres the window, not its middle point: (1920 -
    // 641) / 2 = 639.5 gives 640 and (1080 - 361) / 2 = 359.5 gives 360. The horizontal form keeps
    // y at 20 and the vertical form keeps x at 10.
    item->setWindowRect(QRect(10, 20, 641, 361));
    EXPECT_EQ(control.getItemCenter(item), QPointF(640, 360));
    EXPECT_EQ(control.getItemHCenter(item), QPointF(640, 20));
    EXPECT_EQ(control.getItemVCenter(item), QPointF(10, 360));
    // A window that has gone has no centre.
    const std::weak_ptr<MVRItem> gone;
    EXPECT_EQ(control.getItemCenter(gone), QPointF());
    EXPECT_EQ(control.getItemHCenter(gone), QPointF());
    EXPECT_EQ(control.getItemVCenter(gone), QPointF());
}

TEST_F(MVRTest, removalIsNotReentered)
{
    MVRControl control(mvr);
    const auto item = mvr->getItems().front();
    // Starts as true so that the test also fails if the scripted callback does not run at all.
    bool nested = true;
    {
        Script script;
        // The callback runs while the outer removal is waiting for the device. It uses a second
        // MVRControl on the same multiviewer, so the guard has to hold across controllers and not
        // just within one object.
        script.when(Match().api(Api::Remove)).run([&](control::CallRecord&) {
            nested = MVRControl(mvr).removeItem(mvr->getItems().back());
        });
        EXPECT_TRUE(control.removeItem(item));
    }
    EXPECT_FALSE(nested);
    // One of the four windows is gone, the outer one; the window of the nested call is still
    // there.
    EXPECT_EQ(mvr->getItems().size(), 3);
    EXPECT_FALSE(mvr->getItems().contains(item));

    Script script;
    script.when(Match().api(Api::Remove)).refuse("busy");
    // When the device refuses a removal, clear reports failure and the windows stay in the model.
    EXPECT_FALSE(control.clear());
    EXPECT_EQ(mvr->getItems().size(), 3);
}

// A window the multiviewer does not hold (one of the other multiviewer, or one already
// removed) is not removed: false, and the device is not asked.
TEST_F(MVRTest, removingAWindowItDoesNotHoldFails)
{
    MVRControl control(mvr);
    const auto foreign = std::make_shared<MVRItem>();
    // The foreign window gets the number of a held one, so a search by number would remove the
    // wrong window; the object itself has to match.
    foreign->setWindowKeyNo(mvr->getItems().front()->getWindowKeyNo());
    const auto held = mvr->getItems().front();
    ASSERT_TRUE(control.removeItem(held));
    clearCalls();
    for (const auto& item : {foreign, held}) {
        EXPECT_FALSE(control.removeItem(item));
        EXPECT_TRUE(calls().empty());
    }
    EXPECT_EQ(mvr->getItems().size(), 3);
}

TEST_F(MVRTest, consistencyPassKeepsTheFirstOfEachGroup)
{
    // This copy of the list is the expected result: the four original windows in their original
    // order.
    const auto items = mvr->getItems();
    ASSERT_EQ(items.size(), 4);
    // Shares its number with the first window but shows another input, so the number alone makes
    // it a duplicate.
    auto sameNumber = mvr->add();
    sameNumber->setWindowKeyNo(items[0]->getWindowKeyNo());
    sameNumber->setPtr(device->findInput(6));
    sameNumber->setType(MVRItem::InputWindow);
    // Input 1 already has a window, so this one is a duplicate by source.
    auto sameSource = mvr->add();
    sameSource->setPtr(device->findInput(1));
    sameSource->setType(MVRItem::InputWindow);
    ASSERT_TRUE(windowOf(MVRItem::PVWWindow));
    // A second PVW window of the same screen is a duplicate by screen and bus.
    auto samePreview = mvr->add();
    samePreview->setPtr(windowOf(MVRItem::PVWWindow)->getSourceScreen(), MVRItem::PVWWindow);
    auto broken = mvr->add();
    broken->setType(MVRItem::InvalidWindow);
    MVRControl(mvr).refreshModelInfo();
    EXPECT_EQ(mvr->getItems(), items);
    // One removal goes to the device for each of the four windows added above, so device and model
    // stay in step.
    EXPECT_EQ(control::CallRecorder::instance()->calls(Api::Remove).size(), 4u);
}

TEST_F(MVRTest, labelsFollowRenamedSources)
{
    screen->setName(QStringLiteral("Stage"));
    MVRControl control(mvr);
    // One call renames both windows of the screen, each with the suffix of its bus.
    ASSERT_TRUE(control.changeMvrUmd(std::weak_ptr<ScreenBase>(screen)));
    EXPECT_EQ(windowOf(MVRItem::PGMWindow)->getUMD(), "Stage-PGM");
    EXPECT_EQ(windowOf(MVRItem::PVWWindow)->getUMD(), "Stage-PVW");
    // Labels that already read the names are not sent again.
    clearCalls();
    EXPECT_TRUE(control.changeMvrUmd(std::weak_ptr<ScreenBase>(screen)));
    EXPECT_TRUE(calls().empty());

    // Another window already carries the suffixed label.
    windowOf(MVRItem::InputWindow)->setUMD(QStringLiteral("Wall-PGM"));
    screen->setName(QStringLiteral("Wall"));
    clearCalls();
    EXPECT_FALSE(control.changeMvrUmd(std::weak_ptr<ScreenBase>(screen)));
    EXPECT_TRUE(calls().empty());

    auto input = device->findInput(1);
    // A label of 33 characters is too long, so the rename is refused although the name is unique.
    input->setName(QString(33, QLatin1Char('a')));
    EXPECT_FALSE(control.changeMvrUmd(input));
    input->setName(QStringLiteral("Camera 2"));
    ASSERT_TRUE(control.changeMvrUmd(input));
    EXPECT_TRUE(mvr->findMVRItem(1)->getUMD() == "Camera 2");
    clearCalls();
    EXPECT_TRUE(control.changeMvrUmd(input));
    EXPECT_TRUE(calls().empty());
    // Another window already carries the input's new name.
    windowOf(MVRItem::PVWWindow)->setUMD(QStringLiteral("Camera 3"));
    input->setName(QStringLiteral("Camera 3"));
    EXPECT_FALSE(control.changeMvrUmd(input));
    EXPECT_TRUE(calls().empty());
    // After the refusal the window keeps the last label that was accepted, even though the input
    // itself is now called Camera 3.
    EXPECT_EQ(mvr->findMVRItem(1)->getUMD(), QStringLiteral("Camera 2"));
    // No input, or no multiviewer, has no label to follow.
    Model::weak_RInput none;
    EXPECT_FALSE(control.changeMvrUmd(none));
    EXPECT_FALSE(MVRControl(std::weak_ptr<MVR>()).changeMvrUmd(input));
    // Letters outside ASCII, digits, spaces, hyphens and underscores are allowed; a dot is not.
    EXPECT_TRUE(MVRControl::isValidLabel(QString::fromUtf8("舞台 1-a_b")));
    EXPECT_FALSE(MVRControl::isValidLabel(QStringLiteral("a.b")));
}

TEST_F(MVRTest, multiviewerUpdates)
{
    MVRControl control(mvr);
    const QColor before = mvr->getBackgroundColor();
    // Each update function wants its own key: a map that holds only a name is a failure for colour
    // and timing, but valid for the general data.
    EXPECT_FALSE(control.updateColorData({{MVR::Name, any(QStringLiteral("x"))}})) << "no colour given";
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(mvr->getBackgroundColor(), before);
    ASSERT_TRUE(control.updateColorData({{MVR::BackgroundColor, any(QColor(Qt::blue))}}));
    EXPECT_EQ(mvr->getBackgroundColor(), QColor(Qt::blue));

    EXPECT_FALSE(control.updateFrameTimingData({{MVR::Name, any(QStringLiteral("x"))}}));
    ASSERT_TRUE(control.updateGeneralData({{MVR::Name, any(QStringLiteral("Wall MVR"))}, {MVR::TestPatternBright, any(50)}}));
    EXPECT_EQ(mvr->getName(), "Wall MVR");
    EXPECT_EQ(mvr->getTestPatternBright(), 50);
    {
        Script script;
        // A Match without conditions fits any call, so the script does not depend on which one the
        // controller makes.
        script.when(Match()).refuse("busy");
        EXPECT_FALSE(control.updateGeneralData({{MVR::Name, any(QStringLiteral("Other"))}}));
        EXPECT_EQ(mvr->getName(), "Wall MVR");
    }

    // Clamping a screen window to its mosaic.
    auto pgm = windowOf(MVRItem::PGMWindow);
    // The window starts larger than the mosaic, so clamping has to shrink it from 1920x1080 to
    // 1280x720 while the position stays at the origin.
    pgm->setWindowRect(QRect(0, 0, 1920, 1080));
    screen->setScreenMosaicRect(QRect(0, 0, 1280, 720));
    ASSERT_TRUE(control.updateMvrScreenAoi(std::weak_ptr<ScreenBase>(screen)));
    EXPECT_EQ(pgm->getWindowRect(), QRect(0, 0, 1280, 720));
    // A screen or a multiviewer that is gone.
    EXPECT_FALSE(control.updateMvrScreenAoi(std::weak_ptr<ScreenBase>()));
    EXPECT_FALSE(MVRControl(std::weak_ptr<MVR>()).updateMvrScreenAoi(std::weak_ptr<ScreenBase>(screen)));
    EXPECT_FALSE(MVRControl(std::weak_ptr<MVR>()).isMvrItemExist(QStringLiteral("Screen 1-PGM")));
    EXPECT_FALSE(MVRControl(std::weak_ptr<MVR>()).updateDviConnector({}));
}

// A colour or timing the device refuses is not taken into the model; one it takes is.
TEST_F(MVRTest, colourAndTimingFollowTheDevicesAnswer)
{
    MVRControl control(mvr);
    const QColor colour = mvr->getBackgroundColor();
    const Zelk::VESA::s_DMTSchemaData timing = mvr->getFrameTiming();
    Zelk::VESA::s_DMTSchemaData other = timing;
    // Width and refresh rate are both moved away from the current values, so the new timing cannot
    // compare equal to the old one.
    other.hActive = timing.hActive + 8;
    other.refreshRate = timing.refreshRate + 10.f;
    const QColor red(Qt::red);
    // If the background were red already, the check after the refusal would pass without proving
    // anything.
    ASSERT_NE(colour, red);
    {
        Script script;
        script.when(Match()).refuse("busy");
        EXPECT_FALSE(control.updateColorData({{MVR::BackgroundColor, any(red)}}));
        EXPECT_FALSE(control.updateFrameTimingData({{MVR::FrameTiming, any(other)}}));
    }
    EXPECT_EQ(mvr->getBackgroundColor(), colour);
    EXPECT_TRUE(mvr->getFrameTiming() == timing);
    // The same timing is accepted once the script has gone, so the earlier failure was the
    // device's answer and not a faulty value.
    ASSERT_TRUE(control.updateFrameTimingData({{MVR::FrameTiming, any(other)}}));
    EXPECT_TRUE(mvr->getFrameTiming() == other);
}

// Whether a source is shown: by the windows that show it, a window of another source does
// not count.
TEST_F(MVRTest, sourcesShownAndNotShown)
{
    MVRControl control(mvr);
    screen2->setName(QStringLiteral("Side"));
    EXPECT_TRUE(control.isExistenceScreen(std::weak_ptr<ScreenBase>(screen)));
    EXPECT_FALSE(control.isExistenceScreen(std::weak_ptr<ScreenBase>(screen2)));
    // A window of one bus is enough for the screen to count as shown.
    ASSERT_TRUE(control.addItem(screen2, MVRItem::PVWWindow, QRectF(), false, 0));
    EXPECT_TRUE(control.isExistenceScreen(std::weak_ptr<ScreenBase>(screen2)));
    auto shown = device->findInput(1);
    auto unshown = device->findInput(7);
    EXPECT_TRUE(control.isExistenceInput(shown));
    EXPECT_FALSE(control.isExistenceInput(unshown));
    // No input, or no multiviewer, shows nothing.
    Model::weak_RInput none;
    EXPECT_FALSE(control.isExistenceInput(none));
    EXPECT_FALSE(MVRControl(std::weak_ptr<MVR>()).isExistenceInput(shown));
}

// Clearing a layer selection when none is made succeeds without asking the device.
TEST_F(MVRTest, clearingNoLayerSelectionSucceeds)
{
    MVRControl control(mvr);
    // The next call only tests the empty case if nothing is selected at this point.
    ASSERT_TRUE(mvr->getSelectedLayer().empty());
    EXPECT_TRUE(control.clearMVRScreenLayerSelected());
    EXPECT_TRUE(calls().empty());
}

// Selecting a layer on a window, and clearing it, change the selection only when the
// device takes the window's new selected layers.
TEST_F(MVRTest, aRefusedLayerSelectionKeepsTheOldSelection)
{
    // The active device is held by a global instance, so it is set for this test and reset in its
    // last line to keep it from reaching other tests.
    Model::object_brige::instance()->setActiveDevice(device);
    MVRControl control(mvr);
    auto layer = pvwLayer(*screen, 3);
    // The selection is made on the window that shows this layer's screen and scene; without such a
    // window the call would succeed without asking the device, and the refusal below would not be
    // reached.
    ASSERT_NE(mvr->findMVRItemByLayerInfo(screen->getKeyNo(), layer->getSceneType()), nullptr);
    {
        Script script;
        script.when(Match()).refuse("busy");
        EXPECT_FALSE(control.mvrScreenLayerSelect(screen, {layer}));
        EXPECT_TRUE(mvr->getSelectedLayer().empty());
    }
    ASSERT_TRUE(control.mvrScreenLayerSelect(screen, {layer}));
    ASSERT_EQ(mvr->getSelectedLayer().size(), 1u);
    {
        Script script;
        script.when(Match()).refuse("busy");
        EXPECT_FALSE(control.clearMVRScreenLayerSelected());
        // A refused clear must leave the one selected layer in place, or the model would show no
        // selection while the device still has one.
        EXPECT_EQ(mvr->getSelectedLayer().size(), 1u);
    }
    EXPECT_TRUE(control.clearMVRScreenLayerSelected());
    EXPECT_TRUE(mvr->getSelectedLayer().empty());
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Device>());
}

TEST_F(MVRTest, sizeLimitsOfWindows)
{
    auto input = mvr->findMVRItem(0);
    ASSERT_EQ(input->getType(), MVRItem::InputWindow);
    EXPECT_EQ(MVRItemControl(input).getMinRange(), QSize(31, 18));
    auto pgm = windowOf(MVRItem::PGMWindow);
    EXPECT_EQ(MVRItemControl(pgm).getMinRange(), QSize(62, 36)) << "3840x2160 over a 2x2 grid";
    EXPECT_EQ(MVRItemControl(nullptr).getMinRange(), QSize(64, 64));
    // An input whose connector type has no recorded information has no source size.
    input->getInputSource()->getConnectors().first()->setType(ConnectorType(250));
    EXPECT_EQ(MVRItemControl(input).getMinRange(), QSize(64, 64));

    pgm->setWindowRect(QRect(10, 10, 1920, 1080));
    screen->setScreenMosaicRect(QRect(0, 0, 1280, 720));
    // The limit takes its position from the window and its size from the screen's mosaic: (10, 10)
    // with 1280x720. An input window has no mosaic, so its own rectangle is returned.
    EXPECT_EQ(MVRItemControl(pgm).getScreenMVRItemMaxRect(), QRectF(10, 10, 1280, 720));
    EXPECT_EQ(MVRItemControl(input).getScreenMVRItemMaxRect(), QRectF(input->getWindowRect()));
    pgm->release(); // its screen is gone: nothing to bound it by
    EXPECT_EQ(MVRItemControl(pgm).getScreenMVRItemMaxRect(), QRectF(10, 10, 1920, 1080));
}

// Nothing to do is done: true, and the device is not asked.
TEST_F(MVRTest, emptyRequestsSucceedWithoutADeviceCall)
{
    object_brige::instance()->setActiveDevice(device);
    MVRControl control(mvr);
    ASSERT_TRUE(mvr->getSelectedLayer().empty());
    // The screen is shown but the list of layers is empty, so there is nothing to select.
    EXPECT_TRUE(control.mvrScreenLayerSelect(screen, {}));
    // A layer of a screen the multiviewer does not show.
    const auto unshown = emptyScreen();
    EXPECT_TRUE(control.mvrScreenLayerSelect(unshown, {pvwLayer(*unshown, 0)}));
    EXPECT_TRUE(mvr->getSelectedLayer().empty());
    EXPECT_TRUE(calls().empty());
    ASSERT_TRUE(control.clear());
    clearCalls();
    EXPECT_TRUE(control.clear()) << "a multiviewer without windows";
    EXPECT_TRUE(calls().empty());

    MVRItemParameters map{{MVRItem::WindowRect, any(QRect(0, 0, 400, 300))}};
    // Missing objects are not the same as empty requests: without a window, or with a window that
    // belongs to no multiviewer, the update fails, also without a device call.
    EXPECT_FALSE(MVRItemControl(nullptr).updateMvrItemData(map, true));
    EXPECT_FALSE(MVRItemControl(std::make_shared<MVRItem>()).updateMvrItemData(map, true)) << "a window of no multiviewer";
    EXPECT_TRUE(calls().empty());
}

TEST_F(MVRTest, windowUpdatesAndARefusedUpdateKeepTheLabel)
{
    auto item = mvr->findMVRItem(0);
    MVRItemControl control(item);
    // With false as the second argument the update stays in the model: the rectangle changes and
    // no call is recorded.
    MVRItemParameters local{{MVRItem::WindowRect, any(QRect(100, 100, 400, 300))}};
    ASSERT_TRUE(control.updateMvrItemData(local, false));
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(item->getWindowRect(), QRect(100, 100, 400, 300));
    const QRect label = item->getUMDWindowRect();
    EXPECT_FALSE(item->getBinary().isEmpty());
    // The window covers 300 rows from y = 100, and a QRect's bottom is its last row: 100 + 300 - 1
    // = 399.
    EXPECT_EQ(label.bottom(), 399) << "on the window's bottom edge";
    // The map is also an output: the update adds LabelChanged to the caller's map when the label
    // had to be made anew.
    EXPECT_TRUE(local.count(MVRItem::LabelChanged));

    MVRItemParameters enable{{MVRItem::UMDEnable, any(true)}};
    ASSERT_TRUE(control.updateMvrItemData(enable, true));
    EXPECT_TRUE(enable.count(MVRItem::LabelChanged));

    // The label's bits are remembered along with its rectangle, because both are derived from text
    // and window size and have to be restored together.
    const QByteArray bits = item->getBinary();
    Script script;
    script.when(Match()).refuse("busy");
    // Text and rectangle change at once, so a refusal has several values to put back: the window's
    // rectangle, the label's rectangle and its bits.
    MVRItemParameters rename{{MVRItem::UMDText, any(QStringLiteral("A much longer label text"))},
                             {MVRItem::WindowRect, any(QRect(0, 0, 200, 200))}};
    EXPECT_FALSE(control.updateMvrItemData(rename, true));
    EXPECT_EQ(item->getUMDWindowRect(), label);
    EXPECT_EQ(item->getBinary(), bits);
    EXPECT_EQ(item->getWindowRect(), QRect(100, 100, 400, 300));
}

// A new text on a label that is shown tells the device the label changed; a hidden one does not.
TEST_F(MVRTest, aNewTextOnAShownLabelIsALabelChange)
{
    auto item = mvr->findMVRItem(0);
    for (const bool shown : {true, false}) {
        item->setUMDEnable(shown);
        // The bool is formatted as a number, giving Camera 1 and then Camera 0, so the text really
        // is new in both rounds.
        MVRItemParameters text{{MVRItem::UMDText, any(QStringLiteral("Camera %1").arg(shown))}};
        ASSERT_TRUE(MVRItemControl(item).updateMvrItemData(text, false));
        // The count checks that the key is absent for the hidden label, not merely that it holds
        // false.
        ASSERT_EQ(text.count(MVRItem::LabelChanged), shown ? 1u : 0u) << shown;
        if (shown) {
            EXPECT_TRUE(text.at(MVRItem::LabelChanged).cast<bool>());
        }
    }
}

// A screen window whose screen is gone has no source size: the smallest range is the fallback.
TEST_F(MVRTest, aWindowOfAScreenThatIsGoneHasTheFallbackRange)
{
    auto pgm = windowOf(MVRItem::PGMWindow);
    ASSERT_TRUE(pgm);
    {
        // The only shared pointer to this screen ends with the block, which leaves the window
        // pointing at a screen that no longer exists.
        auto gone = std::make_shared<Screen>();
        pgm->setPtr(gone, MVRItem::PGMWindow);
    }
    // The window still has an entry for its source, so the fallback below is reached through the
    // expired screen and not through an empty pointer.
    ASSERT_FALSE(pgm->getPtr().empty());
    EXPECT_EQ(MVRItemControl(pgm).getMinRange(), QSize(64, 64));
}

TEST_F(MVRTest, switchingSourceAndUndoingARefusal)
{
    auto pvw = windowOf(MVRItem::PVWWindow);
    screen2->setName(QStringLiteral("Side"));
    // Switching the source does not update the window in place: the old one is removed on the
    // device and a new one is created, which is why a Create is looked for.
    ASSERT_TRUE(MVRItemControl(pvw).switchSource(screen2, MVRItem::PGMWindow));
    auto creates = control::CallRecorder::instance()->calls(Api::Create);
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_TRUE(creates[0].hasKey(MVRItem::SourceScreenPGM));
    EXPECT_EQ(pvw->getUMD(), "Side-PGM");
    EXPECT_EQ(pvw->getSourceScreen(), screen2);
    // Changing only the bus of the same screen is a switch as well, and the label's suffix follows
    // it.
    ASSERT_TRUE(MVRItemControl(pvw).switchSource(screen2, MVRItem::PVWWindow));
    EXPECT_EQ(pvw->getUMD(), "Side-PVW");

    // A refused creation: the model gets the old source back and the device the old window.
    clearCalls();
    auto input = mvr->findMVRItem(0);
    const auto oldInput = input->getInputSource();
    {
        Script script;
        // Only a Create with the PVW source is refused. The Create that restores the old window
        // carries SourceInput, so it gets through.
        script.when(Match().api(Api::Create).hasKey(MVRItem::SourceScreenPVW)).refuse("no");
        EXPECT_FALSE(MVRItemControl(input).switchSource(screen2, MVRItem::PVWWindow));
    }
    EXPECT_EQ(input->getType(), MVRItem::InputWindow);
    EXPECT_EQ(input->getInputSource(), oldInput);
    const auto c = calls();
    // The three calls are the removal of the old window, the refused creation and the creation
    // that brings the old window back; their order matters because the number is only free after
    // the removal.
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].api, Api::Remove);
    EXPECT_EQ(c[2].api, Api::Create);
    EXPECT_TRUE(c[2].hasKey(MVRItem::SourceInput)) << "the old window is created again";
}

} // namespace
