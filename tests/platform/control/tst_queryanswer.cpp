// What a device's answer writes into the model: every field in its own place, the bounds
// of each value, the order in which a connector's signal is told, power supplies merged by
// position, and the losses a source test counted on the connectors it names.

#include "queryanswer.h"

#include <control/calldescription.h>

#include <model/borderfuse.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/input.h>
#include <model/mattingparamer.h>
#include <model/output.h>
#include <model/slot.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace control::detail;

namespace {

// These numbers go straight into AnswerValue::tag, so they have to match the tags applyAnswer
// reads. A wrong number here makes a well-formed value look like one of another kind. The quint8
// base type matches the parameter of tagged().
enum : quint8 { TBool = 1, TInteger = 2, TReal = 3, TText = 4, TBytes = 5, TRect = 6, TSize = 7, TPoint = 8, TList = 12, TRecord = 14 };

// Every builder below starts here or on top of one that does. The tag says which member holds the
// payload; the builder then fills that member and leaves the others as AnswerValue initialises
// them.
AnswerValue tagged(quint8 tag)
{
    AnswerValue v;
    v.tag = tag;
    return v;
}
AnswerValue yesNo(bool b)
{
    AnswerValue v = tagged(TBool);
    v.boolean = b;
    return v;
}
// Integers travel as 64-bit, which lets the bounds test pass values such as 4294967296 that no
// 32-bit field can hold and see them refused instead of silently cut down.
AnswerValue integer(qint64 n)
{
    AnswerValue v = tagged(TInteger);
    v.integer = n;
    return v;
}
// A real is a kind apart from an integer, with no conversion between them in the clock's place:
// the bounds test sends integer(148) as the pixel clock and expects a refusal.
AnswerValue real(double d)
{
    AnswerValue v = tagged(TReal);
    v.real = d;
    return v;
}
AnswerValue text(const char* s)
{
    AnswerValue v = tagged(TText);
    v.text = QString::fromUtf8(s);
    return v;
}
// Rectangles, sizes and points share one array of four, and the tag decides how many entries
// count. A point or size uses the first two and leaves the rest 0. A rectangle is x, y, width,
// height, not two corners: 1, 2, 300, 400 is expected back as QRect(1, 2, 300, 400).
AnswerValue ints(quint8 tag, qint32 a, qint32 b, qint32 c = 0, qint32 d = 0)
{
    AnswerValue v = tagged(tag);
    v.ints[0] = a;
    v.ints[1] = b;
    v.ints[2] = c;
    v.ints[3] = d;
    return v;
}
// The record's type name sits in the same text member that a plain text value uses, so the tag
// alone tells the two apart. Items have no names: each one is known by its position, and their
// order is part of what a test states.
AnswerValue recordOf(const char* type, std::vector<AnswerValue> items)
{
    AnswerValue v = tagged(TRecord);
    v.text = QString::fromLatin1(type);
    v.items = std::move(items);
    return v;
}
// A list keeps its entries in the same items member as a record but sets no type name. The
// self-test cases rely on this closeness when they pass a single record where a list is due.
AnswerValue listOf(std::vector<AnswerValue> items)
{
    AnswerValue v = tagged(TList);
    v.items = std::move(items);
    return v;
}
AnswerValue rgb(int a, int b, int c, int d)
{
    return recordOf("s_RGBAll", {integer(a), integer(b), integer(c), integer(d)});
}

using Fields = std::vector<std::pair<quint16, AnswerValue>>;

// Builds an answer about a single object, identified by class name, key and owner. Fields is a
// vector and not a map, so the fields stay in the order the test wrote them, which matters where a
// later field overrides part of an earlier one.
DeviceAnswer answerOf(const char* cls, quint32 key, quint32 owner, Fields fields)
{
    DeviceAnswer answer;
    answer.objects.push_back({{QString::fromLatin1(cls), key, owner}, std::move(fields)});
    return answer;
}

// A timing record with each field its own value: the clock, then 16 integers, then the rate.
std::vector<AnswerValue> timingItems()
{
    // The record has 18 items: index 0 is the clock, 1 to 16 are the integers and 17 is the rate.
    // timingWith() in the bounds test replaces items by these indexes, so inserting or moving one
    // here shifts what its cases check.
    std::vector<AnswerValue> items{real(148.5)};
    const qint64 values[16] = {2200, 148, 1, 1920, 3, 88, 44, 4, 1125, 36, -1, 1080, 5, 4, 6, 7};
    // The value at array position i lands at item i + 1, because the clock is already in place. So
    // 2200 is item 1, the first polarity (1) is item 3, and the second (-1) is item 11.
    for (qint64 n : values)
        items.push_back(integer(n));
    items.push_back(real(60));
    return items;
}

// Counterpart of timingItems(): the two must change together. Both the input and the output test
// send that record and check the result here.
void expectTiming(const Zelk::VESA::s_DMTSchemaData& t)
{
    EXPECT_FLOAT_EQ(t.pixelClock, 148.5f);
    // The members are listed in the order of items 1 to 16 in the record. Widening them all to
    // qint64 lets fields of different widths and signs be compared as one list, and a failure
    // prints both lists side by side.
    EXPECT_EQ(std::vector<qint64>({t.hTotal, t.hBackPorch, t.hPolarity, t.hActive, t.hRightBorder, t.hFrontPorch,
                                   t.hSync, t.hLeftBorder, t.vTotal, t.vBackPorch, t.vPolarity, t.vActive,
                                   t.vBottomBorder, t.vFrontPorch, t.vSync, t.vTopBorder}),
              std::vector<qint64>({2200, 148, 1, 1920, 3, 88, 44, 4, 1125, 36, -1, 1080, 5, 4, 6, 7}));
    EXPECT_FLOAT_EQ(t.refreshRate, 60.0f);
}

using D = Model::Device;
using control::Api;
using control::Interface;

} // namespace

// An output read whole: each field lands in its own place, none in another's.
TEST(AnswerFields, everyOutputFieldReachesItsOwnPlace)
{
    using O = Model::Output;
    auto output = Strell::object_container<O>::create();
    // The answer below names its object by key 4, so the output must carry that key before the
    // answer is applied.
    output->setKeyNo(4);
    const std::map<O::ParameterType, any> whole{{O::FullDetail, any(output.get())}};
    // The call is recorded as if it had been sent, and applyAnswer takes it together with the
    // answer. The map's FullDetail entry is what makes this a read of the whole output.
    const auto call = record<O::ParameterType, O>(Api::Query, Interface::Operation, whole, output.get());
    // Field numbers are the model's own ParameterType values. The numbers chosen for neighbours of
    // the same type differ, such as 3, 4 and 5 for grid, speed and brightness, so that two swapped
    // fields show up as a failure.
    const Fields fields{
        {O::Name, text("Wall left")},
        {O::TestPatternKey, integer(7)},
        {O::CustomImageName, text("bars.png")},
        {O::TestPatternGrid, integer(3)},
        {O::TestPatternSpeed, integer(4)},
        {O::TestPatternBright, integer(5)},
        {O::Crop, ints(TRect, 1, 2, 300, 400)},
        {O::CropEnable, yesNo(true)},
        {O::MixTypeKey, integer(Model::IOProperty::Mix2x2)},
        {O::ColorSpaceKey, integer(O::YCbCr)},
        {O::SampleRate, integer(O::Sample422)},
        {O::SDITypeKey, integer(O::SDISD)},
        {O::OrgPoint, ints(TPoint, 1920, 1080)},
        {O::FeatherWidth, integer(33)},
        {O::FeatherGamma, real(2.25)},
        {O::FrameTiming, recordOf("s_DMTSchemaData", timingItems())},
        {O::Tone, integer(11)},
        {O::Gamma, real(1.75)},
        {O::Saturation, integer(12)},
        {O::RgbBrightness, rgb(1, 2, 3, 4)},
        {O::RgbContrast, rgb(5, 6, 7, 8)},
        {O::HDCP, yesNo(true)},
        {O::BorderFuseList,
         listOf({recordOf("BorderFuse", {integer(Model::BorderFuse::Right), yesNo(true), integer(64), real(0.5)})})},
        {O::ZOrder, integer(6)},
    };
    int changes = 0;
    QObject::connect(output.get(), &O::signal_ModelChanged, [&] { ++changes; });
    QString error;
    // ASSERT ends the test if the answer is refused; otherwise each getter below would add a
    // failure of its own and bury the reason held in error.
    ASSERT_TRUE(applyAnswer(call, answerOf("Model::Output", 4, control::kNoObjectKey, fields), error))
        << error.toStdString();
    // Only the presence of a notice is checked here, not a count, since several setters may each
    // send one while a whole output is written.
    EXPECT_GT(changes, 0);
    EXPECT_EQ(output->getName(), QStringLiteral("Wall left"));
    EXPECT_EQ(output->getTestPattern(), 7u);
    EXPECT_EQ(output->getCustomTestImageName(), QStringLiteral("bars.png"));
    EXPECT_EQ(output->getTestPatternGrid(), 3);
    EXPECT_EQ(output->getTestPatternSpeed(), 4);
    EXPECT_EQ(output->getTestPatternBright(), 5);
    EXPECT_EQ(output->getIntercept(), QRect(1, 2, 300, 400));
    EXPECT_TRUE(output->getInterceptEnable());
    EXPECT_EQ(output->getMixType(), Model::IOProperty::Mix2x2);
    EXPECT_EQ(output->getColorSpace(), O::YCbCr);
    EXPECT_EQ(output->getSampleRate(), O::Sample422);
    EXPECT_EQ(output->getSDIType(), O::SDISD);
    EXPECT_EQ(output->getOrgPoint(), QPoint(1920, 1080));
    EXPECT_EQ(output->getFeatherWidth(), 33);
    EXPECT_DOUBLE_EQ(output->getFeatherGamma(), 2.25);
    expectTiming(output->getFrameTiming());
    EXPECT_EQ(output->getColorProperty().getTone(), 11);
    EXPECT_DOUBLE_EQ(output->getColorProperty().getGamma(), 1.75);
    EXPECT_EQ(output->getColorProperty().getSaturation(), 12);
    // The four parts must come back in the order sent. Brightness uses 1 to 4 and contrast 5 to 8,
    // so neither a swap of the two records nor one within a record can pass.
    EXPECT_EQ(output->getBrightnessRGB(), s_RGBAll(1, 2, 3, 4));
    EXPECT_EQ(output->getContrastRGB(), s_RGBAll(5, 6, 7, 8));
    EXPECT_TRUE(output->getHDCPEncrypted());
    // The size must be asserted before front(), which is undefined on an empty container.
    ASSERT_EQ(output->getBorderFuseList().size(), 1u);
    // The record's items are read as side, enabled, width and gamma, in that order: Right, true,
    // 64, 0.5.
    const Model::BorderFuse fuse = output->getBorderFuseList().front();
    EXPECT_EQ(fuse.getBorderType(), Model::BorderFuse::Right);
    EXPECT_TRUE(fuse.getEnable());
    EXPECT_EQ(fuse.getWidth(), 64);
    EXPECT_DOUBLE_EQ(fuse.getGamma(), 0.5);
    EXPECT_EQ(output->getZOrder(), 6);
    // Colour values change without a notice of their own: the answer gives the output one.
    changes = 0;
    // The same call is used again with an answer of one field. An answer need not carry everything
    // that was asked for.
    ASSERT_TRUE(applyAnswer(call, answerOf("Model::Output", 4, control::kNoObjectKey, {{O::Tone, integer(13)}}), error))
        << error.toStdString();
    EXPECT_EQ(output->getColorProperty().getTone(), 13);
    // The counter was reset after the first answer, so this counts the second alone. Exactly one
    // is demanded: 0 would leave followers with the old colour, and 2 would mean the same change
    // was told twice.
    EXPECT_EQ(changes, 1);
}

// An input read whole, with the keys that only inputs have.
TEST(AnswerFields, everyInputFieldReachesItsOwnPlace)
{
    using I = Model::Input;
    auto input = Strell::object_container<I>::create();
    input->setKeyNo(3);
    const std::map<I::ParameterType, any> whole{{I::FullDetail, any(input.get())}};
    const auto call = record<I::ParameterType, I>(Api::Query, Interface::Operation, whole, input.get());
    // Builds a keying record of 12 items: eleven numbers 40 to 50 by position, then the kind.
    // Since item i holds 40 + i, a value read back tells which position it came from.
    std::vector<AnswerValue> keying;
    for (int i = 0; i < 11; ++i)
        keying.push_back(integer(40 + i));
    // Items 3 and 4 are reals, so they replace the integers 43 and 44 the loop put there. Item 4
    // is checked below as the foreground threshold, 0.75.
    keying[3] = real(0.25);
    keying[4] = real(0.75);
    keying.push_back(integer(Model::MattingParamer::Brightness));
    const Fields fields{
        {I::Name, text("Camera")},
        {I::ColorSpaceKey, integer(Model::IOProperty::SMPTEReduced)},
        {I::MixTypeKey, integer(Model::IOProperty::Mix1x4)},
        {I::HDCP, yesNo(true)},
        {I::FrameTiming, recordOf("s_DMTSchemaData", timingItems())},
        {I::BitDepthKey, integer(Model::IOProperty::Depth8)},
        {I::TestPatternKey, integer(9)},
        {I::TestPatternGrid, integer(2)},
        {I::TestPatternSpeed, integer(3)},
        {I::TestPatternBright, integer(4)},
        {I::CustomImageName, text("logo.png")},
        {I::CropEnable, yesNo(true)},
        {I::Tone, integer(21)},
        {I::Gamma, real(2.5)},
        {I::Saturation, integer(22)},
        {I::RgbBrightness, rgb(9, 8, 7, 6)},
        {I::RgbContrast, rgb(5, 4, 3, 2)},
        {I::MattingEnable, yesNo(true)},
        {I::MattingParam, recordOf("MattingParamer", keying)},
        // After the record: the pick-up point the device holds now.
        {I::MattingPos, ints(TPoint, 70, 80)},
        {I::InterlaceRead, yesNo(true)},
    };
    int changes = 0;
    QObject::connect(input.get(), &I::signal_ModelChanged, [&] { ++changes; });
    QString error;
    ASSERT_TRUE(applyAnswer(call, answerOf("Model::Input", 3, control::kNoObjectKey, fields), error))
        << error.toStdString();
    EXPECT_GT(changes, 0);
    EXPECT_EQ(input->getName(), QStringLiteral("Camera"));
    EXPECT_EQ(input->getColorSpace(), Model::IOProperty::SMPTEReduced);
    EXPECT_EQ(input->getMixType(), Model::IOProperty::Mix1x4);
    EXPECT_TRUE(input->getHDCPEncrypted());
    expectTiming(input->getFrameTiming());
    EXPECT_EQ(input->getBitDepth(), Model::IOProperty::Depth8);
    EXPECT_EQ(input->getTestPattern(), 9u);
    EXPECT_EQ(input->getTestPatternGrid(), 2);
    EXPECT_EQ(input->getTestPatternSpeed(), 3);
    EXPECT_EQ(input->getTestPatternBright(), 4);
    EXPECT_EQ(input->getCustomTestImageName(), QStringLiteral("logo.png"));
    EXPECT_TRUE(input->getInterceptEnable());
    EXPECT_EQ(input->getColorProperty().getTone(), 21);
    EXPECT_DOUBLE_EQ(input->getColorProperty().getGamma(), 2.5);
    EXPECT_EQ(input->getColorProperty().getSaturation(), 22);
    EXPECT_EQ(input->getBrightnessRGB(), s_RGBAll(9, 8, 7, 6));
    EXPECT_EQ(input->getContrastRGB(), s_RGBAll(5, 4, 3, 2));
    EXPECT_TRUE(input->getEnableMatting());
    const Model::MattingParamer m = input->getMattingParam();
    EXPECT_EQ(m.type, Model::MattingParamer::Brightness);
    // The point must come from the separate MattingPos field. If the record were applied after it,
    // the record's own numbers, all between 40 and 50 for integers, would stand here instead of 70
    // and 80.
    EXPECT_EQ(QPoint(m.pickX, m.pickY), QPoint(70, 80));
    EXPECT_EQ(m.brightnessThreshold, 40);
    EXPECT_DOUBLE_EQ(m.foregroundThreshold, 0.75);
    // 50 is 40 + 10, the last number before the kind. Together with 40 in the first position and
    // 0.75 in item 4, it shows that no item was skipped or shifted along the record.
    EXPECT_EQ(m.reserved2, 50);
    EXPECT_TRUE(input->getIsInterlacing());
    // The keying kind alone changes the kind and keeps the rest of the record.
    ASSERT_TRUE(applyAnswer(call,
                            answerOf("Model::Input", 3, control::kNoObjectKey,
                                     {{I::MattingTypeKey, integer(Model::MattingParamer::Colour)}}),
                            error))
        << error.toStdString();
    EXPECT_EQ(input->getMattingParam().type, Model::MattingParamer::Colour);
    // 70 is the point left by the first answer. Building a fresh record from the kind alone would
    // have lost it.
    EXPECT_EQ(input->getMattingParam().pickX, 70);
}

// Each value checked at its bounds: the last value that fits is taken, the first beyond is
// refused with the whole answer.
TEST(AnswerFields, eachValueIsTakenUpToItsBoundAndRefusedBeyondIt)
{
    using I = Model::Input;
    auto input = Strell::object_container<I>::create();
    input->setKeyNo(3);
    const std::map<I::ParameterType, any> whole{{I::FullDetail, any(input.get())}};
    const auto inputCall = record<I::ParameterType, I>(Api::Query, Interface::Operation, whole, input.get());
    auto device = std::make_shared<D>(0x7506);
    // The slot sits at position 1 and its first connector at position 0. The connector cases below
    // address it with exactly these numbers, as owner 1 and key 0.
    const auto connector = device->addSlot(1, Model::Slot::InputCard, 0x1001)->addConnector();
    const std::map<D::ParameterType, any> read{{D::ConnectorRead, any(connector)}};
    const auto connectorCall = record<D::ParameterType, D>(Api::Query, Interface::Operation, read, device);
    const std::map<D::ParameterType, any> genlock{{D::GenlockQuery, any(true)}};
    // The device cases for sync input and power supply all run against this one call, although it
    // asks for genlock only.
    const auto deviceCall = record<D::ParameterType, D>(Api::Query, Interface::Operation, genlock, device);

    // Starts from a timing record that is acceptable as a whole and changes one item, so that a
    // refusal can only come from that item. The index is not range-checked and must stay between 0
    // and 17.
    const auto timingWith = [](size_t at, const AnswerValue& v) {
        std::vector<AnswerValue> items = timingItems();
        items[at] = v;
        return recordOf("s_DMTSchemaData", items);
    };
    // Most bounds come in pairs, one value on the edge and one just past it. An unsigned total
    // takes 4294967295 and refuses 4294967296; a polarity is signed, so it takes -2147483648 but
    // refuses 2147483648; a 16-bit item takes 65535 and refuses 65536.
    const struct
    {
        const char* name;
        // Points at one of the three calls above, which are locals of this test and outlive the
        // table. It has to fit cls, key and owner, which name the object that call is about.
        const control::CallRecord* call;
        const char* cls;
        quint32 key;
        // For a connector this is the position of its slot, here 1. Inputs and the device itself
        // have no owner and use kNoObjectKey.
        quint32 owner;
        // The timing cases give their field as the plain number 5. The connector cases use 1 for
        // the size and 2 for the refresh rate; the others use the ParameterType names.
        quint16 field;
        AnswerValue value;
        bool taken;
    } cases[] = {
        {"a 32-bit total at its top", &inputCall, "Model::Input", 3, control::kNoObjectKey, 5,
         timingWith(1, integer(4294967295LL)), true},
        {"a 32-bit total beyond it", &inputCall, "Model::Input", 3, control::kNoObjectKey, 5,
         timingWith(1, integer(4294967296LL)), false},
        {"a negative total", &inputCall, "Model::Input", 3, control::kNoObjectKey, 5, timingWith(9, integer(-1)), false},
        {"a polarity at the bottom of 32 bits", &inputCall, "Model::Input", 3, control::kNoObjectKey, 5,
         timingWith(3, integer(-2147483648LL)), true},
        {"a polarity beyond 32 bits", &inputCall, "Model::Input", 3, control::kNoObjectKey, 5,
         timingWith(11, integer(2147483648LL)), false},
        {"a 16-bit sync at its top", &inputCall, "Model::Input", 3, control::kNoObjectKey, 5,
         timingWith(16, integer(65535)), true},
        {"a 16-bit sync beyond it", &inputCall, "Model::Input", 3, control::kNoObjectKey, 5,
         timingWith(7, integer(65536)), false},
        {"a negative clock", &inputCall, "Model::Input", 3, control::kNoObjectKey, 5, timingWith(0, real(-0.5)), false},
        {"a refresh of 1000 Hz", &inputCall, "Model::Input", 3, control::kNoObjectKey, 5,
         timingWith(17, real(1000)), true},
        {"a refresh beyond 1000 Hz", &inputCall, "Model::Input", 3, control::kNoObjectKey, 5,
         timingWith(17, real(1000.5)), false},
        {"an integer where the clock belongs", &inputCall, "Model::Input", 3, control::kNoObjectKey, 5,
         timingWith(0, integer(148)), false},
        {"an integer where the timing belongs", &inputCall, "Model::Input", 3, control::kNoObjectKey, 5,
         integer(1080), false},
        {"a timing of one field", &inputCall, "Model::Input", 3, control::kNoObjectKey, 5,
         recordOf("s_DMTSchemaData", {real(148.5)}), false},
        {"the last mix type", &inputCall, "Model::Input", 3, control::kNoObjectKey, I::MixTypeKey,
         integer(Model::IOProperty::MixUnknown), true},
        {"a mix type beyond the last", &inputCall, "Model::Input", 3, control::kNoObjectKey, I::MixTypeKey,
         integer(Model::IOProperty::MixUnknown + 1), false},
        {"a negative bit depth", &inputCall, "Model::Input", 3, control::kNoObjectKey, I::BitDepthKey, integer(-1),
         false},
        {"a bit depth beyond 8 bits", &inputCall, "Model::Input", 3, control::kNoObjectKey, I::BitDepthKey,
         integer(Model::IOProperty::Depth8 + 1), false},
        {"a colour space beyond the last", &inputCall, "Model::Input", 3, control::kNoObjectKey, I::ColorSpaceKey,
         integer(Model::IOProperty::SMPTEReduced + 1), false},
        {"a test pattern beyond 32 bits", &inputCall, "Model::Input", 3, control::kNoObjectKey, I::TestPatternKey,
         integer(4294967296LL), false},
        {"a grid beyond 32 bits", &inputCall, "Model::Input", 3, control::kNoObjectKey, I::TestPatternGrid,
         integer(2147483648LL), false},
        {"a size of 65535 lines", &connectorCall, "Model::Connector", 0, 1, 1, ints(TSize, 65535, 0), true},
        {"a size beyond 65535 columns", &connectorCall, "Model::Connector", 0, 1, 1, ints(TSize, 65536, 720), false},
        {"a size beyond 65535 lines", &connectorCall, "Model::Connector", 0, 1, 1, ints(TSize, 1280, 65536), false},
        {"a negative width", &connectorCall, "Model::Connector", 0, 1, 1, ints(TSize, -1, 720), false},
        {"a negative height", &connectorCall, "Model::Connector", 0, 1, 1, ints(TSize, 1280, -1), false},
        {"a refresh of 1000 Hz on a connector", &connectorCall, "Model::Connector", 0, 1, 2, real(1000), true},
        {"a refresh beyond 1000 Hz on a connector", &connectorCall, "Model::Connector", 0, 1, 2, real(1000.25), false},
        {"a negative refresh on a connector", &connectorCall, "Model::Connector", 0, 1, 2, real(-1), false},
        {"a sync input of 255", &deviceCall, "Model::Device", 0, control::kNoObjectKey, D::SyncInputKey, integer(255),
         true},
        {"a sync input beyond 255", &deviceCall, "Model::Device", 0, control::kNoObjectKey, D::SyncInputKey,
         integer(256), false},
        {"a sync input below 0", &deviceCall, "Model::Device", 0, control::kNoObjectKey, D::SyncInputKey, integer(-1),
         false},
        {"a power supply at 255", &deviceCall, "Model::Device", 0, control::kNoObjectKey, D::PowerQuery,
         recordOf("Power", {integer(255), yesNo(true), yesNo(true), yesNo(true), integer(0)}), true},
        {"a power supply below 0", &deviceCall, "Model::Device", 0, control::kNoObjectKey, D::PowerQuery,
         recordOf("Power", {integer(-1), yesNo(true), yesNo(true), yesNo(true), integer(0)}), false},
    };
    // The input, connector and device are shared by all cases, so values taken early remain in the
    // model. That does no harm, because each case looks at the result of applyAnswer and its
    // message, not at what the model holds.
    for (const auto& c : cases) {
        // A new string for each case, so that a message left by an earlier refusal cannot satisfy
        // the check on the field number below.
        QString error;
        // EXPECT, not ASSERT: one wrong bound is reported with its case name and the remaining
        // cases still run.
        EXPECT_EQ(applyAnswer(*c.call, answerOf(c.cls, c.key, c.owner, {{c.field, c.value}}), error), c.taken)
            << c.name << ": " << error.toStdString();
        if (!c.taken) {
            // A refusal must also say which field caused it. For a sync input of 256, for example,
            // the text has to contain "field" and the number of SyncInputKey. This also proves
            // that the answer failed on the value under test and not for some other reason.
            EXPECT_TRUE(error.contains(QStringLiteral("field %1").arg(c.field))) << c.name << ": " << error.toStdString();
        }
    }
}

// The signal is told last: whoever follows it finds the size and refresh it carries.
TEST(AnswerFields, aConnectorsSignalIsToldAfterTheFrameItCarries)
{
    auto device = std::make_shared<D>(0x7506);
    const auto connector = device->addSlot(1, Model::Slot::InputCard, 0x1001)->addConnector();
    const std::map<D::ParameterType, any> read{{D::ConnectorRead, any(connector)}};
    const auto call = record<D::ParameterType, D>(Api::Query, Interface::Operation, read, device);
    // A default QSize is invalid and counts as empty, which the handler uses as its sign that
    // nothing has been caught yet.
    QSize sizeAtSignal;
    float refreshAtSignal = 0;
    QObject::connect(connector.get(), &Model::Connector::signal_connectorSignalChanged, [&] {
        // Ignores notices sent while the connector is not active, and stops recording once a
        // non-empty size is caught. Later notices therefore cannot overwrite what a follower saw
        // first.
        if (connector->isActived() && sizeAtSignal.isEmpty()) {
            // Despite its name, this getter returns the frame's width and height; the rate comes
            // from the getter on the next line.
            sizeAtSignal = connector->getActualFrameRate();
            refreshAtSignal = connector->getActualRefreshRate();
        }
    });
    QString error;
    // The active flag, field 0, comes first in the answer, ahead of the size and the refresh rate.
    // Writing the fields simply in the order of arrival would tell the signal too early, so this
    // order is what gives the test its point.
    ASSERT_TRUE(applyAnswer(call,
                            answerOf("Model::Connector", 0, 1,
                                     {{0, yesNo(true)}, {1, ints(TSize, 1920, 1080)}, {2, real(59.94)}}),
                            error))
        << error.toStdString();
    EXPECT_EQ(sizeAtSignal, QSize(1920, 1080));
    // The rate is sent as a double and kept as a float. 59.94 has no exact binary form, so the two
    // are compared with float tolerance.
    EXPECT_FLOAT_EQ(refreshAtSignal, 59.94f);
}

// Genlock and power supplies: a supply of a known position is replaced, a new one added.
TEST(AnswerFields, theDevicesGenlockAndPowerSuppliesAreTakenAndMergedByPosition)
{
    auto device = std::make_shared<D>(0x7506);
    // Two healthy supplies at positions 0 and 1. The first answer speaks only of position 1 and
    // the second only of position 4, so position 0 shows whether the merge leaves others alone.
    device->setPowers({Model::Power(0, true, true), Model::Power(1, true, true)});
    const std::map<D::ParameterType, any> query{{D::GenlockQuery, any(true)}, {D::PowerQuery, any((unsigned char)1)}};
    const auto call = record<D::ParameterType, D>(Api::Query, Interface::Operation, query, device);
    QString error;
    // GenlockQuery went out in the call as a plain true, but in the answer the same number carries
    // an integer, 3, read back through getGenlockOnEnum(). The power record's items are position,
    // present, ok, signal and status.
    ASSERT_TRUE(applyAnswer(call,
                            answerOf("Model::Device", 0, control::kNoObjectKey,
                                     {{D::GenlockEnable, yesNo(true)},
                                      {D::GenlockValue, integer(D::SyncInput)},
                                      {D::SyncInputKey, integer(200)},
                                      {D::GenlockQuery, integer(3)},
                                      {D::PowerQuery, recordOf("Power", {integer(1), yesNo(true), yesNo(false),
                                                                         yesNo(true), integer(9)})}}),
                            error))
        << error.toStdString();
    EXPECT_TRUE(device->getGenlockEnabled());
    EXPECT_EQ(device->getGenLockValue(), D::SyncInput);
    EXPECT_EQ(device->getSyncInputID(), 200);
    EXPECT_EQ(device->getGenlockOnEnum(), 3);
    // Still two supplies: the one at position 1 was replaced, not added again. The assert also
    // guards the at() calls below, which need an index inside the list.
    ASSERT_EQ(device->powers().size(), 2);
    EXPECT_TRUE(device->powers().at(0).isOk());
    const Model::Power replaced = device->powers().at(1);
    // The flags true, false, true differ from their neighbours in the record, so reading ok from
    // the place of present or signal would fail here.
    EXPECT_EQ(replaced.getPos(), 1);
    EXPECT_TRUE(replaced.isPresent());
    EXPECT_FALSE(replaced.isOk());
    EXPECT_TRUE(replaced.getSignal());
    EXPECT_EQ(replaced.getPowerStatus(), 9);

    ASSERT_TRUE(applyAnswer(call,
                            answerOf("Model::Device", 0, control::kNoObjectKey,
                                     {{D::PowerQuery, recordOf("Power", {integer(4), yesNo(false), yesNo(false),
                                                                         yesNo(false), integer(0)})}}),
                            error))
        << error.toStdString();
    ASSERT_EQ(device->powers().size(), 3);
    // A supply of unknown position goes to the end of the list. It sits at index 2 while its
    // position is 4, so the index must not be taken for the position.
    EXPECT_EQ(device->powers().at(2).getPos(), 4);
    EXPECT_FALSE(device->powers().at(2).isPresent());
}

// A source test counts losses per connector, named by its slot's and its own position;
// connectors the device does not hold are passed over.
TEST(AnswerFields, aSourceTestsLossesReachTheConnectorsItNames)
{
    auto device = std::make_shared<D>(0x7506);
    const auto slot = device->addSlot(2, Model::Slot::InputCard, 0x1001);
    const auto first = slot->addConnector();
    const auto second = slot->addConnector();
    const std::map<D::ParameterType, any> test{{D::SourceTestQuery, any(true)}};
    const auto call = record<D::ParameterType, D>(Api::Query, Interface::Operation, test, device);
    // Built by hand because answerOf() makes one object only. In each object the first number is
    // the connector's position within its slot and the second is the position of the slot.
    DeviceAnswer answer;
    // The second connector comes before the first in the answer, so the counts must be matched by
    // position and not by the order in which the objects arrive.
    answer.objects.push_back({{QStringLiteral("Model::Connector"), 1, 2}, {{3, integer(7)}}});
    answer.objects.push_back({{QStringLiteral("Model::Connector"), 0, 2}, {{3, integer(0)}}});
    // Slot 2 exists but has no connector 5; in the next object the slot itself, 9, does not exist.
    // Neither may make the answer fail.
    answer.objects.push_back({{QStringLiteral("Model::Connector"), 5, 2}, {{3, integer(4)}}});
    answer.objects.push_back({{QStringLiteral("Model::Connector"), 0, 9}, {{3, integer(4)}}});
    // 258 is 256 + 2. Cut to 8 bits it would become slot 2, and this count of 4 would land on the
    // first connector, where 0 is expected.
    answer.objects.push_back({{QStringLiteral("Model::Connector"), 0, 258}, {{3, integer(4)}}});
    // Sets a count other than 0 beforehand, so that the 0 expected below proves a write and cannot
    // be a starting value.
    first->setLossSourceCnt(3);
    QString error;
    ASSERT_TRUE(applyAnswer(call, answer, error)) << error.toStdString();
    EXPECT_EQ(first->getLossSourceCnt(), 0);
    EXPECT_EQ(second->getLossSourceCnt(), 7);

    // Without the source test the same answer counts nothing.
    const std::map<D::ParameterType, any> genlock{{D::GenlockQuery, any(true)}};
    const auto other = record<D::ParameterType, D>(Api::Query, Interface::Operation, genlock, device);
    ASSERT_TRUE(applyAnswer(other, answer, error)) << error.toStdString();
    // The first pass with this call repeated the counts the connectors already had, so it could
    // show only that the answer is accepted. With 11 in place of 7, a count taken by mistake
    // becomes visible.
    answer.objects[0].fields[0].second.integer = 11;
    ASSERT_TRUE(applyAnswer(other, answer, error));
    EXPECT_EQ(second->getLossSourceCnt(), 7);

    // A count below 0 is no count: the answer is refused whole and every connector keeps its own.
    answer.objects[0].fields[0].second.integer = -1;
    // The answer still holds a valid 0 for this connector next to the -1 for the second. Starting
    // from 3 shows whether that valid part was written although the answer as a whole was refused.
    first->setLossSourceCnt(3);
    EXPECT_FALSE(applyAnswer(call, answer, error));
    EXPECT_TRUE(error.contains(QStringLiteral("field 3"))) << error.toStdString();
    EXPECT_EQ(first->getLossSourceCnt(), 3);
    EXPECT_EQ(second->getLossSourceCnt(), 7);
}

// A self-test's boards each carry a list of readings: a board whose readings are no list,
// or a reading of another shape, refuses the result, and the device keeps the last one.
TEST(AnswerFields, aSelfTestBoardIsTakenOnlyWithAListOfWholeReadings)
{
    auto device = std::make_shared<D>(0x7506);
    const std::map<D::ParameterType, any> selfTest{{D::SelfCheck, any((unsigned char)0)}, {D::SelfCheckArgument, any(255)}};
    // Recorded as an Update, unlike the other calls in these tests, which are queries. The result
    // of the self-test still arrives through applyAnswer.
    const auto call = record<D::ParameterType, D>(Api::Update, Interface::Operation, selfTest, device);
    const auto bytes = [](const char* s) {
        AnswerValue v = tagged(TBytes);
        v.bytes = QByteArray(s);
        return v;
    };
    const auto reading = [&](std::vector<AnswerValue> items) { return recordOf("s_Sections", std::move(items)); };
    // A reading is code, value, max, min and state, with the maximum ahead of the minimum. The
    // three measurements are byte strings, not numbers: 12 lies between 10 and 15, so mixing them
    // up would be seen.
    const AnswerValue whole = reading({integer(3), bytes("12"), bytes("15"), bytes("10"), integer(1)});
    // Wraps the given readings into a complete result, so each case differs in the readings alone.
    // The board is slot 2, model 0x1001, then its readings. In the outer record an id is followed
    // by five lists, and the board stands in the third, which is read back as inputCard.
    const auto resultWith = [](const AnswerValue& readings) {
        const AnswerValue board = recordOf("s_EachmodleData", {integer(2), integer(0x1001), readings});
        const AnswerValue none = listOf({});
        return answerOf("Model::Device", 0, control::kNoObjectKey,
                        {{D::SelfCheck, recordOf("s_DeviceDiagnostics", {integer(7), none, none, listOf({board}), none, none})}});
    };
    QString error;
    // This good result has to be taken first: the refusals below are checked against what it left
    // in the device.
    ASSERT_TRUE(applyAnswer(call, resultWith(listOf({whole})), error)) << error.toStdString();
    const Model::s_DeviceDiagnostics taken = device->getDeviceDiagnostics();
    EXPECT_EQ(taken.deviceId, 7);
    ASSERT_EQ(taken.inputCard.size(), 1);
    EXPECT_EQ(taken.inputCard[0].slotId, 2);
    EXPECT_EQ(taken.inputCard[0].modelId, 0x1001);
    ASSERT_EQ(taken.inputCard[0].sections.size(), 1);
    const Model::s_Sections s = taken.inputCard[0].sections[0];
    EXPECT_EQ(s.code, 3);
    EXPECT_EQ(std::vector<QByteArray>({s.value, s.max, s.min}), std::vector<QByteArray>({"12", "15", "10"}));
    EXPECT_EQ(s.state, 1);

    // Each entry breaks one rule. A lone reading is a record and keeps its parts in items just as
    // a list does, so only the tag gives it away. The four-item reading lacks its state, and the
    // last one has the right characters, "12", but as text where bytes are due.
    const struct
    {
        const char* name;
        AnswerValue readings;
    } refused[] = {
        {"readings that are an integer", integer(5)},
        {"readings that are one reading", whole},
        {"a reading of four fields", listOf({reading({integer(3), bytes("12"), bytes("15"), bytes("10")})})},
        {"a reading whose value is text", listOf({reading({integer(3), text("12"), bytes("15"), bytes("10"), integer(1)})})},
    };
    for (const auto& r : refused) {
        // The device keeps one board with one reading through all the cases. A result applied in
        // part, for instance the board without its readings, would turn one of the two counts
        // below into 0.
        EXPECT_FALSE(applyAnswer(call, resultWith(r.readings), error)) << r.name;
        ASSERT_EQ(device->getDeviceDiagnostics().inputCard.size(), 1) << r.name;
        EXPECT_EQ(device->getDeviceDiagnostics().inputCard[0].sections.size(), 1) << r.name;
    }
}
