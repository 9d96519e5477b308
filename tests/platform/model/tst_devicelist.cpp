#include <demodevice.h>
#include <modelfixture.h>

#include <model/devicelist.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Model::testing::ModelFixture;

class DeviceListTest : public ModelFixture
{};

// Adding nothing or a device twice changes neither the list nor its listeners.
TEST_F(DeviceListTest, nullAndRepeatedAppendsLeaveTheListAlone)
{
    DeviceList* list = DeviceList::instance();
    QSignalSpy appended(list, &DeviceList::signalDeviceAppended);
    QSignalSpy counted(list, &DeviceList::signalDeviceCountChanged);
    EXPECT_EQ(list->append(nullptr), nullptr);
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(appended.count(), 0);

    const auto device = Model::testing::makeDemoDevice();
    EXPECT_EQ(list->append(device), device);
    EXPECT_EQ(list->append(device), device);
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(appended.count(), 1);
    EXPECT_EQ(counted.count(), 1);
}

// Removing a device the list does not hold answers false and announces nothing; removing a
// held one answers true once.
TEST_F(DeviceListTest, onlyAHeldDeviceIsRemovedAndAnnounced)
{
    DeviceList* list = DeviceList::instance();
    const auto held = list->append(Model::testing::makeDemoDevice());
    const auto stranger = Model::testing::makeDemoDevice();
    QSignalSpy aboutToRemove(list, &DeviceList::signalDeviceAboutToRemove);
    QSignalSpy counted(list, &DeviceList::signalDeviceCountChanged);

    EXPECT_FALSE(list->remove(nullptr));
    EXPECT_FALSE(list->remove(stranger));
    EXPECT_EQ(aboutToRemove.count(), 0);
    EXPECT_EQ(counted.count(), 0);
    EXPECT_EQ(list->count(), 1);

    EXPECT_TRUE(list->remove(held));
    EXPECT_EQ(aboutToRemove.count(), 1);
    EXPECT_EQ(counted.count(), 1);
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(list->remove(held));
}

// A cleared list also drops the pending add-input and add-output requests, so that they are
// not applied to the next device merged into it.
TEST_F(DeviceListTest, clearingDropsThePendingAddRequests)
{
    DeviceList* list = DeviceList::instance();
    list->append(Model::testing::makeDemoDevice());
    list->setIsAddInput(true);
    list->setIsAddOutput(true);
    list->clear();
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(list->getIsAddInput());
    EXPECT_FALSE(list->getIsAddOutput());
}

} // namespace
