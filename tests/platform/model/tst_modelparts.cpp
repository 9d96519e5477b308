// Material pictures in the picture store, AUX layer sources, and slot labels of a device
// model.
#include <modelfixture.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSignalSpy>

#include <model/auxlayer.h>
#include <model/device.h>
#include <model/deviceconfig.h>
#include <model/deviceconfigmanager.h>
#include <model/input.h>
#include <model/materail.h>
#include <model/screen.h>
#include <model/slotlabel.h>

using namespace Model;

namespace {

// Two calls with one colour give equal images, so a test can build a picture again where it needs
// the same key instead of keeping the first one.
QImage picture(const QColor& colour)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Encodes in memory with the writer's default settings. The tests hash these bytes to get the
// expected key, so this has to stay the encoding the store uses, or keys and file contents no
// longer match.
QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "PNG").write(image);
    return bytes;
}

// A file that cannot be opened gives the same empty result as an empty file, so a comparison with
// non-empty bytes fails for both.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT leaves just this helper: the failure is recorded, but the calling test goes on
// with the file as it is.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class MaterialPictures : public Model::testing::ModelFixture
{
};

TEST_F(MaterialPictures, aPictureIsStoredOnceUnderTheShaOfItsPng)
{
    const QImage image = picture(Qt::red);
    const QByteArray png = pngOf(image);
    const QString key = QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Sha1).toHex());
    ASSERT_EQ(key.size(), 40);
    EXPECT_EQ(Materail::storeFolder(), Model::testing::ModelFixture::homeFolder() + "/.images");
    const QString path = Materail::storeFolder() + '/' + key;
    // A file left under this key goes first. With content in it, it would be taken as the picture,
    // and the first call below would not have to write.
    QFile::remove(path);

    EXPECT_EQ(Materail::storePicture(image), key);
    EXPECT_EQ(readAll(path), png);

    // A file of that name with content is taken as the picture and not written again.
    writeAll(path, "kept");
    EXPECT_EQ(Materail::storePicture(image), key);
    EXPECT_EQ(readAll(path), QByteArray("kept"));

    // An empty file of that name counts as missing: the picture is written again.
    writeAll(path, QByteArray());
    EXPECT_EQ(Materail::storePicture(image), key);
    EXPECT_EQ(readAll(path), png);

    EXPECT_EQ(Materail::storePicture(QImage()), QString::fromLatin1(Materail::kInvalidPicture));

    // A picture that cannot be written is not given a key: here a folder holds its name.
    const QImage other = picture(Qt::yellow);
    const QString otherKey =
        QString::fromLatin1(QCryptographicHash::hash(pngOf(other), QCryptographicHash::Sha1).toHex());
    ASSERT_TRUE(QDir(Materail::storeFolder()).mkpath(otherKey));
    EXPECT_EQ(Materail::storePicture(other), QString::fromLatin1(Materail::kInvalidPicture));
}

TEST_F(MaterialPictures, theKeysFollowThePicturesAndOnlyAChangeIsAnnounced)
{
    Materail material;
    QSignalSpy changed(&material, &Materail::signal_ModelChanged);
    // The flag is raised before the pictures are set, so that finding it false afterwards shows
    // that setting them took it down.
    material.setImageHandleFlag(true);

    material.setThumb(picture(Qt::blue));
    material.setImage(picture(Qt::green));
    EXPECT_EQ(material.thumbKey(), Materail::storePicture(picture(Qt::blue)));
    EXPECT_EQ(material.imageKey(), Materail::storePicture(picture(Qt::green)));
    EXPECT_FALSE(material.getImageHandleFlag());
    EXPECT_EQ(changed.count(), 2);

    // Both calls hand over what the material already holds: the blue picture leads to the same
    // key, and the image key is its own. The count stays at 2.
    material.setThumb(picture(Qt::blue));
    material.setImageKey(material.imageKey());
    EXPECT_EQ(changed.count(), 2);

    // A null image replaces the green picture's key by the invalid one. That is a change of key,
    // so the count goes from 2 to 3.
    material.setImage(QImage());
    EXPECT_EQ(material.imageKey(), QString::fromLatin1(Materail::kInvalidPicture));
    EXPECT_EQ(changed.count(), 3);
}

class AuxLayerSources : public Model::testing::ModelFixture
{
};

TEST_F(AuxLayerSources, aLayerIsSoundOnlyWithAWindowAKeyAndALiveSourceOfItsKind)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->getScreens().front();
    const weak_RInput input = device->findInput(0);
    ASSERT_TRUE(input.data());

    AuxLayer layer;
    layer.setKeyNo(3);
    layer.setWindowRect(QRect(0, 0, 64, 32));
    EXPECT_FALSE(layer.checkData()); // no source yet

    QSignalSpy sourceChanged(&layer, &AuxLayer::signal_layerSourceChanged);
    layer.setLayerSourceRefrence(input);
    EXPECT_TRUE(layer.checkData());
    EXPECT_EQ(layer.getSourceId(), input.data()->getKeyNo());
    EXPECT_FALSE(layer.getSourceScreen());

    // Whether the demo screen has each bus is read at run time. A bus source without a bus still
    // records its type and the screen's key number, but yields no source screen and fails the
    // check.
    const struct
    {
        AuxLayer::SourceType type;
        bool hasBus;
    } buses[] = {{AuxLayer::ScreenPGMSource, screen->weakPGM().data() != nullptr},
                 {AuxLayer::ScreenPVWSource, screen->weakPVW().data() != nullptr}};
    for (const auto& bus : buses) {
        layer.setLayerSourceRefrence(screen, bus.type);
        EXPECT_EQ(layer.getSourceType(), bus.type);
        EXPECT_EQ(layer.getSourceId(), screen->getKeyNo());
        EXPECT_EQ(layer.checkData(), bus.hasBus) << bus.type;
        EXPECT_EQ(layer.getSourceScreen(), bus.hasBus ? screen : nullptr) << bus.type;
    }
    // One signal for the input and one for each of the two bus sources, whether or not the screen
    // has that bus.
    EXPECT_EQ(sourceChanged.count(), 3);

    layer.setLayerSourceRefrence(screen, AuxLayer::ScreenPGMSource);
    // From here one condition is broken at a time while the rest hold. Key number 255 counts as no
    // key and 254 is still accepted; then the key stays at 254 and the empty window alone makes
    // the check fail.
    layer.setKeyNo(255);
    EXPECT_FALSE(layer.checkData());
    layer.setKeyNo(254);
    EXPECT_TRUE(layer.checkData());
    layer.setWindowRect(QRect());
    EXPECT_FALSE(layer.checkData());

    // Clearing keeps only the key number and drops the source.
    layer.setWindowRect(QRect(0, 0, 64, 32));
    layer.clear();
    EXPECT_EQ(layer.getKeyNo(), 254);
    EXPECT_EQ(layer.getSourceId(), 255);
    EXPECT_FALSE(layer.getSourceScreen());
    EXPECT_FALSE(layer.checkData());

    QSignalSpy named(&layer, &AuxLayer::signal_layerNameChanged);
    layer.setName("A");
    layer.setName("A");
    EXPECT_EQ(named.count(), 1);

    // Assigning another layer takes its values and announces them.
    AuxLayer copy;
    QSignalSpy copied(&copy, &AuxLayer::signal_layerSourceChanged);
    layer.setLayerSourceRefrence(input);
    copy = layer;
    EXPECT_EQ(copy.getName(), "A");
    EXPECT_EQ(copy.getKeyNo(), 254);
    EXPECT_EQ(copy.getSourceId(), input.data()->getKeyNo());
    EXPECT_EQ(copied.count(), 1);
}

TEST(SlotLabels, eachRangeNamesItsSlotsAndOthersAreInvalid)
{
    // A range covers start to start + count - 1, and labels count from 1 inside it: slot 6 in the
    // outputs from 4 is 6 - 4 + 1, "Out3". The multiviewer slot lies inside the output range on
    // purpose, so slot 6 has two names, chosen by the flag.
    s_DeviceConfig config;
    config.inputSlotStart = 1;
    config.inputSlotCount = 3;  // 1..3
    config.outputSlotStart = 4;
    config.outputSlotCount = 3; // 4..6
    config.mvrSlotStart = 6;
    config.mvrSlotCount = 1;    // 6
    config.expansionSlotStart = 7;
    config.expansionSlotCount = 2; // 7..8
    const QString invalid = QStringLiteral("invalid slot type.");

    const struct
    {
        int slot;
        bool multiviewer;
        QString label;
    } cases[] = {
        {0, false, invalid},   {1, false, "In1"},  {3, false, "In3"},  {4, false, "Out1"},
        {4, true, "Out1"},     {6, false, "Out3"}, {6, true, "MVR"},   {7, false, "Exp"},
        {8, true, "Exp"},      {9, false, invalid}, {-1, false, invalid},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slotLabel(&config, c.slot, c.multiviewer), c.label) << "slot " << c.slot << " mvr " << c.multiviewer;
    }

    // The multiviewer range only renames output slots.
    config.mvrSlotStart = 7;
    EXPECT_EQ(slotLabel(&config, 7, true), "Exp");
    EXPECT_EQ(slotLabel(nullptr, 1, false), invalid);
}

TEST(SlotLabels, aModelIdIsLookedUpInTheCatalogue)
{
    s_DeviceConfig config;
    config.modelId = 0x7E51;
    config.inputSlotStart = 2;
    config.inputSlotCount = 2;
    DeviceConfigManager::instance()->registerDeviceConfig(config);
    // The cast picks the overload that takes a model id instead of a configuration. Slot 3 in the
    // inputs from 2 is 3 - 2 + 1, "In2"; the next id is not registered here and gives the same
    // answer as a null configuration.
    EXPECT_EQ(slotLabel(quint16(0x7E51), 3, false), "In2");
    EXPECT_EQ(slotLabel(quint16(0x7E52), 3, false), "invalid slot type.");
    EXPECT_TRUE(DeviceConfigManager::instance()->findDeviceConfigByID(0x7E51)->valid);
}
