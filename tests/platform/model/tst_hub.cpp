// The hub's selections and notifications.

#include <modelfixture.h>

#include <model/objectbrige.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Model;
using Model::testing::ModelFixture;

// Demo devices supply screens, layers, inputs and outputs, which are selected, focused and removed
// on the single object_brige instance while signal spies count what it announces. Layer selections
// are kept per screen, and the focus is held apart from the selections. The hub also follows the
// devices: removing a screen, or giving the active device new data, drops what referred to the old
// objects. A spy counts from its creation, so where it is made among the setup calls decides which
// announcements a test sees.
class Hub : public ModelFixture
{
};

TEST_F(Hub, selectionsIgnoreDuplicatesAndClearSilentlyOnRequest)
{
    const auto device = Model::testing::makeDemoDevice();
    object_brige* hub = object_brige::instance();
    QSignalSpy screens(hub, &object_brige::signal_selectedScreensChanged);
    hub->appendSelectedScreen(device->findScreen(0));
    hub->appendSelectedScreen(device->findScreen(0));
    // Screen 0 is already selected, so the list adds screen 1 alone. That makes two screens and
    // two announcements: one for the first append, none for the repeat, one for the list.
    hub->appendSelectedScreen(device->getScreens());
    EXPECT_EQ(hub->selectedScreen().size(), 2u);
    EXPECT_EQ(screens.count(), 2);
    // The flag decides whether the clearing is announced. With true it is announced even though
    // the selection is already empty, which takes the count from 2 to 3.
    hub->clearScreenList(false);
    EXPECT_TRUE(hub->selectedScreen().empty());
    EXPECT_EQ(screens.count(), 2);
    hub->clearScreenList(true);
    EXPECT_EQ(screens.count(), 3);

    const auto screen = device->findScreen(0);
    const auto layers = screen->getPVWLayers();
    hub->appendSelectedLayer(layers.back(), screen);
    // The last layer was selected first and keeps its place in front; the list adds just the layer
    // still missing. The order of selection counts, not the order in the screen.
    hub->appendSelectedLayer(layers, screen);
    ASSERT_EQ(hub->selectedLayer(screen).size(), 2u);
    EXPECT_EQ(hub->selectedLayer(screen).front(), layers.back());
    EXPECT_TRUE(hub->selectedLayer(device->findScreen(1)).empty());
    hub->removeSelectedLayer(layers.back(), screen);
    EXPECT_EQ(hub->selectedLayer(screen).front(), layers.front());

    // Removing a screen from the device takes it out of the selection and the focus.
    hub->appendSelectedScreen(screen);
    // Focus and selection are separate, so both are set before the removal to see both dropped.
    hub->setActivedScreen(screen);
    device->removeScreen(screen);
    EXPECT_TRUE(hub->selectedScreen().empty());
    EXPECT_FALSE(hub->activeScreen());
    EXPECT_TRUE(hub->selectedLayer(screen).empty());
}

// Each selection takes an object once, announces only what changed it, and gives it up
// once.
TEST_F(Hub, everySelectionAnnouncesOnlyWhatChangesIt)
{
    const auto device = Model::testing::makeDemoDevice();
    object_brige* hub = object_brige::instance();
    const auto aux = device->getAuxScreens();
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(aux.empty());
    const auto auxLayer = aux.front()->addLayer();
    const auto input = device->findInput(0);
    const auto output = device->getOutputs().front();
    const auto window = device->getMVR1()->getItems().front();
    // One selection with the calls that change and count it. The lambdas capture the locals above
    // by reference, so the rows may not outlive this test body.
    struct Row
    {
        const char* name;
        std::function<void()> add;
        std::function<void()> remove;
        std::function<size_t()> count;
        // Held as a member pointer so that the loop can attach a spy to the signal that belongs to
        // the row.
        void (object_brige::*signal)();
    };
    // The first two rows work on the same AUX selection through the single and the list overload.
    // This holds because a row ends with its object removed again.
    const Row rows[] = {
        {"AUX screen", [&] { hub->appendSelectedAuxScreen(aux.front()); },
         [&] { hub->removeSelectedAuxScreen(aux.front()); }, [&] { return hub->selectedAuxScreen().size(); },
         &object_brige::signal_selectedAuxScreensChanged},
        {"AUX screens as a list", [&] { hub->appendSelectedAuxScreen(std::vector<std::shared_ptr<AuxScreen>>{aux.front()}); },
         [&] { hub->removeSelectedAuxScreen(aux.front()); }, [&] { return hub->selectedAuxScreen().size(); },
         &object_brige::signal_selectedAuxScreensChanged},
        {"AUX layer", [&] { hub->appendSelectedAuxLayer(auxLayer, aux.front()); },
         [&] { hub->removeSelectedAuxLayer(auxLayer, aux.front()); },
         [&] { return hub->selectedAuxLayer(aux.front()).size(); }, &object_brige::signal_selectedAuxLayersChanged},
        {"input", [&] { hub->appendSelectedInput(input); }, [&] { hub->removeSelectedInput(input); },
         [&] { return hub->selectedInputs().size(); }, &object_brige::signal_selectedInputsChanged},
        {"output", [&] { hub->appendSelectedOutput(output); }, [&] { hub->removeSelectedOutput(output); },
         [&] { return hub->selectedOutputs().size(); }, &object_brige::signal_selectedOutputsChanged},
        {"multiviewer window", [&] { hub->appendSelectedMVRItem(window); }, [&] { hub->removeSelectedMVRItem(window); },
         [&] { return hub->selectedMVRItems().size(); }, &object_brige::signal_selectedMVRItemsChanged},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new spy per row starts from zero. The count then goes 1 after the add, stays 1 after
        // the repeated add, 2 after the removal and stays 2 after the repeated removal.
        QSignalSpy announced(hub, row.signal);
        row.add();
        EXPECT_EQ(announced.count(), 1);
        row.add();
        EXPECT_EQ(row.count(), 1u);
        EXPECT_EQ(announced.count(), 1);
        row.remove();
        EXPECT_EQ(row.count(), 0u);
        EXPECT_EQ(announced.count(), 2);
        row.remove();
        EXPECT_EQ(announced.count(), 2);
    }
}

// Selecting a whole list again, or taking out layers that are not selected, changes
// nothing and so announces nothing.
TEST_F(Hub, aListThatChangesNoSelectionIsNotAnnounced)
{
    const auto device = Model::testing::makeDemoDevice();
    object_brige* hub = object_brige::instance();
    const auto screen = device->findScreen(0);
    const auto layers = screen->getPVWLayers();
    // With fewer than two layers the list of unselected layers below would be empty and its
    // removal would prove nothing.
    ASSERT_GE(layers.size(), 2u);
    hub->appendSelectedScreen(device->getScreens());
    hub->appendSelectedLayer(layers.front(), screen);

    // Created after the first selections, so that their announcements are not counted.
    QSignalSpy screens(hub, &object_brige::signal_selectedScreensChanged);
    QSignalSpy layerSpy(hub, &object_brige::signal_selectedLayersChanged);
    hub->appendSelectedScreen(device->getScreens());
    hub->appendSelectedLayer(std::vector<std::shared_ptr<Layer>>{layers.front()}, screen);
    // Holds the layers after the first, none of which is selected.
    hub->removeSelectedLayer(std::vector<std::shared_ptr<Layer>>(layers.begin() + 1, layers.end()), screen);
    EXPECT_EQ(screens.count(), 0);
    EXPECT_EQ(layerSpy.count(), 0);
    EXPECT_EQ(hub->selectedLayer(screen).size(), 1u);

    // The list mixes the one selected layer with unselected ones. What is selected goes, and the
    // whole list gives one announcement.
    hub->removeSelectedLayer(layers, screen);
    EXPECT_EQ(layerSpy.count(), 1);
    EXPECT_TRUE(hub->selectedLayer(screen).empty());
}

// Layers selected as a list start a screen's selection like a single one does; a list
// for a screen that is gone, or taken from a screen with no selection, changes nothing.
TEST_F(Hub, layerListsStartAScreensSelectionAndLeaveOtherScreensAlone)
{
    const auto device = Model::testing::makeDemoDevice();
    object_brige* hub = object_brige::instance();
    const auto screen = device->findScreen(0);
    const auto other = device->findScreen(1);
    const auto layers = screen->getPVWLayers();
    QSignalSpy announced(hub, &object_brige::signal_selectedLayersChanged);

    // This screen has no layer selection yet, so there is nothing to take out and nothing to
    // announce.
    hub->removeSelectedLayer(other->getPVWLayers(), other);
    EXPECT_EQ(announced.count(), 0);
    hub->appendSelectedLayer(layers, screen);
    EXPECT_EQ(hub->selectedLayer(screen), layers);
    EXPECT_EQ(announced.count(), 1);

    // The temporary shared_ptr is destroyed at the end of this statement, so the weak pointer has
    // expired before its first use. It stands for a screen that once existed, while the default
    // weak pointer below never referred to one.
    std::weak_ptr<Screen> gone = std::make_shared<Screen>();
    ASSERT_TRUE(gone.expired());
    hub->appendSelectedLayer(layers, gone);
    hub->appendSelectedLayer(layers.front(), std::weak_ptr<Screen>());
    EXPECT_TRUE(hub->selectedLayer(std::weak_ptr<Screen>()).empty());
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(hub->selectedLayer(screen), layers);
}

// Removing an AUX screen from the device takes it out of the selection, its layers out of
// the layer selection and it out of the focus; the other AUX screen keeps its own.
TEST_F(Hub, removingAnAuxScreenDropsItsSelectionsAndFocus)
{
    const auto device = Model::testing::makeDemoDevice();
    object_brige* hub = object_brige::instance();
    const auto gone = device->getAuxScreens().front();
    const auto kept = device->addAuxScreen();
    ASSERT_TRUE(kept);
    const auto goneLayer = gone->addLayer();
    const auto keptLayer = kept->addLayer();
    hub->appendSelectedAuxScreen(device->getAuxScreens());
    hub->appendSelectedAuxLayer(goneLayer, gone);
    hub->appendSelectedAuxLayer(keptLayer, kept);
    hub->setActivedAuxScreen(gone);
    // Both spies start after the selections and the focus are set, so the single count expected of
    // each comes from the removal alone.
    QSignalSpy screens(hub, &object_brige::signal_selectedAuxScreensChanged);
    QSignalSpy focus(hub, &object_brige::signal_activedAuxScreenChanged);

    ASSERT_TRUE(device->removeAuxScreen(gone));
    EXPECT_EQ(hub->selectedAuxScreen(), std::vector<std::shared_ptr<AuxScreen>>{kept});
    EXPECT_TRUE(hub->selectedAuxLayer(gone).empty());
    EXPECT_EQ(hub->selectedAuxLayer(kept), std::vector<std::shared_ptr<AuxLayer>>{keptLayer});
    EXPECT_FALSE(hub->activeAuxScreen());
    EXPECT_EQ(screens.count(), 1);
    EXPECT_EQ(focus.count(), 1);

    // An AUX screen that is neither selected nor in focus leaves both alone.
    hub->setActivedAuxScreen(kept);
    // Added after the selection was made and never selected or focused, so its removal must leave
    // the count of selection announcements at 1.
    const auto other = device->addAuxScreen();
    ASSERT_TRUE(other);
    ASSERT_TRUE(device->removeAuxScreen(other));
    EXPECT_EQ(hub->activeAuxScreen(), kept);
    EXPECT_EQ(screens.count(), 1);
}

// The active screen is the screen or the AUX screen set last, and its kind says which.
TEST_F(Hub, theActiveScreenIsTheOneOfTheKindSetLast)
{
    const auto device = Model::testing::makeDemoDevice();
    object_brige* hub = object_brige::instance();
    // Held as the common base, so that one column of the table can expect either kind of screen.
    const std::shared_ptr<ScreenBase> screen = device->findScreen(0);
    const std::shared_ptr<ScreenBase> aux = device->getAuxScreens().front();
    EXPECT_FALSE(hub->getActiveScreen());
    // Type 0 is also the answer when nothing is active, so it does not by itself prove that a
    // screen is in focus.
    EXPECT_EQ(hub->getActiveScreenType(), 0);
    const struct
    {
        const char* name;
        // The rows build on each other: each call replaces the focus left by the row before, and
        // the last one clears it with an empty weak pointer.
        std::function<void()> set;
        std::shared_ptr<ScreenBase> active;
        int type;
    } rows[] = {
        {"screen", [&] { hub->setActivedScreen(device->findScreen(0)); }, screen, 0},
        {"AUX screen", [&] { hub->setActivedAuxScreen(device->getAuxScreens().front()); }, aux, 1},
        {"screen again", [&] { hub->setActivedScreen(device->findScreen(0)); }, screen, 0},
        {"no screen", [&] { hub->setActivedScreen(std::weak_ptr<Screen>()); }, nullptr, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.set();
        EXPECT_EQ(hub->getActiveScreen(), row.active);
        EXPECT_EQ(hub->getActiveScreenType(), row.type);
        // Setting one kind of focus has to release the other: the sum is 1 while a screen of
        // either kind is active and 0 when none is. A sum of 2 would mean both were held at once.
        EXPECT_EQ(bool(hub->activeScreen()) + bool(hub->activeAuxScreen()), row.active ? 1 : 0);
    }
}

// Three calls set the active device, and each sends the begin and the changed signal, also the one
// that repeats the device.
TEST_F(Hub, changingTheActiveDeviceClearsSelectionsAndReannouncesTheSame)
{
    const auto first = Model::testing::makeDemoDevice();
    const auto second = Model::testing::makeDemoDevice();
    object_brige* hub = object_brige::instance();
    QSignalSpy begin(hub, &object_brige::signal_deviceChangedBegin);
    QSignalSpy changed(hub, &object_brige::signal_deviceChanged);
    hub->setActiveDevice(first);
    hub->appendSelectedInput(first->findInput(0));
    hub->setActivedScreen(first->findScreen(1));
    // Setting the same device again keeps its selected input and active screen; the change to
    // another device below drops both.
    hub->setActiveDevice(first);
    EXPECT_EQ(hub->selectedInputs().size(), 1u);
    EXPECT_EQ(hub->activeScreen(), first->findScreen(1));
    hub->setActiveDevice(second);
    EXPECT_TRUE(hub->selectedInputs().empty());
    EXPECT_FALSE(hub->activeScreen());
    EXPECT_EQ(hub->activeDevice(), second);
    EXPECT_EQ(begin.count(), 3);
    EXPECT_EQ(changed.count(), 3);
}

// The active device taking over a description drops the selections and the focus on its
// objects and stays active; another device doing so leaves them alone.
TEST_F(Hub, theActiveDeviceTakingNewDataDropsItsSelections)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto other = Model::testing::makeDemoDevice();
    object_brige* hub = object_brige::instance();
    hub->setActiveDevice(device);
    hub->appendSelectedScreen(device->findScreen(0));
    hub->appendSelectedInput(device->findInput(0));
    hub->setActivedScreen(device->findScreen(0));

    *other = *device;
    EXPECT_EQ(hub->selectedScreen().size(), 1u);
    EXPECT_EQ(hub->selectedInputs().size(), 1u);
    EXPECT_TRUE(hub->activeScreen());

    *device = *other;
    EXPECT_TRUE(hub->selectedScreen().empty());
    EXPECT_TRUE(hub->selectedInputs().empty());
    EXPECT_FALSE(hub->activeScreen());
    EXPECT_EQ(hub->activeDevice(), device);
}

// Update types are gathered as bits until a notify call sends them as the signal's second argument
// and resets them. PVW and PGM together give 3, and the repeated PGM leaves it at 3. The emit call
// that follows carries 0.
TEST_F(Hub, updateBitsAccumulateUntilOneNotification)
{
    object_brige* hub = object_brige::instance();
    QSignalSpy spy(hub, &object_brige::signal_notifyUpdateLayer);
    hub->appendUpdateType(object_brige::PVW);
    hub->appendUpdateType(object_brige::PGM);
    hub->appendUpdateType(object_brige::PGM);
    hub->notifyUpdateLayerWidget({});
    hub->emitUpdateLayerWidget({});
    // Fatal, because both recorded signals are read by index next.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(1).toInt(), 3);
    EXPECT_EQ(spy.at(1).at(1).toInt(), 0);

    QSignalSpy aux(hub, &object_brige::signal_notifyUpdateAuxLayer);
    // AUX layers go through the same appendUpdateType() but are sent by a notify call and signal
    // of their own. The value is the AuxLayer bit alone, so nothing of the earlier PVW and PGM
    // bits is left.
    hub->appendUpdateType(object_brige::AuxLayer);
    hub->notifyUpdateAuxLayerWidget({});
    hub->emitUpdateAuxLayerWidget({});
    ASSERT_EQ(aux.count(), 2);
    EXPECT_EQ(aux.at(0).at(1).toInt(), int(object_brige::AuxLayer));
    EXPECT_EQ(aux.at(1).at(1).toInt(), 0);
}

} // namespace
