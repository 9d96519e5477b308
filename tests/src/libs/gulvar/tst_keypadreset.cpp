#include "commandrig.h"

#include <QSignalSpy>

#include <set>

using namespace gulvartest;
using TivenTest::inFreshProcess;

// When the active device goes away, every paged command's keys go dark and lose their
// labels, each panel is told to redraw, and only the page keys show "Page 1" again.
TEST_F(ConsoleKeys, LosingTheActiveDeviceClearsEveryPagedKeyAndItsLabel)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->setActivedScreen(screen);
        Rig::hub()->appendSelectedScreen(screen);
        QCoreApplication::processEvents();
        // Layer keys 24 and 23, screen key 25 and preset key 40 hold labelled objects.
        const unsigned keys[] = {24, 23, 25, 40};
        for (unsigned key : keys)
            ASSERT_FALSE(LED::getOLEDText(key).isEmpty()) << key;

        QSignalSpy panels(Rig::manager(), &Gulvar::CommandManager::signal_updateKeyPanel);
        QSignalSpy pageLabels(Rig::manager(), &Gulvar::CommandManager::signal_pageOledTextChanged);
        Rig::hub()->setActiveDevice(std::weak_ptr<Model::Device>());
        QCoreApplication::processEvents();

        for (unsigned key : keys) {
            EXPECT_TRUE(LED::getOLEDText(key).isEmpty()) << key;
            EXPECT_EQ(LED::getLedColor(key), Model::Led_White) << key;
        }
        std::set<QString> redrawn;
        for (const auto& args : panels)
            redrawn.insert(args.at(0).toString());
        for (const char* name : {"LayerCommand", "ScreenCommand", "InputCommand", "MixPresetCommand"})
            EXPECT_EQ(redrawn.count(name), 1u) << name;
        const std::set<unsigned> pageUpKeys{81, 83, 85, 87};
        ASSERT_FALSE(pageLabels.isEmpty());
        for (const auto& args : pageLabels) {
            EXPECT_EQ(pageUpKeys.count(args.at(0).toUInt()), 1u) << args.at(0).toUInt();
            EXPECT_EQ(args.at(1).toString(), "Page 1");
        }
        for (unsigned key : pageUpKeys)
            EXPECT_EQ(LED::getOLEDText(key), "Page 1") << key;
    });
}
