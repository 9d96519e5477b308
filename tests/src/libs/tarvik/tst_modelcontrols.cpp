// The model-only controllers: key frames, user keys, connectors and colour properties.

#include "controlfixture.h"

#include <tarvik/colorpropertycontrol.h>
#include <tarvik/connectorcontroler.h>
#include <tarvik/keyframecontrol.h>
#include <tarvik/userkeycontrol.h>

#include <model/connector.h>
#include <model/slot.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using tarviktest::ControlFixture;
using Tarvik::ColorPropertyControl;
using Tarvik::ConnectorControler;
using Tarvik::KeyFrameControl;
using Tarvik::UserKeyControl;

using ModelControls = ControlFixture;

// Builds a controller around a plain model object, hands it a map from parameter keys to any
// values, and reads the object back through its getters. Edits land directly in that object, so a
// test can compare its state before and after a call. A controller made without an object, or for
// a connector without a slot, answers false, while an empty map on a usable object answers true.
// ColorPropertyControl works differently: it is made without an object and receives the colour
// with the call.
TEST_F(ModelControls, keyFrameTimingAndSpeed)
{
    KeyFrame frame;
    std::map<KeyFrameControl::ParameterType, any> map;
    // The map is still empty here, so the missing frame alone makes the first call fail; the same
    // map succeeds on a real frame.
    EXPECT_FALSE(KeyFrameControl().updateKeyFrameData(map));
    EXPECT_TRUE(KeyFrameControl(&frame).updateKeyFrameData(map));
    map[KeyFrameControl::Timing] = KeyFrame::Timing2;
    map[KeyFrameControl::Speed] = 2.5;
    ASSERT_TRUE(KeyFrameControl(&frame).updateKeyFrameData(map));
    EXPECT_EQ(frame.getTiming(), KeyFrame::Timing2);
    EXPECT_DOUBLE_EQ(frame.getSpeed(), 2.5);
}

TEST_F(ModelControls, userKeyEdits)
{
    UserKey key;
    key.setName(QStringLiteral("Key"));
    EXPECT_FALSE(UserKeyControl().updateUserKeyData({{UserKey::Name, any(QStringLiteral("x"))}}));

    // The keys without a setter change nothing.
    for (auto unhandled : {UserKey::ShapeList, UserKey::BorderUnit, UserKey::KeyFramePoints})
        EXPECT_TRUE(UserKeyControl(&key).updateUserKeyData({{unhandled, any(7)}}));
    // The controller answered true for the three keys above, so their lack of effect shows only
    // here: a 7 in the shape or the border height would mean that a key had reached one of these
    // fields.
    EXPECT_EQ(key.getName(), "Key");
    EXPECT_EQ(key.getLayerShape(), 0);
    EXPECT_EQ(key.getBorderHeight(), 0);

    ASSERT_TRUE(UserKeyControl(&key).updateUserKeyData({{UserKey::Name, any(QStringLiteral("Star"))},
                                                       {UserKey::ShapeSelected, any(true)},
                                                       {UserKey::BorderColor, any(QColor(Qt::red))},
                                                       {UserKey::ShadowRect, any(QRect(1, 2, 3, 4))},
                                                       {UserKey::OrgPoint, any(QPointF(1.5, 2.5))},
                                                       {UserKey::KeyFrameTiming, any(3)},
                                                       {UserKey::KeyFrameSpeed, any(0.75)},
                                                       {UserKey::SourceId, any(uchar(9))},
                                                       {UserKey::LayerNo, any(uchar(4))}}));
    EXPECT_EQ(key.getName(), "Star");
    EXPECT_TRUE(key.getShapeSelected());
    EXPECT_EQ(key.getBorderColor(), QColor(Qt::red));
    EXPECT_EQ(key.getShadowRect(), QRect(1, 2, 3, 4));
    EXPECT_EQ(key.getOrgPoint(), QPointF(1.5, 2.5));
    EXPECT_EQ(key.getKeyFrameTiming(), 3);
    EXPECT_DOUBLE_EQ(key.getKeyFrameSpeed(), 0.75);
    EXPECT_EQ(key.getSourceId(), 9);
    EXPECT_EQ(key.getLayerNo(), 4);
    EXPECT_EQ(UserKey::defaultName(3), "UserKey3");

    // Five points go in first and three replace them, so a controller that only overwrote by index
    // would leave (3, 3) and (4, 4) behind.
    for (int i = 0; i < 5; ++i)
        key.setKeyFramePoint(QPointF(i, i));
    UserKeyControl(&key).updateKeyFramePoints({QPointF(9, 9), QPointF(8, 8), QPointF(7, 7)});
    EXPECT_EQ(key.getKeyFramePoints(), (QList<QPointF>{QPointF(9, 9), QPointF(8, 8), QPointF(7, 7)}));
    // An empty list is a real value here: it clears the points instead of meaning no change.
    UserKeyControl(&key).updateKeyFramePoints({});
    EXPECT_TRUE(key.getKeyFramePoints().isEmpty());
    UserKeyControl().updateKeyFramePoints({QPointF(1, 1)}); // logs, changes nothing
}

TEST_F(ModelControls, connectorEditsNeedASlotOfADevice)
{
    auto connector = device->getSlot(0)->getConnector(0);
    // Size and type are remembered because the next edit sends Enabled alone and must leave both
    // as they were.
    const QSize size = connector->getFrameRate();
    const auto type = connector->getType();
    ASSERT_TRUE(connector->IsEnabled());
    EXPECT_TRUE(ConnectorControler(connector).updateObject({}));
    ASSERT_TRUE(ConnectorControler(connector).updateObject({{Connector::Enabled, any(false)}}));
    EXPECT_FALSE(connector->IsEnabled());
    EXPECT_EQ(connector->getFrameRate(), size);
    EXPECT_EQ(connector->getType(), type);
    ASSERT_TRUE(ConnectorControler(connector).updateObject(
        {{Connector::FrameRate, any(QSize(1280, 720))}, {Connector::RefreshRate, any(50.0f)}}));
    EXPECT_EQ(connector->getFrameRate(), QSize(1280, 720));
    EXPECT_FLOAT_EQ(connector->getRefreshRate(), 50.0f);

    // This connector belongs to no slot, so the edit is refused and the connector stays enabled,
    // although the same map was accepted above.
    auto loose = std::make_shared<Connector>();
    EXPECT_FALSE(ConnectorControler(loose).updateObject({{Connector::Enabled, any(false)}}));
    EXPECT_TRUE(loose->IsEnabled());
    // Without a connector even an empty map fails, unlike the empty map on the slot's connector.
    EXPECT_FALSE(ConnectorControler(nullptr).updateObject({}));
}

TEST_F(ModelControls, colourPropertyEdits)
{
    ColorProperty colour;
    ColorPropertyControl control;
    // An empty map counts as success for a colour too.
    EXPECT_TRUE(control.updateRgbData(colour, {}));
    ASSERT_TRUE(control.updateRgbData(colour, {{ColorPropertyControl::Tone, any(12)},
                                               {ColorPropertyControl::Gamma, any(2.2)},
                                               {ColorPropertyControl::RgbContrast, any(s_RGBAll(1, 2, 3, 4))}}));
    EXPECT_EQ(colour.getTone(), 12);
    EXPECT_DOUBLE_EQ(colour.getGamma(), 2.2);
    EXPECT_EQ(colour.getRgbContrast(), s_RGBAll(1, 2, 3, 4));
}

} // namespace
