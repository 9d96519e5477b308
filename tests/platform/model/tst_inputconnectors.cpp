#include <model/connector.h>
#include <model/input.h>

#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace Model;

std::shared_ptr<Connector> connectorOf(ConnectorType type, const QSize& actual = QSize())
{
    auto connector = std::make_shared<Connector>();
    connector->setType(type);
    connector->setActualFrameRate(actual);
    return connector;
}

// EDID can be set unless the first connector is an analogue, USB or extension one; an
// input without connectors keeps the default.
TEST(InputConnectors, edidIsRefusedOnlyForConnectorsThatCannotTakeIt)
{
    Input bare;
    EXPECT_TRUE(bare.isAllowSetEDID());

    const struct
    {
        ConnectorType type;
        bool allowed;
    } cases[] = {
        {CT_HDMI20, true}, {CT_DVI, true}, {CT_SDI, true}, {CT_CVBS, false},
        {CT_YPbPr, false}, {CT_USB, false}, {CT_EXP, false},
    };
    for (const auto& c : cases) {
        Input input;
        input.addConnector(nullptr, connectorOf(c.type));
        input.addConnector(nullptr, connectorOf(CT_HDMI20));
        EXPECT_EQ(input.isAllowSetEDID(), c.allowed) << int(c.type);
    }
}

// The connector's picture size is the first connector's actual size, empty without one.
TEST(InputConnectors, connectorPictureSizeIsTheFirstConnectorsSignal)
{
    Input bare;
    EXPECT_EQ(bare.getActualConnectorFrameRate(), QSize());

    Input input;
    input.addConnector(nullptr, connectorOf(CT_HDMI20, QSize(1280, 720)));
    input.addConnector(nullptr, connectorOf(CT_HDMI20, QSize(3840, 2160)));
    EXPECT_EQ(input.getActualConnectorFrameRate(), QSize(1280, 720));
}

// One to four connectors set the matching mix; none or more than four keep the mix as it was.
TEST(InputConnectors, mixFollowsTheConnectorCountUpToFour)
{
    const IOProperty::MixType byCount[] = {IOProperty::Mix2x2, IOProperty::Mix1x1, IOProperty::Mix2x1,
                                           IOProperty::Mix3x1, IOProperty::Mix4x1, IOProperty::Mix2x2};
    for (int n = 0; n <= 5; ++n) {
        Input input;
        input.setMixType(IOProperty::Mix2x2);
        for (int i = 0; i < n; ++i) {
            input.addConnector(nullptr, connectorOf(CT_HDMI20));
        }
        input.updateFromConnectors();
        EXPECT_EQ(input.getMixType(), byCount[n]) << n << " connectors";
    }
}

} // namespace
