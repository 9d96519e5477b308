// The pre-check of multiviewer windows: what a change without a rectangle keeps, and the
// minimum of a screen's PVW window.

#include <modelfixture.h>

#include <tarvik/modeldatamanager.h>

#include <model/mvr.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;

class MultiviewerPreCheck : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        device = Model::testing::makeDemoDevice();
    }
    std::shared_ptr<Device> device;
};

using ItemMap = std::map<MVRItem::ParameterType, any>;

// A change that carries no rectangle gets none, whatever the window shows: otherwise a new
// label would also shrink the window to its minimum on the device.
TEST_F(MultiviewerPreCheck, aChangeWithoutARectangleGetsNone)
{
    auto items = device->getMVR1()->getItems();
    items.push_back(device->getMVR1()->add()); // a window that shows nothing
    for (const auto& item : items) {
        ItemMap map{{MVRItem::UMDText, any(QString("label"))}};
        ModelDataManager::instance()->checkModelData(map, item.get());
        EXPECT_EQ(map.size(), 1u) << int(item->getType());
        EXPECT_FALSE(hasParameter(map, MVRItem::WindowRect)) << int(item->getType());
    }
}

// The window of a screen's PVW takes its minimum from the screen, as the PGM window does:
// 3840 x 2160 on a 2 x 2 grid.
TEST_F(MultiviewerPreCheck, aPvwWindowTakesItsMinimumFromTheScreen)
{
    const auto items = device->getMVR1()->getItems();
    ASSERT_GE(items.size(), 4);
    const auto pvw = items.at(3);
    ASSERT_EQ(pvw->getType(), MVRItem::PVWWindow);
    ItemMap map{{MVRItem::WindowRect, any(QRect(10, 20, 1, 1))}};
    ModelDataManager::instance()->checkModelData(map, pvw.get());
    EXPECT_EQ(getParameter<QRect>(MVRItem::WindowRect, map), QRect(10, 20, 62, 36));
}

} // namespace
