// The device description: round trip, rebuilt references, the folder layout and
// damaged files.

#include <modelfixture.h>

#include <model/devicelist.h>
#include <model/serailizer.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Model::testing::ModelFixture;

class Serializer : public ModelFixture
{
};

QByteArray bytesOf(const Device& device)
{
    return QJsonDocument(device.serailize()).toJson(QJsonDocument::Compact);
}

TEST_F(Serializer, roundTripIsByteEqualAndRebuildsReferences)
{
    const auto original = Model::testing::makeDemoDevice();
    // Neighbouring screen flags differ, so a swap on reading changes the bytes.
    const auto frozenScreen = original->findScreen(0);
    ASSERT_TRUE(frozenScreen);
    frozenScreen->setFtbEnable(false);
    frozenScreen->setPGMFrozen(true);
    frozenScreen->setFrozen(false);
    frozenScreen->setPGMEditEnable(true);
    auto copy = std::make_shared<Device>();
    copy->unserailize(original->serailize());
    EXPECT_EQ(bytesOf(*copy), bytesOf(*original));

    const auto screen = copy->findScreen(0);
    ASSERT_TRUE(screen);
    const auto layer = screen->getPVWLayers().front();
    EXPECT_EQ(layer->getLayerSourceRefrence().data(), copy->findInput(0).data());
    EXPECT_EQ(screen->getPVWBKG().data(), copy->findBKG(0).data());
    EXPECT_EQ(screen->getPGMLogo().data(), copy->findLogo(0).data());
    EXPECT_EQ(screen->getOutputs().size(), 4);
    EXPECT_EQ(screen->getOutputs().front().data(), copy->findOutput(0).data());
    EXPECT_EQ(screen->getPGMLayers().front().second, 0);
    EXPECT_TRUE(screen->isPGMFrozen());
    EXPECT_FALSE(screen->isFrozen());
    const auto window = copy->getMVR1()->getItems().at(2);
    EXPECT_EQ(window->getSourceScreen(), screen);
    EXPECT_EQ(window->getName(), QStringLiteral("Screen 1-PGM"));
    const auto auxPgm = copy->findAuxScreen(0)->getPGMLayers().front();
    EXPECT_EQ(auxPgm->getSourceScreen(), screen);
    EXPECT_EQ(copy->findPreset(1)->getScreenElements().front().m_layers.size(), 2u);
    EXPECT_EQ(copy->findInput(0).data()->getSlotConnectors().front().first, copy->getSlot(0));
}

TEST_F(Serializer, assignmentKeepsTheDeviceAndExpiresOldChildren)
{
    const auto target = Model::testing::makeDemoDevice();
    const auto source = Model::testing::makeDemoDevice();
    source->setName(QStringLiteral("Renamed"));
    const weak_RInput oldInput = target->findInput(0);
    Device* identity = target.get();
    *target = *source;
    EXPECT_EQ(target.get(), identity);
    EXPECT_EQ(target->getName(), QStringLiteral("Renamed"));
    EXPECT_TRUE(oldInput.expired());
    EXPECT_TRUE(target->findInput(0).isValid());
    EXPECT_EQ(bytesOf(*target), bytesOf(*source));
}

TEST_F(Serializer, savesOneFolderPerDeviceAndDropsRemovedDescriptions)
{
    QTemporaryDir root;
    const auto first = Model::testing::makeDemoDevice();
    const auto second = Model::testing::makeDemoDevice();
    second->setIPAddress(QStringLiteral("192.168.0.11"));
    DeviceList::instance()->append(first);
    DeviceList::instance()->append(second);
    ASSERT_TRUE(Serailizer(root.path()).serailize());
    const QString firstFile = root.filePath(QStringLiteral("192.168.0.10/192.168.0.10.json"));
    const QString secondFile = root.filePath(QStringLiteral("192.168.0.11/192.168.0.11.json"));
    ASSERT_TRUE(QFile::exists(firstFile));
    ASSERT_TRUE(QFile::exists(secondFile));
    QDir(root.filePath(QStringLiteral("192.168.0.11"))).mkdir(QStringLiteral("BKG"));

    DeviceList::instance()->remove(second);
    ASSERT_TRUE(Serailizer(root.path()).serailize());
    EXPECT_FALSE(QFile::exists(secondFile));
    EXPECT_TRUE(QDir(root.filePath(QStringLiteral("192.168.0.11/BKG"))).exists());

    DeviceList::instance()->clear();
    QString err;
    ASSERT_TRUE(Serailizer(root.path()).unserailize(err)) << err.toStdString();
    ASSERT_EQ(DeviceList::instance()->count(), 1);
    const auto loaded = DeviceList::instance()->findDevice(QStringLiteral("192.168.0.10"));
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->getDeviceOnlineFlag());
    EXPECT_EQ(loaded->getDeviceStatus(), 0);
    EXPECT_EQ(bytesOf(*loaded), bytesOf(*first));
}

// An IP address becomes a folder and file name: one that could leave the root is not
// written at all, and the other devices are still saved.
TEST_F(Serializer, unusableAddressesAreNotWritten)
{
    QTemporaryDir base;
    const QString root = base.filePath(QStringLiteral("root"));
    const QStringList unusable{QStringLiteral("../escaped"), QStringLiteral(".."), QStringLiteral("."),
                               QStringLiteral("a/b"), QStringLiteral("a\\b"), QString()};
    for (const QString& ip : unusable) {
        const auto device = Model::testing::makeDemoDevice();
        device->setIPAddress(ip);
        DeviceList::instance()->append(device);
    }
    DeviceList::instance()->append(Model::testing::makeDemoDevice());
    ASSERT_TRUE(Serailizer(root).serailize());
    EXPECT_EQ(QDir(base.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("root")});
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("192.168.0.10")});
}

TEST_F(Serializer, damagedFileIsReportedAndTheOthersStillLoad)
{
    QTemporaryDir root;
    DeviceList::instance()->append(Model::testing::makeDemoDevice());
    ASSERT_TRUE(Serailizer(root.path()).serailize());
    QDir(root.path()).mkpath(QStringLiteral("10.0.0.9"));
    QFile broken(root.filePath(QStringLiteral("10.0.0.9/10.0.0.9.json")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"name\": ");
    broken.close();

    DeviceList::instance()->clear();
    QString err;
    EXPECT_FALSE(Serailizer(root.path()).unserailize(err));
    EXPECT_TRUE(err.contains(QStringLiteral("read device infomation [")));
    EXPECT_TRUE(err.contains(QStringLiteral("10.0.0.9.json")));
    EXPECT_EQ(DeviceList::instance()->count(), 1);

    QString none;
    EXPECT_TRUE(Serailizer(root.filePath(QStringLiteral("missing"))).unserailize(none));
    EXPECT_TRUE(none.isEmpty());
}

} // namespace
