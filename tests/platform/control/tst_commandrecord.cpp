// The device half's records against the device's own decoder (the emulator's): every
// held type of the parameter maps arrives with its tag and payload, objects by identity,
// pictures as files; oversized records are refused before anything is sent. And what a
// device answers about itself (cards, document) becomes a model device only when it fits.

#include "commandrecord.h"
#include "controlroad.h"
#include "devicecontents.h"
#include "queryanswer.h"

#include <control/calldescription.h>

#include <deviceemu/commandrecord.h>
#include <deviceemu/devicecommands.h>
#include <deviceemu/heldstate.h>

#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/input.h>
#include <model/output.h>
#include <model/mattingparamer.h>
#include <model/presetelement.h>
#include <model/screen.h>
#include <model/screenswitcheffect.h>

#include <QColor>
#include <QImage>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

using namespace control::detail;
namespace Emu = DeviceEmu;

namespace {

// One operation with the map {key: value}, encoded and decoded by the device.
Emu::RecordValue sent(const any& value, CommandEncoder* encoder = nullptr)
{
    // The operation around the value is fixed: an Update of the screen with key 2, holding a
    // single entry with id 38. Between two calls of this helper only the value changes, so a
    // differing result comes from the value's own encoding.
    CommandOperation op;
    op.kind = CommandKind::Update;
    op.modelClass = QStringLiteral("Model::Screen");
    op.objects.push_back({QStringLiteral("Model::Screen"), 2, control::kNoObjectKey});
    op.entries.emplace_back(38, value);
    // A caller passes its own encoder when it has to look into it afterwards, as the picture test
    // does with files(). Otherwise this local one serves, and nothing carries over from one value
    // to the next.
    CommandEncoder own;
    CommandEncoder& e = encoder ? *encoder : own;
    QByteArray bytes;
    QString error;
    // This helper returns a value, and GoogleTest's ASSERT macros work only in functions returning
    // void, so failures are recorded with EXPECT and the code runs on.
    EXPECT_TRUE(e.encode(CommandKind::Update, 41, {op}, bytes, error)) << error.toStdString();
    Emu::CommandRecord record;
    std::string reason;
    EXPECT_TRUE(Emu::decodeRecord(bytes.toStdString(), record, reason)) << reason;
    // Because a failed decode does not stop the helper, the shape is checked before operations[0]
    // and entries[0] are read. With none or several of them the caller gets a default value
    // instead of an access past the end of a vector.
    if (record.operations.size() != 1 || record.operations[0].entries.size() != 1)
        return Emu::RecordValue();
    EXPECT_EQ(record.sequence, 41u);
    EXPECT_EQ(record.operations[0].entries[0].first, 38);
    return record.operations[0].entries[0].second;
}

// A table drives this test: each row gives a value, the tag expected on the device side and a
// check of the payload. A new held type needs just one more row.
TEST(CommandRecordEncoder, everyHeldTypeArrivesWithItsTagAndPayload)
{
    using Tag = Emu::ValueTag;
    // Rows with {} hold an empty std::function: for a null object without fields or an empty value
    // the tag says everything. ASSERT inside one of the lambdas leaves the lambda alone, so the
    // remaining rows still run.
    const struct
    {
        const char* name;
        any value;
        Tag tag;
        std::function<void(const Emu::RecordValue&)> check;
    } cases[] = {
        {"empty", any(), Tag::Empty, {}},
        {"bool", any(true), Tag::Bool, [](const auto& v) { EXPECT_TRUE(v.boolean); }},
        {"int", any(-7), Tag::Integer, [](const auto& v) { EXPECT_EQ(v.integer, -7); }},
        {"unsigned char", any(uchar(200)), Tag::Integer, [](const auto& v) { EXPECT_EQ(v.integer, 200); }},
        {"enumeration", any(Model::ScreenswitchEffect::Fade), Tag::Integer,
         [](const auto& v) { EXPECT_EQ(v.integer, int(Model::ScreenswitchEffect::Fade)); }},
        {"double", any(0.75), Tag::Real, [](const auto& v) { EXPECT_EQ(v.real, 0.75); }},
        {"float", any(1.5f), Tag::Real, [](const auto& v) { EXPECT_EQ(v.real, 1.5); }},
        {"text", any(QStringLiteral("Bühne 1")), Tag::Text, [](const auto& v) { EXPECT_EQ(v.text, "Bühne 1"); }},
        {"bytes", any(QByteArray("\x00\x01\x02", 3)), Tag::Bytes,
         [](const auto& v) { EXPECT_EQ(v.text, std::string("\x00\x01\x02", 3)); }},
        {"rectangle", any(QRect(1, 2, 30, 40)), Tag::Rect,
         [](const auto& v) {
             // A rectangle travels as x, y, width and height. QRect(1, 2, 30, 40) must give 40 in
             // the last place; its bottom edge, which Qt counts as 2 + 40 - 1, would give 41.
             EXPECT_EQ(v.ints[0], 1);
             EXPECT_EQ(v.ints[3], 40);
         }},
        {"size", any(QSize(1920, 1080)), Tag::Size, [](const auto& v) { EXPECT_EQ(v.ints[1], 1080); }},
        {"point", any(QPoint(-5, 6)), Tag::Point, [](const auto& v) { EXPECT_EQ(v.ints[0], -5); }},
        {"real point", any(QPointF(0.5, -0.25)), Tag::PointF, [](const auto& v) { EXPECT_EQ(v.reals[1], -0.25); }},
        {"colour", any(QColor(10, 20, 30, 40)), Tag::Color,
         [](const auto& v) { EXPECT_EQ(quint32(v.ints[0]), QColor(10, 20, 30, 40).rgba()); }},
        {"invalid colour", any(QColor()), Tag::Empty, {}},
        {"rgb", any(s_RGBAll{1, 2, 3, 4}), Tag::Record,
         [](const auto& v) {
             // A structure arrives as a record: text holds the name of its type and items holds
             // its fields in order, so the fourth component of {1, 2, 3, 4} is items[3].
             EXPECT_EQ(v.text, "s_RGBAll");
             ASSERT_EQ(v.items.size(), 4u);
             EXPECT_EQ(v.items[3].integer, 4);
         }},
        {"switch effect", any(Model::ScreenswitchEffect(Model::ScreenswitchEffect::Fade, 1.5)), Tag::Record,
         [](const auto& v) {
             // The effect has three items, and the 1.5 given to the constructor is the second. The
             // size is asserted first because the next line indexes into items.
             ASSERT_EQ(v.items.size(), 3u);
             EXPECT_EQ(v.items[1].real, 1.5);
         }},
        {"matting", any(Model::MattingParamer()), Tag::Record,
         [](const auto& v) { EXPECT_EQ(v.items.size(), 12u); }},
        {"pair", any(qMakePair(3u, 4u)), Tag::Record,
         [](const auto& v) {
             // The name is plain "pair" whatever the element types are; the two halves follow as
             // items, here 3 and 4.
             EXPECT_EQ(v.text, "pair");
             EXPECT_EQ(v.items[1].integer, 4);
         }},
        {"pairs", any(std::vector<std::pair<int, int>>{{1, 2}, {3, 4}}), Tag::List,
         [](const auto& v) {
             // The list nests: each element is a record of two items, so items[1].items[0] is the
             // 3 of the second pair {3, 4}.
             ASSERT_EQ(v.items.size(), 2u);
             EXPECT_EQ(v.items[1].items[0].integer, 3);
         }},
        {"null input", any(static_cast<Model::Input*>(nullptr)), Tag::NullObject,
         [](const auto& v) { EXPECT_EQ(v.text, "Model::Input"); }},
        {"a type it does not know", any(std::vector<float>{1.0f}), Tag::Record,
         [](const auto& v) {
             // An unknown type does not make encoding fail. It goes out as a record with the
             // type's name and no items, so the device can still report what it was given. The
             // expected text is spelled as GCC's demangler writes it, with a space between the
             // closing brackets; another toolchain may spell it differently.
             EXPECT_EQ(v.text, "std::vector<float, std::allocator<float> >");
             EXPECT_TRUE(v.items.empty());
         }},
    };
    for (const auto& c : cases) {
        // The rows share the assertions below, so the trace puts the row's name into a failure
        // message.
        SCOPED_TRACE(c.name);
        const Emu::RecordValue v = sent(c.value);
        EXPECT_EQ(v.tag, c.tag);
        // The payload is looked at only when the tag is right. Several checks index items
        // directly, and a value of another kind may have none.
        if (c.check && v.tag == c.tag)
            c.check(v);
    }
}

TEST(CommandRecordEncoder, objectsGoByIdentityAndPicturesAsFiles)
{
    // The layer hangs below a screen that hangs below a device with an address. Its description
    // has to walk up this chain to find both the owner and the address.
    auto device = std::make_shared<Model::Device>(0x7506);
    device->setIPAddress(QStringLiteral("127.0.0.2"));
    const auto screen = device->addScreen(true, 3, QStringLiteral("Screen3"));
    const auto layer = screen->addLayer();
    // The unique number is what becomes the layer's key: 17 here, while the owner is the 3 of the
    // screen. The two differ, so an exchange of key and owner would show.
    layer->setUniqueNo(17);

    // describe() is tested directly first, since the device address is part of the desktop's
    // description but is not among the fields checked after decoding.
    const control::ObjectRecord record = control::detail::ObjectOf<std::shared_ptr<Model::Layer>>::describe(layer);
    EXPECT_EQ(record.deviceIp, QStringLiteral("127.0.0.2"));
    ASSERT_EQ(record.keys.size(), 1u);
    const Emu::RecordValue v = sent(any(layer));
    ASSERT_EQ(v.tag, Emu::ValueTag::Object);
    EXPECT_EQ(v.object.cls, "Model::Layer");
    EXPECT_EQ(v.object.key, 17u);
    EXPECT_EQ(v.object.owner, 3u);

    // A screen object that stands for an AUX screen (the take of AUX screens with the
    // others) names the AUX screen of its key, not the screen of the same number.
    auto standIn = std::make_shared<Model::Screen>();
    // Both objects of the loop have the C++ type Model::Screen and the key 3. Only the screen type
    // set here can lead to the class name Model::AuxScreen.
    standIn->setKeyNo(3);
    standIn->setScreenType(Model::ScreenBase::AuxScreenType);
    for (const auto& [object, cls] : {std::make_pair(screen, "Model::Screen"), std::make_pair(standIn, "Model::AuxScreen")}) {
        const control::ObjectRecord target = control::detail::ObjectOf<std::shared_ptr<Model::Screen>>::describe(object);
        ASSERT_EQ(target.keys.size(), 1u);
        EXPECT_EQ(target.keys.front().className, QLatin1String(cls));
        EXPECT_EQ(target.keys.front().key, 3u);
        // The same naming is checked a second time after encoding and decoding, so describe() and
        // the encoder cannot disagree about the class.
        const Emu::RecordValue named = sent(any(object));
        EXPECT_EQ(named.object.cls, cls);
        EXPECT_EQ(named.object.key, 3u);
    }

    // An AUX screen numbers its PVW and PGM layers apart: the scene tells them apart.
    const auto aux = device->addAuxScreen(true, 0, QStringLiteral("AUX"));
    // Both layers get the number 0, so the whole key comes from the scene: 512 for PVW and 256 for
    // PGM. Without that part the two layers would share one key under the same owner.
    for (const auto& [scene, key] : {std::make_pair(Model::AuxLayer::PVWScene, 512u), std::make_pair(Model::AuxLayer::PGMScene, 256u)}) {
        const auto auxLayer = aux->addLayer();
        auxLayer->setKeyNo(0);
        auxLayer->setSceneType(scene);
        const Emu::RecordValue named = sent(any(auxLayer));
        EXPECT_EQ(named.object.cls, "Model::AuxLayer");
        EXPECT_EQ(named.object.key, key);
        // The owner 0 is the real number of the AUX screen added above, not a sign that the owner
        // is missing.
        EXPECT_EQ(named.object.owner, 0u);
    }

    // A null pointer inside a list keeps its place as a null object. If it were skipped, the list
    // would hold one item and the objects behind a gap would move to other positions.
    const Emu::RecordValue layers = sent(any(std::vector<std::shared_ptr<Model::Layer>>{layer, nullptr}));
    ASSERT_EQ(layers.items.size(), 2u);
    EXPECT_EQ(layers.items[1].tag, Emu::ValueTag::NullObject);

    QImage picture(32, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // The 9 given to the constructor decides which picture area is used. Here it leads to area
    // index 1, one kAreaSize behind kPictureArea, which shows that the address depends on this
    // number and not just on the first picture of an encoder.
    CommandEncoder encoder(9);
    const Emu::RecordValue p = sent(any(picture), &encoder);
    ASSERT_EQ(p.tag, Emu::ValueTag::Picture);
    // The pixels do not travel in the record. The encoder puts them aside in files(), and the
    // record merely refers to them by address, length, checksum and size.
    ASSERT_EQ(encoder.files().size(), 1u);
    const CommandFile& file = encoder.files().front();
    EXPECT_EQ(file.address, kPictureArea + 1 * kAreaSize); // the ninth picture, in the second area
    EXPECT_EQ(p.file.address, file.address);
    EXPECT_EQ(p.file.length, quint32(file.bytes.size()));
    // The checksum is recomputed with the emulator's own crc32, so the desktop's and the device's
    // algorithms are held against each other.
    EXPECT_EQ(p.file.crc, Emu::crc32(file.bytes.toStdString()));
    EXPECT_EQ(p.file.width, 32);
    // PNG is lossless, so the first pixel can be compared exactly; a lossy format would need a
    // tolerance here.
    EXPECT_EQ(QImage::fromData(file.bytes, "PNG").pixelColor(0, 0), QColor(Qt::red));

    // One record carries as many pictures as there are picture areas, no more: a further
    // one would be written over the first.
    for (const int pictures : {kPictureAreas, kPictureAreas + 1}) {
        // The same picture is put under the ids 0, 1, 2 and so on. Equal content does not share an
        // area: the limit counts entries, not distinct pictures.
        CommandOperation op;
        op.modelClass = QStringLiteral("Model::Material");
        for (int i = 0; i < pictures; ++i)
            op.entries.emplace_back(quint16(i), any(picture));
        // A new encoder for each round keeps the first round's pictures from having any effect on
        // where the second round starts.
        CommandEncoder fresh;
        QByteArray bytes;
        QString error;
        // The expected result is itself a comparison: true for exactly kPictureAreas pictures,
        // false for one more. The text of the error is then checked just in the refused round.
        EXPECT_EQ(fresh.encode(CommandKind::Update, 3, {op}, bytes, error), pictures == kPictureAreas) << pictures;
        if (pictures > kPictureAreas) {
            EXPECT_TRUE(error.contains(QStringLiteral("more than"))) << error.toStdString();
        }
    }
}

// A create names the object it is made in: the device puts a new layer on the screen of
// the call, and an object without parent goes out without one.
TEST(CommandRecordEncoder, aCreateNamesItsParentAndOnlyWhenItHasOne)
{
    auto device = std::make_shared<Model::Device>(0x7506);
    device->setIPAddress(QStringLiteral("127.0.0.2"));
    const auto screen = device->addScreen(true, 3, QStringLiteral("Screen3"));
    const auto layer = screen->addLayer();
    layer->setUniqueNo(17);
    // The call record is filled by hand, with the created object in object and the screen it
    // belongs to in parent. Both are described in the same way, so only their place in the record
    // tells them apart.
    control::CallRecord call;
    call.api = control::Api::Create;
    call.modelClass = QStringLiteral("Model::Layer");
    call.object = control::detail::ObjectOf<std::shared_ptr<Model::Layer>>::describe(layer);
    // Class and description are switched together: with a parent both are set, without one the
    // class is empty and the description is a default ObjectRecord.
    for (const bool withParent : {true, false}) {
        call.parentClass = withParent ? QStringLiteral("Model::Screen") : QString();
        call.parent = withParent ? control::detail::ObjectOf<std::shared_ptr<Model::Screen>>::describe(screen)
                                 : control::ObjectRecord();
        QByteArray bytes;
        QString error;
        CommandEncoder encoder;
        // operationOf() turns the call record into the operation to encode, so the test also
        // covers the step that has to carry the parent over.
        ASSERT_TRUE(encoder.encode(CommandKind::Create, 5, {operationOf(call)}, bytes, error)) << error.toStdString();
        Emu::CommandRecord record;
        std::string reason;
        ASSERT_TRUE(Emu::decodeRecord(bytes.toStdString(), record, reason)) << reason;
        ASSERT_EQ(record.operations.size(), 1u);
        const Emu::Operation& op = record.operations.front();
        // The flag is checked in both rounds, the parent's fields only when it is set, because
        // they mean nothing otherwise.
        EXPECT_EQ(op.hasParent, withParent);
        if (withParent) {
            EXPECT_EQ(op.parent.cls, "Model::Screen");
            EXPECT_EQ(op.parent.key, 3u);
        }
    }
}

TEST(CommandRecordEncoder, batchesTransactionsAndLimits)
{
    // Operation i names the screen with key i and carries the value i. An operation that arrived
    // in another's place would therefore show in its value.
    std::vector<CommandOperation> pairs(3);
    for (size_t i = 0; i < pairs.size(); ++i) {
        pairs[i].modelClass = QStringLiteral("Model::Screen");
        pairs[i].objects.push_back({QStringLiteral("Model::Screen"), quint32(i), control::kNoObjectKey});
        pairs[i].entries.emplace_back(6, any(int(i)));
    }
    // The operation stays in the batch with an empty object list. The count must remain 3 and the
    // value 2 must still be found in the third operation; dropping the empty one would shift it to
    // the second.
    pairs[1].objects.clear(); // a null object inside a batch
    CommandEncoder encoder;
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(encoder.encode(CommandKind::Batch, 5, pairs, bytes, error));
    Emu::CommandRecord record;
    std::string reason;
    ASSERT_TRUE(Emu::decodeRecord(bytes.toStdString(), record, reason)) << reason;
    EXPECT_EQ(record.kind, quint8(CommandKind::Batch));
    ASSERT_EQ(record.operations.size(), 3u);
    EXPECT_TRUE(record.operations[1].objects.empty());
    EXPECT_EQ(record.operations[2].entries[0].second.integer, 2);

    // One operation names at most 255 objects, and its count says how many it holds.
    CommandOperation many;
    many.modelClass = QStringLiteral("Model::Input");
    for (quint32 i = 0; i < 300; ++i)
        many.objects.push_back({QStringLiteral("Model::Input"), i, control::kNoObjectKey});
    // Too many objects are not an error here: encode() returns true, and 45 of the 300 are left
    // out. The sequence also goes from 5 to 4 on the same encoder, so the number is taken as the
    // caller gives it.
    ASSERT_TRUE(encoder.encode(CommandKind::Update, 4, {many}, bytes, error));
    ASSERT_TRUE(Emu::decodeRecord(bytes.toStdString(), record, reason)) << reason;
    // The record still held the three operations of the batch. A size of 1 shows that
    // decodeRecord() replaces the old content instead of adding to it.
    ASSERT_EQ(record.operations.size(), 1u);
    EXPECT_EQ(record.operations[0].objects.size(), 255u);

    // A transaction may carry no operations at all; the kind and the sequence are enough for a
    // whole record.
    ASSERT_TRUE(encoder.encode(CommandKind::Transaction, 6, {}, bytes, error));
    ASSERT_TRUE(Emu::decodeRecord(bytes.toStdString(), record, reason)) << reason;
    EXPECT_TRUE(record.operations.empty());

    // 64 KiB is the limit of a record; a text the device could not take fails too.
    CommandOperation big;
    // The byte array alone is 70000 bytes, already above 65536, so the operation fails whatever
    // its other fields take up.
    big.modelClass = QStringLiteral("Model::Preset");
    big.entries.emplace_back(11, any(QByteArray(70000, 'x')));
    EXPECT_FALSE(encoder.encode(CommandKind::Update, 7, {big}, bytes, error));
    EXPECT_TRUE(error.contains(QStringLiteral("at most 65536"))) << error.toStdString();
    // The same operation is reused with a text of 5000 letters. That is far below the record
    // limit, so this refusal comes from the limit on a single text.
    big.entries.clear();
    big.entries.emplace_back(0, any(QString(5000, QLatin1Char('n'))));
    EXPECT_FALSE(encoder.encode(CommandKind::Update, 8, {big}, bytes, error));
}

// A record that fills the 64 KiB exactly goes out whole; a byte more is refused, and so
// is an operation behind one that already fills it, rather than left out of the record.
TEST(CommandRecordEncoder, aRecordOfExactlyTheLimitGoesOutAndNothingBeyondItIsDropped)
{
    // Builds an operation whose encoded size differs just by the length of its byte array, which
    // lets the test steer the record's size to the byte.
    const auto carrying = [](int size) {
        CommandOperation op;
        op.modelClass = QStringLiteral("Model::Preset");
        op.entries.emplace_back(11, any(QByteArray(size, 'x')));
        return op;
    };
    CommandEncoder encoder;
    QByteArray bytes;
    QString error;
    // An empty payload measures what the record costs by itself. The test then needs no knowledge
    // of the header's size and stays right when the format gets another field.
    ASSERT_TRUE(encoder.encode(CommandKind::Batch, 9, {carrying(0)}, bytes, error)) << error.toStdString();
    // The space left for the payload: if the empty record took 50 bytes, fill would be 65536 - 50
    // = 65486. This works because the length prefix takes the same room for 0 bytes as for many.
    const int fill = kMaxCommandSize - bytes.size();

    ASSERT_TRUE(encoder.encode(CommandKind::Batch, 9, {carrying(fill)}, bytes, error)) << error.toStdString();
    // Checks the calculation above as well: if the overhead depended on the payload's length, the
    // record would miss the limit and the cases below would test nothing.
    EXPECT_EQ(bytes.size(), kMaxCommandSize);
    Emu::CommandRecord record;
    std::string reason;
    EXPECT_TRUE(Emu::decodeRecord(bytes.toStdString(), record, reason)) << reason;

    EXPECT_FALSE(encoder.encode(CommandKind::Batch, 9, {carrying(fill + 1)}, bytes, error));
    // The second operation has an empty payload but still needs its own header bytes, so it cannot
    // fit behind a full record. Returning true with the first operation alone would lose a command
    // unnoticed.
    EXPECT_FALSE(encoder.encode(CommandKind::Batch, 9, {carrying(fill), carrying(0)}, bytes, error));
    EXPECT_TRUE(error.contains(QStringLiteral("at most 65536"))) << error.toStdString();
}

// The good verdict is written by the emulator's encoder, then damaged one place at a time. The
// offsets used show the layout: the mark in bytes 0 and 1, the version in 2, the verdict in 3, the
// sequence in 4 to 7, the reason's length from 8 and the reason from 10.
TEST(CommandRecordEncoder, verdictsAreMatchedOnlyWhenTheyAreWhole)
{
    DeviceVerdict verdict = DeviceVerdict::None;
    quint32 sequence = 0;
    QString reason;
    const QByteArray refused =
        QByteArray::fromStdString(Emu::encodeVerdict(Emu::Verdict::Refused, 77, "refused: Update Model::Layer"));
    ASSERT_TRUE(decodeVerdict(refused, verdict, sequence, reason));
    EXPECT_EQ(verdict, DeviceVerdict::Refused);
    EXPECT_EQ(sequence, 77u);
    EXPECT_EQ(reason, QStringLiteral("refused: Update Model::Layer"));
    QByteArray broken = refused;
    // No verdict has the value 9. It has to be refused rather than cast to the enumeration, where
    // callers would meet a value they have no case for.
    broken[3] = 9;
    EXPECT_FALSE(decodeVerdict(broken, verdict, sequence, reason));
    broken = refused;
    // Byte 8 is the low byte of the reason's length. 250 is more than the 200 bytes a reason may
    // have, so the length is rejected before it is used to read text.
    broken[8] = char(250);
    EXPECT_FALSE(decodeVerdict(broken, verdict, sequence, reason));
    // A register full of zeros holds no mark, so it does not count as an answer to a command with
    // sequence 0.
    EXPECT_FALSE(decodeVerdict(QByteArray(256, '\0'), verdict, sequence, reason));
    // Six bytes end in the middle of the sequence number, so not even the head is complete.
    EXPECT_FALSE(decodeVerdict(refused.left(6), verdict, sequence, reason));
    // Each byte of the head checked on its own.
    const struct
    {
        // The first two rows break the mark, the next two name versions on either side of the
        // known 1 and 2, and the last is a verdict value that does not exist.
        int at;
        char value;
    } damaged[] = {{0, 'X'}, {1, 'X'}, {2, 0}, {2, 3}, {3, 4}};
    for (const auto& d : damaged) {
        // Starting from the good bytes again keeps the damage to a single place; otherwise a later
        // row could pass because of an earlier one.
        broken = refused;
        broken[d.at] = d.value;
        EXPECT_FALSE(decodeVerdict(broken, verdict, sequence, reason)) << "byte " << d.at << " = " << int(d.value);
    }
    // A reason that is not UTF-8 (the device writes UTF-8 only) is a damaged register.
    broken = refused;
    // The byte 0xFF never occurs in UTF-8. It is put at offset 10, the first byte of the reason,
    // while head and length stay valid, so only the text check can refuse it.
    broken[10] = char(0xFF);
    EXPECT_FALSE(decodeVerdict(broken, verdict, sequence, reason));
    // The device's own word that the record did not parse is a verdict like the others.
    const QByteArray malformed = QByteArray::fromStdString(Emu::encodeVerdict(Emu::Verdict::Malformed, 78, "cut"));
    ASSERT_TRUE(decodeVerdict(malformed, verdict, sequence, reason));
    EXPECT_EQ(verdict, DeviceVerdict::Malformed);
    EXPECT_EQ(sequence, 78u);
    // A reason of 200 bytes is the longest a verdict carries.
    const struct
    {
        int length;
        bool taken;
    } reasons[] = {{200, true}, {201, false}};
    for (const auto& r : reasons) {
        // The verdict is encoded with an empty reason and the reason is then patched in. Setting
        // byte 8 alone is enough because the length is stored low byte first and both 200 and 201
        // fit into one byte.
        QByteArray bytes = QByteArray::fromStdString(Emu::encodeVerdict(Emu::Verdict::Refused, 79, ""));
        bytes[8] = char(r.length);
        // The text really has the length that byte 8 names, in both rows. The refusal of 201
        // therefore comes from the limit and not from missing bytes.
        bytes.replace(10, r.length, QByteArray(r.length, 'r'));
        // Cleared so that a size of 0 after the refused row shows that nothing was written,
        // instead of showing the 200 letters of the row before.
        reason.clear();
        EXPECT_EQ(decodeVerdict(bytes, verdict, sequence, reason), r.taken) << r.length;
        EXPECT_EQ(reason.size(), r.taken ? r.length : 0) << r.length;
    }
    // A version-2 verdict is whole only with its answer's length and CRC behind the reason
    // ("ok": 10 + 2 + 8 bytes); one cut inside them names no answer.
    const QByteArray named =
        QByteArray::fromStdString(Emu::encodeVerdict(Emu::Verdict::Accepted, 80, "ok", 12, 0xA5A5A5A5u));
    // Head and reason take 12 bytes, then come 4 for the length and 4 for the checksum. 20 is
    // complete, 19 lacks the last byte of the checksum, 16 has the length but no checksum, and 13
    // ends inside the length.
    const struct
    {
        int size;
        bool taken;
    } cuts[] = {{20, true}, {19, false}, {16, false}, {13, false}};
    for (const auto& c : cuts) {
        quint32 length = 0;
        quint32 crc = 0;
        // The two pointers are optional, as the calls above without them show. When they are
        // given, a refused verdict leaves both at 0, even for the cut at 16 where the length
        // itself could have been read.
        EXPECT_EQ(decodeVerdict(named.left(c.size), verdict, sequence, reason, &length, &crc), c.taken) << c.size;
        EXPECT_EQ(length, c.taken ? 12u : 0u) << c.size;
        EXPECT_EQ(crc, c.taken ? 0xA5A5A5A5u : 0u) << c.size;
    }
}

TEST(DeviceContents, aDeviceIsBuiltFromItsCardsUnlessItsDocumentFits)
{
    // This has to come before any device is built: the kinds of the slots and the connectors of
    // the cards checked below come from these catalogues.
    controltest::loadShippedCatalogues();
    QMap<quint8, quint16> cards;
    QString error;
    // The layout is written by the emulator and read by the desktop, so both sides have to agree
    // on the order of the bytes.
    ASSERT_TRUE(parseSlotLayout(QByteArray::fromStdString(Emu::slotLayoutBytes(Emu::defaultCards(0x7506))), cards, error))
        << error.toStdString();
    ASSERT_EQ(cards.size(), 5);
    EXPECT_EQ(cards.value(4), 0x2101);
    // Too short, another mark, more than 64 cards, fewer card bytes than it names (the
    // second card lies past the end of what the device sent), a slot twice (fitted twice,
    // fitted then empty, empty then fitted).
    static const char twoCards[] = "KS\x01\x02\x05\x01\x01\x10\x06\x01\x02\x10";
    // A layout has a head of four bytes, "KS", the version and the number of cards, followed by
    // four bytes for each card: slot, fitted or not, and the model with its low byte first. So 05
    // 01 01 10 is slot 5 fitted with 0x1001. The row cut to 8 bytes points into a longer array, so
    // reading on would find a plausible second card.
    const struct
    {
        QByteArray bytes;
        const char* error;
    } badLayouts[] = {
        {QByteArray("KS"), "the device's card layout is unreadable"},
        {QByteArray("KX\x01\x00", 4), "the device's card layout is unreadable"},
        {QByteArray("KS\x01\x41", 4), "the device's card layout names 65 cards"},
        {QByteArray::fromRawData(twoCards, 8), "the device's card layout names 2 cards"},
        {QByteArray("KS\x01\x02\x00\x01\x01\x10\x00\x01\x01\x10", 12), "the device's card layout names slot 0 wrongly"},
        {QByteArray("KS\x01\x02\x03\x01\x01\x10\x03\x00\x00\x00", 12), "the device's card layout names slot 3 wrongly"},
        {QByteArray("KS\x01\x02\x03\x00\x00\x00\x03\x01\x01\x10", 12), "the device's card layout names slot 3 wrongly"},
    };
    // The error is compared as a whole, not in part, because the number of cards or the slot in it
    // is what tells the rows apart. The bytes are printed in hex since they contain zeros.
    for (const auto& r : badLayouts) {
        EXPECT_FALSE(parseSlotLayout(r.bytes, cards, error)) << r.bytes.toHex().toStdString();
        EXPECT_EQ(error, QLatin1String(r.error)) << r.bytes.toHex().toStdString();
    }
    // A layout of exactly its cards' length is whole; an empty slot names no card, also
    // when it is named empty twice.
    ASSERT_TRUE(parseSlotLayout(QByteArray("KS\x01\x02\x00\x01\x01\x10\x01\x00\x02\x10", 12), cards, error));
    // Slot 1 has the model bytes 02 10 but its fitted byte is 0, so it does not appear. The map is
    // also replaced as a whole: a slot left over from an earlier parse would break the equality.
    EXPECT_EQ(cards, (QMap<quint8, quint16>{{0, 0x1001}}));
    // Three cards make 4 + 3 * 4 = 16 bytes. Slot 1 is named empty before and after slot 0, and
    // the repetition does no harm because neither entry claims a card.
    ASSERT_TRUE(parseSlotLayout(QByteArray("KS\x01\x03\x01\x00\x00\x00\x00\x01\x01\x10\x01\x00\x00\x00", 16),
                                cards, error));
    EXPECT_EQ(cards, (QMap<quint8, quint16>{{0, 0x1001}}));
    // The parses above have overwritten cards, and the rest of the test builds on the default set,
    // so it is read again.
    ASSERT_TRUE(parseSlotLayout(QByteArray::fromStdString(Emu::slotLayoutBytes(Emu::defaultCards(0x7506))), cards, error));

    // Nothing but the model and the cards goes in. The kind of a slot follows from its position in
    // the model's description, and the connectors follow from the card.
    const auto fromCards = deviceFromCards(0x7506, cards);
    ASSERT_EQ(fromCards->getSlots().size(), 5);
    EXPECT_EQ(fromCards->getSlot(0)->getType(), Model::Slot::InputCard);
    EXPECT_EQ(fromCards->getSlot(2)->getType(), Model::Slot::OutputCard);
    EXPECT_EQ(fromCards->getSlot(4)->getType(), Model::Slot::MVRCard);
    EXPECT_EQ(fromCards->getSlot(1)->getConnectors().size(), 4); // 2xSDI 2xDVI In
    EXPECT_EQ(fromCards->getSlot(4)->getConnectors().size(), 4); // MVR 4xHDMI Out
    // A slot named with a card counts as online at once; no further report from the device is
    // needed for it.
    EXPECT_EQ(fromCards->getSlot(0)->getOnline(), Model::Slot::Normal);

    // Each range of the model's description gives its slots their kind; a slot in none is other.
    Model::s_DeviceConfig ranges;
    // The ranges are one slot wide and lie side by side: input at 0, output at 1, MVR at 2, AUX at
    // 3, expansion at 4. Slot 5 is within slotCount but in no range. A range that reached one slot
    // too far would give a neighbour the wrong kind.
    ranges.valid = true;
    ranges.modelId = 0x7F01;
    ranges.slotCount = 6;
    ranges.inputSlotCount = 1;
    ranges.outputSlotStart = 1;
    ranges.outputSlotCount = 1;
    ranges.mvrSlotStart = 2;
    ranges.mvrSlotCount = 1;
    ranges.auxSlotStart = 3;
    ranges.auxSlotCount = 1;
    ranges.expansionSlotStart = 4;
    ranges.expansionSlotCount = 1;
    // The manager is a single shared instance, so this model stays registered for later tests in
    // the same process. Its id must therefore not be that of a shipped model.
    Model::DeviceConfigManager::instance()->registerDeviceConfig(ranges);
    // All six slots carry the same card 0x1001, so the kind cannot come from the card and has to
    // come from the position.
    const auto ranged = deviceFromCards(0x7F01, {{0, 0x1001}, {1, 0x1001}, {2, 0x1001}, {3, 0x1001}, {4, 0x1001}, {5, 0x1001}});
    const Model::Slot::Type kinds[] = {Model::Slot::InputCard,     Model::Slot::OutputCard, Model::Slot::MVRCard,
                                       Model::Slot::AuxOutputCard, Model::Slot::Expansion,  Model::Slot::Other};
    for (int pos = 0; pos < 6; ++pos) {
        ASSERT_TRUE(ranged->getSlot(pos)) << pos;
        EXPECT_EQ(ranged->getSlot(pos)->getType(), kinds[pos]) << pos;
    }

    // A document that fits is taken; one that names other cards, another model, or is
    // no device at all, is not.
    auto held = deviceFromCards(0x7506, cards);
    // The screen is something cards alone cannot produce. Finding "Wall" in the result proves that
    // the document was used and not the fallback.
    held->addScreen(true, 0, QStringLiteral("Wall"));
    const QByteArray document = QJsonDocument(held->serailize()).toJson();
    QString note;
    // The result is usable either way; note tells which way was taken. It stays empty when the
    // document was accepted and otherwise gives the reason for building from the cards.
    const auto read = deviceFromContents(0x7506, cards, document, note);
    EXPECT_TRUE(note.isEmpty()) << note.toStdString();
    ASSERT_EQ(read->getScreens().size(), 1u);
    EXPECT_EQ(read->getScreens().front()->getName(), QStringLiteral("Wall"));

    QMap<quint8, quint16> otherCards = cards;
    // The set differs in two ways from the document's: slot 3 holds another card and slot 1 has
    // none.
    otherCards.insert(3, 0x2001);
    otherCards.remove(1);
    // The rows fail at different depths: the cards or the model do not match, a member has the
    // wrong type, the JSON is cut off, or it is valid JSON but an array instead of an object.
    const struct
    {
        quint16 model;
        QMap<quint8, quint16> cards;
        QByteArray document;
        const char* why;
    } refused[] = {
        {0x7506, otherCards, document, "other cards"},
        {0x7502, cards, document, "describes model"},
        {0x7502, otherCards, document, "describes model"}, // the model is told before the cards
        {0x7506, cards, QByteArray("{\"screens\": 7}"), "screens"},
        {0x7506, cards, QByteArray("{\"scre"), "not a JSON object"},
        {0x7506, cards, QByteArray("[1, 2]"), "not a JSON object"},
    };
    for (const auto& r : refused) {
        note.clear();
        const auto device = deviceFromContents(r.model, r.cards, r.document, note);
        EXPECT_TRUE(note.contains(QLatin1String(r.why))) << r.why << ": " << note.toStdString();
        // A refused document still yields a device, built from the cards. It has no screens, and
        // its slots match the cards passed in rather than those in the document, so nothing of the
        // document leaks through.
        EXPECT_TRUE(device->getScreens().empty()) << r.why;
        EXPECT_EQ(device->getSlots().size(), r.cards.size()) << r.why;
    }

    // The emulator's default cards are those the shipped descriptions and catalogue give
    // the shipped models, each in a slot of its kind.
    for (const quint16 model : {quint16(0x7502), quint16(0x7506), quint16(0x750A)}) {
        SCOPED_TRACE(model);
        // The description is looked up by the same id that the device is built from, so both use
        // one source, and the check compares the emulator's cards against it.
        const Model::s_DeviceConfig* config = Model::DeviceConfigManager::instance()->findDeviceConfigByID(model);
        ASSERT_TRUE(config);
        QMap<quint8, quint16> fitted;
        for (const auto& card : Emu::defaultCards(model))
            fitted.insert(card.position, card.modelId);
        const auto device = deviceFromCards(model, fitted);
        ASSERT_EQ(device->getSlots().size(), fitted.size());
        for (const auto& slot : device->getSlots()) {
            // The list of permitted cards depends on the slot's kind. Any other kind gives a null
            // pointer and stops at the assertion below, so a default card placed outside the
            // input, output and MVR ranges is reported.
            const QList<Model::s_SubCardConfig>* fits = slot->getType() == Model::Slot::InputCard ? &config->inputSubCards
                                                        : slot->getType() == Model::Slot::OutputCard ? &config->outputSubCards
                                                        : slot->getType() == Model::Slot::MVRCard ? &config->mvrSlotSubCards
                                                                                                   : nullptr;
            ASSERT_TRUE(fits) << slot->getPos();
            EXPECT_TRUE(std::any_of(fits->begin(), fits->end(),
                                    [&](const Model::s_SubCardConfig& c) { return c.modelId == slot->getModelId(); }))
                << "slot " << slot->getPos() << " card " << slot->getModelId();
            // A slot without connectors would mean that the card's model was not resolved, even
            // though the description permits it in this place.
            EXPECT_FALSE(slot->getConnectors().isEmpty()) << slot->getPos();
        }
    }

    // The record is 16 bytes with numbers stored low byte first: the length in bytes 4 to 7 is
    // 0x10 = 16, and the stores in the last four bytes are 5.
    DocumentInfo info;
    EXPECT_TRUE(parseDocumentInfo(QByteArray("KD\x01\x00\x10\x00\x00\x00\x01\x02\x03\x04\x05\x00\x00\x00", 16), info, error));
    EXPECT_EQ(info.length, 16u);
    EXPECT_EQ(info.stores, 5u);
    // The length bytes 00 00 00 02 mean 0x02000000, about 33.5 million. Head and size of the
    // record are valid, so it is the length itself that is refused, before anybody tries to read
    // that much.
    EXPECT_FALSE(parseDocumentInfo(QByteArray("KD\x01\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00", 16), info, error));
    // Another mark, another version, or a short record is no document information.
    for (const char* head : {"XD\x01", "KX\x01", "KD\x02"})
        EXPECT_FALSE(parseDocumentInfo(QByteArray(head, 3) + QByteArray(13, '\0'), info, error)) << head;
    // The head is right here, but 3 + 12 bytes make 15, one less than the record needs.
    EXPECT_FALSE(parseDocumentInfo(QByteArray("KD\x01", 3) + QByteArray(12, '\0'), info, error));
}

Emu::RecordValue emuValue(Emu::ValueTag tag, std::int64_t integer = 0)
{
    // The number fills both the integer and the boolean, so one helper serves either tag: Bool
    // with 1 is true, Integer with -7 is -7. Values of other kinds get their contents set by the
    // caller afterwards.
    Emu::RecordValue v;
    v.tag = tag;
    v.integer = integer;
    v.boolean = integer != 0;
    return v;
}

// What the device's encoder writes, read by the desktop's decoder.
DeviceAnswer received(const Emu::Answer& sent)
{
    // Every answer in these tests that is meant to be well formed takes this way through encoder
    // and decoder. A failed decode is recorded as a failure and the caller gets whatever the
    // decoder left in the answer.
    DeviceAnswer answer;
    QString error;
    EXPECT_TRUE(decodeAnswer(QByteArray::fromStdString(Emu::encodeAnswer(sent)), answer, error)) << error.toStdString();
    return answer;
}

TEST(DeviceAnswers, anAnswerIsTakenOnlyWhenItIsWholeAndNamedByItsVerdict)
{
    Emu::Answer sent;
    sent.sequence = 9;
    // Size and rectangle share the array ints, with two and four places in use. The rectangle gets
    // 10, 20, 30 and 40, so a wrong place shows at once.
    Emu::RecordValue size = emuValue(Emu::ValueTag::Size);
    size.ints[0] = 1280;
    size.ints[1] = 720;
    Emu::RecordValue rect = emuValue(Emu::ValueTag::Rect);
    for (int i = 0; i < 4; ++i)
        rect.ints[i] = 10 * (i + 1);
    sent.objects.push_back(
        {{"Model::Connector", 0, 1}, {{0, emuValue(Emu::ValueTag::Bool, 1)}, {1, size}, {3, rect}, {4, emuValue(Emu::ValueTag::Integer, -7)}}});
    const QByteArray bytes = QByteArray::fromStdString(Emu::encodeAnswer(sent));
    const DeviceAnswer got = received(sent);
    EXPECT_EQ(got.sequence, 9u);
    ASSERT_EQ(got.objects.size(), 1u);
    EXPECT_EQ(got.objects[0].object.className, QStringLiteral("Model::Connector"));
    EXPECT_EQ(got.objects[0].object.owner, 1u);
    // Fields keep the order in which they were sent and are found here by position, not by id:
    // fields[2] is the one with id 3, since id 2 was not sent.
    ASSERT_EQ(got.objects[0].fields.size(), 4u);
    EXPECT_TRUE(got.objects[0].fields[0].second.boolean);
    EXPECT_EQ(got.objects[0].fields[1].second.ints[1], 720);
    EXPECT_EQ(got.objects[0].fields[2].second.ints[3], 40);
    EXPECT_EQ(got.objects[0].fields[3].second.integer, -7);

    DeviceVerdict verdict = DeviceVerdict::None;
    quint32 sequence = 0;
    quint32 length = 0;
    quint32 crc = 0;
    QString reason;
    // The verdict names the answer by its size and checksum. A reader can then tell whether the
    // bytes it fetched are the ones this verdict speaks of.
    ASSERT_TRUE(decodeVerdict(QByteArray::fromStdString(Emu::encodeVerdict(Emu::Verdict::Accepted, 9, "",
                                                                           quint32(bytes.size()), crc32(bytes))),
                              verdict, sequence, reason, &length, &crc));
    EXPECT_EQ(length, quint32(bytes.size()));
    EXPECT_EQ(crc, crc32(bytes));
    // A version-1 verdict names none; a version-2 one must name a length within the bound.
    ASSERT_TRUE(decodeVerdict(QByteArray::fromStdString(Emu::encodeVerdict(Emu::Verdict::Accepted, 9, "")), verdict,
                              sequence, reason, &length, &crc));
    // length still held the size from the call before, so 0 shows that decodeVerdict() resets it
    // when the verdict names no answer. A stale value would make the caller fetch an answer that
    // does not exist.
    EXPECT_EQ(length, 0u);
    QByteArray beyond = QByteArray::fromStdString(Emu::encodeVerdict(Emu::Verdict::Accepted, 9, "", 40000, 1));
    EXPECT_FALSE(decodeVerdict(beyond, verdict, sequence, reason, &length, &crc));
    // The bound itself is a length an answer may have; one byte more is not.
    for (const quint32 named : {quint32(kMaxAnswerSize), quint32(kMaxAnswerSize) + 1}) {
        // Set back by hand, so that the 0 expected for the refused length does not depend on the
        // round before.
        length = 0;
        const bool taken = decodeVerdict(QByteArray::fromStdString(Emu::encodeVerdict(Emu::Verdict::Accepted, 9, "", named, 1)),
                                         verdict, sequence, reason, &length, &crc);
        EXPECT_EQ(taken, named == quint32(kMaxAnswerSize)) << named;
        EXPECT_EQ(length, taken ? named : 0u) << named;
    }

    // Three answers are spoilt before encoding, because their faults lie in the content: a
    // repeated field, nesting that is too deep and a bad text. Faults of the framing are made in
    // the encoded bytes further down.
    Emu::Answer twice = sent;
    twice.objects[0].fields.push_back({0, emuValue(Emu::ValueTag::Bool, 0)});
    Emu::Answer deep = sent;
    Emu::RecordValue nested = emuValue(Emu::ValueTag::Integer);
    // Each pass wraps the value so far in another list, which puts the integer below ten lists.
    // The limit keeps a small answer from driving a recursive decoder down without end.
    for (int i = 0; i < 10; ++i) {
        Emu::RecordValue list = emuValue(Emu::ValueTag::List);
        list.items.push_back(nested);
        nested = list;
    }
    deep.objects[0].fields.push_back({5, nested});
    Emu::Answer badText = sent;
    Emu::RecordValue text = emuValue(Emu::ValueTag::Text);
    text.text = "\xff\xfe";
    badText.objects[0].fields.push_back({6, text});
    // Copies the good bytes and changes one of them, so the rows below do not affect each other or
    // the original.
    const auto patched = [&](int at, char value) {
        QByteArray b = bytes;
        b[at] = value;
        return b;
    };
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } broken[] = {
        {"magic", patched(1, 'B'), "magic"},
        {"version", patched(2, 2), "version"},
        {"object count beyond the bytes", patched(8, char(0xFF)), "objects in"},
        {"cut short", bytes.left(bytes.size() - 1), "ends inside"},
        {"bytes behind", bytes + QByteArray("x"), "behind the last object"},
        {"a field twice", QByteArray::fromStdString(Emu::encodeAnswer(twice)), "twice"},
        {"nested too deep", QByteArray::fromStdString(Emu::encodeAnswer(deep)), "deeper"},
        {"text that is not UTF-8", QByteArray::fromStdString(Emu::encodeAnswer(badText)), "UTF-8"},
        {"larger than the bound", QByteArray(kMaxAnswerSize + 1, 'K'), "at most"},
    };
    for (const auto& b : broken) {
        DeviceAnswer answer;
        QString error;
        EXPECT_FALSE(decodeAnswer(b.bytes, answer, error)) << b.name;
        EXPECT_TRUE(error.contains(QLatin1String(b.reason))) << b.name << ": " << error.toStdString();
        // Some rows fail late, for example at the repeated field after several good ones. The
        // answer must be empty all the same, so a caller cannot work with half of it.
        EXPECT_TRUE(answer.objects.empty()) << b.name;
    }

    // An answer of exactly the bound is whole.
    Emu::Answer full;
    full.sequence = 9;
    full.objects.push_back({{"Model::Input", 0, 1}, {}});
    Emu::RecordValue filler = emuValue(Emu::ValueTag::Text);
    filler.text = std::string(2000, 'a');
    // Texts of 2000 letters are added while there is room for one more. The 2100 leaves space for
    // the field's own header, so this loop cannot pass the bound.
    for (std::uint16_t key = 0; Emu::encodeAnswer(full).size() + 2100 < size_t(kMaxAnswerSize); ++key)
        full.objects[0].fields.push_back({key, filler});
    // The rest of the room goes into the last text. The length prefix keeps its size when the text
    // grows, so adding the missing number of letters hits the bound exactly, and the next line
    // verifies this.
    full.objects[0].fields.back().second.text += std::string(kMaxAnswerSize - Emu::encodeAnswer(full).size(), 'b');
    ASSERT_EQ(Emu::encodeAnswer(full).size(), size_t(kMaxAnswerSize));
    ASSERT_EQ(received(full).objects.size(), 1u);
    EXPECT_EQ(received(full).objects[0].fields.size(), full.objects[0].fields.size());
}

TEST(DeviceAnswers, anAnswerReachesTheModelObjectItWasAskedForAndOnlyWhole)
{
    using control::Api;
    using control::Interface;
    using D = Model::Device;
    auto device = std::make_shared<D>(0x7506);
    // The device has one connector, number 0 in slot 1. The held state below also describes a
    // connector 1 that this device does not have.
    const auto connector = device->addSlot(1, Model::Slot::InputCard, 0x1001)->addConnector();
    auto input = Strell::object_container<Model::Input>::create();
    input->setKeyNo(3);
    input->setName(QStringLiteral("Before"));

    // A connector read: the connector asked for takes the signal; another one is passed over.
    const std::map<D::ParameterType, any> read{{D::ConnectorRead, any(connector)}};
    // The record keeps which connector the call was about. applyAnswer() needs it to decide where
    // an object of the answer belongs.
    const auto connectorCall = record<D::ParameterType, D>(Api::Query, Interface::Operation, read, device);
    Emu::HeldState held;
    std::string heldError;
    ASSERT_TRUE(Emu::parseHeldState(R"({"connectors": [{"slot": 1, "connector": 0, "signal": true,
                                                         "size": [1280, 720], "refresh": 50},
                                                        {"slot": 1, "connector": 1, "signal": true}]})",
                                    held, heldError));
    Emu::Answer sent;
    // The emulator keeps its state as a map from object to fields, while an answer holds lists.
    // Both connectors go in, so picking out the right one is left to applyAnswer().
    for (const auto& object : held.objects)
        sent.objects.push_back({object.first, Emu::Fields(object.second.begin(), object.second.end())});
    QString error;
    ASSERT_TRUE(applyAnswer(connectorCall, received(sent), error)) << error.toStdString();
    EXPECT_TRUE(connector->isActived());
    EXPECT_EQ(connector->getActualFrameRate(), QSize(1280, 720));
    EXPECT_EQ(connector->getActualRefreshRate(), 50.0f);
    // The signal gone: the device reports no size, and the connector keeps none of the last.
    ASSERT_TRUE(Emu::parseHeldState(
        R"({"connectors": [{"slot": 1, "connector": 0, "signal": false, "size": [0, 0], "refresh": 0}]})", held,
        heldError));
    // The loop below appends, so the earlier objects have to go first; otherwise the old signal
    // would be sent along with the new one.
    sent.objects.clear();
    for (const auto& object : held.objects)
        sent.objects.push_back({object.first, Emu::Fields(object.second.begin(), object.second.end())});
    ASSERT_TRUE(applyAnswer(connectorCall, received(sent), error)) << error.toStdString();
    // Zeros and false are values like others and are written. If they were taken for "not
    // reported", the connector would keep 1280 x 720 at 50 after the signal is gone.
    EXPECT_FALSE(connector->isActived());
    EXPECT_EQ(connector->getActualFrameRate(), QSize(0, 0));
    EXPECT_EQ(connector->getActualRefreshRate(), 0.0f);

    // An input read: a value that does not fit its field refuses every value of the answer.
    const std::map<Model::Input::ParameterType, any> whole{{Model::Input::FullDetail, any(input.get())}};
    // The call asks for the whole input with key 3. The answers below are matched against that
    // class and key.
    const auto inputCall =
        record<Model::Input::ParameterType, Model::Input>(Api::Query, Interface::Operation, whole, input.get());
    Emu::RecordValue name = emuValue(Emu::ValueTag::Text);
    name.text = "Camera";
    Emu::Answer misfit;
    misfit.objects.push_back({{"Model::Input", 3, Emu::kNoKey},
                              {{0, name}, {2, emuValue(Emu::ValueTag::Integer, 99)}, {900, emuValue(Emu::ValueTag::Empty)}}});
    // The name comes first and is valid, but the mix type 99 in field 2 is out of range. The name
    // is still "Before" afterwards, which shows that all fields are checked before the first one
    // is written.
    EXPECT_FALSE(applyAnswer(inputCall, received(misfit), error));
    EXPECT_TRUE(error.contains(QStringLiteral("field 2"))) << error.toStdString();
    EXPECT_EQ(input->getName(), QStringLiteral("Before"));
    // With 1 in field 2 the same answer is accepted, although field 900 is still in it. A field
    // the desktop does not know is passed over, so a device may report more than this side
    // understands.
    misfit.objects[0].fields[1].second.integer = 1;
    ASSERT_TRUE(applyAnswer(inputCall, received(misfit), error)) << error.toStdString();
    EXPECT_EQ(input->getName(), QStringLiteral("Camera"));
    EXPECT_EQ(input->getMixType(), Model::IOProperty::Mix2x1);
    // An answer about another input is not this input's.
    misfit.objects[0].object.key = 4;
    misfit.objects[0].fields[0].second.text = "Other";
    ASSERT_TRUE(applyAnswer(inputCall, received(misfit), error));
    EXPECT_EQ(input->getName(), QStringLiteral("Camera"));

    // Each kind of value checked against its field: one misfit refuses every value.
    auto output = Strell::object_container<Model::Output>::create();
    output->setKeyNo(4);
    const std::map<Model::Output::ParameterType, any> outputWhole{{Model::Output::FullDetail, any(output.get())}};
    const auto outputCall =
        record<Model::Output::ParameterType, Model::Output>(Api::Query, Interface::Operation, outputWhole, output.get());
    // Two queries share one call here, so fields of both the genlock and the power supply are
    // expected in its answer.
    const std::map<D::ParameterType, any> genlock{{D::GenlockQuery, any(true)}, {D::PowerQuery, any((unsigned char)0)}};
    const auto deviceCall = record<D::ParameterType, D>(Api::Query, Interface::Operation, genlock, device);
    // Builds a structure as the device sends it, with the type's name in text and the fields in
    // items. The rows below can then have the right items under the wrong name, or the reverse.
    const auto recordOf = [](const char* type, std::vector<Emu::RecordValue> items) {
        Emu::RecordValue v = emuValue(Emu::ValueTag::Record);
        v.text = type;
        v.items = std::move(items);
        return v;
    };
    const auto listOf = [](std::vector<Emu::RecordValue> items) {
        Emu::RecordValue v = emuValue(Emu::ValueTag::List);
        v.items = std::move(items);
        return v;
    };
    using Tag = Emu::ValueTag;
    // Building blocks for the rows below. They are valid in themselves and become misfits only
    // through the field they are put in.
    const Emu::RecordValue real = emuValue(Tag::Real);
    const Emu::RecordValue integer = emuValue(Tag::Integer, 1);
    const Emu::RecordValue yes = emuValue(Tag::Bool, 1);
    const struct
    {
        // The rows go wrong in the tag, the range, the number of items, the name of the type, or a
        // part nested inside a list. In the colour row the four integers fit; the name s_RGB alone
        // is wrong.
        const char* name;
        const control::CallRecord* call;
        Emu::ObjectRef object;
        std::uint16_t field;
        Emu::RecordValue value;
    } misfits[] = {
        {"a bool as an integer", &deviceCall, {"Model::Device", 0, Emu::kNoKey}, 7, integer},
        {"genlock kind 2", &deviceCall, {"Model::Device", 0, Emu::kNoKey}, 8, emuValue(Tag::Integer, 2)},
        {"a power supply at 300", &deviceCall, {"Model::Device", 0, Emu::kNoKey}, 30,
         recordOf("Power", {emuValue(Tag::Integer, 300), yes, yes, yes, integer})},
        {"a timing of 17 fields", &inputCall, {"Model::Input", 3, Emu::kNoKey}, 5,
         recordOf("s_DMTSchemaData", std::vector<Emu::RecordValue>(17, integer))},
        {"a colour record of another type", &inputCall, {"Model::Input", 3, Emu::kNoKey}, 21,
         recordOf("s_RGB", {integer, integer, integer, integer})},
        {"a border fuse width as a real", &outputCall, {"Model::Output", 4, Emu::kNoKey}, 27,
         listOf({recordOf("BorderFuse", {integer, yes, real, real})})},
        {"an output colour space 2", &outputCall, {"Model::Output", 4, Emu::kNoKey}, 10, emuValue(Tag::Integer, 2)},
    };
    for (const auto& m : misfits) {
        Emu::Answer answer;
        Emu::RecordValue newName = emuValue(Tag::Text);
        newName.text = "Misfit";
        // A new name is put in front of the bad value. Were values written while being checked,
        // the name would already be in the model when the second field fails.
        answer.objects.push_back({m.object, {{0, newName}, {m.field, m.value}}});
        device->setGenlockEnabled(false);
        EXPECT_FALSE(applyAnswer(*m.call, received(answer), error)) << m.name;
        // The message names the field of the answer, also when the fault lies deeper: the wrong
        // width inside a border fuse inside a list is reported as field 27.
        EXPECT_TRUE(error.contains(QStringLiteral("field %1").arg(m.field))) << m.name << ": " << error.toStdString();
        EXPECT_NE(input->getName(), QStringLiteral("Misfit")) << m.name;
        EXPECT_NE(output->getName(), QStringLiteral("Misfit")) << m.name;
    }

    // An input's keying arrives field by field, each in its own place.
    {
        // The twelve items get different values: 11 to 21 by position, then 0.5 and 30.25 in the
        // two places that hold reals, and the kind at the end. Item 5 is 16 and has to arrive as
        // pickX; two exchanged fields would show.
        std::vector<Emu::RecordValue> items;
        for (int i = 0; i < 11; ++i)
            items.push_back(emuValue(Tag::Integer, 11 + i));
        items[3] = emuValue(Tag::Real);
        items[3].real = 0.5;
        items[4] = emuValue(Tag::Real);
        items[4].real = 30.25;
        items.push_back(emuValue(Tag::Integer, Model::MattingParamer::Colour));
        Emu::Answer keying;
        keying.objects.push_back({{"Model::Input", 3, Emu::kNoKey},
                                  {{Model::Input::MattingEnable, yes},
                                   {Model::Input::MattingParam, recordOf("MattingParamer", items)}}});
        ASSERT_TRUE(applyAnswer(inputCall, received(keying), error)) << error.toStdString();
        EXPECT_TRUE(input->getEnableMatting());
        const Model::MattingParamer m = input->getMattingParam();
        // Everything is widened to double so that one comparison covers all eleven fields and
        // prints both lists when it fails.
        EXPECT_EQ(std::vector<double>({double(m.brightnessThreshold), double(m.brightnessGain), double(m.reserved1),
                                       m.backgroundThreshold, m.foregroundThreshold, double(m.pickX), double(m.pickY),
                                       double(m.keyRed), double(m.keyGreen), double(m.keyBlue), double(m.reserved2)}),
                  std::vector<double>({11, 12, 13, 0.5, 30.25, 16, 17, 18, 19, 20, 21}));
        EXPECT_EQ(m.type, Model::MattingParamer::Colour);
        // A keying kind the device does not have refuses the record.
        items.back().integer = 2;
        keying.objects[0].fields = {{Model::Input::MattingParam, recordOf("MattingParamer", items)}};
        EXPECT_FALSE(applyAnswer(inputCall, received(keying), error));
        EXPECT_EQ(input->getMattingParam(), m);
    }

    // A self-test brings the readings it holds; one without any leaves no earlier result.
    const std::map<D::ParameterType, any> selfTest{{D::SelfCheck, any((unsigned char)0)}, {D::SelfCheckArgument, any(255)}};
    // A self-test is sent as an Update but brings data back, so applyAnswer() has to handle
    // answers to changes as well as to queries.
    const auto testCall = record<D::ParameterType, D>(Api::Update, Interface::Operation, selfTest, device);
    Emu::Answer readings;
    readings.objects.push_back({{"Model::Device", 0, Emu::kNoKey},
                                {{Emu::kSelfTestResult, Emu::defaultSelfTest(0x7506, Emu::defaultCards(0x7506))}}});
    ASSERT_TRUE(applyAnswer(testCall, received(readings), error)) << error.toStdString();
    EXPECT_EQ(device->getDeviceDiagnostics().inputCard.size(), 2);
    // A result with any one board list malformed is refused whole and leaves the last one.
    for (std::size_t list = 1; list < 6; ++list) {
        Emu::RecordValue result = Emu::defaultSelfTest(0x7506, Emu::defaultCards(0x7506));
        ASSERT_EQ(result.items.size(), 6u);
        result.items[list] = integer;
        Emu::Answer broken;
        broken.objects.push_back({{"Model::Device", 0, Emu::kNoKey}, {{Emu::kSelfTestResult, result}}});
        EXPECT_FALSE(applyAnswer(testCall, received(broken), error)) << "board list " << list;
        // The 2 is left from the good result above. A result written list by list would have lost
        // or changed it before the bad list was reached.
        EXPECT_EQ(device->getDeviceDiagnostics().inputCard.size(), 2) << "board list " << list;
    }
    // An empty answer is accepted here and clears the readings. Keeping them would make an old
    // result look like that of the latest test.
    ASSERT_TRUE(applyAnswer(testCall, DeviceAnswer(), error));
    EXPECT_TRUE(device->getDeviceDiagnostics().mainControl.isEmpty());
    EXPECT_TRUE(device->getDeviceDiagnostics().inputCard.isEmpty());
}

// A query always waits for its answer, a plain change does not; and a crop (a rectangle
// field) read back reaches its input, as the picture and ratio it came as.
TEST(DeviceAnswers, aQueryWaitsForItsAnswerAndACropReadBackReachesItsInput)
{
    using control::Api;
    using control::Interface;
    auto input = Strell::object_container<Model::Input>::create();
    input->setKeyNo(3);
    const std::map<Model::Input::ParameterType, any> whole{{Model::Input::FullDetail, any(input.get())}};
    const auto query = record<Model::Input::ParameterType, Model::Input>(Api::Query, Interface::Operation, whole, input.get());
    // Built from the same map as the query, so the two calls differ only in their Api. This is
    // what decides for an ordinary parameter; a capture is an Update that does wait.
    const auto change = record<Model::Input::ParameterType, Model::Input>(Api::Update, Interface::Operation, whole, input.get());
    EXPECT_TRUE(expectsAnswer(query));
    EXPECT_FALSE(expectsAnswer(change));

    const auto rectOf = [](int x, int y, int w, int h) {
        Emu::RecordValue v = emuValue(Emu::ValueTag::Rect);
        v.ints[0] = x;
        v.ints[1] = y;
        v.ints[2] = w;
        v.ints[3] = h;
        return v;
    };
    Emu::Answer crops;
    // Both rectangles arrive with the same tag and are told apart by the field id. Their numbers
    // have nothing in common, so a mix-up of the crop and its ratio would show.
    crops.objects.push_back({{"Model::Input", 3, Emu::kNoKey},
                             {{13, rectOf(10, 20, 640, 360)}, {Model::Input::CropRatio, rectOf(5, 6, 5000, 2500)}}});
    QString error;
    ASSERT_TRUE(applyAnswer(query, received(crops), error)) << error.toStdString();
    EXPECT_EQ(input->getIntercept(), QRect(10, 20, 640, 360));
    EXPECT_EQ(input->getInterceptRatio(), QRect(5, 6, 5000, 2500));
}

// A capture's picture: the file value of the answer with the bytes read from the device.
AnswerValue capturedFile(const std::string& picture, quint16 width, quint16 height)
{
    // The length and the checksum are computed from the bytes given, so the value is consistent at
    // first. Tests then spoil one part and leave the rest as it was.
    AnswerValue v;
    v.tag = kFileTag;
    v.fileAddress = kCaptureArea;
    v.fileLength = quint32(picture.size());
    v.fileCrc = Emu::crc32(picture);
    v.fileWidth = width;
    v.fileHeight = height;
    v.bytes = QByteArray::fromStdString(picture);
    return v;
}

// A picture is taken only whole: the bytes its file value names, matching its checksum and
// holding width x height RGB pixels; anything else refuses it.
TEST(CapturedPictures, aPictureIsTakenOnlyWhenItArrivedWholeAndFitsItsSize)
{
    // The picture has 8 * 4 * 3 = 96 bytes. Each pixel holds its own x in red and y in green with
    // blue at 128, so (5, 3) must read 5, 3, 128. Exchanged axes or colour channels would show,
    // which a single colour could not do.
    const std::string gradient = Emu::capturePicture(8, 4);
    QImage image;
    QString error;
    ASSERT_TRUE(capturedPicture(capturedFile(gradient, 8, 4), image, error)) << error.toStdString();
    EXPECT_EQ(image.size(), QSize(8, 4));
    EXPECT_EQ(image.pixel(5, 3), qRgb(5, 3, 128));

    // The rows hit different checks: 93 or 97 bytes against the 96 named, one flipped bit at the
    // right length, 9 x 4 pixels that would need 108 bytes, a height of 0, and a tag that is not a
    // file's.
    const struct
    {
        const char* name;
        std::function<void(AnswerValue&)> spoil;
        const char* why;
    } bad[] = {
        {"short", [](AnswerValue& v) { v.bytes.chop(3); }, "bytes"},
        {"long", [](AnswerValue& v) { v.bytes.append('\0'); }, "bytes"},
        {"wrong checksum", [](AnswerValue& v) { v.bytes[7] = char(v.bytes[7] ^ 1); }, "checksum"},
        {"wrong size", [](AnswerValue& v) { v.fileWidth = 9; }, "RGB"},
        {"no pixels", [](AnswerValue& v) { v.fileHeight = 0; }, "RGB"},
        {"not a file", [](AnswerValue& v) { v.tag = 5; }, "tag"},
    };
    for (const auto& b : bad) {
        AnswerValue v = capturedFile(gradient, 8, 4);
        b.spoil(v);
        EXPECT_FALSE(capturedPicture(v, image, error)) << b.name;
        // The image still holds the good picture from above or was cleared by an earlier row. It
        // must be null after a refusal, so a caller that looks at the image alone does not show an
        // old picture.
        EXPECT_TRUE(image.isNull()) << b.name;
        EXPECT_TRUE(error.contains(QLatin1String(b.why))) << b.name << ": " << error.toStdString();
    }
}

// A PGM capture puts the picture and the screen's size into the screen, an input capture
// the picture into the input; a capture answered without a picture, or with a bad one, is
// refused and the model keeps the picture it held.
TEST(CapturedPictures, aCaptureReachesTheModelOnlyWithItsWholePicture)
{
    using control::Api;
    using control::Interface;
    auto device = std::make_shared<Model::Device>(0x7506);
    const auto screen = device->addScreen(true, 2, QStringLiteral("Wall"));
    // The screen's size is far from that of the picture sent below. The capture size checked later
    // can then only come from this rectangle.
    screen->setScreenMosaicRect(QRect(0, 0, 3840, 1080));
    auto input = Strell::object_container<Model::Input>::create();
    input->setKeyNo(5);
    const std::map<Model::Screen::ParameterType, any> pgm{{Model::Screen::PGMCapture, any(true)}};
    const auto screenCall =
        record<Model::Screen::ParameterType, Model::Screen>(Api::Update, Interface::Operation, pgm, *screen);
    const std::map<Model::Input::ParameterType, any> live{{Model::Input::LiveCapture, any(true)}};
    const auto inputCall =
        record<Model::Input::ParameterType, Model::Input>(Api::Update, Interface::Operation, live, input.get());
    // Both captures are sent as Updates and yet wait for an answer, because the picture comes back
    // with it.
    ASSERT_TRUE(expectsAnswer(screenCall));
    ASSERT_TRUE(expectsAnswer(inputCall));

    const std::string gradient = Emu::capturePicture(16, 9);
    // The answer is put together in decoded form, without the emulator's encoder, because the
    // picture's bytes are not part of the encoded answer. They are read separately and attached to
    // the file value.
    const auto answerWith = [](const char* cls, quint32 key, quint16 field, const AnswerValue& v) {
        DeviceAnswer answer;
        answer.objects.push_back({{QString::fromLatin1(cls), key, control::kNoObjectKey}, {{field, v}}});
        return answer;
    };
    QString error;
    // The picture is expected in a field of its own for each class: 40 for a screen and 28 for an
    // input. The key has to match as well, 2 and 5 here.
    ASSERT_TRUE(applyAnswer(screenCall, answerWith("Model::Screen", 2, 40, capturedFile(gradient, 16, 9)), error))
        << error.toStdString();
    EXPECT_EQ(screen->getLiveCaptureImage().size(), QSize(16, 9));
    EXPECT_EQ(screen->getLiveCaptureImage().pixel(15, 8), qRgb(15, 8, 128));
    // The size comes from the screen's 3840 x 1080 rectangle, not from the 16 x 9 picture, so
    // positions in a reduced picture can be related to the whole screen.
    EXPECT_EQ(screen->getLiveCaptureSize(), QSize(3840, 1080));
    ASSERT_TRUE(applyAnswer(inputCall, answerWith("Model::Input", 5, 28, capturedFile(gradient, 16, 9)), error))
        << error.toStdString();
    EXPECT_EQ(input->getLiveCaptureImage().pixel(3, 4), qRgb(3, 4, 128));

    // The picture has 16 * 9 * 3 = 432 bytes and loses one, while its file value still names 432.
    AnswerValue shortPicture = capturedFile(gradient, 16, 9);
    shortPicture.bytes.chop(1);
    // This picture is 4 x 4, so if it were taken by mistake the size checks below would see it.
    const std::string other = Emu::capturePicture(4, 4);
    const struct
    {
        const char* name;
        DeviceAnswer answer;
    } refused[] = {
        {"no answer", DeviceAnswer()},
        {"short picture", answerWith("Model::Screen", 2, 40, shortPicture)},
        {"another screen's picture", answerWith("Model::Screen", 3, 40, capturedFile(other, 4, 4))},
    };
    // The answers are tried on both calls. For the input, each of them is an answer without its
    // picture, since none names input 5. After every refusal both objects must still hold the 16 x
    // 9 picture set above.
    for (const auto& r : refused) {
        EXPECT_FALSE(applyAnswer(screenCall, r.answer, error)) << r.name;
        EXPECT_EQ(screen->getLiveCaptureImage().size(), QSize(16, 9)) << r.name;
        EXPECT_FALSE(applyAnswer(inputCall, r.answer, error)) << r.name;
        EXPECT_EQ(input->getLiveCaptureImage().size(), QSize(16, 9)) << r.name;
    }
}

} // namespace
