// The import's checks of a project file at their bounds: the counts and key numbers of
// the description's lists, and the room an import needs to unpack (less online, where
// one picture at a time is unpacked, than offline, where everything is).
#include "demodevicefixture.h"
#include "harrowktestsupport.h"

#include <engineerdocload.h>

#include <modelfixture.h>

#include <control/callrecorder.h>
#include <control/testing/deviceread.h>
#include <coreplugin/icore.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>

using Harrowk::Internal::EngineerDocLoad;
using namespace harrowktest;

namespace {

const QString kIP = QStringLiteral("192.168.0.10");

QJsonArray entries(int count, const QJsonValue& keyNo = QJsonValue::Undefined)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(keyNo.isUndefined() ? QJsonObject{} : QJsonObject{{"keyNo", keyNo}});
    return list;
}

TEST(EngineerDocLoadDescription, countsAndKeyNumbersAreCheckedAtTheirBounds)
{
    const struct
    {
        const char* what;
        QJsonObject description;
        const char* reason; // empty: the description passes
    } cases[] = {
        {"no lists", {}, ""},
        {"256 inputs", {{"inputs", entries(256)}}, ""},
        {"257 inputs", {{"inputs", entries(257)}}, "inputs holds 257 entries"},
        {"128 presets", {{"presets", entries(128)}}, ""},
        {"129 presets", {{"presets", entries(129)}}, "presets holds 129 entries"},
        {"a number for a list", {{"slots", 5}}, "slots is not a list"},
        {"a non-object entry", {{"outputs", QJsonArray{QJsonObject{}, 1}}}, "outputs holds a non-object"},
        {"screen keys 0 and 255", {{"screens", QJsonArray{QJsonObject{{"keyNo", 0}}, QJsonObject{{"keyNo", 255}}}}}, ""},
        {"screen key 256", {{"screens", entries(1, 256)}}, "screens key number out of range"},
        {"screen key -1", {{"screens", entries(1, -1)}}, "screens key number out of range"},
        {"screen key 1.5", {{"screens", entries(1, 1.5)}}, "screens key number out of range"},
        {"screen key as text", {{"screens", entries(1, QStringLiteral("3"))}}, "screens key number out of range"},
        {"preset keys 1 and 128", {{"presets", QJsonArray{QJsonObject{{"keyNo", 1}}, QJsonObject{{"keyNo", 128}}}}}, ""},
        {"preset key 129", {{"presets", entries(1, 129)}}, "presets key number out of range"},
        {"a bad key after a good one", {{"logos", QJsonArray{QJsonObject{{"keyNo", 2}}, QJsonObject{{"keyNo", 300}}}}},
         "logos key number out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString reason;
        EXPECT_EQ(EngineerDocLoad::validateDescription(c.description, &reason), !*c.reason);
        EXPECT_EQ(reason, QString::fromLatin1(c.reason));
    }
    // Every list is checked, whatever the lists before it hold.
    QJsonObject sound;
    for (const char* key : {"slots", "inputs", "outputs", "screens", "auxScreens", "bkgs", "logos", "presets"})
        sound.insert(QLatin1String(key), entries(1, 1));
    ASSERT_TRUE(EngineerDocLoad::validateDescription(sound));
    for (const char* key : {"slots", "inputs", "outputs", "screens", "auxScreens", "bkgs", "logos", "presets"}) {
        SCOPED_TRACE(key);
        QJsonObject bad = sound;
        bad.insert(QLatin1String(key), entries(1, 256));
        QString reason;
        EXPECT_FALSE(EngineerDocLoad::validateDescription(bad, &reason));
        EXPECT_EQ(reason, QStringLiteral("%1 key number out of range").arg(QLatin1String(key)));
    }
}

class DocLoadRoomTest : public DemoDeviceFixture
{
protected:
    QString project(const QList<ZipEntry>& extra)
    {
        QList<ZipEntry> list{{kIP + ".json", QJsonDocument(m_device->serailize()).toJson()}};
        list << extra;
        const QString path = m_out.filePath("room.korvopro");
        QFile::remove(path);
        EXPECT_TRUE(writeZip(path, list));
        EXPECT_TRUE(sealZip(path));
        return path;
    }

    // The checks up to the room test with this much free space: the code, and the bytes
    // the import said it needs.
    int check(const QString& path, quint64 free, quint64* needed = nullptr)
    {
        EngineerDocLoad load;
        load.setDeviceIP(kIP);
        load.setFilePath(path);
        EngineerDocLoad::DiskSteps steps;
        steps.freeBytes = [free](const QString&) { return free; };
        load.setDiskSteps(steps);
        const bool passed = load.checkDocIsvalid() && load.checkUnpackRoom();
        EXPECT_EQ(passed, load.errorCode() == 0);
        if (needed)
            *needed = load.neededBytes();
        return load.errorCode();
    }

};

TEST_F(DocLoadRoomTest, anImportNeedsRoomForWhatItUnpacksAndNoMore)
{
    const QByteArray small = png(QSize(8, 8));
    const QByteArray large = png(QSize(300, 200));
    const QByteArray preset(5000, 'p');
    const QString path = project({{"BKG/BKG_0.png", small}, {"LOGO/LOGO_0.png", large}, {"Preset/1.NPst", preset}});
    const quint64 description = quint64(QJsonDocument(m_device->serailize()).toJson().size());

    // Offline everything is unpacked.
    m_device->setDeviceOnlineFlag(false);
    quint64 offline = 0;
    ASSERT_EQ(check(path, ~0ull, &offline), 0);
    EXPECT_EQ(offline, description + quint64(small.size() + large.size() + preset.size()));
    EXPECT_EQ(check(path, offline), 0) << "exactly the room needed";
    EXPECT_EQ(check(path, offline - 1), EngineerDocLoad::NoDiskSpace);

    // Online the description and the largest picture.
    readOnline();
    quint64 online = 0;
    ASSERT_EQ(check(path, ~0ull, &online), 0);
    EXPECT_EQ(online, description + quint64(large.size()));
    EXPECT_EQ(check(path, online), 0);
    EXPECT_EQ(check(path, online - 1), EngineerDocLoad::NoDiskSpace);
}

// The description is read on a worker while the device may leave the list: the checks
// after it refuse the project with the device missing.
TEST_F(DocLoadRoomTest, aDeviceGoneWhileTheDescriptionIsReadFailsTheChecks)
{
    m_device->setDeviceOnlineFlag(false);
    EngineerDocLoad load;
    load.setDeviceIP(kIP);
    load.setFilePath(project({}));
    ASSERT_TRUE(load.checkDocIsvalid() && load.checkUnpackRoom() && load.extractDescription());
    const auto device = m_device;
    Model::DeviceList::instance()->remove(device);
    EXPECT_FALSE(load.checkDescription());
    EXPECT_EQ(load.errorCode(), EngineerDocLoad::DeviceMissing);
    Model::DeviceList::instance()->append(device);
}

// A picture one pixel high or wide is a picture: its material on an online device
// takes it like any other.
TEST_F(DocLoadRoomTest, aOnePixelThinPictureOfItsMaterialsSizePassesTheOnlineChecks)
{
    readOnline();
    ASSERT_FALSE(m_device->getBKGs().empty());
    Model::Materail* material = m_device->getBKGs().front().data();
    ASSERT_TRUE(material);
    for (const QSize size : {QSize(300, 1), QSize(1, 300), QSize(1, 1)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        material->setSize(size);
        const QString path = project({{QStringLiteral("BKG/BKG_%1.png").arg(material->getKeyNo()), png(size)}});
        EngineerDocLoad load;
        load.setDeviceIP(kIP);
        load.setFilePath(path);
        EXPECT_TRUE(load.checkDocIsvalid() && load.checkInputAndOutputvalid());
        EXPECT_EQ(load.errorCode(), 0);
    }
}

// A picture of the project that cannot be unpacked (here the scratch folder holds a file
// where the picture's folder goes) stops the online apply there: no later picture and
// none of the project's configuration reaches the device, and the code says why.
TEST_F(DocLoadRoomTest, aPictureThatCannotBeUnpackedStopsTheOnlineApplyThere)
{
    readOnline();
    ASSERT_FALSE(m_device->getBKGs().empty());
    ASSERT_FALSE(m_device->getLogos().empty());
    Model::Materail* bkg = m_device->getBKGs().front().data();
    Model::Materail* logo = m_device->getLogos().front().data();
    ASSERT_TRUE(bkg && logo);
    const QString path = project({{QStringLiteral("BKG/BKG_%1.png").arg(bkg->getKeyNo()), png(bkg->size())},
                                  {QStringLiteral("LOGO/LOGO_%1.png").arg(logo->getKeyNo()), png(logo->size())}});
    EngineerDocLoad load;
    load.setDeviceIP(kIP);
    load.setFilePath(path);
    ASSERT_TRUE(load.checkDocIsvalid() && load.checkInputAndOutputvalid());
    QFile blocker(EngineerDocLoad::scratchFolder() + QStringLiteral("/BKG"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QMutex mutex;
    QStringList sent;
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
        QMutexLocker lock(&mutex);
        sent << control::apiName(records.front().api) + ' ' + records.front().modelClass;
        return true;
    });
    load.start();
    ASSERT_TRUE(load.wait(60000));
    control::CallRecorder::instance()->resetHandler();
    EXPECT_EQ(load.errorCode(), EngineerDocLoad::ExtractFailed);
    EXPECT_FALSE(sent.contains("Create Model::Materail")) << sent.join(',').toStdString();
    EXPECT_FALSE(sent.contains("Create Model::Screen")) << sent.join(',').toStdString();
}

} // namespace
