// The device description: round trip, rebuilt references, the folder layout and
// damaged files.

#include <messagecapture.h>
#include <modelfixture.h>

#include <model/devicelist.h>
#include <model/serailizer.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Model::testing::ModelFixture;

class Serializer : public ModelFixture
{
};

// Qt keeps the members of a JSON object sorted by key, so two devices with equal descriptions give
// equal bytes. That makes one comparison cover the whole description, but nothing a device holds
// outside it.
QByteArray bytesOf(const Device& device)
{
    return QJsonDocument(device.serailize()).toJson(QJsonDocument::Compact);
}

// References are written as keys, so equal bytes do not prove that they were resolved. The test
// therefore also compares pointers, each with the object found in the copy: a reference that led
// back into the original would fail.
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
    // A preset's screen that holds a background and a logo.
    const auto preset = original->findPreset(1);
    // This is a copy of the preset's elements. The edits reach the preset with the initPreset
    // call, and pointer and key are set together so that the element names the same material both
    // ways.
    auto elements = preset->getScreenElements();
    elements.front().m_bkg = Strell::strong_refrence<Materail>(original->findBKG(0));
    elements.front().m_bkgKey = 0;
    elements.front().m_logo = Strell::strong_refrence<Materail>(original->findLogo(0));
    elements.front().m_logoKey = 0;
    preset->initPreset(elements);
    // A 4K layer that shows no input.
    const auto passive = original->findScreen(1)->getPVWLayers().front();
    // The demo does have an input with key 0. Reading must not turn the 0 of a passive source into
    // a reference to it, which the null check near the end of the test looks for.
    passive->setLayerSource(Layer::PassiveSource, 0);
    passive->setCapacity(K4);
    // A screen the device reports without a grid; a screen and an AUX screen of their own
    // keys and names.
    original->findScreen(1)->setGrid(0, 0);
    ASSERT_TRUE(original->addScreen(true, 5, QStringLiteral("Stage")));
    ASSERT_TRUE(original->addAuxScreen(true, 3, QStringLiteral("Stage AUX")));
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
    // The two flags were set to opposite values above, so these lines name the mix-up directly if
    // one is read into the other.
    EXPECT_TRUE(screen->isPGMFrozen());
    EXPECT_FALSE(screen->isFrozen());
    const auto window = copy->getMVR1()->getItems().at(2);
    EXPECT_EQ(window->getSourceScreen(), screen);
    EXPECT_EQ(window->getName(), QStringLiteral("Screen 1-PGM"));
    const auto auxPgm = copy->findAuxScreen(0)->getPGMLayers().front();
    EXPECT_EQ(auxPgm->getSourceScreen(), screen);
    const PresetScreenElement presetScreen = copy->findPreset(1)->getScreenElements().front();
    EXPECT_EQ(presetScreen.m_layers.size(), 2u);
    EXPECT_EQ(presetScreen.m_bkg.data(), copy->findBKG(0).data());
    EXPECT_EQ(presetScreen.m_logo.data(), copy->findLogo(0).data());
    const auto copiedPassive = copy->findScreen(1)->getPVWLayers().front();
    EXPECT_EQ(copiedPassive->getCapacity(), K4);
    EXPECT_EQ(copiedPassive->getLayerSourceRefrence().data(), nullptr);
    // The stored connector entry must lead to the slot object of the copy itself, which requires
    // the slots to be known when the input's connectors are resolved.
    EXPECT_EQ(copy->findInput(0).data()->getSlotConnectors().front().first, copy->getSlot(0));
}

// The merge of a freshly read device: what the pages hold stays valid where the fresh
// device names the same keys, and takes the fresh data; the rest is replaced; the
// device's state travels with it.
TEST_F(Serializer, assignmentKeepsTheObjectsWhoseKeysMatchAndCarriesTheState)
{
    // Two demos built apart have equal keys but no object in common. After the assignment a
    // pointer comparison therefore tells whether an object of the target was kept or one of the
    // source was taken over.
    const auto target = Model::testing::makeDemoDevice();
    const auto source = Model::testing::makeDemoDevice();
    // These handles are taken before the merge and stand for what a page holds on to. The shared
    // pointers keep their objects alive, so a later comparison never meets an address used again
    // for a new object.
    const auto screen = target->findScreen(0);
    const auto layer = screen->getLayers().front();
    const auto gone = target->findScreen(1);
    const weak_RInput input = target->findInput(0);
    const weak_ROutput output = target->findOutput(0);
    const auto slot = target->getSlot(0);
    const auto connector = slot->getConnectors().front();
    const auto otherCard = target->getSlots().last();
    const auto preset = target->findPreset(1);
    const auto aux = target->findAuxScreen(0);
    ASSERT_TRUE(screen && layer && gone && input && output && connector && preset && aux);

    // The edits reach different depths: the device, a screen, a layer inside it and an input get
    // new names, one screen disappears, and the last slot gets another card.
    source->setName(QStringLiteral("Renamed"));
    source->findScreen(0)->setName(QStringLiteral("Wall"));
    source->findScreen(0)->findLayerByUniqueNo(layer->getUniqueNo())->setName(QStringLiteral("Moved"));
    source->removeScreen(source->findScreen(1));
    source->findInput(0).data()->setName(QStringLiteral("Camera"));
    source->getSlots().last()->setModelId(0x7777);
    // These four values are compared one by one at the end through their getters, apart from the
    // comparison of the descriptions.
    source->setDeviceOnlineFlag(true);
    source->setDeivceTotalProgress(100);
    source->setSyncDataSuccess(true);
    source->setDeviceStatus(1);

    // The assignment below replaces the content of the device and not the pointer, so whoever
    // holds the target sees the merged data without fetching it again.
    Device* identity = target.get();
    *target = *source;
    EXPECT_EQ(target.get(), identity);
    EXPECT_EQ(target->getName(), QStringLiteral("Renamed"));
    // Equal bytes show that nothing of the target's old data is left in the description, including
    // the screen that the source no longer has.
    EXPECT_EQ(bytesOf(*target), bytesOf(*source));

    EXPECT_EQ(target->findScreen(0), screen);
    EXPECT_EQ(screen->getName(), QStringLiteral("Wall"));
    // A kept screen must still belong to the target. If a parent were copied along with the data,
    // it would name the source, which may be gone while the pages still use the screen.
    EXPECT_EQ(screen->getParent(), target);
    EXPECT_EQ(screen->findLayerByUniqueNo(layer->getUniqueNo()), layer);
    EXPECT_EQ(layer->getName(), QStringLiteral("Moved"));
    EXPECT_EQ(layer->getParent(), screen);
    // The test still holds the removed screen in a shared pointer, so the object lives on; what
    // counts is that the device no longer finds it.
    EXPECT_FALSE(target->findScreen(1));
    EXPECT_EQ(input.data(), target->findInput(0).data());
    EXPECT_EQ(input.data()->getName(), QStringLiteral("Camera"));
    EXPECT_EQ(output.data(), target->findOutput(0).data());
    EXPECT_EQ(target->getSlot(0), slot);
    EXPECT_EQ(slot->getConnectors().front(), connector);
    // The pair was filled again from the source, yet it must name the connector the target kept. A
    // pair copied as it stands would point into the source's slots.
    EXPECT_EQ(input.data()->getSlotConnectors().front().second, connector);
    EXPECT_EQ(target->findPreset(1), preset);
    EXPECT_EQ(target->findAuxScreen(0), aux);
    // A slot that holds another card is another slot.
    EXPECT_NE(target->getSlots().last(), otherCard);
    EXPECT_EQ(target->getSlots().last()->getModelId(), 0x7777);

    EXPECT_TRUE(target->getDeviceOnlineFlag());
    EXPECT_EQ(target->getDeviceStatus(), 1);
    EXPECT_EQ(target->getDeivceTotalProgress(), 100);
    EXPECT_TRUE(target->isSyncDataSuccess());
}

TEST_F(Serializer, savesOneFolderPerDeviceAndDropsRemovedDescriptions)
{
    QTemporaryDir root;
    const auto first = Model::testing::makeDemoDevice();
    const auto second = Model::testing::makeDemoDevice();
    // Both demos start with the same address, and the address names the folder and the file.
    // Without a second one the two devices would share one description.
    second->setIPAddress(QStringLiteral("192.168.0.11"));
    DeviceList::instance()->append(first);
    DeviceList::instance()->append(second);
    ASSERT_TRUE(Serailizer(root.path()).serailize());
    const QString firstFile = root.filePath(QStringLiteral("192.168.0.10/192.168.0.10.json"));
    const QString secondFile = root.filePath(QStringLiteral("192.168.0.11/192.168.0.11.json"));
    ASSERT_TRUE(QFile::exists(firstFile));
    ASSERT_TRUE(QFile::exists(secondFile));
    // The extra folder stands for content other than the description. The save after the removal
    // has to delete the JSON file and leave this folder, and with it the device's folder, in
    // place.
    QDir(root.filePath(QStringLiteral("192.168.0.11"))).mkdir(QStringLiteral("BKG"));

    DeviceList::instance()->remove(second);
    ASSERT_TRUE(Serailizer(root.path()).serailize());
    EXPECT_FALSE(QFile::exists(secondFile));
    EXPECT_TRUE(QDir(root.filePath(QStringLiteral("192.168.0.11/BKG"))).exists());

    // With the list emptied, whatever is found after loading came from the disk and not from the
    // devices appended above.
    DeviceList::instance()->clear();
    QString err;
    ASSERT_TRUE(Serailizer(root.path()).unserailize(err)) << err.toStdString();
    ASSERT_EQ(DeviceList::instance()->count(), 1);
    const auto loaded = DeviceList::instance()->findDevice(QStringLiteral("192.168.0.10"));
    ASSERT_TRUE(loaded);
    // A loaded device starts offline with status 0: a stored description tells nothing about a
    // present connection.
    EXPECT_FALSE(loaded->getDeviceOnlineFlag());
    EXPECT_EQ(loaded->getDeviceStatus(), 0);
    EXPECT_EQ(bytesOf(*loaded), bytesOf(*first));
}

// An IP address becomes a folder and file name: one that could leave the root is not
// written at all, and the other devices are still saved.
TEST_F(Serializer, unusableAddressesAreNotWritten)
{
    // The root is a folder inside the temporary one, so an address that climbs a level would leave
    // a visible entry beside it. Listing both levels, hidden entries included, catches a stray
    // file in either place.
    QTemporaryDir base;
    const QString root = base.filePath(QStringLiteral("root"));
    const QStringList unusable{QStringLiteral("../escaped"), QStringLiteral(".."), QStringLiteral("."),
                               QStringLiteral("a/b"), QStringLiteral("a\\b"), QString()};
    for (const QString& ip : unusable) {
        const auto device = Model::testing::makeDemoDevice();
        device->setIPAddress(ip);
        DeviceList::instance()->append(device);
    }
    // The usable device comes last, so the save has to get past the six refused addresses to write
    // it. The save as a whole still reports success, and it creates the root, which did not exist
    // before.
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
    // The text ends where the value should begin, so parsing itself fails. Loading then returns
    // false and names the file, while the intact device is in the list all the same.
    broken.write("{\"name\": ");
    broken.close();

    DeviceList::instance()->clear();
    QString err;
    EXPECT_FALSE(Serailizer(root.path()).unserailize(err));
    EXPECT_TRUE(err.contains(QStringLiteral("read device infomation [")));
    EXPECT_TRUE(err.contains(QStringLiteral("10.0.0.9.json")));
    EXPECT_EQ(DeviceList::instance()->count(), 1);

    QString none;
    // A root that does not exist means there is nothing to load: the result is true and no error
    // text is set, unlike a file that is there and cannot be read.
    EXPECT_TRUE(Serailizer(root.filePath(QStringLiteral("missing"))).unserailize(none));
    EXPECT_TRUE(none.isEmpty());
}

// Replaces the value at a path of object members and list indexes ("slots", "0", "pos").
void setAt(QJsonValue& node, QStringList path, const QJsonValue& value)
{
    if (path.isEmpty()) {
        node = value;
        return;
    }
    const QString step = path.takeFirst();
    bool isIndex = false;
    // The step alone decides between list and object: one that reads as a number is a list index.
    // An object member with a numeric name can therefore not be reached.
    const int index = step.toInt(&isIndex);
    if (isIndex) {
        QJsonArray a = node.toArray();
        ASSERT_LT(index, a.size()) << step.toStdString();
        QJsonValue child = a.at(index);
        setAt(child, path, value);
        a[index] = child;
        node = a;
    } else {
        QJsonObject o = node.toObject();
        // A missing member reads as undefined, and taking that as an object gives an empty one, so
        // missing objects along the path are created. Lists are not extended; an index past the
        // end fails the assertion.
        QJsonValue child = o.value(step);
        setAt(child, path, value);
        o[step] = child;
        node = o;
    }
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the missing folders first, since opening a file does not. Content of an earlier row is
// cut off before the new bytes are written.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Each row damages one thing in a valid description, or supplies a whole file. The refusal has to
// leave five things alone: the device already in the list, the other file's loading, the damaged
// file, the next save, and a device the description is read into directly.
TEST_F(Serializer, hostileDescriptionsAreRefusedAndLeaveModelAndFileAsTheyWere)
{
    const QJsonObject demo = Model::testing::makeDemoDevice()->serailize();
    const QString longText(5000, QLatin1Char('x'));
    QJsonArray manyInputs;
    // The entries repeat one key number as well, but the expected message names their count, so
    // the size of the list has to be refused before its entries are judged.
    for (int i = 0; i < 300; ++i)
        manyInputs.append(QJsonObject{{QStringLiteral("keyNo"), 0}});

    struct Row
    {
        const char* name;
        QStringList path; // into the demo description; empty: `bytes` is the whole file
        QJsonValue value;
        QByteArray bytes;
        const char* logged; // fragment of the refusal line
    };
    const auto at = [](const char* path) { return QString::fromLatin1(path).split(QLatin1Char('/')); };
    // Taken from the demo and not written as a number: the count is the first index past the list,
    // so the row stays on the edge when the demo changes.
    const int auxLayers = demo[QStringLiteral("auxScreens")][0][QStringLiteral("layers")].toArray().count();
    // The paths are written with slashes, while the expected text uses the reader's notation,
    // "slots[0].pos". Position 300 cut down to a byte is 300 - 256 = 44, the very slot one row's
    // VPU list names, so narrowing before the range check would make that file look consistent.
    const Row rows[] = {
        {"slot position above a byte", at("slots/0/pos"), 300, {}, "slots[0].pos: 300 is out of range"},
        {"negative slot position", at("slots/0/pos"), -1, {}, "slots[0].pos: -1 is out of range"},
        {"slot position as text", at("slots/0/pos"), QStringLiteral("0"), {}, "expected a whole number"},
        {"second slot at one position", at("slots/1/pos"), 0, {}, "a second slot at position 0"},
        {"empty connector reference", at("inputs/0/connectors"), QJsonArray{QJsonArray()}, {}, "inputs[0].connectors[0]: 0 entries, 2 expected"},
        {"VPU in no slot", at("slots/0/vpus"), QJsonArray{44}, {}, "no slot at position 44"},
        {"issue file: slot 300 with VPU 44", {}, {}, R"({"slots":[{"pos":300,"type":2,"vpus":[44]}]})", "slots[0].pos"},
        {"issue file: slot -1", {}, {}, R"({"slots":[{"pos":-1,"type":2,"vpus":[44]}]})", "slots[0].pos"},
        {"fractional key number", at("inputs/0/keyNo"), 1.5, {}, "inputs[0].keyNo: 1.5 is not a whole number"},
        {"huge number", at("outputs/0/index"), 1e300, {}, "outputs[0].index"},
        {"too many inputs", at("inputs"), manyInputs, {}, "inputs: 300 entries"},
        {"slot type out of its enumeration", at("slots/0/type"), 99, {}, "slots[0].type"},
        {"layer type out of its enumeration", at("screens/0/layers/0/type"), 7, {}, "screens[0].layers[0].type"},
        {"preset type out of its enumeration", at("presets/0/type"), 2, {}, "presets[0].type"},
        {"capacity that is no mode", at("screens/0/layers/0/capacity"), 9, {}, "not a capacity mode"},
        {"negative frame size", at("screens/0/frame"), QJsonArray{-5, 1080}, {}, "screens[0].frame[0]"},
        {"timing of the wrong length", at("inputs/0/timing"), QJsonArray{1, 2, 3}, {}, "3 entries, 18 expected"},
        {"rectangle far outside", at("screens/0/rect"), QJsonArray{0, 0, 1e9, 10}, {}, "screens[0].rect[2]"},
        {"grid of negative rows", at("screens/0/grid"), QJsonArray{-1, 2}, {}, "is not a grid"},
        {"grid of too many columns", at("screens/0/grid"), QJsonArray{2, 257}, {}, "is not a grid"},
        {"grid of negative columns", at("screens/0/grid"), QJsonArray{2, -1}, {}, "is not a grid"},
        {"grid of too many rows", at("screens/0/grid"), QJsonArray{257, 2}, {}, "is not a grid"},
        {"PVW layer that does not exist", at("screens/0/pvw/0"), 987654, {}, "no layer with unique number 987654"},
        {"AUX PVW index out of the list", at("auxScreens/0/pvw"), QJsonArray{12}, {}, "auxScreens[0].pvw[0]"},
        {"AUX PGM index one past the list", at("auxScreens/0/pgm"), QJsonArray{auxLayers}, {}, "auxScreens[0].pgm[0]"},
        {"name too long", at("name"), longText, {}, "name: text of 5000 characters"},
        {"name as a number", at("inputs/0/name"), 12, {}, "inputs[0].name: expected a text"},
        {"colour that is no colour", at("screens/0/layers/0/defaultColor"), QStringLiteral("notacolour"), {}, "is not a colour"},
        {"flag as a number", at("swapPgmPvw"), 1, {}, "swapPgmPvw: expected true or false"},
        {"list where an object belongs", at("genlock"), QJsonArray{1}, {}, "expected an object"},
        {"LED colour out of range", at("screens/0/ecCommandItem/ledColor"), 42, {}, "ledColor"},
        {"third multiviewer", at("mvrs"), QJsonArray{QJsonObject(), QJsonObject(), QJsonObject()}, {}, "mvrs: 3 entries"},
        {"truncated file", {}, {}, QJsonDocument(demo).toJson(QJsonDocument::Compact).left(200), "read device infomation"},
        {"not JSON", {}, {}, QByteArray("\x89PNG\r\n\x1a\n garbage", 17), "read device infomation"},
        {"list at the top", {}, {}, "[1,2,3]", "not a device description"},
    };

    QTemporaryDir root;
    const auto good = Model::testing::makeDemoDevice();
    good->setIPAddress(QStringLiteral("192.168.0.20"));
    const QString goodFile = root.filePath(QStringLiteral("192.168.0.20/192.168.0.20.json"));
    // Written straight to the disk and not through a save, so that the good file does not depend
    // on the device list.
    writeFile(goodFile, QJsonDocument(good->serailize()).toJson(QJsonDocument::Compact));
    const QString badFile = root.filePath(QStringLiteral("10.0.0.9/10.0.0.9.json"));
    const auto existing = Model::testing::makeDemoDevice();
    const QByteArray existingBytes = bytesOf(*existing);
    // This device is in no list and serves all rows, so a trace left by one refused description
    // shows in the comparison of that row or of a later one.
    const auto target = Model::testing::makeDemoDevice();
    const QByteArray targetBytes = bytesOf(*target);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray bytes = row.bytes;
        if (!row.path.isEmpty()) {
            QJsonValue description = demo;
            setAt(description, row.path, row.value);
            QJsonObject object = description.toObject();
            // The address is set to match the folder of the damaged file, so the planted value
            // stays the one thing wrong with the description.
            object[QStringLiteral("ip")] = QStringLiteral("10.0.0.9");
            bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
        }
        writeFile(badFile, bytes);

        // The device list already holds a device; loading adds only the good file's.
        DeviceList::instance()->clear();
        DeviceList::instance()->append(existing);
        Model::testing::MessageCapture log;
        QString err;
        EXPECT_FALSE(Serailizer(root.path()).unserailize(err));
        EXPECT_TRUE(err.contains(QStringLiteral("read device infomation [") + badFile)) << err.toStdString();
        // Exactly one warning may name the file as refused. The detail is accepted in either
        // place: once in the log, or in the error text handed back.
        EXPECT_EQ(log.countContaining(QtWarningMsg, badFile + QStringLiteral(" refused")), 1);
        EXPECT_TRUE(log.countContaining(QtWarningMsg, QString::fromUtf8(row.logged)) == 1 ||
                    err.contains(QString::fromUtf8(row.logged)))
            << err.toStdString();
        // The two are the device that was there before and the one from the good file. A count
        // that is wrong ends the test here, because the lookups and the save below build on it.
        ASSERT_EQ(DeviceList::instance()->count(), 2);
        EXPECT_FALSE(DeviceList::instance()->findDevice(QStringLiteral("10.0.0.9")));
        EXPECT_TRUE(DeviceList::instance()->findDevice(QStringLiteral("192.168.0.20")));
        EXPECT_EQ(bytesOf(*existing), existingBytes);
        EXPECT_EQ(readAll(badFile), bytes);

        // The next save keeps the refused file; the devices of the list are written.
        DeviceList::instance()->remove(existing);
        ASSERT_TRUE(Serailizer(root.path()).serailize());
        EXPECT_EQ(readAll(badFile), bytes);

        // Read into an existing device, the description leaves it as it was.
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        // Text that does not parse and a list at the top give no object, so those rows end with
        // the file checks.
        if (document.isObject()) {
            QString reason;
            EXPECT_FALSE(target->readDescription(document.object(), &reason));
            EXPECT_FALSE(reason.isEmpty());
            // This call returns no result, so the unchanged bytes are the evidence that it refuses
            // the description as a whole, with nothing read before the damaged value left behind.
            target->unserailize(document.object());
            EXPECT_EQ(bytesOf(*target), targetBytes);
        }
    }
}

// A connector pair with a missing half names nothing on the device: it is left out of
// the description, and the full pairs around it are written as before.
TEST_F(Serializer, connectorPairsWithAMissingHalfAreNotWritten)
{
    const auto device = Model::testing::makeDemoDevice();
    Input* input = device->findInput(0).data();
    ASSERT_TRUE(input);
    const auto slot = device->getSlot(0);
    ASSERT_TRUE(slot && !slot->getConnectors().isEmpty());
    // Serializes anew at each call, so the two uses compare the written connectors before and
    // after the incomplete pairs are added.
    const auto connectorsOf = [&] {
        const QJsonObject description = device->serailize();
        return description[QStringLiteral("inputs")][0][QStringLiteral("connectors")];
    };
    const QJsonValue before = connectorsOf();
    // With an empty list to start from, a writer that dropped the full pairs too would go
    // unnoticed.
    ASSERT_FALSE(before.toArray().isEmpty());
    // Each half is left out once, since a check of just the slot or just the connector would let
    // the other pair through.
    input->addConnector(slot, nullptr);
    input->addConnector(nullptr, slot->getConnectors().front());
    EXPECT_EQ(connectorsOf(), before);
}

// A description written before a value existed leaves it out: reading it gives the value
// a new object has, not false or zero.
TEST_F(Serializer, valuesMissingFromAnOlderDescriptionTakeTheirDefaults)
{
    const QJsonObject demo = Model::testing::makeDemoDevice()->serailize();
    const auto at = [](const char* path) { return QString::fromLatin1(path).split(QLatin1Char('/')); };
    const struct
    {
        const char* name;
        QStringList path;
        QJsonValue written; // a value other than the default, so reading it shows
        // Tells whether a device holds the default. It must give false for the written value as
        // well, or a row could not tell a value that was read from one that was ignored.
        std::function<bool(const Device&)> hasDefault;
    } rows[] = {
        {"layer key pad update", at("screens/0/layers/0/updateKeyPad"), false,
         [](const Device& d) { return d.findScreen(0)->getLayers().front()->getUpdateKeyPadEnable(); }},
        {"layer saturation", at("screens/0/layers/0/colorSaturation"), 7,
         [](const Device& d) { return d.findScreen(0)->getLayers().front()->getColorSaturation() == 50; }},
        {"screen refresh rate", at("screens/0/refreshRate"), 30,
         [](const Device& d) { return d.findScreen(0)->getRefreshRate() == 60.0f; }},
        {"screen frame", at("screens/0/frame"), QJsonArray{1280, 720},
         [](const Device& d) { return d.findScreen(0)->getFrameRate() == QSize(); }},
        {"screen colour", at("screens/0/color"), QJsonObject{{QStringLiteral("tone"), 9}},
         [](const Device& d) {
             const ColorProperty& c = d.findScreen(0)->getColorProperty();
             return c.getTone() == 0 && c.getSaturation() == 50 && c.getGamma() == 1.0;
         }},
        {"screen grid", at("screens/0/grid"), QJsonArray{2, 3},
         [](const Device& d) { return d.findScreen(0)->getGrid() == qMakePair(1, 1); }},
        {"output order", at("outputs/0/order"), QJsonArray{2, 3},
         [](const Device& d) { return d.getOutputs().front()->getOrder() == qMakePair(-1, -1); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The written value comes first and proves that the member is read at all. For saturation,
        // 7 must not look like the default, while the second pass without a value must give 50.
        for (const bool missing : {false, true}) {
            QJsonValue description = demo;
            // In the second pass the member is set to JSON null, which the reader has to take as
            // no value given, not as false or zero.
            setAt(description, row.path, missing ? QJsonValue() : row.written);
            Device copy;
            QString reason;
            ASSERT_TRUE(copy.readDescription(description.toObject(), &reason)) << reason.toStdString();
            EXPECT_EQ(row.hasDefault(copy), missing) << (missing ? "left out" : "written");
        }
    }
}

// A real is taken up to the bounds a float holds, at either end, and refused beyond them.
TEST_F(Serializer, realsAreTakenUpToTheFloatBoundsAndRefusedBeyond)
{
    const QJsonObject demo = Model::testing::makeDemoDevice()->serailize();
    // The rows place the limit between 3.0e38 and 3.1e38 on both sides of zero. The largest float
    // is about 3.4e38, so what is accepted still fits a float.
    const struct
    {
        double zoom;
        bool taken;
    } rows[] = {{-3.0e38, true}, {3.0e38, true}, {-3.1e38, false}, {3.1e38, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.zoom);
        QJsonValue description = demo;
        setAt(description, QStringLiteral("screens/0/layers/0/zoom").split(QLatin1Char('/')), row.zoom);
        Device copy;
        QString reason;
        const bool taken = copy.readDescription(description.toObject(), &reason);
        EXPECT_EQ(taken, row.taken) << reason.toStdString();
        if (taken) {
            // Compared as a double without tolerance: 3.0e38 has no exact float form, so a value
            // that had passed through a float would come back slightly different.
            EXPECT_EQ(copy.findScreen(0)->getLayers().front()->getZoom(), row.zoom);
        } else {
            EXPECT_TRUE(reason.contains(QStringLiteral("screens[0].layers[0].zoom: "))) << reason.toStdString();
        }
    }
}

} // namespace
