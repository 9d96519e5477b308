// The byte record of a preset: its length per protocol, its fields, its refusals, and
// the walker that checks the counts against the records.

#include "presetbinaryfixture.h"

#include <presetwalker.h>

#include <tarvik/presetcontrol.h>

#include <model/preset.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Tarvik::PresetControl;

// Builds presets of a chosen shape, turns them into bytes at a given protocol and compares lengths
// and single fields at computed offsets. makePreset gives most tests their starting point; a test
// then edits a copy of an element and stores it back with initPreset before the record is built.
// Offsets at protocol 1.3 add up from a 38-byte header, 52 bytes for a screen, 146 for a layer, 4
// for an AUX screen and 89 for an AUX layer. Later tests cover input that cannot be encoded, and
// the sending of several presets in order.
class PresetBinary : public tarviktest::PresetBinaryFixture
{
protected:
    std::shared_ptr<Layer> storedLayer(const QString& name = QStringLiteral("L"))
    {
        auto layer = std::make_shared<Layer>();
        layer->setName(name);
        layer->setKeyNo(3);
        // The negative x and the unequal mask sides are there for fieldValues, which checks sign,
        // byte order and field order against them.
        layer->setWindowRect(QRect(-10, 20, 640, 360));
        layer->setMaskRect(QRect(2, 3, 10, 20));
        QColor half(10, 20, 30);
        half.setAlphaF(0.5);
        layer->setLayerColor(half);
        return layer;
    }

    // A preset of `layers` layers on one screen element and `auxLayers` on one AUX element.
    std::shared_ptr<Preset> makePreset(int layers, int auxLayers, Preset::PresetType type = Preset::FromPVW)
    {
        auto preset = device->addPreset(9, type);
        preset->setPresetName(QStringLiteral("P"));
        QList<PresetScreenElement> screens;
        // A negative count leaves the element out altogether, while 0 would add an element without
        // layers. The same holds for auxLayers below.
        if (layers >= 0) {
            PresetScreenElement e;
            e.m_keyNo = 0;
            e.m_rows = 2;
            e.m_cols = 2;
            for (int i = 0; i < layers; ++i)
                e.m_layers.push_back(storedLayer());
            screens.append(e);
        }
        preset->initPreset(screens);
        if (auxLayers >= 0) {
            PresetAuxScreenElement a;
            a.m_keyNo = 0;
            a.m_outputCount = 1;
            for (int i = 0; i < auxLayers; ++i) {
                auto l = std::make_shared<AuxLayer>();
                l->setName(QStringLiteral("A"));
                l->setLayerSourceRefrence(screen, AuxLayer::ScreenPGMSource);
                a.m_layers.push_back(l);
            }
            preset->initAuxParameter({a});
        }
        return preset;
    }

};

// Each value is narrowed to one byte, so 0xf6 can be written as it is, without a cast to a signed
// char.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

TEST_F(PresetBinary, lengthsPerProtocol)
{
    struct Row
    {
        int layers;
        int auxLayers;
        double protocol;
        int length;
    };
    // One layer at 1.2 gives 38 + 52 + 130 = 220, and 1.3 adds 16 bytes for the crop ratio, 236.
    // With an AUX layer, 1.2 adds 4 + 72 and 1.3 adds 4 + 89. At 1.1 the row with an AUX element
    // leaves 218 - 36 - 52 = 130 bytes, the size of one layer alone at 1.2.
    const std::vector<Row> rows = {
        {-1, -1, 1.0, 5},   {-1, -1, 1.1, 36},  {-1, -1, 1.2, 38},       {1, -1, 1.2, 220},
        {1, -1, 1.3, 236},  {1, 1, 1.2, 296},   {1, 1, 1.3, 329},        {1, -1, 1.0, 186},
        {1, 1, 1.1, 218},   {3, 2, 1.3, 38 + 52 + 3 * 146 + 4 + 2 * 89},
    };
    for (const auto& row : rows) {
        const auto preset = makePreset(row.layers, row.auxLayers);
        const QByteArray out = binaryOf(preset, row.protocol);
        EXPECT_EQ(out.size(), row.length) << row.layers << " " << row.auxLayers << " " << row.protocol;
        EXPECT_EQ(out.at(0), 7);
        EXPECT_EQ(out.at(1), 9);
        device->removePreset(preset);
    }
    const QByteArray empty = binaryOf(makePreset(-1, -1), 1.0);
    EXPECT_EQ(empty, bytes({7, 9, 0, 0, 0}));
}

TEST_F(PresetBinary, fieldValues)
{
    auto preset = makePreset(1, 1);
    // This is a copy of the element, so the background set on it reaches the preset through
    // initPreset below.
    auto element = preset->getScreenElements().front();
    element.m_bkg = device->getBKGs().front();
    element.m_bkgKey = 3;
    Layer::LayerInputCrop crop;
    crop.enabled = 1;
    crop.crop = QRect(1, 2, 3, 4);
    crop.ratio = QRect(5, 6, 7, 8);
    element.m_layers.front()->setLayerSource(Layer::InputSource, 0, crop);
    preset->initPreset({element});
    const QByteArray out = binaryOf(preset, 1.3);
    const int screen = 38;
    const int layer = screen + 52;
    // Distance from the start of a layer record to its settings. The crop flag, for example, is at
    // 90 + 34 + 79 = 203.
    const int b = 34;
    EXPECT_EQ(out.mid(screen + 12, 4), bytes({1, 3, 0, 0})) << "a PVW preset's background";
    EXPECT_EQ(out.mid(screen + 16, 12), QByteArray(12, '\0'));
    EXPECT_EQ(out.mid(screen + 36, 8), QByteArray(8, '\0'));
    // A signed 32-bit value, low byte first: -10 is 0xfffffff6.
    EXPECT_EQ(out.mid(layer + b + 28, 4), bytes({0xf6, 0xff, 0xff, 0xff})) << "x = -10";
    // The edges are inclusive, as QRect counts them: right is 2 + 10 - 1 = 11 and bottom is 3 + 20
    // - 1 = 22. Each takes two bytes.
    EXPECT_EQ(out.mid(layer + b + 12, 8), bytes({2, 0, 11, 0, 3, 0, 22, 0})) << "mask left, right, top, bottom";
    EXPECT_EQ(out.at(layer + b + 47), 50) << "alpha 0.5";
    EXPECT_EQ(out.mid(layer + b + 48, 3), bytes({10, 20, 30}));
    EXPECT_EQ(out.at(layer + b + 79), 1) << "crop on";
    // Size goes before position, so QRect(1, 2, 3, 4) is written as 3, 4, 1, 2. The ratio follows
    // the same order.
    EXPECT_EQ(out.mid(layer + b + 80, 16), bytes({3, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0})) << "crop";
    EXPECT_EQ(out.mid(layer + b + 96, 16), bytes({7, 0, 0, 0, 8, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0}))
        << "crop ratio, from protocol 1.3";
    // Start of the AUX layer record, past the 146-byte layer and the 4-byte AUX screen record: 90
    // + 146 + 4 = 240.
    const int aux = layer + 146 + 4;
    EXPECT_EQ(out.mid(aux + 34, 3), bytes({1, 1, 1}));
    EXPECT_EQ(out.mid(aux + 56, 8), bytes({0x80, 0x07, 0, 0, 0x38, 0x04, 0, 0})) << "default crop 1920 x 1080";
    // The four ratio values default to 10000, which is 0x2710 and so 10 27 00 00 in this byte
    // order.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(out.mid(aux + 72 + 4 * i, 4), bytes({0x10, 0x27, 0, 0}));
    EXPECT_EQ(out.at(aux + 88), 0);
}

// The background and logo fields of a screen record are at the PVW or the PGM place by
// the preset's type, and stay zero without a material, whatever key the element holds.
TEST_F(PresetBinary, materialFieldsFollowThePresetTypeAndStayZeroWithoutAMaterial)
{
    struct Row
    {
        Preset::PresetType type;
        bool withBkg;
        QByteArray bkgBytes; // bytes 12..15 of the screen record
    };
    const Row rows[] = {
        {Preset::FromPVW, false, QByteArray(4, '\0')},
        {Preset::FromPGM, false, QByteArray(4, '\0')},
        {Preset::FromPVW, true, bytes({1, 3, 0, 0})},
        {Preset::FromPGM, true, bytes({0, 0, 1, 3})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "type " << row.type << ", background " << row.withBkg);
        auto preset = makePreset(1, -1, row.type);
        auto element = preset->getScreenElements().front();
        if (row.withBkg)
            element.m_bkg = device->getBKGs().front();
        // Both keys are set in every row, including those without a material, so a key written
        // without its material would show up as a 3 or a 4 in bytes expected to be zero.
        element.m_bkgKey = 3;
        element.m_logoKey = 4;
        preset->initPreset({element});
        const QByteArray out = binaryOf(preset, 1.3);
        const int screen = 38;
        EXPECT_EQ(out.mid(screen + 12, 4), row.bkgBytes);
        EXPECT_EQ(out.mid(screen + 16, 4), QByteArray(4, '\0')) << "no logo";
        device->removePreset(preset);
    }
}

// Each layer setting has its own byte: capacity, then the layer type.
TEST_F(PresetBinary, capacityAndLayerTypeHaveTheirOwnBytes)
{
    auto preset = makePreset(1, -1);
    auto element = preset->getScreenElements().front();
    element.m_layers.front()->setCapacity(DL);
    element.m_layers.front()->setEnumType(Layer::SingleLayer);
    element.m_layers.front()->setZOrder(5);
    preset->initPreset({element});
    const int layer = 38 + 52;
    const int b = 34;
    // Three neighbouring bytes are compared at once, with the z order of 5 as the third, so a
    // setting written to the wrong place is noticed.
    EXPECT_EQ(binaryOf(preset, 1.3).mid(layer + b, 3), bytes({DL, Layer::SingleLayer, 5}));
}

TEST_F(PresetBinary, namesAreCutAtACharacterBoundary)
{
    auto preset = makePreset(1, -1);
    preset->setPresetName(QString(40, QLatin1Char('n')));
    QByteArray out = binaryOf(preset, 1.1);
    // The name field is 31 bytes, and its last byte stays zero: 30 of the 40 letters are kept.
    EXPECT_EQ(out.mid(5, 31), QByteArray(30, 'n') + QByteArray(1, '\0'));

    // Eleven characters make 33 bytes, too long for either name field. Ten fill the 30 usable
    // bytes of the preset name exactly. In the 29 bytes of a layer name nine take 27, and a plain
    // byte cut would leave two bytes of a broken tenth.
    const QString wide = QString(11, QChar(0x8a9e)); // three bytes each in UTF-8
    preset->setPresetName(wide);
    auto element = preset->getScreenElements().front();
    // No initPreset is needed here: the copied element points to the same layer as the preset
    // does.
    element.m_layers.front()->setName(wide);
    out = binaryOf(preset, 1.0);
    // Protocol 1.0 keeps 29 bytes of a layer name: nine whole characters.
    const int layer = 5 + 52;
    EXPECT_EQ(out.mid(layer + 3, 30), QString(9, QChar(0x8a9e)).toUtf8() + QByteArray(3, '\0'));
    out = binaryOf(preset, 1.1);
    EXPECT_EQ(out.mid(5, 31), QString(10, QChar(0x8a9e)).toUtf8() + QByteArray(1, '\0'));
}

TEST_F(PresetBinary, unbuildableRecordsAreRefusedAndNothingIsSent)
{
    auto preset = makePreset(1, -1);
    auto element = preset->getScreenElements().front();
    element.m_layers.push_back(nullptr);
    preset->initPreset({element});
    // The buffer starts with known text, which shows that a failed build leaves the caller's data
    // as it was.
    QByteArray out("kept");
    EXPECT_FALSE(PresetControl::presetFullDetail2Binary(preset, out));
    EXPECT_EQ(out, "kept");
    EXPECT_FALSE(PresetControl::updatePresetFullDetail(preset));
    EXPECT_TRUE(calls().empty()) << "an empty binary is never sent";

    auto auxPreset = makePreset(1, 1);
    auto auxElement = auxPreset->getAuxScreenElement().front();
    auxElement.m_layers.push_back(nullptr);
    auxPreset->initAuxParameter({auxElement});
    EXPECT_FALSE(PresetControl::presetFullDetail2Binary(auxPreset, out)) << "an AUX layer that cannot be built";
    EXPECT_EQ(out, "kept");

    // In one byte 256 would wrap to 0, and the header would then promise no layers in front of 256
    // records.
    auto many = makePreset(256, -1);
    EXPECT_FALSE(PresetControl::presetFullDetail2Binary(many, out)) << "256 layers do not fit the count byte";
    EXPECT_FALSE(PresetControl::presetFullDetail2Binary(std::make_shared<Preset>(), out)) << "no device";
}

// Each count is one byte in the header: 255 screens or layers still fit, 256 do not.
TEST_F(PresetBinary, countsUpToTheCountByteFit)
{
    // The AUX elements have no layers, so only the number of AUX screens can reach the limit here.
    const auto withAuxScreens = [this](int n) {
        auto preset = makePreset(1, -1);
        QList<PresetAuxScreenElement> elements;
        for (int i = 0; i < n; ++i) {
            PresetAuxScreenElement a;
            a.m_keyNo = uchar(i);
            a.m_outputCount = 1;
            elements.append(a);
        }
        preset->initAuxParameter(elements);
        return preset;
    };
    const auto full = makePreset(255, 255);
    // at() returns a char, which is signed on many platforms, so the expected value is cast as
    // well; a plain 255 would not equal -1.
    EXPECT_EQ(binaryOf(full, 1.3).at(4), char(255));
    device->removePreset(full);
    const auto auxScreens = withAuxScreens(255);
    binaryOf(auxScreens, 1.3);
    device->removePreset(auxScreens);

    QByteArray out;
    EXPECT_FALSE(PresetControl::presetFullDetail2Binary(makePreset(1, 256), out)) << "256 AUX layers";
    EXPECT_FALSE(PresetControl::presetFullDetail2Binary(withAuxScreens(256), out)) << "256 AUX screens";
}

TEST_F(PresetBinary, presetsAreSentInOrderUntilOneFails)
{
    const auto presets = device->getPresets();
    std::vector<std::shared_ptr<Preset>> list(presets.begin(), presets.end());
    list.push_back(makePreset(1, 1));
    // The device brings two presets of its own; the counts below rely on there being three in the
    // list.
    ASSERT_EQ(list.size(), 3u);
    ASSERT_TRUE(PresetControl::updatePresetFullDetail(list));
    ASSERT_EQ(calls().size(), 3u);
    EXPECT_TRUE(calls().front().hasKey(Preset::Binary));

    clearCalls();
    int n = 0;
    // Accepts the first call and fails the second, so the third preset shows whether sending
    // stops.
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>&, QString& error) {
        if (++n == 2) {
            error = QStringLiteral("full");
            return false;
        }
        return true;
    });
    EXPECT_FALSE(PresetControl::updatePresetFullDetail(list));
    // The handler sits in the shared recorder and refers to the local n, so it has to go before
    // this test ends. The check before it is an EXPECT, which does not leave the function when it
    // fails.
    control::CallRecorder::instance()->resetHandler();
    // The failed call is recorded too, which makes two.
    EXPECT_EQ(calls().size(), 2u) << "the third is not sent";
    // An empty list counts as success, since nothing in it can fail.
    EXPECT_TRUE(PresetControl::updatePresetFullDetail(std::vector<std::shared_ptr<Preset>>{}));

    // A preset that is gone is a failure too, and the ones after it are not sent.
    clearCalls();
    EXPECT_FALSE(PresetControl::updatePresetFullDetail(std::weak_ptr<Preset>()));
    EXPECT_FALSE(PresetControl::updatePresetFullDetail(std::vector<std::shared_ptr<Preset>>{list[0], nullptr, list[1]}));
    // The log was cleared before both attempts, so a count of 1 also shows that the expired preset
    // sent nothing.
    EXPECT_EQ(calls().size(), 1u) << "only the one before the gap is sent";
}

TEST_F(PresetBinary, demoPresetsWalkCleanlyOnEveryProtocol)
{
    for (double protocol : {1.0, 1.1, 1.2, 1.3})
        for (const auto& preset : device->getPresets())
            EXPECT_FALSE(binaryOf(preset, protocol).isEmpty());
    // The walker notices a record missing from what the counts promise.
    QByteArray out = binaryOf(device->getPresets().front(), 1.3);
    // Dropping a single byte cuts the last record short while the counts in the header stay the
    // same, and the walker must then answer with a message instead of an empty string.
    out.chop(1);
    EXPECT_NE(Model::testing::walkPresetBinary(out, 1.3), QString());
}

} // namespace
