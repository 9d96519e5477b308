// The preset binary's logo fields, the AUX layer's crop taken from its input, and the
// record builders' answer for objects that are gone.

#include "presetbinaryfixture.h"

#include <presetwalker.h>

#include <tarvik/presetcontrol.h>

#include <model/auxlayer.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/materail.h>
#include <model/preset.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Tarvik::PresetControl;

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// Four bytes little-endian.
QByteArray le32(qint32 v)
{
    return bytes({int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff), int((v >> 24) & 0xff)});
}

class PresetBinaryGaps : public tarviktest::PresetBinaryFixture
{
protected:
    // One screen element without layers and one AUX element holding `auxLayer`.
    std::shared_ptr<Preset> auxPreset(const std::shared_ptr<AuxLayer>& auxLayer)
    {
        auto preset = device->addPreset(9, Preset::FromPVW);
        PresetScreenElement e;
        preset->initPreset({e});
        PresetAuxScreenElement a;
        a.m_keyNo = 2;
        a.m_outputCount = 1;
        a.m_layers.push_back(auxLayer);
        preset->initAuxParameter({a});
        return preset;
    }
};

// A logo fills its flag, key and picture size at the PVW or the PGM place by the preset's
// type and leaves the other place zero; both logo positions are written either way.
TEST_F(PresetBinaryGaps, logoFieldsFollowThePresetType)
{
    const auto logo = device->getLogos().front();
    ASSERT_TRUE(logo.data());
    const QSize size = logo.data()->size();
    ASSERT_EQ(size, QSize(256, 128));
    const QByteArray logoSize = le32(size.width()) + le32(size.height());
    const QByteArray none(8, '\0');
    const struct
    {
        Preset::PresetType type;
        QByteArray flags;   // bytes 16..19
        QByteArray pvwSize; // bytes 20..27
        QByteArray pgmSize; // bytes 36..43
    } rows[] = {
        {Preset::FromPVW, bytes({1, 4, 0, 0}), logoSize, none},
        {Preset::FromPGM, bytes({0, 0, 1, 4}), none, logoSize},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "type " << row.type);
        auto preset = device->addPreset(9, row.type);
        PresetScreenElement e;
        e.m_keyNo = 1;
        e.m_logo = logo;
        e.m_logoKey = 4;
        e.m_pvwLogoPos = QPoint(-3, 40);
        e.m_pgmLogoPos = QPoint(100, 200);
        preset->initPreset({e});
        const QByteArray out = binaryOf(preset, 1.3);
        const QByteArray screen = out.mid(38, 52);
        EXPECT_EQ(screen.mid(12, 4), QByteArray(4, '\0')) << "no background";
        EXPECT_EQ(screen.mid(16, 4), row.flags);
        EXPECT_EQ(screen.mid(20, 8), row.pvwSize);
        EXPECT_EQ(screen.mid(28, 8), le32(-3) + le32(40)) << "PVW logo position";
        EXPECT_EQ(screen.mid(36, 8), row.pgmSize);
        EXPECT_EQ(screen.mid(44, 8), le32(100) + le32(200)) << "PGM logo position";
        device->removePreset(preset);
    }
}

// An AUX layer showing an input sends that input's crop and, from protocol 1.3, its crop
// ratio; an input the device does not have falls back to the full picture.
TEST_F(PresetBinaryGaps, auxLayerOfAnInputSendsTheInputsCrop)
{
    const auto input = device->findInput(1);
    ASSERT_TRUE(input.data());
    input.data()->setIntercept(QRect(10, 20, 300, 400));
    input.data()->setInterceptRatio(QRect(1, 2, 3, 4));
    const QByteArray inputCrop = le32(300) + le32(400) + le32(10) + le32(20);
    const QByteArray defaultCrop = le32(1920) + le32(1080) + le32(0) + le32(0);

    auto layer = std::make_shared<AuxLayer>();
    layer->setName(QStringLiteral("A"));
    layer->setKeyNo(5);
    layer->setLayerSourceRefrence(input);
    ASSERT_EQ(layer->getSourceType(), AuxLayer::InputSource);
    const auto preset = auxPreset(layer);
    const int aux = 38 + 52 + 4;

    QByteArray out = binaryOf(preset, 1.3);
    ASSERT_EQ(out.size(), aux + 89);
    EXPECT_EQ(out.mid(aux, 3), bytes({7, 2, 5}));
    EXPECT_EQ(out.mid(aux + 54, 2), bytes({1, AuxLayer::InputSource}));
    EXPECT_EQ(out.mid(aux + 56, 16), inputCrop);
    EXPECT_EQ(out.mid(aux + 72, 16), le32(3) + le32(4) + le32(1) + le32(2)) << "crop ratio";

    out = binaryOf(preset, 1.2);
    ASSERT_EQ(out.size(), aux + 72) << "no crop ratio before 1.3";
    EXPECT_EQ(out.mid(aux + 56, 16), inputCrop);

    layer->setSourceId(200); // no such input
    out = binaryOf(preset, 1.3);
    EXPECT_EQ(out.mid(aux + 56, 16), defaultCrop);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(out.mid(aux + 72 + 4 * i, 4), le32(10000));
    }
}

// Each record builder answers an empty record for a device, preset or layer that is gone,
// and a full record once they are all there.
TEST_F(PresetBinaryGaps, recordBuildersOfGoneObjectsAreEmpty)
{
    device->setCommunicationProtocol(1.3);
    auto preset = device->addPreset(9, Preset::FromPVW);
    PresetScreenElement e;
    PresetAuxScreenElement a;
    auto layer = std::make_shared<Layer>();
    auto auxLayer = std::make_shared<AuxLayer>();
    std::weak_ptr<Device> goneDevice;
    std::weak_ptr<Preset> gonePreset;
    {
        auto d = std::make_shared<Device>();
        goneDevice = d;
        auto p = std::make_shared<Preset>();
        gonePreset = p;
    }

    EXPECT_EQ(PresetControl::getScreenByteArry(e, device, preset).size(), 52);
    EXPECT_TRUE(PresetControl::getScreenByteArry(e, goneDevice, preset).isEmpty());
    EXPECT_TRUE(PresetControl::getScreenByteArry(e, device, gonePreset).isEmpty());

    EXPECT_EQ(PresetControl::getLayerByteArry(layer, e, device).size(), 146);
    EXPECT_TRUE(PresetControl::getLayerByteArry(layer, e, goneDevice).isEmpty());
    EXPECT_TRUE(PresetControl::getLayerByteArry(std::weak_ptr<Layer>(), e, device).isEmpty());

    EXPECT_EQ(PresetControl::getAuxScreenByteArry(a, device, preset).size(), 4);
    EXPECT_TRUE(PresetControl::getAuxScreenByteArry(a, goneDevice, preset).isEmpty());
    EXPECT_TRUE(PresetControl::getAuxScreenByteArry(a, device, gonePreset).isEmpty());

    EXPECT_EQ(PresetControl::getAuxLayerByteArry(auxLayer, a, device).size(), 89);
    EXPECT_TRUE(PresetControl::getAuxLayerByteArry(auxLayer, a, goneDevice).isEmpty());
    EXPECT_TRUE(PresetControl::getAuxLayerByteArry(std::weak_ptr<AuxLayer>(), a, device).isEmpty());
}

} // namespace
