// A multiviewer window switched to an input: what the device receives, and how a refusal
// at each step puts the window back on its screen.

#include "controlfixture.h"

#include <messagecapture.h>

#include <tarvik/mvritemcontrol.h>

#include <model/mvr.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using control::Api;
using control::CallRecord;
using control::testing::Match;
using control::testing::Script;
using Model::testing::MessageCapture;
using Tarvik::MVRItemControl;
using tarviktest::ControlFixture;

// Switches multiviewer windows to an input through MVRItemControl and compares two results: the
// state left in the model window, and the sequence of recorded device calls. SetUp provides the
// multiviewer and the input, windowOf picks the window to switch, and windowCalls reduces the
// recorded log to pairs that can be compared with an expected list. Refusals are scripted before
// the switch, so a test can fail one chosen step and see which calls follow it. The last tests
// cover controllers that have no window or no device to work with.
class MVRItemSwitchGaps : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        mvr = device->getMVR1();
        input = device->findInput(2);
        ASSERT_TRUE(input.data());
        // The name is fixed here because the window's label is expected to become exactly this
        // text after a switch.
        input->setName(QStringLiteral("Camera 3"));
    }

    // Returns the first window of that type, or null if there is none, so callers assert the
    // result before using it. The lookup goes by the current type: a window that has been switched
    // is no longer found under its old one, so tests keep the pointer.
    std::shared_ptr<MVRItem> windowOf(MVRItem::Type type) const
    {
        for (const auto& item : mvr->getItems())
            if (item->getType() == type)
                return item;
        return nullptr;
    }

    // The device operations on windows, as (operation, source key it carries or -1).
    static std::vector<std::pair<Api, int>> windowCalls()
    {
        std::vector<std::pair<Api, int>> out;
        for (const auto& call : calls()) {
            if (call.modelClass != QStringLiteral("Model::MVRItem"))
                continue;
            int source = -1;
            // The loop does not stop at a match, so the last key in this list wins. SourceInput
            // comes first, so a pair such as (Create, SourceInput) also shows that the call
            // carried neither a screen key nor a label.
            for (const int key : {int(MVRItem::SourceInput), int(MVRItem::SourceScreenPVW), int(MVRItem::SourceScreenPGM),
                                  int(MVRItem::UMDText)})
                if (call.hasKey(key))
                    source = key;
            out.emplace_back(call.api, source);
        }
        return out;
    }

    std::shared_ptr<MVR> mvr;
    weak_RInput input;
};

TEST_F(MVRItemSwitchGaps, aScreenWindowSwitchedToAnInputShowsItUnderTheInputsName)
{
    const auto window = windowOf(MVRItem::PGMWindow);
    ASSERT_TRUE(window);
    ASSERT_TRUE(MVRItemControl(window).switchSource(input));
    EXPECT_EQ(window->getType(), MVRItem::InputWindow);
    EXPECT_EQ(window->getInputSource(), input.data());
    EXPECT_FALSE(window->getSourceScreen());
    EXPECT_EQ(window->getUMD(), QStringLiteral("Camera 3")) << "no bus suffix";
    // The old window is removed before the new one is created, and the label follows as a separate
    // update once the window exists.
    const std::vector<std::pair<Api, int>> expected{
        {Api::Remove, -1}, {Api::Create, MVRItem::SourceInput}, {Api::Update, MVRItem::UMDText}};
    EXPECT_EQ(windowCalls(), expected);
}

// A label the device refuses undoes the switch on both sides: the input window is taken
// off again, the screen window created again, and the window's bus and label stay.
TEST_F(MVRItemSwitchGaps, aRefusedLabelPutsTheScreenWindowBackOnTheDevice)
{
    for (const auto type : {MVRItem::PGMWindow, MVRItem::PVWWindow}) {
        SCOPED_TRACE(type);
        const auto window = windowOf(type);
        ASSERT_TRUE(window);
        const auto screen = window->getSourceScreen();
        ASSERT_TRUE(screen);
        const QString label = window->getUMD();
        // Both passes share one call log; without this the second pass would also see the calls of
        // the first.
        clearCalls();
        MessageCapture log;
        {
            // The script lives in its own block, so it is gone before the state is checked and
            // before the next type is tried.
            Script script;
            script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::MVRItem"))).refuse("busy");
            EXPECT_FALSE(MVRItemControl(window).switchSource(input));
        }
        EXPECT_EQ(window->getType(), type);
        EXPECT_EQ(window->getSourceScreen(), screen);
        EXPECT_EQ(window->getInputSource(), nullptr);
        EXPECT_EQ(window->getUMD(), label);
        const int bus = type == MVRItem::PGMWindow ? MVRItem::SourceScreenPGM : MVRItem::SourceScreenPVW;
        // The first three calls are the attempted switch, the last three its reversal. For a PGM
        // window the second Create carries SourceScreenPGM, and the final Update sends the label
        // again.
        const std::vector<std::pair<Api, int>> expected{{Api::Remove, -1}, {Api::Create, MVRItem::SourceInput},
                                                        {Api::Update, MVRItem::UMDText}, {Api::Remove, -1},
                                                        {Api::Create, bus}, {Api::Update, MVRItem::UMDText}};
        EXPECT_EQ(windowCalls(), expected);
        EXPECT_EQ(log.count(QtWarningMsg, QStringLiteral("update UMD Info failed")), 1);
    }
}

// When the input window cannot be taken off again, nothing is created in its place.
TEST_F(MVRItemSwitchGaps, aRefusedSecondRemovalCreatesNoOtherWindow)
{
    const auto window = windowOf(MVRItem::PGMWindow);
    ASSERT_TRUE(window);
    const auto screen = window->getSourceScreen();
    // Declared before the script, whose condition holds a reference to it, so the counter outlives
    // the script.
    int removals = 0;
    Script script;
    script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::MVRItem"))).refuse("busy");
    // The condition counts as it matches: the first removal makes the counter 1 and passes, the
    // second makes it 2 and is refused.
    script.when(Match().api(Api::Remove).where([&removals](const CallRecord&) { return ++removals == 2; })).refuse("busy");
    EXPECT_FALSE(MVRItemControl(window).switchSource(input));
    // The model returns to its screen even though the device refused the removal that should clear
    // the way for it.
    EXPECT_EQ(window->getSourceScreen(), screen);
    const std::vector<std::pair<Api, int>> expected{{Api::Remove, -1}, {Api::Create, MVRItem::SourceInput},
                                                    {Api::Update, MVRItem::UMDText}, {Api::Remove, -1},
                                                    {Api::Update, MVRItem::UMDText}};
    EXPECT_EQ(windowCalls(), expected);
}

TEST_F(MVRItemSwitchGaps, aRefusedRemovalLeavesTheWindowOnItsScreen)
{
    const auto window = windowOf(MVRItem::PVWWindow);
    ASSERT_TRUE(window);
    const auto screen = window->getSourceScreen();
    Script script;
    script.when(Match().api(Api::Remove)).refuse("busy");
    EXPECT_FALSE(MVRItemControl(window).switchSource(input));
    EXPECT_EQ(window->getType(), MVRItem::PVWWindow);
    EXPECT_EQ(window->getSourceScreen(), screen);
    EXPECT_EQ(window->getInputSource(), nullptr);
    // A refused call is still recorded, so the count is 1 and not 0. A second entry would mean the
    // switch went on to create or label a window after the refusal.
    EXPECT_EQ(windowCalls().size(), 1u);
}

// No input, or a window whose multiviewer belongs to no device: nothing is sent.
TEST_F(MVRItemSwitchGaps, aSwitchWithoutAnInputOrADeviceIsRefused)
{
    const auto window = windowOf(MVRItem::PGMWindow);
    ASSERT_TRUE(window);
    EXPECT_FALSE(MVRItemControl(window).switchSource(weak_RInput()));
    EXPECT_FALSE(MVRItemControl(nullptr).switchSource(input));
    auto loose = std::make_shared<MVR>();
    auto orphan = loose->add();
    ASSERT_TRUE(orphan);
    EXPECT_FALSE(MVRItemControl(orphan).switchSource(input));
    // The overload that takes a screen must refuse a window without a device just as the input
    // overload does.
    EXPECT_FALSE(MVRItemControl(orphan).switchSource(device->findScreen(0), MVRItem::PGMWindow));
    EXPECT_EQ(window->getType(), MVRItem::PGMWindow);
    // This looks at the whole log rather than windowCalls, so none of the four refused switches
    // may send a call of any model class.
    EXPECT_TRUE(calls().empty());
}

// A controller without a window has no largest rectangle to offer an editor.
TEST_F(MVRItemSwitchGaps, withoutAWindowTheLargestRectangleIsEmpty)
{
    EXPECT_EQ(MVRItemControl(nullptr).getScreenMVRItemMaxRect(), QRectF(0, 0, 0, 0));
}

} // namespace
